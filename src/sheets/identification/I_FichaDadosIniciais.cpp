/*
 * Opens the initial-data sheet by running a fixed sequence on the form made by the stored maker,
 * or on none if the maker is empty.
 */
#include "sheets/identification/I_FichaDadosIniciais.h"

#include "model/estrutura/Ficha.h"

namespace zezav {

I_FichaDadosIniciais::I_FichaDadosIniciais(VUZ& vuz, Criador criador)
    : Controlador(
          vuz, [this, criador = std::move(criador)] { return criador ? criador(*this) : nullptr; },
          "I_FichaDadosIniciais", "Abrir - Ficha Dados Iniciais - ERRO:") {}

bool I_FichaDadosIniciais::Abrir() {
    return abrirFormulario([this](IFormularioIdentificacao& f) {
        f.atribuirTitulo(Ficha()->Tela());
        // Shown while still empty, so the first field takes the focus only when loading ends.
        f.exibir();
        f.AtribuirHelpContext(contextoAjuda());
        f.CarregaConteudo();
    });
}

}  // namespace zezav
