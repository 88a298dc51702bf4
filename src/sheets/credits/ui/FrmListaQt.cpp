/*
 * Draws a list sheet from a layout and a QuadroLista, which holds the state and takes the
 * decisions, while the widgets just show it. Most user events go through acionar: it runs the
 * logic, then sincronizar copies the whole state back to the widgets and aplicarFoco moves the
 * focus where the logic asked. mSincronizando is raised during that copy so that the signals it
 * causes do not come back as user actions. Interface has to run before content is loaded, because
 * it creates the logic, the fields and the grid's model. FormularioListaQt stands between the
 * controller and the form and forwards calls until the form is unloaded.
 */
#include "sheets/credits/ui/FrmListaQt.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/ui/AjusteColunasGrade.h"
#include "core/ui/CampoDecimal.h"
#include "core/ui/CampoMascara.h"
#include "core/teclado/ui/FiltroTeclasQt.h"
#include "model/estrutura/S_Ficha.h"
#include "servicos/F_Servicos.h"
#include "sheets/columns/ui/ModeloTextoGrade.h"
#include "shell/F_ControladorFicha.h"
#include "shell/ui/Qt.h"

namespace zezav {

namespace {

constexpr int cTWIPS = 15;  // twips in a pixel at 96 dpi
const QColor cJANELA(255, 255, 255);
const QColor cCINZA(192, 192, 192);

// Whole division drops the remainder, so places in multiples of 15 convert exactly: 1245 gives 83.
int px(int twips) { return twips / cTWIPS; }

// The five buttons: name, caption, row of the button column (OK and Cancelar take the places of
// Incluir and Alterar).
struct DefinicaoBotao {
    // The name is the key in mBotoes, the tail of the object name and the word the click handler
    // compares, so the three must change together.
    std::string_view nome;
    const char* legenda;
    int linha;
};
constexpr DefinicaoBotao cBOTOES[] = {
    {"Incluir", "&Incluir", 0}, {"Alterar", "&Alterar", 1}, {"Excluir", "Ex&cluir", 2},
    {"OK", "&OK", 0},           {"Cancelar", "Can&celar", 1},
};

// A choice list that tells whether the choice in course is typed: keys (or the wheel) on the
// closed list, as opposed to a click or Enter in the open list.
class ListaEscolha : public QComboBox {
public:
    using QComboBox::QComboBox;
    bool digitando() const { return mDigitando; }

protected:
    void keyPressEvent(QKeyEvent* evento) override {
        // QComboBox emits activated from inside its own key handling, so the slot that reads
        // digitando() runs while the flag is still up. It is lowered right after, and a later
        // choice by mouse is not taken for typing.
        mDigitando = true;
        QComboBox::keyPressEvent(evento);
        mDigitando = false;
    }
    void wheelEvent(QWheelEvent* evento) override {
        mDigitando = true;
        QComboBox::wheelEvent(evento);
        mDigitando = false;
    }

private:
    bool mDigitando = false;
};

void pintarFundo(QWidget* controle, bool usavel) {
    QPalette p = controle->palette();
    // All three colour groups are set, because Qt would otherwise paint a disabled control with
    // the colours of its Disabled group and the text would turn pale.
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(grupo, QPalette::Base, usavel ? cJANELA : cCINZA);
        p.setColor(grupo, QPalette::Button, usavel ? cJANELA : cCINZA);
        p.setColor(grupo, QPalette::Text, Qt::black);
        p.setColor(grupo, QPalette::ButtonText, Qt::black);
    }
    controle->setPalette(p);
}

// The grid's columns fit its width (core/ui/AjusteColunasGrade): the amounts as wide as their
// largest amount, the texts as their captions and longest texts where the grid has room, with the
// form's widths as the least; the captions wrap onto their lines.
void ajustarColunas(QTableView* grade, const QuadroLista& logica) {
    // The lambda keeps a reference to the logic and may be called again after this function
    // returns, so the logic has to live as long as the fit is in use.
    new AjusteColunasGrade(grade, [&logica](int c) {
        AjusteColunasGrade::Coluna d;
        // A negative form width is raised to zero before it serves as the least width.
        d.formulario = std::max(0, px(logica.larguraColunaTwips(c)));
        d.valor = logica.alinhamentoColuna(c) == IFonteGrade::Alinhamento::Direita;
        if (d.valor) d.maiorValor = QStringLiteral("999.999.999.999,99");
        return d;
    });
}

}  // namespace

