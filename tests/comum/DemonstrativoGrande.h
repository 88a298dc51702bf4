/*
 * Produces repeatable test data for a statement and turns a statement into text that can be
 * compared. preencher works from the outside in: the identification fields, the products, the
 * cells, then the credit and retained records. Its amounts come from valorTeste, which uses
 * arithmetic on a seed and no random source, so equal inputs give equal amounts. retrato walks the
 * same profile and emits labelled texts, and primeiraDiferenca reduces two such lists to one
 * message. Both walks choose what to do by the dynamic type of a sheet's content, so a new content
 * type needs a branch in each.
 */
#pragma once
// Filling a statement with everything the stored file can hold, and a snapshot of all it holds,
// for the round-trip tests, the kill test and the benchmarks.
//
// preencher gives every cell of every value store a distinct value (in loading mode, so the
// calculated lines hold values of their own too), registers every product the shipped tables
// offer for the period on each registration sheet, spreads credit records over the credit
// sheets and files retained records on sheet "30". retrato lists every value of every sheet,
// so two statements compare whole.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Decimal.h"
#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "model/motor/E_FichaRetido.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "reference/S_Credito.h"
#include "reference/S_Produto.h"
#include "reference/S_Receita.h"
#include "reference/S_Retido.h"
#include "statement/Demonstrativo.h"

