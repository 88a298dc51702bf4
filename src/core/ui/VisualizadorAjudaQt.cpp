#include "core/ui/VisualizadorAjudaQt.h"

#include "core/S_Ajuda.h"
#include "core/ui/JanelaTrabalhoQt.h"
#include "core/teclado/ui/TecladoAplicacao.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zezav {

QString ancoraAjuda(int contexto) { return QStringLiteral("ctx-%1").arg(contexto); }

namespace {

// What a window's frame adds around it; before a window first shows, the system has not told
// it, and the frame of a window it has shown (the owner) stands in.
QMargins moldura(const QWidget& janela) {
    const QRect g = janela.geometry(), q = janela.frameGeometry();
    return {g.left() - q.left(), g.top() - q.top(), q.right() - g.right(), q.bottom() - g.bottom()};
}

// The frame rect moved, the least it takes, wholly into area (from its top-left corner when it
// is larger).
QRect dentroDe(QRect quadro, const QRect& area) {
    if (quadro.right() > area.right()) quadro.moveRight(area.right());
    if (quadro.bottom() > area.bottom()) quadro.moveBottom(area.bottom());
    if (quadro.left() < area.left()) quadro.moveLeft(area.left());
    if (quadro.top() < area.top()) quadro.moveTop(area.top());
    return quadro;
}

}  // namespace

JanelaAjuda::JanelaAjuda(QWidget* dono) : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    // An open help window does not keep the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("ZEZAV - Ajuda"));
    navegador = new QTextBrowser(this);
    navegador->setOpenLinks(true);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(navegador);
    resize(640, 560);
    pertencerA(dono);
}

void JanelaAjuda::posicionar(const QWidget* sobre) {
    QScreen* tela = sobre ? sobre->screen() : screen();
    if (!tela) return;
    const QRect area = tela->availableGeometry();
    const QWidget* referencia = mDono ? mDono.data() : sobre;
    const QMargins m = isVisible() ? moldura(*this) : referencia ? moldura(*referencia) : QMargins();
    // A screen smaller than the window: the window shrinks to it.
    const QSize maior = area.size().shrunkBy(m);
    if (width() > maior.width() || height() > maior.height()) resize(size().boundedTo(maior));
    QRect quadro(pos(), size().grownBy(m));
    if (sobre) quadro.moveCenter(sobre->frameGeometry().center());
    // move() places the frame's top-left corner.
    move(dentroDe(quadro, area).topLeft());
}

void JanelaAjuda::pertencerA(QWidget* dono) {
    if (mDono) mDono->removeEventFilter(this);
    mDono = dono;
    if (dono) dono->installEventFilter(this);
    if (parentWidget() == dono) return;
    const bool visivel = isVisible();
    const QRect lugar = geometry();
    // A new parent hides the window. Over a window it is of the dialog kind: the window system
    // (X11 at least) keeps only such windows over the window they belong to, and would let the
    // owner, activated or clicked, cover it.
    const Qt::WindowFlags sobreDono = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    setParent(dono, dono ? sobreDono : Qt::WindowFlags(Qt::Window));
    if (visivel) {
        // Moved while open: it stays where it is, wholly on the screen, and leaves the keyboard
        // where it is.
        setGeometry(lugar);
        posicionar(nullptr);
        setAttribute(Qt::WA_ShowWithoutActivating);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

bool JanelaAjuda::eventFilter(QObject* objeto, QEvent* evento) {
    // Its dialog has closed (or is going away): the help stays open over the window the user
    // goes back to (a modal window below, else the window the dialog was opened over, else the
    // main window), so that this window, activated, does not cover it; it is not closed nor
    // destroyed with the dialog.
    if (objeto == mDono && evento->type() == QEvent::Hide && !evento->spontaneous()) {
        // The main window closes with the program, and the help with it.
        if (mDono == janelaPrincipal()) {
            close();
            return QWidget::eventFilter(objeto, evento);
        }
        QWidget* abaixo = mDono->parentWidget() ? mDono->parentWidget()->window() : janelaPrincipal();
        QWidget* novo = janelaDeTrabalho(abaixo);
        if (novo == mDono || (novo && !novo->isVisible())) novo = nullptr;
        pertencerA(novo);
        // Shown again without taking the keyboard, which goes to the window the user goes back
        // to, as when the dialog closes without help open.
        if (novo && programaTemTeclado()) devolverTeclado(novo, nullptr);
    }
    return QWidget::eventFilter(objeto, evento);
}

void JanelaAjuda::keyPressEvent(QKeyEvent* evento) {
    // Esc closes the help, as it closes the program's dialogs (the text passes it on).
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void VisualizadorAjudaQt::abrir(const std::string& arquivoAjuda, int contexto) {
    // Over the dialog it was opened from (F1 or its Ajuda button), else over nothing.
    QWidget* dono = janelaDeTrabalho(nullptr);
    // A window closed a moment ago is deleted once the events at hand are read: a new one.
    if (mJanela && !mJanela->isVisible()) mJanela = nullptr;
    if (!mJanela) {
        mJanela = new JanelaAjuda(dono);
        // Centred over the dialog, else over the main window, and wholly on the screen.
        mJanela->posicionar(dono ? dono : janelaPrincipal());
    } else {
        mJanela->pertencerA(dono);
    }
    QFile arquivo(QString::fromStdString(arquivoAjuda));
    if (arquivo.open(QIODevice::ReadOnly)) {
        mJanela->navegador->setHtml(QString::fromUtf8(arquivo.readAll()));
    } else {
        mJanela->navegador->setHtml(QStringLiteral("<p>O arquivo de ajuda não foi encontrado.</p>"));
    }
    mJanela->navegador->scrollToAnchor(ancoraAjuda(contexto));
    mJanela->setProperty("contextoAjuda", contexto);
    mJanela->show();
    mJanela->raise();
    devolverTeclado(mJanela, nullptr);
}

bool VisualizadorAjudaQt::aberto() const { return mJanela && mJanela->isVisible(); }

void VisualizadorAjudaQt::fechar() {
    if (mJanela) mJanela->close();
}

namespace {
class TeclaAjuda : public QObject {
public:
    TeclaAjuda(QWidget* janela, S_Ajuda* ajuda, std::function<int()> contexto)
        : QObject(janela), mJanela(janela), mAjuda(ajuda), mContexto(std::move(contexto)) {
        instalarFiltroTeclado(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(evento)->key() != Qt::Key_F1) return false;
        auto* alvo = qobject_cast<QWidget*>(objeto);
        if (!alvo || (alvo != mJanela && !mJanela->isAncestorOf(alvo))) return false;
        mAjuda->Abrir(0, static_cast<std::int16_t>(mContexto ? mContexto() : 0));
        return true;
    }

private:
    QWidget* mJanela;
    S_Ajuda* mAjuda;
    std::function<int()> mContexto;
};
}  // namespace

void instalarTeclaAjuda(QWidget* janela, S_Ajuda* ajuda, std::function<int()> contexto) {
    new TeclaAjuda(janela, ajuda, std::move(contexto));
}

}  // namespace zezav
