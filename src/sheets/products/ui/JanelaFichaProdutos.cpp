/*
 * Gives the product forms their common window behaviour and look. exibir puts a form into the main
 * window, or shows it by itself when there is none, and installs a filter that refuses to close
 * it. descarregar raises mDescarregando, which both the filter and the form's destructor consult,
 * and then deletes the window. The free functions supply the colours, fonts and captions.
 */
#include "sheets/products/ui/JanelaFichaProdutos.h"

#include <QEvent>
#include <QLabel>
#include <QMdiSubWindow>

#include "core/ui/VisualizadorAjudaQt.h"
#include "shell/Ambiente.h"
#include "shell/VUZ.h"
#include "shell/ui/Qt.h"
#include "shell/ui/mdiVUZ.h"

namespace zezav {

namespace {

// Keeps the sheet window open until its controller unloads it.
class GuardaJanela : public QObject {
public:
    // The flag is held by reference, so the filter notices when descarregar raises it later.
    GuardaJanela(const bool& descarregando, QObject* dono) : QObject(dono), mDescarregando(descarregando) {}
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() != QEvent::Close || mDescarregando) return false;
        // Returning true stops the event here, and ignoring it tells the sender that the close was
        // refused.
        evento->ignore();
        return true;
    }

private:
    const bool& mDescarregando;
};

}  // namespace

void JanelaFichaProdutos::exibir(QWidget* formulario, std::function<int()> contexto) {
    if (VUZ* vuz = VUZ::Atual()) instalarTeclaAjuda(formulario, &vuz->Ajuda(), std::move(contexto));
    if (mdiVUZ* principal = mdiVUZ::atual()) {
        mJanela = principal->adicionarFicha(formulario);
        // Changing the window flags can hide a widget, so the window is shown only after this.
        mJanela->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        mJanela->installEventFilter(new GuardaJanela(mDescarregando, mJanela));
        mJanela->showMaximized();
        return;
    }
    formulario->installEventFilter(new GuardaJanela(mDescarregando, formulario));
    formulario->show();
}

void JanelaFichaProdutos::descarregar(QWidget* formulario) {
    if (mDescarregando) return;
    // Raised before the deletion, so the form's destructor does not call back its logic object.
    // The test above makes a second call harmless.
    mDescarregando = true;
    // Deleting the sheet window deletes the form inside it. This object is a member of that form
    // and goes with it, so nothing may use its fields afterwards.
    if (mJanela) delete mJanela.data();
    else delete formulario;
}

void aparenciaFichaProdutos(QWidget* formulario) {
    formulario->setAutoFillBackground(true);
    QPalette p = formulario->palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    p.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    formulario->setPalette(p);
    formulario->setFont(fonteFicha(cFONTE_ARIAL, 8.25, false));
}

QFont fonteFicha(std::string_view familia, double pontos, bool negrito) {
    QFont f(qt(familia));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

QLabel* rotuloCabecalho(const QString& texto, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    l->setFont(fonteFicha(cFONTE_MS_SANS_SERIF, 8.25, true));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    l->setPalette(p);
    return l;
}

QString legendaFicha(const std::string& titulo) {
    std::string t = titulo;
    // Replaces each pair in turn: "A\r\nB" becomes "A - B". The replacement holds no line break,
    // so the loop ends; a lone "\n" stays.
    for (std::size_t p; (p = t.find("\r\n")) != std::string::npos;) t.replace(p, 2, " - ");
    return qt(t);
}

}  // namespace zezav
