#pragma once
// The credit record E_Credito as the credit lists use it. The record belongs to the reference
// library; until that library provides it, the same plain record is declared here.

#if __has_include("reference/Credito.h")
#include "reference/Credito.h"
#else
#include <string>

namespace zezav {

// A credit record: twenty-one texts stored and returned unchanged.
class E_Credito {
public:
#define ZEZAV_CAMPO_CREDITO(nome)                                  \
    const std::string& nome() const { return m##nome; }            \
    void nome(const std::string& valor) { m##nome = valor; }
    ZEZAV_CAMPO_CREDITO(Ficha)
    ZEZAV_CAMPO_CREDITO(Ordem)
    ZEZAV_CAMPO_CREDITO(CNPJSucedida)
    ZEZAV_CAMPO_CREDITO(SaldoDisponivel)
    ZEZAV_CAMPO_CREDITO(DataEvento)
    ZEZAV_CAMPO_CREDITO(IDEvento)
    ZEZAV_CAMPO_CREDITO(Evento)
    ZEZAV_CAMPO_CREDITO(RegimeApuracao)
    ZEZAV_CAMPO_CREDITO(OrigemCredito)
    ZEZAV_CAMPO_CREDITO(CodTipoCredito)
    ZEZAV_CAMPO_CREDITO(TipoCredito)
    ZEZAV_CAMPO_CREDITO(Ano)
    ZEZAV_CAMPO_CREDITO(Mes)
    ZEZAV_CAMPO_CREDITO(ContribuicaoAdicionada)
    ZEZAV_CAMPO_CREDITO(ContribuicaoDiferida)
    ZEZAV_CAMPO_CREDITO(CreditoAdicionado)
    ZEZAV_CAMPO_CREDITO(CreditoApuradoMes)
    ZEZAV_CAMPO_CREDITO(CreditoApuradoTotal)
    ZEZAV_CAMPO_CREDITO(CreditoDescontado)
    ZEZAV_CAMPO_CREDITO(CreditoDiferidoMesesAnteriores)
    ZEZAV_CAMPO_CREDITO(CreditoDiferidoMes)
#undef ZEZAV_CAMPO_CREDITO

private:
    std::string mFicha, mOrdem, mCNPJSucedida, mSaldoDisponivel, mDataEvento, mIDEvento, mEvento,
        mRegimeApuracao, mOrigemCredito, mCodTipoCredito, mTipoCredito, mAno, mMes, mContribuicaoAdicionada,
        mContribuicaoDiferida, mCreditoAdicionado, mCreditoApuradoMes, mCreditoApuradoTotal, mCreditoDescontado,
        mCreditoDiferidoMesesAnteriores, mCreditoDiferidoMes;
};

}  // namespace zezav
#endif
