#pragma once
// Electronic signature of a delivery receipt. The transmission program writes it into the
// receipt; the program checks it (S_Zivuda::TestaAssinaturaZivuda). The same routine serves
// both sides, so it is header-only and needs nothing but zlib: the stand-in transmission
// library of tools/ includes it without linking the program's libraries.
//
// The signature is a check value, not a proof of authorship: anyone can compute it. It shows
// that a receipt belongs to its delivery file (the company number and the delivery file's
// receipt number) and to the reception moment written beside it.

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace zezav {

// Ten digits derived from the identification number, the control number (the delivery file's
// receipt number) and the reception moment. The texts are ASCII digits on both sides.
inline std::string assinaturaRecibo(std::string_view ni, std::string_view controle, std::int32_t dia, std::int32_t mes,
                                    std::int32_t ano, std::int32_t hora, std::int32_t minuto, std::int32_t segundo) {
    char momento[96];
    std::snprintf(momento, sizeof momento, "|%02d%02d%04d|%02d%02d%02d", static_cast<int>(dia), static_cast<int>(mes),
                  static_cast<int>(ano), static_cast<int>(hora), static_cast<int>(minuto), static_cast<int>(segundo));
    std::string canonico = "VA5|";
    canonico.append(ni).append("|").append(controle).append(momento);
    uLong crc = ::crc32(0L, reinterpret_cast<const Bytef*>(canonico.data()), static_cast<uInt>(canonico.size()));
    char digitos[16];
    std::snprintf(digitos, sizeof digitos, "%010lu", static_cast<unsigned long>(crc & 0xFFFFFFFFul));
    return digitos;
}

// 1 when the signature is the one derived from the other eight arguments, 0 otherwise.
inline int VA5(std::string_view assinatura, std::string_view ni, std::string_view controle, std::int32_t dia,
               std::int32_t mes, std::int32_t ano, std::int32_t hora, std::int32_t minuto, std::int32_t segundo) {
    return assinatura == assinaturaRecibo(ni, controle, dia, mes, ano, hora, minuto, segundo) ? 1 : 0;
}

}  // namespace zezav
