#pragma once
// Service: printing. One process-wide instance, reached through F_Servicos; the printing layer
// registers its maker (registrarImpressao, printing/CamadaImpressao.h).
//
// The engine drives one printer (IImpressora) on an A4 portrait page measured in columns of
// 1/12 inch and lines of 1/6 inch: five text styles, text wrapped between two column limits
// with "##" as a forced break and four alignments, rules, page breaks, a page counter and the
// page header of a printed sheet. The printed documents are further members of this class, in
// files of their own: the pending-item reports (S_ImpressaoPendencias.cpp), the delivery
// receipt (S_ImpressaoRecibo.cpp) and the late-delivery penalty notice (S_ImpressaoMulta.cpp).
// The statement's sheets print through ImprimirFicha and the sheet layouts
// (S_ImpressaoFichas.cpp, with their tables in LayoutsFichas).
//
// Failures: a print routine that meets a printer or layout failure shows message "990482",
// puts the pointer back to the arrow, discards the document and returns false; a caller stops
// at the first false without a second message. After a document is discarded (a failure, or
// Cancelar of the progress window) nothing more of that job reaches the printer: every print
// routine returns false at once, silently, until the next InicializarImpressora.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "printing/IImpressora.h"
#include "printing/IJanelaImpressao.h"
#include "printing/RoteiroImpressao.h"

namespace zezav {

class Demonstrativo;
class E_FichaCredito;
class E_FichaGenColsProduto;
class E_FichaRetido;
class E_FichaSelecaoProdutos;
class E_Pendencia;
class Ficha;
class Mensagem;
class E_Recibo;
class IAcao;
class S_CNPJ;
class S_CPF;
class S_Calendario;
class S_Credito;
class S_Demonstrativo;
class E_TipoCredito;
class S_Ficha;
class S_Form;
class S_Mensagem;
class S_Meses;
class S_Produto;
class S_Retido;
class S_TipoLogradouro;

class S_Impressao {
public:
    S_Impressao();
    ~S_Impressao();
    S_Impressao(const S_Impressao&) = delete;
    S_Impressao& operator=(const S_Impressao&) = delete;

    void ServicoFicha(std::shared_ptr<S_Ficha> servico) { mServicoFicha = std::move(servico); }
    const std::shared_ptr<S_Ficha>& ServicoFicha() const { return mServicoFicha; }
    void ServicoProdutos(std::shared_ptr<S_Produto> servico) { mServicoProdutos = std::move(servico); }
    const std::shared_ptr<S_Produto>& ServicoProdutos() const { return mServicoProdutos; }
    void ServicoCreditos(std::shared_ptr<S_Credito> servico) { mServicoCreditos = std::move(servico); }
    const std::shared_ptr<S_Credito>& ServicoCreditos() const { return mServicoCreditos; }
    void ServicoRetidos(std::shared_ptr<S_Retido> servico) { mServicoRetidos = std::move(servico); }
    const std::shared_ptr<S_Retido>& ServicoRetidos() const { return mServicoRetidos; }
    void ServicoForm(std::shared_ptr<S_Form> servico) { mServicoForm = std::move(servico); }
    const std::shared_ptr<S_Form>& ServicoForm() const { return mServicoForm; }
    void ServicoCNPJ(std::shared_ptr<S_CNPJ> servico) { mServicoCNPJ = std::move(servico); }
    const std::shared_ptr<S_CNPJ>& ServicoCNPJ() const { return mServicoCNPJ; }
    void ServicoTipoLogradouro(std::shared_ptr<S_TipoLogradouro> servico) { mServicoTipoLogradouro = std::move(servico); }
    const std::shared_ptr<S_TipoLogradouro>& ServicoTipoLogradouro() const { return mServicoTipoLogradouro; }
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    const std::shared_ptr<S_Mensagem>& ServicoMensagem() const { return mServicoMensagem; }
    void ServicoDemonstrativo(std::shared_ptr<S_Demonstrativo> servico) { mServicoDemonstrativo = std::move(servico); }
    const std::shared_ptr<S_Demonstrativo>& ServicoDemonstrativo() const { return mServicoDemonstrativo; }
    void ServicoCalendario(std::shared_ptr<S_Calendario> servico) { mServicoCalendario = std::move(servico); }
    const std::shared_ptr<S_Calendario>& ServicoCalendario() const { return mServicoCalendario; }
    void ServicoMeses(std::shared_ptr<S_Meses> servico) { mServicoMeses = std::move(servico); }
    const std::shared_ptr<S_Meses>& ServicoMeses() const { return mServicoMeses; }
    void ServicoCPF(std::shared_ptr<S_CPF> servico) { mServicoCPF = std::move(servico); }
    const std::shared_ptr<S_CPF>& ServicoCPF() const { return mServicoCPF; }

