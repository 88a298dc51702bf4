/*
 * Runs a modal dialog that lets the user choose statements, and folders of a statement, to print.
 * The caller fills both grids through AtribuirLista and AtribuirPastas, calls exibirModal, which
 * blocks until the dialog closes, and then reads the choice through the two Obter methods. The
 * widgets decide nothing: a change in a grid or in the box goes to mModelo, and mostrarEstado
 * copies the model's answer back. mMostrando is true during that copying, so that changes made by
 * the code are not taken for the user's.
 */
#include "printing/ui/FrmDemonstrativoImprimir.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/S_Ajuda.h"
#include "core/ui/BotoesMarcacao.h"
#include "core/ui/JanelaTrabalhoQt.h"
#include "core/ui/VisualizadorAjudaQt.h"
#include "servicos/F_Servicos.h"
#include "shell/VUZ.h"
#include "shell/ui/EstiloDialogos.h"
#include "statement/S_FormLista.h"
#include "statement/ui/GradeLista.h"

namespace zezav {

namespace {

QPushButton* botao(const QString& texto, const char* nome, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    // Qt makes buttons in a dialog auto-default, so Enter would press whichever had the focus.
    b->setAutoDefault(false);
    b->setMinimumSize(91, 30);
    return b;
}

QLabel* rotulo(const QString& texto, const char* nome, QWidget* pai) {
    return estilo::rotuloAzulNegrito(texto, pai, nome);
}

}  // namespace

FrmDemonstrativoImprimir::FrmDemonstrativoImprimir(S_Ajuda* ajuda, QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FrmDemonstrativoImprimir"));
    setWindowTitle(QStringLiteral("Imprimir Demonstrativo"));
    // CustomizeWindowHint with only the title hint asks for a caption without system menu or close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    lblGrdLista = rotulo(QStringLiteral("Selecionar os demonstrativos a serem impressos:"), "lblGrdLista", this);
    grdLista = new GradeLista(formatadorListaDemonstrativos(F_Servicos().FormLista()), true, this);
    grdLista->setObjectName(QStringLiteral("grdLista"));

    // The bold words stand where a bold label lies over a run of blanks in the text.
    lblDemonstrativoSelecionado = rotulo(
        QStringLiteral("Para imprimir partes do demonstrativo selecionado, desmarcar o item "
                       "<b>Demostrativo completo</b> e, a seguir, selecionar as pastas desejadas"),
        "lblDemonstrativoSelecionado", this);
    // The words in bold tags stand out only if the label's own font is not bold.
    QFont normal = lblDemonstrativoSelecionado->font();
    normal.setBold(false);
    lblDemonstrativoSelecionado->setFont(normal);
    lblDemonstrativoSelecionado->setTextFormat(Qt::RichText);
    lblDemonstrativoSelecionado->setWordWrap(true);
    lblDemonstrativoSelecionado->setFixedWidth(250);

    chkDemonstrativoCompleto = new CaixaMarcacao(QStringLiteral("Demonstrativo completo"), this);
    chkDemonstrativoCompleto->setObjectName(QStringLiteral("chkDemonstrativoCompleto"));
    QFont negrito = chkDemonstrativoCompleto->font();
    negrito.setBold(true);
    chkDemonstrativoCompleto->setFont(negrito);

    grdPasta = new GradeLista([](int, const std::string& t) { return t; }, true, this, {QStringLiteral("Pastas")});
    grdPasta->setObjectName(QStringLiteral("grdPasta"));
    grdPasta->setFixedSize(204, 132);

    cmdOk = botao(QStringLiteral("&Ok"), "cmdOk", this);
    cmdTodas = botao(QStringLiteral("&Todos"), "cmdTodas", this);
    cmdCancelar = botao(QStringLiteral("&Cancelar"), "cmdCancelar", this);
    cmdAjuda = botao(QStringLiteral("&Ajuda"), "cmdAjuda", this);

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(lblDemonstrativoSelecionado);
    esquerda->addWidget(chkDemonstrativoCompleto);
    esquerda->addStretch();
    auto* meio = new QHBoxLayout;
    meio->addLayout(esquerda);
    meio->addSpacing(12);
    meio->addWidget(grdPasta);
    meio->addStretch();
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (auto* b : {cmdOk, cmdTodas, cmdCancelar, cmdAjuda}) botoes->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lblGrdLista);
    l->addWidget(grdLista, 1);
    l->addLayout(meio);
    l->addLayout(botoes);
    resize(800, 420);

