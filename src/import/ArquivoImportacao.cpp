/*
 * Splits an import file's text into records kept as offsets into that text, either from a string
 * in memory or from a file read whole.
 */
#include "import/ArquivoImportacao.h"

#include <fstream>
#include <iterator>

namespace zezav {

ArquivoImportacao::ArquivoImportacao(std::string texto) : mTexto(std::move(texto)) { dividir(); }

bool ArquivoImportacao::ler(const std::string& nomeArquivo) {
    // Cleared before opening, so a file that cannot be opened leaves no old records.
    mTexto.clear();
    mRegistros.clear();
    std::ifstream entrada(nomeArquivo, std::ios::binary);
    if (!entrada) return false;
    std::string texto((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    if (entrada.bad()) return false;
    mTexto = std::move(texto);
    dividir();
    return true;
}

void ArquivoImportacao::dividir() {
    const std::string_view texto = mTexto;
    std::size_t inicio = 0;
    // The "<=" admits record 32768, the one that lets ExcedeLimite see the excess.
    while (static_cast<int>(mRegistros.size()) <= cMAXIMO_REGISTROS) {
        // "AB\r\nCD\r\n\r\nEF\r\n" gives (0,2) and (4,2); at offset 8 the line is empty, so "EF"
        // is not read.
        const std::size_t fim = texto.find("\r\n", inicio);
        if (fim == std::string_view::npos || fim == inicio) break;
        mRegistros.emplace_back(inicio, fim - inicio);
        inicio = fim + 2;
    }
}

std::string_view ArquivoImportacao::Registro(int numero) const {
    if (numero < 1 || numero > Quantidade()) return {};
    const auto [inicio, tamanho] = mRegistros[static_cast<std::size_t>(numero - 1)];
    // The view points into mTexto and lasts only while that text is unchanged.
    return std::string_view(mTexto).substr(inicio, tamanho);
}

}  // namespace zezav
