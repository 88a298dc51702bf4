// Every amount of a printed statement comes from its own cell: each cell of every value store
// (every sheet, line, column and month), every product row and every credit and retained record
// holds an amount no other cell holds, the whole statement is printed on the recording printer,
// and each group of pages (one sheet, or one month of a sheet printed month by month) must show
// exactly the amounts of its cells, each ending at its column, on the row of its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <tuple>

#include "AmbienteFichas.h"
#include "core/Decimal.h"
#include "core/Texto.h"
#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaRetido.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "model/estrutura/S_Ficha.h"
#include "reference/Credito.h"
#include "reference/S_Credito.h"
#include "reference/S_Retido.h"

namespace {

using namespace zezav;
using Texto = ImpressoraRegistro::Texto;

// An amount as printed: the text, where it ends (hundredths of a column) and the line it
// belongs to (what stands at the left of its row, and whether it is on that row or below it).
using Valor = std::tuple<std::string, long, std::string>;
using Valores = std::multiset<Valor>;

// Rounding to a whole number lets positions be compared for exact equality inside a tuple: an end
// computed as 74.9999999 and one computed as 75 both become 7500.
long fimEmCentesimos(double x) { return std::lround(x * 100); }

// A value of the kind, different for every sheet s, row l, month m and column c.
std::string valorDistinto(int s, int l, int m, int c, TipoValor tipo) {
    switch (tipo) {
        case TipoValor::Quantidade: return Decimal::deUnidades((s * 10000L + l * 100 + m * 10 + c) * 1000 + 7, 3).formatar(3);
        case TipoValor::Aliquota: return Decimal::deUnidades((l * 10L + m) * 10000 + c * 100, 4).formatar(4);
        default: break;
    }
    const long unidades = ((s * 100000L + l * 100 + m * 10 + c) * 100 + (l + m + c) % 100) * ((l + m) % 9 == 0 ? -1 : 1);
    return Decimal::deUnidades(unidades, 2).formatar(2);
}

// Writes happen between Carregando(true) and Carregando(false), so the flag must be set back once
// the last cell is written. The store itself tells the kind of each column, which decides how many
// decimals the generated amount has.
void preencherDistinto(E_FichaGenericoColunas& loja, int s, const std::vector<int>& linhas) {
    loja.Carregando(true);
    bool ok = true;
    for (int m = 1; m <= loja.Meses(); ++m)
        for (int c = 1; c <= loja.Colunas(); ++c)
            for (int l : linhas) loja.Valores(m, c, l, valorDistinto(s, l, m, c, loja.tipoValorColuna(c)), ok);
    loja.Carregando(false);
}

// The result is compared for equality with the text printed at the left edge, so it is trimmed: a
// leftover blank would turn up as one missing and one extra amount.
std::string codigoDaLinha(const std::string& impressora) { return std::string(aparar(cortarCaracteres(impressora, 3))); }

bool umDe(const std::string& n, std::initializer_list<const char*> numeros) {
    return std::any_of(numeros.begin(), numeros.end(), [&](const char* x) { return n == x; });
}

// The amount fields each credit record prints, under their labels.
using CampoCredito = const std::string& (E_Credito::*)() const;
// Labels are part of the comparison key and must match the printed text exactly, including the
// "(-)" prefix. The CampoCredito type is what selects the getter, because the setters share the
// same names. A sheet number not listed falls through to the last return and is expected to show
// only its available balance.
std::vector<std::pair<std::string, CampoCredito>> valoresDoCredito(const std::string& n) {
    if (umDe(n, {"11", "21"}))
        return {{"Contribuição Adicionada", &E_Credito::ContribuicaoAdicionada}, {"Crédito Adicionado", &E_Credito::CreditoAdicionado}};
    if (umDe(n, {"12", "22", "27A", "29A", "27B", "29B"}))
        return {{"Contribuição Diferida", &E_Credito::ContribuicaoDiferida}, {"Crédito Diferido", &E_Credito::CreditoDiferidoMes}};
    if (umDe(n, {"13A", "23A"}))
        return {{"Crédito Apurado no Mês", &E_Credito::CreditoApuradoMes},
                {"Crédito Diferido em Meses Anteriores", &E_Credito::CreditoDiferidoMesesAnteriores},
                {"(-)Crédito Diferido no Mês", &E_Credito::CreditoDiferidoMes},
                {"Total de Crédito Apurado no Mês", &E_Credito::CreditoApuradoTotal},
                {"Crédito Descontado no Mês", &E_Credito::CreditoDescontado}};
    if (umDe(n, {"13B", "23B"}))
        return {{"Crédito Apurado no Mês", &E_Credito::CreditoApuradoMes}, {"Crédito Descontado no Mês", &E_Credito::CreditoDescontado}};
    return {{"Saldo Disponível", &E_Credito::SaldoDisponivel}};
}

class ValoresImpressos : public teste::AmbienteFichas {
protected:
    // The family decides how the key of a printed amount is built. Linhas and Produtos use the
    // text at the left edge, with the credit legend before it if there is one; Registros combines
    // the record's number with the label of the field.
    enum class Familia { Linhas, Produtos, Registros };
    // Where the printed amounts of a page group come from.
    struct Grupo {
        std::string ficha;
        int mes = 0;  // 0: every month of the sheet on its pages
        std::vector<std::size_t> paginas;
        Familia familia = Familia::Linhas;
        // A multiset keeps repeats, so an amount expected once but printed twice in the same place
        // is still reported.
        Valores esperados;
    };

