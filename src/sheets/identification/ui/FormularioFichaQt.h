#pragma once
// What the identification sheet forms share on the desktop: the sheet window in the main window
// (maximised, grey, without close or minimise buttons), the help context opened by F1, the look
// of their captions, and the leaving of a field.
//
// Leaving a field: a field registers its check and its commit. When the focus moves from it to
// another control of the form, the check runs first (it shows its own message); a refusal puts
// the last accepted value back and gives the focus back to the field, an acceptance lets the
// commit write the value through the controller. Controls marked semValidacao (the recovery
// button) do not make the field check: the check then only puts back the last accepted value,
// silently, and the commit runs. When the focus goes out of the form (another window, the sheet
// tree, a message box) nothing runs: the field stays pending, and is left when the focus comes
// back to another control of the form, or committed by the shell (confirmarEdicao) before a
// command runs or the sheet closes — whatever its value, an empty one or "0" included. Before
// the form first holds the content (carregarConteudo), no field is left or committed: the focus
// the window's showing moves through its still empty fields writes nothing.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "sheets/identification/CamposFormulario.h"
#include "sheets/identification/ControladorIdentificacao.h"

class QFont;
class QLabel;
class QLineEdit;
class QMdiSubWindow;

namespace zezav {

class FormularioFichaQt : public QWidget {
    Q_OBJECT
public:
    FormularioFichaQt(const QString& nome, QWidget* pai = nullptr);
    ~FormularioFichaQt() override;

    // ---------------------------------------------------------------- as the controller drives it
    virtual void AtribuirAnoMesInicial(const std::string& anoMes) {}
    virtual void AtribuirAnoMesFinal(const std::string& anoMes) {}
    virtual void AtribuirAnoMesApuracao(const std::string& anoMes) {}
    virtual void atribuirTitulo(const std::string& titulo) = 0;
    virtual void CarregaConteudo() = 0;
    // Loads the content (CarregaConteudo); from then on the fields are left and committed.
    void carregarConteudo();
    void AtribuirHelpContext(int contexto) { mContexto = contexto; }
    int HelpContext() const { return mContexto; }
    // Shows the form as a maximised sheet window of the main window (a window of its own when
    // the program has none, as in some tests). Once shown and filled, the form's first field in
    // tab order has the focus.
    void exibir();
    // Closes the sheet window; the form is deleted once control returns to the event loop and
    // does nothing more meanwhile.
    void descarregar();
    bool descarregando() const { return mDescarregando; }
    // The window's caption: the title with its line breaks as " - ".
    static QString legendaJanela(const std::string& titulo);

    // ---------------------------------------------------------------- leaving a field
    // validar(mostrar): True when the value is accepted; a refusal puts the last accepted value
    // back and, when mostrar, shows its message. confirmar: writes the value (may be empty).
    void registrarSaida(QWidget* campo, std::function<bool(bool mostrar)> validar, std::function<void()> confirmar);
    void semValidacao(QWidget* controle) { mSemValidacao.insert(controle); }
    // The shell's commit of the field being edited (pending or focused): its check with its
    // message, then its commit, the last accepted value when it refused. False when it refused.
    bool confirmarEdicao();
    // The field waiting to be left (nullptr when none).
    QWidget* campoPendente() const;

protected:
    // The form's body: a vertical layout in a scroll area filling the form, so a sheet area
    // smaller than the form scrolls instead of cutting it. focoNaRolagem False: the scroll area
    // is no stop of Tab or Enter and does not take the focus when the window is activated (the
    // identification forms, whose first field takes it).
    QWidget* criarCorpo(bool focoNaRolagem = true);
    // The title label (lblCaption) in the body's style: bold, wrapped.
    QLabel* criarTitulo(QWidget* corpo);
    // The sheet's title on the label (its line breaks kept) and, on one line, as the caption.
    void mostrarTitulo(QLabel* rotulo, const std::string& titulo);
    // Shared look: grey background, dark blue captions.
    static QFont fonte(double pontos, bool negrito);
    static void pintarTexto(QWidget* w);
    // A caption label in the form's style.
    QLabel* rotulo(const QString& texto, QWidget* pai, bool negrito = false);
    // The text field of a stored property: its limit (the property's width), a key filter, and
    // only characters the stored file can hold.
    QLineEdit* campoTexto(const QString& nome, int limite, int filtro, QWidget* pai);
    // The text a plain field writes when left (a trimmed text is shown trimmed too).
    static std::string textoConfirmado(QLineEdit* campo, SaidaCampo saida);
    // Puts a key filter of identification fields on a control (Enter moves on, blocked
    // shortcut keys, no context menu).
    static void filtrarTeclas(QWidget* controle, int filtro);

    // A click that moved the focus out of a field whose check then refused does nothing more
    // (the press does not reach the control clicked).
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void focoAlterado(QWidget* antigo, QWidget* novo);
    // Gives the focus to the first field in tab order, once the form is filled and shown.
    void focarPrimeiroCampo();
    QWidget* registrado(QWidget* w) const;
    // Leaves campo for the control novo; False when its check kept the focus.
    bool sair(QWidget* campo, QWidget* novo);

    struct Saida {
        std::function<bool(bool)> validar;
        std::function<void()> confirmar;
    };
    std::map<QWidget*, Saida> mSaidas;
    std::set<QWidget*> mSemValidacao;
    QPointer<QWidget> mPendente;
    QPointer<QMdiSubWindow> mJanela;
    int mContexto = 0;
    bool mValidando = false;
    bool mDescarregando = false;
    bool mCarregado = false;
    bool mComerClique = false;
    bool mComerSoltura = false;
};

// The controller's view of a desktop form: each call goes to the form while it exists, and
// dropping this closes the form.
class FormularioIdentificacaoQt : public IFormularioIdentificacao {
public:
    explicit FormularioIdentificacaoQt(FormularioFichaQt* formulario) : mFormulario(formulario) {}
    ~FormularioIdentificacaoQt() override { descarregar(); }
    void AtribuirAnoMesInicial(const std::string& a) override;
    void AtribuirAnoMesFinal(const std::string& a) override;
    void AtribuirAnoMesApuracao(const std::string& a) override;
    void atribuirTitulo(const std::string& titulo) override;
    void AtribuirHelpContext(int contexto) override;
    void exibir() override;
    void CarregaConteudo() override;
    bool confirmarEdicao() override;
    void descarregar() override;
    FormularioFichaQt* formulario() const { return mFormulario; }

private:
    QPointer<FormularioFichaQt> mFormulario;
};

}  // namespace zezav
