#include "core/S_Zivuda.h"

#include "core/Texto.h"
#include "core/ValorVerificacao.h"

namespace zezav {

std::string S_Zivuda::calculaHashcode(const std::string& strConteudo, std::uint32_t& lngHashDec,
                                      std::string& strHashDec) {
    std::string valor = valorVerificacaoTexto(strConteudo);
    lngHashDec = crc32Bytes(valor, crc32Bytes(paraWindows1252(strConteudo), lngHashDec));
    strHashDec = formatarValorVerificacao(lngHashDec);
    return valor;
}

std::string S_Zivuda::calculaHashXMLUnico(const std::string& strArquivo) { return valorVerificacaoTexto(strArquivo); }

}  // namespace zezav