    // The amounts printed on the pages, each keyed by its row as the family lays it out.
    Valores impressos(const Grupo& g) const {
        // Thousands must be grouped with dots and followed by a comma and two to four decimals:
        // "-1.234,56" matches and "1234,56" does not. An amount printed without grouping is
        // therefore not collected and is reported as missing.
        static const std::regex valor(R"(^-?[0-9]{1,3}(\.[0-9]{3})*,[0-9]{2,4}$)");
        std::set<std::string> legendas;
        // These are the texts of credit types 1 to 8, which tell a legend apart from other bold
        // text at the left edge.
        for (int k = 1; k <= 8; ++k) legendas.insert(F_Servicos().Credito()->obterTipoCreditoPorCodigo(std::to_string(k))->Selecao());
        Valores r;
        for (std::size_t p : g.paginas) {
            // Both pointers and the legend start empty on each page, so an amount cannot inherit a
            // row heading from the page before. The pointers refer to elements of the range being
            // walked and are used only within that loop.
            const Texto *codigo = nullptr, *rotulo = nullptr;
            std::string legenda;
            for (const auto& t : textos(p)) {
                // The result depends on drawing order: an amount belongs to the last code, label
                // or legend drawn before it. Testing for an amount first keeps a number printed at
                // the left edge or at column 5 from being taken as a heading.
                if (std::regex_match(t.texto, valor)) {
                    std::string chave;
                    if (g.familia == Familia::Registros) {
                        const bool linha = rotulo && std::abs(rotulo->y - t.y) < 1e-6;
                        // A bold amount in a record sheet is a total, keyed "T" in place of the
                        // record's number, because the last number seen would belong to the last
                        // record.
                        chave = (t.negrito ? std::string("T") : codigo ? codigo->texto : "?") + "|" +
                                (rotulo ? rotulo->texto : "?") + (linha ? "@linha" : "@fora");
                    } else {
                        // The tolerance absorbs floating-point noise in the row position. An
                        // amount at any other height than its code is marked "@abaixo", which is
                        // what the six-month layout expects.
                        const bool linha = codigo && std::abs(codigo->y - t.y) < 1e-6;
                        chave = legenda + (codigo ? codigo->texto : "?") + (linha ? "@linha" : "@abaixo");
                    }
                    r.insert({t.texto, fimEmCentesimos(fim(t)), chave});
                } else if (t.x == 0 && t.negrito && legendas.count(t.texto)) {
                    // The legend stays in force for the rows that follow until another legend
                    // replaces it or the page ends.
                    legenda = t.texto + "|";
                } else if (t.x == 0 && !t.negrito) {
                    codigo = &t;
                } else if (t.x == 5) {
                    rotulo = &t;
                }
            }
        }
        return r;
    }

