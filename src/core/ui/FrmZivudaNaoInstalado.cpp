/*
 * Tells the user how to get the transmission program and lets them open its page or the help.
 * JanelaZivudaNaoInstaladoQt::exibir runs the window until "&Ok" ends it. Keys and link clicks are
 * not handled by the child widgets: the window filters the events of all its children, and
 * eventFilter turns them into button presses or calls to the two callbacks. Help has a single
 * path, F1, which "&Ajuda" also takes by sending that key to the window.
 */
#include "core/ui/FrmZivudaNaoInstalado.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "core/Depuracao.h"

namespace zezav {

namespace {

// What to do, with the words that stand out in bold and "(download)" in italics.
const char* const cTEXTO =
    "O demonstrativo deve ser transmitido pela <b>Internet</b> com a versão atualizada do programa "
    "<b>Zivuda</b>.<br><br>"
    "Clique no endereço abaixo para acessar a página da ZIZ na Internet, onde pode ser obtida uma "
    "cópia do Zivuda <i>(download)</i>.<br><br>"
    "A função <b>Transmitir via Internet</b> do menu do programa envia o <b>Demonstrativo</b> e obtém o "
    "recibo de entrega, que é gravado na mídia removível usada para a transmissão ou na pasta do "
    "demonstrativo dentro de <b>Demonstrativos Gravados</b>, na pasta em que o programa foi instalado.";

}  // namespace

FrmZivudaNaoInstalado::FrmZivudaNaoInstalado(QWidget* dono, std::function<void(const std::string&)> abrirPagina,
                                             std::function<void()> ajuda)
    : QDialog(dono), mAbrirPagina(std::move(abrirPagina)), mAjuda(std::move(ajuda)) {
    setWindowTitle(QStringLiteral("Transmitir via Internet"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    lblIcone = new QLabel(this);
    lblIcone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    lblIcone->setAlignment(Qt::AlignTop);
    lblTexto = new QLabel(this);
    // Set explicitly because cTEXTO carries its bold and italics as tags.
    lblTexto->setTextFormat(Qt::RichText);
    lblTexto->setWordWrap(true);
    lblTexto->setText(QString::fromUtf8(cTEXTO));
    lblTexto->setMinimumWidth(440);
    // Plain text made to look like a link by underline, colour and cursor. It emits no link
    // signal, so eventFilter recognises the click, and the text shown is also the address passed
    // on.
    Label1 = new QLabel(QString::fromUtf8(cEnderecoPaginaZIZ), this);
    QFont fonte = Label1->font();
    fonte.setUnderline(true);
    Label1->setFont(fonte);
    QPalette paleta = Label1->palette();
    paleta.setColor(QPalette::WindowText, Qt::blue);
    Label1->setPalette(paleta);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->setAlignment(Qt::AlignHCenter);
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdAjuda = new QPushButton(QStringLiteral("&Ajuda"), this);
    cmdOk->setDefault(true);

    auto* texto = new QHBoxLayout;
    texto->addWidget(lblIcone);
    texto->addWidget(lblTexto, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdOk);
    botoes->addWidget(cmdAjuda);
    botoes->addStretch();
    auto* geral = new QVBoxLayout(this);
    geral->addLayout(texto);
    geral->addSpacing(8);
    geral->addWidget(Label1);
    geral->addSpacing(8);
    geral->addLayout(botoes);
    // Holds the window at the size its contents ask for, so the user cannot resize it.
    geral->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOk, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    // "&Ajuda" sends F1, as a user pressing the key would.
    connect(cmdAjuda, &QPushButton::clicked, this, [this] {
        // The event can live on the stack because sendEvent delivers it before returning;
        // postEvent would take ownership and need one made with new.
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &f1);
    });
    // Every child passes its keys and clicks through the window first.
    installEventFilter(this);
    // Has to stay after the creation of the widgets: findChildren returns only those that exist by
    // now, and eventFilter reads Label1. A widget added later would need its own
    // installEventFilter.
    for (QWidget* filho : findChildren<QWidget*>()) filho->installEventFilter(this);
    depurar("     >>>>> FrmZivudaNaoInstalado LOAD");
}

// The focus moves before the click because the click on "&Ok" ends the dialog. For a disabled
// button nothing happens, yet eventFilter still consumes the key.
void FrmZivudaNaoInstalado::pressionar(QPushButton* botao) {
    if (!botao->isEnabled()) return;
    botao->setFocus();
    botao->click();
}

bool FrmZivudaNaoInstalado::eventFilter(QObject* objeto, QEvent* evento) {
    // The release of whichever mouse button counts. The window stays open afterwards.
    if (objeto == Label1 && evento->type() == QEvent::MouseButtonRelease) {
        if (mAbrirPagina) mAbrirPagina(Label1->text().toStdString());
        return true;
    }
    if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // Modifiers are not looked at, and key() is the same for "o" and "O". Returning true stops the
    // key at the first widget that gets it, so it acts once instead of again on its way up through
    // the parents. Other keys, such as Tab and Enter, go on to their usual handling.
    switch (tecla->key()) {
        case Qt::Key_Escape:
        case Qt::Key_O:
            pressionar(cmdOk);
            return true;
        case Qt::Key_A:
            pressionar(cmdAjuda);
            return true;
        case Qt::Key_F1:
            // An empty std::function would throw when called, so without a help callback F1 is
            // consumed and does nothing.
            if (mAjuda) mAjuda();
            return true;
        default:
            return QDialog::eventFilter(objeto, evento);
    }
}

void FrmZivudaNaoInstalado::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Comes after the base class, whose own placement over the parent it replaces. The available
    // geometry leaves out task bars, so the centre is that of the free area.
    if (QScreen* tela = screen()) move(tela->availableGeometry().center() - rect().center());
}

void AbridorPaginaWebQt::abrir(const std::string& endereco) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(endereco)));
}

void JanelaZivudaNaoInstaladoQt::exibir() {
    // The callbacks are copied into the window, so exibir can be called again with the same ones.
    FrmZivudaNaoInstalado janela(mDono, mAbrirPagina, mAjuda);
    janela.exec();
    depurar("     <<<<< FrmZivudaNaoInstalado UNLOAD");
}

}  // namespace zezav
