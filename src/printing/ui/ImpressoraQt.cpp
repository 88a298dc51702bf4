#include "printing/ui/ImpressoraQt.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/Programa.h"

namespace zezav {

namespace {

QString qt(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The margins a PDF page keeps, as a printer's unprintable border would.
const QMarginsF cMARGENS_PDF(6.35, 6.35, 6.35, 6.35);

QPageLayout layoutPdf(int orientacao, const QMarginsF& margens = cMARGENS_PDF) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       orientacao == 2 ? QPageLayout::Landscape : QPageLayout::Portrait, margens,
                       QPageLayout::Millimeter);
}

// A rule of width 2 is a thin line of 0.4 point.
constexpr double cPONTOS_POR_ESPESSURA = 0.2;

}  // namespace

ImpressoraQt::ImpressoraQt(Opcoes opcoes) : mOpcoes(std::move(opcoes)), mFamilia(QStringLiteral("Liberation Mono")) {
    if (!mOpcoes.sistema && !mOpcoes.somentePdf) mOpcoes.sistema = sistemaImpressaoDoComputador();
    if (!mOpcoes.ini.empty()) mAjustes = lerAjustesImpressora(mOpcoes.ini);
}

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

std::string ImpressoraQt::impressoraDoDocumento() const {
    if (mOpcoes.somentePdf || mAjustes.arquivoPdf || !mOpcoes.sistema) return {};
    const auto impressoras = mOpcoes.sistema->impressoras();
    if (impressoras.empty()) return {};
    auto existe = [&](const std::string& nome) {
        return !nome.empty() && std::find(impressoras.begin(), impressoras.end(), nome) != impressoras.end();
    };
    // A printer chosen that has gone since: the system's default.
    if (existe(mAjustes.impressora)) return mAjustes.impressora;
    const std::string padrao = mOpcoes.sistema->impressoraPadrao();
    return existe(padrao) ? padrao : impressoras.front();
}

void ImpressoraQt::ajustes(const AjustesImpressora& ajustes) {
    mAjustes = ajustes;
    if (!mOpcoes.ini.empty()) gravarAjustesImpressora(mOpcoes.ini, mAjustes);
}

QPageLayout ImpressoraQt::layoutDaImpressora(const std::string& impressora) const {
    if (impressora.empty()) return layoutPdf(mOrientacao);
    const auto m = mOpcoes.sistema->margens(impressora);
    return layoutPdf(mOrientacao, QMarginsF(m.esquerda, m.superior, m.direita, m.inferior));
}

QPageLayout ImpressoraQt::layoutAtual() const {
    return mPrinter ? mPrinter->pageLayout() : layoutDaImpressora(impressoraDoDocumento());
}

double ImpressoraQt::ScaleWidth() {
    return layoutAtual().paintRect(QPageLayout::Inch).width() * MetricaFonte::cCOLUNAS_POR_POLEGADA;
}

double ImpressoraQt::ScaleHeight() {
    return layoutAtual().paintRect(QPageLayout::Inch).height() * MetricaFonte::cLINHAS_POR_POLEGADA;
}

double ImpressoraQt::pontosPorColuna() const { return mPrinter->resolution() / MetricaFonte::cCOLUNAS_POR_POLEGADA; }
double ImpressoraQt::pontosPorLinha() const { return mPrinter->resolution() / MetricaFonte::cLINHAS_POR_POLEGADA; }

std::filesystem::path ImpressoraQt::proximoPdf() const {
    std::error_code ec;
    // The first free number: a file already there is never written over.
    for (int n = 1;; ++n) {
        char nomeArquivo[32];
        std::snprintf(nomeArquivo, sizeof nomeArquivo, "Impressao-%04d.pdf", n);
        const auto pdf = pastaPdf() / nomeArquivo;
        if (!std::filesystem::exists(pdf, ec)) return pdf;
    }
}

void ImpressoraQt::abrirDocumento() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const std::string nome = impressoraDoDocumento();
    std::filesystem::path pdf;
    std::unique_ptr<QTemporaryFile> temporario;
    if (!nome.empty()) {
        // A printer that takes no job now fails the document before a page is drawn.
        if (const std::string motivo = mOpcoes.sistema->recusa(nome); !motivo.empty())
            throw ErroImpressora("a impressora " + nome + " recusou o trabalho: " + motivo);
        // The document is drawn into a file of its own and handed over whole when it ends.
        temporario = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/zezav-XXXXXX.pdf"));
        if (!temporario->open()) throw ErroImpressora("não foi possível criar o arquivo do trabalho de impressão");
        temporario->close();
        pdf = temporario->fileName().toStdString();
    } else {
        std::error_code ec;
        std::filesystem::create_directories(pastaPdf(), ec);
        pdf = proximoPdf();
    }
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(pdf.string()));
    printer->setPageLayout(layoutDaImpressora(nome));
    printer->setFullPage(false);
    printer->setDocName(qt(mNomeDocumento));
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer.get())) throw ErroImpressora("a impressora não iniciou o documento");
    mPrinter = std::move(printer);
    mPainter = std::move(painter);
    mPdfAtual = pdf;
    mImpressoraAtual = nome;
    mTemporario = std::move(temporario);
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
    mImpressoraAtual.clear();
    mTemporario.reset();
}

