#pragma once
// The one place where a statement is created: from the fifteen key values that decide its
// structure (period, classification, option flags) it builds the profile with fresh sheets,
// sizes and types every content, links the product registration sheets to their calculation
// sheets and registers the cross-sheet listeners.
//
// Only the period and the values that choose the profile and the line rules are written onto
// the new statement; the creator or the loader sets the identifying values afterwards. Every
// value store comes out zeroed ("0,00" in every cell), so no later reader meets an empty cell.

#include <memory>
#include <string>

#include "core/Depuracao.h"
#include "statement/Demonstrativo.h"

namespace zezav {

class P_Demonstrativo;
class S_Ficha;
class S_Mensagem;
class S_Meses;
class S_Perfil;
class V_DemonstrativoChave;

// Messages of a key that cannot build a statement.
inline constexpr std::string_view cMSG_PERIODO_INVALIDO = "004110";
inline constexpr std::string_view cMSG_PERFIL_SEM_FICHA = "004120";

class F_Demonstrativo {
public:
    // Services the construction uses; a missing one is made here (tests build without the
    // registry). The persistence and month services go to the new statement.
    F_Demonstrativo(std::shared_ptr<S_Ficha> ficha = nullptr, std::shared_ptr<S_Perfil> perfil = nullptr,
                    std::shared_ptr<S_Mensagem> mensagem = nullptr,
                    std::shared_ptr<P_Demonstrativo> persistencia = nullptr, std::shared_ptr<S_Meses> meses = nullptr);

    // The new statement, or nothing:
    // - the classification is incomplete (a blank or non-numeric qualification, entity type or
    //   regime, or an option flag that is not a number): message 003010 naming the field;
    // - the period is not two dates AAAAMMDD of one year, the start not after the end: 004110;
    // - no profile fits the key (the profile service has warned);
    // - the profile lacks the initial-data or registration-data sheet: 004120.
    // Nothing throws out of it.
    std::unique_ptr<Demonstrativo> Construir(
        const std::string& periodoInicial, const std::string& periodoFinal, const std::string& qualificacaoPJ,
        const std::string& tipoEntidade, const std::string& regimeApuracao,
        const std::string& regimeApuracaoCreditosImportacao, const std::string& aliquotasDiferenciadasContribuinte,
        const std::string& aliquotasDiferenciadasSubstituto, const std::string& aliquotasUnidadeProdutoContribuinte,
        const std::string& aliquotasUnidadeProdutoSubstituto, const std::string& adicaoContribuicaoDiferida,
        const std::string& diferimentoContribuicao, const std::string& creditosTransferidosSucedidas,
        const std::string& contribuicoesCreditosDifSucedidas, const std::string& descontoCreditosTransferidosSucedidas);
    // The same with the fifteen values of a key.
    std::unique_ptr<Demonstrativo> Construir(const V_DemonstrativoChave& chave);

private:
    void avisar(std::string_view codigo, const std::string& p1 = {}, const std::string& p2 = {}) const;

    Rastro mRastro{"F_Demonstrativo"};
    std::shared_ptr<S_Ficha> mServicoFicha;
    std::shared_ptr<S_Perfil> mServicoPerfil;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<P_Demonstrativo> mPersistencia;
    std::shared_ptr<S_Meses> mServicoMeses;
};

}  // namespace zezav
