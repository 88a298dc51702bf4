// The printing system of the computer: CUPS, asked through its own library (libcups2), since
// Qt hands a job to it without looking at the answer.
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <cstring>

#include "printing/ui/SistemaImpressao.h"

namespace zezav {

namespace {

// The longest job name the printing system takes (an IPP name).
constexpr std::size_t cMAXIMO_NOME_TRABALHO = 255;

// Qt names a printer's instance "printer/instance"; the system takes them apart.
struct NomeImpressora {
    std::string nome;
    std::string instancia;
    // With "laser/frente" nome becomes "laser" and instancia "frente"; without a slash find gives
    // npos, so substr takes the whole text and instancia stays empty.
    explicit NomeImpressora(const std::string& impressora) {
        const auto barra = impressora.find('/');
        nome = impressora.substr(0, barra);
        if (barra != std::string::npos) instancia = impressora.substr(barra + 1);
    }
    // CUPS takes a null instance as the printer's primary one, so an empty text is turned into
    // null. The pointer belongs to this object and is valid only while it lives.
    const char* ponteiroInstancia() const { return instancia.empty() ? nullptr : instancia.c_str(); }
};

// The system's last error, in its own words.
std::string ultimoErro(const char* padrao) {
    // CUPS keeps only the error of its latest request, so this has to run before another request
    // replaces it. The fallback text covers a null or empty message.
    const char* texto = cupsLastErrorString();
    return texto && *texto ? std::string(texto) : std::string(padrao);
}

// A UTF-8 text cut to at most maximo bytes, never inside a character.
std::string cortarUtf8(std::string texto, std::size_t maximo) {
    if (texto.size() <= maximo) return texto;
    // texto[fim] is the first byte dropped. While it is a continuation byte (10xxxxxx) the cut
    // would split a character, so fim moves back to that character's lead byte. With a two-byte
    // character at 254 and 255 and a limit of 255, fim ends at 254 and the character goes whole.
    std::size_t fim = maximo;
    while (fim > 0 && (static_cast<unsigned char>(texto[fim]) & 0xC0) == 0x80) --fim;
    texto.resize(fim);
    return texto;
}

// Holds no state between calls, so an answer of recusa may have changed when enviar runs; the
// result of enviar is the one that counts.
class SistemaImpressaoCups final : public ISistemaImpressao {
public:
    std::vector<std::string> impressoras() override {
        std::vector<std::string> nomes;
        for (const QString& n : QPrinterInfo::availablePrinterNames()) nomes.push_back(n.toStdString());
        return nomes;
    }

    std::string impressoraPadrao() override { return QPrinterInfo::defaultPrinterName().toStdString(); }

    std::string recusa(const std::string& impressora) override {
        const NomeImpressora n(impressora);
        cups_dest_t* destino = cupsGetNamedDest(CUPS_HTTP_DEFAULT, n.nome.c_str(), n.ponteiroInstancia());
        if (!destino) return ultimoErro("a impressora não foi encontrada");
        std::string motivo;
        // Only an explicit "false" refuses. A printer that does not report the option counts as
        // accepting, and a paused one is not refused for being paused.
        const char* aceita = cupsGetOption("printer-is-accepting-jobs", destino->num_options, destino->options);
        if (aceita && std::strcmp(aceita, "false") == 0) {
            motivo = "a impressora não aceita trabalhos";
            if (const char* razao = cupsGetOption("printer-state-reasons", destino->num_options, destino->options))
                motivo += std::string(" (") + razao + ")";
        }
        // motivo holds copies of the option texts, which belong to destino and are gone after
        // this.
        cupsFreeDests(1, destino);
        return motivo;
    }

    std::string enviar(const TrabalhoImpressao& trabalho) override {
        const NomeImpressora n(trabalho.impressora);
        cups_option_t* opcoes = nullptr;
        // cupsAddOption may move the array and returns the new count, so both go back in on each
        // turn and both are needed to free it.
        int quantidade = 0;
        for (const auto& [nome, valor] : trabalho.opcoes)
            quantidade = cupsAddOption(nome.c_str(), valor.c_str(), quantidade, &opcoes);
        const std::string titulo = cortarUtf8(trabalho.nome, cMAXIMO_NOME_TRABALHO);
        const int numero =
            cupsPrintFile(n.nome.c_str(), trabalho.arquivo.c_str(), titulo.c_str(), quantidade, opcoes);
        cupsFreeOptions(quantidade, opcoes);
        // cupsPrintFile returns the job's number, or 0 when the job was not created.
        return numero > 0 ? std::string() : ultimoErro("o sistema de impressão não aceitou o trabalho");
    }

    Margens margens(const std::string& impressora) override {
        QPrinter printer(QPrinter::HighResolution);
        const QString nome = QString::fromStdString(impressora);
        printer.setPrinterName(nome);
        // Qt may not take the name given, or may switch to PDF output. The margins would then be
        // those of another device, so the default 6.35 mm border is returned.
        if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName() != nome) return {};
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
        return {m.left(), m.top(), m.right(), m.bottom()};
    }
};

}  // namespace

std::shared_ptr<ISistemaImpressao> sistemaImpressaoDoComputador() { return std::make_shared<SistemaImpressaoCups>(); }

}  // namespace zezav
