/*
 * Passes each printing call to one page engine or to one of four document printers built on that
 * engine, and holds the services they draw on. Services and printer are set first; a job then
 * starts with InicializarImpressora, prints through the engine's routines or a whole document's,
 * and ends with FinalizarImpressao. Because the document printers share the engine, the loaded
 * style, the page counter and the discarded state belong to the job as a whole: a discard in one
 * of them silences the others until the next InicializarImpressora.
 */
#pragma once
// Service: printing. One process-wide instance, reached through F_Servicos; the printing layer
// registers its maker and wires its services (registrarImpressao, printing/CamadaImpressao.h).
//
// The front of the printing layer, under the names the registry and every caller know. It does
// no work of its own: the page engine (MotorPagina: printer, styles, wrapped text, rules, page
// breaks, page counter, sheet page header, step tables) and the families of printed documents,
// each in a class of its own over that engine, do it:
//   - the statement's sheets (ImpressaoFichas, with their layouts in LayoutsFichas);
//   - the pending-item reports of a verification and of an import (ImpressaoPendencias);
//   - the delivery receipt (ImpressaoRecibo);
//   - the notice of the penalty for late delivery (ImpressaoMulta).
// What each operation does, and how it fails, is told where it is done.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/Depuracao.h"
#include "printing/ImpressaoFichas.h"
#include "printing/ImpressaoMulta.h"
#include "printing/ImpressaoPendencias.h"
#include "printing/ImpressaoRecibo.h"
#include "printing/MotorPagina.h"

namespace zezav {

// A declaration is enough for these four, since the class only stores, moves and returns shared
// pointers to them. Code that calls into such a service needs its full header.
class S_CPF;
class S_Demonstrativo;
class S_Form;
class S_Produto;

// The forwarding methods catch nothing, so a failure the engine throws reaches the caller
// unchanged. Keep that when adding one: some callers rely on a false result, others on
// ErroImpressora.
class S_Impressao {
public:
    S_Impressao() = default;
    // The engine and the document printers refer to this object's own service slots, so a copy
    // made member by member would still read the original's. Deleting the copy operations also
    // leaves the class without a move, so the slots keep their addresses.
    S_Impressao(const S_Impressao&) = delete;
    S_Impressao& operator=(const S_Impressao&) = delete;

    // ------------------------------------------------------------ the twelve services
    void ServicoFicha(std::shared_ptr<S_Ficha> servico) { mFicha = std::move(servico); }
    // The getters return a reference to the slot, not a copy: it is empty until the setter has
    // run, and a reference kept by a caller shows a later replacement too. Copy the pointer to
    // hold on to a particular service.
    const std::shared_ptr<S_Ficha>& ServicoFicha() const { return mFicha; }
    void ServicoProdutos(std::shared_ptr<S_Produto> servico) { mProdutos = std::move(servico); }
    const std::shared_ptr<S_Produto>& ServicoProdutos() const { return mProdutos; }
    void ServicoCreditos(std::shared_ptr<S_Credito> servico) { mCreditos = std::move(servico); }
    const std::shared_ptr<S_Credito>& ServicoCreditos() const { return mCreditos; }
    void ServicoRetidos(std::shared_ptr<S_Retido> servico) { mRetidos = std::move(servico); }
    const std::shared_ptr<S_Retido>& ServicoRetidos() const { return mRetidos; }
    void ServicoForm(std::shared_ptr<S_Form> servico) { mForm = std::move(servico); }
    const std::shared_ptr<S_Form>& ServicoForm() const { return mForm; }
    void ServicoCNPJ(std::shared_ptr<S_CNPJ> servico) { mCNPJ = std::move(servico); }
    const std::shared_ptr<S_CNPJ>& ServicoCNPJ() const { return mCNPJ; }
    void ServicoTipoLogradouro(std::shared_ptr<S_TipoLogradouro> servico) { mTipoLogradouro = std::move(servico); }
    const std::shared_ptr<S_TipoLogradouro>& ServicoTipoLogradouro() const { return mTipoLogradouro; }
    // The engine's failure path reads this very slot when it shows "990482", so fill it before the
    // first print.
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mMensagem = std::move(servico); }
    const std::shared_ptr<S_Mensagem>& ServicoMensagem() const { return mMensagem; }
    void ServicoDemonstrativo(std::shared_ptr<S_Demonstrativo> servico) { mDemonstrativo = std::move(servico); }
    const std::shared_ptr<S_Demonstrativo>& ServicoDemonstrativo() const { return mDemonstrativo; }
    void ServicoCalendario(std::shared_ptr<S_Calendario> servico) { mCalendario = std::move(servico); }
    const std::shared_ptr<S_Calendario>& ServicoCalendario() const { return mCalendario; }
    void ServicoMeses(std::shared_ptr<S_Meses> servico) { mMeses = std::move(servico); }
    const std::shared_ptr<S_Meses>& ServicoMeses() const { return mMeses; }
    void ServicoCPF(std::shared_ptr<S_CPF> servico) { mCPF = std::move(servico); }
    const std::shared_ptr<S_CPF>& ServicoCPF() const { return mCPF; }

