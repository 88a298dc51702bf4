#pragma once
// Cell-change listeners. A listener re-runs one operation of its owning store for its own month
// and column; a list holds the listeners of one watched cell, in registration order.
//
// Ownership: a list owns its listeners; a listener shares its operation with the owning store's
// operation list and points at the owning store and the statement without owning them (the
// statement owns every content, and closing a content empties its lists).

#include <memory>
#include <string>
#include <vector>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "core/IConteudoValor.h"
#include "core/IOperacao.h"

namespace zezav {

class E_FichaGenericoColunas;
class IFichasDemonstrativo;

class E_OuvidorAlteracaoCelula {
public:
    // Runs the operation through the owning store (executaOperacao). False when the result was
    // refused, when it could not be evaluated, when the listener is incomplete, or when its
    // operation is neither a calculation ("C") nor a carried value ("T").
    bool executa();

    int Coluna() const { return mColuna; }
    void Coluna(int coluna) { mColuna = coluna; }
    int Mes() const { return mMes; }
    void Mes(int mes) { mMes = mes; }
    IConteudoValor* ConteudoFicha() const;
    void ConteudoFicha(E_FichaGenericoColunas* conteudo) { mConteudoFicha = conteudo; }
    void Operacao(std::shared_ptr<IOperacao> operacao) { mOperacao = std::move(operacao); }
    const std::shared_ptr<IOperacao>& Operacao() const { return mOperacao; }
    IFichasDemonstrativo* Demonstrativo() const { return mDemonstrativo; }
    void Demonstrativo(IFichasDemonstrativo* demonstrativo) { mDemonstrativo = demonstrativo; }
    // Key under which a list or product sheet files this listener on its cell (mes, coluna,
    // linha): the owning sheet, the watched cell and the cell the operation writes
    // ("15AM1C4L3/M1C2L6"). Registering the same operation again replaces it; two operations
    // of one sheet that read one cell are both kept.
    std::string chaveRegistro(int mes, int coluna, int linha) const;

private:
    int mColuna = 0;  // column of the operation to re-run, not of the watched cell
    int mMes = 0;     // month index of the operation to re-run
    E_FichaGenericoColunas* mConteudoFicha = nullptr;  // store that owns the operation
    std::shared_ptr<IOperacao> mOperacao;
    IFichasDemonstrativo* mDemonstrativo = nullptr;
};

class E_ListaOuvidoresAltCel {
public:
    // Appends a listener without a key.
    void insereOuvidor(std::shared_ptr<E_OuvidorAlteracaoCelula> ouvidor);
    // Appends a listener under a listener key (owning sheet + cell key, "15AM1C4L3").
    void insereOuvidorComChave(std::shared_ptr<E_OuvidorAlteracaoCelula> ouvidor, const std::string& chaveCelula,
                               const std::string& chaveOuvidor);
    // Removes the listener registered under the key (exact, case-sensitive); none: no change.
    void removeOuvidorComChave(const std::string& chaveOuvidor);
    // Removes that very listener (compared by identity). False when it is not in the list.
    bool removeOuvidor(const E_OuvidorAlteracaoCelula* ouvidor);
    // Removes every listener whose owning store has that sheet number. Returns how many.
    int removeOuvidoresDaFicha(const std::string& numeroFicha);
    // Runs the listeners in registration order; False at the first that answers False (the
    // later ones do not run). True when all answered True or the list is empty.
    bool avisarOuvidores();

    int Linha() const { return mLinha; }
    void Linha(int linha) { mLinha = linha; }
    int Coluna() const { return mColuna; }
    void Coluna(int coluna) { mColuna = coluna; }
    int Mes() const { return mMes; }
    void Mes(int mes) { mMes = mes; }
    const Colecao<std::shared_ptr<E_OuvidorAlteracaoCelula>>& Ouvidores() const { return mOuvidores; }

private:
    void remover(int posicao);

    int mLinha = 0, mColuna = 0, mMes = 0;
    Colecao<std::shared_ptr<E_OuvidorAlteracaoCelula>> mOuvidores;
    // Key of each listener, by position ("" for one inserted without a key). The key list of
    // mOuvidores ("|k1||k2|") is kept too, but removal goes by this vector, so a list that mixes
    // keyed and unkeyed listeners never removes the wrong one.
    std::vector<std::string> mChaves;
};

}  // namespace zezav
