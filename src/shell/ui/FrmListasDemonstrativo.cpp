/*
 * Lets the user pick stored statements from a grid, either one to open or several to delete. Both
 * list dialogs share a base that builds the grid and the buttons and sorts the rows before the
 * grid gets them; a choice is read back from the grid's own matrix by row number. The open dialog
 * returns the chosen statement. The delete dialog hands its selection to a confirmation dialog
 * that walks it statement by statement, with mSequencia holding the position and deciding which
 * answers count, and IOperacaoExclusao doing the deletion. When the confirmation ends, the list is
 * read again from storage.
 */
#include "shell/ui/FrmListasDemonstrativo.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/S_Ajuda.h"
#include "core/teclado/ui/GuardaPerguntaQt.h"
#include "core/ui/VisualizadorAjudaQt.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "servicos/F_Servicos.h"
#include "shell/Ambiente.h"
#include "shell/ui/EstiloDialogos.h"
#include "shell/ui/MarcaFoco.h"
#include "shell/ui/Qt.h"
#include "statement/S_Demonstrativo.h"
#include "statement/S_FormLista.h"
#include "statement/ui/GradeLista.h"

namespace zezav {

namespace {

using estilo::cAZUL_ESCURO;
using estilo::cCINZA_FUNDO;
using estilo::prepararDialogo;

QLabel* rotuloAzul(const QString& texto, QWidget* pai) { return estilo::rotuloAzulNegrito(texto, pai); }

QPushButton* botao(const QString& texto, const char* nome, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    QFont f(qt(cFONTE_ARIAL));
    f.setPointSizeF(9);
    f.setBold(true);
    b->setFont(f);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then click one
    // of them. With this off, Enter does only what each dialog arranges for itself.
    b->setAutoDefault(false);
    b->setMinimumSize(91, 30);
    return b;
}

// The buttons in one row at the bottom right.
QHBoxLayout* linhaBotoes(std::initializer_list<QPushButton*> botoes) {
    auto* l = new QHBoxLayout;
    l->addStretch();
    for (auto* b : botoes) l->addWidget(b);
    return l;
}

// Puts the middle of the dialog over the middle of its parent, which must be a window for its
// geometry to be in screen coordinates. A parent at (100,100) of 800x600 has its centre at
// (499,399); a dialog of 760x360 has its own at (379,179), so it moves to (120,220). Without a
// parent the dialog stays where it is.
void centrar(QDialog* d) {
    if (auto* pai = d->parentWidget()) d->move(pai->geometry().center() - d->rect().center());
}

}  // namespace

// ==================================================================== lists

FrmListaDemonstrativos::FrmListaDemonstrativos(const QString& titulo, const QString& instrucao, bool selecaoMultipla,
                                               int contextoAjuda, S_Ajuda* ajuda, QWidget* pai,
                                               std::initializer_list<QPushButton*> extras)
    : QDialog(pai), mServicoLista(F_Servicos().FormLista()) {
    prepararDialogo(this, titulo);
    auto* Label1 = rotuloAzul(instrucao, this);
    // The delete list keeps blank cells blank.
    grdLista = new GradeLista(formatadorListaDemonstrativos(mServicoLista, selecaoMultipla), selecaoMultipla, this);
    grdLista->setObjectName(QStringLiteral("grdLista"));
    marcarFoco(grdLista);
    cmdOk = botao(QStringLiteral("&Ok"), "cmdOk", this);
    cmdCancelar = botao(QStringLiteral("&Cancelar"), "cmdCancelar", this);
    cmdAjuda = botao(QStringLiteral("&Ajuda"), "cmdAjuda", this);
    // Nothing is selected yet. Each derived dialog enables Ok from the grid's selecaoAlterada
    // signal, by its own rule.
    cmdOk->setEnabled(false);
    auto* botoes = linhaBotoes({cmdOk});
    // Tab goes through the buttons in the order they stand, the extras made before the others.
    QWidget* anterior = cmdOk;
    for (auto* b : extras) {
        // The extras are made before this dialog exists, so they may come without a parent; from
        // here on the dialog owns them.
        b->setParent(this);
        botoes->addWidget(b);
        QWidget::setTabOrder(anterior, b);
        anterior = b;
    }
    QWidget::setTabOrder(anterior, cmdCancelar);
    QWidget::setTabOrder(cmdCancelar, cmdAjuda);
    botoes->addWidget(cmdCancelar);
    botoes->addWidget(cmdAjuda);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(grdLista, 1);
    l->addLayout(botoes);
    resize(760, 360);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The context number is captured by value because the constructor's parameter is gone by the
    // time of a click. Without a help service the button does nothing.
    connect(cmdAjuda, &QPushButton::clicked, this, [ajuda, contextoAjuda] {
        if (ajuda) ajuda->Abrir(0, static_cast<std::int16_t>(contextoAjuda));
    });
    if (ajuda) instalarTeclaAjuda(this, ajuda, [contextoAjuda] { return contextoAjuda; });
}

// While a button is held down by mouse or key, Enter and Esc are swallowed, so the dialog cannot
// close or press its default button in the middle of another press. Otherwise QDialog handles
// them: Enter clicks the default button and Esc rejects.
void FrmListaDemonstrativos::keyPressEvent(QKeyEvent* evento) {
    const int k = evento->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) {
        const auto botoes = findChildren<QPushButton*>();
        if (std::any_of(botoes.begin(), botoes.end(), [](const QPushButton* b) { return b->isDown(); })) {
            evento->accept();
            return;
        }
    }
    QDialog::keyPressEvent(evento);
}

