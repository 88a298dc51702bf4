/*
 * Two modal windows serve the check of a statement: one runs a caller's operation behind a
 * progress bar, the other lists the pending items. The first starts its modal loop, runs the
 * operation from a timer tick on the same thread, passes itself in as the progress interface, and
 * then closes. The second takes a statement and a list, has the rules object turn them into texts
 * and rows, and feeds those to labels and a table model. It holds the statement by plain pointer,
 * so the caller must keep that object alive while the window is in use.
 */
#include "delivery/ui/FrmPendencias.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/ui/AjusteColunasGrade.h"
#include "delivery/ImpressaoEntrega.h"
#include "delivery/ui/EstiloEntrega.h"
#include "model/estrutura/E_ListaPendencias.h"
#include "shell/ui/BotoesDialogo.h"

namespace zezav {

using namespace entrega_ui;

// ==================================================================== progress window

FrmDemonstrativoVerificandoPendencias::FrmDemonstrativoVerificandoPendencias(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FrmDemonstrativoVerificandoPendencias"));
    prepararDialogo(this, QString());
    // setWindowFlags replaces the whole set of flags; with the customize hint and no title or
    // button hint beside it, Qt is not asked for its default title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    FraAvisos = new QGroupBox(QStringLiteral("Verificando Pendências do Demonstrativo"), this);
    FraAvisos->setObjectName(QStringLiteral("FraAvisos"));
    FraAvisos->setFont(arial(8.25, true));
    ProEscala = new QProgressBar(FraAvisos);
    ProEscala->setObjectName(QStringLiteral("ProEscala"));
    ProEscala->setRange(0, 100);
    ProEscala->setValue(0);
    ProEscala->setTextVisible(false);
    auto* q = new QVBoxLayout(FraAvisos);
    q->addWidget(ProEscala);
    auto* l = new QVBoxLayout(this);
    l->addWidget(FraAvisos);
    // The form's size, or what the frame's caption and bar need where the fonts take more.
    const QSize minimo = l->totalMinimumSize();
    // Each side takes the larger of the two sizes on its own. The layout's minimum is read only
    // after the bar and the frame are in place, since widgets added later would not be counted.
    setFixedSize(std::max(px(5400), minimo.width()), std::max(px(1200), minimo.height()));
    TmrPendencias = new QTimer(this);
    // The operation may let events run through processarEventos, which still delivers timers. A
    // repeating timer could then start executar a second time inside the first.
    TmrPendencias->setSingleShot(true);
    TmrPendencias->setInterval(cINICIO_MS);
    connect(TmrPendencias, &QTimer::timeout, this, &FrmDemonstrativoVerificandoPendencias::executar);
}

// Resetting mFechada lets the same window serve several runs; without it, progresso and fechar
// would return at once on the second run and the modal loop would not end.
void FrmDemonstrativoVerificandoPendencias::exibir(std::function<void(IJanelaProgresso&)> operacao) {
    mOperacao = std::move(operacao);
    mFechada = false;
    centralizar(this);
    // The window paints first; the work starts on the timer's tick, inside the modal loop.
    TmrPendencias->start();
    // Blocks until fechar calls done. If the operation closes the window itself, executar is still
    // on the stack inside this loop, so exibir returns only after the operation has returned too.
    exec();
}

// The operation holds the GUI thread for its whole length, so the window changes on screen only
// through repaint or processarEventos. An empty operation just closes the window. The final fechar
// does nothing when the operation has already closed it.
void FrmDemonstrativoVerificandoPendencias::executar() {
    TmrPendencias->stop();
    if (mOperacao) mOperacao(*this);
    fechar();
}

int FrmDemonstrativoVerificandoPendencias::Progresso() const { return ProEscala->value(); }

// QProgressBar ignores a value outside its range, so 101 is not clamped to 100 but has no effect.
void FrmDemonstrativoVerificandoPendencias::Progresso(int valor) {
    ProEscala->setRange(0, 100);
    ProEscala->setValue(valor);
    repaint();
}

// Calls after closing are dropped, and so is a maximum of zero, which QProgressBar would show as a
// busy bar with no position.
void FrmDemonstrativoVerificandoPendencias::progresso(int valor, int maximo) {
    if (mFechada || maximo <= 0) return;
    // The bar takes the steps themselves, so a step's fraction of a percent is not lost.
    ProEscala->setRange(0, maximo);
    ProEscala->setValue(valor);
    repaint();
}

// Painting and timers run here, while clicks and keys stay queued until events are next processed
// without this filter, so the user cannot start anything in the middle of the operation.
void FrmDemonstrativoVerificandoPendencias::processarEventos() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Both the operation and executar may call this, so the flag makes the second call harmless. It
// uses done directly because reject is overridden to do nothing.
void FrmDemonstrativoVerificandoPendencias::fechar() {
    if (mFechada) return;
    mFechada = true;
    done(QDialog::Accepted);
}

// ==================================================================== list model

void ModeloRelacaoPendencias::linhas(std::vector<LinhaRelacaoPendencias> linhas) {
    // The reset must enclose the change: the attached view then drops its old indexes and
    // selection and asks for the row count again, instead of working with rows that are gone.
    beginResetModel();
    mLinhas = std::move(linhas);
    endResetModel();
}

// The table is flat: a valid parent is a cell, and cells have no children, so both counts are 0
// for it.
int ModeloRelacaoPendencias::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(mLinhas.size());
}

