#pragma once
// The desktop's printer: QPrinter and QPainter on an A4 portrait page in the engine's
// character scale (x in twelfths of an inch, y in sixths, from the top left of the printable
// area), Liberation Mono for Courier New.
//
// A document prints on the printer chosen in the set-up dialog, else on the system's default.
// Without a printer each document becomes a PDF file of its own, numbered, in the folder
// "Impressoes" of the program folder; an existing file is never overwritten, and that folder
// counts as a printer while it can be written. A document opens with its first output; KillDoc
// discards it (a PDF is deleted) and is safe with none open.

#include <QFont>
#include <QString>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "printing/IImpressora.h"

class QPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace zezav {

struct OpcoesImpressoraQt {
    // Folder of the PDF files; <program folder>/Impressoes when empty.
    std::filesystem::path pastaPdf;
    // Never a system printer: every document is a PDF (tests).
    bool somentePdf = false;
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
    void Print(std::string_view texto) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void LineCaixa(double x1, double y1, double x2, double y2) override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() noexcept override;
    int QuantidadeImpressoras() override;
    bool Configurar(const std::string& titulo, int contextoAjuda) override;

    // The font a text of the current settings is drawn in (family, point size, weight). On a
    // device its letter spacing makes each character advance exactly the engine's character
    // width (the font engine rounds its pixel size).
    QFont fonte(QPaintDevice* dispositivo = nullptr) const;
    // The system printer the next document goes to; empty when it becomes a PDF.
    QString impressoraDoDocumento() const;
    // The printer chosen in the set-up dialog (empty: the system's default).
    const QString& impressoraEscolhida() const { return mEscolhida; }
    // The PDF file of the last document ended; empty when it went to a printer.
    const std::filesystem::path& ultimoPdf() const { return mUltimoPdf; }
    // Called with the file of every document that ends as a PDF (the desktop tells the user
    // where the paper went).
    void aoGravarPdf(std::function<void(const std::filesystem::path&)> aviso) { mAoGravarPdf = std::move(aviso); }
    std::filesystem::path pastaPdf() const;

private:
    void abrirDocumento();
    void fecharDocumento();
    QPainter& pintor();
    // The painter with a black pen of the current line width and no fill.
    QPainter& pintorDeLinhas();
    double pontosPorColuna() const;
    double pontosPorLinha() const;

    Opcoes mOpcoes;
    bool mTrackDefault = true;
    int mOrientacao = cRETRATO;
    double mX = 0, mY = 0;
    QString mFamilia;
    double mTamanho = 10;
    bool mNegrito = false;
    int mEspessura = 1;
    QString mEscolhida;
    std::unique_ptr<QPrinter> mPrinter;
    std::unique_ptr<QPainter> mPainter;
    int mPaginasPendentes = 0;
    std::filesystem::path mPdfAtual;
    std::filesystem::path mUltimoPdf;
    std::function<void(const std::filesystem::path&)> mAoGravarPdf;
    std::map<std::tuple<QString, double, bool>, QFont> mFontes;
};

}  // namespace zezav
