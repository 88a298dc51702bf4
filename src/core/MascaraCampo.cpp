/*
 * Splits an input mask into places to fill and fixed characters, then converts between the full
 * text and the bare digits. texto and valor walk that list in opposite directions, a blank
 * standing for an unfilled place in both.
 */
#include "core/MascaraCampo.h"

#include <algorithm>

namespace zezav {

MascaraCampo::MascaraCampo(std::string_view mascara) : mMascara(mascara) {
    for (std::size_t i = 0; i < mascara.size(); ++i) {
        char c = mascara[i];
        // A backslash fixes the next character, even a 9; as the mask's last character it stands
        // for itself.
        if (c == '\\' && i + 1 < mascara.size()) {
            mPosicoesTexto.push_back({false, mascara[++i]});
        } else if (c == '9') {
            mPosicoesTexto.push_back({true, cBRANCO});
            ++mPosicoes;
        } else {
            mPosicoesTexto.push_back({false, c});
        }
    }
}

std::string MascaraCampo::formataMascaraAno(std::string_view ano) {
    bool quatroDigitos = ano.size() == 4;
    for (char c : ano) quatroDigitos = quatroDigitos && c >= '0' && c <= '9';
    if (!quatroDigitos) return std::string(cMASCARA_DATA);
    // Year digits are escaped, or the 9 of 2019 would become a fifth place to fill.
    std::string m = "99\\/99\\/";
    for (char c : ano) {
        m += '\\';
        m += c;
    }
    return m;
}

std::string MascaraCampo::texto(std::string_view valor) const {
    std::string r;
    r.reserve(mPosicoesTexto.size());
    std::size_t k = 0;
    for (const auto& p : mPosicoesTexto) {
        if (p.digito)
            r += k < valor.size() ? valor[k++] : cBRANCO;
        else
            r += p.literal;
    }
    return r;
}

// Only trailing blanks go; inner ones stay, so that texto puts later digits back in their places.
std::string MascaraCampo::valor(std::string_view texto) const {
    std::string r;
    for (std::size_t i = 0; i < mPosicoesTexto.size(); ++i)
        if (mPosicoesTexto[i].digito) r += i < texto.size() ? texto[i] : cBRANCO;
    while (!r.empty() && r.back() == cBRANCO) r.pop_back();
    return r;
}

std::vector<int> MascaraCampo::lugares() const {
    std::vector<int> r;
    for (std::size_t i = 0; i < mPosicoesTexto.size(); ++i)
        if (mPosicoesTexto[i].digito) r.push_back(static_cast<int>(i));
    return r;
}

int MascaraCampo::preenchidos(std::string_view valor) {
    int n = 0;
    for (char c : valor) n += c != cBRANCO;
    return n;
}

// No click lands past the last filled digit: for 12 and then blanks, 5 gives 2.
int MascaraCampo::lugarDoClique(std::string_view digitos, int lugar) {
    int fim = static_cast<int>(digitos.size());
    while (fim > 0 && digitos[static_cast<std::size_t>(fim - 1)] == cBRANCO) --fim;
    return std::max(0, std::min(lugar, fim));
}

}  // namespace zezav
