/*
 * Provides the dialogs for saving, restoring and recovering statements, and the progress window
 * shown while copies run. FrmPastaLista builds the common part: a folder chosen in the selector
 * leads to pastaAlterada(), a row selected in the grid leads to selecaoAlterada(), and the derived
 * forms decide from these when Ok is enabled. For copies, Ok opens the progress window, whose
 * timer starts the operation; the operation then reports back through that same window and asks it
 * whether to stop. Recovery runs its action directly from Ok, with no progress window. The factory
 * at the end creates the dialogs for commands that know only their interfaces.
 */
#include "import/ui/FrmUtilitarios.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "core/IAcao.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Ajuda.h"
#include "core/S_Drive.h"
#include "core/teclado/ui/GuardaPerguntaQt.h"
#include "core/ui/JanelaTrabalhoQt.h"
#include "core/ui/VisualizadorAjudaQt.h"
#include "import/A_RecuperarDadosCadDemons.h"
#include "import/RegistroUtilitarios.h"
#include "import/ui/FrmRelacaoPendenciasImportacao.h"
#include "servicos/F_Servicos.h"
#include "shell/VUZ.h"
#include "shell/ui/AncorasDialogo.h"
#include "shell/ui/EstiloDialogos.h"
#include "shell/ui/MarcaFoco.h"
#include "shell/ui/SeletorPasta.h"
#include "statement/S_Demonstrativo.h"
#include "statement/S_FormLista.h"
#include "statement/ui/GradeLista.h"

namespace zezav {

using namespace estilo;

// ==================================================================== progress window

FrmDemonstrativoGravandoRestaurandoCopia::FrmDemonstrativoGravandoRestaurandoCopia(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FrmDemonstrativoGravandoRestaurandoCopia"));
    // Without the title hint the window has no caption bar, and so no close button: the user's way
    // out is Cancelar or Esc, both of which end in reject().
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setModal(true);
    fundoCinza(this);
    auto* fraDeclaracao = new QFrame(this);
    fraDeclaracao->setObjectName(QStringLiteral("fraDeclaracao"));
    fraDeclaracao->setFrameShape(QFrame::StyledPanel);
    fraDeclaracao->setGeometry(px(120), px(120), px(6045), px(1860));
    pbProgresso = new QProgressBar(fraDeclaracao);
    pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
    pbProgresso->setRange(0, 100);
    pbProgresso->setValue(0);
    pbProgresso->setTextVisible(false);
    pbProgresso->setGeometry(px(240), px(120), px(5535), px(375));
    auto rotulo = [&](const char* nome, int y, int altura) {
        QLabel* l = rotuloAzul(QString(), fraDeclaracao);
        l->setObjectName(QString::fromLatin1(nome));
        l->setFont(negrito(cFONTE_ARIAL, 8.25));
        // A company name with "&" shows it as typed.
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setGeometry(px(120), px(y), px(5775), px(altura));
        return l;
    };
    lblNomeEmpresarial = rotulo("lblNomeEmpresarial", 720, 540);
    lblDados = rotulo("lblDados", 1290, 540);
    cmdCancelar = botao(QStringLiteral("&Cancelar"), "cmdCancelar", this);
    cmdCancelar->setFont(negrito(cFONTE_MS_SANS_SERIF, 8.25));
    cmdCancelar->setGeometry(px(4800), px(2040), px(1350), px(435));
    // The height follows from the button: its bottom edge, about 2040 + 435 = 2475 twips, plus a
    // margin of 120.
    setFixedSize(px(6285), cmdCancelar->geometry().bottom() + px(120));
    connect(cmdCancelar, &QPushButton::clicked, this, &FrmDemonstrativoGravandoRestaurandoCopia::reject);
    // Cancelar, the focused button, would stop the copies on any Enter, Space or Esc: the window
    // is guarded so that a key typed for what comes next (the second Enter of the one that started
    // the copies, an answer meant for the copy's question) or a click meant for the window below
    // stops nothing.
    marcarGuardada(this);

    // The timer can fire only once an event loop runs, which is after the caller has entered
    // exec(). That leaves time to set the action, the operation and the selection after
    // construction, and lets the window appear before the work begins.
    TmrExecuta = new QTimer(this);
    TmrExecuta->setSingleShot(true);
    TmrExecuta->setInterval(cINICIO_MS);
    connect(TmrExecuta, &QTimer::timeout, this, &FrmDemonstrativoGravandoRestaurandoCopia::executar);
    TmrExecuta->start();
}

void FrmDemonstrativoGravandoRestaurandoCopia::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    focarBotao(*cmdCancelar);
}

