#pragma once
// Service: files, INI settings, reference-table integrity and table updates.
// Two areas share this class and keep to their own sections: text files, INI and writing
// files; reference tables, check values and table updates.

#include <memory>

#include "core/Depuracao.h"

namespace zezav {

class S_Drive;
class S_Mensagem;
class S_Zivuda;

class S_Arquivo {
public:
    // ---------------------------------------------------------------- injected services
    void ServicoZivuda(std::shared_ptr<S_Zivuda> servico) { mServicoZivuda = std::move(servico); }
    const std::shared_ptr<S_Zivuda>& ServicoZivuda() const { return mServicoZivuda; }
    void ServicoDrive(std::shared_ptr<S_Drive> servico) { mServicoDrive = std::move(servico); }
    const std::shared_ptr<S_Drive>& ServicoDrive() const { return mServicoDrive; }
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    const std::shared_ptr<S_Mensagem>& ServicoMensagem() const { return mServicoMensagem; }

    // ---------------------------------------------------------------- text files, INI, writing files



    // ---------------------------------------------------------------- tables, check values, updates



private:
    Rastro mRastro{"S_Arquivo"};
    std::shared_ptr<S_Zivuda> mServicoZivuda;
    std::shared_ptr<S_Drive> mServicoDrive;
    std::shared_ptr<S_Mensagem> mServicoMensagem;

    // ---------------------------------------------------------------- text files state



    // ---------------------------------------------------------------- tables state


};

}  // namespace zezav
