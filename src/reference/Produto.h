#pragma once
// Products at differentiated or per-unit rates, as the four product tables list them, and the
// groups of the products valid in a period.

#include <memory>
#include <string>

#include "core/Colecao.h"
#include "core/Decimal.h"
#include "reference/CarregadorTabela.h"
#include "reference/Validade.h"

namespace zezav {

// One product of a table; created by F_Produto and not changed afterwards.
class Produto {
public:
    const std::string& codigo() const { return mCodigo; }
    void codigo(std::string v) { mCodigo = std::move(v); }
    const std::string& Grupo() const { return mGrupo; }
    void Grupo(std::string v) { mGrupo = std::move(v); }
    const std::string& TipoAliquota() const { return mTipoAliquota; }
    void TipoAliquota(std::string v) { mTipoAliquota = std::move(v); }
    const std::string& Descricao() const { return mDescricao; }
    void Descricao(std::string v) { mDescricao = std::move(v); }
    const std::string& UnidadeDeMedida() const { return mUnidade; }
    void UnidadeDeMedida(std::string v) { mUnidade = std::move(v); }
    // Percent in the differentiated-rate tables, money per unit in the per-unit tables.
    const Decimal& AliquotaPIS() const { return mAliquotaPIS; }
    void AliquotaPIS(Decimal v) { mAliquotaPIS = v; }
    const Decimal& AliquotaCOFINS() const { return mAliquotaCOFINS; }
    void AliquotaCOFINS(Decimal v) { mAliquotaCOFINS = v; }
    long InicioValidade() const { return mInicio; }
    void InicioValidade(long v) { mInicio = v; }
    long FimValidade() const { return mFim; }
    void FimValidade(long v) { mFim = v; }
    Validade validade() const { return Validade::deTabela(mInicio, mFim); }

private:
    std::string mCodigo;  // nine digits, no hyphen
    std::string mGrupo;
    std::string mTipoAliquota;
    std::string mDescricao;
    std::string mUnidade;
    Decimal mAliquotaPIS;
    Decimal mAliquotaCOFINS;
    long mInicio = 0;  // AAAAMM
    long mFim = 0;     // AAAAMM, Validade::cSEM_FIM for an open end
};

using ColecaoProdutos = Colecao<std::shared_ptr<Produto>>;

// The products of one group valid in a period: the table's own objects, keyed "P" & code.
class Grupo {
public:
    const std::string& Descricao() const { return mDescricao; }
    void Descricao(std::string v) { mDescricao = std::move(v); }
    ColecaoProdutos& Produtos() { return mProdutos; }
    const ColecaoProdutos& Produtos() const { return mProdutos; }

private:
    std::string mDescricao;
    ColecaoProdutos mProdutos;
};

using ColecaoGrupos = Colecao<std::shared_ptr<Grupo>>;

class F_Produto : public CarregadorTabela {
public:
    // The table's full path (the same as caminho()).
    const std::string& XMLProdutos() const { return caminho(); }
    void XMLProdutos(std::string v) { caminho(std::move(v)); }
    // The products in file order, keyed "P" & code (hyphens removed); a code listed again (for
    // another validity, with other rates) keeps its later rows unkeyed after it, so a lookup by
    // key gives the first row and S_Produto finds the row in force. Nothing when the table is
    // damaged. A rate that is not a number, or a validity
    // not written MM/AAAA, fails the table rather than reading as zero.
    std::shared_ptr<ColecaoProdutos> Construir();
};

}  // namespace zezav