// Builds what does not depend on the logic: the panel, the titles, the grid and the hidden footer.
// The fields and buttons wait for Interface, which has the definitions they need.
FrmLista::FrmLista(const LayoutLista& layout, CriadorQuadroLista criador, QWidget* pai)
    : FormularioFichaQt(qt(layout.formulario), pai), mLayout(layout), mCriador(std::move(criador)) {
    // The scrolling frame is no stop of Tab or Shift+Tab: the keys go from the list to the controls.
    QWidget* corpo = criarCorpo(false);
    mPainel = new QWidget(corpo);
    mPainel->setObjectName(QStringLiteral("painelCampos"));
    // The panel is exactly as high as the grid's top in the layout, so the grid placed below it in
    // the body starts where the form has it.
    mPainel->setFixedSize(px(10335), px(mLayout.topoGrade));
    corpo->layout()->addWidget(mPainel);
    mTitulo1 = rotulo(QString(), mPainel, true);
    mTitulo1->setObjectName(QStringLiteral("lblTituloFicha"));
    mTitulo1->setFont(fonte(9.75, true));
    mTitulo1->setGeometry(px(90), 0, px(10185), px(285));
    if (mLayout.tituloDuasLinhas) {
        mTitulo2 = rotulo(QString(), mPainel, true);
        mTitulo2->setObjectName(QStringLiteral("lblTituloFicha2"));
        mTitulo2->setFont(fonte(9.75, true));
        mTitulo2->setGeometry(px(1050), px(240), px(6225), px(285));
    } else {
        mTitulo1->setWordWrap(true);
        mTitulo1->setGeometry(px(90), 0, px(10185), px(480));
    }
    montarGrade(corpo);
}

// Members are destroyed before the base class deletes the child widgets, so the grid would
// otherwise outlive the logic and still hold a model that refers to it.
FrmLista::~FrmLista() {
    // The grid's model reads the logic: it goes first.
    if (mGrade) mGrade->setModel(nullptr);
}

// The order matters: the logic comes first, since the fields, the model and the column settings
// all read it, and the first sincronizar comes last, when everything it writes to exists. It is
// meant to run once per form, as montarCampos adds new widgets at each call.
void FrmLista::Interface(IControladorLista& controlador) {
    mNumeroFicha = controlador.NumeroFichaLista();
    AtribuirHelpContext(F_Servicos().Ficha()->obterHelpContextIDPorFicha(mNumeroFicha));
    mLogica = mCriador(controlador);
    montarCampos();
    mModelo = new ModeloTextoGrade(*mLogica, mGrade);
    mGrade->setModel(mModelo);
    const int n = mLogica->colunasGrade();
    for (int c = 0; c < n; ++c) mGrade->setColumnHidden(c, !mLogica->colunaVisivel(c));
    // The form's widths are the fit's least: it sets every shown column's width.
    ajustarColunas(mGrade, *mLogica);
    // The selection model exists only once the grid has a model, so this connection has to follow
    // setModel. Rows moved by sincronizarGrade itself are ignored through mSincronizando.
    connect(mGrade->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual, const QModelIndex&) {
                if (!mSincronizando && atual.isValid())
                    acionar([&] { mLogica->mudarLinha(ModeloTextoGrade::linhaArray(atual)); });
            });
    if (mLogica->temRodape()) {
        // The footer gets a cell for each column, hidden ones included, so that its column numbers
        // equal the grid's and sincronizarGrade can write to every cell without testing for null.
        mRodape->setColumnCount(n);
        for (int c = 0; c < n; ++c) {
            mRodape->setItem(0, c, new QTableWidgetItem());
            mRodape->item(0, c)->setTextAlignment(mLogica->alinhamentoColuna(c) == IFonteGrade::Alinhamento::Direita ? Qt::AlignRight | Qt::AlignVCenter
                                                                                       : Qt::AlignLeft | Qt::AlignVCenter);
        }
        mRodape->show();
        ajustarRodape();
    }
    sincronizar();
}

