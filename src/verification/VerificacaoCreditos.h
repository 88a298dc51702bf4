#pragma once
// The checks of the deferral-control, credit, balance, credit-control, summary and
// retained-at-source sheets, kept as data.
//
// Every checker is written once for both contributions. A twin row (GemeoCreditos) names what
// differs between PIS/Pasep and Cofins: the sheets, the retained field the summaries compare
// with, the codes of the list sheets. The per-type reconciliations of the list sheets, the
// block tests of the control sheets and the tests of the summary and retained sheets are rows
// (the tables in VerificacaoCreditosTabelas.cpp); the walkers apply them in the rows' order.
//
// Amounts go through the one reader (lerMoeda) into Decimal and are compared exactly. A record
// whose year, month or position is not a number, an amount that is no amount, or a sum the
// credit and retained services cannot form, ends the verification (ErroVerificacao) naming the
// sheet and the record; nothing of it is ever read as zero. Years and months of records are
// numbers: a record of month "3" belongs to month "03".

#include <optional>
#include <string_view>
#include <vector>

#include "core/Decimal.h"
#include "verification/VerificacaoLinhas.h"

namespace zezav {

class ContextoVerificacao;
class E_FichaGenericoColunas;
class Ficha;

// A message code of each twin.
struct ParCodigos {
    std::string_view pis, cofins;
    std::string_view de(Gemeo gemeo) const { return gemeo == Gemeo::Pis ? pis : cofins; }
};

// What one twin names.
struct GemeoCreditos {
    Gemeo gemeo;
    std::string_view mercadoInterno, importacao;   // credits on domestic acquisitions and imports (06A, 06B)
    std::string_view adicionados, diferidos;       // deferral control: added in the month, deferred (11, 12)
    std::string_view creditosMes, sucedidas;       // credits of the month, of succeeded companies (13A, 13B)
    std::string_view controle;                     // control of non-cumulative credits (14)
    std::string_view resumoCumulativo, resumoNaoCumulativo;  // summaries (15A, 15B)
    std::string_view saldosTransferidos, saldosAte3112, saldosDiferidos;  // balances (26A, 26B, 27A)
    std::string_view seletorRetido;                // the field of sheet 30 its summaries deduct
    // Codes of the list sheets.
    std::string_view adicionadosVazia;             // 11: no record
    std::string_view diferidosVazia;               // 12: no record
    std::string_view diferidoAnterior, diferidoMes;  // 13A: deferrals against 11 and 12
    std::string_view sucedidasVazia, sucedidasOpcaoNao, sucedidasSaldoDifere, sucedidasSemSaldo;  // 13B
    std::string_view saldosVazia, saldosDifere;    // 26A
    std::string_view saldosAte3112Indevidos;       // 26B
    std::string_view saldosDiferidosVazia;         // 27A
};
const GemeoCreditos& gemeoCreditos(Gemeo gemeo);

// ------------------------------------------------------------------ list sheets, per credit type

enum class FonteCredito { MercadoInterno, Importacao };
// What an absent source sheet means for a type's reconciliation.
enum class FonteAusente {
    TesteIgnorado,     // the comparison is skipped; the tests after it still run
    RegistroIgnorado,  // the record is passed over
    ValeZero,          // the record's amount is compared with zero
};

// One credit type's reconciliation with its source sheet: the amount of line `linha` of month
// position 1, summed over `colunas`.
struct RegraTipoCredito {
    std::string_view tipo;  // CodTipoCredito, compared as text
    FonteCredito fonte;
    int linha;
    std::vector<int> colunas;
    FonteAusente ausente;
    ParCodigos codigo;
    bool diferimentos = false;  // the deferral tests against sheets 11 and 12 follow
};
// Sheet 12: a credit deferred in the month above what the source sheet holds.
const std::vector<RegraTipoCredito>& regrasDiferidos();
// Sheet 13A: the credit of the month different from the source sheet's.
const std::vector<RegraTipoCredito>& regrasCreditosMes();

// ------------------------------------------------------------------ control sheets 14 and 24

// Block n (credit type n = 1..8) holds lines n × 100 + 1 .. n × 100 + 14; a block line is an
// offset 1..14 in it.
inline constexpr int cBLOCOS_CONTROLE = 8;
inline constexpr int linhaDoBloco(int tipo, int deslocamento) { return tipo * 100 + deslocamento; }

// Every block: the sum of the `acima` offsets above the sum of the `limite` offsets.
struct RegraBlocoControle {
    std::string_view sentido;
    std::vector<int> acima, limite;
    ParCodigos codigo;
};
// One line of one block above zero.
struct RegraLinhaControle {
    int linha;
    int tipoCredito;
    ParCodigos codigo;
};
// The transferred balances of sheet 26A/28A against two lines of every block.
struct SaldosControle {
    int outrosPeriodos;     // block offset compared with the balances of other periods
    int periodo;            // block offset compared with the balances of the statement's month
    ParCodigos outrosPeriodosDifere, periodoDifere, periodoSemSaldo;
};
const std::vector<RegraBlocoControle>& regrasBlocosControle();
const std::vector<RegraLinhaControle>& regrasLinhasControle();
const SaldosControle& saldosControle();

// ------------------------------------------------------------------ summary sheets

class SomasResumo;

// A sheet the rule needs in the profile besides its regime.
enum class ExigeFicha { Nenhuma, Adicionados, Retidos };

struct RegraResumo {
    std::string_view sentido;
    int coluna;                  // 1 or 2
    std::string_view regime;     // the statement's RegimeApuracao; empty: any
    ExigeFicha exige = ExigeFicha::Nenhuma;
    bool (*falha)(SomasResumo& s) = nullptr;
    ParCodigos codigo;
};

// Lines de..ate of the column under check.
struct FaixaLinhas {
    int de = 0, ate = 0;
};

struct FamiliaResumo {
    bool todasColunas;   // every column of the content (its rules name columns 1 and 2); else column 1 alone
    bool colunaNoItem;   // the item names the column; else column 0
    FaixaLinhas K, D, W;  // the named sums of the sheet's lines
    std::vector<RegraResumo> regras;  // in the order they run within a column
};
// Cumulative summaries 15A/25A and non-cumulative summaries 15B/25B.
const FamiliaResumo& verificacaoResumoCumulativo();
const FamiliaResumo& verificacaoResumoNaoCumulativo();

// The amounts the summary rules read for one month and column. Each line or sum is read when a
// rule first needs it, then kept; R and A cover the whole statement and are formed once per
// call of the checker.
class SomasResumo {
public:
    // The call-wide amounts, formed on first use.
    struct Chamada {
        ContextoVerificacao& contexto;
        const GemeoCreditos& gemeo;
        std::optional<Decimal> R, A;
    };