// Texts that arrive after the window has closed are dropped, as are progress values.
void FrmDemonstrativoGravandoRestaurandoCopia::mensagem(std::string_view texto) {
    if (!mFechada) lblNomeEmpresarial->setText(qt(texto));
}

void FrmDemonstrativoGravandoRestaurandoCopia::mensagemSecundaria(std::string_view texto) {
    if (!mFechada) lblDados->setText(qt(texto));
}

// Turns a count into the bar's 0 to 100 by integer division: 3 of 7 gives 42. A maximum of zero or
// less leaves the bar as it is and avoids dividing by zero.
void FrmDemonstrativoGravandoRestaurandoCopia::progresso(int valor, int maximo) {
    if (mFechada || maximo <= 0) return;
    pbProgresso->setValue(valor * 100 / maximo);
}

// The operation runs inside the timer's slot, so the window's event loop is held up meanwhile. The
// operation has to call this regularly, or the labels are not repainted and a click on Cancelar is
// not delivered.
void FrmDemonstrativoGravandoRestaurandoCopia::processarEventos() { QCoreApplication::processEvents(); }

// Reads the request that reject() left in the action. Without an action the answer is false.
bool FrmDemonstrativoGravandoRestaurandoCopia::cancelado() const { return mAcao && mAcao->Cancelar(); }

// Ends exec() through done(), since reject() is overridden and does not close anything. The flag
// is set first, so a second call does nothing. The result is Accepted even after a cancellation,
// so it says nothing about how the copies ended.
void FrmDemonstrativoGravandoRestaurandoCopia::fechar() {
    if (mFechada) return;
    mFechada = true;
    done(QDialog::Accepted);
}

void FrmDemonstrativoGravandoRestaurandoCopia::reject() {
    // Cancelar (and Esc) only asks; the command decides where it stops.
    if (mAcao) mAcao->Cancelar(true);
}

// Runs the whole operation before returning, with this window as its progress receiver. The
// closing call comes last and also serves when there is no operation, in which case the window
// closes at once; if the operation has closed the window already, it has no effect.
void FrmDemonstrativoGravandoRestaurandoCopia::executar() {
    TmrExecuta->stop();
    if (mOperacao) protegido("FrmDemonstrativoGravandoRestaurandoCopia - TmrExecuta_Timer", [&] {
            mOperacao->executaOperacao(mSelecao, *this);
        });
    fechar();
}

// ==================================================================== shared dialog

namespace {

// What the folder list leaves between itself and the dialog's right edge (twips).
constexpr int cMARGEM_DIREITA = 30;

}  // namespace