// Sorts first and then moves the matrix into the grid, so the rows on screen and the rows of
// grdLista->matriz() agree. Sorting a copy afterwards would make the selected row numbers point at
// other statements.
void FrmListaDemonstrativos::AtribuirLista(const ColecaoDemonstrativosLista& lista) {
    MatrizLista m = S_FormLista::AtribuirLista(lista);
    S_FormLista::ordenarPorEmpresa(m);
    grdLista->atribuirMatriz(std::move(m));
}

// ==================================================================== open

FrmDemonstrativoAbrir::FrmDemonstrativoAbrir(S_Ajuda* ajuda, QWidget* pai)
    : FrmListaDemonstrativos(QStringLiteral("Abrir Demonstrativo"), QStringLiteral("Selecionar o demonstrativo a ser aberto:"),
                             false, cAJUDA, ajuda, pai) {
    setObjectName(QStringLiteral("FrmDemonstrativoAbrir"));
    // Ok exactly while the grid has a current row.
    connect(grdLista, &GradeLista::selecaoAlterada, this, [this] { cmdOk->setEnabled(grdLista->linhaAtual() > 0); });
    // Choosing a row in the grid takes the same path as the button and obeys the same condition,
    // so it cannot open anything while Ok is disabled.
    connect(grdLista, &GradeLista::linhaEscolhida, this, [this] {
        if (cmdOk->isEnabled()) ok();
    });
    connect(cmdOk, &QPushButton::clicked, this, &FrmDemonstrativoAbrir::ok);
    // Enter on the chosen statement opens it, as "&Ok" does.
    definirBotaoPadrao(*this, *cmdOk);
}

// Leaves the dialog open when no row yields a statement. The collection counts from 1, and
// mSelecao must be set before accept(), since escolher() returns it as soon as exec() ends.
void FrmDemonstrativoAbrir::ok() {
    auto selecao = S_FormLista::armazenaDemonstrativosSelecionadosSelecaoUnica(grdLista->matriz(), grdLista->linhaAtual());
    if (selecao.Count() == 0) return;
    mSelecao = selecao.Item(1);
    accept();
}

// The result of an earlier run is dropped first, so leaving by Cancel or Esc returns null even
// when the same dialog is shown again.
std::shared_ptr<V_DemonstrativoLista> FrmDemonstrativoAbrir::escolher(const ColecaoDemonstrativosLista& lista) {
    mSelecao.reset();
    AtribuirLista(lista);
    centrar(this);
    exec();
    return mSelecao;
}

// ==================================================================== confirmation

int& FrmDemonstrativoConfirmaExclusao::pausaMs() {
    // Handed out by reference, so a caller can change the pause, in milliseconds, for every
    // confirmation that follows.
    static int pausa = 400;
    return pausa;
}

