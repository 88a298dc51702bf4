/*
 * Picks a file from a folder and runs a long file operation on it while a small modal window
 * reports progress. The source dialog lists the files of the chosen folder; its ok() creates the
 * progress window, hands it the action, the operation and the file name, and enters its modal
 * loop. A single-shot timer served by that loop starts the operation, which calls back into the
 * same window for messages, the bar and events. The opener's setters therefore have to run before
 * the loop starts. Each dialog keeps a closed flag, because it can be told to close while the work
 * is still unwinding.
 */
#include "shell/ui/FrmAtualizacao.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "core/IAcao.h"
#include "core/IOperacaoArquivo.h"
#include "core/S_Ajuda.h"
#include "core/S_Drive.h"
#include "core/S_Mensagem.h"
#include "core/teclado/ui/GuardaPerguntaQt.h"
#include "core/ui/VisualizadorAjudaQt.h"
#include "servicos/F_Servicos.h"
#include "shell/Ambiente.h"
#include "shell/ui/AncorasDialogo.h"
#include "shell/ui/EstiloDialogos.h"
#include "shell/ui/MarcaFoco.h"
#include "shell/ui/Qt.h"
#include "shell/ui/SeletorPasta.h"
#include "statement/ui/GradeLista.h"

namespace zezav {

namespace fs = std::filesystem;

using namespace estilo;

// ==================================================================== progress window

FrmAtualizando::FrmAtualizando(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FrmAtualizando"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setModal(true);
    fundoCinza(this);
    auto* fraDeclaracao = new QFrame(this);
    fraDeclaracao->setObjectName(QStringLiteral("fraDeclaracao"));
    fraDeclaracao->setFrameShape(QFrame::StyledPanel);
    fraDeclaracao->setGeometry(px(120), px(120), px(6045), px(1140));
    pbProgresso = new QProgressBar(fraDeclaracao);
    pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
    pbProgresso->setRange(BarraVaivem::cMINIMO, BarraVaivem::cMAXIMO);
    pbProgresso->setValue(BarraVaivem::cMINIMO);
    pbProgresso->setTextVisible(false);
    pbProgresso->setGeometry(px(240), px(120), px(5535), px(375));
    lblMensagem = rotuloAzul(QString(), fraDeclaracao);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setFont(negrito(cFONTE_ARIAL, 8.25));
    lblMensagem->setTextFormat(Qt::PlainText);
    lblMensagem->setGeometry(px(240), px(720), px(5535), px(300));
    cmdCancelar = botao(QStringLiteral("&Cancelar"), "cmdCancelar", this);
    cmdCancelar->setFont(negrito(cFONTE_MS_SANS_SERIF, 8.25));
    cmdCancelar->setGeometry(px(4800), px(1380), px(1350), px(435));
    // Cancelar whole, with the frame of its focus.
    setFixedSize(px(6285), cmdCancelar->geometry().bottom() + px(120));
    // The slot is this class's own reject(), so the click asks for a stop instead of ending the
    // modal loop.
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmAtualizando::reject);
    // Cancelar, the focused button, would stop the work on any Enter, Space or Esc: the window is
    // guarded so that a key typed for what comes next (the second Enter of the one that started
    // the work) or a click meant for the window below stops nothing.
    marcarGuardada(this);

    // The work starts from a timer so that exec() is already running by then. The timers are
    // started in the constructor but fire only when events are processed, which leaves the opener
    // time to set the text, the operation and the file.
    TmrExecuta = new QTimer(this);
    TmrExecuta->setSingleShot(true);
    TmrExecuta->setInterval(cINICIO_MS);
    connect(TmrExecuta, &QTimer::timeout, this, &FrmAtualizando::executar);
    tmrProgresso = new QTimer(this);
    tmrProgresso->setInterval(cBARRA_MS);
    // The ticks arrive through the event loop, so while the operation runs the bar swings only
    // when events are let through.
    connect(tmrProgresso, &QTimer::timeout, this, [this] {
        pbProgresso->setValue(mBarra.passo());
        QCoreApplication::processEvents();
    });
    TmrExecuta->start();
    tmrProgresso->start();
}

void FrmAtualizando::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    focarBotao(*cmdCancelar);
}

void FrmAtualizando::textoInicial(const QString& texto) { lblMensagem->setText(texto); }

int FrmAtualizando::valorBarra() const { return pbProgresso->value(); }

void FrmAtualizando::mensagem(std::string_view texto) {
    // The operation may go on reporting after it has closed the window; such late texts are
    // dropped.
    if (!mFechada) lblMensagem->setText(qt(texto));
}

