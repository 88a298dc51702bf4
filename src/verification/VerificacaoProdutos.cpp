// The checks of the product registration and product calculation sheets.

#include "verification/VerificacaoProdutos.h"

#include <algorithm>
#include <array>

#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/S_Ficha.h"
#include "reference/CarregadorTabela.h"
#include "reference/Produto.h"
#include "verification/ContextoVerificacao.h"
#include "verification/ErroVerificacao.h"
#include "verification/S_Verificacao.h"
#include "verification/VerificadoresFicha.h"

// Rows name only the codes their sheet has; absent codes and flags stay empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace zezav {

// Checks the product registration and product calculation sheets against rules held in two tables,
// one row per sheet. The public functions at the end of the file pass a sheet number to one of two
// shared routines, which looks up its row, casts the sheet's content to the type it needs and
// walks the products. What the declarant got wrong becomes an item through contexto.registrar and
// the walk goes on; a missing row, content of the wrong type or an absent product service throws
// ErroVerificacao and ends the check. The tables are built on first use and not changed
// afterwards.
const std::vector<FamiliaCadastroProdutos>& familiasCadastroProdutos() {
    static const std::vector<FamiliaCadastroProdutos> f{
        {"04A", "040040", "040060", "040070", "040080", TabelaProduto::ADContribuinte},
        {"04B", "041030", "041060", "", "041080", TabelaProduto::ADSubstituto},
        {"05A", "050040", "", "", "050080", TabelaProduto::AUContribuinte},
        {"05B", "051030", "", "", "051080", TabelaProduto::AUSubstituto},
    };
    return f;
}

// Rows are positional, so two swapped codes still compile and report the wrong rule. Each brace
// gives code, column and flag: {"090050", 3, 23} names column 3 and sets flag 23, while {"090020",
// 1} leaves the flag at 0. Only the three middle rules (base above value, value carried, base
// carried) may be {}, because the routine tests just those for absence; the other four must have a
// code in each row.
const std::vector<FamiliaCalculoProdutos>& familiasCalculoProdutos() {
    static const std::vector<FamiliaCalculoProdutos> f{
        // ficha, both zero, value zero, base zero, base above value, value carried, base carried, rate
        {"09A", {"090010", 2}, {"090020", 1}, {"090030", 2}, {"090040", 2}, {}, {}, {"090050", 3, 23}, false},
        {"09B", {"091010", 1}, {"091020", 1}, {"091030", 2}, {"091040", 2}, {}, {}, {"091050", 3, 25}, false},
        {"10A", {"100010", 1}, {"100020", 1}, {"100030", 2}, {}, {}, {}, {"100040", 3, 27}, false},
        {"10B", {"101010", 1}, {"101020", 1}, {"101030", 2}, {}, {}, {}, {"101040", 3, 28}, false},
        {"19A", {"190010", 2}, {"190020", 1}, {"190030", 2}, {"190040", 2}, {"190050", 1}, {"190060", 2, 148},
         {"190070", 3, 149}, true},
        {"19B", {"191010", 1}, {"191020", 1}, {"191030", 2}, {"191040", 2}, {"191050", 1}, {"191060", 2, 150},
         {"191070", 3, 151}, true},
        {"20A", {"200010", 1}, {"200020", 1}, {"200030", 2}, {}, {}, {"200040", 2, 152}, {"200050", 3, 153}, true},
        {"20B", {"201010", 2}, {"201020", 1}, {"201030", 2}, {}, {}, {"201040", 2, 154}, {"201050", 3, 155}, true},
    };
    return f;
}