// The count is taken from the member mSelecionados, because the parameter of the same content has
// already been moved from. This relies on mSelecionados being declared before mSequencia, as
// members are initialised in declaration order.
FrmDemonstrativoConfirmaExclusao::FrmDemonstrativoConfirmaExclusao(IOperacaoExclusao& acao,
                                                                   ColecaoDemonstrativosLista selecionados, QWidget* pai)
    : QDialog(pai), mAcao(acao), mSelecionados(std::move(selecionados)), mSequencia(mSelecionados.Count()) {
    setObjectName(QStringLiteral("FrmDemonstrativoConfirmaExclusao"));
    prepararDialogo(this, QString());
    // Replaces the whole set of window flags. CustomizeWindowHint without further hints asks for
    // no title bar buttons, so the user leaves through the answers below.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    // It deletes a stored file: a key typed ahead, or a click meant for the window below, answers
    // nothing.
    marcarPergunta(this);

    auto* fraDeclaracao = new QFrame(this);
    fraDeclaracao->setObjectName(QStringLiteral("fraDeclaracao"));
    fraDeclaracao->setFrameShape(QFrame::StyledPanel);
    ProgressBar1 = new QProgressBar(fraDeclaracao);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setVisible(false);
    txtNome = rotuloAzul(QString(), fraDeclaracao);
    txtNome->setWordWrap(true);
    // Room for two lines of text and 4 pixels more: with a font 16 high, 2 * 16 + 4 = 36.
    txtNome->setMinimumHeight(2 * txtNome->fontMetrics().height() + 4);
    txtNome->setAlignment(Qt::AlignCenter);
    for (QLabel** l : {&txtCNPJ, &txtPeriodoAno, &txtTipo, &txtSituacao, &txtDataEvento}) *l = rotuloAzul(QString(), fraDeclaracao);
    auto* grade = new QVBoxLayout(fraDeclaracao);
    grade->addWidget(ProgressBar1);
    grade->addWidget(txtNome);
    auto* linha1 = new QHBoxLayout;
    linha1->addWidget(txtCNPJ);
    linha1->addStretch();
    linha1->addWidget(txtPeriodoAno);
    linha1->addStretch();
    linha1->addWidget(txtTipo);
    grade->addLayout(linha1);
    auto* linha2 = new QHBoxLayout;
    linha2->addWidget(txtSituacao);
    linha2->addStretch();
    linha2->addWidget(txtDataEvento);
    grade->addLayout(linha2);

    lblEliminar = rotuloAzul(QStringLiteral("Confirma exclusão ?"), this);
    lblEliminar->setAlignment(Qt::AlignCenter);

    for (int i = 0; i < 2; ++i) {
        panBotoes[i] = new QWidget(this);
        panBotoes[i]->setObjectName(QStringLiteral("panBotoes%1").arg(i));
        cmdSim[i] = botao(QStringLiteral("&Sim"), "cmdSim", panBotoes[i]);
        cmdNao[i] = botao(QStringLiteral("&Não"), "cmdNao", panBotoes[i]);
        connect(cmdSim[i], &QPushButton::clicked, this, [this, i] { sim(i); });
        connect(cmdNao[i], &QPushButton::clicked, this, &FrmDemonstrativoConfirmaExclusao::nao);
    }
    cmdTodas = botao(QStringLiteral("&Todos"), "cmdTodas", panBotoes[1]);
    cmdNenhuma = botao(QStringLiteral("&Cancelar"), "cmdNenhuma", panBotoes[1]);
    connect(cmdTodas, &QPushButton::clicked, this, &FrmDemonstrativoConfirmaExclusao::todos);
    connect(cmdNenhuma, &QPushButton::clicked, this, &FrmDemonstrativoConfirmaExclusao::cancelar);
    auto* l0 = new QHBoxLayout(panBotoes[0]);
    l0->addWidget(cmdSim[0]);
    l0->addWidget(cmdNao[0]);
    auto* l1 = new QHBoxLayout(panBotoes[1]);
    for (auto* b : {cmdSim[1], cmdNao[1], cmdTodas, cmdNenhuma}) l1->addWidget(b);

    auto* l = new QVBoxLayout(this);
    l->addWidget(fraDeclaracao);
    l->addWidget(lblEliminar);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(panBotoes[0]);
    botoes->addWidget(panBotoes[1]);
    botoes->addStretch();
    l->addLayout(botoes);

    // One panel or the other, by the number of statements asked about.
    const int painel = mSequencia.painel();
    panBotoes[1 - painel]->setVisible(false);
    panBotoes[1 - painel]->setEnabled(false);
    // Takes the unused panel's buttons out of the Tab order, leaving the stops to the panel that
    // botaoComFoco() looks at.
    for (QWidget* b : panBotoes[1 - painel]->findChildren<QPushButton*>()) b->setFocusPolicy(Qt::NoFocus);
    // The form sees Enter and Esc before its buttons.
    installEventFilter(this);
    for (auto* b : findChildren<QPushButton*>()) b->installEventFilter(this);
    fixarTamanho(*fraDeclaracao);
    // Has to follow fixarTamanho(), which puts every statement through the labels to measure it
    // and leaves the last one there.
    exibirDadosDemonstrativo(1);
}

