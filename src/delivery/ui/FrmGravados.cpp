/*
 * Shows the written delivery files and runs one operation, transmission or receipt printing, on
 * the selected ones. Loading fills the grid from a sorted matrix and keeps a borrowed pointer to
 * the operation; ok() turns the selected rows into file paths and passes them on together with
 * this window. Through IFormGravados the operation can then read the certificate choice, mark rows
 * as transmitted, switch the buttons or close the list.
 */
#include "delivery/ui/FrmGravados.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/S_Ajuda.h"
#include "core/ui/BotoesMarcacao.h"
#include "core/ui/VisualizadorAjudaQt.h"
#include "delivery/AcoesEntrega.h"
#include "delivery/ui/EstiloEntrega.h"
#include "servicos/F_Servicos.h"
#include "shell/ui/BotoesDialogo.h"
#include "statement/S_FormLista.h"
#include "statement/ui/GradeLista.h"

namespace zezav {

using namespace entrega_ui;

FrmDemonstrativoSelecionarGravadosHD::FrmDemonstrativoSelecionarGravadosHD(S_Ajuda* ajuda, QWidget* pai)
    : QDialog(pai), mAjuda(ajuda), mServicoLista(F_Servicos().FormLista()) {
    setObjectName(QStringLiteral("FrmDemonstrativoSelecionarGravadosHD"));
    prepararDialogo(this, QStringLiteral("Demonstrativos Gravados para Entrega à ZIZ"));
    LblInformativo = rotuloAzul(QString(), this, "LblInformativo");
    QStringList colunas = colunasListaDemonstrativos();
    // The extra column has to be added before the grid is built, since the grid receives the
    // finished list of headings.
    colunas << QStringLiteral("Transmitido");
    grdLista = new GradeLista(formatadorListaDemonstrativos(mServicoLista, true), true, this, colunas);
    grdLista->setObjectName(QStringLiteral("grdLista"));
    chkCertificado = new CaixaMarcacao(QStringLiteral("Certificação Digital"), this);
    chkCertificado->setObjectName(QStringLiteral("chkCertificado"));
    chkCertificado->setFont(arial(9, true));
    chkCertificado->installEventFilter(this);
    cmdOk = botao(QStringLiteral("&Ok"), "cmdOk", this);
    cmdTodas = botao(QStringLiteral("&Todos"), "cmdTodas", this);
    cmdCancelar = botao(QStringLiteral("&Cancelar"), "cmdCancelar", this);
    cmdAjuda = botao(QStringLiteral("&Ajuda"), "cmdAjuda", this);
    cmdOk->setEnabled(false);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(chkCertificado);
    rodape->addStretch();
    for (auto* b : {cmdOk, cmdTodas, cmdCancelar, cmdAjuda}) rodape->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addWidget(LblInformativo);
    l->addWidget(grdLista, 1);
    l->addLayout(rodape);
    setFixedSize(px(12600), px(4800));

    connect(grdLista, &GradeLista::selecaoAlterada, this, [this] { cmdOk->setEnabled(!grdLista->selecionadas().empty()); });
    connect(cmdOk, &QPushButton::clicked, this, &FrmDemonstrativoSelecionarGravadosHD::ok);
    connect(cmdTodas, &QPushButton::clicked, this, &FrmDemonstrativoSelecionarGravadosHD::todas);
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAjuda, &QPushButton::clicked, this, [this] {
        // The topic is worked out at the click, because the operation that decides it is not known
        // until carregar().
        if (mAjuda) mAjuda->Abrir(0, static_cast<std::int16_t>(contextoAjuda()));
    });
    if (mAjuda) instalarTeclaAjuda(this, mAjuda, [this] { return contextoAjuda(); });
    definirBotaoPadrao(*this, *cmdOk);
}