    // ------------------------------------------------------------ the printer and the desktop
    // (MotorPagina)
    void Impressora(std::shared_ptr<IImpressora> impressora) { mMotor.Impressora(std::move(impressora)); }
    const std::shared_ptr<IImpressora>& Impressora() const { return mMotor.Impressora(); }
    int QuantidadeImpressoras() { return mMotor.QuantidadeImpressoras(); }
    void ProcessarEventos(std::function<void()> rotina) { mMotor.ProcessarEventos(std::move(rotina)); }
    void processarEventos() { mMotor.processarEventos(); }
    void PonteiroSeta(std::function<void()> rotina) { mMotor.PonteiroSeta(std::move(rotina)); }
    void ponteiroSeta() { mMotor.ponteiroSeta(); }
    using CriadorJanela = MotorPagina::CriadorJanela;
    void CriadorJanelaImpressao(CriadorJanela criar) { mMotor.CriadorJanelaImpressao(std::move(criar)); }
    std::unique_ptr<IJanelaImpressao> novaJanelaImpressao(ModoJanelaImpressao modo) {
        return mMotor.novaJanelaImpressao(modo);
    }
    // The window becomes the engine's active one while passo runs, so a long step should call
    // processarEventos now and then to let Cancelar be noticed.
    void executarComJanela(IAcao& acao, ModoJanelaImpressao modo, std::string_view titulo,
                           const std::function<void()>& passo) {
        mMotor.executarComJanela(acao, modo, titulo, passo);
    }
    void NomePrograma(std::string nome) { mMotor.NomePrograma(std::move(nome)); }
    const std::string& NomePrograma() const { return mMotor.NomePrograma(); }
    void VersaoPrograma(std::string versao) { mMotor.VersaoPrograma(std::move(versao)); }
    const std::string& VersaoPrograma() const { return mMotor.VersaoPrograma(); }

    // ------------------------------------------------------------ job and page counter (MotorPagina)
    void InicializarImpressora() { mMotor.InicializarImpressora(); }
    // Only the counter goes back to 1. A discarded job stays discarded; InicializarImpressora is
    // what lifts that.
    void ReiniciarContadorDePagina() { mMotor.ReiniciarContadorDePagina(); }
    void NomeDocumento(const std::string& nome) noexcept { mMotor.NomeDocumento(nome); }
    // Unlike the bool print routines, this one throws on a printer failure, so the caller must
    // handle it.
    void FinalizarImpressao() { mMotor.FinalizarImpressao(); }
    // The next number exists only in the result: passing 2 gives 3, while contadorDePagina stays
    // as it was. A report that drops the result would repeat its page number.
    std::int16_t inserirQuebraDePagina(std::int16_t NumeroPagina) { return mMotor.inserirQuebraDePagina(NumeroPagina); }
    std::int16_t contadorDePagina() const { return mMotor.contadorDePagina(); }
    void contadorDePagina(std::int16_t valor) { mMotor.contadorDePagina(valor); }
    void CancelarImpressao() noexcept { mMotor.CancelarImpressao(); }
    // Both Cancelar and a failure set this, so it tells that the job is over but not which of the
    // two ended it.
    bool trabalhoDescartado() const { return mMotor.trabalhoDescartado(); }