    // ------------------------------------------------------------ the printer and the desktop
    // The printer every job goes to (the desktop's, or a recording one in tests). Without one
    // every print fails with "990482" and there are no printers.
    void Impressora(std::shared_ptr<IImpressora> impressora) { mImpressora = std::move(impressora); }
    const std::shared_ptr<IImpressora>& Impressora() const { return mImpressora; }
    // Printers.Count: 0 without a printer object or when asking fails.
    int QuantidadeImpressoras();
    // Desktop hooks, nothing in tests: let pending window events run once; put the mouse
    // pointer back to the arrow.
    void ProcessarEventos(std::function<void()> rotina) { mProcessarEventos = std::move(rotina); }
    void processarEventos();
    void PonteiroSeta(std::function<void()> rotina) { mPonteiroSeta = std::move(rotina); }
    void ponteiroSeta();
    // The maker of the printing progress windows (the desktop's FrmImprimindo, a scripted one in
    // tests). Without one a window runs the step at once and is never cancelled.
    using CriadorJanela = std::function<std::unique_ptr<IJanelaImpressao>(ModoJanelaImpressao)>;
    void CriadorJanelaImpressao(CriadorJanela criar) { mCriadorJanela = std::move(criar); }
    std::unique_ptr<IJanelaImpressao> novaJanelaImpressao(ModoJanelaImpressao modo);
    // The protocol of a command that prints behind a progress window: a new window of that
    // mode (caption replaced when titulo is not empty) runs passo once painted; its Cancelar
    // discards the printer's document (CancelarImpressao) and sets the command's flag, ignoring
    // failures of either. janelaAtiva() is the window while passo runs.
    void executarComJanela(IAcao& acao, ModoJanelaImpressao modo, std::string_view titulo,
                           const std::function<void()>& passo);
    IJanelaImpressao* janelaAtiva() const { return mJanelaAtiva; }
    // The program's name and version text ("240") as the application set them at start.
    void NomePrograma(std::string nome) { mNomePrograma = std::move(nome); }
    const std::string& NomePrograma() const { return mNomePrograma; }
    void VersaoPrograma(std::string versao) { mVersaoPrograma = std::move(versao); }
    const std::string& VersaoPrograma() const { return mVersaoPrograma; }

    // ------------------------------------------------------------ job and page counter
    // A4, portrait, character scale and the top of the page, each step ignoring a failure of
    // its own; the page counter becomes 1 and a job discarded before may print again.
    void InicializarImpressora();
    void ReiniciarContadorDePagina() { mContadorDePagina = 1; }
    // Ends the document and sends it to the printer. Nothing for a discarded job. Throws
    // ErroImpressora: the calling layout or command handles it.
    void FinalizarImpressao();
    // New page at its top; returns NumeroPagina + 1 (the reports' own page number; the page
    // counter is not touched). Throws ErroImpressora; a discarded job only counts.
    std::int16_t inserirQuebraDePagina(std::int16_t NumeroPagina);
    // The statement printing's page counter.
    std::int16_t contadorDePagina() const { return mContadorDePagina; }
    void contadorDePagina(std::int16_t valor) { mContadorDePagina = valor; }
    // Discards the printer's open document (safe with none), and keeps every later output of
    // this job from the printer until InicializarImpressora. Never fails.
    void CancelarImpressao() noexcept;
    // True from a discard (Cancelar or a failure) until the next InicializarImpressora.
    bool trabalhoDescartado() const { return mDescartado; }

    // ------------------------------------------------------------ styles
    bool CarregarEstiloTitulo1();
    bool CarregarEstiloTitulo2();
    bool CarregarEstiloTitulo3();
    bool CarregarEstiloTexto1();
    // True; a printer failure is thrown to the caller (ErroImpressora), not handled here.
    bool CarregarEstiloTexto2();
    bool CarregarEstilo(EstiloImpressao estilo);