    connect(grdLista, &GradeLista::selecaoAlterada, this, [this] {
        if (mMostrando) return;
        mModelo.selecaoDemonstrativosAlterada(grdLista->selecionadas());
        mostrarEstado();
    });
    // clicked, unlike toggled, is not emitted by setChecked, so mostrarEstado cannot trigger this
    // and no mMostrando test is needed.
    connect(chkDemonstrativoCompleto, &QCheckBox::clicked, this, [this](bool marcada) {
        mModelo.caixaAlterada(marcada);
        mostrarEstado();
    });
    connect(grdPasta, &GradeLista::selecaoAlterada, this, [this] {
        if (mMostrando) return;
        mModelo.selecaoPastasAlterada(grdPasta->selecionadas());
        mostrarEstado();
    });
    connect(cmdTodas, &QPushButton::clicked, this, [this] {
        // mMostrando stays false here, so a selecaoAlterada raised by this selection reaches the
        // model as a user's pick does.
        grdLista->selecionar(mModelo.todos());
        grdLista->setFocus();
    });
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        if (!mModelo.okHabilitado()) return;
        // Must come before accept(), which ends exec(): the caller reads the selections from the
        // model next.
        mModelo.ok();
        accept();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The pointer is captured as it is, so the help object must outlive the dialog; when null, the
    // button does nothing.
    connect(cmdAjuda, &QPushButton::clicked, this, [ajuda] {
        if (ajuda) ajuda->Abrir(0, S_Ajuda::cAjudaConteudo);
    });
    if (ajuda) instalarTeclaAjuda(this, ajuda, [] { return static_cast<int>(S_Ajuda::cAjudaConteudo); });
    definirBotaoPadrao(*this, *cmdOk);
    mostrarEstado();
}

FrmDemonstrativoImprimir::~FrmDemonstrativoImprimir() = default;

void FrmDemonstrativoImprimir::AtribuirPastas(const Colecao<Pasta*>& pastas) {
    mModelo.AtribuirPastas(pastas);
    MatrizLista m(static_cast<int>(mModelo.pastas().size()));
    // Matrix rows count from 1 and columns from 0: three folders fill rows 1 to 3 of column 0.
    for (std::size_t i = 0; i < mModelo.pastas().size(); ++i) m.valor(static_cast<int>(i) + 1, 0, mModelo.pastas()[i]);
    mMostrando = true;
    grdPasta->atribuirMatriz(std::move(m));
    // Cleared by hand before mostrarEstado, which sets and clears the flag itself.
    mMostrando = false;
    mostrarEstado();
}

void FrmDemonstrativoImprimir::AtribuirLista(const ColecaoDemonstrativosLista& lista) {
    // The model takes the list first because the grid's matrix is built from it.
    mModelo.AtribuirLista(lista);
    mMostrando = true;
    grdLista->atribuirMatriz(mModelo.matriz());
    mMostrando = false;
    mostrarEstado();
}

// Ends with mMostrando false whatever it was before, so a call from inside a guarded stretch would
// lift the guard early.
void FrmDemonstrativoImprimir::mostrarEstado() {
    mMostrando = true;
    chkDemonstrativoCompleto->setChecked(mModelo.caixaMarcada());
    chkDemonstrativoCompleto->setEnabled(mModelo.caixaHabilitada());
    grdPasta->setEnabled(mModelo.pastasHabilitadas());
    // The folder grid shows the folders the rules keep (none after the box changed).
    if (grdPasta->selecionadas() != mModelo.pastasSelecionadas()) grdPasta->selecionar(mModelo.pastasSelecionadas());
    // Deselecting rows leaves Qt's current index in place, and the grid could still mark a folder
    // as current.
    if (mModelo.pastasSelecionadas().empty()) grdPasta->selectionModel()->clearCurrentIndex();
    cmdOk->setEnabled(mModelo.okHabilitado());
    mMostrando = false;
}

void FrmDemonstrativoImprimir::exibirModal() {
    // Puts the dialog's centre on the parent's. A dialog of 800 by 420 has its centre at (399,
    // 209), so over a parent centred at (599, 499) it moves to (200, 290).
    if (auto* p = parentWidget()) move(p->geometry().center() - rect().center());
    exec();
}

std::shared_ptr<ColecaoDemonstrativosLista> FrmDemonstrativoImprimir::ObterSelecaoDemonstrativo() {
    return mModelo.SelecaoDemonstrativo();
}

std::shared_ptr<Colecao<std::string>> FrmDemonstrativoImprimir::ObterSelecaoPasta() { return mModelo.SelecaoPasta(); }

void registrarImpressaoDemonstrativoDesktop() {
    registrarComandosImpressao([]() -> std::unique_ptr<IDialogoImprimirDemonstrativo> {
        // Looked up each time a dialog is made, not at registration; without a current VUZ the
        // dialog is built with no help.
        VUZ* vuz = VUZ::Atual();
        return std::make_unique<FrmDemonstrativoImprimir>(vuz ? &vuz->Ajuda() : nullptr, donoDeDialogo());
    });
}

}  // namespace zezav
