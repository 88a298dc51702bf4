#pragma once
// Service: message table and message boxes. Every failure or question the user sees goes
// through exibeMensagemErro with a six-digit message code.
//
// The table is loaded on first use from mensagens.xml (verified read) and kept until
// recarregarMensagens. A code that is not in the table never fails: its text becomes the
// description of the run-time error of that number, or "ERRO: Mensagem não encontrada".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Depuracao.h"
#include "core/F_Mensagem.h"
#include "core/ICaixaMensagem.h"
#include "core/IDialogoZivuda.h"

namespace zezav {

using Substituto = std::optional<std::string>;

class S_Mensagem {
public:
    // Empties the table and loads it again from the file at once.
    void recarregarMensagens();
    // The table's record for the code, or nothing. Its Descricao has its line breaks ("##")
    // in place; the record is shared and read-only, so no caller changes it for the others.
    std::shared_ptr<const Mensagem> obterMensagemPorCodigo(std::string CodigoErro);
    // Finished text of a code with its substitutes: "##" becomes CRLF; "#k" becomes substitute
    // k, for the substitutes given in order up to the first missing one.
    std::string obtemTextoMensagemErro(const std::string& CodigoErro, const Substituto& Substituto1 = {},
                                       const Substituto& Substituto2 = {}, const Substituto& Substituto3 = {},
                                       const Substituto& Substituto4 = {});
    // Shows a modal box with the text of the code; Botoes are the style flags (Botao::...).
    // Without a title the main window's caption is used. Returns the button pressed.
    int exibeMensagemErro(const std::string& CodigoErro, int Botoes = 0, const Substituto& Titulo = {},
                          const Substituto& Substituto1 = {}, const Substituto& Substituto2 = {},
                          const Substituto& Substituto3 = {}, const Substituto& Substituto4 = {});
    // Message code of a run-time error number ("005040" for 53); any other number gives its
    // own decimal text ("13").
    static std::string obtemCodigoErroPorNumeroErroVB(std::int32_t intNumeroErroVB);
    // Shows the transmission-result dialog; returns 1 (OK), 6 (Yes) or 7 (No).
    int ExibeMensagemZivuda(const std::string& Identificacao, const std::string& Mensagem,
                            const std::string& ComplementoMensagem, bool Botoes, const std::string& Titulo);

    // The box messages are shown in (desktop box, or a scripted one in tests).
    void CaixaMensagem(std::shared_ptr<ICaixaMensagem> caixa) { mCaixa = std::move(caixa); }
    const std::shared_ptr<ICaixaMensagem>& CaixaMensagem() const { return mCaixa; }
    // The transmission-result dialog (desktop dialog, or a scripted one in tests).
    void DialogoZivuda(std::shared_ptr<IDialogoZivuda> dialogo) { mDialogoZivuda = std::move(dialogo); }
    // Gives the main window's caption, the title of a box shown without one.
    void TituloPadrao(std::function<std::string()> titulo) { mTituloPadrao = std::move(titulo); }
    // Path of mensagens.xml; the program folder's table unless set.
    void XMLMensagens(std::string caminho) { mXMLMensagens = std::move(caminho); }

    // Platform description of a run-time error number ("" when there is none).
    static std::string descricaoErroExecucao(long numero);

private:
    bool carregar();
    std::string textoDoCodigo(const std::string& codigo);

    Rastro mRastro{"S_Mensagem"};
    std::shared_ptr<ICaixaMensagem> mCaixa;
    std::shared_ptr<IDialogoZivuda> mDialogoZivuda;
    std::function<std::string()> mTituloPadrao;
    std::string mXMLMensagens;
    // Nothing until the first successful load.
    std::unique_ptr<ColecaoMensagens> mTabela;
};

}  // namespace zezav
