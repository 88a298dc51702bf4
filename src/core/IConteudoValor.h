#pragma once
// Contract of a sheet's content: the object behind Ficha::conteudo that stores its values.
// A content answers the members it has no use for with 0, false or "" and ignores writes.

#include <memory>
#include <string>

namespace zezav {

class E_OuvidorAlteracaoCelula;

class IConteudoValor {
public:
    virtual ~IConteudoValor() = default;

    // The implementing class's own name ("E_FichaGenericoColunas", ...).
    virtual std::string NomeClasse() const = 0;
    virtual std::string NumeroFicha() const { return {}; }
    virtual void NumeroFicha(const std::string& NovoNumeroFicha) {}
    // While true, written values skip the range check and the listeners.
    virtual bool Carregando() const { return false; }
    virtual void Carregando(bool novoCarregando) {}

    // Sizes of the value store (months, columns, lines counted from 1). Setting one resizes the
    // store and discards its values.
    virtual int Meses() const { return 0; }
    virtual void Meses(int novoValor) {}
    virtual int Linhas() const { return 0; }
    virtual void Linhas(int novoValor) {}
    virtual int Colunas() const { return 0; }
    virtual void Colunas(int novoValor) {}
    // The same sizes, but setting one keeps the values already stored.
    virtual int MesesProdutoCredito() const { return 0; }
    virtual void MesesProdutoCredito(int novoValor) {}
    virtual int LinhasProdutoCredito() const { return 0; }
    virtual void LinhasProdutoCredito(int novoValor) {}
    virtual int ColunasProdutoCredito() const { return 0; }
    virtual void ColunasProdutoCredito(int novoValor) {}

    // Registers a listener of a cell, after those already registered there.
    virtual void inserirOuvidorAlteracaoCelula(int idxMes, int idxColuna, int idxLinha,
                                               std::shared_ptr<E_OuvidorAlteracaoCelula> objOuvidor) {}
    // Takes that very listener (compared by identity) off the cell's list; a listener not there:
    // no change.
    virtual void removerOuvidorAlteracaoCelula(int idxMes, int idxColuna, int idxLinha,
                                               const E_OuvidorAlteracaoCelula* objOuvidor) {}
    // Runs the listeners of a cell in order; false as soon as one fails. No listener: true.
    virtual bool avisarOuvidores(int idxMes, int idxColuna, int idxLinha) { return true; }
    // True when the sheet holds at least one filled value.
    virtual bool fichaEstaPreenchida() const = 0;
    // Releases values, listeners and operations (breaks content <-> listener cycles).
    virtual void fechar() {}
};

}  // namespace zezav
