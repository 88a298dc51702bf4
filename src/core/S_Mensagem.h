#pragma once
// Service: message table and message boxes. Every failure or question the user sees goes
// through exibeMensagemErro with a six-digit message code.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Depuracao.h"
#include "core/ICaixaMensagem.h"

namespace zezav {

using Substituto = std::optional<std::string>;

class S_Mensagem {
public:
    // Finished text of a code with its substitutes.
    std::string obtemTextoMensagemErro(const std::string& CodigoErro, const Substituto& Substituto1 = {},
                                       const Substituto& Substituto2 = {}, const Substituto& Substituto3 = {},
                                       const Substituto& Substituto4 = {});
    // Shows a modal box with the text of the code; Botoes are the style flags (Botao::...).
    // Without a title the main window's caption is used. Returns the button pressed.
    int exibeMensagemErro(const std::string& CodigoErro, int Botoes = 0, const Substituto& Titulo = {},
                          const Substituto& Substituto1 = {}, const Substituto& Substituto2 = {},
                          const Substituto& Substituto3 = {}, const Substituto& Substituto4 = {});

    // The box messages are shown in (desktop box, or a scripted one in tests).
    void CaixaMensagem(std::shared_ptr<ICaixaMensagem> caixa) { mCaixa = std::move(caixa); }
    const std::shared_ptr<ICaixaMensagem>& CaixaMensagem() const { return mCaixa; }
    // Gives the main window's caption, the title of a box shown without one.
    void TituloPadrao(std::function<std::string()> titulo) { mTituloPadrao = std::move(titulo); }

private:
    Rastro mRastro{"S_Mensagem"};
    std::shared_ptr<ICaixaMensagem> mCaixa;
    std::function<std::string()> mTituloPadrao;
};

}  // namespace zezav