namespace zezav::teste {

// A value of the kind with its decimals, different for every seed, some negative.
inline std::string valorTeste(long semente, TipoValor tipo) {
    const int casas = casasDecimais(tipo);
    // The remainder keeps the amount within eight digits, or seven for an Aliquota. Seed 3 gives 3
    // * 7919 = 23757 units, which are hundredths when the kind has two decimals.
    long unidades = (semente * 7919) % (tipo == TipoValor::Aliquota ? 9999999 : 99999999);
    // Each fifth seed turns negative and loses its last digit, the division truncating towards
    // zero: seed 5 gives 39595, then -3959.
    if (semente % 5 == 0) unidades = -unidades / 10;
    return Decimal::deUnidades(unidades, casas).formatar(casas);
}

// Writes a value into every cell of the lines given (every row when linhas is empty).
inline void preencherLoja(E_FichaGenericoColunas& loja, long semente, const ColecaoLinhas* linhas = nullptr) {
    // A null linhas selects rows 1 to Linhas(). A collection that is present but has no entries
    // selects no row, so nothing is written then.
    std::vector<int> numeros;
    if (linhas)
        for (const auto& e : *linhas) numeros.push_back(e.valor->Item());
    else
        for (int l = 1; l <= loja.Linhas(); ++l) numeros.push_back(l);
    // The earlier mode is kept and put back at the end, so a caller that was already loading is
    // still loading afterwards.
    const bool carregando = loja.Carregando();
    loja.Carregando(true);
    bool ok = true;
    // Month, column and row each take their own decimal places in the seed: with semente 1, month
    // 2, column 3 and row 4 give 203005. Rows below 1000 and columns below 100 therefore never
    // share a seed within one store.
    for (int m = 1; m <= loja.Meses(); ++m)
        for (int c = 1; c <= loja.Colunas(); ++c)
            for (int l : numeros)
                loja.Valores(m, c, l, valorTeste(semente + m * 100000 + c * 1000 + l, loja.tipoValorColuna(c)), ok);
    loja.Carregando(carregando);
}

// Counts what the sheets accepted, which can be less than what preencher offered them.
struct Preenchimento {
    int produtos = 0, creditos = 0, retidos = 0;
};

// Fills a credit list with quantos credits of distinct keys and zero amounts, filed as a load
// files them, then numbered 1..n.
inline void encherCreditos(E_FichaCredito& lista, const std::string& numero, int quantos) {
    lista.Carregando(true);
    // The type changes with each credit, the month after 8 and the year after 96 (8 types by 12
    // months), so no key comes twice. Credit i = 100 gets type 5, month 01, year 1991.
    for (int i = 0; i < quantos; ++i) {
        auto c = std::make_shared<E_Credito>();
        c->Ficha(numero);
        c->CodTipoCredito(std::to_string(1 + i % 8));
        const int mes = 1 + (i / 8) % 12;
        // The month is built as two characters, so January is "01".
        c->Mes(std::string{static_cast<char>('0' + mes / 10), static_cast<char>('0' + mes % 10)});
        c->Ano(std::to_string(1990 + i / 96));
        int p = 0;
        lista.InserirCredito(c, p);
    }
    // Loading mode ends here whatever it was before the call, and the numbering runs once all
    // credits are in, so that it covers the whole list.
    lista.Carregando(false);
    S_Credito::AtribuiOrdemCredito(*lista.CreditosSelecionados());
}

// Fills the statement (see above) and returns what it registered.
inline Preenchimento preencher(Demonstrativo& d, S_Produto& produtos, S_Credito& creditos, S_Receita& receitas,
                               int quantosCreditos = 200, int quantosRetidos = 100, int produtosPorFicha = 1000) {
    Preenchimento r;
    const std::string inicio = d.PeriodoInicial(), fim = d.PeriodoFinal();
    // The first six characters of each period limit, read as a number, select the product groups
    // below.
    const long anoMesInicio = std::stol(inicio.substr(0, 6)), anoMesFim = std::stol(fim.substr(0, 6));
    const int meses = d.Meses()->Count();

    // Identification sheets: accented texts of the widths the record holds.
    d.NomeEmpresarial("Indústria e Comércio de Açúcar São João Ltda");
    auto* cad = d.DadosCadastrais();
    cad->NaturezaJuridica("2062");
    cad->TipoLogradouro("Rua");
    cad->Logradouro("Avenida das Nações Unidas");
    cad->Numero("1500");
    cad->Bairro("Água Branca");
    cad->Municipio("São Paulo");
    cad->UF("SP");
    cad->CEP("05001000");
    cad->CorreioEletronico("fiscal@acucar.com.br");
    d.DadosIniciais()->MetodoDeterminacaoCreditos("1");
    // As every load leaves them: an original statement's receipt field of zeros, and the
    // economic activity the program does not keep.
    d.DadosIniciais()->NumeroReciboRetificador("0000000000");
    cad->AtividadeEconomica("0000000");
    if (auto* rep = dynamic_cast<E_FichaDadosRepresResp*>(d.ConteudoFicha("03"))) {
        rep->NomeRepresentante("José da Conceição");
        rep->CPFRepresentante("11144477735");
        rep->NomeResponsavel("Maria Antônia Gonçalves");
        rep->CRCResponsavel("SP123456");
        rep->UFCRCResponsavel("SP");
    }

    const std::pair<const char*, TabelaProduto> cadastros[] = {{"04A", TabelaProduto::ADContribuinte},
                                                              {"04B", TabelaProduto::ADSubstituto},
                                                              {"05A", TabelaProduto::AUContribuinte},
                                                              {"05B", TabelaProduto::AUSubstituto}};
    for (const auto& [numero, tabela] : cadastros) {
        // A sheet that the profile lacks, or one of another type, gives a null pointer here and is
        // passed over.
        auto* cadastro = dynamic_cast<E_FichaSelecaoProdutos*>(d.ConteudoFicha(numero));
        if (!cadastro) continue;
        auto grupos = produtos.obterGruposPorPeriodo(tabela, anoMesInicio, anoMesFim);
        if (!grupos) continue;
        int nestaFicha = 0;
        for (const auto& g : *grupos)
            for (const auto& p : g.valor->Produtos()) {
                // The break leaves only the current group, but the counter is already past the
                // limit, so each later group stops at its first product. The limit counts products
                // offered, accepted or not.
                if (nestaFicha++ >= produtosPorFicha) break;
                const int primeiro = S_Produto::determinaMesInicialProduto(std::to_string(p.valor->InicioValidade()),
                                                                          inicio.substr(0, 6));
                const int ultimo = S_Produto::determinaMesFinalProduto(std::to_string(p.valor->FimValidade()),
                                                                       inicio.substr(0, 6), fim.substr(0, 6));
                // The last month is capped at the number of months in the statement, and only a
                // product the sheet takes is counted.
                if (cadastro->InserirProduto(p.valor, primeiro, std::min(ultimo, meses))) ++r.produtos;
            }
    }

    // Every value store, the inner stores of the product sheets included.
    long semente = 1;
    for (const auto& e : d.Perfil()->Fichas()) {
        IConteudoValor* c = e.valor->conteudo();
        // A plain store is filled on the rows its sheet lists, while the inner store of a product
        // sheet is filled on all its rows. Collections count from 1, so Item(1) is the first, and
        // the Count test comes before it.
        if (auto* loja = dynamic_cast<E_FichaGenericoColunas*>(c)) preencherLoja(*loja, semente, e.valor->Linhas().get());
        else if (auto* p = dynamic_cast<E_FichaGenColsProduto*>(c); p && p->ObjetoUnicoTela().Count() > 0)
            preencherLoja(*p->ObjetoUnicoTela().Item(1), semente);
        // The step shifts the seeds from sheet to sheet, so the same cell differs between
        // neighbours: month 1, column 1, row 1 has seed 101002 on the first sheet and 101009 on
        // the second.
        semente += 7;
    }

    S_CNPJ cnpj;
    std::vector<E_FichaCredito*> listas;
    for (const auto& e : d.Perfil()->Fichas())
        if (auto* c = dynamic_cast<E_FichaCredito*>(e.valor->conteudo())) listas.push_back(c);
    // Credits go round the lists in turn, and the test for an empty listas also prevents a
    // remainder by zero.
    for (int i = 0; !listas.empty() && i < quantosCreditos; ++i) {
        E_FichaCredito& lista = *listas[static_cast<std::size_t>(i) % listas.size()];
        const std::string numero = lista.NumeroFicha();
        auto c = std::make_shared<E_Credito>();
        c->Ficha(numero);
        // Type, year and month move at different paces: credit i = 20 gets type 3, year 2008,
        // month 2. The combination repeats only after 9 * 2 * 12 = 216 credits, above the default
        // of 200.
        const int tipo = 1 + i % 9;
        c->CodTipoCredito(std::to_string(tipo));
        // The descriptive texts are copied from the reference table, and stay unset when it does
        // not know the code.
        if (auto t = creditos.obterTipoCreditoPorCodigo(c->CodTipoCredito())) {
            c->TipoCredito(t->Descricao());
            c->OrigemCredito(t->Origem());
            c->RegimeApuracao(t->RegimeApuracao());
        }
        c->Ano(std::to_string(2008 + (i / 9) % 2));
        c->Mes(S_Calendario::transformarMes(1 + (i / 18) % 12));
        // Only these four sheets get the data of a succeeded company and its event. The ending 10
        // to 99 keeps the CNPJ at 14 digits.
        const bool sucedida = numero == "13B" || numero == "23B" || numero == "27A" || numero == "29A";
        if (sucedida) {
            c->CNPJSucedida("112223330001" + std::to_string(10 + i % 90));
            c->IDEvento(std::to_string(1 + i % 4));
            c->Evento(cnpj.obterDescricaoSituacaoEspecialCreditoPorID(1 + i % 4));
            c->DataEvento("1506200" + std::to_string(i % 2 + 8));
        }
        // The nine amounts of a credit use seeds i * 31 + 1 to i * 31 + 9, so the seeds of two
        // credits never overlap.
        const auto v = [&](int k) { return valorTeste(i * 31 + k, TipoValor::Valor); };
        c->ContribuicaoAdicionada(v(1));
        c->ContribuicaoDiferida(v(2));
        c->CreditoAdicionado(v(3));
        c->CreditoApuradoMes(v(4));
        c->CreditoApuradoTotal(v(5));
        c->CreditoDescontado(v(6));
        c->CreditoDiferidoMesesAnteriores(v(7));
        c->CreditoDiferidoMes(v(8));
        c->SaldoDisponivel(v(9));
        int posicao = 0;
        lista.InserirCredito(c, posicao);
        // posicao starts at 0 for each credit, so one that was given no place is not counted.
        if (posicao > 0) ++r.creditos;
    }
    for (auto* lista : listas)
        if (lista->CreditosSelecionados()) S_Credito::AtribuiOrdemCredito(*lista->CreditosSelecionados());

    if (auto* retidos = dynamic_cast<E_FichaRetido*>(d.ConteudoFicha("30"))) {
        auto tabela = receitas.obterTodasReceita();
        // The loop needs a table with entries, since its count is the divisor that cycles through
        // the codes.
        for (int i = 0; tabela && tabela->Count() > 0 && i < quantosRetidos; ++i) {
            auto rec = std::make_shared<E_Retido>();
            const auto& receita = tabela->Item(1 + i % tabela->Count());
            rec->Ficha("30");
            // Ten fixed digits and a number from 1000 up give 14 digits and a different payer per
            // record, as long as i stays below 9000.
            rec->CNPJPagadora("9988877700" + std::to_string(1000 + i));
            rec->CodReceita(receita->codigo());
            rec->TipoReceita(receita->codigo() + " - " + receita->Descricao());
            rec->BaseCalculo(valorTeste(i * 3 + 1, TipoValor::Valor));
            rec->PisPasepRetido(valorTeste(i * 3 + 2, TipoValor::Valor));
            rec->CofinsRetida(valorTeste(i * 3 + 3, TipoValor::Valor));
            int posicao = 0;
            if (retidos->InserirRetido(rec, posicao)) ++r.retidos;
        }
        S_Retido::AtribuiOrdemRetidos(*retidos->RetidosSelecionados());
    }
    return r;
}

// Each text carries sheet, month, column and row, as in "25B M1C2L3=", so a difference names its
// cell. All rows are listed, also those preencherLoja was not asked to fill.
inline void retratoLoja(std::vector<std::string>& r, const std::string& rotulo, const E_FichaGenericoColunas& loja) {
    for (int m = 1; m <= loja.Meses(); ++m)
        for (int c = 1; c <= loja.Colunas(); ++c)
            for (int l = 1; l <= loja.Linhas(); ++l)
                r.push_back(rotulo + " M" + std::to_string(m) + "C" + std::to_string(c) + "L" + std::to_string(l) + "=" +
                            loja.Valores(m, c, l));
}

// "" when both lists are equal, else the first pair that differs.
inline std::string primeiraDiferenca(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // The common part is compared first, so the sizes are reported only when one list is the
    // beginning of the other: 3 and 5 texts give "tamanhos 3 <> 5".
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return a[i] + " <> " + b[i];
    if (a.size() != b.size()) return "tamanhos " + std::to_string(a.size()) + " <> " + std::to_string(b.size());
    return {};
}

// Every value the statement holds, one text per value, in profile order.
inline std::vector<std::string> retrato(const Demonstrativo& d) {
    std::vector<std::string> r;
    for (const auto& e : d.Perfil()->Fichas()) {
        const std::string n = e.valor->Numero();
        IConteudoValor* c = e.valor->conteudo();
        if (auto* i = dynamic_cast<E_FichaDadosIniciais*>(c)) {
            // The fields come from the class's own table of names and getters, called through
            // member pointers, so a field added to that table enters the snapshot without a change
            // here.
            for (const auto& campo : E_FichaDadosIniciais::campos())
                r.push_back(n + " " + std::string(campo.nome) + "=" + (i->*campo.ler)());
        } else if (auto* k = dynamic_cast<E_FichaDadosCadastrais*>(c)) {
            for (const auto& campo : E_FichaDadosCadastrais::campos())
                r.push_back(n + " " + std::string(campo.nome) + "=" + (k->*campo.ler)());
        } else if (auto* p = dynamic_cast<E_FichaDadosRepresResp*>(c)) {
            for (const auto& campo : E_FichaDadosRepresResp::campos())
                r.push_back(n + " " + std::string(campo.nome) + "=" + (p->*campo.ler)());
        } else if (auto* s = dynamic_cast<E_FichaSelecaoProdutos*>(c)) {
            for (const auto& pr : s->ProdutosSelecionados()) r.push_back(n + " produto " + pr.valor->codigo());
        } else if (auto* loja = dynamic_cast<E_FichaGenericoColunas*>(c)) {
            retratoLoja(r, n, *loja);
        } else if (auto* g = dynamic_cast<E_FichaGenColsProduto*>(c)) {
            if (g->ObjetoUnicoTela().Count() == 0) continue;
            const auto& loja = *g->ObjetoUnicoTela().Item(1);
            // The product codes of the rows come before the cells, so rows in another order show
            // up as a difference even where the amounts agree.
            for (const auto& pr : *loja.Produtos()) r.push_back(n + " linha " + pr.valor->codigo());
            retratoLoja(r, n, loja);
        } else if (auto* cr = dynamic_cast<E_FichaCredito*>(c)) {
            // Without a credit collection the sheet adds no text at all, its inner store included.
            if (!cr->CreditosSelecionados()) continue;
            for (const auto& x : *cr->CreditosSelecionados()) {
                const E_Credito& y = *x.valor;
                // The credit is one text with its fields in a fixed order. A field added to
                // E_Credito has to be added here too, or a difference in it goes unseen.
                r.push_back(n + " credito " + y.Ficha() + "|" + y.Ordem() + "|" + y.CNPJSucedida() + "|" + y.SaldoDisponivel() +
                            "|" + y.DataEvento() + "|" + y.IDEvento() + "|" + y.Evento() + "|" + y.RegimeApuracao() + "|" +
                            y.OrigemCredito() + "|" + y.CodTipoCredito() + "|" + y.TipoCredito() + "|" + y.Ano() + "|" +
                            y.Mes() + "|" + y.ContribuicaoAdicionada() + "|" + y.ContribuicaoDiferida() + "|" +
                            y.CreditoAdicionado() + "|" + y.CreditoApuradoMes() + "|" + y.CreditoApuradoTotal() + "|" +
                            y.CreditoDescontado() + "|" + y.CreditoDiferidoMesesAnteriores() + "|" +
                            y.CreditoDiferidoMes());
            }
            if (cr->ObjetoUnicoTela().Count() > 0) retratoLoja(r, n, *cr->ObjetoUnicoTela().Item(1));
        } else if (auto* rt = dynamic_cast<E_FichaRetido*>(c)) {
            for (const auto& x : *rt->RetidosSelecionados()) {
                const E_Retido& y = *x.valor;
                r.push_back(n + " retido " + y.Ficha() + "|" + y.Ordem() + "|" + y.CNPJPagadora() + "|" + y.TipoReceita() + "|" +
                            y.CodReceita() + "|" + y.BaseCalculo() + "|" + y.PisPasepRetido() + "|" + y.CofinsRetida());
            }
            // After its records, a retained sheet adds the cells of its inner store when it has
            // one, as a credit sheet does.
            if (rt->ObjetoUnicoTela().Count() > 0) retratoLoja(r, n, *rt->ObjetoUnicoTela().Item(1));
        }
    }
    return r;
}

}  // namespace zezav::teste
