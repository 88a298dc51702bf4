#pragma once
// Contents of the product registration sheets: E_FichaSelProdAliqDif ("04A", "04B", products
// at differentiated rates) and E_FichaSelProdUnidProd ("05A", "05B", rates per unit), which
// differ only in their class name.
//
// The content keeps the registered products (the product tables' own objects, keyed "P" &
// code) and, as listeners, the contents of its two calculation sheets (PIS/Pasep first), whose
// lines follow the register. Registering or removing a product changes the register and both
// calculation sheets together or not at all: when a calculation sheet refuses, the register
// and every calculation sheet already changed are put back and the answer is False.
//
// Of the content interface it answers the class name, the loading flag (kept only), "filled"
// (some product registered) and fechar.

#include <memory>
#include <string>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "core/IConteudoValor.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "reference/Produto.h"

namespace zezav {

class E_FichaSelecaoProdutos : public IConteudoValor {
public:
    ~E_FichaSelecaoProdutos() override;

    bool Carregando() const override { return mCarregando; }
    void Carregando(bool carregando) override { mCarregando = carregando; }
    // The sheet number, set by the sheet's controller when it opens the sheet ("" before).
    const std::string& Ficha() const { return mFicha; }
    void Ficha(std::string numero) { mFicha = std::move(numero); }
    std::string NumeroFicha() const override { return mFicha; }
    void NumeroFicha(const std::string& numero) override { mFicha = numero; }

    // The registered products, live (not a copy); a product's position is its line on the
    // register and on the calculation sheets.
    const ColecaoProdutos& ProdutosSelecionados() const { return mProdutosSelecionados; }
    // The calculation contents told of every change, in registration order.
    const Colecao<E_FichaGenColsProduto*>& OuvidoresProdutos() const { return mOuvidoresProdutos; }

    // Appends a product read from a stored statement; tells no listener. False, with nothing
    // changed, for no product or a code already registered.
    bool CarregarProduto(std::shared_ptr<Produto> produto);
    // The same at the product's place in code order (import, recovery from another statement).
    bool CarregarProdutoOrdenado(std::shared_ptr<Produto> produto);
    // Has every listener of that sheet number build its lines from the register (loading a
    // stored statement), or take over the register's new products keeping its own lines
    // (recovery). False when one of them failed; each failed one is left as it was.
    bool AtualizarOuvidores(const std::string& numeroFicha);
    bool AtualizarOuvidoresRecuperarProdutos(const std::string& numeroFicha);
    // Registers the product at its place in code order and adds its line on every listener;
    // mesInicial and mesFinal are the positions of its first and last valid months in the
    // statement, handed on unchanged. False, with nothing changed anywhere, for no product, a
    // code already registered or a listener that refused.
    bool InserirProduto(std::shared_ptr<Produto> produto, int mesInicial, int mesFinal);
    // Removes the product from the register and its line from every listener that has it.
    // False, with nothing changed anywhere, for a code not registered or a listener that
    // refused.
    bool RemoverProduto(const std::string& codigo);
    // Appends a listener (the statement builder: the PIS/Pasep sheet, then the Cofins one).
    // The statement owns the listener; the register only points at it.
    void InserirOuvidor(E_FichaGenColsProduto* ouvidor);

    bool fichaEstaPreenchida() const override { return mProdutosSelecionados.Count() > 0; }
    // Empties the register and the listener list.
    void fechar() override;

protected:
    explicit E_FichaSelecaoProdutos(std::string nomeClasse) : mRastro(std::move(nomeClasse)) {}

private:
    int posicaoOrdenada(const Produto& produto) const;
    bool aceitavel(const std::shared_ptr<Produto>& produto, const char* rotulo) const;

    Rastro mRastro;
    std::string mFicha;
    bool mCarregando = false;
    ColecaoProdutos mProdutosSelecionados;
    Colecao<E_FichaGenColsProduto*> mOuvidoresProdutos;
};

class E_FichaSelProdAliqDif final : public E_FichaSelecaoProdutos {
public:
    E_FichaSelProdAliqDif() : E_FichaSelecaoProdutos("E_FichaSelProdAliqDif") {}
    std::string NomeClasse() const override { return "E_FichaSelProdAliqDif"; }
};

class E_FichaSelProdUnidProd final : public E_FichaSelecaoProdutos {
public:
    E_FichaSelProdUnidProd() : E_FichaSelecaoProdutos("E_FichaSelProdUnidProd") {}
    std::string NomeClasse() const override { return "E_FichaSelProdUnidProd"; }
};

}  // namespace zezav