// Builds the common controls from the layout record. The derived constructor runs afterwards, so
// it can rely on the buttons, the grid and the selector being there, and it connects Ok itself.
FrmPastaLista::FrmPastaLista(const Leiaute& l, S_Ajuda* ajuda, QWidget* pai, std::string codigoFalhaDrive,
                             std::function<bool(const std::string&)> recusarDrive)
    : QDialog(pai), mServicoLista(F_Servicos().FormLista()), mServicoDemonstrativo(F_Servicos().Demonstrativo()) {
    setObjectName(QString::fromLatin1(l.nome));
    setWindowTitle(l.titulo);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    fundoCinza(this);
    // Moves the contents down to leave room at the top. The recovery form passes 660, which puts
    // the instruction at 360 + 660 = 1020 twips, below its own text that ends at 90 + 660 = 750.
    const int d = l.deslocamento;

    // The instruction's runs of blanks only placed its line breaks at a fixed width: the label
    // wraps the words itself.
    LblInformativo = rotuloAzul(l.informativo.simplified(), this);
    LblInformativo->setObjectName(QStringLiteral("LblInformativo"));
    LblInformativo->setFrameShape(QFrame::Box);
    LblInformativo->setWordWrap(true);
    const int coluna = px(SeletorPasta::cLARGURA_COLUNA);
    // The layout's height is a minimum: if the wrapped text needs more at this width, the label
    // grows, with 4 pixels for the frame.
    LblInformativo->setGeometry(px(120), px(360 + d), coluna,
                                std::max(px(l.alturaInformativo), LblInformativo->heightForWidth(coluna) + 4));
    auto* LblUnidade = rotuloAzul(l.unidade, this);
    DrvDrive = new QComboBox(this);
    DrvDrive->setObjectName(QStringLiteral("DrvDrive"));
    LblUnidade->setBuddy(DrvDrive);
    auto* LblDiretorio = rotuloAzul(l.pasta, this);
    DirDiretorio = new QListView(this);
    DirDiretorio->setObjectName(QStringLiteral("DirDiretorio"));
    const int abaixo = SeletorPasta::cACRESCIMO_LISTA;
    // The form's smallest width, less a caption bar of the platform's size.
    const int largura = px(10515 - 90);
    // The drive list under the instruction, the folder list beside them to the right edge.
    disporSeletorPasta(*LblInformativo, LblUnidade, DrvDrive, LblDiretorio, DirDiretorio,
                       largura - px(cMARGEM_DIREITA));
    LblDiretorio->setBuddy(DirDiretorio);
    SeletorPasta::Opcoes opcoes;
    opcoes.codigoFalhaDrive = std::move(codigoFalhaDrive);
    opcoes.recusar = std::move(recusarDrive);
    mSeletor = new SeletorPasta(DrvDrive, DirDiretorio, std::move(opcoes), this);
    connect(mSeletor, &SeletorPasta::pastaAlterada, this, [this] { pastaAlterada(); });

    grdLista = new GradeLista(formatadorListaDemonstrativos(mServicoLista), l.selecaoMultipla, this);
    grdLista->setObjectName(QStringLiteral("grdLista"));
    // The grid's right edge, 120 + 10275 = 10395 twips, matches the folder list's, 10425 less the
    // margin of 30. The grid and the buttons both move down by the list's extra height, so they
    // keep their distance.
    grdLista->setGeometry(px(120), px(l.yGrade + d + abaixo), px(10275), px(2535));
    connect(grdLista, &GradeLista::selecaoAlterada, this, [this] { selecaoAlterada(); });
    marcarFoco(grdLista);

    cmdOk = botao(QStringLiteral("&Ok"), "cmdOk", this);
    if (l.todos) cmdTodas = botao(QStringLiteral("&Todos"), "cmdTodas", this);
    cmdCancelar = botao(QStringLiteral("&Cancelar"), "cmdCancelar", this);
    cmdAjuda = botao(QStringLiteral("&Ajuda"), "cmdAjuda", this);
    // One row at the bottom right, Ajuda last.
    int x = 8965;
    for (QPushButton* b : {cmdAjuda, cmdCancelar, cmdTodas, cmdOk}) {
        if (!b) continue;
        b->setGeometry(px(x), px(4680 + d + abaixo), px(1365), px(585));
        x -= 1380;
    }
    cmdOk->setEnabled(false);
    // The smallest size; a larger dialog gives its room to the folder list and the grid.
    resize(largura, cmdOk->geometry().bottom() + 10);
    ancorarDialogoDePastas(*this, DirDiretorio, grdLista, {cmdAjuda, cmdCancelar, cmdTodas, cmdOk});

    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Copied out of the layout because the handlers outlive it: the derived constructors pass a
    // temporary.
    const int contexto = l.contextoAjuda;
    connect(cmdAjuda, &QPushButton::clicked, this, [ajuda, contexto] {
        if (ajuda) ajuda->Abrir(0, static_cast<std::int16_t>(contexto));
    });
    if (ajuda) instalarTeclaAjuda(this, ajuda, [contexto] { return contexto; });
    definirBotaoPadrao(*this, *cmdOk);
    if (auto* p = parentWidget()) move(p->geometry().center() - rect().center());
}