int ModeloRelacaoPendencias::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : 3; }

QVariant ModeloRelacaoPendencias::data(const QModelIndex& indice, int papel) const {
    // An index beyond the current rows gets an empty value instead of reading past the vector; an
    // unknown column falls to the default of the switch.
    if (!indice.isValid() || indice.row() >= rowCount()) return {};
    const auto& l = mLinhas[static_cast<std::size_t>(indice.row())];
    if (papel == Qt::DisplayRole || papel == Qt::ToolTipRole) {
        switch (indice.column()) {
            case 0: return qt(l.local);
            case 1: return qt(l.tipo);
            case 2: return qt(l.descricao);
            default: return {};
        }
    }
    if (papel == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignTop);
    if (papel == Qt::FontRole && indice.column() == 1) return arial(8.25, true);
    return {};
}

QVariant ModeloRelacaoPendencias::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (papel != Qt::DisplayRole || orientacao != Qt::Horizontal) return {};
    switch (secao) {
        case 0: return QStringLiteral("Nome da Ficha");
        case 1: return QStringLiteral("Definição");
        case 2: return QStringLiteral("Descrição ");
        default: return {};
    }
}

// ==================================================================== list window

namespace {

QLabel* rotuloCaixa(QWidget* pai, const char* nome) {
    auto* l = rotuloAzul(QString(), pai, nome);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    // The text keeps clear of its frame on every side.
    l->setMargin(5);
    // The margin must already be set, as it is read back here. A font 14 pixels high with a frame
    // 1 pixel wide gives 14 + 10 + 2 = 26, which holds even while the label is still empty.
    l->setMinimumHeight(l->fontMetrics().height() + 2 * l->margin() + 2 * l->frameWidth());
    return l;
}

}  // namespace

