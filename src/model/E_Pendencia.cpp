/*
 * Works out an item's folder from its sheet and its severity from its message record on each call,
 * storing neither result.
 */
#include "model/E_Pendencia.h"

#include "model/Ficha.h"
#include "model/S_Pasta.h"

namespace zezav {

zezav::Pasta* E_Pendencia::Pasta() const {
    if (!mFicha) return nullptr;
    // The four folders never change, so one folder service serves every item without its own.
    static const std::shared_ptr<S_Pasta> servicoPadrao = std::make_shared<S_Pasta>();
    // Both operands are const lvalues of one type, so this binds to the chosen pointer without
    // copying it.
    const auto& servico = mServicoPasta ? mServicoPasta : servicoPadrao;
    return servico->ObterPorNome(mFicha->Pasta());
}

std::string E_Pendencia::Tipo() const {
    if (!mMensagem) return std::string(cTIPO_ERRO);
    switch (mMensagem->Tipo()) {
        case 2:
        case 3: return std::string(cTIPO_ERRO);
        case 4:
        case 5: return std::string(cTIPO_AVISO);
        default: return {};
    }
}

std::shared_ptr<const zezav::Mensagem> E_Pendencia::mensagemNaoEncontrada(const std::string& codigo) {
    auto m = std::make_shared<zezav::Mensagem>();
    m->codigo(codigo);
    // Type 2 makes Tipo() answer "ERRO", as it does without a record.
    m->Tipo(2);
    m->Descricao("ERRO: Mensagem não encontrada");
    return m;
}

}  // namespace zezav
