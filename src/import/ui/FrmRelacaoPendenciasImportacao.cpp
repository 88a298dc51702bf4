/*
 * Builds and runs the modal window that lists what an import found wrong, and prints that list on
 * request. The constructor does all the filling: it turns the key, the counts and the items into
 * texts through the shared text functions and lays them out, so nothing is refreshed afterwards.
 * Printing goes back to the stored key and list, not to the texts on screen.
 * JanelaPendenciasImportacaoQt is the entry the import uses; it creates the window, blocks until
 * it is closed and then discards it.
 */
#include "import/ui/FrmRelacaoPendenciasImportacao.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/S_Ajuda.h"
#include "core/ui/JanelaTrabalhoQt.h"
#include "core/ui/VisualizadorAjudaQt.h"
#include "import/A_ImprimirPendenciasImportacao.h"
#include "servicos/F_Servicos.h"
#include "shell/ui/EstiloDialogos.h"
#include "statement/ui/GradeLista.h"

namespace zezav {

using namespace estilo;

namespace {

QLabel* moldura(const QString& texto, const char* nome, QWidget* pai) {
    QLabel* l = rotuloAzul(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(negrito(cFONTE_ARIAL, 9));
    l->setMinimumWidth(150);
    l->setMinimumHeight(24);
    return l;
}

// The explanation's parts: the heading and each of its lines, as the fixed text's blank runs
// separate them.
QStringList partesExplicacao() {
    // Two or more blanks end a part, while a single blank stays inside it: "A:  b c   d" gives
    // "A:", "b c" and "d". After a run, the search resumes at the next character that is not a
    // blank. If the text ends in blanks, that position is npos, which is beyond the size, so the
    // loop stops without adding an empty part.
    QStringList partes;
    const std::string& t = textoMensagensErroAviso();
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t fim = t.find("  ", i);
        partes << qt(t.substr(i, fim == std::string::npos ? std::string::npos : fim - i));
        if (fim == std::string::npos) break;
        i = t.find_first_not_of(' ', fim);
    }
    return partes;
}

}  // namespace

// The key is copied but the list is kept by reference, so the caller's list must outlive the
// window: imprimir() reads it again long after the constructor has returned.
FrmRelacaoPendenciasImportacao::FrmRelacaoPendenciasImportacao(const ChavePendenciasImportacao& chave,
                                                               const E_ListaPendenciasImportacao& lista, S_Ajuda* ajuda,
                                                               QWidget* pai)
    : QDialog(pai), mChave(chave), mLista(lista) {
    setObjectName(QStringLiteral("FrmRelacaoPendenciasImportacao"));
    setWindowTitle(QStringLiteral("Relação de Pendências da Importação"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    fundoCinza(this);

    const TextosChavePendencias textos = textosChave(mChave, *F_Servicos().Calendario());
    txtCNPJ = moldura(qt(textos.cnpj), "txtCNPJ", this);
    txtMesAno = moldura(qt(textos.mesAno), "txtMesAno", this);
    txtTipo = moldura(qt(textos.tipo), "txtTipo", this);
    auto* chaves = new QHBoxLayout;
    chaves->addWidget(txtCNPJ);
    chaves->addWidget(txtMesAno);
    chaves->addWidget(txtTipo);
    chaves->addStretch();

    // "ERROS:" and its three lines.
    lblMensagensErroAviso = rotuloAzul(qt(textoMensagensErroAviso()), this);
    lblMensagensErroAviso->setObjectName(QStringLiteral("lblMensagensErroAviso"));
    // The whole text stays in this hidden label; what the user sees are the separate labels made
    // from its parts below.
    lblMensagensErroAviso->hide();
    const QStringList partes = partesExplicacao();
    auto* explicacao = new QGridLayout;
    for (int i = 0; i < partes.size(); ++i) {
        QLabel* l = rotuloAzul(partes[i], this);
        l->setFont(negrito(cFONTE_ARIAL, 8.25));
        // The heading goes to row 0, column 0, and the lines run down column 1 from the same row:
        // part 1 lands at (0, 1), part 2 at (1, 1), part 3 at (2, 1).
        explicacao->addWidget(l, i == 0 ? 0 : i - 1, i == 0 ? 0 : 1);
    }
    explicacao->setColumnStretch(1, 1);

    txtErros = moldura(qt(textoErros(mLista)), "txtErros", this);
    txtAvisos = moldura(qt(textoAvisos(mLista)), "txtAvisos", this);
    auto* contagens = new QVBoxLayout;
    contagens->addWidget(txtErros);
    contagens->addWidget(txtAvisos);
    contagens->addStretch();
    auto* meio = new QHBoxLayout;
    meio->addLayout(explicacao, 1);
    meio->addLayout(contagens);

    grdListaPendencias =
        new GradeLista([](int, const std::string& t) { return t; }, false, this,
                       {QStringLiteral("Registro"), QStringLiteral("Tipo do Registro"), QStringLiteral("Ordem do Campo"),
                        QStringLiteral("Definição"), QStringLiteral("Descrição")});
    grdListaPendencias->setObjectName(QStringLiteral("grdListaPendencias"));
    const auto linhas = linhasPendenciasImportacao(mLista);
    MatrizLista m(static_cast<int>(linhas.size()));
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        // Matrix rows count from 1 while the vector and the columns count from 0, so item 0 fills
        // row 1.
        const int r = static_cast<int>(i) + 1;
        m.valor(r, 0, std::to_string(linhas[i].registro));
        m.valor(r, 1, linhas[i].tipoRegistro);
        m.valor(r, 2, linhas[i].ordemCampo);
        m.valor(r, 3, linhas[i].definicao);
        m.valor(r, 4, linhas[i].descricao);
    }
    grdListaPendencias->atribuirMatriz(std::move(m));
    // The grid's columns fill its width by themselves (GradeLista): no section is stretched.
    grdListaPendencias->setWordWrap(true);

    CmdImprimir = botao(QStringLiteral("&Imprimir"), "CmdImprimir", this);
    CmdFechar = botao(QStringLiteral("&Fechar"), "CmdFechar", this);
    cmdAjuda = botao(QStringLiteral("&Ajuda"), "cmdAjuda", this);
    for (auto* b : {CmdImprimir, CmdFechar, cmdAjuda}) b->setMinimumSize(px(1365), px(585));
    // Enter closes the window, unless another button has the focus.
    definirBotaoPadrao(*this, *CmdFechar);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(CmdImprimir);
    botoes->addWidget(CmdFechar);
    botoes->addWidget(cmdAjuda);

    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(chaves);
    raiz->addLayout(meio);
    raiz->addWidget(grdListaPendencias, 1);
    raiz->addLayout(botoes);
    resize(px(12000), px(7200));

    connect(CmdImprimir, &QPushButton::clicked, this, &FrmRelacaoPendenciasImportacao::imprimir);
    connect(CmdFechar, &QPushButton::clicked, this, &QDialog::accept);
    // The pointer is captured by value because the parameter is gone when the click comes. With no
    // help service the button stays visible and does nothing.
    connect(cmdAjuda, &QPushButton::clicked, this, [ajuda] {
        if (ajuda) ajuda->Abrir(0, cAJUDA);
    });
    if (ajuda) instalarTeclaAjuda(this, ajuda, [] { return cAJUDA; });
    // Centres the window on its parent, which works only after resize() has fixed the size. With
    // the parent's centre at (800, 500) and a 600 by 400 window, whose own centre is (299, 199),
    // the top left corner goes to (501, 301).
    if (auto* p = parentWidget()) move(p->geometry().center() - rect().center());
}

// The operation is built anew for each click and filled completely before executaOperacao(). It
// receives the address of the list, not a copy, which holds because both are alive until this
// method ends.
void FrmRelacaoPendenciasImportacao::imprimir() {
    BotaoOcupado ocupado(*CmdImprimir);
    protegido("FrmRelacaoPendenciasImportacao - CmdImprimir_Click", [&] {
        A_ImprimirPendenciasImportacao impressao;
        impressao.CNPJ(mChave.CNPJ);
        impressao.Nome(mChave.Nome);
        impressao.MesAno(mChave.MesAno);
        impressao.Situacao(mChave.Situacao);
        impressao.DataSituacao(mChave.DataSituacao);
        impressao.Tipo(mChave.Tipo);
        impressao.ListaPendencias(&mLista);
        impressao.executaOperacao();
    });
}

void JanelaPendenciasImportacaoQt::exibirModal(const ChavePendenciasImportacao& chave,
                                               const E_ListaPendenciasImportacao& lista) {
    // Over the window the user works in (the import's dialog), not the progress window that is
    // active meanwhile; shown once the user is back when another application has the keyboard
    // (RetornoTeclado holds it back).
    FrmRelacaoPendenciasImportacao janela(chave, lista, mAjuda, donoDeDialogo());
    // Blocks until the window closes, which keeps the caller's list alive for as long as the
    // window refers to it.
    janela.exec();
}

}  // namespace zezav
