/*
 * Gives the identification sheets their common Qt window: look, title, help key, placement in the
 * main window, and the commit of a field when the user leaves it. A form registers a check and a
 * commit per field with registrarSaida. From then on focoAlterado follows the focus and calls
 * sair, while confirmarEdicao commits the current field on request. Flags hold this back while the
 * form is being filled, checked or closed, and mPendente remembers a field left for another
 * window. FormularioIdentificacaoQt forwards the controller's calls to the form until it is
 * unloaded.
 */
#include "sheets/identification/ui/FormularioFichaQt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QShortcut>
#include <QValidator>

#include "core/Depuracao.h"
#include "core/S_Ajuda.h"
#include "core/S_Form.h"
#include "core/teclado/ui/FiltroTeclasQt.h"
#include "model/estrutura/CampoFicha.h"
#include "shell/Ambiente.h"
#include "shell/VUZ.h"
#include "shell/ui/Qt.h"
#include "shell/ui/mdiVUZ.h"

namespace zezav {

namespace {

const QColor cAZUL_ESCURO(0, 0, 128);
const QColor cCINZA_FUNDO(192, 192, 192);

// Only what the stored record can hold: characters of its code page, no line breaks, at most
// the field's width; a number field takes digits alone.
class ValidadorCampoFicha : public QValidator {
public:
    ValidadorCampoFicha(int limite, bool numero, QObject* dono) : QValidator(dono), mLimite(limite), mNumero(numero) {}
    // Invalid, rather than Intermediate, makes QLineEdit reject the keystroke or paste at once.
    State validate(QString& texto, int&) const override {
        if (mNumero)
            for (QChar c : texto)
                if (c < QLatin1Char('0') || c > QLatin1Char('9')) return Invalid;
        return textoCabeNoCampo(texto.toStdString(), static_cast<std::size_t>(mLimite)) ? Acceptable : Invalid;
    }

private:
    int mLimite;
    bool mNumero;
};

// Keeps the sheet window open while its form is not being unloaded: the window has no close
// button, and a shortcut must not close it behind the dispatcher's back either.
class GuardaJanela : public QObject {
public:
    GuardaJanela(FormularioFichaQt* formulario, QObject* dono) : QObject(dono), mFormulario(formulario) {}
    bool eventFilter(QObject*, QEvent* evento) override {
        // The QPointer becomes null once the form is destroyed, and the window may then close
        // freely.
        if (evento->type() == QEvent::Close && mFormulario && !mFormulario->descarregando()) {
            evento->ignore();
            return true;
        }
        return false;
    }

private:
    QPointer<FormularioFichaQt> mFormulario;
};

}  // namespace

FormularioFichaQt::FormularioFichaQt(const QString& nome, QWidget* pai) : QWidget(pai) {
    depurar("     >>>>> " + nome.toStdString() + " LOAD");
    setObjectName(nome);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, cCINZA_FUNDO);
    p.setColor(QPalette::Button, cCINZA_FUNDO);
    setPalette(p);
    setFont(fonte(8.25, false));
    auto* ajuda = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // F1 answers while the focus is on the form or one of its children. mContexto is read at the
    // press, so a context set after construction is the one used.
    ajuda->setContext(Qt::WidgetWithChildrenShortcut);
    connect(ajuda, &QShortcut::activated, this, [this] {
        if (VUZ* v = VUZ::Atual()) v->Ajuda().Abrir(0, static_cast<std::int16_t>(mContexto));
    });
    // The signal covers the whole application, so focoAlterado must itself sort out widgets that
    // are not in this form.
    connect(qApp, &QApplication::focusChanged, this, &FormularioFichaQt::focoAlterado);
}

FormularioFichaQt::~FormularioFichaQt() { depurar("     <<<<< " + objectName().toStdString() + " UNLOAD"); }

QString FormularioFichaQt::legendaJanela(const std::string& titulo) {
    std::string t = titulo;
    // The window caption has a single line, so each line break becomes a dash. The loop ends
    // because the replacement contains no line break.
    for (std::size_t p; (p = t.find("\r\n")) != std::string::npos;) t.replace(p, 2, " - ");
    return qt(t);
}

void FormularioFichaQt::exibir() {
    mdiVUZ* principal = mdiVUZ::atual();
    if (!principal) {
        // Without a main window the form is shown on its own. The filters are installed here, not
        // in the constructor, because a derived form's controls do not exist yet at that point.
        for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
        show();
        if (mCarregado) focarPrimeiroCampo();
        return;
    }
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    mJanela = principal->adicionarFicha(this);
    mJanela->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    mJanela->installEventFilter(new GuardaJanela(this, mJanela));
    mJanela->showMaximized();
    // If the form is not filled yet, carregarConteudo moves the focus later.
    if (mCarregado) focarPrimeiroCampo();
}