void ImpressoraQt::EndDoc() {
    if (!mPainter) return;
    const bool terminou = mPainter->end();
    const auto pdf = mPdfAtual;
    const std::string impressora = mImpressoraAtual;
    // The job's file lives until the system has taken its copy (or refused it).
    const std::unique_ptr<QTemporaryFile> temporario = std::move(mTemporario);
    fecharDocumento();
    mUltimoPdf = impressora.empty() ? pdf : std::filesystem::path();
    if (!terminou) throw ErroImpressora("a impressora não concluiu o documento");
    if (!impressora.empty()) {
        const std::string motivo = mOpcoes.sistema->enviar({impressora, pdf, mNomeDocumento, opcoesTrabalho(mAjustes)});
        if (!motivo.empty())
            throw ErroImpressora("o sistema de impressão não aceitou o trabalho em " + impressora + ": " + motivo);
        return;
    }
    if (mAoGravarPdf) mAoGravarPdf(pdf, mAjustes.arquivoPdf && !mOpcoes.somentePdf);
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
    int n = mOpcoes.somentePdf || !mOpcoes.sistema ? 0 : static_cast<int>(mOpcoes.sistema->impressoras().size());
    // The PDF folder is the printer of last resort while files can be written there.
    std::error_code ec;
    std::filesystem::create_directories(pastaPdf(), ec);
    const QFileInfo pasta(QString::fromStdString(pastaPdf().string()));
    if (pasta.isDir() && pasta.isWritable()) ++n;
    return n;
}

void ImpressoraQt::aplicarAjustes(QPrinter& printer, const AjustesImpressora& a) {
    printer.setCopyCount(a.copias);
    printer.setCollateCopies(a.agrupar);
    printer.setPageOrder(a.inverter ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    switch (a.frenteVerso) {
        case AjustesImpressora::FrenteVerso::Nenhum: printer.setDuplex(QPrinter::DuplexNone); break;
        case AjustesImpressora::FrenteVerso::LadoLongo: printer.setDuplex(QPrinter::DuplexLongSide); break;
        case AjustesImpressora::FrenteVerso::LadoCurto: printer.setDuplex(QPrinter::DuplexShortSide); break;
    }
    printer.setColorMode(a.tonsDeCinza ? QPrinter::GrayScale : QPrinter::Color);
    printer.setPrintRange(QPrinter::AllPages);
}

AjustesImpressora ImpressoraQt::ajustesDoDialogo(const QPrinter& printer, const AjustesImpressora& anterior) {
    AjustesImpressora a = anterior;
    a.arquivoPdf = printer.outputFormat() == QPrinter::PdfFormat;
    if (!a.arquivoPdf) a.impressora = printer.printerName().toStdString();
    a.copias = std::clamp(printer.copyCount(), 1, AjustesImpressora::cMAXIMO_COPIAS);
    a.agrupar = printer.collateCopies();
    a.inverter = printer.pageOrder() == QPrinter::LastPageFirst;
    switch (printer.duplex()) {
        case QPrinter::DuplexLongSide:
        case QPrinter::DuplexAuto: a.frenteVerso = AjustesImpressora::FrenteVerso::LadoLongo; break;
        case QPrinter::DuplexShortSide: a.frenteVerso = AjustesImpressora::FrenteVerso::LadoCurto; break;
        default: a.frenteVerso = AjustesImpressora::FrenteVerso::Nenhum; break;
    }
    a.tonsDeCinza = printer.colorMode() == QPrinter::GrayScale;
    return a;
}

// Keeps the set-up dialog to what the next jobs use, again after each of Qt's own updates of
// its controls, and tells whether the user picked an entry of its printer list. The dialog owns
// it; what it tells is read after exec().
class ControleConfiguracao : public QObject {
public:
    ControleConfiguracao(QPrintDialog& dialogo, bool destinoPdf, QString pastaPdf, QString proximoPdf)
        : QObject(&dialogo),
          mDialogo(dialogo),
          mImpressoras(qobject_cast<QComboBox*>(controle("printers"))),
          mDestinoPdf(destinoPdf),
          mPastaPdf(std::move(pastaPdf)),
          mProximoPdf(std::move(proximoPdf)) {
        desligarOpcoes();
        if (mImpressoras) {
            // The dialog sets its controls up again when the printer changes: this runs after it.
            connect(mImpressoras, &QComboBox::currentIndexChanged, this, &ControleConfiguracao::ajustar,
                    Qt::QueuedConnection);
            connect(mImpressoras, &QComboBox::activated, this, &ControleConfiguracao::aoEscolher);
        }
        mDialogo.installEventFilter(this);
        ajustar();
    }

    // The user picked an entry of the printer list, even the one it opened on.
    bool entradaEscolhida() const { return mEscolhida; }

private:
    // The dialog shows and enables its controls itself each time it is shown: this runs after it.
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == &mDialogo && evento->type() == QEvent::Show)
            QMetaObject::invokeMethod(this, &ControleConfiguracao::aoAbrir, Qt::QueuedConnection);
        return false;
    }

    // Not offered, since the next jobs would not use them: the printer's own properties (the
    // page is always A4 portrait) and which pages print (the set-up outlasts the document at
    // hand, and a range kept for the next documents would leave pages out of them unseen). The
    // options hide the properties, the current page and the selection; the print range group
    // stays in sight whatever they say (see ajustar).
    void desligarOpcoes() {
        mDialogo.setOption(QAbstractPrintDialog::PrintShowPageSize, false);
        mDialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
        mDialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
        mDialogo.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    }

    // Once shown, the dialog has chosen the system's default printer even for a PDF printer:
    // the PDF entry is chosen the first time when the next documents become PDF files.
    void aoAbrir() {
        if (!mAberto && mImpressoras && mDestinoPdf)
            if (const int entrada = entradaPdf(); entrada >= 0) mImpressoras->setCurrentIndex(entrada);
        mAberto = true;
        ajustar();
    }

    // A pick by the user (the dialog's own changes do not activate the list).
    void aoEscolher() { mEscolhida = true; }

    void ajustar() {
        // What no option reaches is found by the names Qt gives its controls; a control that is
        // not found is left as it is. The print range group (all pages, a range, a list of pages,
        // odd or even pages): Qt's dialog shows it each time the dialog is shown, whatever the
        // options say. The output file: the PDF files are numbered in the PDF folder.
        for (const char* nome : {"gbPrintRange", "lOutput", "filename", "fileBrowser"})
            if (QWidget* w = controle(nome)) w->hide();
        // The dialog checks its output file on OK: the next numbered file, which does not exist.
        if (auto* nome = qobject_cast<QLineEdit*>(controle("filename"))) nome->setText(mProximoPdf);
        // Accepting sets the printer up; nothing prints.
        if (auto* botoes = mDialogo.findChild<QDialogButtonBox*>())
            if (QPushButton* ok = botoes->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
        // The PDF entry writes the numbered files of the PDF folder, which copies, sides and
        // colour do not apply to.
        const bool pdf = mImpressoras && mImpressoras->currentIndex() == entradaPdf();
        if (QWidget* abas = controle("tabs")) abas->setEnabled(!pdf);
        if (auto* local = qobject_cast<QLabel*>(controle("location")); local && pdf) local->setText(mPastaPdf);
    }

    // The PDF entry is the one that names no printer of the system; -1 when there is none.
    int entradaPdf() const {
        if (!mImpressoras) return -1;
        const QStringList sistema = QPrinterInfo::availablePrinterNames();
        for (int i = mImpressoras->count() - 1; i >= 0; --i)
            if (!mImpressoras->itemText(i).isEmpty() && !sistema.contains(mImpressoras->itemText(i))) return i;
        return -1;
    }

    QWidget* controle(const char* nome) const { return mDialogo.findChild<QWidget*>(QString::fromLatin1(nome)); }

    QPrintDialog& mDialogo;
    QComboBox* const mImpressoras;
    const bool mDestinoPdf;
    const QString mPastaPdf, mProximoPdf;
    bool mAberto = false;
    bool mEscolhida = false;
};

