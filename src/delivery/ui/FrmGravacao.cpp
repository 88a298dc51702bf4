/*
 * Lets the user pick stored statements and then decide on each one before it is written for
 * delivery. The list dialog turns its selected rows into a collection and gives it to the action.
 * The confirmation dialog holds little flow of its own: it creates a SequenciaConfirmaGravar,
 * forwards the timer and button events to it, and shows what the sequence sends back through the
 * view methods. The sequence has to exist before the timer starts, and fechar() is its way to end
 * the modal loop.
 */
#include "delivery/ui/FrmGravacao.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "core/S_Ajuda.h"
#include "core/teclado/ui/GuardaPerguntaQt.h"
#include "core/ui/VisualizadorAjudaQt.h"
#include "delivery/ui/EstiloEntrega.h"
#include "shell/ui/BotoesDialogo.h"
#include "statement/S_FormLista.h"
#include "statement/ui/GradeLista.h"

namespace zezav {

using namespace entrega_ui;

// ==================================================================== list of stored statements

FrmDemonstrativoGravarArquivoEntregaZOV::FrmDemonstrativoGravarArquivoEntregaZOV(S_Ajuda* ajuda, QWidget* pai)
    : FrmListaDemonstrativos(QStringLiteral("Gravar Demonstrativo para Entrega à ZIZ"),
                             QStringLiteral("Selecionar os demonstrativos a serem gravados:"), true,
                             cAJUDA_GRAVAR_ENTREGA, ajuda, pai, {botao(QStringLiteral("&Todos"), "cmdTodas", nullptr)}) {
    setObjectName(QStringLiteral("FrmDemonstrativoGravarArquivoEntregaZOV"));
    // The button was made in the base class's argument list, before this object could keep a
    // pointer to it, so it is looked up by object name. The name must match the one given to botao
    // there; otherwise this pointer is null.
    cmdTodas = findChild<QPushButton*>(QStringLiteral("cmdTodas"));
    setFixedSize(px(10515), px(4500));
    connect(grdLista, &GradeLista::selecaoAlterada, this, [this] { cmdOk->setEnabled(!grdLista->selecionadas().empty()); });
    connect(cmdOk, &QPushButton::clicked, this, &FrmDemonstrativoGravarArquivoEntregaZOV::ok);
    connect(cmdTodas, &QPushButton::clicked, this, &FrmDemonstrativoGravarArquivoEntregaZOV::todas);
    // Enter on the chosen statements hands them on, as "&Ok" does.
    definirBotaoPadrao(*this, *cmdOk);
}

// The action is borrowed for the length of the modal loop only. Clearing the pointer afterwards
// makes a later ok() return without calling an action that may be gone.
void FrmDemonstrativoGravarArquivoEntregaZOV::exibir(const ColecaoDemonstrativosLista& lista,
                                                     A_GravarDemonstrativoEntregaZOV& acao) {
    mAcao = &acao;
    AtribuirLista(lista);
    // Runs after the rows are in, because the column widths come from their contents, and before
    // centring, which needs the final width. The floor is 10515 / 15 = 701 pixels.
    larguraParaColunas(this, grdLista, px(10515));
    centralizar(this);
    exec();
    mAcao = nullptr;
}

void FrmDemonstrativoGravarArquivoEntregaZOV::todas() {
    marcaDesmarcaTodas(*grdLista, *cmdOk);
}

void FrmDemonstrativoGravarArquivoEntregaZOV::ok() {
    auto selecao = S_FormLista::armazenaDemonstrativosSelecionadosSelecaoMultipla(grdLista->matriz(), grdLista->selecionadas());
    if (selecao.Count() == 0 || !mAcao) return;
    mAcao->gravarSelecionados(selecao);
    // The list stays as it was, with nothing selected, for another choice.
    grdLista->selecionar({});
    // Set here as well, so the button's state does not depend on the grid signalling the cleared
    // selection.
    cmdOk->setEnabled(false);
}

// ==================================================================== verify before writing

namespace {

// Places a caption and its value side by side and returns only the value label, the part that
// changes per statement. A pair takes two columns: coluna 0 fills 0 and 1, coluna 2 fills 2 and 3,
// which is why columns 1 and 3 get the stretch.
QLabel* rotuloChave(const QString& legenda, QWidget* pai, const char* nome, QGridLayout* grade, int linha, int coluna) {
    auto* l = new QLabel(legenda, pai);
    l->setFont(arial(8.25, false));
    auto* v = rotuloAzul(QString(), pai, nome);
    // Statement data is shown literally; with automatic detection, a text that looks like markup
    // would be rendered as rich text.
    v->setTextFormat(Qt::PlainText);
    grade->addWidget(l, linha, coluna);
    grade->addWidget(v, linha, coluna + 1);
    return v;
}

// Long paths break at their separators.
QString quebravel(const std::string& texto) { return qt(texto).replace(QLatin1Char('/'), QStringLiteral("/\u200B")); }

}  // namespace

FrmDemonstrativoConfirmaGravar::FrmDemonstrativoConfirmaGravar(S_Ajuda* ajuda, QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FrmDemonstrativoConfirmaGravar"));
    prepararDialogo(this, QString());
    // Replaces the flags set by prepararDialogo and drops the title hint, so the window has no
    // caption; the heading goes in the group box through tituloQuadro().
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    // It asks, statement by statement, whether to write it, once verified: a key typed ahead, or a
    // click meant for the window below, answers nothing.
    marcarPergunta(this, false);

    FraPendencias = new QGroupBox(QStringLiteral("Verificando Pendências do Demonstrativo"), this);
    FraPendencias->setObjectName(QStringLiteral("FraPendencias"));
    FraPendencias->setFont(arial(8.25, true));
    auto* grade = new QGridLayout(FraPendencias);
    lblNome = rotuloAzul(QString(), FraPendencias, "lblNome");
    lblNome->setTextFormat(Qt::PlainText);
    lblNome->setWordWrap(true);
    lblNome->setAlignment(Qt::AlignCenter);
    grade->addWidget(lblNome, 0, 0, 1, 4);
    lblCNPJ = rotuloChave(QStringLiteral("CNPJ:"), FraPendencias, "lblCNPJ", grade, 1, 0);
    lblPeriodoAno = rotuloChave(QStringLiteral("Mês/Ano:"), FraPendencias, "lblPeriodoAno", grade, 1, 2);
    lblTipo = rotuloChave(QStringLiteral("Tipo:"), FraPendencias, "lblTipo", grade, 2, 0);
    lblSituacao = rotuloChave(QStringLiteral("Situação:"), FraPendencias, "lblSituacao", grade, 2, 2);
    lblDataEvento = rotuloChave(QStringLiteral("Data do Evento:"), FraPendencias, "lblDataEvento", grade, 3, 2);
    ProEscala = new QProgressBar(FraPendencias);
    ProEscala->setObjectName(QStringLiteral("ProEscala"));
    ProEscala->setRange(0, 100);
    ProEscala->setTextVisible(false);
    grade->addWidget(ProEscala, 4, 0, 1, 4);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);