void FrmLista::montarGrade(QWidget* corpo) {
    mGrade = new QTableView(corpo);
    mGrade->setObjectName(QStringLiteral("grdLista"));
    mGrade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mGrade->setSelectionBehavior(QAbstractItemView::SelectRows);
    mGrade->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab and Shift+Tab leave the list for the buttons and fields, as in the other grids.
    mGrade->setTabKeyNavigation(false);
    mGrade->verticalHeader()->hide();
    mGrade->setWordWrap(false);
    mGrade->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Leaves room for captions of three lines, plus a few pixels of margin.
    mGrade->horizontalHeader()->setMinimumHeight(3 * mGrade->fontMetrics().height() + 6);
    mGrade->setMinimumSize(px(9855), px(1800));
    // A locked grid still shows its rows and captions plainly.
    for (QWidget* w : {static_cast<QWidget*>(mGrade), static_cast<QWidget*>(mGrade->horizontalHeader())}) {
        QPalette p = w->palette();
        for (auto papel : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            p.setColor(QPalette::Disabled, papel, QColor(64, 64, 64));
        w->setPalette(p);
    }
    // Lets eventFilter see the grid's keys before the grid handles them.
    mGrade->installEventFilter(this);
    // A click on the row already current does not change the row, so the click is reported on its
    // own beside currentRowChanged.
    connect(mGrade, &QTableView::clicked, this, [this] { acionar([&] { mLogica->cliqueGrade(); }); });
    corpo->layout()->addWidget(mGrade);
    // The cast relies on the body's layout being a QVBoxLayout. With this stretch the grid takes
    // the spare height of the window, while the panel keeps its fixed size.
    static_cast<QVBoxLayout*>(corpo->layout())->setStretchFactor(mGrade, 1);

    // The totals sit in a table of one row below the grid, so they stay in view while the grid
    // scrolls. It cannot be edited, selected or focused, and stays hidden unless the logic has a
    // footer.
    mRodape = new QTableWidget(1, 0, corpo);
    mRodape->setObjectName(QStringLiteral("rodapeLista"));
    mRodape->horizontalHeader()->hide();
    mRodape->verticalHeader()->hide();
    mRodape->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mRodape->setSelectionMode(QAbstractItemView::NoSelection);
    mRodape->setFocusPolicy(Qt::NoFocus);
    mRodape->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mRodape->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont negrito = mRodape->font();
    negrito.setBold(true);
    mRodape->setFont(negrito);
    mRodape->setFixedHeight(mRodape->verticalHeader()->defaultSectionSize() + 2);
    mRodape->hide();
    corpo->layout()->addWidget(mRodape);
    // The footer has no scroll bar or header of its own in view, so it follows the grid: a resized
    // column copies the widths again, and the grid's horizontal position is passed on to its
    // hidden bar.
    connect(mGrade->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { ajustarRodape(); });
    connect(mGrade->horizontalScrollBar(), &QScrollBar::valueChanged, mRodape->horizontalScrollBar(),
            &QScrollBar::setValue);
}

void FrmLista::ajustarRodape() {
    // The header can signal a resize before Interface has created the logic, since the connection
    // is made in the constructor.
    if (!mLogica || !mLogica->temRodape()) return;
    for (int c = 0; c < mRodape->columnCount(); ++c) {
        mRodape->setColumnHidden(c, mGrade->isColumnHidden(c));
        mRodape->setColumnWidth(c, mGrade->columnWidth(c));
    }
}

// Creates the widgets of the places the logic has a definition for, in the layout's order, then
// the buttons. Signals carry the field's name, which is the key shared by the logic, the layout
// and mCampos.
void FrmLista::montarCampos() {
    for (const auto& g : mLayout.grupos) {
        auto* grupo = new QGroupBox(qt(g.titulo), mPainel);
        grupo->setFont(fonte(8.25, true));
        pintarTexto(grupo);
        grupo->setGeometry(px(g.esquerda), px(g.topo), px(g.largura), px(g.altura));
        // Sends the frame behind the panel's other children, so it does not cover a title or take
        // clicks meant for a field.
        grupo->lower();
    }
    for (const auto& lugar : mLayout.campos) {
        const DefinicaoCampo* d = mLogica->definicao(lugar.nome);
        if (!d) continue;
        // The caption stands above the field's container, outside it, so that it stays readable
        // while the container is locked.
        constexpr int cALTURA_CONTROLE = 330;
        QLabel* legenda = rotulo(qt(d->rotulo), mPainel, true);
        legenda->setObjectName(qt("lbl" + d->nome));
        legenda->setWordWrap(true);
        legenda->setAlignment((d->tipo == TipoCampoLista::Valor ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignBottom);
        // The control takes the lowest 330 twips (22 pixels) of the place and the caption the
        // rest. For a top of 3120 and a height of 1020, the caption gets 690 twips and the control
        // starts at 3810, pixel 254.
        legenda->setGeometry(px(lugar.esquerda), px(lugar.topo), px(lugar.largura), px(lugar.altura - cALTURA_CONTROLE));
        auto* recipiente = new QFrame(mPainel);
        recipiente->setObjectName(qt("fra" + d->nome));
        recipiente->setFrameShape(QFrame::NoFrame);
        recipiente->setGeometry(px(lugar.esquerda), px(lugar.topo + lugar.altura - cALTURA_CONTROLE), px(lugar.largura),
                                px(cALTURA_CONTROLE));
        auto* vertical = new QVBoxLayout(recipiente);
        vertical->setContentsMargins(0, 0, 0, 0);
        QWidget* controle = nullptr;
        const std::string nome = d->nome;
        switch (d->tipo) {
            case TipoCampoLista::Lista: {
                auto* lista = new ListaEscolha(recipiente);
                lista->setEditable(false);
                // activated is emitted for the user's choices and not for setCurrentIndex, so
                // sincronizar can set the index without calling escolher.
                connect(lista, qOverload<int>(&QComboBox::activated), this, [this, nome, lista](int i) {
                    lista->setToolTip(lista->currentText());
                    acionar([&] { mLogica->escolher(nome, i, lista->digitando()); });
                });
                controle = lista;
                break;
            }
            case TipoCampoLista::Valor: {
                auto* valor = new CampoDecimal(recipiente);
                valor->limites(d->minimo, d->maximo);
                connect(valor, &CampoDecimal::valorEditado, this, [this, nome, valor] {
                    acionar([&] {
                        // When the logic turns the amount down, the field takes back the amount
                        // the logic still holds.
                        if (!mLogica->editarValor(nome, valor->valor())) valor->valor(mLogica->campo(nome).valor);
                    });
                });
                controle = valor;
                break;
            }
            case TipoCampoLista::CNPJ:
            case TipoCampoLista::Data: {
                CampoMascara* mascara = d->tipo == TipoCampoLista::CNPJ ? static_cast<CampoMascara*>(new CampoCNPJ(recipiente))
                                                                   : new CampoData(recipiente);
                connect(mascara, &CampoMascara::valorEditado, this, [this, nome](const QString& v) {
                    // Digits are handed over without acionar, so no repaint or focus change
                    // happens in the middle of typing; the full round comes when the field loses
                    // the focus and sair is called.
                    if (!mSincronizando && mLogica) mLogica->editarDigitos(nome, utf8(v));
                });
                connect(mascara, &CampoMascara::focoPerdido, this,
                        [this, nome] { acionar([&] { mLogica->sair(nome); }); });
                controle = mascara;
                break;
            }
        }
        controle->setObjectName(qt(nome));
        controle->setFont(fonte(8.25, false));
        vertical->addWidget(controle);
        mCampos[nome] = {recipiente, legenda, controle};
    }
    for (const auto& b : cBOTOES) {
        auto* botao = new QPushButton(qt(b.legenda), mPainel);
        botao->setObjectName(qt("cmd" + std::string(b.nome)));
        botao->setFont(fonte(9, true));
        botao->setGeometry(px(mLayout.esquerdaBotoes), px(mLayout.topoBotoes + b.linha * 480), px(1245), px(465));
        const std::string nome(b.nome);
        connect(botao, &QPushButton::clicked, this, [this, nome] {
            // A button pressed by its Alt letter does not take the focus, so an amount still being
            // typed is confirmed first; otherwise the action would work with the logic's older
            // amount. This stays outside acionar so that the edit can make its own round before
            // the action.
            confirmarFocado();
            acionar([&] {
                if (nome == "Incluir") mLogica->incluir();
                else if (nome == "Alterar") mLogica->alterar();
                else if (nome == "Excluir") mLogica->excluir();
                else if (nome == "OK") mLogica->ok();
                else mLogica->cancelar();
            });
        });
        mBotoes[nome] = botao;
    }
}

void FrmLista::atribuirTitulo(const std::string& titulo) {
    if (mLayout.tituloDuasLinhas)
        zezav::atribuirTitulo(titulo, mTitulo1, mTitulo2, static_cast<int>(mNumeroFicha.size() == 3 ? 3 : 2));
    else
        mTitulo1->setText(qt(titulo).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    setWindowTitle(legendaJanela(titulo));
}

void FrmLista::CarregaConteudo() {
    // Without Interface there is no logic yet and the call does nothing.
    if (!mLogica) return;
    mLogica->CarregarConteudo();
    sincronizar();
    aplicarFoco();
}

// The lookups below give null for a name that was not placed on the form, so callers have to test
// the result.
QWidget* FrmLista::controle(std::string_view nome) const {
    auto it = mCampos.find(nome);
    return it == mCampos.end() ? nullptr : it->second.controle;
}
QFrame* FrmLista::recipiente(std::string_view nome) const {
    auto it = mCampos.find(nome);
    return it == mCampos.end() ? nullptr : it->second.recipiente;
}
QLabel* FrmLista::rotuloCampo(std::string_view nome) const {
    auto it = mCampos.find(nome);
    return it == mCampos.end() ? nullptr : it->second.rotulo;
}
QPushButton* FrmLista::botao(std::string_view nome) const {
    auto it = mBotoes.find(nome);
    return it == mBotoes.end() ? nullptr : it->second;
}

void FrmLista::confirmarFocado() {
    // The focused widget may belong to another window or be no amount field; the cast and the
    // ancestor test leave such a widget alone.
    if (auto* valor = qobject_cast<CampoDecimal*>(QApplication::focusWidget()); valor && isAncestorOf(valor))
        valor->confirmar();
}

// The single way in for user actions. It drops them while the widgets are being filled, before the
// logic exists, after it was closed and while the form unloads; otherwise it acts, repaints and
// then moves the focus, in that order.
void FrmLista::acionar(const std::function<void()>& acao) {
    if (mSincronizando || !mLogica || mLogica->encerrado() || descarregando()) return;
    protegido(objectName().toStdString() + " - acao", acao);
    sincronizar();
    aplicarFoco();
}

// Runs after sincronizar, because a field the action has just unlocked becomes enabled there and a
// disabled one would be passed over. An empty request leaves the focus where it is.
void FrmLista::aplicarFoco() {
    const std::string nome = mLogica->focoPedido();
    if (nome.empty()) return;
    QWidget* w = nome == QuadroLista::cFOCO_GRADE     ? mGrade
                 : nome == QuadroLista::cFOCO_INCLUIR ? botao(nome)
                                                      : controle(nome);
    // isVisibleTo asks whether the widget would show once the form does, so the focus can be set
    // before the form is on screen.
    if (w && w->isVisibleTo(this) && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

void FrmLista::sincronizar() {
    if (!mLogica) return;
    // Raised until the grid is done as well, since setting its current row emits the same signal
    // as a user's move.
    mSincronizando = true;
    for (const auto& d : mLogica->definicoes()) {
        auto it = mCampos.find(d.nome);
        if (it == mCampos.end()) continue;
        const EstadoCampo& e = mLogica->campo(d.nome);
        // The container is locked, and Qt passes that on to the control inside it; the caption
        // stands outside and keeps its normal look.
        it->second.recipiente->setEnabled(e.habilitado);
        pintarFundo(it->second.controle, e.habilitado);
        if (auto* lista = qobject_cast<QComboBox*>(it->second.controle)) {
            // The list is refilled only when a text or its number differs, so an unchanged list is
            // not torn down after each action. The loop stops at the first difference and is not
            // entered when the counts differ.
            bool iguais = lista->count() == static_cast<int>(e.itens.size());
            for (int i = 0; iguais && i < lista->count(); ++i)
                iguais = lista->itemText(i) == qt(e.itens[static_cast<std::size_t>(i)].texto) &&
                         lista->itemData(i).toLongLong() == e.itens[static_cast<std::size_t>(i)].dado;
            if (!iguais) {
                lista->clear();
                for (const auto& item : e.itens) lista->addItem(qt(item.texto), QVariant::fromValue<qlonglong>(item.dado));
            }
            // Set after the items, because refilling the list loses the index; in Qt an index of
            // -1 shows no choice.
            lista->setCurrentIndex(e.indice);
            lista->setToolTip(lista->currentText());
        } else if (auto* valor = qobject_cast<CampoDecimal*>(it->second.controle)) {
            // Written only when it differs, so a repaint does not rewrite a field that already
            // holds the logic's amount.
            if (valor->valor() != e.valor) valor->valor(e.valor);
        } else if (auto* mascara = qobject_cast<CampoMascara*>(it->second.controle)) {
            if (mascara->valor() != e.digitos) mascara->valor(e.digitos);
        }
    }
    const EstadoBotoes& b = mLogica->botoes();
    // Incluir and Cancelar have no enabled state of their own in the logic: they can be used
    // whenever they are visible.
    const auto mostrar = [&](std::string_view nome, bool visivel, bool habilitado) {
        if (QPushButton* p = botao(nome)) {
            p->setVisible(visivel);
            p->setEnabled(habilitado);
        }
    };
    mostrar("Incluir", b.incluirVisivel, true);
    mostrar("Alterar", b.alterarVisivel, b.alterarHabilitado);
    mostrar("Excluir", b.excluirVisivel, b.excluirHabilitado);
    mostrar("OK", b.okVisivel, b.okHabilitado);
    mostrar("Cancelar", b.cancelarVisivel, true);
    sincronizarGrade();
    mSincronizando = false;
}

void FrmLista::sincronizarGrade() {
    // The model is refreshed before the current row is set, so the index is made from the rows
    // that exist now.
    mModelo->atualizar();
    mGrade->setEnabled(mLogica->gradeHabilitada());
    const int linha = mLogica->linhaAtual();
    // Rows count from 1 here: with three rows, 1 to 3 select a row, while 0 or 4 clears both the
    // current index and the selection.
    if (linha > 0 && linha <= mLogica->linhasGrade()) {
        const QModelIndex atual = mModelo->indiceArray(linha, 0);
        mGrade->selectionModel()->setCurrentIndex(atual, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        mGrade->scrollTo(atual);
    } else {
        mGrade->selectionModel()->clearCurrentIndex();
        mGrade->clearSelection();
    }
    if (mLogica->temRodape())
        for (int c = 0; c < mRodape->columnCount(); ++c) mRodape->item(0, c)->setText(qt(mLogica->rodape(c)));
}

// Asks the logic about each key pressed in the grid and swallows the key when it answers so. If
// acionar drops the action, descartar stays false and the grid handles the key as usual.
bool FrmLista::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == mGrade && evento->type() == QEvent::KeyPress && mLogica && !mSincronizando) {
        bool descartar = false;
        acionar([&] { descartar = mLogica->teclaGrade(); });
        if (descartar) return true;
    }
    return FormularioFichaQt::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- the controller's view

void FormularioListaQt::Interface(IControladorLista& controlador) {
    if (mFormulario) mFormulario->Interface(controlador);
}
void FormularioListaQt::atribuirTitulo(const std::string& titulo) {
    if (mFormulario) mFormulario->atribuirTitulo(titulo);
}
void FormularioListaQt::AtribuirNumeroFicha(const std::string& numero) {
    if (mFormulario) mFormulario->AtribuirNumeroFicha(numero);
}
void FormularioListaQt::exibir() {
    if (mFormulario) mFormulario->exibir();
}
void FormularioListaQt::CarregarConteudo() {
    if (mFormulario) mFormulario->CarregaConteudo();
}
void FormularioListaQt::descarregar() {
    if (mFormulario) {
        // The logic is closed before the form unloads, so that signals raised on the way out, such
        // as a field losing the focus, are dropped by acionar.
        if (QuadroLista* q = mFormulario->logica()) q->encerrar();
        mFormulario->descarregar();
    }
    mFormulario = nullptr;
}

// Registers a type code with two nested factories: the outer one makes a controller when a sheet
// of that type is opened, the inner one makes its form. The layout is kept by reference and must
// live as long as the registration, while criador is copied.
void registrarControladorLista(std::uint8_t tipo, const LayoutLista& layout, CriadorQuadroLista criador) {
    F_ControladorFicha::registrar(tipo, [tipo, &layout, criador](VUZ& v) -> std::unique_ptr<IControladorFicha> {
        // The type must have its entry in linhaControladorLista, because the result is
        // dereferenced without a test.
        return std::make_unique<ControladorLista>(v, *linhaControladorLista(tipo), [&layout, criador] {
            return std::make_unique<FormularioListaQt>(new FrmLista(layout, criador));
        });
    });
}

}  // namespace zezav
