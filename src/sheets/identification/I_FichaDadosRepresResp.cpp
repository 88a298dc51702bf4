/*
 * Opens the sheet of the representative and the person responsible, running its steps on the form
 * that the stored maker builds.
 */
#include "sheets/identification/I_FichaDadosRepresResp.h"

#include "model/estrutura/Ficha.h"

namespace zezav {

I_FichaDadosRepresResp::I_FichaDadosRepresResp(VUZ& vuz, Criador criador)
    : Controlador(
          vuz, [this, criador = std::move(criador)] { return criador ? criador(*this) : nullptr; },
          "I_FichaDadosRepresResp", "Abrir - Ficha Dados Representante/Responsável - ERRO:") {}

bool I_FichaDadosRepresResp::Abrir() {
    return abrirFormulario([this](IFormularioIdentificacao& f) {
        f.atribuirTitulo(Ficha()->Tela());
        f.AtribuirHelpContext(contextoAjuda());
        f.CarregaConteudo();
        // The content is already loaded here, so exibir itself can focus the first field.
        f.exibir();
    });
}

}  // namespace zezav