// The condition groups as (mAcao && impressaoRecibo()), so receipt printing gives 23, while
// transmission, or no operation loaded, gives 19.
int FrmDemonstrativoSelecionarGravadosHD::contextoAjuda() const {
    return mAcao && mAcao->impressaoRecibo() ? cAJUDA_RECIBO : cAJUDA_TRANSMITIR;
}

bool FrmDemonstrativoSelecionarGravadosHD::eventFilter(QObject* objeto, QEvent* evento) {
    // Enter in the certificate box moves on to the next control.
    if (objeto == chkCertificado && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            focusNextChild();
            // Consuming the key keeps it from the dialog, where Enter would press the default
            // button "&Ok".
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmDemonstrativoSelecionarGravadosHD::carregar(const Configuracao& configuracao,
                                                    const ColecaoDemonstrativosLista& lista, IOperacaoGravados& acao) {
    mAcao = &acao;
    if (!configuracao.titulo.empty()) setWindowTitle(qt(configuracao.titulo));
    LblInformativo->setText(qt(configuracao.instrucao));
    chkCertificado->setVisible(configuracao.certificado);
    // When the box is offered it starts checked; when hidden it is also cleared.
    chkCertificado->setChecked(configuracao.certificado);
    MatrizLista m = S_FormLista::AtribuirLista(lista);
    // Sorting comes before the grid gets the matrix, because ok() looks up the selected row
    // numbers in the grid's own matrix.
    if (m.linhas() > 0) ordenarListaGravados(m, acao.impressaoRecibo());
    grdLista->atribuirMatriz(std::move(m));
    larguraParaColunas(this, grdLista, px(12600));
    cmdOk->setEnabled(false);
    centralizar(this);
}

void FrmDemonstrativoSelecionarGravadosHD::exibir(const Configuracao& configuracao,
                                                  const ColecaoDemonstrativosLista& lista, IOperacaoGravados& acao) {
    carregar(configuracao, lista, acao);
    exec();
    mAcao = nullptr;
}

void FrmDemonstrativoSelecionarGravadosHD::todas() {
    marcaDesmarcaTodas(*grdLista, *cmdOk);
}

// The paths are collected before the operation starts, so rows it marks through
// marcarTransmitido() do not disturb the list it works on. Without an operation or a selection
// nothing happens.
void FrmDemonstrativoSelecionarGravadosHD::ok() {
    if (!mAcao) return;
    const Colecao<std::string> caminhos = caminhosSelecionados(grdLista->matriz(), grdLista->selecionadas());
    if (caminhos.Count() == 0) return;
    mAcao->executaOperacao(caminhos, *this);
    // The list stays open with nothing selected.
    grdLista->selecionar({});
    // habilitarBotoes(true) enables "&Ok" whatever the selection, so it is switched off again
    // after the operation has returned.
    cmdOk->setEnabled(false);
}

// isVisibleTo asks whether the box itself was hidden, not whether it is on screen, so the answer
// still holds after ocultar() has closed the dialog.
bool FrmDemonstrativoSelecionarGravadosHD::certificado() const {
    return chkCertificado->isVisibleTo(this) && chkCertificado->isChecked();
}

// Matrix rows count from 1, so the last index is linhas() itself. The loop does not stop at a
// match: rows sharing the path are all marked, and an unknown path changes nothing.
void FrmDemonstrativoSelecionarGravadosHD::marcarTransmitido(const std::string& caminho) {
    const MatrizLista& m = grdLista->matriz();
    for (int i = 1; i <= m.linhas(); ++i)
        if (m.valor(i, S_FormLista::cColNomeArquivoArmazenamento) == caminho)
            grdLista->modelo()->valor(i, S_FormLista::cColTransmitido, "Sim");
}

void FrmDemonstrativoSelecionarGravadosHD::habilitarBotoes(bool habilitados) {
    for (auto* b : {cmdOk, cmdTodas, cmdCancelar, cmdAjuda}) b->setEnabled(habilitados);
}

}  // namespace zezav
