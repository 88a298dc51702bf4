/*
 * Runs one HTTP GET at a time without blocking, and hosts the feed check in a small window. HttpQt
 * calls nobody back: the reply's signals move its state from 1 through 3 to 4, and the state,
 * status and body stay in fields to be read. The window owns both the request and the check, hands
 * itself to the check as its visor, and turns each timer tick into a call of tique().
 */
#include "shell/ui/FrmVerificando.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

#include "shell/ui/Qt.h"

namespace zezav {

// ==================================================================== HttpQt

HttpQt::HttpQt(QObject* pai) : QObject(pai), mRede(new QNetworkAccessManager(this)) {}

HttpQt::~HttpQt() { abortar(); }

void HttpQt::iniciar(const std::string& endereco) {
    abortar();
    const QUrl url(qt(endereco));
    // A refused address throws only after the previous request was dropped, and before the state,
    // status and body are reset.
    if (!url.isValid() || (url.scheme() != QStringLiteral("http") && url.scheme() != QStringLiteral("https")))
        throw std::invalid_argument("endereço do RSS inválido: " + endereco);
    mEstado = 1;
    mStatus = 0;
    mResposta.clear();
    QNetworkRequest pedido(url);
    pedido.setTransferTimeout(30000);
    mResposta_ = mRede->get(pedido);
    // std::max keeps the state from going back: a late header signal cannot turn 4 into 3.
    connect(mResposta_, &QNetworkReply::metaDataChanged, this, [this] { mEstado = std::max(mEstado, 3); });
    // Also reached on a network error or after the 30 s transfer timeout. If no HTTP answer came,
    // the attribute is empty and the status becomes 0, while the state still reaches 4.
    connect(mResposta_, &QNetworkReply::finished, this, [this] {
        QNetworkReply* r = mResposta_;
        if (!r) return;
        mStatus = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        mResposta = r->readAll().toStdString();
        mEstado = 4;
        mResposta_ = nullptr;
        r->deleteLater();
    });
}

void HttpQt::abortar() {
    if (QNetworkReply* r = mResposta_) {
        // QNetworkReply::abort() emits finished at once, so the field is cleared and the signals
        // are cut first; otherwise the handler would record the dropped request as a completed
        // one.
        mResposta_ = nullptr;
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
}

// ==================================================================== FrmVerificando

FrmVerificando::FrmVerificando(VerificacaoRSS::Dependencias d, std::unique_ptr<IHttp> http)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    depurar("     >>>>> FrmVerificando LOAD");
    setObjectName(QStringLiteral("FrmVerificando"));
    setWindowTitle(QStringLiteral("Verificação Zezav RSS"));
    // Hidden, it works in the background; it never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* l = new QVBoxLayout(this);
    lblStatus = new QLabel(qt(VerificacaoRSS::cVERIFICANDO), this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignCenter);
    QFont f = lblStatus->font();
    f.setBold(true);
    lblStatus->setFont(f);
    l->addWidget(lblStatus);
    CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    CmdCancelar->setDefault(true);
    l->addWidget(CmdCancelar, 0, Qt::AlignHCenter);
    tmrContinuarOperacao = new QTimer(this);
    tmrContinuarOperacao->setInterval(200);

    mHttp = http ? std::move(http) : std::make_unique<HttpQt>();
    // The check gets a bare pointer. mHttp is declared before mVerificacao, so it is destroyed
    // after it and the pointer holds for the check's whole life.
    d.http = mHttp.get();
    d.visor = this;
    mVerificacao = std::make_unique<VerificacaoRSS>(std::move(d));
    connect(tmrContinuarOperacao, &QTimer::timeout, this, [this] { mVerificacao->tique(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] {
        mVerificacao->cancelar();
        hide();
    });
}

FrmVerificando::~FrmVerificando() {
    // The timer is a child object, deleted by the QWidget base only after mVerificacao is gone.
    tmrContinuarOperacao->stop();
    if (mHttp) mHttp->abortar();
    depurar("     <<<<< FrmVerificando UNLOAD");
}

void FrmVerificando::status(const std::string& texto) { lblStatus->setText(qt(texto)); }
std::string FrmVerificando::status() const { return lblStatus->text().toStdString(); }

void FrmVerificando::temporizador(bool ligado) {
    if (ligado)
        tmrContinuarOperacao->start();
    else
        tmrContinuarOperacao->stop();
}

bool FrmVerificando::temporizadorLigado() const { return tmrContinuarOperacao->isActive(); }

}  // namespace zezav
