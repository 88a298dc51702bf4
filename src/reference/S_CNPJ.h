#pragma once
// Service: company numbers and classification tables. One process-wide instance, reached
// through F_Servicos.
//
// Keeps the legal natures and economic activities (loaded on first use, emptied by
// recarregarNaturezaAtividadeRegime) and the two special-situation lists; the contributor and
// entity types are read at every call. A table that fails to load leaves its cache empty: the
// lookups then find nothing and the next use tries the table again.

#include <memory>
#include <string>
#include <string_view>

#include "core/Depuracao.h"
#include "reference/Classificacao.h"
#include "reference/ListasFixas.h"

namespace zezav {

class S_CNPJ {
public:
    S_CNPJ();

    // ---- company numbers
    static constexpr int Tamanho = 14;
    static constexpr int TamanhoNucleo = 8;
    // The CNPJ laid into "@@.@@@.@@@/@@@@-@@".
    static std::string formataCNPJ(std::string_view cnpj);
    // The root: the first eight characters.
    static std::string obterNucleoCNPJ(std::string_view cnpj);
    // Fourteen digits from the first character, not all zeros, both check digits right.
    // Blanks after the number are ignored; a blank before it (or inside) refuses it.
    static bool Valida(std::string_view cnpj);

    // ---- classification tables
    void recarregarNaturezaAtividadeRegime();

    static constexpr std::string_view cPJGeral = "1";
    static constexpr std::string_view cCorretoraSeguros = "2";
    static constexpr std::string_view cPJSistemaFinanceiro = "3";
    static constexpr std::string_view cSeguradoraCapitalizacaoPrevidencia = "4";
    static constexpr std::string_view cImuneIRPJ = "5";
    static constexpr std::string_view cIsentaIRPJ = "6";

    // A new list read at every call, each type with its entity types; nothing when the load fails.
    std::shared_ptr<ColecaoTiposContribuinte> TiposContribuinte();

    static constexpr std::string_view cEntidadeAssistenciaSocial = "1";
    static constexpr std::string_view cEntidadeEducacional = "2";
    static constexpr std::string_view cEntidadeSindicatoDosTrabalhadores = "3";
    static constexpr std::string_view cEntidadeOutras = "4";
    static constexpr std::string_view cEntidadeAssociacaoCivil = "5";
    static constexpr std::string_view cEntidadeCultural = "6";
    static constexpr std::string_view cEntidadeAbertaPrevidenciaComplementar = "7";
    static constexpr std::string_view cEntidadeFechadaPrevidenciaComplementar = "8";
    static constexpr std::string_view cEntidadeFilantropica = "9";
    static constexpr std::string_view cEntidadeSindicato = "10";
    static constexpr std::string_view cEntidadeRecreativa = "11";
    static constexpr std::string_view cEntidadeCientifica = "12";
    static constexpr std::string_view cEntidadeAssociacaoPoupancaEmprestimo = "13";

    // The contributor type with that code; nothing when absent or the table fails to load.
    std::shared_ptr<TipoContribuinte> obtemTipoContribuintePorCodigo(int codigo);
    // The cached activities (the cache itself).
    std::shared_ptr<ColecaoAtividades> obterTodasAtividadesEconomicas();
    static constexpr int TamanhoCodigoNaturezaJuridica = 4;
    // The cached legal natures (the cache itself).
    std::shared_ptr<ColecaoNaturezas> obterTodasNaturezasJuridicas();
    // A new unkeyed list of the natures (headings included) valid in some month of inicio..fim.
    ColecaoNaturezas obterNaturezaJuridicaPorPeriodo(long inicio, long fim);
    bool validaNaturezaJuridica(std::string_view codigo);
    // The nature under "Cod" & code; nothing for a code of value 0 or one not in the table.
    std::shared_ptr<NaturezaJuridica> obtemNaturezaJuridicaPorCodigo(std::string_view codigo);
    // The code laid into "@@@-@": 2062 -> 206-2.
    static std::string FormataNaturezaJuridica(std::string_view codigo);

    static constexpr std::string_view cSITUACAO_ESPECIAL_NORMAL = "0";
    std::shared_ptr<ColecaoSituacoes> obterTodasSituacoesEspeciais();
    std::shared_ptr<ColecaoSituacoes> obterSituacoesEspeciaisCredito();
    // "NORMAL" in any case gives a new ID 0 "Normal" item with an empty key; otherwise the
    // first item of the general list with exactly that key, or nothing.
    std::shared_ptr<SituacaoEspecial> obterSituacaoEspecialPorDescricaoSemFormatacao(std::string_view chave);
    // 0 gives a new ID 0 "Normal" item with key "NORMAL"; otherwise the item of the general
    // list with that ID, or nothing.
    std::shared_ptr<SituacaoEspecial> obterSituacaoEspecialPorID(int id);
    // Caption of the credit event with that ID; "" when there is none.
    std::string obterDescricaoSituacaoEspecialCreditoPorID(int id);

    static constexpr int cREGIME_INCIDENCIA_NAOCUMULATIVOTOTAL = 1;
    static constexpr int cREGIME_INCIDENCIA_NAOCUMULATIVOPARCIAL = 2;
    static constexpr int cREGIME_INCIDENCIA_CUMULATIVO = 3;

private:
    ColecaoNaturezas& naturezas();
    ColecaoAtividades& atividades();
    void carregarSituacoes();

    Rastro mRastro{"S_CNPJ"};
    std::shared_ptr<ColecaoNaturezas> mNaturezas;
    std::shared_ptr<ColecaoAtividades> mAtividades;
    std::shared_ptr<ColecaoSituacoes> mSituacoes;
    std::shared_ptr<ColecaoSituacoes> mSituacoesCredito;
};

}  // namespace zezav