    lblmensagem = rotuloAzul(QString(), this, "lblmensagem");
    lblmensagem->setWordWrap(true);
    lblmensagem->setAlignment(Qt::AlignCenter);
    // Reserves two lines plus 4 pixels, so a change between an empty, one-line or two-line message
    // does not resize the dialog, which follows its layout.
    lblmensagem->setMinimumHeight(2 * lblmensagem->fontMetrics().height() + 4);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);

    fraDrive = new QGroupBox(QStringLiteral("Unidade"), this);
    fraDrive->setObjectName(QStringLiteral("fraDrive"));
    cboUnidade = new QComboBox(fraDrive);
    cboUnidade->setObjectName(QStringLiteral("cboUnidade"));
    cboUnidade->setEditable(false);
    auto* d = new QVBoxLayout(fraDrive);
    d->addWidget(cboUnidade);

    panBotoes = new QWidget(this);
    panBotoes->setObjectName(QStringLiteral("panBotoes"));
    cmdGravar = botao(QStringLiteral("&Gravar"), "cmdGravar", panBotoes);
    cmdExibirpendencias = botao(QStringLiteral("&Pendências"), "cmdExibirpendencias", panBotoes);
    cmdCancelar = botao(QStringLiteral("&Cancelar"), "cmdCancelar", panBotoes);
    cmdEncerrar = botao(QStringLiteral("&Encerrar"), "cmdEncerrar", panBotoes);
    cmdExibirpendencias->setEnabled(false);
    auto* b = new QHBoxLayout(panBotoes);
    b->setContentsMargins(0, 0, 0, 0);
    for (auto* botao : {cmdGravar, cmdExibirpendencias, cmdCancelar, cmdEncerrar}) b->addWidget(botao);
    // Hidden until estado() shows it. While it is hidden, reject() does nothing, so Esc cannot end
    // the dialog before there is something to answer.
    panBotoes->setVisible(false);

    auto* l = new QVBoxLayout(this);
    l->addWidget(FraPendencias);
    l->addWidget(lblmensagem);
    l->addWidget(Label1);
    l->addWidget(fraDrive);
    auto* linhaBotoes = new QHBoxLayout;
    linhaBotoes->addStretch();
    linhaBotoes->addWidget(panBotoes);
    linhaBotoes->addStretch();
    l->addLayout(linhaBotoes);
    // The window takes the size its layout asks for, and so grows or shrinks with the wrapped path
    // and the visible buttons. The group box's fixed width below, 450 + 88 = 538 pixels, keeps the
    // width from following the statement's texts.
    l->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(px(6750) + 110);
    FraPendencias->setFixedWidth(px(6750) + 88);

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(cINICIO_MS);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (mSequencia) mSequencia->iniciar();
    });
    connect(cmdGravar, &QPushButton::clicked, this, [this] {
        if (mSequencia) mSequencia->gravar();
    });
    connect(cmdExibirpendencias, &QPushButton::clicked, this, [this] {
        if (mSequencia) mSequencia->exibirPendencias();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        if (mSequencia) mSequencia->cancelar();
    });
    connect(cmdEncerrar, &QPushButton::clicked, this, [this] {
        if (mSequencia) mSequencia->encerrar();
    });
    if (ajuda) instalarTeclaAjuda(this, ajuda, [] { return cAJUDA_GRAVAR_ENTREGA; });
}

