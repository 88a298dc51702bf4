#include "model/estrutura/E_Pendencia.h"

#include "model/estrutura/Ficha.h"
#include "model/estrutura/S_Pasta.h"

namespace zezav {

FichaPendencia::FichaPendencia(const zezav::Ficha& ficha)
    : mNumero(ficha.Numero()), mPasta(ficha.Pasta()), mTela(ficha.Tela()), mImpressora(ficha.Impressora()) {}

void E_Pendencia::Ficha(const zezav::Ficha* valor) {
    if (valor) mFicha.emplace(*valor);
    else mFicha.reset();
}

zezav::Pasta* E_Pendencia::Pasta() const {
    if (!mFicha) return nullptr;
    // The four folders never change, so one folder service serves every item without its own.
    static const std::shared_ptr<S_Pasta> servicoPadrao = std::make_shared<S_Pasta>();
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

std::string E_Pendencia::DescricaoMensagem() const {
    if (!mMensagem) return {};
    const std::string& texto = mMensagem->Descricao();
    std::string r;
    r.reserve(texto.size());
    // Left to right, as the message service reads the table: "##" is taken whole first, so the
    // "#1" of "###1" (a break, then a mark) is still a mark and the "1" of "##1" is text.
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '#' && i + 1 < texto.size()) {
            const char seguinte = texto[i + 1];
            if (seguinte == '#' || (seguinte >= '1' && seguinte <= '4')) {
                r += seguinte == '#' ? "##" : "…";
                ++i;
                continue;
            }
        }
        r += texto[i];
    }
    return r;
}

std::shared_ptr<const zezav::Mensagem> E_Pendencia::mensagemNaoEncontrada(const std::string& codigo) {
    auto m = std::make_shared<zezav::Mensagem>();
    m->codigo(codigo);
    m->Tipo(2);
    m->Descricao("ERRO: Mensagem não encontrada");
    return m;
}

}  // namespace zezav
