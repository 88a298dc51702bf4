#pragma once
// Reads the PDF files the desktop printer writes, with poppler's command-line tools: the text
// (in reading order, pages separated by form feeds), the page count, and page images.

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace zezav::teste {

inline std::string executarComando(const std::string& comando) {
    std::string saida;
    if (FILE* f = popen(comando.c_str(), "r")) {
        char bloco[4096];
        std::size_t n;
        while ((n = fread(bloco, 1, sizeof bloco, f)) > 0) saida.append(bloco, n);
        pclose(f);
    }
    return saida;
}

// A folder of its own under the system's temporary folder, removed with everything in it.
class PastaTemporaria {
public:
    PastaTemporaria() {
        mPasta = std::filesystem::temp_directory_path() / ("zezav-pdf-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(mPasta);
    }
    ~PastaTemporaria() {
        std::error_code ec;
        std::filesystem::remove_all(mPasta, ec);
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;
    const std::filesystem::path& operator()() const { return mPasta; }

private:
    std::filesystem::path mPasta;
};

inline std::string aspas(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// The text of the PDF laid out as printed (-layout); each page ends with a form feed.
inline std::string textoPdf(const std::filesystem::path& pdf) {
    return executarComando("pdftotext -layout " + aspas(pdf) + " - 2>/dev/null");
}

inline int paginasPdf(const std::filesystem::path& pdf) {
    const std::string info = executarComando("pdfinfo " + aspas(pdf) + " 2>/dev/null");
    auto p = info.find("Pages:");
    return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
}

// PNG images of the first pages, named <prefixo>-<n>.png.
inline void imagensPdf(const std::filesystem::path& pdf, const std::filesystem::path& prefixo, int ultimaPagina) {
    std::filesystem::create_directories(prefixo.parent_path());
    executarComando("pdftoppm -png -r 72 -f 1 -l " + std::to_string(ultimaPagina) + " " + aspas(pdf) + " " +
                    aspas(prefixo) + " 2>/dev/null");
}

}  // namespace zezav::teste
