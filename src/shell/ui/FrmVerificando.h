#pragma once
// The hidden window of the daily update notice: its status label, its 200 ms timer and its
// Cancel button drive the feed check (VerificacaoRSS); the request goes through HttpQt.

#include <QWidget>

#include <memory>

#include "shell/VerificacaoRSS.h"

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTimer;

namespace zezav {

// An asynchronous HTTP GET over QNetworkAccessManager. Success is status 200.
class HttpQt : public QObject, public IHttp {
    Q_OBJECT
public:
    explicit HttpQt(QObject* pai = nullptr);
    ~HttpQt() override;
    void iniciar(const std::string& endereco) override;
    int estadoPronto() const override { return mEstado; }
    int status() const override { return mStatus; }
    std::string resposta() const override { return mResposta; }
    void abortar() override;

private:
    QNetworkAccessManager* mRede;
    QNetworkReply* mResposta_ = nullptr;
    int mEstado = 0;
    int mStatus = 0;
    std::string mResposta;
};

class FrmVerificando : public QWidget, public IVisorVerificacao {
    Q_OBJECT
public:
    // The check reads its keys and answers through the dependencies; http and visor are this
    // window's own (visor) or the given request (http, HttpQt when empty).
    FrmVerificando(VerificacaoRSS::Dependencias dependencias, std::unique_ptr<IHttp> http = nullptr);
    ~FrmVerificando() override;
    void verificarRSS() { mVerificacao->verificarRSS(); }
    VerificacaoRSS& verificacao() { return *mVerificacao; }

    void status(const std::string& texto) override;
    std::string status() const override;
    void temporizador(bool ligado) override;
    bool temporizadorLigado() const;

private:
    std::unique_ptr<IHttp> mHttp;
    std::unique_ptr<VerificacaoRSS> mVerificacao;
    QLabel* lblStatus;
    QPushButton* CmdCancelar;
    QTimer* tmrContinuarOperacao;
};

}  // namespace zezav