// Sorting happens before the grid receives the matrix, so the row numbers selected later refer to
// the sorted order. The Ok handlers read both rows and matrix from the grid for that reason. An
// empty list skips the sort and clears the grid.
void FrmPastaLista::AtribuirLista(const ColecaoDemonstrativosLista& lista) {
    MatrizLista m = S_FormLista::AtribuirLista(lista);
    if (m.linhas() > 0) S_FormLista::ordenarPorEmpresa(m);
    grdLista->atribuirMatriz(std::move(m));
}

std::string FrmPastaLista::caminho() const { return mSeletor->caminho(); }

void FrmPastaLista::pasta(const std::string& caminho) { mSeletor->pasta(caminho); }

void FrmPastaLista::inicializarNaRaiz() { mSeletor->inicializarNaRaiz(); }

// ==================================================================== backup and restore

void FrmCopiasLista::conectarBotoes() {
    connect(cmdTodas, &QPushButton::clicked, this, &FrmCopiasLista::todas);
    connect(cmdOk, &QPushButton::clicked, this, &FrmCopiasLista::ok);
}

void FrmCopiasLista::selecaoAlterada() { cmdOk->setEnabled(!grdLista->selecionadas().empty()); }

// The service decides between marking and unmarking from the number of selected rows and the
// total. An empty ok value means that nothing is to change. Otherwise the selection is applied
// first and Ok is set last, so the service's answer prevails over whatever selecaoAlterada() set
// on the way.
void FrmCopiasLista::todas() {
    const auto r = S_FormLista::marcaDesmarcaTodas(static_cast<int>(grdLista->selecionadas().size()),
                                                   grdLista->modelo()->rowCount(), grdLista->matriz().linhas());
    if (!r.ok) return;
    grdLista->selecionar(r.selecionadas);
    cmdOk->setEnabled(*r.ok);
}

// Does nothing without a selection or while a progress window is already open, since events are
// still processed during the copies. The selected statements are collected before exec(), so the
// operation works on the selection as it was at the click.
void FrmCopiasLista::ok() {
    if (grdLista->selecionadas().empty() || mProgresso) return;
    FrmDemonstrativoGravandoRestaurandoCopia janela(this);
    janela.Acao(mAcao, mOperacao);
    janela.DemonstrativosSelecionados(S_FormLista::armazenaDemonstrativosSelecionadosSelecaoMultipla(
        grdLista->matriz(), grdLista->selecionadas()));
    // Set before the signal, so a receiver that calls encerrar() already finds the copy in
    // progress. The signal has to precede exec(), which blocks until the copies end; its pointer
    // is valid only until this method returns.
    mProgresso = &janela;
    Q_EMIT progressoExibido(&janela);
    janela.exec();
    // The window is a local object, so the pointer is cleared before it goes out of scope. A close
    // requested during the copies is carried out here.
    mProgresso = nullptr;
    if (mFechado) done(QDialog::Accepted);
}

// While the progress window is open the request is only recorded, and ok() closes the dialog once
// exec() has returned. Closing at once would end the dialog underneath its own nested window.
void FrmCopiasLista::encerrar() {
    mFechado = true;
    if (!mProgresso) done(QDialog::Accepted);
}