// Maps valor out of maximo onto the bar's own range. A maximo of zero or less is ignored, which
// also keeps the division valid. Multiplying before dividing preserves the fraction in whole
// numbers: 1 of 4 lands a quarter of the way along, while 1 / 4 on its own would give 0.
void FrmAtualizando::progresso(int valor, int maximo) {
    if (mFechada || maximo <= 0) return;
    // The swing ends for good here; otherwise the next tick would overwrite the position set
    // below.
    tmrProgresso->stop();
    pbProgresso->setValue(BarraVaivem::cMINIMO + valor * (BarraVaivem::cMAXIMO - BarraVaivem::cMINIMO) / maximo);
}

void FrmAtualizando::processarEventos() { QCoreApplication::processEvents(); }

// Called a second time when the operation closes the window itself, since executar() calls it
// again afterwards. The flag makes that second call do nothing.
void FrmAtualizando::fechar() {
    if (mFechada) return;
    mFechada = true;
    tmrProgresso->stop();
    // Ends the modal show; the opener, not this window, releases it.
    done(QDialog::Accepted);
}

void FrmAtualizando::reject() {
    // Cancelar (and Esc) only asks the operation to stop; the window waits for it.
    mCancelado = true;
    // An operation that polls cancelado() sees the flag; the action, when there is one, is told
    // directly as well. QDialog::reject() is not called, so the modal loop goes on until fechar().
    if (mAcao) mAcao->Cancelar(true);
}

// Runs inside the modal loop entered by exibirModal(). With no operation or an empty file name
// nothing is run and the window closes at once.
void FrmAtualizando::executar() {
    TmrExecuta->stop();
    if (mOperacao && !mArquivo.empty())
        protegido("FrmAtualizando - TmrExecuta_Timer", [&] { mOperacao->executaOperacao(mArquivo, *this); });
    fechar();
}

// ==================================================================== source dialog

FrmAtualizarOrigem::FrmAtualizarOrigem(const DadosOrigemAtualizacao& dados, S_Ajuda* ajuda, QWidget* pai)
    : QDialog(pai), mDados(dados), mServicoDrive(F_Servicos().Drive()) {
    // A window name given in the data wins; without one the extension decides between the help
    // name and the tables name.
    setObjectName(!mDados.nomeJanela.empty()                  ? qt(mDados.nomeJanela)
                  : mDados.extensao == cORIGEM_AJUDA.extensao ? QStringLiteral("FrmAtualizarAjuda")
                                                              : QStringLiteral("FrmAtualizarTabelas"));
    setWindowTitle(qt(mDados.titulo));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    fundoCinza(this);

    // The instruction's runs of blanks only placed its line breaks at a fixed width: the label
    // wraps the words itself.
    LblInformativo = rotuloAzul(qt(mDados.informativo).simplified(), this);
    LblInformativo->setObjectName(QStringLiteral("LblInformativo"));
    LblInformativo->setFrameShape(QFrame::Box);
    LblInformativo->setWordWrap(true);
    const int coluna = px(SeletorPasta::cLARGURA_COLUNA);
    // The height is the larger of 39 pixels (585 / 15) and the wrapped text's need at this width
    // plus 4: a text needing 50 pixels gets 54.
    LblInformativo->setGeometry(px(120), px(360), coluna,
                                std::max(px(585), LblInformativo->heightForWidth(coluna) + 4));
    auto* LblUnidade = rotuloAzul(QStringLiteral("&Unidade Origem:"), this);
    DrvDrive = new QComboBox(this);
    DrvDrive->setObjectName(QStringLiteral("DrvDrive"));
    LblUnidade->setBuddy(DrvDrive);
    auto* LblDiretorio = rotuloAzul(QStringLiteral("&Pasta Origem:"), this);
    DirDiretorio = new QListView(this);
    DirDiretorio->setObjectName(QStringLiteral("DirDiretorio"));
    const int abaixo = SeletorPasta::cACRESCIMO_LISTA;
    // The drive list under the instruction, the folder list beside them to the grid's right edge.
    const int direitaGrade = px(120) + px(8520);
    disporSeletorPasta(*LblInformativo, LblUnidade, DrvDrive, LblDiretorio, DirDiretorio, direitaGrade);
    LblDiretorio->setBuddy(DirDiretorio);
    SeletorPasta::Opcoes opcoes;
    opcoes.codigoFalhaDrive = std::string(mDados.codigoFalhaDrive);
    mSeletor = new SeletorPasta(DrvDrive, DirDiretorio, std::move(opcoes), this);
    connect(mSeletor, &SeletorPasta::pastaAlterada, this, &FrmAtualizarOrigem::pastaAlterada);

    grdLista = new GradeLista([](int, const std::string& t) { return t; }, false, this,
                              {qt(mDados.colunaArquivo), QStringLiteral("Data")});
    grdLista->setObjectName(QStringLiteral("grdLista"));
    grdLista->setGeometry(px(120), px(1950 + abaixo), direitaGrade - px(120), px(2535));
    marcarFoco(grdLista);

    cmdOk = botao(QStringLiteral("&Ok"), "cmdOk", this);
    cmdCancelar = botao(QStringLiteral("&Cancelar"), "cmdCancelar", this);
    cmdAjuda = botao(QStringLiteral("&Ajuda"), "cmdAjuda", this);
    const int topo = px(4680 + abaixo) + 2;
    cmdOk->setGeometry(px(4490), topo, px(1365), px(585));
    cmdCancelar->setGeometry(px(4490 + 1365), topo, px(1365), px(585));
    cmdAjuda->setGeometry(px(4490 + 2730), topo, px(1365), px(585));
    cmdOk->setEnabled(false);
    // The form's laid-out size less a caption bar of the platform's size (the buttons stay inside)
    // is the smallest; a larger dialog gives its room to the folder list and the grid.
    resize(px(mDados.larguraTwips - 90), cmdOk->geometry().bottom() + 10);
    ancorarDialogoDePastas(*this, DirDiretorio, grdLista, {cmdOk, cmdCancelar, cmdAjuda});

    // Rows count from 1 here, so a result of 0 or less means that no file is selected.
    connect(grdLista, &GradeLista::selecaoAlterada, this, [this] { cmdOk->setEnabled(grdLista->linhaAtual() > 0); });
    // A chosen row goes straight to ok(), which checks the row itself and so does not depend on
    // the button being enabled.
    connect(grdLista, &GradeLista::linhaEscolhida, this, [this] { ok(); });
    connect(cmdOk, &QPushButton::clicked, this, &FrmAtualizarOrigem::ok);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    definirBotaoPadrao(*this, *cmdOk);
    const int contexto = mDados.contextoAjuda;
    // ajuda is held as a plain pointer, so it has to outlive the dialog; when it is null the
    // button does nothing.
    connect(cmdAjuda, &QPushButton::clicked, this, [ajuda, contexto] {
        if (ajuda) ajuda->Abrir(0, static_cast<std::int16_t>(contexto));
    });
    if (ajuda) instalarTeclaAjuda(this, ajuda, [contexto] { return contexto; });
}