namespace {

// One template serves both tables because both row types have a ficha field. The reference it
// returns points into the static table, so callers may keep it through the check.
template <class Familia>
const Familia& familiaDa(const std::vector<Familia>& familias, std::string_view ficha) {
    for (const auto& f : familias)
        if (f.ficha == ficha) return f;
    // Reached when a sheet number passed by the functions below has no row, that is, when the
    // S_Ficha constants and the tables disagree.
    throw ErroVerificacao("ficha " + std::string(ficha) + " sem regras de produtos");
}

// Whole codes are compared, not prefixes: "0901005" does not match "090100501".
bool entre(std::string_view codigo, std::initializer_list<std::string_view> codigos) {
    return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
}

// Walks the selected products once and tests each against three independent rules, so one product
// can give up to three items. The row decides which rules run and which product table is
// consulted.
void verificarCadastroProdutos(std::string_view numero, Ficha& ficha, ContextoVerificacao& contexto) {
    const FamiliaCadastroProdutos& familia = familiaDa(familiasCadastroProdutos(), numero);
    auto* conteudo = dynamic_cast<const E_FichaSelecaoProdutos*>(ficha.conteudo());
    if (!conteudo) throw ErroVerificacao("ficha " + ficha.Numero() + ": não é um cadastro de produtos");
    auto servicoProdutos = contexto.servico().ServicoProdutos();
    if (!servicoProdutos) throw ErroVerificacao("serviço de produtos ausente");
    const auto& produtos = conteudo->ProdutosSelecionados();
    const int n = produtos.Count();
    if (n == 0) {
        contexto.registrar(familia.vazio, ficha, 0, 0, 0);
        return;
    }
    const ChaveVerificacao& chave = contexto.chave();
    // The month is compared as one AAAAMM number, the same form the calculation routine builds for
    // valeEm.
    const long mesAno = valorNumerico(chave.MesAno);
    for (int i = 1; i <= n; ++i) {
        // The collection counts from 1, and the same index serves as the line number in the items.
        const std::shared_ptr<Produto>& produto = produtos.Item(i);
        const std::string& codigo = produto->codigo();
        // An empty code in the row switches the rule off before anything is compared; here that is
        // the case for 05A and 05B.
        if (!familia.regimeNaoCumulativo.empty() && chave.RegimeApuracao == "1" &&
            entre(codigo, {"090100501", "090100502"}))
            contexto.registrar(familia.regimeNaoCumulativo, ficha, 0, 0, i, produto);
        // Only the 04A row has this code. The product must be on the list, and then either the
        // company's qualification or its regime is enough.
        if (!familia.imuneOuCumulativo.empty() &&
            entre(codigo, {"099900101", "099900201", "099900301", "099900401", "099900501"}) &&
            (chave.QualificacaoPJ == "5" || valorNumerico(chave.RegimeApuracao) == 3))
            contexto.registrar(familia.imuneOuCumulativo, ficha, 0, 0, i, produto);
        // A product a table update dropped is as unusable as one out of validity.
        auto daTabela = servicoProdutos->obterProdutoPorCodigo(familia.tabela, codigo);
        // Validity comes from the entry just looked up in the table, not from the product kept in
        // the sheet. The null test must stay first, since the second half dereferences the entry.
        if (!daTabela || !daTabela->validade().valeEm(mesAno))
            contexto.registrar(familia.validade, ficha, 0, 0, i, produto);
    }
}

// Visits each product and, within it, each month of the sheet, reading columns 1 (value), 2 (base
// or quantity) and 3 (rate). The product's position in the collection is also its line in the
// sheet, so the two must stay in the same order.
void verificarCalculoProdutos(std::string_view numero, Ficha& ficha, ContextoVerificacao& contexto) {
    const FamiliaCalculoProdutos& familia = familiaDa(familiasCalculoProdutos(), numero);
    auto* conteudo = dynamic_cast<const E_FichaGenColsProduto*>(ficha.conteudo());
    if (!conteudo) throw ErroVerificacao("ficha " + ficha.Numero() + ": não é uma ficha de cálculo de produtos");
    // Without a screen object there are no amounts to check. This return also guards the Item(1)
    // below.
    if (conteudo->ObjetoUnicoTela().Count() == 0) return;
    const E_FichaGenericoColunas& loja = *conteudo->ObjetoUnicoTela().Item(1);
    const ColecaoProdutos& produtos = conteudo->Produtos();
    const int n = produtos.Count();
    // One year serves all months of the sheet: it is taken from the start of the period and not
    // advanced in the loop.
    const long ano = valorNumerico(contexto.chave().PeriodoInicial.substr(0, 4));
    for (int i = 1; i <= n; ++i) {
        const std::shared_ptr<Produto>& produto = produtos.Item(i);
        for (int mes = 1; mes <= loja.Meses(); ++mes) {
            // mes is the position within the sheet and is what lerMoeda needs; numeroMes is the
            // calendar month used for validity. Year 2008 and month 3 give 2008 * 100 + 3 =
            // 200803.
            const int numeroMes = contexto.numeroMes(mes);
            // A month the product is not valid in has nothing to report.
            if (!produto->validade().valeEm(ano * 100 + numeroMes)) continue;
            // Items receive both forms of the month, the calendar number and the position. The 0
            // between the product and the position stands for no credit type.
            auto registrar = [&](const CodigoProduto& c) {
                contexto.registrar(c.codigo, ficha, numeroMes, c.coluna, i, produto, 0, mes, c.parametro);
            };
            const Decimal valor = lerMoeda(loja, mes, 1, i);
            const Decimal base = lerMoeda(loja, mes, 2, i);
            // Both amounts at zero give one item in place of the two single-zero items, and leave
            // the comparison and carry-over rules untried.
            if (valor.zero() && base.zero()) {
                registrar(familia.ambosZero);
            } else {
                if (valor.zero()) registrar(familia.valorZero);
                if (base.zero()) registrar(familia.baseZero);
                // With a zero value, a positive base would already exceed it, so the zero tests
                // keep one mistake from being reported twice. The comparison is strict: value 100
                // with base 100 passes, base 100.01 is reported.
                if (!familia.baseAcimaValor.ausente() && !valor.zero() && !base.zero() && base > valor)
                    registrar(familia.baseAcimaValor);
                // The code is tested first, so sheets without this rule never start the comparison
                // with the other sheets. Argument 1 selects the value column; the next rule passes
                // 2 for the base.
                if (!familia.valorTransportado.ausente() &&
                    !S_Verificacao::conferirValorTransportado(mes, 1, i, loja, contexto.fichas(), S_Ficha::cOperadorIgual))
                    registrar(familia.valorTransportado);
                if (!familia.baseTransportada.ausente() &&
                    !S_Verificacao::conferirValorTransportado(mes, 2, i, loja, contexto.fichas(), S_Ficha::cOperadorIgual))
                    registrar(familia.baseTransportada);
            }
            const Decimal& aliquota = familia.cofins ? produto->AliquotaCOFINS() : produto->AliquotaPIS();
            // Stands outside the else, so the rate is checked even when value and base are both
            // zero. Only a lower rate is reported: against a product rate of 2.00, a sheet rate of
            // 1.50 gives an item, while 2.00 or 2.50 does not.
            if (lerMoeda(loja, mes, 3, i) < aliquota) registrar(familia.aliquota);
        }
    }
}

}  // namespace