void FormularioFichaQt::focarPrimeiroCampo() {
    // The focus chain is a ring through the whole window, so the loop stops on returning to the
    // form, and isAncestorOf skips widgets outside it. If no control qualifies, the focus stays
    // where it is.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

void FormularioFichaQt::descarregar() {
    if (mDescarregando) return;
    // Set before closing: GuardaJanela would otherwise refuse the close, and the focus changes it
    // causes would start field checks. Nothing is committed from here on, so confirmarEdicao must
    // come first if the edit is to be kept.
    mDescarregando = true;
    mPendente = nullptr;
    if (mJanela) {
        mJanela->close();
    } else {
        hide();
        // Deferred, so that a handler of this form that is still running can return before the
        // widget is destroyed.
        deleteLater();
    }
}

QWidget* FormularioFichaQt::criarCorpo(bool focoNaRolagem) {
    auto* rolagem = new QScrollArea(this);
    rolagem->setFrameShape(QFrame::NoFrame);
    // A scroll area accepts Tab by default and could be picked by focarPrimeiroCampo ahead of the
    // fields.
    if (!focoNaRolagem) rolagem->setFocusPolicy(Qt::NoFocus);
    rolagem->setWidgetResizable(true);
    // A widget accepts only one layout, so criarCorpo can be called once per form.
    auto* externo = new QVBoxLayout(this);
    externo->setContentsMargins(0, 0, 0, 0);
    externo->addWidget(rolagem);
    auto* corpo = new QWidget(rolagem);
    corpo->setObjectName(QStringLiteral("corpo"));
    rolagem->setWidget(corpo);
    auto* vertical = new QVBoxLayout(corpo);
    vertical->setContentsMargins(6, 4, 6, 6);
    return corpo;
}

QLabel* FormularioFichaQt::criarTitulo(QWidget* corpo) {
    QLabel* l = rotulo(QString(), corpo, true);
    l->setObjectName(QStringLiteral("lblCaption"));
    l->setFont(fonte(9.75, true));
    l->setWordWrap(true);
    return l;
}

void FormularioFichaQt::mostrarTitulo(QLabel* rotulo, const std::string& titulo) {
    rotulo->setText(qt(titulo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    setWindowTitle(legendaJanela(titulo));
}

QFont FormularioFichaQt::fonte(double pontos, bool negrito) {
    QFont f(qt(cFONTE_ARIAL));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

void FormularioFichaQt::pintarTexto(QWidget* w) {
    QPalette p = w->palette();
    // The disabled group is left out, so disabled texts keep their usual grey.
    for (auto grupo : {QPalette::Active, QPalette::Inactive}) p.setColor(grupo, QPalette::WindowText, cAZUL_ESCURO);
    w->setPalette(p);
}

QLabel* FormularioFichaQt::rotulo(const QString& texto, QWidget* pai, bool negrito) {
    auto* l = new QLabel(texto, pai);
    l->setTextFormat(Qt::PlainText);
    l->setFont(fonte(8.25, negrito));
    pintarTexto(l);
    return l;
}

void FormularioFichaQt::filtrarTeclas(QWidget* controle, int filtro) { new FiltroCampoIdentificacaoQt(controle, filtro); }

QLineEdit* FormularioFichaQt::campoTexto(const QString& nome, int limite, int filtro, QWidget* pai) {
    auto* campo = new QLineEdit(pai);
    campo->setObjectName(nome);
    campo->setMaxLength(limite);
    // Checks content as well as length, which setMaxLength alone does not do.
    campo->setValidator(new ValidadorCampoFicha(limite, filtro == S_Form::cTIPO_CAMPO_NUMERO(), campo));
    filtrarTeclas(campo, filtro);
    return campo;
}

std::string FormularioFichaQt::textoConfirmado(QLineEdit* campo, SaidaCampo saida) {
    const std::string valor = textoAoSair(saida, utf8(campo->text()));
    // Written back only when trimming changed the text, because setText moves the cursor to the
    // end.
    if (saida == SaidaCampo::Aparado && qt(valor) != campo->text()) campo->setText(qt(valor));
    return valor;
}

void FormularioFichaQt::registrarSaida(QWidget* campo, std::function<bool(bool)> validar,
                                       std::function<void()> confirmar) {
    // The fields are the form's own children: they live as long as it does.
    mSaidas[campo] = {std::move(validar), std::move(confirmar)};
}

QWidget* FormularioFichaQt::registrado(QWidget* w) const {
    // Climbs the parents because the focus may sit on an inner widget of a composite control while
    // the control itself is what was registered.
    for (; w && w != this; w = w->parentWidget())
        if (mSaidas.count(w)) return w;
    return nullptr;
}

QWidget* FormularioFichaQt::campoPendente() const {
    // The field remembered when the focus left the form comes before whatever has the focus now.
    if (mPendente) return mPendente;
    QWidget* foco = QApplication::focusWidget();
    return foco && isAncestorOf(foco) ? registrado(foco) : nullptr;
}

bool FormularioFichaQt::sair(QWidget* campo, QWidget* novo) {
    const Saida& s = mSaidas.at(campo);
    // Moving to a control listed in mSemValidacao passes false to the check, and its answer then
    // cannot hold the user back: the commit runs even after a refusal. The lookup is by the exact
    // widget, not its parents.
    const bool valida = !mSemValidacao.count(novo);
    const bool aceito = !s.validar || s.validar(valida);
    if (!aceito && valida) {
        // This changes the focus again, but focoAlterado ignores it because mValidando is still
        // set.
        campo->setFocus(Qt::OtherFocusReason);
        // A press that moved the focus must not go on to act on the control pressed.
        mComerClique = QGuiApplication::mouseButtons() != Qt::NoButton;
        return false;
    }
    if (s.confirmar) s.confirmar();
    return true;
}

void FormularioFichaQt::carregarConteudo() {
    CarregaConteudo();
    // Set only after filling, so focus changes during the load do not check fields that are half
    // filled.
    mCarregado = true;
    // Shown before it was filled (sheets "01" and "02"): the first field takes the focus now.
    if (isVisible()) focarPrimeiroCampo();
}

void FormularioFichaQt::focoAlterado(QWidget* antigo, QWidget* novo) {
    if (mValidando || mDescarregando || !mCarregado) return;
    // A remembered field wins, because on return from another window the old widget is not the
    // field being left. Leaving field A for another window stores A; coming back to B then leaves
    // A, while coming back to A does nothing.
    QWidget* saindo = mPendente ? mPendente.data() : registrado(antigo);
    if (!novo || !isAncestorOf(novo)) {
        // Out of the form: the field is left when the focus comes back, or committed by the shell.
        if (saindo) mPendente = saindo;
        return;
    }
    mPendente = nullptr;
    if (!saindo || saindo == registrado(novo)) return;
    mValidando = true;
    protegido(objectName().toStdString() + " - sair", [&] { sair(saindo, novo); });
    mValidando = false;
}

bool FormularioFichaQt::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Qt moves the focus before delivering the press, so sair has already set mComerClique
            // by now. The matching release is swallowed too, so that the control does not receive
            // it alone.
            mComerSoltura = mComerClique;
            mComerClique = false;
            return mComerSoltura;
        case QEvent::MouseButtonRelease:
            // A release whose press was let through goes on to the control.
            if (!mComerSoltura) break;
            mComerSoltura = false;
            return true;
        default:
            break;
    }
    return QWidget::eventFilter(objeto, evento);
}

bool FormularioFichaQt::confirmarEdicao() {
    if (mDescarregando || !mCarregado) return true;
    QWidget* campo = campoPendente();
    // Nothing being edited counts as accepted.
    if (!campo) return true;
    // Cleared so that the same field is not left a second time when the focus returns to the form.
    mPendente = nullptr;
    const Saida& s = mSaidas.at(campo);
    mValidando = true;
    // The check is enforced here whatever control has the focus, and mValidando keeps any focus
    // change it causes from starting another one. The result tells the caller whether the typed
    // value was accepted.
    const bool aceito = !s.validar || s.validar(true);
    // A refused value is not kept: the last accepted one, put back, is what is written.
    if (s.confirmar) s.confirmar();
    mValidando = false;
    return aceito;
}

void FormularioIdentificacaoQt::AtribuirAnoMesInicial(const std::string& a) {
    if (mFormulario) mFormulario->AtribuirAnoMesInicial(a);
}
void FormularioIdentificacaoQt::AtribuirAnoMesFinal(const std::string& a) {
    if (mFormulario) mFormulario->AtribuirAnoMesFinal(a);
}
void FormularioIdentificacaoQt::AtribuirAnoMesApuracao(const std::string& a) {
    if (mFormulario) mFormulario->AtribuirAnoMesApuracao(a);
}
void FormularioIdentificacaoQt::atribuirTitulo(const std::string& titulo) {
    if (mFormulario) mFormulario->atribuirTitulo(titulo);
}
void FormularioIdentificacaoQt::AtribuirHelpContext(int contexto) {
    if (mFormulario) mFormulario->AtribuirHelpContext(contexto);
}
void FormularioIdentificacaoQt::exibir() {
    if (mFormulario) mFormulario->exibir();
}
void FormularioIdentificacaoQt::CarregaConteudo() {
    if (mFormulario) mFormulario->carregarConteudo();
}
// With no form left there is nothing to refuse, so the answer is true.
bool FormularioIdentificacaoQt::confirmarEdicao() { return !mFormulario || mFormulario->confirmarEdicao(); }
void FormularioIdentificacaoQt::descarregar() {
    if (mFormulario) mFormulario->descarregar();
    // Later calls through this wrapper then do nothing.
    mFormulario = nullptr;
}

}  // namespace zezav
