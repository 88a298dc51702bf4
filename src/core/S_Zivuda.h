#pragma once
// Service: transmission program and check values. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_Arquivo;
class S_Mensagem;

class S_Zivuda {
public:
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
