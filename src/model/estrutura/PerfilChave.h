#pragma once
// The profile key of a statement: its classification, its nine option flags and the first
// year-month of its period. Every code is kept as the text of a 16-bit whole number ("01" and
// " 1" are both kept as "1"), so the statement's key and the profile table compare alike.

#include <string>
#include <string_view>

namespace zezav {

class PerfilChave {
public:
    // Each writer converts the text to a 16-bit whole number and keeps its decimal text;
    // a text that is not one throws std::invalid_argument and leaves the old value.
    const std::string& TipoContribuinte() const { return mTipoContribuinte; }
    void TipoContribuinte(std::string_view valor) { mTipoContribuinte = normalizar(valor); }
    const std::string& TipoEntidade() const { return mTipoEntidade; }
    void TipoEntidade(std::string_view valor) { mTipoEntidade = normalizar(valor); }
    const std::string& Regime() const { return mRegime; }
    void Regime(std::string_view valor) { mRegime = normalizar(valor); }
    const std::string& RegimeApuracaoCreditosImportacao() const { return mRegimeApuracaoCreditosImportacao; }
    void RegimeApuracaoCreditosImportacao(std::string_view valor) { mRegimeApuracaoCreditosImportacao = normalizar(valor); }

    // Option flags 1 to 9: "1" yes, "2" no, "0" not informed.
    const std::string& AliquotasDiferenciadasContribuinte() const { return mOpcoes[0]; }
    void AliquotasDiferenciadasContribuinte(std::string_view valor) { mOpcoes[0] = normalizar(valor); }
    const std::string& AliquotasDiferenciadasSubstituto() const { return mOpcoes[1]; }
    void AliquotasDiferenciadasSubstituto(std::string_view valor) { mOpcoes[1] = normalizar(valor); }
    const std::string& AliquotasUnidadeProdutoContribuinte() const { return mOpcoes[2]; }
    void AliquotasUnidadeProdutoContribuinte(std::string_view valor) { mOpcoes[2] = normalizar(valor); }
    const std::string& AliquotasUnidadeProdutoSubstituto() const { return mOpcoes[3]; }
    void AliquotasUnidadeProdutoSubstituto(std::string_view valor) { mOpcoes[3] = normalizar(valor); }
    const std::string& AdicaoContribuicaoDiferida() const { return mOpcoes[4]; }
    void AdicaoContribuicaoDiferida(std::string_view valor) { mOpcoes[4] = normalizar(valor); }
    const std::string& DiferimentoContribuicao() const { return mOpcoes[5]; }
    void DiferimentoContribuicao(std::string_view valor) { mOpcoes[5] = normalizar(valor); }
    const std::string& CreditosTransferidosSucedidas() const { return mOpcoes[6]; }
    void CreditosTransferidosSucedidas(std::string_view valor) { mOpcoes[6] = normalizar(valor); }
    const std::string& ContribuicoesCreditosDifSucedidas() const { return mOpcoes[7]; }
    void ContribuicoesCreditosDifSucedidas(std::string_view valor) { mOpcoes[7] = normalizar(valor); }
    const std::string& DescontoCreditosTransferidosSucedidas() const { return mOpcoes[8]; }
    void DescontoCreditosTransferidosSucedidas(std::string_view valor) { mOpcoes[8] = normalizar(valor); }

    // "AAAAMM" of the first month of the period, kept trimmed and not converted.
    const std::string& AnoMes() const { return mAnoMes; }
    void AnoMes(std::string_view valor);

    // TipoContribuinte & TipoEntidade & Regime & RegimeApuracaoCreditosImportacao: picks the profile.
    std::string ChavePerfil() const;
    // The nine option flags joined, flag 1 first: character k is option flag k.
    std::string ChaveRequisitos() const;

private:
    static std::string normalizar(std::string_view valor);

    std::string mTipoContribuinte;
    std::string mTipoEntidade;
    std::string mRegime;
    std::string mRegimeApuracaoCreditosImportacao;
    std::string mOpcoes[9];
    std::string mAnoMes;
};

}  // namespace zezav
