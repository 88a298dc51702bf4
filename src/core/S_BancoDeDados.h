#pragma once
// Service: stored-statement storage over plain files. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_Arquivo;
class S_Drive;
class S_Mensagem;

class S_BancoDeDados {
public:
    void ServicoArquivo(std::shared_ptr<S_Arquivo> servico) { mServicoArquivo = std::move(servico); }
    const std::shared_ptr<S_Arquivo>& ServicoArquivo() const { return mServicoArquivo; }
    void ServicoDrive(std::shared_ptr<S_Drive> servico) { mServicoDrive = std::move(servico); }
    const std::shared_ptr<S_Drive>& ServicoDrive() const { return mServicoDrive; }
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    const std::shared_ptr<S_Mensagem>& ServicoMensagem() const { return mServicoMensagem; }

private:
    Rastro mRastro{"S_BancoDeDados"};
    std::shared_ptr<S_Arquivo> mServicoArquivo;
    std::shared_ptr<S_Drive> mServicoDrive;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
};

}  // namespace zezav
