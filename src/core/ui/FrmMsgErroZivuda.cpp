/*
 * Shows the result of a transmission in a modal dialog and hands back the user's answer as a
 * button code. DialogoZivudaQt::exibir waits for its turn, builds a fresh FrmMsgErroZivuda, fills
 * it through preencher and blocks in exec(). A click calls done() with the button's code, which
 * ends exec() and becomes the answer. preencher has to run before exec(): the constructor hides no
 * button, so all three would show.
 */
#include "core/ui/FrmMsgErroZivuda.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/Depuracao.h"
#include "core/ICaixaMensagem.h"
#include "core/ui/JanelaTrabalhoQt.h"
#include "core/teclado/ui/MensagemUnica.h"

namespace zezav {

FrmMsgErroZivuda::FrmMsgErroZivuda(QWidget* dono) : QDialog(dono) {
    setWindowTitle(QStringLiteral("Transmitir Via Internet"));
    // CustomizeWindowHint drops the default title bar controls and only the title is asked back,
    // which leaves no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    lblTituloCNPJ = new QLabel(QStringLiteral("CNPJ"), this);
    lblTituloNome = new QLabel(QStringLiteral("NOME EMPRESARIAL"), this);
    lblCNPJ = new QLabel(this);
    lblNome = new QLabel(this);
    lblMensagem = new QLabel(this);
    lblMensagem->setWordWrap(true);
    lblMensagem->setMinimumWidth(420);
    cmdSim = new QPushButton(QStringLiteral("&Sim"), this);
    cmdNao = new QPushButton(QStringLiteral("&Não"), this);
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);

    auto* identificacao = new QGridLayout;
    identificacao->addWidget(lblTituloCNPJ, 0, 0);
    identificacao->addWidget(lblTituloNome, 0, 1);
    identificacao->addWidget(lblCNPJ, 1, 0);
    identificacao->addWidget(lblNome, 1, 1);
    identificacao->setColumnStretch(1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdSim);
    botoes->addWidget(cmdNao);
    botoes->addWidget(cmdOk);
    botoes->addStretch();
    auto* geral = new QVBoxLayout(this);
    geral->addLayout(identificacao);
    geral->addWidget(lblMensagem);
    geral->addLayout(botoes);
    // Hidden headings take no room: the message and the buttons move up by themselves.
    geral->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOk, &QPushButton::clicked, this, [this] { done(Botao::cOK); });
    connect(cmdSim, &QPushButton::clicked, this, [this] { done(Botao::cSIM); });
    connect(cmdNao, &QPushButton::clicked, this, [this] { done(Botao::cNAO); });
    depurar("     >>>>> FrmMsgErroZivuda LOAD");
}

void FrmMsgErroZivuda::preencher(const ConteudoDialogoZivuda& c) {
    setWindowTitle(QString::fromStdString(c.titulo));
    for (QLabel* l : {lblTituloCNPJ, lblTituloNome, lblCNPJ, lblNome}) l->setVisible(c.mostrarIdentificacao);
    lblCNPJ->setText(QString::fromStdString(c.cnpj));
    lblNome->setText(QString::fromStdString(c.nome));
    lblMensagem->setText(QString::fromStdString(c.mensagem).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The question's pair and "&Ok" exclude each other. Enter presses the default button, so it
    // answers "&Sim" to a question.
    cmdSim->setVisible(c.simNao);
    cmdNao->setVisible(c.simNao);
    cmdOk->setVisible(!c.simNao);
    (c.simNao ? cmdSim : cmdOk)->setDefault(true);
}

void FrmMsgErroZivuda::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Runs after the base class, which places a dialog over its parent. A 460 x 200 dialog on a
    // free area of 1920 x 1080 from (0, 0) goes to (959 - 229, 539 - 99) = (730, 440).
    if (QScreen* tela = screen()) move(tela->availableGeometry().center() - rect().center());
}

int DialogoZivudaQt::exibir(const ConteudoDialogoZivuda& conteudo) {
    // The transmission program answers after its work: when the user went to another
    // application meanwhile, its message shows once the user is back (RetornoTeclado holds it
    // back), and after any message still open.
    aguardarVezDaMensagem();
    // An owner destroyed in the meantime reads as null here, and the dialog opens without a
    // parent.
    FrmMsgErroZivuda dialogo(mDono);
    marcarMensagem(&dialogo);
    dialogo.preencher(conteudo);
    // Hidden without done(), the dialog gives 0, which is no button's code: the check below turns
    // it into cNAO for a question, else cOK.
    int r = dialogo.exec();
    depurar("     <<<<< FrmMsgErroZivuda UNLOAD");
    // Escape is no answer the dialog offers: it counts as the button shown.
    if (r != Botao::cOK && r != Botao::cSIM && r != Botao::cNAO) return conteudo.simNao ? Botao::cNAO : Botao::cOK;
    return r;
}

}  // namespace zezav