    // Fills the statement: distinct amounts in every cell, two products on each register, two
    // credits on each credit list, three retained records.
    void preencherTudo(Demonstrativo& d) {
        // The counter runs on across the registers, so codes and rates are not reused: with all
        // four present the codes go from 101000000 to 108000000, and the first product has rates
        // 1.01 and 7.01.
        int s = 0;
        for (const auto& [numero, unidade] : {std::pair{"04A", ""}, {"04B", ""}, {"05A", "kg"}, {"05B", "m³"}}) {
            auto* cadastro = dynamic_cast<E_FichaSelecaoProdutos*>(d.ConteudoFicha(numero));
            // A register that is not in this statement's profile is skipped, since the cases have
            // different sets of sheets.
            if (!cadastro) continue;
            for (int i = 1; i <= 2; ++i) {
                auto p = std::make_shared<Produto>();
                p->codigo(std::to_string(100 + ++s) + "000000");
                p->Descricao("Produto " + std::to_string(s));
                p->UnidadeDeMedida(unidade);
                p->AliquotaPIS(Decimal::deUnidades(100 + s, 2));
                p->AliquotaCOFINS(Decimal::deUnidades(700 + s, 2));
                p->InicioValidade(200401);
                // Each product is valid from the first month to the last, which is why the
                // expected amounts repeat it on each month's page. Products go in before the loop
                // below, which takes the number of product rows from the stores.
                ASSERT_TRUE(cadastro->InserirProduto(p, 1, d.Meses()->Count())) << numero;
            }
        }
        S_Credito& creditos = *F_Servicos().Credito();
        // From here on the counter is the position of the sheet in the profile. It advances even
        // for sheets that match no branch, so two sheets never share it.
        s = 0;
        for (const auto& e : d.Perfil()->Fichas()) {
            ++s;
            IConteudoValor* c = e.valor->conteudo();
            if (auto* loja = dynamic_cast<E_FichaGenericoColunas*>(c)) {
                std::vector<int> linhas;
                for (const auto& l : *e.valor->Linhas())
                    if (l.valor->Item() != 0) linhas.push_back(l.valor->Item());
                preencherDistinto(*loja, s, linhas);
            } else if (auto* p = dynamic_cast<E_FichaGenColsProduto*>(c); p && p->ObjetoUnicoTela().Count() > 0) {
                // Only the first store is filled, and esperados reads that same one. Its rows are
                // numbered from 1, and the row number takes the place of the line in the generated
                // amount.
                auto& loja = *p->ObjetoUnicoTela().Item(1);
                std::vector<int> linhas;
                for (int l = 1; l <= loja.Produtos()->Count(); ++l) linhas.push_back(l);
                preencherDistinto(loja, s, linhas);
            } else if (auto* lista = dynamic_cast<E_FichaCredito*>(c)) {
                for (const char* tipo : {"1", "9"}) {
                    auto r = std::make_shared<E_Credito>();
                    r->Ficha(e.valor->Numero());
                    r->CodTipoCredito(tipo);
                    auto t = creditos.obterTipoCreditoPorCodigo(tipo);
                    r->TipoCredito(t->Descricao());
                    r->OrigemCredito(t->Origem());
                    r->RegimeApuracao(t->RegimeApuracao());
                    r->Ano("2008");
                    r->Mes("05");
                    int k = 0;
                    using Gravar = void (E_Credito::*)(std::string);
                    // The list's type selects the setter overloads. All nine fields are filled,
                    // even those a sheet does not print, so showing the wrong field gives a wrong
                    // amount. On sheet 3, type 1, the second field receives 300112.04.
                    for (Gravar gravar : std::initializer_list<Gravar>{
                             &E_Credito::ContribuicaoAdicionada, &E_Credito::ContribuicaoDiferida, &E_Credito::CreditoAdicionado,
                             &E_Credito::CreditoApuradoMes, &E_Credito::CreditoApuradoTotal, &E_Credito::CreditoDescontado,
                             &E_Credito::CreditoDiferidoMesesAnteriores, &E_Credito::CreditoDiferidoMes, &E_Credito::SaldoDisponivel})
                        ((*r).*gravar)(valorDistinto(s, std::stoi(tipo), 1, ++k, TipoValor::Valor));
                    int posicao = 0;
                    lista->InserirCredito(r, posicao);
                    ASSERT_GT(posicao, 0) << e.valor->Numero();
                }
                // The order numbers are assigned once both credits are in the list. They have to
                // exist before printing and before esperados runs, because the key of each amount
                // is built from Ordem().
                S_Credito::AtribuiOrdemCredito(*lista->CreditosSelecionados());
            } else if (auto* retidos = dynamic_cast<E_FichaRetido*>(c)) {
                for (int i = 1; i <= 3; ++i) {
                    auto r = std::make_shared<E_Retido>();
                    r->Ficha("30");
                    // The last digit differs, which makes the three records distinct payers under
                    // the same revenue code.
                    r->CNPJPagadora("9988877700010" + std::to_string(i));
                    r->CodReceita("5952");
                    r->TipoReceita("5952 - Retenção");
                    r->BaseCalculo(valorDistinto(s, i, 1, 1, TipoValor::Valor));
                    r->PisPasepRetido(valorDistinto(s, i, 1, 2, TipoValor::Valor));
                    r->CofinsRetida(valorDistinto(s, i, 1, 3, TipoValor::Valor));
                    int posicao = 0;
                    ASSERT_TRUE(retidos->InserirRetido(r, posicao));
                }
                // As with the credits, the records are numbered after the last insertion, since
                // their keys contain the order number.
                S_Retido::AtribuiOrdemRetidos(*retidos->RetidosSelecionados());
            }
        }
    }