FrmDemonstrativoConfirmaGravar::~FrmDemonstrativoConfirmaGravar() = default;

// Creates the walk with this dialog as its view, replacing one from an earlier call. Centring
// follows the sequence's own load, since the texts it sets affect the size. The timer is only
// armed here and fires once an event loop runs, normally the one in exibir().
void FrmDemonstrativoConfirmaGravar::carregar(const ColecaoDemonstrativosLista& selecionados,
                                              A_GravarDemonstrativoEntregaZOV& acao) {
    mSequencia = std::make_unique<SequenciaConfirmaGravar>(selecionados, acao, *this);
    mSequencia->carregar();
    centralizar(this);
    // The first statement's key paints before its verification starts.
    Timer1->start();
}

// finalizar() runs after the loop however it ended, including a normal close through fechar(), so
// it must tolerate a walk that is already finished.
void FrmDemonstrativoConfirmaGravar::exibir(const ColecaoDemonstrativosLista& selecionados,
                                            A_GravarDemonstrativoEntregaZOV& acao) {
    carregar(selecionados, acao);
    exec();
    // Closed from outside its walk: the statement loaded last is still closed as usual.
    if (mSequencia) mSequencia->finalizar();
}

// QDialog::reject() is deliberately not called: the dialog stays open and the sequence decides
// what follows. A close request from the window system also arrives here through QDialog, so it
// too counts as "&Cancelar", or is ignored while that button cannot be used.
void FrmDemonstrativoConfirmaGravar::reject() {
    if (panBotoes->isVisible() && panBotoes->isEnabled() && cmdCancelar->isEnabled()) cmdCancelar->click();
}

