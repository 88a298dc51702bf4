#pragma once
// Service: statement lifecycle. One process-wide instance, reached through F_Servicos.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class P_Demonstrativo;
class S_Arquivo;
class S_CNPJ;
class S_Calendario;
class S_Drive;
class S_Mensagem;

class S_Demonstrativo {
public:
    void ServicoCalendario(std::shared_ptr<S_Calendario> servico) { mServicoCalendario = std::move(servico); }
    const std::shared_ptr<S_Calendario>& ServicoCalendario() const { return mServicoCalendario; }
    void PersistenciaDemonstrativo(std::shared_ptr<P_Demonstrativo> servico) { mPersistenciaDemonstrativo = std::move(servico); }
    const std::shared_ptr<P_Demonstrativo>& PersistenciaDemonstrativo() const { return mPersistenciaDemonstrativo; }
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    const std::shared_ptr<S_Mensagem>& ServicoMensagem() const { return mServicoMensagem; }
    void ServicoDrive(std::shared_ptr<S_Drive> servico) { mServicoDrive = std::move(servico); }
    const std::shared_ptr<S_Drive>& ServicoDrive() const { return mServicoDrive; }
    void ServicoCNPJ(std::shared_ptr<S_CNPJ> servico) { mServicoCNPJ = std::move(servico); }
    const std::shared_ptr<S_CNPJ>& ServicoCNPJ() const { return mServicoCNPJ; }
    void ServicoArquivo(std::shared_ptr<S_Arquivo> servico) { mServicoArquivo = std::move(servico); }
    const std::shared_ptr<S_Arquivo>& ServicoArquivo() const { return mServicoArquivo; }

private:
    Rastro mRastro{"S_Demonstrativo"};
    std::shared_ptr<S_Calendario> mServicoCalendario;
    std::shared_ptr<P_Demonstrativo> mPersistenciaDemonstrativo;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<S_Drive> mServicoDrive;
    std::shared_ptr<S_CNPJ> mServicoCNPJ;
    std::shared_ptr<S_Arquivo> mServicoArquivo;
};

}  // namespace zezav