// Measures once, before the dialog is shown, so the window keeps one size through the whole walk.
// The layouts of the dialog and of the frame must be in place already, as their margins are read
// here.
void FrmDemonstrativoConfirmaExclusao::fixarTamanho(const QFrame& quadro) {
    // A line of data is one line high, with its text or empty.
    for (QLabel* l : {txtCNPJ, txtPeriodoAno, txtTipo, txtSituacao, txtDataEvento})
        l->setFixedHeight(l->fontMetrics().height());
    // The name wraps at the width the panel leaves it, as high as the longest name of the walk needs.
    const QMargins fora = layout()->contentsMargins(), dentro = quadro.layout()->contentsMargins();
    // The width left for the name once margins and frame are taken off. For a dialog 400 wide,
    // with margins of 9 on each side inside and out and a frame of 1, it is 400 - 18 - 2 - 18 =
    // 362.
    const int largura =
        cLARGURA - fora.left() - fora.right() - 2 * quadro.frameWidth() - dentro.left() - dentro.right();
    // Starts from the two-line minimum and only grows: with a minimum of 36 and names needing 20,
    // 52 and 36, the label is fixed at 52.
    int altura = txtNome->minimumHeight();
    for (int p = 1; p <= mSelecionados.Count(); ++p) {
        exibirDadosDemonstrativo(p);
        altura = std::max(altura, txtNome->heightForWidth(largura));
    }
    txtNome->setFixedHeight(altura);
    // The layout places the controls in the panel and no longer sizes it.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // The height is taken while the progress bar is hidden, and being fixed it does not change
    // when sim() shows the bar.
    setFixedSize(cLARGURA, sizeHint().height());
}

void FrmDemonstrativoConfirmaExclusao::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Here, not as it is built: a window that shows forgets how its focus last moved, and with it
    // the frame of its focused button.
    focarPainel();
}

// Positions run from 1 to Count(); any other is ignored and the labels keep what they show.
void FrmDemonstrativoConfirmaExclusao::exibirDadosDemonstrativo(int posicao) {
    if (posicao < 1 || posicao > mSelecionados.Count()) return;
    const V_DemonstrativoLista& d = *mSelecionados.Item(posicao);
    F_Servicos s;
    auto calendario = s.Calendario();
    txtNome->setText(qt(d.NomeEmpresarial()));
    txtCNPJ->setText(qt(S_CNPJ::formataCNPJ(d.CNPJ())));
    txtPeriodoAno->setText(qt(calendario->formataMesAno(S_Calendario::converteAAAAMMemMMAAAA(d.MesAno()),
                                                        std::stoi(std::string(S_Calendario::cFORMATO_M_Mes_AAAA)))));
    txtTipo->setText(qt(S_Demonstrativo::obterTipoDemonstrativoPorID(d.Tipo())));
    std::string situacao;
    // A code the service knows shows its description, and one it does not find leaves the label
    // empty. A code that is no number makes stoi throw, and the raw text is shown instead: "X"
    // appears as "X".
    try {
        if (auto e = s.CNPJ()->obterSituacaoEspecialPorID(std::stoi(d.SituacaoEspecial()))) situacao = e->situacaoEspecial();
    } catch (const std::exception&) {
        situacao = d.SituacaoEspecial();
    }
    txtSituacao->setText(qt(situacao));
    // An empty string and one made of spaces alone both count as having no date.
    const std::string data = d.DataSituacaoEspecial();
    // A statement without an event shows no date (not the mask's bare slashes).
    txtDataEvento->setText(data.find_first_not_of(' ') == std::string::npos
                               ? QString()
                               : qt(S_Calendario::formataDataAAAAMMDD(
                                     data, std::stoi(std::string(S_Calendario::cFORMATO_DDMMAAAA)))));
}

// Both ends are included. The loop does not return to the event loop, so no key or click is
// handled between the steps.
void FrmDemonstrativoConfirmaExclusao::progresso(int de, int ate) {
    for (int v = de; v <= ate; ++v) ProgressBar1->setValue(v);
}

void FrmDemonstrativoConfirmaExclusao::habilitarPaineis(bool habilitados) {
    panBotoes[mSequencia.painel()]->setEnabled(habilitados);
}