// Gives an empty string when unidades() received an empty list, because the box then has no
// current item.
std::string FrmDemonstrativoConfirmaGravar::unidade() const { return utf8(cboUnidade->currentText()); }

void FrmDemonstrativoConfirmaGravar::tituloQuadro(const std::string& titulo) { FraPendencias->setTitle(qt(titulo)); }

// The raw text is kept apart because the label's copy is altered: "a/b" is shown with a zero-width
// space after the slash. Reading the path back from the label would return that extra character.
void FrmDemonstrativoConfirmaGravar::destino(const std::string& texto) {
    mDestino = texto;
    Label1->setText(quebravel(texto));
}

void FrmDemonstrativoConfirmaGravar::exibirDados(const DadosConfirmaGravar& dados) {
    lblNome->setText(qt(dados.nome));
    lblCNPJ->setText(qt(dados.cnpj));
    lblPeriodoAno->setText(qt(dados.periodo));
    lblTipo->setText(qt(dados.tipo));
    lblSituacao->setText(qt(dados.situacao));
    lblDataEvento->setText(qt(dados.dataEvento));
}

void FrmDemonstrativoConfirmaGravar::estado(const EstadoConfirmaGravar& e) {
    cmdGravar->setEnabled(e.gravar);
    cmdExibirpendencias->setEnabled(e.pendencias);
    fraDrive->setEnabled(e.unidade);
    cboUnidade->setEnabled(e.unidade);
    cmdCancelar->setEnabled(e.cancelar);
    cmdEncerrar->setEnabled(e.encerrar);
    cmdEncerrar->setVisible(e.encerrarVisivel);
    lblmensagem->setText(qt(e.mensagem));
    panBotoes->setEnabled(e.botoesHabilitados);
    panBotoes->setVisible(e.botoesVisiveis);
    // A question is open only when the panel is both visible and enabled. The flag is compared
    // with the previous one further down, so perguntaAtiva runs on a change alone: false to true
    // opens the question, true to true does nothing.
    const bool perguntando = e.botoesVisiveis && e.botoesHabilitados;
    if (perguntando) {
        // Enter should land on a usable button: "&Gravar" when writing is allowed, otherwise
        // "&Cancelar".
        QPushButton* foco = e.gravar ? cmdGravar : cmdCancelar;
        if (isVisible()) focarBotao(*foco);
    }
    // A statement's verdict shows: the question about it is asked now; until the next verdict,
    // nothing is asked.
    if (perguntando != std::exchange(mPerguntando, perguntando)) perguntaAtiva(this, perguntando);
    // Paints at once, because the sequence may go on working before control returns to the event
    // loop.
    repaint();
}

void FrmDemonstrativoConfirmaGravar::unidades(const std::vector<std::string>& unidades) {
    cboUnidade->clear();
    for (const auto& u : unidades) cboUnidade->addItem(qt(u));
    if (cboUnidade->count() > 0) cboUnidade->setCurrentIndex(0);
}

// Ends exec() directly through done(), not through reject(), which would click "&Cancelar" instead
// of closing.
void FrmDemonstrativoConfirmaGravar::fechar() { done(QDialog::Accepted); }

void FrmDemonstrativoConfirmaGravar::Escala::progresso(int valor, int maximo) {
    // A maximum of zero would give the range 0 to 0, which Qt draws as a busy indicator, so the
    // bar keeps its last state.
    if (maximo <= 0) return;
    // The bar takes the steps themselves, so a step's fraction of a percent is not lost.
    QProgressBar* barra = mDialogo.ProEscala;
    // The range goes first because QProgressBar ignores a value outside it: step 250 of 1000 would
    // be dropped under the initial 0 to 100, but shows as a quarter once the range is 0 to 1000.
    barra->setRange(0, maximo);
    barra->setValue(valor);
    barra->repaint();
}

// Lets the window repaint and timers run during long work. Clicks and keys are held back, not
// discarded, so no button can re-enter the sequence in the middle of a step.
void FrmDemonstrativoConfirmaGravar::Escala::processarEventos() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace zezav
