#pragma once
// Service: profiles. One process-wide instance, reached through F_Servicos. It keeps nothing
// between calls: every statement gets its own profile, sheets and contents.

#include <memory>
#include <string>

#include "core/Depuracao.h"
#include "model/estrutura/Perfil.h"
#include "model/estrutura/PerfilChave.h"

namespace zezav {

class S_Ficha;
class S_Mensagem;

class S_Perfil {
public:
    // The sheet service that builds the profile's sheets.
    void ServicoFicha(std::shared_ptr<S_Ficha> servico) { mServicoFicha = std::move(servico); }
    const std::shared_ptr<S_Ficha>& ServicoFicha() const { return mServicoFicha; }
    // The message service that shows the "no profile" warning.
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    const std::shared_ptr<S_Mensagem>& ServicoMensagem() const { return mServicoMensagem; }

    // A new profile for the key with fresh sheets, from the program folder's profile tables;
    // nullptr when no profile matches (the user is warned) or a table cannot be read. The
    // caller owns it.
    std::unique_ptr<Perfil> obterPorChave(const PerfilChave& chave);
    // Nothing is cached, so there is nothing to discard after a table update.
    void recarregarPerfil() {}

private:
    Rastro mRastro{"S_Perfil"};
    std::shared_ptr<S_Ficha> mServicoFicha;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
};

}  // namespace zezav
