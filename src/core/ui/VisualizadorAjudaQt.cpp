#include "core/ui/VisualizadorAjudaQt.h"

#include "core/S_Ajuda.h"
#include "core/ui/JanelaTrabalhoQt.h"
#include "core/ui/TecladoAplicacao.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zezav {

QString ancoraAjuda(int contexto) { return QStringLiteral("ctx-%1").arg(contexto); }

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

void JanelaAjuda::pertencerA(QWidget* dono) {
    if (mDono) mDono->removeEventFilter(this);
    mDono = dono;
    if (dono) dono->installEventFilter(this);
    if (parentWidget() == dono) return;
    const bool visivel = isVisible();
    const QRect lugar = geometry();
    // A new parent hides the window.
    setParent(dono, windowFlags());
    if (visivel) {
        // Moved while open: it stays where it is, in sight, and leaves the keyboard where it is.
        setGeometry(lugar);
        setAttribute(Qt::WA_ShowWithoutActivating);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

bool JanelaAjuda::eventFilter(QObject* objeto, QEvent* evento) {
    // Its dialog has closed (or is going away): the help stays open, over the window the user
    // goes back to (a modal window below, else a window of its own), and is not closed nor
    // destroyed with the dialog.
    if (objeto == mDono && evento->type() == QEvent::Hide && !evento->spontaneous())
        pertencerA(janelaDeTrabalho(nullptr));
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
    if (!mJanela)
        mJanela = new JanelaAjuda(dono);
    else
        mJanela->pertencerA(dono);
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
    mJanela->activateWindow();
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
