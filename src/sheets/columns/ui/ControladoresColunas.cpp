/*
 * Opens, commits and closes the window of a column sheet, and registers a creator for each grid
 * variant. Abrir builds the form over this controller and places it in the main window, or shows
 * it alone when there is none. Closing, a failed opening and destruction all end in descarregar.
 * The window pointers are QPointers, which turn null when Qt deletes the window, so each use tests
 * them first.
 */
#include "sheets/columns/ui/ControladoresColunas.h"

#include <QMdiSubWindow>

#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "servicos/F_Servicos.h"
#include "sheets/columns/ui/FrmGradeColunas.h"
#include "shell/F_ControladorFicha.h"
#include "shell/VUZ.h"
#include "shell/ui/mdiVUZ.h"

namespace zezav {

ControladorGradeQt::ControladorGradeQt(VarianteGrade variante, VUZ& vuz) : ControladorColunas(variante), mVUZ(vuz) {}

// The form holds a reference to this controller, so it has to go before the controller's own
// members do.
ControladorGradeQt::~ControladorGradeQt() { descarregar(); }

bool ControladorGradeQt::Abrir() {
    try {
        // Thrown to reach the handler below, so a missing sheet and a form that cannot be built
        // are traced and cleaned up alike.
        if (!localizarFicha()) throw std::runtime_error("ficha não encontrada no perfil");
        auto* formulario = new FrmGradeColunas(*this, F_Servicos().Mensagem());
        // Stored before the form is shown, so that descarregar can still delete it if a later step
        // throws.
        mFormulario = formulario;
        if (mdiVUZ* janela = mdiVUZ::atual()) {
            mJanela = janela->adicionarFicha(formulario);
        } else {
            // Without a main window, closing the form deletes it, and mFormulario becomes null by
            // itself.
            formulario->setAttribute(Qt::WA_DeleteOnClose);
            formulario->showMaximized();
        }
        return true;
    } catch (const std::exception& e) {
        const std::string texto = std::string(configuracao().rotuloAbrir) + mNumeroFicha + " - ERRO:";
        depurar(rotuloErro(texto, 5, e.what(), "zezav"));
        // The trace above is written in every case; the message box appears only for this build
        // type and only when a box service exists.
        if (mVUZ.tipoCompilacao() == Programa::cVERSAO_REQUISITOS_VANTOR)
            if (auto caixa = mVUZ.caixa()) caixa->exibir(texto + "5 - " + e.what(), Botao::cOK_APENAS, mVUZ.getSigla());
        descarregar();
        return false;
    }
}

FrmGradeColunas* ControladorGradeQt::formulario() const { return mFormulario; }

// With no window open there is nothing to commit, which counts as success.
bool ControladorGradeQt::confirmarEdicao() { return mFormulario ? mFormulario->confirmarEdicao() : true; }

void ControladorGradeQt::fechar() {
    // The query-unload step commits the value being typed before the window goes.
    if (mFormulario) mFormulario->fechar();
    descarregar();
}

void ControladorGradeQt::descarregar() {
    // Deleted now, not later: the window's grid answers through this controller.
    if (mJanela) delete mJanela.data();
    else if (mFormulario) delete mFormulario.data();
}

// The type code comes from each variant's configuration, and the creator makes a new controller on
// every call.
void registrarControladoresColunas() {
    F_ControladorFicha::registrar(configuracaoGrade(VarianteGrade::UmaColuna).tipoControlador,
                                  [](VUZ& v) { return std::make_unique<I_FichaGenUmaColuna>(v); });
    F_ControladorFicha::registrar(configuracaoGrade(VarianteGrade::DuasColunas).tipoControlador,
                                  [](VUZ& v) { return std::make_unique<I_FichaGenDuasColunas>(v); });
    F_ControladorFicha::registrar(configuracaoGrade(VarianteGrade::TresColunas).tipoControlador,
                                  [](VUZ& v) { return std::make_unique<I_FichaGenTresColunas>(v); });
    F_ControladorFicha::registrar(configuracaoGrade(VarianteGrade::UmaColunaCombo).tipoControlador,
                                  [](VUZ& v) { return std::make_unique<I_FichaGenUmaColCombo>(v); });
}

}  // namespace zezav
