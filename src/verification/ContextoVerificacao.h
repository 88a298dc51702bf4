#pragma once
// One run of the verification as the checks see it. The driver forms it once from the
// statement: the statement's sheets as the formulas read them, the calendar number of every
// month position, the key values the checks read, and the list the checks fill. A check reads
// the context and adds items and flags to its list; it changes nothing else.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Decimal.h"

namespace zezav {

class Demonstrativo;
class E_FichaGenericoColunas;
class E_ListaPendencias;
class Ficha;
class IFichasDemonstrativo;
class IRegistrosFicha;
class Produto;
class S_Credito;
class S_Retido;
class S_Verificacao;

// The statement's key values that the checks read (texts as the initial-data sheet keeps them).
struct ChaveVerificacao {
    std::string Tipo;               // "0" original, "1" rectifying
    std::string MesAno;             // "AAAAMM"
    std::string RegimeApuracao;     // "1", "2", "3"
    std::string QualificacaoPJ;     // contributor-type code
    std::string PeriodoInicial;     // "AAAAMMDD"
    std::string PeriodoFinal;       // "AAAAMMDD"
    std::string CreditosTransferidosSucedidas;          // "0" not informed, "1" yes, "2" no
    std::string DescontoCreditosTransferidosSucedidas;  // likewise
};

// What the driver needs of the statement under verification, in the statement's own terms.
struct DadosVerificacao {
    const IFichasDemonstrativo* fichas = nullptr;  // the statement's sheets, for the formulas
    std::vector<int> numerosMes;                  // NumeroMes of the month at position p, at [p - 1]
    ChaveVerificacao chave;
    const Demonstrativo* demonstrativo = nullptr;  // the statement itself, for checks of its records
    IRegistrosFicha* registros = nullptr;          // its record lists, for the credit and retained sums
};

// What the driver reads of a statement: its sheets, the calendar number of each month of its
// period, its key values. Throws when a key value cannot be read (the statement has no
// initial-data sheet).
DadosVerificacao dadosDoDemonstrativo(Demonstrativo& demonstrativo);

class ContextoVerificacao {
public:
    ContextoVerificacao(S_Verificacao& servico, const DadosVerificacao& dados, E_ListaPendencias& lista)
        : mServico(servico), mDados(dados), mLista(lista) {}

    // Calendar number (1 to 12) of month position posicao (1 = the period's first month).
    // Throws ErroVerificacao for a position the statement's period does not have.
    int numeroMes(int posicao) const;
    const IFichasDemonstrativo* fichas() const { return mDados.fichas; }
    const ChaveVerificacao& chave() const { return mDados.chave; }
    const Demonstrativo* demonstrativo() const { return mDados.demonstrativo; }
    E_ListaPendencias& lista() { return mLista; }
    S_Verificacao& servico() { return mServico; }

    // Whether the statement's profile holds the sheet.
    bool temFicha(std::string_view numero) const;
    // The value store of a line-and-column sheet of the statement; nullptr when the profile
    // lacks the sheet, ErroVerificacao when its content is of another kind.
    const E_FichaGenericoColunas* loja(std::string_view numero) const;
    // The statement's record lists as the credit and retained services read them;
    // ErroVerificacao when the run has none.
    IRegistrosFicha& registros() const;
    // The services that find and add up credit and retained records (the verification
    // service's, or ones of their own when none was given).
    S_Credito& credito();
    S_Retido& retido();

    // Records one pending item (S_Verificacao::criarPendencia, then the list's inserir) and,
    // when parametro is above 0, sets that flag at month position posicaoMes afterwards.
    void registrar(std::string_view codigo, Ficha& ficha, int numeroMes, int coluna, int linha,
                   std::shared_ptr<const Produto> produto = nullptr, int tipoCredito = 0, int posicaoMes = 0,
                   int parametro = 0);

private:
    S_Verificacao& mServico;
    const DadosVerificacao& mDados;
    E_ListaPendencias& mLista;
};

// The one reader of the checks' amounts: the text of a cell or of a record read as a currency
// amount (four decimals, decimal comma, thousands dots ignored, blank as zero). Throws
// ErroVerificacao, naming onde, when the text is no amount.
Decimal lerMoeda(std::string_view texto, std::string_view onde);
// The cell (mes, coluna, linha) of a value store as an amount; a cell outside the store or a
// text that is no amount throws ErroVerificacao.
Decimal lerMoeda(const E_FichaGenericoColunas& conteudo, int mes, int coluna, int linha);

// The value store of a line-and-column sheet; ErroVerificacao when the sheet holds another kind
// of content.
E_FichaGenericoColunas& conteudoLinhas(Ficha& ficha);

}  // namespace zezav
