#pragma once
// The key of a statement: the twenty-four texts that identify a statement and decide its
// structure. The new-statement dialog and the import fill it; the statement service creates a
// statement from it and finds the stored statement of the same identity. Every property is a
// text stored unchanged; one never set reads "".

#include <string>

#include "reference/CampoTexto.h"

namespace zezav {

class V_DemonstrativoChave {
public:
    ZEZAV_CAMPO_TEXTO(CNPJ)
    ZEZAV_CAMPO_TEXTO(Periodicidade)
    ZEZAV_CAMPO_TEXTO(MesAno)
    ZEZAV_CAMPO_TEXTO(SituacaoEspecial)
    ZEZAV_CAMPO_TEXTO(DataSituacaoEspecial)
    ZEZAV_CAMPO_TEXTO(PeriodoInicial)
    ZEZAV_CAMPO_TEXTO(PeriodoFinal)
    ZEZAV_CAMPO_TEXTO(QualificacaoPJ)
    ZEZAV_CAMPO_TEXTO(TipoEntidade)
    ZEZAV_CAMPO_TEXTO(Desenquadramento)
    ZEZAV_CAMPO_TEXTO(DataDesenquadramento)
    ZEZAV_CAMPO_TEXTO(InclusaoSimples)
    ZEZAV_CAMPO_TEXTO(DataInclusao)
    ZEZAV_CAMPO_TEXTO(RegimeApuracao)
    ZEZAV_CAMPO_TEXTO(RegimeApuracaoCreditosImportacao)
    ZEZAV_CAMPO_TEXTO(AliquotasDiferenciadasContribuinte)
    ZEZAV_CAMPO_TEXTO(AliquotasDiferenciadasSubstituto)
    ZEZAV_CAMPO_TEXTO(AliquotasUnidadeProdutoContribuinte)
    ZEZAV_CAMPO_TEXTO(AliquotasUnidadeProdutoSubstituto)
    ZEZAV_CAMPO_TEXTO(AdicaoContribuicaoDiferida)
    ZEZAV_CAMPO_TEXTO(DiferimentoContribuicao)
    ZEZAV_CAMPO_TEXTO(CreditosTransferidosSucedidas)
    ZEZAV_CAMPO_TEXTO(ContribuicoesCreditosDifSucedidas)
    ZEZAV_CAMPO_TEXTO(DescontoCreditosTransferidosSucedidas)

private:
    std::string mCNPJ, mPeriodicidade, mMesAno, mSituacaoEspecial, mDataSituacaoEspecial, mPeriodoInicial,
        mPeriodoFinal, mQualificacaoPJ, mTipoEntidade, mDesenquadramento, mDataDesenquadramento, mInclusaoSimples,
        mDataInclusao, mRegimeApuracao, mRegimeApuracaoCreditosImportacao, mAliquotasDiferenciadasContribuinte,
        mAliquotasDiferenciadasSubstituto, mAliquotasUnidadeProdutoContribuinte, mAliquotasUnidadeProdutoSubstituto,
        mAdicaoContribuicaoDiferida, mDiferimentoContribuicao, mCreditosTransferidosSucedidas,
        mContribuicoesCreditosDifSucedidas, mDescontoCreditosTransferidosSucedidas;
};

}  // namespace zezav
