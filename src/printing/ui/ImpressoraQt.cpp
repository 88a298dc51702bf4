#include "printing/ui/ImpressoraQt.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstdio>
#include <string>

#include "core/Programa.h"

namespace zezav {

namespace {

QString qt(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The margins a PDF page keeps, as a printer's unprintable border would.
const QMarginsF cMARGENS_PDF(6.35, 6.35, 6.35, 6.35);

QPageLayout layoutPdf(int orientacao) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       orientacao == 2 ? QPageLayout::Landscape : QPageLayout::Portrait, cMARGENS_PDF,
                       QPageLayout::Millimeter);
}

// A rule of width 2 is a thin line of 0.4 point.
constexpr double cPONTOS_POR_ESPESSURA = 0.2;

}  // namespace

ImpressoraQt::ImpressoraQt(Opcoes opcoes) : mOpcoes(std::move(opcoes)), mFamilia(QStringLiteral("Liberation Mono")) {}

ImpressoraQt::~ImpressoraQt() { KillDoc(); }

std::filesystem::path ImpressoraQt::pastaPdf() const {
    return mOpcoes.pastaPdf.empty() ? Programa::pasta() / std::string(cPASTA_PDF) : mOpcoes.pastaPdf;
}

QFont ImpressoraQt::fonte(QPaintDevice* dispositivo) const {
    QFont f(mFamilia);
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(mTamanho);
    f.setBold(mNegrito);
    f.setKerning(false);
    if (dispositivo) {
        // The spacing is given in the font's own pixel unit, which the device scales: measure
        // how far one unit moves a character, then ask for the difference in that unit.
        const double esperado =
            MetricaFonte::larguraCaractere(mTamanho) * dispositivo->logicalDpiX() / MetricaFonte::cCOLUNAS_POR_POLEGADA;
        const QString amostra(10, QLatin1Char('M'));
        const double real = QFontMetricsF(f, dispositivo).horizontalAdvance(amostra) / 10;
        QFont unidade = f;
        unidade.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        const double porUnidade = QFontMetricsF(unidade, dispositivo).horizontalAdvance(amostra) / 10 - real;
        if (porUnidade > 0) f.setLetterSpacing(QFont::AbsoluteSpacing, (esperado - real) / porUnidade);
    }
    return f;
}

void ImpressoraQt::FontName(const std::string& nome) {
    // Courier New is not shipped here: Liberation Mono has its metrics.
    mFamilia = nome == "Courier New" ? QStringLiteral("Liberation Mono") : qt(nome);
}
void ImpressoraQt::FontSize(double pontos) { mTamanho = pontos; }
void ImpressoraQt::FontBold(bool negrito) { mNegrito = negrito; }

QString ImpressoraQt::impressoraDoDocumento() const {
    if (mOpcoes.somentePdf) return {};
    const auto impressoras = QPrinterInfo::availablePrinterNames();
    if (impressoras.isEmpty()) return {};
    if (!mEscolhida.isEmpty() && impressoras.contains(mEscolhida)) return mEscolhida;
    const QString padrao = QPrinterInfo::defaultPrinterName();
    return padrao.isEmpty() ? impressoras.front() : padrao;
}

double ImpressoraQt::ScaleWidth() {
    const QPageLayout layout = mPrinter ? mPrinter->pageLayout() : layoutPdf(mOrientacao);
    return layout.paintRect(QPageLayout::Inch).width() * MetricaFonte::cCOLUNAS_POR_POLEGADA;
}

double ImpressoraQt::ScaleHeight() {
    const QPageLayout layout = mPrinter ? mPrinter->pageLayout() : layoutPdf(mOrientacao);
    return layout.paintRect(QPageLayout::Inch).height() * MetricaFonte::cLINHAS_POR_POLEGADA;
}

double ImpressoraQt::pontosPorColuna() const { return mPrinter->resolution() / MetricaFonte::cCOLUNAS_POR_POLEGADA; }
double ImpressoraQt::pontosPorLinha() const { return mPrinter->resolution() / MetricaFonte::cLINHAS_POR_POLEGADA; }

void ImpressoraQt::abrirDocumento() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QString nome = impressoraDoDocumento();
    std::filesystem::path pdf;
    if (!nome.isEmpty()) {
        printer->setPrinterName(nome);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageOrientation(mOrientacao == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    } else {
        std::error_code ec;
        std::filesystem::create_directories(pastaPdf(), ec);
        // The first free number: a file already there is never written over.
        for (int n = 1;; ++n) {
            char nomeArquivo[32];
            std::snprintf(nomeArquivo, sizeof nomeArquivo, "Impressao-%04d.pdf", n);
            pdf = pastaPdf() / nomeArquivo;
            if (!std::filesystem::exists(pdf, ec)) break;
        }
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(pdf.string()));
        printer->setPageLayout(layoutPdf(mOrientacao));
    }
    printer->setFullPage(false);
    printer->setDocName(QStringLiteral("Zezav"));
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer.get())) throw ErroImpressora("a impressora não iniciou o documento");
    mPrinter = std::move(printer);
    mPainter = std::move(painter);
    mPdfAtual = pdf;
}