FrmDemonstrativoGravarCopiaSeguranca::FrmDemonstrativoGravarCopiaSeguranca(S_Ajuda* ajuda, QWidget* pai)
    : FrmCopiasLista({"FrmDemonstrativoGravarCopiaSeguranca", QStringLiteral("Gravar Cópia de Segurança"), 5460,
                      QStringLiteral("  Indicar a unidade e a pasta de destino      e selecionar os demonstrativos a "
                                     "serem     copiados:"),
                      735, QStringLiteral("&Unidade Destino:"), QStringLiteral("&Pasta Destino:"), 1920, true, true,
                      cAJUDA},
                     ajuda, pai, "005040", [](const std::string& raiz) {
                         // The copy never checks the drive type: the dialog refuses an optical
                         // drive before any folder of it is shown.
                         if (!F_Servicos().Drive()->driveCDROM(raiz)) return false;
                         // The message is shown only if there is a current VUZ, but the drive is
                         // refused either way: true means refused, false lets the selector go on.
                         if (VUZ* v = VUZ::Atual())
                             v->exibirTexto("Unidade de CDROM selecionada. Impossível gerar cópia de segurança nesta "
                                            "unidade.",
                                            Botao::cCRITICO);
                         return true;
                     }) {
    conectarBotoes();
}

FrmDemonstrativoRestaurarCopiaSeguranca::FrmDemonstrativoRestaurarCopiaSeguranca(S_Ajuda* ajuda, QWidget* pai)
    : FrmCopiasLista({"FrmDemonstrativoRestaurarCopiaSeguranca", QStringLiteral("Restaurar Cópia de Segurança"), 5475,
                      QStringLiteral("  Indicar  a  unidade e  a  pasta  de origem     e  selecionar os demonstrativos "
                                     "a  serem      restaurados:"),
                      705, QStringLiteral("&Unidade Origem:"), QStringLiteral("&Pasta Origem:"), 1950, true, true,
                      cAJUDA},
                     ajuda, pai) {
    // There is nothing to select until a folder has been read; pastaAlterada() enables the button
    // when the folder has rows.
    cmdTodas->setEnabled(false);
    conectarBotoes();
}

// Runs at each change of folder. A null result is shown as an empty list, so rows of the previous
// folder never remain. Ok is switched off last, because the new rows have yet to be selected.
void FrmDemonstrativoRestaurarCopiaSeguranca::pastaAlterada() {
    auto lista = mServicoDemonstrativo->obtemVisaoListaDemonstrativos(S_Demonstrativo::cTipoListaCopiaSeguranca,
                                                                      caminho(), false, "");
    AtribuirLista(lista ? *lista : ColecaoDemonstrativosLista{});
    cmdTodas->setEnabled(grdLista->matriz().linhas() > 0);
    cmdOk->setEnabled(false);
}

// ==================================================================== recovery

FrmDemonstrativoRecuperarDadosCadastrais::FrmDemonstrativoRecuperarDadosCadastrais(S_Ajuda* ajuda, QWidget* pai)
    : FrmPastaLista({"FrmDemonstrativoRecuperarDadosCadastrais",
                     QStringLiteral("Recuperar Dados Cadastrais/Produtos Cadastrados"), 6120,
                     QStringLiteral("  Indicar  a  unidade e  a  pasta  de origem     e  selecionar o demonstrativo de "
                                    "origem:"),
                     705, QStringLiteral("&Unidade Origem:"), QStringLiteral("&Pasta Origem:"), 1950, false, false,
                     cAJUDA, 660},
                    ajuda, pai) {
    lblTexto = rotuloAzul(QString(), this);
    lblTexto->setObjectName(QStringLiteral("lblTexto"));
    lblTexto->setWordWrap(true);
    lblTexto->setGeometry(px(120), px(90), px(10275), px(660));
    connect(cmdOk, &QPushButton::clicked, this, &FrmDemonstrativoRecuperarDadosCadastrais::ok);
    // Choosing a row directly does the same as Ok, but only while Ok is enabled, so both ways obey
    // the same condition.
    connect(grdLista, &GradeLista::linhaEscolhida, this, [this] {
        if (cmdOk->isEnabled()) ok();
    });
}

