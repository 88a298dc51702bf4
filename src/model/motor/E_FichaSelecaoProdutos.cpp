/*
 * Keeps the product register, keyed by "P" plus the product code, in step with the calculation
 * sheets registered as listeners. The Carregar methods change only the register, and the sheets
 * receive it when an AtualizarOuvidores method is called for their sheet number. InserirProduto
 * and RemoverProduto change the register first and then the sheets, and undo both when a sheet
 * refuses.
 */
#include "model/motor/E_FichaSelecaoProdutos.h"

#include <vector>

namespace zezav {

namespace {

// Runs a change on the listeners one after the other, with the state of each taken before the
// first starts. When one fails, every listener is put back (latest first) and then wired again
// in registration order, so that a Cofins sheet's carried values land on its restored PIS/Pasep
// twin.
template <class Operacao>
bool mudarOuvintes(const std::vector<E_FichaGenColsProduto*>& ouvintes, Operacao&& operacao) {
    std::vector<E_FichaGenColsProduto::Estado> estados;
    estados.reserve(ouvintes.size());
    for (auto* o : ouvintes) estados.push_back(o->capturarEstado());
    // After the loop feitos is the index of the listener that failed, or the list size when none
    // did; an empty list therefore succeeds.
    std::size_t feitos = 0;
    for (; feitos < ouvintes.size(); ++feitos)
        if (!operacao(*ouvintes[feitos])) break;
    if (feitos == ouvintes.size()) return true;
    // Starts at the failing listener itself, which may have changed partly before refusing. With
    // three listeners and the second failing, feitos is 1, so 1 and then 0 are restored and the
    // third, never started, is left alone.
    for (std::size_t i = feitos + 1; i-- > 0;) ouvintes[i]->restaurarEstado(estados[i]);
    for (std::size_t i = 0; i <= feitos; ++i) ouvintes[i]->religar();
    return false;
}

}  // namespace

E_FichaSelecaoProdutos::~E_FichaSelecaoProdutos() { fechar(); }

// Refuses a null product, an empty code or a code already listed, and logs under the caller's
// label.
bool E_FichaSelecaoProdutos::aceitavel(const std::shared_ptr<Produto>& produto, const char* rotulo) const {
    if (produto && !produto->codigo().empty() && !mProdutosSelecionados.Existe("P" + produto->codigo())) return true;
    // A code registered twice would put the register and the calculation lines out of step.
    depurar(rotuloErro(rotulo, 457, "produto recusado: " + (produto ? produto->codigo() : std::string("nenhum")),
                       NomeClasse()));
    return false;
}

// Place of the first product with a greater code, compared as text, or Count() + 1 when there is
// none. With "101" and "205" listed, "150" gives 2 and "300" gives 3, which the caller must
// append. The result keeps the order only if the list is already sorted, and CarregarProduto
// appends without sorting.
int E_FichaSelecaoProdutos::posicaoOrdenada(const Produto& produto) const {
    for (int i = 1; i <= mProdutosSelecionados.Count(); ++i)
        if (mProdutosSelecionados.Item(i)->codigo() > produto.codigo()) return i;
    return mProdutosSelecionados.Count() + 1;
}

bool E_FichaSelecaoProdutos::CarregarProduto(std::shared_ptr<Produto> produto) {
    if (!aceitavel(produto, "CarregarProduto ")) return false;
    const std::string chave = "P" + produto->codigo();
    mProdutosSelecionados.Add(std::move(produto), chave);
    return true;
}

bool E_FichaSelecaoProdutos::CarregarProdutoOrdenado(std::shared_ptr<Produto> produto) {
    if (!aceitavel(produto, "CarregarProdutoOrdenado ")) return false;
    const int p = posicaoOrdenada(*produto);
    // Place and key are both worked out before the pointer is moved away.
    const std::string chave = "P" + produto->codigo();
    if (p <= mProdutosSelecionados.Count())
        mProdutosSelecionados.AddOrdenado(std::move(produto), chave, p);
    else
        mProdutosSelecionados.Add(std::move(produto), chave);
    return true;
}

// A failing sheet does not stop the others, and nothing is rolled back; the answer only tells that
// at least one failed.
bool E_FichaSelecaoProdutos::AtualizarOuvidores(const std::string& numeroFicha) {
    bool ok = true;
    for (const auto& e : mOuvidoresProdutos)
        if (e.valor->Ficha() == numeroFicha && !e.valor->CarregarProdutos(mProdutosSelecionados)) ok = false;
    return ok;
}

bool E_FichaSelecaoProdutos::AtualizarOuvidoresRecuperarProdutos(const std::string& numeroFicha) {
    bool ok = true;
    for (const auto& e : mOuvidoresProdutos)
        if (e.valor->Ficha() == numeroFicha && !e.valor->RecuperarProdutos(mProdutosSelecionados)) ok = false;
    return ok;
}

bool E_FichaSelecaoProdutos::InserirProduto(std::shared_ptr<Produto> produto, int mesInicial, int mesFinal) {
    if (!aceitavel(produto, "InserirProduto ")) return false;
    return protegido("InserirProduto ", false, [&] {
        std::vector<E_FichaGenColsProduto*> ouvintes;
        for (const auto& e : mOuvidoresProdutos) ouvintes.push_back(e.valor);
        const std::string codigo = produto->codigo();
        // Passed by copy, because the listeners below still need the product.
        if (!CarregarProdutoOrdenado(produto)) return false;
        // The register is already changed when the first listener is told.
        const bool ok = mudarOuvintes(ouvintes, [&](E_FichaGenColsProduto& o) {
            return o.InserirProduto(produto, mesInicial, mesFinal);
        });
        // The sheets are already restored by now, so only the register entry is left to undo.
        if (!ok) mProdutosSelecionados.Remove("P" + codigo);
        return ok;
    });
}

bool E_FichaSelecaoProdutos::RemoverProduto(const std::string& codigo) {
    const std::string chave = "P" + codigo;
    // This shared pointer keeps the product alive after its removal, so that the same object can
    // be put back.
    auto produto = mProdutosSelecionados.Item(chave);
    if (!produto) {
        depurar(rotuloErro("RemoverProduto ", 5, "produto não cadastrado: " + codigo, NomeClasse()));
        return false;
    }
    return protegido("RemoverProduto ", false, [&] {
        // The place must be found before the removal to restore the order afterwards.
        int posicao = 0;
        for (int i = 1; i <= mProdutosSelecionados.Count(); ++i)
            if (mProdutosSelecionados.Item(i)->codigo() == codigo) posicao = i;
        std::vector<E_FichaGenColsProduto*> ouvintes;
        // Only sheets that hold this product take part in the change and in its rollback.
        for (const auto& e : mOuvidoresProdutos)
            if (e.valor->fichaProduto(codigo)) ouvintes.push_back(e.valor);
        mProdutosSelecionados.Remove(chave);
        const bool ok = mudarOuvintes(ouvintes, [&](E_FichaGenColsProduto& o) { return o.RemoverProduto(codigo); });
        if (!ok) {
            // The count is now one lower. Of three products, the second goes back in at 2, while
            // the third finds a count of 2 and is appended.
            if (posicao <= mProdutosSelecionados.Count())
                mProdutosSelecionados.AddOrdenado(produto, chave, posicao);
            else
                mProdutosSelecionados.Add(produto, chave);
        }
        return ok;
    });
}

void E_FichaSelecaoProdutos::InserirOuvidor(E_FichaGenColsProduto* ouvidor) {
    if (ouvidor) mOuvidoresProdutos.Add(ouvidor);
}

// Drops the listener pointers without closing or deleting the sheets. A second call finds both
// lists empty, so the destructor may follow an explicit close.
void E_FichaSelecaoProdutos::fechar() {
    for (int i = mProdutosSelecionados.Count(); i >= 1; --i) mProdutosSelecionados.Remove(i);
    for (int i = mOuvidoresProdutos.Count(); i >= 1; --i) mOuvidoresProdutos.Remove(i);
}

}  // namespace zezav
