/*
 * Connects the three identification controllers to their Qt forms: the dispatcher gets one lambda
 * per type code that builds a controller, and each controller gets an instance of the formulario
 * template as the maker of its form.
 */
#include "sheets/identification/ui/FichasIdentificacaoQt.h"

#include "sheets/identification/I_FichaDadosCadastrais.h"
#include "sheets/identification/I_FichaDadosIniciais.h"
#include "sheets/identification/I_FichaDadosRepresResp.h"
#include "sheets/identification/ui/FrmFicha02.h"
#include "sheets/identification/ui/FrmFicha03.h"
#include "sheets/identification/ui/frmFicha01.h"
#include "sheets/identification/ui/frmFichaMensagem.h"
#include "shell/F_ControladorFicha.h"

namespace zezav {

namespace {

template <class Formulario, class Controlador>
std::unique_ptr<IFormularioIdentificacao> formulario(Controlador& c) {
    // The unique_ptr owns the wrapper; the widget inside goes away through descarregar, which
    // closes its window or schedules its deletion.
    return std::make_unique<FormularioIdentificacaoQt>(new Formulario(c));
}

}  // namespace

void registrarFichasIdentificacao() {
    F_ControladorFicha::registrar(1, [](VUZ& v) {
        return std::make_unique<I_FichaDadosIniciais>(v, formulario<frmFicha01, I_FichaDadosIniciais>);
    });
    F_ControladorFicha::registrar(2, [](VUZ& v) {
        return std::make_unique<I_FichaDadosCadastrais>(v, formulario<FrmFicha02, I_FichaDadosCadastrais>);
    });
    F_ControladorFicha::registrar(3, [](VUZ& v) {
        return std::make_unique<I_FichaDadosRepresResp>(v, formulario<FrmFicha03, I_FichaDadosRepresResp>);
    });
    definirCriadorFichaMensagem([] { return std::make_unique<JanelaFichaMensagemQt>(); });
}

}  // namespace zezav
