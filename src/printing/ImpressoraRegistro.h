#pragma once
// A printer that keeps everything it is told instead of printing it: the documents (open,
// ended or discarded), their pages, and on each page the texts with their position, limits,
// alignment and font, the rules and the boxes. It measures with MetricaFonte, as the desktop
// device does.
//
// For the failure paths it can report no printer at all and fail (ErroImpressora) at the n-th
// call of a chosen kind.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printing/IImpressora.h"

namespace zezav {

class ImpressoraRegistro : public IImpressora {
public:
    // The kinds of call a failure can be set on.
    enum class Chamada { Fonte, Espessura, Medida, Print, Line, Caixa, NewPage, EndDoc, Posicao, Configuracao, Quantidade };
    static constexpr std::size_t cQUANTIDADE_CHAMADAS = 11;

    enum class EstadoDocumento { Aberto, Encerrado, Descartado };

    struct Texto {
        double x = 0, y = 0;
        std::string texto;
        std::string fonte;
        double tamanho = 0;
        bool negrito = false;
        ContextoTexto contexto;  // as the engine laid it out (default when it said nothing)
    };
    struct Linha {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int espessura = 0;
    };
    struct Pagina {
        std::vector<Texto> textos;
        std::vector<Linha> linhas;
        std::vector<Linha> caixas;
    };
    struct Documento {
        EstadoDocumento estado = EstadoDocumento::Aberto;
        std::vector<Pagina> paginas;
        // The name the document was given when it opened.
        std::string nome;
    };

    // ---- IImpressora
    void TrackDefault(bool valor) override;
    void PaperSize(int papel) override;
    void Orientation(int orientacao) override;
    void ScaleMode(int escala) override;
    double CurrentX() const override { return mX; }
    void CurrentX(double x) override;
    double CurrentY() const override { return mY; }
    void CurrentY(double y) override;
    double ScaleWidth() override { return larguraImpressao; }
    double ScaleHeight() override { return alturaImpressao; }
    void FontName(const std::string& nome) override;
    void FontSize(double pontos) override;
    void FontBold(bool negrito) override;
    void DrawWidth(int largura) override;
    double TextWidth(std::string_view texto) override;
    double TextHeight(std::string_view texto) override;
    void NomeDocumento(const std::string& nome) override { mNomeDocumento = nome; }
    void contextoTexto(const ContextoTexto& contexto) override { mContexto = contexto; }
    void Print(std::string_view texto) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void LineCaixa(double x1, double y1, double x2, double y2) override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() noexcept override;
    int QuantidadeImpressoras() override;
    bool Configurar(const std::string& titulo, int contextoAjuda) override;

    // ---- what the test sets
    // Printers there are (0: none installed).
    int impressoras = 1;
    // The printable area of an A4 page with the usual printer margins.
    double larguraImpressao = 93.0;
    double alturaImpressao = 67.0;
    // Answer of the set-up dialog.
    bool respostaConfigurar = true;
    // The n-th call of that kind (1 = the next one, counted from now) throws ErroImpressora.
    void falharEm(Chamada chamada, int ocorrencia = 1);
    void limparFalhas() { mFalhas = {}; }

    // ---- what the test reads
    const std::vector<Documento>& documentos() const { return mDocumentos; }
    // Calls of that kind so far (failed ones included).
    int chamadas(Chamada chamada) const { return mChamadas[indice(chamada)]; }
    // KillDoc calls, with and without an open document.
    int descartes() const { return mDescartes; }
    // The set-up as the last calls left it.
    bool trackDefault() const { return mTrackDefault; }
    int papel() const { return mPapel; }
    int orientacao() const { return mOrientacao; }
    int escala() const { return mEscala; }
    const std::string& fonte() const { return mFonte; }
    double tamanhoFonte() const { return mTamanho; }
    bool negrito() const { return mNegrito; }
    int espessura() const { return mEspessura; }
    // Titles and help topics the set-up dialog was opened with.
    std::vector<std::pair<std::string, int>> configuracoes;

    // The texts of one page as printed lines: texts whose tops round to the same tenth of a line
    // are one line, read left to right and joined by " | " (an empty text only shows as a line
    // of its own). Handy for comparing a layout by eye.
    static std::vector<std::string> linhasDaPagina(const Pagina& pagina);
    // Every text of a document, in printing order.
    static std::vector<std::string> textosDoDocumento(const Documento& documento);

private:
    static std::size_t indice(Chamada c) { return static_cast<std::size_t>(c); }
    // Counts the call and throws when a failure was set on it.
    void chamar(Chamada chamada);
    Pagina& paginaAtual();

    double mX = 0, mY = 0;
    bool mTrackDefault = false;
    int mPapel = 0, mOrientacao = 0, mEscala = 0;
    std::string mFonte;
    double mTamanho = 10;
    bool mNegrito = false;
    int mEspessura = 1;
    ContextoTexto mContexto;
    std::string mNomeDocumento;
    std::vector<Documento> mDocumentos;
    bool mAberto = false;
    int mPaginasPendentes = 0;
    int mDescartes = 0;
    std::array<int, cQUANTIDADE_CHAMADAS> mChamadas{};
    std::array<int, cQUANTIDADE_CHAMADAS> mFalhas{};  // absolute call number that fails, 0 none
};

}  // namespace zezav