FrmAtualizarOrigem::~FrmAtualizarOrigem() = default;

std::string FrmAtualizarOrigem::caminhoOrigem() const { return mSeletor->caminho(); }

void FrmAtualizarOrigem::pasta(const std::string& caminho) { mSeletor->pasta(caminho); }

void FrmAtualizarOrigem::InicializarDiretorioOrigem() { mSeletor->inicializarNaRaiz(); }

// Lists the current folder again whenever the selector reports a change. The second extension is
// added only when the data has one.
void FrmAtualizarOrigem::pastaAlterada() {
    std::vector<std::string> tipos{std::string(mDados.extensao)};
    if (!mDados.outraExtensao.empty()) tipos.emplace_back(mDados.outraExtensao);
    const auto arquivos = listarArquivosPasta(*mServicoDrive, mSeletor->caminho(), tipos);
    MatrizLista m(static_cast<int>(arquivos.size()));
    for (std::size_t i = 0; i < arquivos.size(); ++i) {
        // Matrix rows count from 1 and columns from 0: arquivos[0] fills row 1, with its name in
        // column 0, where ok() reads it back.
        m.valor(static_cast<int>(i) + 1, 0, arquivos[i].nome);
        m.valor(static_cast<int>(i) + 1, 1, arquivos[i].data);
    }
    grdLista->atribuirMatriz(std::move(m));
    // The first file becomes current without being selected, which gives the arrow keys a starting
    // point while Ok still waits for a choice.
    if (!arquivos.empty())
        grdLista->selectionModel()->setCurrentIndex(grdLista->modelo()->index(0, 0), QItemSelectionModel::NoUpdate);
    cmdOk->setEnabled(false);
}

// mProgresso doubles as the guard against a second start: it is set for as long as the nested
// modal loop runs.
void FrmAtualizarOrigem::ok() {
    const int linha = grdLista->linhaAtual();
    if (linha <= 0 || mProgresso) return;
    FrmAtualizando janela(this);
    janela.textoInicial(qt(mDados.textoInicio));
    janela.Acao(mAcao, mOperacao);
    janela.ArquivoSelecionado(grdLista->matriz().valor(linha, 0));
    mProgresso = &janela;
    Q_EMIT progressoExibido(&janela);
    janela.exibirModal();
    // Cleared before janela goes out of scope, so that progresso() never hands out a destroyed
    // window.
    mProgresso = nullptr;
    // The operation closed the dialog (done or cancelled); after a failure it stays for another choice.
    if (mFechado) done(QDialog::Accepted);
}

// While the progress window's loop runs, the request is only recorded, and ok() ends this dialog
// once that loop has returned.
void FrmAtualizarOrigem::fechar() {
    mFechado = true;
    if (!mProgresso) done(QDialog::Accepted);
}

}  // namespace zezav