// Gives Sim the focus only when the sequence asks for it; otherwise the focus is left alone. It is
// needed again after each deletion, because disabling and hiding the panel takes the focus off its
// buttons.
void FrmDemonstrativoConfirmaExclusao::focarPainel() {
    if (mSequencia.focoAoExibir() != SequenciaConfirmacaoExclusao::Resposta::Sim) return;
    focarBotao(*cmdSim[mSequencia.painel()]);
}

// Works in two halves: the first claims the statement and hides the buttons, the second runs from
// the timer and deletes it. A position of 0 means the sequence accepts no Sim now, and nothing
// happens. The timer is bound to this dialog, so its half does not run if the dialog is destroyed
// first.
void FrmDemonstrativoConfirmaExclusao::sim(int painel) {
    const int posicao = mSequencia.sim();
    if (!posicao) return;
    habilitarPaineis(false);
    panBotoes[painel]->setVisible(false);
    // The pause before the deletion asks nothing.
    perguntaAtiva(this, false);
    ProgressBar1->setVisible(true);
    progresso(1, 50);
    lblEliminar->setText(QString::fromUtf8(mSequencia.aviso()));
    // A short pause that keeps the window painted; the walk is busy, so nothing answers.
    QTimer::singleShot(pausaMs(), this, [this, painel, posicao] {
        // Uses the position captured at the answer. After excluida(), mSequencia.posicao() is the
        // statement to ask about next, so the deletion has to come before it.
        mAcao.executaOperacao(*mSelecionados.Item(posicao));
        mSequencia.excluida();
        if (!mSequencia.concluida()) {
            lblEliminar->setText(QString::fromUtf8(mSequencia.aviso()));
            exibirDadosDemonstrativo(mSequencia.posicao());
        }
        // Visible and enabled before focarPainel(), since a disabled button refuses the focus.
        panBotoes[painel]->setVisible(true);
        habilitarPaineis(true);
        focarPainel();
        // The next statement is asked about: read before it is answered.
        if (!mSequencia.concluida()) perguntaAtiva(this, true);
        progresso(51, 100);
        ProgressBar1->setVisible(false);
        // Closing comes last, once the panel and the bar are back in their resting state; this
        // ends the exec() in confirmar().
        if (mSequencia.concluida()) accept();
    });
}

// Moves on without deleting. It is ignored during the pause of a running deletion, when the
// sequence is busy. After the last statement the dialog closes.
void FrmDemonstrativoConfirmaExclusao::nao() {
    if (mSequencia.ocupada()) return;
    mSequencia.nao();
    if (mSequencia.concluida()) {
        accept();
    } else {
        exibirDadosDemonstrativo(mSequencia.posicao());
        // The next statement is a new question, so it is armed again just as after a deletion in
        // sim().
        perguntaAtiva(this, true);
    }
}

// Deletes all the positions the sequence hands over in one blocking loop, with no pause and no
// further question, then closes. An empty list means the answer is not accepted now.
void FrmDemonstrativoConfirmaExclusao::todos() {
    const std::vector<int> posicoes = mSequencia.todos();
    if (posicoes.empty()) return;
    habilitarPaineis(false);
    lblEliminar->setText(QStringLiteral("Aguarde..."));
    for (int p : posicoes) {
        exibirDadosDemonstrativo(p);
        progresso(1, 50);
        mAcao.executaOperacao(*mSelecionados.Item(p));
        progresso(51, 100);
        ProgressBar1->setValue(0);
    }
    // Clicks that queued up during the loop are delivered here, while the panel is still disabled,
    // so they press nothing. Enabling the panel first would let them through.
    QCoreApplication::processEvents();
    habilitarPaineis(true);
    accept();
}

// Ends the walk with accept(), like the other answers: the caller ignores the result and reads the
// list again. Statements already deleted stay deleted.
void FrmDemonstrativoConfirmaExclusao::cancelar() {
    if (mSequencia.ocupada()) return;
    mSequencia.cancelar();
    accept();
}

// Sends a keyboard answer to the same method that the matching button calls, so both obey the same
// checks. Nenhuma means the key answers nothing.
void FrmDemonstrativoConfirmaExclusao::responder(SequenciaConfirmacaoExclusao::Resposta r) {
    using R = SequenciaConfirmacaoExclusao::Resposta;
    switch (r) {
        case R::Sim: sim(mSequencia.painel()); break;
        case R::Nao: nao(); break;
        case R::Cancelar: cancelar(); break;
        case R::Todos: todos(); break;
        case R::Nenhuma: break;
    }
}