void FrmDemonstrativoRecuperarDadosCadastrais::Texto(const std::string& texto) { lblTexto->setText(qt(texto)); }

void FrmDemonstrativoRecuperarDadosCadastrais::InicializarDiretorioOrigem(const std::string& pasta) {
    mSeletor->inicializarEm(pasta);
}

// The destination's CNPJ is passed on at each reading, so it must be set before a folder is
// chosen. Unlike the restore dialog, this one selects a row by itself: index 0 in the model, which
// is row 1 in the matrix.
void FrmDemonstrativoRecuperarDadosCadastrais::pastaAlterada() {
    auto lista = mServicoDemonstrativo->obtemVisaoListaDemonstrativos(
        S_Demonstrativo::cTipoListaDemonstrativoGravadoCNPJ8, caminho(), true, mCNPJDestino);
    AtribuirLista(lista ? *lista : ColecaoDemonstrativosLista{});
    // The first row is the current one, so Ok copies from it at once.
    if (grdLista->matriz().linhas() > 0)
        grdLista->selectionModel()->setCurrentIndex(grdLista->modelo()->index(0, 0),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    cmdOk->setEnabled(grdLista->matriz().linhas() > 0);
}

// Rows count from 1 here, so a current row of 0 means that none is chosen.
void FrmDemonstrativoRecuperarDadosCadastrais::selecaoAlterada() { cmdOk->setEnabled(grdLista->linhaAtual() > 0); }

// Hands the action the statement of the current row. This method does not close the dialog, and
// without an action it does nothing.
void FrmDemonstrativoRecuperarDadosCadastrais::ok() {
    if (!mAcao) return;
    mAcao->executaOperacao(
        S_FormLista::armazenaDemonstrativosSelecionadosSelecaoUnica(grdLista->matriz(), grdLista->linhaAtual()));
}

// ==================================================================== maker

namespace {

// Asked again for each dialog created, so each one gets the help service that is current at that
// moment.
S_Ajuda* ajuda() { return VUZ::AjudaAtual(); }

}  // namespace

// The caller owns the dialog through the returned pointer. It has to release it before the parent
// window is destroyed, because Qt deletes the children along with their parent.
std::unique_ptr<IDialogoGravarCopia> FabricaDialogosUtilitariosQt::criarGravarCopia() {
    return std::make_unique<FrmDemonstrativoGravarCopiaSeguranca>(ajuda(), donoDeDialogo());
}

std::unique_ptr<IDialogoRestaurarCopia> FabricaDialogosUtilitariosQt::criarRestaurarCopia() {
    return std::make_unique<FrmDemonstrativoRestaurarCopiaSeguranca>(ajuda(), donoDeDialogo());
}

std::unique_ptr<IDialogoRecuperarDados> FabricaDialogosUtilitariosQt::criarRecuperarDados() {
    return std::make_unique<FrmDemonstrativoRecuperarDadosCadastrais>(ajuda(), donoDeDialogo());
}

// Only the help service is fixed here; the window itself and its parent are determined when
// exibirModal() is called.
std::unique_ptr<IJanelaPendenciasImportacao> FabricaDialogosUtilitariosQt::criarPendenciasImportacao() {
    return std::make_unique<JanelaPendenciasImportacaoQt>(ajuda());
}

void registrarUtilitariosDesktop() { registrarUtilitarios(std::make_shared<FabricaDialogosUtilitariosQt>()); }

}  // namespace zezav