    // ------------------------------------------------------------ text and rules
    // Prints the text from the vertical position down, wrapped between the column limits with
    // the alignment code (1 left, 2 right, 3 centred, 4 justified, other: the current
    // horizontal position); "##" breaks the line. A left limit not above 0 is 0, a right limit
    // not strictly between 0 and 90 is 90; limits that leave no width are refused (990482).
    // Afterwards the position is at column 0 below the last line.
    bool Imprimir(std::string_view strTexto, double dblLimiteEsquerdo, double dblLimiteDireito, int intAlinhamento);
    // The same; lngErro is neither read nor written.
    bool Imprimir(std::string_view strTexto, double dblLimiteEsquerdo, double dblLimiteDireito, int intAlinhamento,
                  long& lngErro);
    // Imprimir over the whole width.
    bool imprimirLinhaTexto(std::string_view texto, int alinhamento);
    // Imprimir from limiteEsquerdo to the right edge, then back to the line it started on.
    bool imprimirSemAvancarLinha(std::string_view texto, int alinhamento, double limiteEsquerdo);
    // Lines that the text takes wrapped into that width, exactly as Imprimir breaks it, times
    // the height of one line of the current font. Throws on a failure (the caller handles it).
    double calcularAlturaTexto(std::string_view texto, double largura);
    // Down 0.3 line, a rule between the two columns, down 0.3 line.
    bool imprimirLinhaHorizontal(int colunaInicial, int colunaFinal);
    // The page header of a printed sheet at the vertical position: authority lines, the
    // program's name, CNPJ, month and page ("Página: 03"), the sheet's caption.
    bool imprimirCabecalhoFicha(std::string_view legenda, std::string_view cnpj, std::string_view mesAno,
                                std::int16_t numeroPagina, std::string_view nomePrograma);

    // ------------------------------------------------------------ step tables
    // Runs the steps; false at the first failed step (its message shown, the job discarded).
    bool executarRoteiro(const Roteiro& roteiro);
    // How far below the vertical position the steps would reach, in lines, printing nothing
    // (the style loaded before is loaded again afterwards). Throws on a failure.
    double medirRoteiro(const Roteiro& roteiro);
    // Starts a new page first when the steps would pass the bottom of the printable area and
    // the page already holds something; then runs them.
    bool executarRoteiroNaPagina(const Roteiro& roteiro);

    // ------------------------------------------------------------ pending-item reports
    // The pending-item reports break their pages at this line.
    static constexpr double cULTIMA_LINHA_RELATORIO = 65;
    // The header of the verification report on every page: authority lines, the statement's
    // CNPJ, name, month, situation and type, the title with "Página NN", the legend of the two
    // item types and the counts.
    bool ImprimirCabecalhoRelacaoPendencias(const Demonstrativo& demonstrativo, std::int16_t NumeroPagina,
                                            std::int16_t QuantidadeErros, std::int16_t QuantidadeAvisos);
    // The header of the import report: the same rows, with the statement's data from the six
    // texts the import window holds and the import's own title and legend. The situation is
    // the caption of its code, with the event date only when it is not the normal situation.
    bool ImprimirCabecalhoRelacaoPendenciasImportacao(std::string_view sCNPJ, std::string_view sNome,
                                                      std::string_view sMesAno, std::string_view sSituacao,
                                                      std::string_view sDataSituacao, std::string_view sTipo,
                                                      std::int16_t NumeroPagina, int QuantidadeErros, int QuantidadeAvisos);
    // One item of the verification report: where it lies (folder and sheet, product, credit
    // type or column, line) in bold, then its type and "code - text". When it would pass the
    // report's last line it prints nothing and sets booQuebraPagina; with forcar (the first
    // item under a header) it prints all the same, so an item taller than a page cannot break
    // pages without end.
    bool ImprimirPendencia(const E_Pendencia& objPendencia, bool& booQuebraPagina, bool forcar = false);
    // One item of the import report, told by its fields (the import layer sits above this
    // one): "record - record type - field" in bold, then "ERRO - " and "code - text". Page
    // breaks as ImprimirPendencia.
    bool ImprimirPendenciaImportacao(int Registro, std::string_view TipoRegistro, std::string_view OrdemCampo,
                                     const Mensagem* mensagem, bool& booQuebraPagina, bool forcar = false);

    // ------------------------------------------------------------ receipt and penalty notice
    // The delivery receipt of a delivered statement from the current position (the top of the
    // page after InicializarImpressora), in blocks; a block that would pass the bottom of the
    // printable area starts a new page. It does not end the document.
    bool ImprimirRecibo(const E_Recibo& objRecibo);
    // The notice of the penalty for late delivery, as a document of its own after the
    // receipt's. A receipt whose notice model is not "1", "2" or "3" is damaged: message
    // "005370" and False, nothing printed. It does not end the document.
    bool ImprimirMAED(const E_Recibo& objRecibo);
    // The penalty's percentage for a months-late text: 2 a month, at most 20 ("0" .. "20").
    static std::string calcularPercentualMulta(std::string_view qtdMeses);

