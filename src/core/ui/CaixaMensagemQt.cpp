#include "core/ui/CaixaMensagemQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <map>

#include "core/EstiloCaixa.h"
#include "core/ui/JanelaTrabalhoQt.h"
#include "core/teclado/ui/MensagemUnica.h"

namespace zezav {

namespace {

// Keeps a box above the modal window on screen over its owner (the progress window while work
// runs) on every window manager: both belonging to the dialog only, a window manager that
// activates the dialog's modal windows (KWin, at a script's activation of the main window) may
// raise the progress window over the question, whose next key the user then types unseen. The
// window system is told as the box shows, its window made and not yet mapped; its widget parent
// still places it over its owner. (Made ahead by winId(), its owner's widgets would become native
// windows of their own, crossed by the pointer as windows the keyboard's watch does not know.)
class AcimaDaModal : public QObject {
public:
    AcimaDaModal(QMessageBox& caixa, QWidget* dono) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == dono || !naTela(modal)) return;
        mModal = modal;
        caixa.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show && mModal && mModal->windowHandle())
            if (QWindow* janela = static_cast<QWidget*>(objeto)->windowHandle())
                janela->setTransientParent(mModal->windowHandle());
        return false;
    }

private:
    QPointer<QWidget> mModal;
};

}  // namespace

int CaixaMensagemQt::exibir(const std::string& texto, int estilo, const std::string& titulo) {
    const EstiloCaixa e = decodificarEstiloCaixa(estilo);
    // One message at a time: one asked while another is open waits for it to be answered.
    aguardarVezDaMensagem();
    // The box belongs to the window the user works in (a dialog, a list that printed, else the
    // main window) and shows centred over it. Owned by the main window, it would raise that
    // window over the dialog; owned by a progress window, it would show where that frameless
    // window happens to be placed and go with it.
    QWidget* dono = janelaDeTrabalho(mDono);
    // What the box takes and gives back once it closes: the active window (the progress
    // window, while one runs) and the focus widget of the window the user works in.
    const QPointer<QWidget> ativa = QApplication::activeWindow();
    const QPointer<QWidget> janela = dono;
    const QPointer<QWidget> foco = dono ? dono->focusWidget() : nullptr;
    QMessageBox caixa(dono);
    marcarMensagem(&caixa);
    const AcimaDaModal acima(caixa, dono);
    caixa.setWindowTitle(QString::fromStdString(titulo));
    // A line break is CR LF, or a carriage return alone (the INI message uses it).
    caixa.setText(QString::fromStdString(texto)
                      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                      .replace(QLatin1Char('\r'), QLatin1Char('\n')));
    switch (e.icone) {
        case IconeCaixa::Critico: caixa.setIcon(QMessageBox::Critical); break;
        case IconeCaixa::Pergunta: caixa.setIcon(QMessageBox::Question); break;
        case IconeCaixa::Exclamacao: caixa.setIcon(QMessageBox::Warning); break;
        case IconeCaixa::Informacao: caixa.setIcon(QMessageBox::Information); break;
        case IconeCaixa::Nenhum: caixa.setIcon(QMessageBox::NoIcon); break;
    }
    static const std::map<int, std::pair<QString, QMessageBox::ButtonRole>> botoes = {
        {Botao::cOK, {QStringLiteral("OK"), QMessageBox::AcceptRole}},
        {Botao::cCANCELAR, {QStringLiteral("Cancelar"), QMessageBox::RejectRole}},
        {Botao::cABORTAR, {QStringLiteral("&Anular"), QMessageBox::RejectRole}},
        {Botao::cREPETIR, {QStringLiteral("&Repetir"), QMessageBox::AcceptRole}},
        {Botao::cIGNORAR, {QStringLiteral("&Ignorar"), QMessageBox::AcceptRole}},
        {Botao::cSIM, {QStringLiteral("&Sim"), QMessageBox::YesRole}},
        {Botao::cNAO, {QStringLiteral("&Não"), QMessageBox::NoRole}},
    };
    std::map<QAbstractButton*, int> respostas;
    for (int b : e.botoes) {
        const auto& [rotulo, papel] = botoes.at(b);
        QPushButton* botao = caixa.addButton(rotulo, papel);
        respostas[botao] = b;
        if (b == e.padrao) caixa.setDefaultButton(botao);
        if (b == Botao::cCANCELAR || (e.botoes.size() == 1)) caixa.setEscapeButton(botao);
    }
    caixa.exec();
    // Given back only while the program has the keyboard: when the user went to another
    // application meanwhile, nothing of the program is activated over it.
    // The focus widget is set here only in a window that is active already: in another, setting it
    // would ask the window system to activate that window, a request that could be granted after
    // the user has gone to another application; that window gets its focus widget back as it
    // becomes active.
    if (programaTemTeclado()) {
        devolverTeclado(ativa, janela);
        if (foco && janela && foco->window() == janela && janela == QApplication::activeWindow() && foco->isVisible() &&
            foco->isEnabled())
            foco->setFocus(Qt::ActiveWindowFocusReason);
    }
    auto it = respostas.find(caixa.clickedButton());
    // Closing the box without a button answers Cancel when it has one, else its first button.
    if (it == respostas.end()) {
        for (int b : e.botoes)
            if (b == Botao::cCANCELAR) return b;
        return e.botoes.front();
    }
    return it->second;
}

}  // namespace zezav
