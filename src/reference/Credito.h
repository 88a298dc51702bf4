#pragma once
// Credit types and credit origins (the tables TipoCredito.xml and OrigemCredito.xml) and the
// credit record of the credit-list sheets.

#include <memory>
#include <string>
#include <string_view>

#include "core/Colecao.h"
#include "reference/CampoTexto.h"
#include "reference/CarregadorTabela.h"
#include "reference/Validade.h"

namespace zezav {

// One validity window of a credit type for one tax: the months MesInicial..MesFinal of Ano.
class E_Vigencia {
public:
    const std::string& Ano() const { return mAno; }
    void Ano(std::string v) { mAno = std::move(v); }
    const std::string& MesInicial() const { return mMesInicial; }
    void MesInicial(std::string v) { mMesInicial = std::move(v); }
    const std::string& MesFinal() const { return mMesFinal; }
    void MesFinal(std::string v) { mMesFinal = std::move(v); }
    // The window in year-months (the loader has checked that the three texts are numbers).
    Validade validade() const;

private:
    std::string mAno, mMesInicial, mMesFinal;
};

using ColecaoVigencias = Colecao<std::shared_ptr<E_Vigencia>>;

// The two taxes a credit type has windows for.
enum class Tributo { PisPasep, Cofins };

class E_TipoCredito {
public:
    // The code as a decimal number without leading zeros ("01" reads "1"; a new object "0").
    std::string codigo() const { return std::to_string(mCodigo); }
    void codigo(int v) { mCodigo = v; }
    const std::string& RegimeApuracao() const { return mRegime; }
    void RegimeApuracao(std::string v) { mRegime = std::move(v); }
    const std::string& Origem() const { return mOrigem; }
    void Origem(std::string v) { mOrigem = std::move(v); }
    const std::string& Descricao() const { return mDescricao; }
    void Descricao(std::string v) { mDescricao = std::move(v); }
    const std::string& Selecao() const { return mSelecao; }
    void Selecao(std::string v) { mSelecao = std::move(v); }
    ColecaoVigencias& VigenciaPis() { return mVigenciaPis; }
    const ColecaoVigencias& VigenciaPis() const { return mVigenciaPis; }
    ColecaoVigencias& VigenciaCofins() { return mVigenciaCofins; }
    const ColecaoVigencias& VigenciaCofins() const { return mVigenciaCofins; }
    // Whether some window of the tax holds the year-month AAAAMM.
    bool vigenteEm(Tributo tributo, long anoMes) const;

private:
    int mCodigo = 0;
    std::string mRegime;     // "Cumulativo" or "Não-Cumulativo"
    std::string mOrigem;     // the Descricao of one origin
    std::string mDescricao;
    std::string mSelecao;    // short caption for pending-item lists
    ColecaoVigencias mVigenciaPis;     // file order, unkeyed
    ColecaoVigencias mVigenciaCofins;  // file order, unkeyed
};

class E_OrigemCredito {
public:
    std::string codigo() const { return std::to_string(mCodigo); }
    void codigo(int v) { mCodigo = v; }
    const std::string& Descricao() const { return mDescricao; }
    void Descricao(std::string v) { mDescricao = std::move(v); }

private:
    int mCodigo = 0;
    std::string mDescricao;
};

using ColecaoTiposCredito = Colecao<std::shared_ptr<E_TipoCredito>>;
using ColecaoOrigensCredito = Colecao<std::shared_ptr<E_OrigemCredito>>;

class F_TipoCredito : public CarregadorTabela {
public:
    // The table's full path (the same as caminho()).
    const std::string& XMLTipoCredito() const { return caminho(); }
    void XMLTipoCredito(std::string v) { caminho(std::move(v)); }
    // The credit types in file order, unkeyed; nothing when anything in the table is wrong.
    std::shared_ptr<ColecaoTiposCredito> Construir();
};

class F_OrigemCredito : public CarregadorTabela {
public:
    // The table's full path (the same as caminho()).
    const std::string& XMLOrigemCredito() const { return caminho(); }
    void XMLOrigemCredito(std::string v) { caminho(std::move(v)); }
    std::shared_ptr<ColecaoOrigensCredito> Construir();
};

// One entry of a credit-list sheet: twenty-one texts stored unchanged. Amounts are texts with
// the decimal comma and no thousands marks.
class E_Credito {
public:
    ZEZAV_CAMPO_TEXTO(Ficha)
    ZEZAV_CAMPO_TEXTO(Ordem)
    ZEZAV_CAMPO_TEXTO(CNPJSucedida)
    ZEZAV_CAMPO_TEXTO(SaldoDisponivel)
    ZEZAV_CAMPO_TEXTO(DataEvento)
    ZEZAV_CAMPO_TEXTO(IDEvento)
    ZEZAV_CAMPO_TEXTO(Evento)
    ZEZAV_CAMPO_TEXTO(RegimeApuracao)
    ZEZAV_CAMPO_TEXTO(OrigemCredito)
    ZEZAV_CAMPO_TEXTO(CodTipoCredito)
    ZEZAV_CAMPO_TEXTO(TipoCredito)
    ZEZAV_CAMPO_TEXTO(Ano)
    ZEZAV_CAMPO_TEXTO(Mes)
    ZEZAV_CAMPO_TEXTO(ContribuicaoAdicionada)
    ZEZAV_CAMPO_TEXTO(ContribuicaoDiferida)
    ZEZAV_CAMPO_TEXTO(CreditoAdicionado)
    ZEZAV_CAMPO_TEXTO(CreditoApuradoMes)
    ZEZAV_CAMPO_TEXTO(CreditoApuradoTotal)
    ZEZAV_CAMPO_TEXTO(CreditoDescontado)
    ZEZAV_CAMPO_TEXTO(CreditoDiferidoMesesAnteriores)
    ZEZAV_CAMPO_TEXTO(CreditoDiferidoMes)

private:
    std::string mFicha, mOrdem, mCNPJSucedida, mSaldoDisponivel, mDataEvento, mIDEvento, mEvento, mRegimeApuracao,
        mOrigemCredito, mCodTipoCredito, mTipoCredito, mAno, mMes, mContribuicaoAdicionada, mContribuicaoDiferida,
        mCreditoAdicionado, mCreditoApuradoMes, mCreditoApuradoTotal, mCreditoDescontado,
        mCreditoDiferidoMesesAnteriores, mCreditoDiferidoMes;
};

using ColecaoCreditos = Colecao<std::shared_ptr<E_Credito>>;

}  // namespace zezav