    // ------------------------------------------------------------ statement sheets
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
    // ---- the statement's sheet layouts (S_ImpressaoFichas.cpp). Each prints on the page that is
    // open, from the current position, beginning with the sheet page header, and never ends its
    // last page; the list layouts break their own pages. False after a failure (its message
    // shown, the document discarded).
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
    // A page break inside a sheet: new page at its top, page counter + 1, the header again
    // (cabecalho prints it, with a list's column header where it has one).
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

    bool imprimirCabecalhoRecibo(std::string_view periodicidade);
    bool imprimirCabecalhoNotificacaoMulta(std::string_view titulo);
    // The receipt's blocks after its title, each printed whole on one page.
    std::vector<Roteiro> blocosRecibo(const E_Recibo& recibo);
    // The notice's seven sections.
    std::vector<Roteiro> secoesNotificacao(const E_Recibo& recibo, std::string_view fatos);

    // The rows of the pending-item report header, by their number (1 to 32); the import header
    // replaces some of them.
    using LinhasCabecalho = std::vector<std::pair<int, std::vector<Passo>>>;
    LinhasCabecalho linhasCabecalhoPendencias(const std::string& cnpj, const std::string& nome,
                                              const std::string& mesAno, const std::string& situacao,
                                              const std::string& tipo, std::int16_t pagina, int erros, int avisos);
    bool imprimirCabecalho(const LinhasCabecalho& linhas);
    // The fit test and the print of one report item: location, "type - ", message.
    bool imprimirItemRelatorio(const std::string& local, const std::string& mensagem, const std::string& tipo,
                               bool& booQuebraPagina, bool forcar);
    // A page number with at least two digits: "01", "12", "100".
    static std::string numeroComDoisDigitos(long numero);
    // A service the layouts need; throws when the registry gave none.
    template <class T>
    static T& servico(const std::shared_ptr<T>& s) {
        if (!s) throw std::logic_error("serviço não disponível para a impressão");
        return *s;
    }

    // Runs corpo as a print routine: a discarded job gives false at once; a thrown failure is
    // traced under the label, shows "990482", sets the arrow, discards the job and gives false.
    bool protegido(std::string_view rotulo, const std::function<bool()>& corpo);
    // The failure path of a print routine: message "990482", arrow, the job discarded.
    void falharImpressao();
    IImpressora& impressora();
    void aplicarEstilo(EstiloImpressao estilo);

    // One wrapped text, as Imprimir and calcularAlturaTexto lay it out. A text is read by
    // characters (UTF-8 code points); positions are counted in characters from 1.
    class TextoPorCaracteres;
    // The printed lines of the text in that width ("##" marks still in them).
    std::vector<std::string> quebrarTexto(std::string_view texto, double largura);
    // How many characters from character inicio + 1 on go on the next printed line.
    std::size_t obterTamanhoLinha(const TextoPorCaracteres& texto, std::size_t inicio, double largura);
    // Moves a break position back so that the line ends with a whole word or after a "##".
    static std::size_t ajustarQuebraPalavra(const TextoPorCaracteres& texto, std::size_t inicio, std::size_t posicao);
    double calcularPosicaoHorizontal(std::string_view linha, int alinhamento, double limiteEsquerdo,
                                     double limiteDireito);
    std::string justificarLinha(std::string linha, double limiteEsquerdo, double limiteDireito);

    Rastro mRastro{"S_Impressao"};
    std::shared_ptr<S_Ficha> mServicoFicha;
    std::shared_ptr<S_Produto> mServicoProdutos;
    std::shared_ptr<S_Credito> mServicoCreditos;
    std::shared_ptr<S_Retido> mServicoRetidos;
    std::shared_ptr<S_Form> mServicoForm;
    std::shared_ptr<S_CNPJ> mServicoCNPJ;
    std::shared_ptr<S_TipoLogradouro> mServicoTipoLogradouro;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<S_Demonstrativo> mServicoDemonstrativo;
    std::shared_ptr<S_Calendario> mServicoCalendario;
    std::shared_ptr<S_Meses> mServicoMeses;
    std::shared_ptr<S_CPF> mServicoCPF;

    std::shared_ptr<IImpressora> mImpressora;
    std::function<void()> mProcessarEventos;
    std::function<void()> mPonteiroSeta;
    CriadorJanela mCriadorJanela;
    IJanelaImpressao* mJanelaAtiva = nullptr;
    std::string mNomePrograma;
    std::string mVersaoPrograma = "240";

    std::int16_t mContadorDePagina = 1;
    // A discarded job prints nothing more until InicializarImpressora.
    bool mDescartado = false;
    // The style last loaded (medirRoteiro loads it back).
    bool mTemEstilo = false;
    EstiloImpressao mEstilo = EstiloImpressao::Texto2;
};

}  // namespace zezav
