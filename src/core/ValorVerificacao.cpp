/*
 * Encodes UTF-8 text as Windows-1252, runs zlib's CRC-32 over those bytes and prints the value in
 * decimal; a running check is continued with the number, not with its printed form.
 */
#include "core/ValorVerificacao.h"

#include <zlib.h>

#include <cstdio>

#include "core/Texto.h"

namespace zezav {

std::uint32_t crc32Bytes(std::string_view bytes, std::uint32_t anterior) {
    uLong crc = anterior;
    // zlib takes at most a uInt at a time.
    const auto* p = reinterpret_cast<const Bytef*>(bytes.data());
    std::size_t resta = bytes.size();
    while (resta > 0) {
        // Pieces of at most 1 GiB, each continuing the last one's crc; empty input returns
        // anterior unchanged.
        uInt parte = resta > 0x40000000u ? 0x40000000u : static_cast<uInt>(resta);
        crc = ::crc32(crc, p, parte);
        p += parte;
        resta -= parte;
    }
    return static_cast<std::uint32_t>(crc);
}

std::string formatarValorVerificacao(std::uint32_t valor) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%010u", static_cast<unsigned>(valor));
    return buf;
}

std::string valorVerificacaoTexto(std::string_view utf8, std::uint32_t anterior) {
    return formatarValorVerificacao(crc32Bytes(paraWindows1252(utf8), anterior));
}

}  // namespace zezav
