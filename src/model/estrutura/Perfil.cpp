/*
 * Keeps a statement's sheets in an owning vector beside a keyed view, and derives the folders from
 * that view on demand. The views hold raw pointers, so they are cleared before their owners. Add
 * every sheet before Pastas() first builds a folder: from then on it returns the same folders
 * without looking at new sheets.
 */
#include "model/estrutura/Perfil.h"

#include "model/estrutura/S_Pasta.h"

namespace zezav {

Perfil::Perfil() = default;

Perfil::~Perfil() {
    mPastas.Limpar();
    mFichas.Limpar();
    // The sheet's destructor closes its content again, so fechar must accept a second call.
    for (auto& f : mDonoFichas)
        if (f && f->conteudo()) protegido("Perfil - Class_Terminate", [&] { f->conteudo()->fechar(); });
    mDonoFichas.clear();
    mChaves.Limpar();
}

bool Perfil::adicionarFicha(std::unique_ptr<Ficha> ficha) {
    if (!ficha) return false;
    std::string chave = "F" + ficha->Numero();
    if (mFichas.Existe(chave)) {
        depurar(rotuloErro("Perfil - adicionarFicha", 457, "Esta chave já está associada a um elemento desta coleção", "Perfil"));
        return false;
    }
    // The view takes the raw pointer before the move below empties ficha.
    mFichas.Add(ficha.get(), chave);
    mDonoFichas.push_back(std::move(ficha));
    return true;
}

void Perfil::adicionarChave(PerfilChave chave) {
    mChaves.Add(std::make_shared<const PerfilChave>(std::move(chave)));
}

const Colecao<Pasta*>& Perfil::Pastas() {
    // If no sheet had a known folder, nothing was stored and the next call tries again.
    if (mPastas.Count() > 0 || mFichas.Count() == 0) return mPastas;
    protegido("Perfil - Pastas", [&] {
        mServicoPasta = std::make_unique<S_Pasta>();
        for (const auto& e : mFichas) {
            Ficha* ficha = e.valor;
            std::string chave = "P" + ficha->Pasta();
            Pasta* pasta = mPastas.Item(chave);
            if (!pasta) {
                pasta = mServicoPasta->ObterPorNome(ficha->Pasta());
                if (!pasta) {
                    // A folder name of no folder: the sheet stays out of the folder bar.
                    depurar("Perfil - Pastas - pasta desconhecida: " + ficha->Pasta() + " (" + ficha->Numero() + ")");
                    continue;
                }
                mPastas.Add(pasta, chave);
            }
            pasta->adicionarFicha(ficha);
        }
    });
    return mPastas;
}

Ficha* Perfil::ObterFichaPorNumero(const std::string& numero) const {
    return protegido<Ficha*>("ObterFichaPorNumero - ERRO:", nullptr, [&] { return mFichas.Item("F" + numero); });
}

}  // namespace zezav
