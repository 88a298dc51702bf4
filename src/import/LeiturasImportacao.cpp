/*
 * Slices, trims and tests record text through views into the caller's buffer, which must outlive
 * them. Numbers become digit strings, so their size cannot overflow. ValorNumerico normalises on
 * construction, and its comparison relies on that form.
 */
#include "import/LeiturasImportacao.h"

#include <algorithm>

namespace zezav {

namespace {
bool digito(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string_view campoRegistro(std::string_view registro, std::size_t deslocamento, std::size_t largura) {
    // substr throws when the offset lies past the end, so short records are answered here; an
    // excessive width is simply cut.
    if (deslocamento >= registro.size()) return {};
    return registro.substr(deslocamento, largura);
}

std::string_view apararBrancos(std::string_view texto) {
    while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
    return texto;
}

bool ehTextoNumerico(std::string_view texto) {
    texto = apararBrancos(texto);
    // Outer blanks are already gone, so " -5" passes, "- 5" fails on its inner blank, and a lone
    // "-" becomes empty and fails.
    if (!texto.empty() && texto.front() == '-') texto.remove_prefix(1);
    if (texto.empty()) return false;
    for (char c : texto)
        if (!digito(c)) return false;
    return true;
}

ValorNumerico::ValorNumerico(std::string_view texto) {
    std::size_t i = 0;
    auto pularBrancos = [&] {
        while (i < texto.size() && texto[i] == ' ') ++i;
    };
    pularBrancos();
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) mNegativo = texto[i++] == '-';
    bool ponto = false;
    for (;; ++i) {
        pularBrancos();
        if (i >= texto.size()) break;
        const char c = texto[i];
        if (c == '.' && !ponto) {
            ponto = true;
        } else if (digito(c)) {
            // "0012.50" collects "12" and "50", the latter cut to "5" after the loop.
            if (ponto) mFracao += c;
            else if (!mInteiro.empty() || c != '0') mInteiro += c;
        } else {
            break;
        }
    }
    while (!mFracao.empty() && mFracao.back() == '0') mFracao.pop_back();
    // Otherwise "-0" would sort below "0".
    if (zero()) mNegativo = false;
}

std::strong_ordering ValorNumerico::operator<=>(const ValorNumerico& outro) const {
    if (mNegativo != outro.mNegativo) return mNegativo ? std::strong_ordering::less : std::strong_ordering::greater;
    // Magnitudes: more integer digits is larger; then digit by digit, the fractions padded.
    std::strong_ordering magnitude = mInteiro.size() <=> outro.mInteiro.size();
    // With equal lengths, text order is numeric order.
    if (magnitude == 0) magnitude = mInteiro <=> outro.mInteiro;
    if (magnitude == 0) {
        const std::size_t n = std::max(mFracao.size(), outro.mFracao.size());
        std::string a = mFracao, b = outro.mFracao;
        a.resize(n, '0');
        b.resize(n, '0');
        magnitude = a <=> b;
    }
    if (!mNegativo) return magnitude;
    // Negatives reverse the order: -5 has a larger magnitude than -3 but is less.
    return magnitude == 0 ? magnitude : (magnitude < 0 ? std::strong_ordering::greater : std::strong_ordering::less);
}

bool pertenceLista(std::string_view lista, std::string_view valor) {
    std::string procurado;
    procurado.reserve(valor.size() + 2);
    // The bars stop "1" from matching inside "|10|"; a valor such as "a|b" would match two
    // adjacent entries.
    procurado += '|';
    procurado += valor;
    procurado += '|';
    return lista.find(procurado) != std::string_view::npos;
}

}  // namespace zezav
