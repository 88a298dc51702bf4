// The sheet service's line-rule routines: the rule tables of RegrasLinha.h applied to one
// sheet, month and column of a value store, recorded through adicionarCalculo and
// adicionarTransporte.

#include "model/regras/RegrasLinha.h"
#include "model/estrutura/S_Ficha.h"

namespace zezav {

namespace {

// The routines here turn a sheet's rule table into six line lists, one per line state, and append
// the matching calculations and carried values to the caller's collection. Sheets with a
// classification table go through Enquadramento::ler and aplicarRegras; the product sheets named
// below go through aplicarRegrasProduto, which takes a line count and a carry flag instead of a
// classification. Both paths empty the lists, work inside protegido, copy the finished lists out
// and only then record the operations, because a carried value needs the complete list of its
// state. regraAspectoLinha picks the path once and returns it as a callable to run per column.
constexpr std::string_view cFICHAS_PRODUTO[] = {"09A", "09B", "10A", "10B", "19A", "19B", "20A", "20B"};

// The match is on the exact text, leading zero included: "09A" is a product sheet, "9A" is not.
bool fichaProduto(std::string_view numero) {
    for (auto f : cFICHAS_PRODUTO)
        if (f == numero) return true;
    return false;
}

// Pads with zeros on the left up to the given width: 7 with width 2 gives "07", 106 with width 3
// stays "106". A number longer than the width is left whole.
std::string comDigitos(int numero, int digitos) {
    std::string texto = std::to_string(numero);
    // The cast keeps the comparison signed, and the test ensures that the subtraction is positive;
    // without it a long number would wrap to a huge count of zeros.
    if (static_cast<int>(texto.size()) < digitos) texto.insert(0, digitos - texto.size(), '0');
    return texto;
}

// Appends the operations, in order; a carried value is recorded against the list of its own
// state, so it exists only for a line that has that state.
void registrar(const AspectoLinhas& aspecto, int digitos, ColecaoOperacoes& colCalculos) {
    for (const OperacaoRegra& o : aspecto.operacoes) {
        const std::string estado(codigoEstado(o.estado));
        if (o.tipo == 'C')
            S_Ficha::adicionarCalculo(colCalculos, o.linha, estado, o.formula, o.positivo);
        else
            S_Ficha::adicionarTransporte(colCalculos, aspecto.listas[static_cast<int>(o.estado)], estado,
                                         comDigitos(o.linha, digitos), o.formula, false, o.positivo);
    }
}

// Overwrites all six outputs, which is why copying a default AspectoLinhas works as a reset. The
// lists are indexed by the numeric value of EstadoLinha, so each output must stay paired with its
// own state.
void copiar(const AspectoLinhas& aspecto, std::string& lc, std::string& lnc, std::string& lca, std::string& lcna,
            std::string& lta, std::string& ltna) {
    lc = aspecto.listas[static_cast<int>(EstadoLinha::LC)];
    lnc = aspecto.listas[static_cast<int>(EstadoLinha::LNC)];
    lca = aspecto.listas[static_cast<int>(EstadoLinha::LCA)];
    lcna = aspecto.listas[static_cast<int>(EstadoLinha::LCNA)];
    lta = aspecto.listas[static_cast<int>(EstadoLinha::LTA)];
    ltna = aspecto.listas[static_cast<int>(EstadoLinha::LTNA)];
}

}  // namespace

// Returns true when the rules were applied or the sheet has no table, false when a classification
// code cannot be read. The lists are replaced, while colCalculos is only appended to, so repeated
// calls add up there. The parameters with commented-out names have no effect on the result.
bool S_Ficha::AtribuirAspectoLinha(const std::string& fichaAtual, ColecaoOperacoes& colCalculos,
                                   std::string& linhasLC, std::string& linhasLNC, std::string& linhasLCA,
                                   std::string& linhasLCNA, std::string& linhasLTA, std::string& linhasLTNA,
                                   int colunaAtual, const std::string& /*mesAtual*/,
                                   const std::string& /*primeiroMes*/, const std::string& tipoContribuinte,
                                   const std::string& tipoEntidade, const std::string& regime,
                                   const std::string& /*aliquotasDiferenciadasContribuinte*/,
                                   const std::string& /*aliquotasUnidadeContribuinte*/,
                                   const std::string& /*aliquotasDiferenciadasSubstituto*/,
                                   const std::string& /*aliquotasUnidadeSubstituto*/,
                                   const std::string& creditosTransferidos,
                                   const std::string& apuracaoCreditosImportacao) {
    // Every list starts empty, so a failure leaves none half-filled.
    copiar(AspectoLinhas{}, linhasLC, linhasLNC, linhasLCA, linhasLCNA, linhasLTA, linhasLTNA);
    return protegido("S_Ficha - AtribuirAspectoLinha", false, [&] {
        const RegrasFicha* regras = regrasDaFicha(fichaAtual);
        // A sheet without a table is not an error: the lists stay empty and nothing is recorded.
        if (!regras) return true;
        const auto enquadramento = Enquadramento::ler(tipoContribuinte, tipoEntidade, regime, creditosTransferidos,
                                                      apuracaoCreditosImportacao);
        // Leaving here, before any rule is applied, keeps the lists empty and the collection
        // untouched.
        if (!enquadramento) return false;
        // The result is built in a local first, so the caller's lists are written only after the
        // whole table has been applied.
        const AspectoLinhas aspecto = aplicarRegras(*regras, colunaAtual, *enquadramento);
        copiar(aspecto, linhasLC, linhasLNC, linhasLCA, linhasLCNA, linhasLTA, linhasLTNA);
        registrar(aspecto, regras->digitos, colCalculos);
        return true;
    });
}

// Unpacks the key into the long overload. The two empty strings take the places of the month and
// first month, which that overload ignores. The arguments are nearly all strings, so the compiler
// will not notice two of them swapped.
bool S_Ficha::AtribuirAspectoLinha(const std::string& fichaAtual, ColecaoOperacoes& colCalculos,
                                   ListasLinhas& l, int colunaAtual, const ChaveAspectoLinha& chave) {
    return AtribuirAspectoLinha(fichaAtual, colCalculos, l.LC, l.LNC, l.LCA, l.LCNA, l.LTA, l.LTNA, colunaAtual, "",
                                "", chave.QualificacaoPJ, chave.TipoEntidade, chave.RegimeApuracao,
                                chave.AliquotasDiferenciadasContribuinte, chave.AliquotasUnidadeProdutoContribuinte,
                                chave.AliquotasDiferenciadasSubstituto, chave.AliquotasUnidadeProdutoSubstituto,
                                chave.CreditosTransferidosSucedidas, chave.RegimeApuracaoCreditosImportacao);
}

// Product sheets read no classification here: the caller settles it beforehand in transportaDoPis,
// usually through TransportaProdutoDoPis. No result is returned, so a caller sees only the lists
// and the recorded operations.
void S_Ficha::AtribuirAspectoLinhaProduto(const std::string& numeroFicha, ColecaoOperacoes& colCalculos,
                                          std::string& linhasLC, std::string& linhasLNC, std::string& linhasLCA,
                                          std::string& linhasLCNA, std::string& linhasLTA, std::string& linhasLTNA,
                                          int quantidadeLinhas, int coluna, bool transportaDoPis) {
    // Every list starts empty, so a failure leaves none half-filled.
    copiar(AspectoLinhas{}, linhasLC, linhasLNC, linhasLCA, linhasLCNA, linhasLTA, linhasLTNA);
    protegido("S_Ficha - AtribuirAspectoLinhaProduto", [&] {
        const AspectoLinhas aspecto = aplicarRegrasProduto(numeroFicha, coluna, quantidadeLinhas, transportaDoPis);
        copiar(aspecto, linhasLC, linhasLNC, linhasLCA, linhasLCNA, linhasLTA, linhasLTNA);
        registrar(aspecto, 3, colCalculos);
    });
}

void S_Ficha::AtribuirAspectoLinhaProduto(const std::string& numeroFicha, ColecaoOperacoes& colCalculos,
                                          ListasLinhas& l, int quantidadeLinhas, int coluna, bool transportaDoPis) {
    AtribuirAspectoLinhaProduto(numeroFicha, colCalculos, l.LC, l.LNC, l.LCA, l.LCNA, l.LTA, l.LTNA,
                                quantidadeLinhas, coluna, transportaDoPis);
}

// The regime is passed as "0" because an empty text would make ler reject the whole
// classification, while "0" is readable and matches neither non-cumulative regime. An unreadable
// qualification or entity type gives false.
bool S_Ficha::TransportaProdutoDoPis(const std::string& numeroFicha, const std::string& qualificacaoPJ,
                                     const std::string& tipoEntidade) {
    // Only qualification and entity type count; a missing regime does not matter here.
    const auto e = Enquadramento::ler(qualificacaoPJ, tipoEntidade, "0", "", "");
    // The test of e must come first, since the last operand dereferences it.
    return e && fichaProduto(numeroFicha) && transportaProdutoDoPis(numeroFicha, *e);
}

// An empty result means the key is accepted. It reads the same five fields through the same ler as
// AtribuirAspectoLinha, so both refuse the same keys. Only readability is checked: qualification
// "99" passes although no rule names it. When given, campo receives the name of the first
// unreadable field and is left alone on success.
std::string S_Ficha::validarEnquadramentoRegras(const ChaveAspectoLinha& chave, std::string* campo) {
    const auto e = Enquadramento::ler(chave.QualificacaoPJ, chave.TipoEntidade, chave.RegimeApuracao,
                                      chave.CreditosTransferidosSucedidas, chave.RegimeApuracaoCreditosImportacao,
                                      campo);
    return e ? std::string{} : std::string(cMSG_ENQUADRAMENTO_INVALIDO);
}

// The returned function holds this, so the S_Ficha object must outlive it; the sheet number and
// key are copied and may go away. Its first argument is ignored. A sheet with neither product
// rules nor a table gives an empty function, which must be tested before use because calling it
// throws std::bad_function_call.
std::function<void(int, int, ColecaoOperacoes&, ListasLinhas&)>
S_Ficha::regraAspectoLinha(const std::string& numeroFicha, const ChaveAspectoLinha& chave, int quantidadeLinhas) {
    if (fichaProduto(numeroFicha)) {
        // The carry decision depends only on sheet and classification, so it is taken once here
        // and reused for every column.
        const bool transporta = TransportaProdutoDoPis(numeroFicha, chave.QualificacaoPJ, chave.TipoEntidade);
        return [this, numeroFicha, quantidadeLinhas, transporta](int, int coluna, ColecaoOperacoes& calculos,
                                                                  ListasLinhas& listas) {
            AtribuirAspectoLinhaProduto(numeroFicha, calculos, listas, quantidadeLinhas, coluna, transporta);
        };
    }
    if (!regrasDaFicha(numeroFicha)) return {};
    // The bool of AtribuirAspectoLinha is not passed on, so a key that cannot be read shows up
    // here only as six empty lists.
    return [this, numeroFicha, chave](int, int coluna, ColecaoOperacoes& calculos, ListasLinhas& listas) {
        AtribuirAspectoLinha(numeroFicha, calculos, listas, coluna, chave);
    };
}

}  // namespace zezav
