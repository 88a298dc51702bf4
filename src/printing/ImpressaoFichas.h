#pragma once
// The statement's printed sheets, through the page engine: the dispatcher ImprimirFicha and the
// layout of every sheet family, reading the tables of LayoutsFichas.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Colecao.h"
#include "printing/MotorPagina.h"

namespace zezav {

class S_CNPJ;
class S_Calendario;
class S_Credito;
class S_Retido;
class S_TipoLogradouro;
class Demonstrativo;
class E_FichaCredito;
class E_FichaGenColsProduto;
class E_FichaRetido;
class E_FichaSelecaoProdutos;
class E_TipoCredito;
class Ficha;

class ImpressaoFichas {
public:
    // The services are the printing service's slots, filled at start-up.
    ImpressaoFichas(MotorPagina& motor, const std::shared_ptr<S_Calendario>& calendario,
                    const std::shared_ptr<S_CNPJ>& cnpj, const std::shared_ptr<S_Credito>& creditos,
                    const std::shared_ptr<S_Retido>& retidos, const std::shared_ptr<S_TipoLogradouro>& tipoLogradouro)
        : mMotor(motor),
          mCalendario(calendario),
          mCNPJ(cnpj),
          mCreditos(creditos),
          mRetidos(retidos),
          mTipoLogradouro(tipoLogradouro) {}
    ImpressaoFichas(const ImpressaoFichas&) = delete;
    ImpressaoFichas& operator=(const ImpressaoFichas&) = delete;

    // Prints one sheet of the statement through the layout of its family (LayoutsFichas:
    // despachoFichas), once or once for every month, and ends the page after each call (new
    // page, page counter + 1). True when printed, and when there was nothing to print (a sheet
    // number of no row, a list or register without records, a profile without the sheet's
    // condition met): then no page is ended. False when printing stopped: the failure has shown
    // its message and discarded the document, or the job was discarded before (Cancelar).
    // Runs between InicializarImpressora and FinalizarImpressao.
    bool ImprimirFicha(Demonstrativo& demonstrativo, const std::string& numeroFicha);
    // "PIS/Pasep" for "10A", "Cofins" for "20A", "" for any other number.
    static std::string obterNomeContribuicao(std::string_view numeroFicha);

private:
    // ---- the layouts. Each prints on the page that is open, from the current position,
    // beginning with the sheet page header, and never ends its last page; the list layouts
    // break their own pages. False after a failure (its message shown, the document discarded).
    bool imprimirFichaDadosIniciais(Demonstrativo& demonstrativo);
    bool imprimirFichaDadosCadastrais(Demonstrativo& demonstrativo);
    bool imprimirFichaDadosRepresResp(Demonstrativo& demonstrativo);
    bool imprimirFichaTresColunasMes(Demonstrativo& demonstrativo, const std::string& numeroFicha, int mes);
    bool imprimirFichaDuasColunasMes(Demonstrativo& demonstrativo, const std::string& numeroFicha, int mes);
    bool imprimirFichaDiscriminacaoValor(Demonstrativo& demonstrativo, const std::string& numeroFicha);
    bool imprimirFichaControleCreditos(Demonstrativo& demonstrativo, const std::string& numeroFicha,
                                       const std::shared_ptr<Colecao<std::shared_ptr<E_TipoCredito>>>& tipos);
    bool imprimirFichaCreditos(Demonstrativo& demonstrativo, const std::string& numeroFicha, E_FichaCredito& conteudo);
    bool imprimirFichaRetidos(Demonstrativo& demonstrativo, const std::string& numeroFicha, E_FichaRetido& conteudo);
    bool imprimirCabecalhoFichaProdutos(Demonstrativo& demonstrativo, const std::string& numeroFicha, int& largura,
                                        int mes);
    bool imprimirFichaProdutosMes(Demonstrativo& demonstrativo, const std::string& numeroFicha,
                                  E_FichaGenColsProduto& conteudo, int mes);
    bool imprimirCabecalhoProdutosAliquotaDiferenciada(Demonstrativo& demonstrativo, const std::string& numeroFicha);
    bool imprimirCabecalhoProdutosUnidadeMedida(Demonstrativo& demonstrativo, const std::string& numeroFicha);
    bool imprimirProdutosAliquotaDiferenciada(Demonstrativo& demonstrativo, const std::string& numeroFicha,
                                              E_FichaSelecaoProdutos& conteudo, int mes);
    bool imprimirProdutosUnidadeMedida(Demonstrativo& demonstrativo, const std::string& numeroFicha,
                                       E_FichaSelecaoProdutos& conteudo, int mes);

    // What the sheet page header of a sheet shows besides the page counter.
    struct CabecalhoFicha {
        std::string legenda, cnpj, mesAno;
    };
    // The sheet's caption and the statement's CNPJ and month (mes > 0: that month of the
    // statement, for the pages printed once per month).
    CabecalhoFicha cabecalhoDaFicha(const Demonstrativo& demonstrativo, const Ficha& ficha, int mes = 0);
    bool imprimirCabecalhoDaFicha(const CabecalhoFicha& cabecalho);
    // Ends the page: new page at its top, page counter + 1.
    void encerrarPagina();
    // A page break inside a sheet: the page ended, then the header again (cabecalho prints it,
    // with a list's column header where it has one).
    bool novaPagina(const std::function<bool()>& cabecalho);
    // Places a block of a list layout: a new page with the header first when the layout's own
    // page test says so (quebraDaLista), or when the block would pass the bottom of a page
    // holding more than its header (which ends at topo, kept up to date); then prints it.
    bool colocarBlocoDaLista(const Roteiro& bloco, bool quebraDaLista, double& topo,
                             const std::function<bool()>& cabecalho);
    // Whether a block of that height, started at the position, would pass the bottom of the
    // printable area on a page that holds more than its header (which ends at topo): a block
    // taller than a page prints from the top all the same.
    bool passaDoFimDaPagina(double altura, double topo);
    bool imprimirFichaColunasMes(Demonstrativo& demonstrativo, const std::string& numeroFicha, int mes, int colunas);
    bool imprimirCabecalhoRegistro(Demonstrativo& demonstrativo, const std::string& numeroFicha, bool unidade);
    bool imprimirRegistroProdutos(Demonstrativo& demonstrativo, const std::string& numeroFicha,
                                  E_FichaSelecaoProdutos& conteudo, bool unidade);

    MotorPagina& mMotor;
    const std::shared_ptr<S_Calendario>& mCalendario;
    const std::shared_ptr<S_CNPJ>& mCNPJ;
    const std::shared_ptr<S_Credito>& mCreditos;
    const std::shared_ptr<S_Retido>& mRetidos;
    const std::shared_ptr<S_TipoLogradouro>& mTipoLogradouro;
};

}  // namespace zezav
