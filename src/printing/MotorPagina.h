#pragma once
// The page engine behind the printing service (S_Impressao): it drives one printer (IImpressora)
// on an A4 portrait page measured in columns of 1/12 inch and lines of 1/6 inch: five text
// styles, text wrapped between two column limits with "##" as a forced break and four
// alignments, rules, page breaks, a page counter and the page header of a printed sheet. Every
// printed document (ImpressaoFichas, ImpressaoPendencias, ImpressaoRecibo, ImpressaoMulta)
// prints through it.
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
#include <string_view>
#include <utility>
#include <vector>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "printing/IImpressora.h"
#include "printing/IJanelaImpressao.h"
#include "printing/RoteiroImpressao.h"

namespace zezav {

class IAcao;
class S_Mensagem;

// A service a document needs; throws when the registry gave none (the print routine's failure
// path then handles it).
template <class T>
T& servicoImpressao(const std::shared_ptr<T>& s) {
    if (!s) throw std::logic_error("serviço não disponível para a impressão");
    return *s;
}

class MotorPagina {
public:
    // mensagem is the printing service's slot of the message service, filled at start-up after
    // the engine is made: the failure path reads it when it shows "990482".
    explicit MotorPagina(const std::shared_ptr<S_Mensagem>& mensagem) : mMensagem(mensagem) {}
    MotorPagina(const MotorPagina&) = delete;
    MotorPagina& operator=(const MotorPagina&) = delete;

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
    // failures of either. While passo runs, processarEventos serves that window's events.
    void executarComJanela(IAcao& acao, ModoJanelaImpressao modo, std::string_view titulo,
                           const std::function<void()>& passo);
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
    // Names the next documents after what they are (a statement's file name, "Recibo",
    // "Pendências"), for the printer's queue. Ignores a failure of the printer.
    void NomeDocumento(const std::string& nome) noexcept;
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

    // ------------------------------------------------------------ for the printed documents
    // Runs corpo as a print routine: a discarded job gives false at once; a thrown failure is
    // traced under the label, shows "990482", sets the arrow, discards the job and gives false.
    bool protegido(std::string_view rotulo, const std::function<bool()>& corpo);
    // The printer of the job; throws when there is none.
    IImpressora& impressora();
    // A page number with at least two digits: "01", "12", "100".
    static std::string numeroComDoisDigitos(long numero);

private:
    // The failure path of a print routine: message "990482", arrow, the job discarded.
    void falharImpressao();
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

    const std::shared_ptr<S_Mensagem>& mMensagem;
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
