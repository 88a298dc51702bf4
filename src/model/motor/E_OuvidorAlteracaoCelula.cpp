/*
 * Re-runs the operations that depend on a changed cell and keeps, for each watched cell, the list
 * of what to re-run. avisarOuvidores walks the list; each listener hands its operation, with the
 * operation's own month and column, to the store that owns it, and a refusal travels back as
 * False. The list holds listeners and keys in two parallel sequences, so insertions and removals
 * must touch both at the same position. A listener's key is also noted in the collection itself
 * and is withdrawn there before the entry is removed.
 */
#include "model/motor/E_OuvidorAlteracaoCelula.h"

#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/EnderecoCelula.h"
#include "model/motor/Operacoes.h"

namespace zezav {

// Defined here because the header only forward-declares E_FichaGenericoColunas; converting the
// pointer to IConteudoValor* needs the full class.
IConteudoValor* E_OuvidorAlteracaoCelula::ConteudoFicha() const { return mConteudoFicha; }

bool E_OuvidorAlteracaoCelula::executa() {
    if (!mConteudoFicha || !mOperacao) {
        depurar(rotuloErro("E_OuvidorAlteracaoCelula - executa", 91, "ouvidor sem conteúdo ou operação",
                           "E_OuvidorAlteracaoCelula"));
        return false;
    }
    // Only calculations and carried values can be re-run; anything else would leave the cell
    // it should compute stale while the write reports success.
    if (const auto codigo = mOperacao->Operacao(); codigo != "C" && codigo != "T") {
        depurar(rotuloErro("E_OuvidorAlteracaoCelula - executa", 91, "operação desconhecida: " + codigo,
                           "E_OuvidorAlteracaoCelula"));
        return false;
    }
    return mConteudoFicha->executaOperacao(mMes, mColuna, mOperacao, mDemonstrativo);
}

std::string E_OuvidorAlteracaoCelula::chaveRegistro(int mes, int coluna, int linha) const {
    // Stays 0 when the operation is missing or of neither type, so such listeners with the same
    // sheet, month and column share one key per watched cell.
    int alvo = 0;
    if (auto* c = dynamic_cast<const E_Calculo*>(mOperacao.get())) alvo = c->LinhaResultado();
    if (auto* t = dynamic_cast<const E_Transporte*>(mOperacao.get())) alvo = t->LinhaDestino();
    const std::string dono = mConteudoFicha ? mConteudoFicha->NumeroFicha() : std::string();
    return dono + chaveCelula(mes, coluna, linha) + "/" + chaveCelula(mMes, mColuna, alvo);
}

void E_ListaOuvidoresAltCel::insereOuvidor(std::shared_ptr<E_OuvidorAlteracaoCelula> ouvidor) {
    mOuvidores.Add(std::move(ouvidor));
    // The empty key keeps mChaves aligned with mOuvidores; without it remover would erase the key
    // of another listener.
    mChaves.emplace_back();
}

void E_ListaOuvidoresAltCel::insereOuvidorComChave(std::shared_ptr<E_OuvidorAlteracaoCelula> ouvidor,
                                                   const std::string& /*chaveCelula*/,
                                                   const std::string& chaveOuvidor) {
    // Appends without looking for the key first: to replace a listener, the caller must remove the
    // old one before this call.
    mOuvidores.Add(std::move(ouvidor));
    mChaves.push_back(chaveOuvidor);
    mOuvidores.atribuiChaveProdutoCredito(chaveOuvidor, true);
}

void E_ListaOuvidoresAltCel::remover(int posicao) {
    mOuvidores.Remove(posicao);
    mChaves.erase(mChaves.begin() + (posicao - 1));
}

void E_ListaOuvidoresAltCel::removeOuvidorComChave(const std::string& chaveOuvidor) {
    // An empty key marks unkeyed listeners, so going on would remove the first of those.
    if (chaveOuvidor.empty()) return;
    for (std::size_t i = 0; i < mChaves.size(); ++i) {
        if (mChaves[i] != chaveOuvidor) continue;
        mOuvidores.atribuiChaveProdutoCredito(chaveOuvidor, false);
        remover(static_cast<int>(i) + 1);
        return;
    }
}

bool E_ListaOuvidoresAltCel::removeOuvidor(const E_OuvidorAlteracaoCelula* ouvidor) {
    // Goes from the end and stops at the first match: a listener inserted twice loses only its
    // later entry.
    for (int p = mOuvidores.Count(); p >= 1; --p) {
        if (mOuvidores.Item(p).get() != ouvidor) continue;
        if (!mChaves[p - 1].empty()) mOuvidores.atribuiChaveProdutoCredito(mChaves[p - 1], false);
        remover(p);
        return true;
    }
    return false;
}

int E_ListaOuvidoresAltCel::removeOuvidoresDaFicha(const std::string& numeroFicha) {
    int removidos = 0;
    // Backwards, because a removal shifts the later entries down while positions 1 to p-1, still
    // to be visited, stay valid.
    for (int p = mOuvidores.Count(); p >= 1; --p) {
        const auto& ouvidor = mOuvidores.Item(p);
        auto* conteudo = ouvidor ? ouvidor->ConteudoFicha() : nullptr;
        if (!conteudo || conteudo->NumeroFicha() != numeroFicha) continue;
        if (!mChaves[p - 1].empty()) mOuvidores.atribuiChaveProdutoCredito(mChaves[p - 1], false);
        remover(p);
        ++removidos;
    }
    return removidos;
}

bool E_ListaOuvidoresAltCel::avisarOuvidores() {
    // A copy: a listener's cascade may register or remove listeners of this very cell.
    std::vector<std::shared_ptr<E_OuvidorAlteracaoCelula>> ouvidores;
    ouvidores.reserve(mOuvidores.Count());
    // Sharing ownership keeps a listener alive if the cascade removes it; it still runs in this
    // round, and one added meanwhile waits for the next.
    for (const auto& e : mOuvidores) ouvidores.push_back(e.valor);
    for (const auto& ouvidor : ouvidores)
        if (!ouvidor || !ouvidor->executa()) return false;
    return true;
}

}  // namespace zezav