SequenciaConfirmacaoExclusao::Resposta FrmDemonstrativoConfirmaExclusao::botaoComFoco() const {
    using R = SequenciaConfirmacaoExclusao::Resposta;
    const int painel = mSequencia.painel();
    const QWidget* foco = focusWidget();
    if (!foco || !panBotoes[painel]->isAncestorOf(foco)) return R::Nenhuma;
    if (foco == cmdSim[painel]) return R::Sim;
    if (foco == cmdNao[painel]) return R::Nao;
    if (foco == cmdTodas) return R::Todos;
    if (foco == cmdNenhuma) return R::Cancelar;
    return R::Nenhuma;
}

bool FrmDemonstrativoConfirmaExclusao::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        int codigo = 0;
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) codigo = SequenciaConfirmacaoExclusao::cTECLA_ENTER;
        if (tecla->key() == Qt::Key_Escape) codigo = SequenciaConfirmacaoExclusao::cTECLA_ESC;
        if (codigo) {
            // Enter and Esc stop here whether or not they give an answer, so QDialog cannot reject
            // on Esc or click a default button. The sequence decides from the key, whether it is
            // an auto-repeat, and the focused button.
            responder(mSequencia.tecla(codigo, tecla->isAutoRepeat(), botaoComFoco()));
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// ==================================================================== delete

FrmDemonstrativoExcluir::FrmDemonstrativoExcluir(S_Ajuda* ajuda, QWidget* pai)
    : FrmListaDemonstrativos(QStringLiteral("Excluir Demonstrativo"),
                             QStringLiteral("Selecionar os demonstrativos a serem excluídos:"), true, cAJUDA, ajuda, pai,
                             {botao(QStringLiteral("&Todos"), "cmdTodas", nullptr)}) {
    setObjectName(QStringLiteral("FrmDemonstrativoExcluir"));
    // The button is made in the base constructor's argument list, before this class has members to
    // store it in, so it is looked up by name once the base has adopted it.
    cmdTodas = findChild<QPushButton*>(QStringLiteral("cmdTodas"));
    // Enter on the list closes it, as Esc does: only Ok, pressed or focused, starts the
    // confirmation of each deletion.
    definirBotaoPadrao(*this, *cmdCancelar);
    connect(grdLista, &GradeLista::selecaoAlterada, this, [this] { cmdOk->setEnabled(!grdLista->selecionadas().empty()); });
    connect(cmdOk, &QPushButton::clicked, this, &FrmDemonstrativoExcluir::confirmar);
    connect(cmdTodas, &QPushButton::clicked, this, &FrmDemonstrativoExcluir::todas);
}

// mAcao is set only for the length of exibir(); without it the grid keeps its rows.
void FrmDemonstrativoExcluir::AtualizarLista() {
    if (mAcao) AtribuirLista(mAcao->listarArmazenados());
}

void FrmDemonstrativoExcluir::todas() {
    marcaDesmarcaTodas(*grdLista, *cmdOk);
}

// Asks about the selected rows and then refreshes the list. An empty selection, or a call outside
// exibir(), does nothing.
void FrmDemonstrativoExcluir::confirmar() {
    if (!mAcao) return;
    auto selecao = S_FormLista::armazenaDemonstrativosSelecionadosSelecaoMultipla(grdLista->matriz(),
                                                                                  grdLista->selecionadas());
    if (selecao.Count() == 0) return;
    {
        FrmDemonstrativoConfirmaExclusao confirmacao(*mAcao, std::move(selecao), this);
        // Points at a dialog on the stack, so it is cleared as soon as exec() returns, before the
        // block destroys that dialog.
        mConfirmacao = &confirmacao;
        centrar(&confirmacao);
        // Sent before exec(), which blocks until the confirmation is over; listeners get the
        // dialog before it is shown and must not keep the pointer.
        Q_EMIT confirmacaoExibida(&confirmacao);
        confirmacao.exec();
        mConfirmacao = nullptr;
    }
    AtualizarLista();
    // The refreshed grid needs a new selection, so Ok goes off while rows remain; an empty list
    // closes the dialog. With three stored and two deleted it stays open, with all three deleted
    // it closes.
    if (grdLista->matriz().linhas() > 0)
        cmdOk->setEnabled(false);
    else
        accept();
}

// Keeps only the address of acao and clears it after the modal run, so acao must live until this
// returns.
void FrmDemonstrativoExcluir::exibir(IOperacaoExclusao& acao) {
    mAcao = &acao;
    AtualizarLista();
    centrar(this);
    exec();
    mAcao = nullptr;
}

}  // namespace zezav