    SomasResumo(const FamiliaResumo& familia, const E_FichaGenericoColunas& loja, Chamada& chamada, int mes,
                int coluna)
        : mFamilia(familia), mLoja(loja), mChamada(chamada), mMes(mes), mColuna(coluna) {}

    Decimal linha(int l) const;
    const Decimal& K();   // the sheet's K lines
    const Decimal& D();   // its D lines
    const Decimal& W();   // its retained deductions
    const Decimal& W2();  // the retained deductions of both regime columns
    const Decimal& R();   // retained at source on sheet 30, of the twin's field
    const Decimal& A();   // contributions added back on sheet 11/21 under "Não-Cumulativo"

private:
    Decimal soma(FaixaLinhas faixa, int coluna) const;

    const FamiliaResumo& mFamilia;
    const E_FichaGenericoColunas& mLoja;
    Chamada& mChamada;
    int mMes, mColuna;
    std::optional<Decimal> mK, mD, mW, mW2;
};

// ------------------------------------------------------------------ retained-at-source sheet 30

enum class Resumo { Cumulativo, NaoCumulativo };

// A summary of one twin that deducts retentions while sheet 30 lists none of its contribution.
struct RegraRetido {
    Gemeo gemeo;
    Resumo resumo;
    std::string_view regime;     // empty: any
    std::vector<int> colunas;
    FaixaLinhas linhas;
    std::string_view codigo;
};
const std::vector<RegraRetido>& regrasRetido();

}  // namespace zezav