// This function and the seven after it only fix the sheet number. The rules follow from that
// constant, not from ficha.Numero(), so each function must be given the sheet it is named for.
void verificarFichaCadastroProdutosAliquotasDiferenciadas(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarCadastroProdutos(S_Ficha::cCadastroProdutosAliquotasDiferenciadas, ficha, contexto);
}
void verificarFichaCadastroProdutosAliquotasDiferenciadasSubst(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarCadastroProdutos(S_Ficha::cCadastroProdutosAliquotasDiferenciadasSubst, ficha, contexto);
}
void verificarFichaCadastroProdutosUnidadeDeProduto(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarCadastroProdutos(S_Ficha::cCadastroProdutosUnidadeDeProduto, ficha, contexto);
}
void verificarFichaCadastroProdutosUnidadeDeProdutoSubst(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarCadastroProdutos(S_Ficha::cCadastroProdutosUnidadeDeProdutoSubst, ficha, contexto);
}
void verificarFichaCalculoPISAliquotasDiferenciadas(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarCalculoProdutos(S_Ficha::cCalculoPISAliquotasDiferenciadas, ficha, contexto);
}
void verificarFichaCalculoPISAliquotasDiferenciadasSubstituto(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarCalculoProdutos(S_Ficha::cCalculoPISAliquotasDiferenciadasSubstituto, ficha, contexto);
}
void verificarFichaCalculoPISAliquotasUnidade(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarCalculoProdutos(S_Ficha::cCalculoPISAliquotasUnidade, ficha, contexto);
}
void verificarFichaCalculoPISAliquotasUnidadeSubstituto(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarCalculoProdutos(S_Ficha::cCalculoPISAliquotasUnidadeSubstituto, ficha, contexto);
}
void verificarFichaCalculoCofinsAliquotasDiferenciadas(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarCalculoProdutos(S_Ficha::cCalculoCofinsAliquotasDiferenciadas, ficha, contexto);
}
void verificarFichaCalculoCofinsAliquotasDiferenciadasSubstituto(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarCalculoProdutos(S_Ficha::cCalculoCofinsAliquotasDiferenciadasSubstituto, ficha, contexto);
}
void verificarFichaCalculoCofinsAliquotasUnidade(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarCalculoProdutos(S_Ficha::cCalculoCofinsAliquotasUnidade, ficha, contexto);
}
void verificarFichaCalculoCofinsAliquotasUnidadeSubstituto(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarCalculoProdutos(S_Ficha::cCalculoCofinsAliquotasUnidadeSubstituto, ficha, contexto);
}

}  // namespace zezav