FrmDemonstrativoRelacaoPendencias::FrmDemonstrativoRelacaoPendencias(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FrmDemonstrativoRelacaoPendencias"));
    prepararDialogo(this, QStringLiteral("Relação de Pendências"));

    txtCNPJ = rotuloCaixa(this, "txtCNPJ");
    txtMesAno = rotuloCaixa(this, "txtMesAno");
    txtSituacao = rotuloCaixa(this, "txtSituacao");
    auto* chave = new QHBoxLayout;
    // The stretch factors 1, 1 and 2 give the situation about half of the row: of 800 pixels,
    // roughly 200, 200 and 400.
    chave->addWidget(txtCNPJ, 1);
    chave->addWidget(txtMesAno, 1);
    chave->addWidget(txtSituacao, 2);

    lblMensagensErroAviso = new QLabel(
        QStringLiteral("ERRO  >>>  IMPEDE a gravação do demonstrativo.\n"
                       "AVISO  >>>  NÃO IMPEDE a gravação do demonstrativo. Além disso, não contempla  todas as "
                       "possibilidades de verificação e\n"
                       "pode, inclusive, não se aplicar  à situação da Pessoa Jurídica."),
        this);
    lblMensagensErroAviso->setObjectName(QStringLiteral("lblMensagensErroAviso"));
    lblMensagensErroAviso->setFont(arial(8.25, false));

    txtErros = rotuloCaixa(this, "txtErros");
    txtAvisos = rotuloCaixa(this, "txtAvisos");
    auto* contagens = new QHBoxLayout;
    contagens->addWidget(txtErros);
    contagens->addStretch();
    contagens->addWidget(txtAvisos);

    mModelo = new ModeloRelacaoPendencias(this);
    grdListaPendencias = new QTableView(this);
    grdListaPendencias->setObjectName(QStringLiteral("grdListaPendencias"));
    // A view does not own its model; this one is freed as a child of the window.
    grdListaPendencias->setModel(mModelo);
    grdListaPendencias->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdListaPendencias->setSelectionMode(QAbstractItemView::SingleSelection);
    grdListaPendencias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdListaPendencias->setWordWrap(true);
    // Tab leaves the list for the buttons; the arrows move between its rows.
    grdListaPendencias->setTabKeyNavigation(false);
    grdListaPendencias->setAlternatingRowColors(true);
    grdListaPendencias->verticalHeader()->setVisible(false);
    // Each row as tall as its place or description needs.
    grdListaPendencias->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdListaPendencias->horizontalHeader()->setHighlightSections(false);
    // The columns fit the list's width by the one rule of the grids, the form's widths as the
    // least where there is room: the place and the description share it as their texts need,
    // wrapping onto the rows' lines.
    new AjusteColunasGrade(grdListaPendencias, [this](int c) {
        // The description's width is asked of mRelacao at each call, not fixed when the window is
        // built, so it can follow the list loaded later.
        AjusteColunasGrade::Coluna d;
        d.formulario = px(c == 0 ? 3600 : c == 1 ? 1000 : mRelacao.larguraDescricao());
        return d;
    });

    CmdImprimir = botao(QStringLiteral("&Imprimir"), "CmdImprimir", this);
    CmdFechar = botao(QStringLiteral("&Fechar"), "CmdFechar", this);
    // Fechar takes Enter unless another button has the focus.
    definirBotaoPadrao(*this, *CmdFechar);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(CmdImprimir);
    botoes->addWidget(CmdFechar);
    botoes->addStretch();

    auto* l = new QVBoxLayout(this);
    l->addLayout(chave);
    l->addWidget(lblMensagensErroAviso);
    l->addLayout(contagens);
    l->addWidget(grdListaPendencias, 1);
    l->addLayout(botoes);
    // The width is the sum of the three column widths plus 900, converted by px in one go; the
    // height is given directly in pixels.
    setFixedSize(px(3600 + 1000 + RelacaoPendencias::cLARGURA_DESCRICAO + 900), 540);

    connect(CmdImprimir, &QPushButton::clicked, this, &FrmDemonstrativoRelacaoPendencias::imprimir);
    // Esc also ends this window, since reject keeps its QDialog behaviour here.
    connect(CmdFechar, &QPushButton::clicked, this, &QDialog::accept);
}

// Keeps the address of the statement and a share of the list for printing. A caller that uses this
// without exibir must keep the statement alive for as long as Imprimir can be pressed.
void FrmDemonstrativoRelacaoPendencias::carregar(const Demonstrativo& demonstrativo,
                                                 std::shared_ptr<const E_ListaPendencias> lista) {
    mDemonstrativo = &demonstrativo;
    mLista = std::move(lista);
    protegido("FrmDemonstrativoRelacaoPendencias - Form_Load", [&] {
        txtCNPJ->setText(qt(mRelacao.textoCNPJ(demonstrativo)));
        txtMesAno->setText(qt(mRelacao.textoMesAno(demonstrativo)));
        txtSituacao->setText(qt(mRelacao.textoSituacao(demonstrativo)));
        // The list goes in before the counts and the rows are read, because mRelacao derives them
        // from it.
        if (mLista) mRelacao.atribuirListaPendencias(*mLista);
        txtErros->setText(qt(mRelacao.textoErros()));
        txtAvisos->setText(qt(mRelacao.textoAvisos()));
        mModelo->linhas(mRelacao.linhas());
    });
}

void FrmDemonstrativoRelacaoPendencias::exibir(const Demonstrativo& demonstrativo,
                                               std::shared_ptr<const E_ListaPendencias> lista) {
    carregar(demonstrativo, std::move(lista));
    centralizar(this);
    // It shows at the end of the verification: when the user went to another application
    // meanwhile, once the user is back (RetornoTeclado holds it back).
    exec();
    // Once the window is closed the statement may go away, so the pointer is cleared with the
    // list; imprimir tests both and returns when either is missing.
    mLista.reset();
    mDemonstrativo = nullptr;
}

void FrmDemonstrativoRelacaoPendencias::imprimir() {
    if (!mDemonstrativo || !mLista) return;
    // Lives until the method returns, so it spans the whole print call.
    BotaoOcupado ocupado(*CmdImprimir);
    protegido("FrmDemonstrativoRelacaoPendencias - CmdImprimir_Click", [&] {
        impressaoEntrega()->imprimirRelacaoPendencias(*mDemonstrativo, *mLista, mRelacao.OrdenacaoListaPendencias());
    });
}

}  // namespace zezav
