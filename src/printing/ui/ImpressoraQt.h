#pragma once
// The desktop's printer: QPrinter and QPainter on an A4 portrait page in the engine's
// character scale (x in twelfths of an inch, y in sixths, from the top left of the printable
// area), Liberation Mono for Courier New.
//
// A document prints on the printer chosen in the set-up dialog, else on the system's default,
// with the settings accepted there (AjustesImpressora, kept in the program's INI); a set-up
// accepted while the printing system offered no printer keeps the choice made before, unless
// the user picked an entry of its list, even the PDF entry it opened on. It is drawn into a
// PDF file of its own and handed to the printing system as one job when it ends; a printer
// that refuses jobs fails the document at its first output, and a job the system does not
// take fails its end, so a document is never reported printed when it was not.
//
// Without a printer, or when the set-up chose "Imprimir para arquivo (PDF)", each document
// becomes a PDF file of its own, numbered, in the folder "Impressoes" of the program folder; an
// existing file is never overwritten, and that folder counts as a printer while it can be
// written. A document opens with its first output; KillDoc discards it (a PDF is deleted) and
// is safe with none open.

#include <QFont>
#include <QPageLayout>
#include <QString>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "printing/AjustesImpressora.h"
#include "printing/IImpressora.h"
#include "printing/ui/SistemaImpressao.h"

class QPaintDevice;
class QPainter;
class QPrintDialog;
class QPrinter;
class QTemporaryFile;
class QWidget;

namespace zezav {

class ControleConfiguracao;

struct OpcoesImpressoraQt {
    // Folder of the PDF files; <program folder>/Impressoes when empty.
    std::filesystem::path pastaPdf;
    // Never a system printer: every document is a PDF (tests).
    bool somentePdf = false;
    // The printing system; the computer's when not given.
    std::shared_ptr<ISistemaImpressao> sistema;
    // The INI that keeps the set-up: read at start, written when the set-up is accepted. None:
    // the set-up lasts while the printer object does.
    std::filesystem::path ini;
    // Parent of the set-up dialog.
    QWidget* janela = nullptr;
    // Makes F1 on the set-up dialog open the help at that topic.
    std::function<void(QWidget*, int)> instalarAjuda;
};

class ImpressoraQt : public IImpressora {
public:
    using Opcoes = OpcoesImpressoraQt;
    static constexpr std::string_view cPASTA_PDF = "Impressoes";

    explicit ImpressoraQt(Opcoes opcoes = {});
    ~ImpressoraQt() override;

    void TrackDefault(bool valor) override { mTrackDefault = valor; }
    void PaperSize(int) override {}
    void Orientation(int orientacao) override { mOrientacao = orientacao; }
    void ScaleMode(int) override {}
    double CurrentX() const override { return mX; }
    void CurrentX(double x) override { mX = x; }
    double CurrentY() const override { return mY; }
    void CurrentY(double y) override { mY = y; }
    double ScaleWidth() override;
    double ScaleHeight() override;
    void FontName(const std::string& nome) override;
    void FontSize(double pontos) override;
    void FontBold(bool negrito) override;
    void DrawWidth(int largura) override { mEspessura = largura; }
    double TextWidth(std::string_view texto) override { return MetricaFonte::larguraTexto(texto, mTamanho); }
    double TextHeight(std::string_view) override { return MetricaFonte::alturaLinha(mTamanho); }
    void NomeDocumento(const std::string& nome) override { mNomeDocumento = nome; }
    void Print(std::string_view texto) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void LineCaixa(double x1, double y1, double x2, double y2) override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() noexcept override;
    int QuantidadeImpressoras() override;
    bool Configurar(const std::string& titulo, int contextoAjuda) override;

    // The set-up the next documents use.
    const AjustesImpressora& ajustes() const { return mAjustes; }
    // Takes a set-up as the set-up dialog's accept does: used from the next document on and
    // kept in the INI.
    void ajustes(const AjustesImpressora& ajustes);
    // The set-up as the dialog's printer holds it after the dialog: a PDF file or a printer,
    // copies, collation, order, sides and colour. The printer kept for a PDF is
    // the one of anterior.
    static AjustesImpressora ajustesDoDialogo(const QPrinter& printer, const AjustesImpressora& anterior);
    // Gives the dialog's printer that set-up's settings (not its destination).
    static void aplicarAjustes(QPrinter& printer, const AjustesImpressora& ajustes);

    // The font a text of the current settings is drawn in (family, point size, weight). On a
    // device its letter spacing makes each character advance exactly the engine's character
    // width (the font engine rounds its pixel size).
    QFont fonte(QPaintDevice* dispositivo = nullptr) const;
    // The system printer the next document goes to; empty when it becomes a PDF.
    std::string impressoraDoDocumento() const;
    // The PDF file of the last document ended; empty when it went to a printer.
    const std::filesystem::path& ultimoPdf() const { return mUltimoPdf; }
    // Called with the file of every document that ends as a PDF, and whether the set-up chose
    // PDF files (else there was no printer): the desktop tells the user where the paper went.
    using AvisoPdf = std::function<void(const std::filesystem::path&, bool escolhido)>;
    void aoGravarPdf(AvisoPdf aviso) { mAoGravarPdf = std::move(aviso); }
    std::filesystem::path pastaPdf() const;

private:
    // The page on that system printer (its margins), or the PDF page when none is named.
    QPageLayout layoutDaImpressora(const std::string& impressora) const;
    // The page of the document at hand, else of the next document.
    QPageLayout layoutAtual() const;
    void abrirDocumento();
    void fecharDocumento();
    QPainter& pintor();
    // The painter with a black pen of the current line width and no fill.
    QPainter& pintorDeLinhas();
    double pontosPorColuna() const;
    double pontosPorLinha() const;
    // The first numbered file of the PDF folder that does not exist yet.
    std::filesystem::path proximoPdf() const;
    // The set-up dialog's own controls: what the next jobs do not use is not offered; it opens
    // on the PDF entry when the next documents become PDF files. The helper returned is a child
    // of the dialog, which deletes it; it tells after exec() whether the user picked an entry of
    // the printer list.
    const ControleConfiguracao* prepararDialogo(QPrintDialog& dialogo, bool destinoPdf) const;

    Opcoes mOpcoes;
    AjustesImpressora mAjustes;
    bool mTrackDefault = true;
    int mOrientacao = cRETRATO;
    double mX = 0, mY = 0;
    QString mFamilia;
    double mTamanho = 10;
    bool mNegrito = false;
    int mEspessura = 1;
    std::string mNomeDocumento = "Zezav";
    std::unique_ptr<QPrinter> mPrinter;
    std::unique_ptr<QPainter> mPainter;
    int mPaginasPendentes = 0;
    // The document open: a numbered PDF, or a temporary PDF for that printer.
    std::filesystem::path mPdfAtual;
    std::string mImpressoraAtual;
    std::unique_ptr<QTemporaryFile> mTemporario;
    std::filesystem::path mUltimoPdf;
    AvisoPdf mAoGravarPdf;
    std::map<std::tuple<QString, double, bool>, QFont> mFontes;
};

}  // namespace zezav