    // ------------------------------------------------------------ styles (MotorPagina)
    bool CarregarEstiloTitulo1() { return mMotor.CarregarEstiloTitulo1(); }
    bool CarregarEstiloTitulo2() { return mMotor.CarregarEstiloTitulo2(); }
    bool CarregarEstiloTitulo3() { return mMotor.CarregarEstiloTitulo3(); }
    bool CarregarEstiloTexto1() { return mMotor.CarregarEstiloTexto1(); }
    bool CarregarEstiloTexto2() { return mMotor.CarregarEstiloTexto2(); }
    bool CarregarEstilo(EstiloImpressao estilo) { return mMotor.CarregarEstilo(estilo); }

    // ------------------------------------------------------------ text and rules (MotorPagina)
    bool Imprimir(std::string_view strTexto, double dblLimiteEsquerdo, double dblLimiteDireito, int intAlinhamento) {
        // The limits are columns, not a start and a width: 20 and 60 leave 40 columns. Limits 0
        // and 0 mean the whole width, because a right limit outside the open range 0 to 90 becomes
        // 90. Limits such as 50 and 40 leave no width and fail the job.
        return mMotor.Imprimir(strTexto, dblLimiteEsquerdo, dblLimiteDireito, intAlinhamento);
    }
    bool imprimirLinhaTexto(std::string_view texto, int alinhamento) {
        return mMotor.imprimirLinhaTexto(texto, alinhamento);
    }
    // Use it for all but the last text of a shared line; the last one goes through an advancing
    // call, or the next text prints over the line.
    bool imprimirSemAvancarLinha(std::string_view texto, int alinhamento, double limiteEsquerdo) {
        return mMotor.imprimirSemAvancarLinha(texto, alinhamento, limiteEsquerdo);
    }
    // Takes a width, so for limits 20 and 60 pass 40. The wrapping and the line height follow the
    // current font, so load the text's style before measuring.
    double calcularAlturaTexto(std::string_view texto, double largura) {
        return mMotor.calcularAlturaTexto(texto, largura);
    }
    bool imprimirLinhaHorizontal(int colunaInicial, int colunaFinal) {
        return mMotor.imprimirLinhaHorizontal(colunaInicial, colunaFinal);
    }
    bool imprimirCabecalhoFicha(std::string_view legenda, std::string_view cnpj, std::string_view mesAno,
                                std::int16_t numeroPagina, std::string_view nomePrograma) {
        return mMotor.imprimirCabecalhoFicha(legenda, cnpj, mesAno, numeroPagina, nomePrograma);
    }

    // ------------------------------------------------------------ step tables (MotorPagina)
    bool executarRoteiro(const Roteiro& roteiro) { return mMotor.executarRoteiro(roteiro); }
    // The result is a distance from the current position, not a place on the page: a block that
    // goes down 0.25, draws a rule and goes down 0.25 again measures 0.5. A failure is thrown, not
    // turned into a false.
    double medirRoteiro(const Roteiro& roteiro) { return mMotor.medirRoteiro(roteiro); }
    bool executarRoteiroNaPagina(const Roteiro& roteiro) { return mMotor.executarRoteiroNaPagina(roteiro); }

    // ------------------------------------------------------------ pending-item reports (ImpressaoPendencias)
    static constexpr double cULTIMA_LINHA_RELATORIO = ImpressaoPendencias::cULTIMA_LINHA_RELATORIO;
    bool ImprimirCabecalhoRelacaoPendencias(const Demonstrativo& demonstrativo, std::int16_t NumeroPagina,
                                            std::int16_t QuantidadeErros, std::int16_t QuantidadeAvisos) {
        return mPendencias.ImprimirCabecalhoRelacaoPendencias(demonstrativo, NumeroPagina, QuantidadeErros,
                                                              QuantidadeAvisos);
    }
    // Takes the heading's values as ready texts instead of a Demonstrativo, and its two counts are
    // int where the verification report's are 16-bit.
    bool ImprimirCabecalhoRelacaoPendenciasImportacao(std::string_view sCNPJ, std::string_view sNome,
                                                      std::string_view sMesAno, std::string_view sSituacao,
                                                      std::string_view sDataSituacao, std::string_view sTipo,
                                                      std::int16_t NumeroPagina, int QuantidadeErros, int QuantidadeAvisos) {
        return mPendencias.ImprimirCabecalhoRelacaoPendenciasImportacao(sCNPJ, sNome, sMesAno, sSituacao, sDataSituacao,
                                                                        sTipo, NumeroPagina, QuantidadeErros,
                                                                        QuantidadeAvisos);
    }
    // booQuebraPagina is passed on by reference, so whatever the report writes there reaches the
    // caller's variable.
    bool ImprimirPendencia(const E_Pendencia& objPendencia, bool& booQuebraPagina, bool forcar = false) {
        return mPendencias.ImprimirPendencia(objPendencia, booQuebraPagina, forcar);
    }
    // The message is only borrowed for the call: the pointer is handed on unchecked and nothing
    // here keeps or frees it.
    bool ImprimirPendenciaImportacao(int Registro, std::string_view TipoRegistro, std::string_view OrdemCampo,
                                     const Mensagem* mensagem, bool& booQuebraPagina, bool forcar = false) {
        return mPendencias.ImprimirPendenciaImportacao(Registro, TipoRegistro, OrdemCampo, mensagem, booQuebraPagina,
                                                       forcar);
    }

