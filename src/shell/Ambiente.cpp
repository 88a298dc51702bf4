#include "shell/Ambiente.h"

#include <algorithm>
#include <cctype>

namespace zezav {

std::string AmbientePrograma::lerIntl(const std::string& chave) const {
    // The formats the program itself writes and reads, whatever the machine's locale.
    if (chave == "sShortDate") return "dd/MM/yyyy";
    if (chave == "iDate") return "1";
    if (chave == "sThousand") return ".";
    if (chave == "sDecimal") return ",";
    return std::string(cINTL_NAO_ACHOU);
}

VersaoWindows obterVersaoWindows(int plataforma, int maior, int menor, std::string_view textoServicePack) {
    VersaoWindows v;
    if (plataforma == 1) {
        v.codigo = menor == 0 ? 1 : menor == 10 ? 2 : menor == 90 ? 3 : 0;
        return v;
    }
    if (plataforma != 2) return v;
    switch (maior) {
        case 3: v.codigo = 4; break;
        case 4: v.codigo = 5; break;
        case 5: v.codigo = menor == 0 ? 6 : 7; break;
        case 6: v.codigo = 8; break;
        case 7: v.codigo = 9; break;
        default: v.codigo = 0;
    }
    // The service pack: the text up to its first NUL, trimmed and in capitals, is "SERVICE PACK n".
    std::string_view t = textoServicePack.substr(0, textoServicePack.find('\0'));
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    std::string m(t);
    std::transform(m.begin(), m.end(), m.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (int n = 1; n <= 7; ++n)
        if (m == "SERVICE PACK " + std::to_string(n)) v.servicePack = n;
    return v;
}

VersaoWindows obterVersaoWindows() { return {}; }

}  // namespace zezav