QPainter& ImpressoraQt::pintor() {
    if (!mPainter) abrirDocumento();
    // A page ended by NewPage begins with the next output, so a document ended right after
    // NewPage has no blank last page.
    for (; mPaginasPendentes > 0; --mPaginasPendentes)
        if (!mPrinter->newPage()) throw ErroImpressora("a impressora não iniciou uma nova página");
    return *mPainter;
}

void ImpressoraQt::Print(std::string_view texto) {
    QPainter& p = pintor();
    // Fonts are worked out once per document and style: measuring them is not cheap.
    const auto chave = std::make_tuple(mFamilia, mTamanho, mNegrito);
    auto it = mFontes.find(chave);
    if (it == mFontes.end()) it = mFontes.emplace(chave, fonte(mPrinter.get())).first;
    const QFont& f = it->second;
    p.setFont(f);
    p.setPen(Qt::black);
    const double ascendente = QFontMetricsF(f, mPrinter.get()).ascent();
    const QString todo = qt(texto);
    const auto linhas = todo.split(QLatin1Char('\n'));
    for (QString linha : linhas) {
        if (linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
        // A tab prints as one blank column, as the engine measured it.
        linha.replace(QLatin1Char('\t'), QLatin1Char(' '));
        p.drawText(QPointF(mX * pontosPorColuna(), mY * pontosPorLinha() + ascendente), linha);
        mX = 0;
        mY += MetricaFonte::alturaLinha(mTamanho);
    }
}

QPainter& ImpressoraQt::pintorDeLinhas() {
    QPainter& p = pintor();
    QPen caneta(Qt::black);
    caneta.setWidthF(mEspessura * cPONTOS_POR_ESPESSURA / 72.0 * mPrinter->resolution());
    p.setPen(caneta);
    p.setBrush(Qt::NoBrush);
    return p;
}

void ImpressoraQt::Line(double x1, double y1, double x2, double y2) {
    QPainter& p = pintorDeLinhas();
    p.drawLine(QPointF(x1 * pontosPorColuna(), y1 * pontosPorLinha()), QPointF(x2 * pontosPorColuna(), y2 * pontosPorLinha()));
    mX = x2;
    mY = y2;
}

void ImpressoraQt::LineCaixa(double x1, double y1, double x2, double y2) {
    QPainter& p = pintorDeLinhas();
    p.drawRect(QRectF(QPointF(x1 * pontosPorColuna(), y1 * pontosPorLinha()),
                      QPointF(x2 * pontosPorColuna(), y2 * pontosPorLinha())));
    mX = x2;
    mY = y2;
}

void ImpressoraQt::NewPage() {
    pintor();
    ++mPaginasPendentes;
}

void ImpressoraQt::fecharDocumento() {
    // The next document starts at the top of its first page.
    mX = mY = 0;
    mPaginasPendentes = 0;
    mFontes.clear();
    mPainter.reset();
    mPrinter.reset();
    mPdfAtual.clear();
}

void ImpressoraQt::EndDoc() {
    if (!mPainter) return;
    const bool terminou = mPainter->end();
    const auto pdf = mPdfAtual;
    fecharDocumento();
    mUltimoPdf = pdf;
    if (!terminou) throw ErroImpressora("a impressora não concluiu o documento");
    if (!pdf.empty() && mAoGravarPdf) mAoGravarPdf(pdf);
}

void ImpressoraQt::KillDoc() noexcept {
    if (!mPainter) return;
    try {
        mPrinter->abort();
        if (mPainter->isActive()) mPainter->end();
        if (!mPdfAtual.empty()) {
            std::error_code ec;
            std::filesystem::remove(mPdfAtual, ec);
        }
    } catch (...) {
    }
    fecharDocumento();
}

int ImpressoraQt::QuantidadeImpressoras() {
    int n = mOpcoes.somentePdf ? 0 : static_cast<int>(QPrinterInfo::availablePrinterNames().size());
    // The PDF folder is the printer of last resort while files can be written there.
    std::error_code ec;
    std::filesystem::create_directories(pastaPdf(), ec);
    const QFileInfo pasta(QString::fromStdString(pastaPdf().string()));
    if (pasta.isDir() && pasta.isWritable()) ++n;
    return n;
}

bool ImpressoraQt::Configurar(const std::string& titulo, int contextoAjuda) {
    QPrinter printer(QPrinter::HighResolution);
    const QString atual = impressoraDoDocumento();
    if (!atual.isEmpty()) printer.setPrinterName(atual);
    QPrintDialog dialogo(&printer, mOpcoes.janela);
    dialogo.setWindowTitle(qt(titulo));
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialogo.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (mOpcoes.instalarAjuda) mOpcoes.instalarAjuda(&dialogo, contextoAjuda);
    if (dialogo.exec() != QDialog::Accepted) return false;
    // A system printer is kept for the next documents; choosing a file means no printer:
    // the documents become numbered PDFs again.
    mEscolhida = printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
    return true;
}

}  // namespace zezav