const ControleConfiguracao* ImpressoraQt::prepararDialogo(QPrintDialog& dialogo, bool destinoPdf) const {
    // A child of the dialog: it goes with it.
    return new ControleConfiguracao(dialogo, destinoPdf, QString::fromStdString(pastaPdf().string()),
                                     QString::fromStdString(proximoPdf().string()));
}

bool ImpressoraQt::Configurar(const std::string& titulo, int contextoAjuda) {
    std::error_code ec;
    std::filesystem::create_directories(pastaPdf(), ec);
    QPrinter printer(QPrinter::HighResolution);
    // The dialog opens on the destination of the next document.
    const std::string atual = impressoraDoDocumento();
    if (!atual.empty())
        printer.setPrinterName(QString::fromStdString(atual));
    else
        printer.setOutputFileName(QString::fromStdString(proximoPdf().string()));
    aplicarAjustes(printer, mAjustes);
    // With the printing system down or without printers the window offers the PDF files
    // alone: accepting it then is no choice of the user's, and the choice made before stays
    // for when the printers are back.
    const bool semImpressoras = mOpcoes.somentePdf || !mOpcoes.sistema || mOpcoes.sistema->impressoras().empty();
    QPrintDialog dialogo(&printer, mOpcoes.janela);
    dialogo.setWindowTitle(qt(titulo));
    const ControleConfiguracao* controle = prepararDialogo(dialogo, atual.empty());
    if (mOpcoes.instalarAjuda) mOpcoes.instalarAjuda(&dialogo, contextoAjuda);
    if (dialogo.exec() != QDialog::Accepted) return false;
    if (semImpressoras && !controle->entradaEscolhida()) return true;
    // The printer and its settings, for the next documents and the next runs of the program.
    ajustes(ajustesDoDialogo(printer, mAjustes));
    return true;
}

}  // namespace zezav
