#pragma once
// The printer as the print engine sees it: a page measured in character columns (1/12 inch)
// and lines (1/6 inch) from the top left corner of the printable area, a current position, a
// current font and line width, text output, rules, boxes, pages and documents.
//
// Two devices implement it: the desktop's (a system printer, or numbered PDF files when there
// is none) and ImpressoraRegistro, which records everything for the tests. Both measure text
// with MetricaFonte, so a layout's fit tests and page breaks come out the same on either.
//
// Any call but KillDoc may fail with ErroImpressora. A document opens with the first output
// (text, rule or box) and stays open until EndDoc or KillDoc; the next output opens a new one.

#include <stdexcept>
#include <string>
#include <string_view>

namespace zezav {

// A failure of the printer (the run-time error number 482 of a printer error, unless another
// number is given).
class ErroImpressora : public std::runtime_error {
public:
    static constexpr long cERRO_IMPRESSORA = 482;
    explicit ErroImpressora(const std::string& descricao, long numero = cERRO_IMPRESSORA)
        : std::runtime_error(descricao), mNumero(numero) {}
    long numero() const { return mNumero; }

private:
    long mNumero;
};

// The one measure of the fixed-pitch font of every print: a character is 0.6 em wide and a
// line is as high as the font's ascent plus its descent (1705 + 615 units of 2048, the figures
// of Courier New and of its metric twin Liberation Mono). At 10 points a character takes one
// column, at 8 points 0.8 column.
struct MetricaFonte {
    static constexpr double cLARGURA_EM = 0.6;
    static constexpr double cASCENDENTE_EM = 1705.0 / 2048.0;
    static constexpr double cDESCENDENTE_EM = 615.0 / 2048.0;
    static constexpr double cALTURA_EM = cASCENDENTE_EM + cDESCENDENTE_EM;
    static constexpr double cCOLUNAS_POR_POLEGADA = 12.0;
    static constexpr double cLINHAS_POR_POLEGADA = 6.0;

    // Width of one character of a font of that size, in columns.
    static constexpr double larguraCaractere(double pontos) {
        return pontos * cLARGURA_EM / 72.0 * cCOLUNAS_POR_POLEGADA;
    }
    // Height of one line of a font of that size, in lines.
    static constexpr double alturaLinha(double pontos) { return pontos * cALTURA_EM / 72.0 * cLINHAS_POR_POLEGADA; }
    // Width of a text in columns: its characters (code points) times the character width; a
    // text of several lines (CR LF, or LF alone) is as wide as its widest line. A tab counts
    // as one character.
    static double larguraTexto(std::string_view utf8, double pontos);
};

// What the engine knows of a text it hands to Print: the limits it was laid between and its
// alignment code. The desktop device ignores it; the recording device keeps it with the text.
struct ContextoTexto {
    double limiteEsquerdo = 0;
    double limiteDireito = 90;
    int alinhamento = 1;
};

class IImpressora {
public:
    virtual ~IImpressora() = default;

    // ---- set-up, as InicializarImpressora makes it
    // True: print on the printer chosen in the set-up dialog, else the system's default.
    virtual void TrackDefault(bool valor) = 0;
    static constexpr int cPAPEL_A4 = 9;
    virtual void PaperSize(int papel) = 0;
    static constexpr int cRETRATO = 1;
    virtual void Orientation(int orientacao) = 0;
    static constexpr int cESCALA_CARACTERE = 4;
    virtual void ScaleMode(int escala) = 0;

    // ---- position, in columns and lines of the printable area
    virtual double CurrentX() const = 0;
    virtual void CurrentX(double x) = 0;
    virtual double CurrentY() const = 0;
    virtual void CurrentY(double y) = 0;
    // Width and height of the printable area.
    virtual double ScaleWidth() = 0;
    virtual double ScaleHeight() = 0;

    // ---- font and line width
    virtual void FontName(const std::string& nome) = 0;
    virtual void FontSize(double pontos) = 0;
    virtual void FontBold(bool negrito) = 0;
    // Rule thickness in device units (the layouts use 2, a thin rule).
    virtual void DrawWidth(int largura) = 0;
    // Width of a text in the current font, in columns (MetricaFonte).
    virtual double TextWidth(std::string_view texto) = 0;
    // Height of one line of the current font, in lines (MetricaFonte).
    virtual double TextHeight(std::string_view texto) = 0;

    // ---- output
    // The name of the next documents, until it is named again: the printing system shows it in
    // the printer's queue.
    virtual void NomeDocumento(const std::string& nome) = 0;
    // Tells the device how the next Print was laid out. Does nothing unless a device keeps it.
    virtual void contextoTexto(const ContextoTexto& contexto) { (void)contexto; }
    // Prints the text with the top of its line at the current position, then moves to the
    // start of the next line: x 0, y down by one line of the current font. A CR LF inside the
    // text starts a new line at x 0.
    virtual void Print(std::string_view texto) = 0;
    // A straight black line in the current width between two points; the position ends at the
    // second point.
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    // The outline of a rectangle in the current width with opposite corners at the two points.
    virtual void LineCaixa(double x1, double y1, double x2, double y2) = 0;
    // Ends the page; the next output goes on a new one. A document ended right after it has no
    // blank last page.
    virtual void NewPage() = 0;
    // Ends the open document and sends it to the printer; nothing when none is open. Fails when
    // the printer did not take the document: then nothing of it was printed. The next document
    // starts at the top of its page (position 0, 0).
    virtual void EndDoc() = 0;
    // Discards the open document, as EndDoc leaves the position. Never fails; nothing when
    // none is open.
    virtual void KillDoc() noexcept = 0;

    // ---- the printers
    // How many printers there are to print on (Printers.Count).
    virtual int QuantidadeImpressoras() = 0;
    // The printer set-up dialog with that title and help topic; later documents print on the
    // printer chosen there. False when the user closed it with Cancel.
    virtual bool Configurar(const std::string& titulo, int contextoAjuda) = 0;
};

}  // namespace zezav