    // ------------------------------------------------------------ receipt and penalty notice
    // (ImpressaoRecibo, ImpressaoMulta)
    bool ImprimirRecibo(const E_Recibo& objRecibo) { return mRecibo.ImprimirRecibo(objRecibo); }
    bool ImprimirMAED(const E_Recibo& objRecibo) { return mMulta.ImprimirMAED(objRecibo); }
    // Static, so the percentage can be had without an instance, a printer or any service set.
    static std::string calcularPercentualMulta(std::string_view qtdMeses) {
        return ImpressaoMulta::calcularPercentualMulta(qtdMeses);
    }

    // ------------------------------------------------------------ statement sheets (ImpressaoFichas)
    bool ImprimirFicha(Demonstrativo& demonstrativo, const std::string& numeroFicha) {
        // The statement goes in as a non-const reference, so printing a sheet may change the
        // caller's object.
        return mFichas.ImprimirFicha(demonstrativo, numeroFicha);
    }
    static std::string obterNomeContribuicao(std::string_view numeroFicha) {
        return ImpressaoFichas::obterNomeContribuicao(numeroFicha);
    }

private:
    // The service's creation and end in the trace, as every service of the registry.
    Rastro mRastro{"S_Impressao"};
    // The twelve services, set once at start-up (CamadaImpressao); each part below holds
    // references to the ones it uses, so it sees them once they are set.
    std::shared_ptr<S_Ficha> mFicha;
    std::shared_ptr<S_Produto> mProdutos;
    std::shared_ptr<S_Credito> mCreditos;
    std::shared_ptr<S_Retido> mRetidos;
    std::shared_ptr<S_Form> mForm;
    std::shared_ptr<S_CNPJ> mCNPJ;
    std::shared_ptr<S_TipoLogradouro> mTipoLogradouro;
    // Must stay above mMotor and keep exactly this type: the engine stores a reference to this
    // pointer, and a slot of another pointer type would bind it to a temporary instead.
    std::shared_ptr<S_Mensagem> mMensagem;
    std::shared_ptr<S_Demonstrativo> mDemonstrativo;
    std::shared_ptr<S_Calendario> mCalendario;
    std::shared_ptr<S_Meses> mMeses;
    std::shared_ptr<S_CPF> mCPF;

    // Members are built in the order declared and destroyed in reverse. The engine therefore comes
    // after the service slots and before the document printers, so that what each one refers to
    // exists before it and outlives it.
    MotorPagina mMotor{mMensagem};
    // The engine cannot be copied, so this printer and the three below work on the one above. They
    // are built while the service slots are still empty, so their constructors must not use a
    // service yet.
    ImpressaoFichas mFichas{mMotor, mCalendario, mCNPJ, mCreditos, mRetidos, mTipoLogradouro};
    ImpressaoPendencias mPendencias{mMotor, mCalendario, mCNPJ, mCreditos, mFicha};
    ImpressaoRecibo mRecibo{mMotor, mCalendario, mCNPJ, mMeses};
    ImpressaoMulta mMulta{mMotor, mCalendario, mMensagem};
};

}  // namespace zezav
