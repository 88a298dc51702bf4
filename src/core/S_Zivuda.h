#pragma once
// Service: transmission program and check values. One process-wide instance, reached through F_Servicos.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Depuracao.h"

namespace zezav {

class S_Arquivo;
class S_Mensagem;

class S_Zivuda {
public:
    // Length of a check value.
    static constexpr int TAMANHO_HASHCODE = 10;
    // Check value of a text: CRC-32 of its Windows-1252 bytes, ten digits with leading zeros.
    // The running value lngHashDec/strHashDec advances over the text followed by its check value.
    std::string calculaHashcode(const std::string& strConteudo, std::uint32_t& lngHashDec, std::string& strHashDec);
    // The same check value of a whole text (a table-update file).
    std::string calculaHashXMLUnico(const std::string& strArquivo);

    void ServicoArquivo(std::shared_ptr<S_Arquivo> servico) { mServicoArquivo = std::move(servico); }
    const std::shared_ptr<S_Arquivo>& ServicoArquivo() const { return mServicoArquivo; }
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    const std::shared_ptr<S_Mensagem>& ServicoMensagem() const { return mServicoMensagem; }

private:
    Rastro mRastro{"S_Zivuda"};
    std::shared_ptr<S_Arquivo> mServicoArquivo;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
};

}  // namespace zezav
