#pragma once
// The daily update notice: reads the authority's news feed (INI key URLRSS) and tells the user
// when a newer program exists, or offers the download address of newer reference tables.
//
// A state machine driven by a 200 ms timer of its hidden window: 0 no operation, 1 waiting for
// the feed, 2 download of the tables accepted. The request runs asynchronously behind IHttp; the
// window shows the progress texts and owns the timer (IVisorVerificacao).
//
// Unlike the check it stands for, any failure ends the check (state 0, timer off, "Atualização
// interrompida.") instead of being retried at every tick; a tick never starts a second
// evaluation while a box of the first is open; and only an http or https address with a host is
// ever opened, since the feed comes from outside.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Depuracao.h"

namespace zezav {

class ICaixaMensagem;

// An asynchronous HTTP GET, as the feed check sees it.
class IHttp {
public:
    virtual ~IHttp() = default;
    // Starts the request; throws when it cannot be started.
    virtual void iniciar(const std::string& endereco) = 0;
    // 0 not started, 1 to 3 in progress (3 receiving), 4 complete (also after a failure).
    virtual int estadoPronto() const = 0;
    // HTTP status of a complete request; 0 when no answer came.
    virtual int status() const = 0;
    virtual std::string resposta() const = 0;
    virtual void abortar() = 0;
};

// The check's hidden window: its status label and its timer.
class IVisorVerificacao {
public:
    virtual ~IVisorVerificacao() = default;
    virtual void status(const std::string& texto) = 0;
    virtual std::string status() const = 0;
    virtual void temporizador(bool ligado) = 0;
};

// True for an http or https address with a host and no blank or control character.
bool enderecoWebValido(std::string_view endereco);

class VerificacaoRSS {
public:
    struct Dependencias {
        IHttp* http = nullptr;
        IVisorVerificacao* visor = nullptr;
        std::shared_ptr<ICaixaMensagem> caixa;
        // Opens an address in the user's browser.
        std::function<void(const std::string&)> abrirEndereco;
        // Reads a key of section SISTEMA of the INI (with its message when missing).
        std::function<std::string(const std::string&)> lerIni;
        std::string versao = "240";
        std::string versaoDesenvolvimento = "   ";
    };
    explicit VerificacaoRSS(Dependencias d) : mD(std::move(d)) {}

    // Reads the feed address and the installed table date and, with an address, sends the
    // request.
    void verificarRSS();
    // The timer's tick.
    void tique();
    // Cancel: aborts the request and ends the check.
    void cancelar();
    int estado() const { return mEstado; }

    static constexpr std::string_view cVERIFICANDO = "Verificando...";
    static constexpr std::string_view cOBTENDO_RSS = "Obtendo Zezav RSS. Por favor, aguarde...";
    static constexpr std::string_view cOBTENDO_TABELAS = "Obtendo Tabelas Base. Por favor, aguarde...";
    static constexpr std::string_view cINTERROMPIDA = "Atualização interrompida.";
    static constexpr std::string_view cLIDO = "Zezav RSS lido com sucesso.";
    static constexpr std::string_view cCONECTADO = "Conexão estabelecida, efetuando download...";

private:
    void passo();
    void avaliar();
    void terminar(std::string_view texto);

    Rastro mRastro{"FrmVerificando"};
    Dependencias mD;
    int mEstado = 0;
    bool mAvaliando = false;
    std::string mEndereco;
    std::string mDataInstalada;
    std::string mLink;
};

}  // namespace zezav