    // The amounts each sheet must show, from its cells, laid out as the sheet's family prints
    // them; pages[i] are the pages of the i-th sheet of the profile.
    std::vector<Grupo> esperados(Demonstrativo& d, const std::vector<std::vector<std::size_t>>& paginas) {
        std::vector<Grupo> grupos;
        const int n = d.Meses()->Count();
        const bool regime1 = d.RegimeApuracao() == "1";
        int i = 0;
        for (const auto& e : d.Perfil()->Fichas()) {
            const Ficha& ficha = *e.valor;
            const std::string& numero = ficha.Numero();
            // The index advances for each sheet, including those that produce no group, to stay in
            // step with the profile. The caller must therefore supply one page list per sheet,
            // even an empty one.
            const auto& pags = paginas[static_cast<std::size_t>(i++)];
            IConteudoValor* c = ficha.conteudo();
            // One group per month page, in month order, or one group for all the sheet's pages.
            auto grupoDoMes = [&](int m, Familia f) -> Grupo& {
                // The returned reference points into the vector and is valid only until the next
                // group is added, so each caller finishes one month before asking for another.
                // Callers also check the page count first, because at() throws when the month has
                // no page.
                grupos.push_back({numero, m, {pags.at(static_cast<std::size_t>(m - 1))}, f, {}});
                return grupos.back();
            };
            if (auto* loja = dynamic_cast<E_FichaGenericoColunas*>(c)) {
                const bool tres = umDe(numero, {"06A", "06B", "07A", "07B", "08A", "16A", "16B", "17A", "17B", "18A"});
                const bool resumo = umDe(numero, {"15B", "25B"});
                const bool controle = umDe(numero, {"14", "24"});
                const auto& linhas = *ficha.Linhas();
                // These sheets print one page per month. The summary sheets do so only when the
                // regime is not "1"; otherwise they go to the branch that puts the months side by
                // side.
                if (tres || (resumo && !regime1)) {
                    const int colunas = tres ? 3 : 2;
                    EXPECT_EQ(pags.size(), static_cast<std::size_t>(n)) << numero;
                    // The page count is tested again in the loop because EXPECT_EQ does not stop
                    // the test: on a mismatch the failure is recorded and no month group is built.
                    for (int m = 1; m <= n && pags.size() == static_cast<std::size_t>(n); ++m) {
                        Grupo& g = grupoDoMes(m, Familia::Linhas);
                        for (int p = 1; p <= linhas.Count(); ++p)
                            for (int col = 1; col <= colunas; ++col) {
                                const Linha& l = *linhas.Item(p);
                                // tipoLinha takes the position of the line and a column counted
                                // across all months, so with three columns the first column of
                                // month 2 is 4. Valores takes the month, the column and the item
                                // number instead. Cells of type cLNC are expected to print
                                // nothing.
                                if (l.Item() == 0 || loja->tipoLinha(p, colunas * (m - 1) + col) == S_Ficha::cLNC) continue;
                                g.esperados.insert({S_Demonstrativo::FormataValor(loja->Valores(m, col, l.Item())),
                                                    fimEmCentesimos(90.0 - 15 * (colunas - col)),
                                                    codigoDaLinha(l.Impressora()) + "@linha"});
                            }
                    }
                } else {
                    // Every month side by side, month w ending at 90 - 15 (n - w); six months put
                    // the description on rows of its own.
                    EXPECT_TRUE(umDe(numero, {"08B", "08C", "15A", "18B", "18C", "25A"}) || resumo || controle) << numero;
                    // Only the first column of each month is expected here. A summary sheet has
                    // two columns per month, so month 2 starts at column 3 for tipoLinha; in the
                    // other sheets it is column 2.
                    const int k = resumo ? 2 : 1;
                    grupos.push_back({numero, 0, pags, Familia::Linhas, {}});
                    Grupo& g = grupos.back();
                    for (int p = 1; p <= linhas.Count(); ++p) {
                        const Linha& l = *linhas.Item(p);
                        if (l.Item() == 0) continue;
                        // The hundreds of a control line's item give the credit type, so item 305
                        // belongs to type 3. The legend goes into the key because the same line
                        // code can appear under several types.
                        const std::string legenda =
                            controle ? F_Servicos().Credito()->obterTipoCreditoPorCodigo(std::to_string(l.Item() / 100))->Selecao() + "|"
                                     : std::string();
                        for (int w = 1; w <= n; ++w) {
                            if (loja->tipoLinha(p, (w - 1) * k + 1) == S_Ficha::cLNC) continue;
                            // The last month ends at 90 whatever their number: three months end at
                            // 60, 75 and 90, while six run from 15 to 90 and leave no room for the
                            // description on the same row.
                            g.esperados.insert({S_Demonstrativo::FormataValor(loja->Valores(w, 1, l.Item())),
                                                fimEmCentesimos(90.0 - 15 * (n - w)),
                                                legenda + codigoDaLinha(l.Impressora()) + (n >= 6 ? "@abaixo" : "@linha")});
                        }
                    }
                }
            } else if (auto* p = dynamic_cast<E_FichaGenColsProduto*>(c); p && p->ObjetoUnicoTela().Count() > 0) {
                const auto& loja = *p->ObjetoUnicoTela().Item(1);
                const bool unidade = umDe(numero, {"10A", "10B", "20A", "20B"});
                // Where the four columns end. Only the first one moves, from 47 to 50, on the
                // sheets of products taxed by unit.
                const double fins[] = {unidade ? 50.0 : 47.0, 63, 74, 90};
                EXPECT_EQ(pags.size(), static_cast<std::size_t>(n)) << numero;
                for (int m = 1; m <= n && pags.size() == static_cast<std::size_t>(n); ++m) {
                    Grupo& g = grupoDoMes(m, Familia::Produtos);
                    for (int row = 1; row <= loja.Produtos()->Count(); ++row)
                        for (int col = 1; col <= 4; ++col) {
                            const std::string v = loja.Valores(m, col, row);
                            const TipoValor tipo = loja.tipoValorColuna(col);
                            // The format follows the kind of the column, as on the printed page.
                            // Rates show four decimals on the unit sheets and two on the others.
                            const std::string impresso = tipo == TipoValor::Quantidade ? S_Demonstrativo::FormataQuantidade(v)
                                                         : tipo == TipoValor::Aliquota ? Decimal::ler(v)->formatar(unidade ? 4 : 2, true)
                                                                                       : S_Demonstrativo::FormataValor(v);
                            // The product's code is printed with a hyphen after it, so the hyphen
                            // is part of the key.
                            g.esperados.insert({impresso, fimEmCentesimos(fins[col - 1]),
                                                loja.Produtos()->Item(row)->codigo() + "-@linha"});
                        }
                }
            } else if (auto* lista = dynamic_cast<E_FichaCredito*>(c)) {
                grupos.push_back({numero, 0, pags, Familia::Registros, {}});
                for (const auto& r : *lista->CreditosSelecionados())
                    for (const auto& [rotulo, campo] : valoresDoCredito(numero))
                        grupos.back().esperados.insert({S_Demonstrativo::FormataValor(((*r.valor).*campo)()), fimEmCentesimos(90),
                                                        "00" + r.valor->Ordem() + ".|" + rotulo + "@linha"});
            } else if (auto* retidos = dynamic_cast<E_FichaRetido*>(c)) {
                grupos.push_back({numero, 0, pags, Familia::Registros, {}});
                Grupo& g = grupos.back();
                // Spelling out the pointer type picks the getters, as the setters have the same
                // names. The order matches totais, since both arrays are read with the same index.
                const std::pair<std::string, const std::string& (E_Retido::*)() const> campos[] = {
                    {"Base de Cálculo dos Valores Retidos", &E_Retido::BaseCalculo},
                    {"PIS/Pasep Retido na Fonte", &E_Retido::PisPasepRetido},
                    {"Cofins Retida na Fonte", &E_Retido::CofinsRetida}};
                const std::string totais[] = {"Total da Base de Cálculo dos Valores Retidos", "Total do PIS/Pasep Retido na Fonte",
                                              "Total da Cofins Retida na Fonte"};
                for (std::size_t k = 0; k < 3; ++k) {
                    // The total is summed here from the records' own fields and not read from the
                    // program, so a wrong printed total shows up as one missing and one extra
                    // amount.
                    Decimal soma = Decimal::deUnidades(0, 2);
                    for (const auto& r : *retidos->RetidosSelecionados()) {
                        const std::string v = ((*r.valor).*(campos[k].second))();
                        soma += *Decimal::ler(v);
                        g.esperados.insert({S_Demonstrativo::FormataValor(v), fimEmCentesimos(90),
                                            "00" + r.valor->Ordem() + ".|" + campos[k].first + "@linha"});
                    }
                    g.esperados.insert({soma.formatar(2, true), fimEmCentesimos(90), "T|" + totais[k] + "@linha"});
                }
            } else if (auto* cadastro = dynamic_cast<E_FichaSelecaoProdutos*>(c); cadastro && cadastro->ProdutosSelecionados().Count() > 0) {
                // The register: the same products, each once, with its two rates, on each month's page.
                const bool unidade = umDe(numero, {"05A", "05B"});
                EXPECT_EQ(pags.size(), static_cast<std::size_t>(n)) << numero;
                for (int m = 1; m <= n && pags.size() == static_cast<std::size_t>(n); ++m) {
                    Grupo& g = grupoDoMes(m, Familia::Produtos);
                    for (const auto& pr : cadastro->ProdutosSelecionados()) {
                        const std::string chave = pr.valor->codigo() + "-@linha";
                        // A register shows no monthly amounts, only the two rates, so each month's
                        // group expects the same values. The first rate ends at 81 with four
                        // decimals or at 83 with two; the second ends at 90 in both.
                        g.esperados.insert({pr.valor->AliquotaPIS().formatar(unidade ? 4 : 2, true), fimEmCentesimos(unidade ? 81 : 83), chave});
                        g.esperados.insert({pr.valor->AliquotaCOFINS().formatar(unidade ? 4 : 2, true), fimEmCentesimos(90), chave});
                    }
                }
            }
        }
        return grupos;
    }
};

struct CasoValores {
    const char* nome;
    V_DemonstrativoChave chave;
};

std::vector<CasoValores> casosValores() {
    // Starting from the six-month key, moving the end of the period and the reference month to
    // March leaves three months, which covers the side-by-side layout with amounts on the row of
    // their code.
    V_DemonstrativoChave tresMeses = teste::chaveSemestral();
    tresMeses.RegimeApuracao("1");
    tresMeses.PeriodoFinal("20090331");
    tresMeses.MesAno("200903");
    V_DemonstrativoChave instituicoes = teste::chaveDemonstrativo();
    instituicoes.QualificacaoPJ("3");
    instituicoes.RegimeApuracao("0");
    instituicoes.RegimeApuracaoCreditosImportacao("0");
    return {{"semestral, regimes não-cumulativo e cumulativo", teste::chaveSemestral()},
            {"três meses, regime não-cumulativo", tresMeses},
            {"mensal, instituições", instituicoes}};
}

TEST_F(ValoresImpressos, CadaValorNaPaginaDaSuaFichaEDoSeuMes) {
    const char* meses[] = {"JANEIRO/2009", "FEVEREIRO/2009", "MARÇO/2009", "ABRIL/2009", "MAIO/2009", "JUNHO/2009"};
    for (const auto& caso : casosValores()) {
        SCOPED_TRACE(caso.nome);
        // Each case gets a new recording printer, so its statement is the first document and its
        // page indexes start at 0.
        impressora = std::make_shared<ImpressoraRegistro>();
        impressao->Impressora(impressora);
        auto d = construir(caso.chave);
        ASSERT_TRUE(d);
        preencherTudo(*d);
        // The whole statement, noting the pages of each sheet.
        std::vector<std::vector<std::size_t>> paginas;
        impressao->InicializarImpressora();
        for (const auto& e : d->Perfil()->Fichas()) {
            // The counter holds the number of the next page, starting at 1. If it goes from 4 to 7
            // while a sheet prints, the sheet owns pages 4 to 6, stored as indexes 3 to 5. A sheet
            // that prints nothing still gets its empty list.
            const int antes = impressao->contadorDePagina();
            ASSERT_TRUE(impressao->ImprimirFicha(*d, e.valor->Numero())) << e.valor->Numero();
            paginas.emplace_back();
            for (int p = antes; p < impressao->contadorDePagina(); ++p) paginas.back().push_back(static_cast<std::size_t>(p - 1));
        }
        impressao->FinalizarImpressao();
        ASSERT_EQ(documento().estado, Estado::Encerrado);
        const auto grupos = esperados(*d, paginas);
        std::set<std::string> familias;
        std::size_t valores = 0;
        for (const Grupo& g : grupos) {
            SCOPED_TRACE(g.ficha + " mês " + std::to_string(g.mes));
            familias.insert(g.ficha);
            valores += g.esperados.size();
            for (std::size_t p : g.paginas) {
                // Each page is its sheet's, and a month page shows its own month.
                EXPECT_TRUE(contem("Ficha " + g.ficha + " ", p)) << "página " << p + 1;
                // The month is checked only on groups tied to one month, in statements of more
                // than one month, and not on the product registers.
                if (g.mes > 0 && g.familia != Familia::Registros && d->Meses()->Count() > 1 &&
                    !umDe(g.ficha, {"04A", "04B", "05A", "05B"})) {
                    EXPECT_EQ(mesImpresso(p), meses[g.mes - 1]) << "página " << p + 1;
                }
            }
            const Valores impressosNoGrupo = impressos(g);
            std::vector<Valor> faltam, sobram;
            // Both multisets are already sorted, as set_difference requires. Running it in both
            // directions separates amounts that are missing from those that should not be there;
            // an amount in the wrong column or row appears in both lists.
            std::set_difference(g.esperados.begin(), g.esperados.end(), impressosNoGrupo.begin(), impressosNoGrupo.end(),
                                std::back_inserter(faltam));
            std::set_difference(impressosNoGrupo.begin(), impressosNoGrupo.end(), g.esperados.begin(), g.esperados.end(),
                                std::back_inserter(sobram));
            // Each difference is its own non-fatal failure, so one run lists them all. Dividing by
            // 100 turns the stored position back into columns.
            for (const auto& [t, f, c] : faltam) ADD_FAILURE() << "falta " << t << " até " << f / 100.0 << " em " << c;
            for (const auto& [t, f, c] : sobram) ADD_FAILURE() << "sobra " << t << " até " << f / 100.0 << " em " << c;
        }
        // Every family had amounts to check.
        for (const char* n : {"06A", "07A", "14", "15A", "15B", "09A", "10A", "04A", "05B", "13A", "27A", "30"}) {
            // The profile depends on the case, so a sheet is required to have been checked only
            // when this statement contains it.
            if (d->Perfil()->ObterFichaPorNumero(n)) {
                EXPECT_TRUE(familias.count(n)) << n;
            }
        }
        // A floor on the total keeps the test from passing when hardly any amounts were expected.
        EXPECT_GT(valores, 100u) << valores;
    }
}

}  // namespace
