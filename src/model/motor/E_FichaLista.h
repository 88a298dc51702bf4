#pragma once
// What the contents whose values live in one inner value store share: the credit lists, the
// product calculation sheets and the retained-at-source sheet.
//
// The inner store (an E_FichaGenericoColunas) is the single item of ObjetoUnicoTela while the
// sheet has rows; one row of it per record or product. The content keeps the sheet number, the
// loading flag (handed on to the store), the month, line and column counts (one value each
// under both names of the content interface), the statement's key values for the store's line
// rules, and the statement. Listeners of other sheets register on the store's cells.

#include <memory>
#include <string>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "core/IConteudoValor.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/IFichasDemonstrativo.h"

namespace zezav {

class E_FichaLista : public IConteudoValor, public ILeituraCelulas {
public:
    ~E_FichaLista() override;
    E_FichaLista(const E_FichaLista&) = delete;
    E_FichaLista& operator=(const E_FichaLista&) = delete;

    std::string NumeroFicha() const override { return mNumeroFicha; }
    void NumeroFicha(const std::string& numero) override { mNumeroFicha = numero; }
    bool Carregando() const override { return mCarregando; }
    // Stores the flag and hands it to the inner store.
    void Carregando(bool carregando) override;
    int Meses() const override { return mMeses; }
    void Meses(int n) override { mMeses = n; }
    int Linhas() const override { return mLinhas; }
    void Linhas(int n) override { mLinhas = n; }
    int Colunas() const override { return mColunas; }
    void Colunas(int n) override { mColunas = n; }
    int MesesProdutoCredito() const override { return Meses(); }
    void MesesProdutoCredito(int n) override { Meses(n); }
    int LinhasProdutoCredito() const override { return Linhas(); }
    void LinhasProdutoCredito(int n) override { Linhas(n); }
    int ColunasProdutoCredito() const override { return Colunas(); }
    void ColunasProdutoCredito(int n) override { Colunas(n); }

    // Holds the inner store (item 1) while the sheet has rows; empty otherwise.
    Colecao<std::shared_ptr<E_FichaGenericoColunas>>& ObjetoUnicoTela() { return mObjetoUnicoTela; }
    const Colecao<std::shared_ptr<E_FichaGenericoColunas>>& ObjetoUnicoTela() const { return mObjetoUnicoTela; }

    const ChaveAspectoLinha& ChaveAspecto() const { return mChave; }
    void Demonstrativo(IFichasDemonstrativo* demonstrativo) { mDemonstrativo = demonstrativo; }
    IFichasDemonstrativo* Demonstrativo() const { return mDemonstrativo; }

    // Registers a listener of another sheet on a cell of the inner store under its
    // chaveRegistro, replacing an earlier registration of the same operation. Without a store
    // (no rows): ignored.
    void inserirOuvidorAlteracaoCelula(int mes, int coluna, int linha,
                                       std::shared_ptr<E_OuvidorAlteracaoCelula> ouvidor) override;
    // Takes that very listener off the inner store's cell (nothing without a store).
    void removerOuvidorAlteracaoCelula(int mes, int coluna, int linha,
                                       const E_OuvidorAlteracaoCelula* ouvidor) override;

    // The cell as the formulas read it: Valores(mes, coluna, linha, "").
    std::string Valores(int mes, int coluna, int linha) const override;
    // The cell by key; each family says what its keys select.
    virtual std::string Valores(int mes, int coluna, int linha, const std::string& chave) const = 0;

protected:
    E_FichaLista() = default;

    E_FichaGenericoColunas* loja() const;
    // Replaces the row lines by one line per row 1 .. quantidade: Ficha the sheet number, Item
    // and Sequencial the row, Tela and Impressora the text tela(row) gives.
    template <class Texto>
    void montarLinhas(ColecaoLinhas& linhas, int quantidade, Texto&& tela) const {
        linhas.Limpar();
        for (int p = 1; p <= quantidade; ++p) {
            auto linha = std::make_shared<Linha>();
            linha->Ficha(mNumeroFicha);
            linha->Item(static_cast<std::int16_t>(p));
            linha->Sequencial(static_cast<std::int16_t>(p));
            linha->Tela(tela(p));
            linha->Impressora(linha->Tela());
            linhas.Add(std::move(linha), "L" + std::to_string(p));
        }
    }
    // Closes and drops the inner store (the content's destruction).
    void fecharLoja();
    // Position of the first record of the list with that sheet number and order text; 0 when
    // none has them.
    template <class Lista>
    static int posicaoPorOrdem(const Lista& lista, const std::string& ficha, const std::string& ordem) {
        for (int i = 1; i <= lista.Count(); ++i)
            if (lista.Item(i)->Ficha() == ficha && lista.Item(i)->Ordem() == ordem) return i;
        return 0;
    }

    std::string mNumeroFicha;
    bool mCarregando = false;
    int mMeses = 0, mLinhas = 0, mColunas = 0;
    Colecao<std::shared_ptr<E_FichaGenericoColunas>> mObjetoUnicoTela;
    ChaveAspectoLinha mChave;
    IFichasDemonstrativo* mDemonstrativo = nullptr;  // the open statement; not owned
};

// A stored text of a list sheet as a number for a sum: blank is zero; a text that is no number
// throws std::invalid_argument naming the sheet.
Decimal valorParaSoma(const std::string& texto, const std::string& numeroFicha);

// The store holding a content's cells: a line sheet's own, a list sheet's inner store (nothing
// while the sheet has no rows); nothing for any other content.
const E_FichaGenericoColunas* armazemDaFicha(const IConteudoValor* conteudo);

}  // namespace zezav
