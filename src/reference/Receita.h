#pragma once
// Revenue codes (the table CodigoReceita.xml) and the record of an amount retained at source.

#include <memory>
#include <string>

#include "core/Colecao.h"
#include "reference/CampoTexto.h"
#include "reference/CarregadorTabela.h"

namespace zezav {

class E_Receita {
public:
    // The code as its four digits: a table code 0123 reads back "0123", so that the caption
    // "0123 - ..." and the records' four-character code keep the zero.
    std::string codigo() const;
    void codigo(int v) { mCodigo = v; }
    int valorCodigo() const { return mCodigo; }
    const std::string& Descricao() const { return mDescricao; }
    void Descricao(std::string v) { mDescricao = std::move(v); }

private:
    int mCodigo = 0;
    std::string mDescricao;
};

using ColecaoReceitas = Colecao<std::shared_ptr<E_Receita>>;

class F_Receita : public CarregadorTabela {
public:
    // The table's full path (the same as caminho()).
    const std::string& XMLReceita() const { return caminho(); }
    void XMLReceita(std::string v) { caminho(std::move(v)); }
    // The revenue codes in file order, unkeyed; nothing when anything in the table is wrong
    // (a code must be a whole number from 0 to 9999).
    std::shared_ptr<ColecaoReceitas> Construir();
};

// One amount retained at source (sheet "30"): texts stored unchanged; amounts with the
// decimal comma and no thousands marks.
class E_Retido {
public:
    ZEZAV_CAMPO_TEXTO(Ficha)
    ZEZAV_CAMPO_TEXTO(Ordem)
    ZEZAV_CAMPO_TEXTO(CNPJPagadora)
    ZEZAV_CAMPO_TEXTO(TipoReceita)
    ZEZAV_CAMPO_TEXTO(CodReceita)
    ZEZAV_CAMPO_TEXTO(BaseCalculo)
    ZEZAV_CAMPO_TEXTO(PisPasepRetido)
    ZEZAV_CAMPO_TEXTO(CofinsRetida)

private:
    std::string mFicha, mOrdem, mCNPJPagadora, mTipoReceita, mCodReceita, mBaseCalculo, mPisPasepRetido,
        mCofinsRetida;
};

using ColecaoRetidos = Colecao<std::shared_ptr<E_Retido>>;

}  // namespace zezav
