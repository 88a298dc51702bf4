/*
 * Supplies the opening steps of the registration-data form to abrirFormulario and reacts to writes
 * of its properties.
 */
#include "sheets/identification/I_FichaDadosCadastrais.h"

#include "model/estrutura/Ficha.h"
#include "reference/S_Calendario.h"
#include "shell/MenuOpcoes.h"
#include "shell/VUZ.h"
#include "statement/Demonstrativo.h"

namespace zezav {

// The wrapper passes this controller to the maker, so the form can read and write through it. An
// empty maker yields no form, which makes Abrir fail.
I_FichaDadosCadastrais::I_FichaDadosCadastrais(VUZ& vuz, Criador criador)
    : Controlador(
          vuz, [this, criador = std::move(criador)] { return criador ? criador(*this) : nullptr; },
          "I_FichaDadosCadastrais", "Abrir - Ficha Dados Cadastrais - ERRO:") {}

bool I_FichaDadosCadastrais::Abrir() {
    return abrirFormulario([this](IFormularioIdentificacao& f) {
        // The period reaches the form before it loads: its legal-nature tree is the period's.
        f.AtribuirAnoMesInicial(S_Calendario::ObterAnoMesDeData(Demonstrativo()->PeriodoInicial()));
        f.AtribuirAnoMesFinal(S_Calendario::ObterAnoMesDeData(Demonstrativo()->PeriodoFinal()));
        f.AtribuirAnoMesApuracao(Demonstrativo()->MesAno());
        // Ficha() is set by now, since abrirFormulario finds the sheet before it runs these steps.
        f.atribuirTitulo(Ficha()->Tela());
        f.exibir();
        f.AtribuirHelpContext(contextoAjuda());
        f.CarregaConteudo();
    });
}

void I_FichaDadosCadastrais::recuperarDados() { vuz().Menu().solicita(MenuOpcoes::cRECUPERAR_DADOS_CADASTRAIS); }

void I_FichaDadosCadastrais::gravado(std::string_view nome) {
    // Reached only when the stored name really changed, because valor returns early on equal text.
    if (nome == "NomeEmpresarial") vuz().atualizaDadosDemonstrativo();
}

}  // namespace zezav
