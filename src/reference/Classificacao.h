#pragma once
// Classification tables of a company: legal natures, economic activities, contributor types
// and the entity types tied to them, with their loaders.

#include <memory>
#include <string>

#include "core/Colecao.h"
#include "reference/CarregadorTabela.h"
#include "reference/Validade.h"

namespace zezav {

class NaturezaJuridica {
public:
    const std::string& codigo() const { return mCodigo; }
    void codigo(std::string v) { mCodigo = std::move(v); }
    const std::string& Grupo() const { return mGrupo; }
    void Grupo(std::string v) { mGrupo = std::move(v); }
    const std::string& Descricao() const { return mDescricao; }
    void Descricao(std::string v) { mDescricao = std::move(v); }
    long InicioValidade() const { return mInicio; }
    void InicioValidade(long v) { mInicio = v; }
    long FimValidade() const { return mFim; }
    void FimValidade(long v) { mFim = v; }
    Validade validade() const { return Validade::deTabela(mInicio, mFim); }

private:
    std::string mCodigo;     // four digits; "0000" on a group heading
    std::string mGrupo;
    std::string mDescricao;  // on a heading, the group's title
    long mInicio = 0;        // AAAAMM
    long mFim = 0;           // AAAAMM, Validade::cSEM_FIM for an open end
};

class AtividadeEconomica {
public:
    const std::string& codigo() const { return mCodigo; }
    void codigo(std::string v) { mCodigo = std::move(v); }
    const std::string& Grupo() const { return mGrupo; }
    void Grupo(std::string v) { mGrupo = std::move(v); }
    const std::string& Descricao() const { return mDescricao; }
    void Descricao(std::string v) { mDescricao = std::move(v); }
    const std::string& Classe() const { return mClasse; }
    void Classe(std::string v) { mClasse = std::move(v); }

private:
    std::string mCodigo, mGrupo, mDescricao, mClasse;
};

class TipoEntidade {
public:
    // The code read back as a decimal number without leading zeros.
    std::string codigo() const { return std::to_string(mCodigo); }
    void codigo(int v) { mCodigo = v; }
    const std::string& Nome() const { return mNome; }
    void Nome(std::string v) { mNome = std::move(v); }

private:
    int mCodigo = 0;
    std::string mNome;
};

using ColecaoTiposEntidade = Colecao<std::shared_ptr<TipoEntidade>>;

class TipoContribuinte {
public:
    // The first tied entity type whose code text equals the text exactly ("5", never "05").
    std::shared_ptr<TipoEntidade> obterTipoEntidadePorCodigo(std::string_view codigo) const;
    void adicionarTipoEntidade(std::shared_ptr<TipoEntidade> tipo) { mTiposEntidade.Add(std::move(tipo)); }
    int codigo() const { return mCodigo; }
    void codigo(int v) { mCodigo = v; }
    const std::string& Nome() const { return mNome; }
    void Nome(std::string v) { mNome = std::move(v); }
    bool Desenquadravel() const { return mDesenquadravel; }
    void Desenquadravel(bool v) { mDesenquadravel = v; }
    // The entity types tied to this contributor type, in the order they were added.
    const ColecaoTiposEntidade& TiposEntidade() const { return mTiposEntidade; }

private:
    int mCodigo = 0;
    std::string mNome;
    bool mDesenquadravel = false;
    ColecaoTiposEntidade mTiposEntidade;
};

using ColecaoNaturezas = Colecao<std::shared_ptr<NaturezaJuridica>>;
using ColecaoAtividades = Colecao<std::shared_ptr<AtividadeEconomica>>;
using ColecaoTiposContribuinte = Colecao<std::shared_ptr<TipoContribuinte>>;

// Loaders: Construir returns a new collection in file order (the caller owns it) or nothing.
class F_NaturezaJuridica : public CarregadorTabela {
public:
    // The table's full path (the same as caminho()).
    const std::string& XMLArquivo() const { return caminho(); }
    void XMLArquivo(std::string v) { caminho(std::move(v)); }
    // Keyed "Cod" & code, or "Gru" & group on a heading row (code of value 0).
    std::shared_ptr<ColecaoNaturezas> Construir();
};

class F_AtividadeEconomica : public CarregadorTabela {
public:
    // The table's full path (the same as caminho()).
    const std::string& XMLArquivo() const { return caminho(); }
    void XMLArquivo(std::string v) { caminho(std::move(v)); }
    // Keyed "Cod" & code, else "Cla" & class, else "Gru" & group (the first of value not 0).
    std::shared_ptr<ColecaoAtividades> Construir();
};

class F_TipoEntidade : public CarregadorTabela {
public:
    // The table's full path (the same as caminho()).
    const std::string& XMLTipoEntidade() const { return caminho(); }
    void XMLTipoEntidade(std::string v) { caminho(std::move(v)); }
    std::shared_ptr<ColecaoTiposEntidade> Construir();
};

class F_TipoContribuinte : public CarregadorTabela {
public:
    // The table's full path (the same as caminho()).
    const std::string& XMLTipoContribuinte() const { return caminho(); }
    void XMLTipoContribuinte(std::string v) { caminho(std::move(v)); }
    // The path of the entity-type table, loaded together and tied to the contributor types.
    const std::string& XMLTipoEntidade() const { return mCaminhoEntidade; }
    void XMLTipoEntidade(std::string v) { mCaminhoEntidade = std::move(v); }
    // The contributor types, unkeyed, with their entity types tied by position: the immune
    // (position 5) receive the entity types at positions 2 to 5, the exempt (position 6) those
    // at 6 to 14 and then 5. The codes at those positions are checked, so that a reordered
    // table is refused instead of tying the wrong types.
    std::shared_ptr<ColecaoTiposContribuinte> Construir();

private:
    std::string mCaminhoEntidade;
};

}  // namespace zezav
