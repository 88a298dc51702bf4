// The product sheets over the largest product count the shipped tables allow: every product of
// the contributor's differentiated-rate table valid in the statement's month registered on
// "04A" but one, so "09A" and "19A" carry that many lines.
//
// - one committed edit on "09A" as its grid does it: the typed text formatted, written into the
//   inner store (its listeners: the computed amount, the carried base on "19A", the sums of the
//   summary sheets), then the grid's value columns reloaded; against the bare store write of the
//   same cell, which runs the same cascade;
// - registering the one product left through the registration form (both calculation sheets
//   rebuilt, the summary sums rewired, the form's grid rebuilt, the statement saved), and the
//   same registration in the content alone, without the form and the save. The product is
//   removed again between rounds, outside the timing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "comum/ChavesDemonstrativo.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "reference/S_Produto.h"
#include "servicos/F_Servicos.h"
#include "sheets/products/ControladorCadastroProdutos.h"
#include "sheets/products/ControladorCalculoProdutos.h"
#include "sheets/products/FormularioCalculoProdutos.h"
#include "sheets/products/TelaCadastroProdutos.h"
#include "shell/VUZ.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

using namespace zezav;

namespace {

struct Caso {
    teste::ProgramaTemporario programa{teste::ProgramaTemporario::Conteudo::ProgramaConstruido};
    F_Servicos servicos;
    std::unique_ptr<VUZ> vuz;
    std::unique_ptr<Demonstrativo> demonstrativo;
    std::unique_ptr<I_FichaSelecaoProdutosAD> cadastro;
    std::unique_ptr<I_FichaCalculoProdutoAD> calculo;
    TelaCadastroProdutos* tela = nullptr;
    FormularioCalculoProdutos* formulario = nullptr;
    std::shared_ptr<Produto> ultimo;
    int grupoUltimo = 0, posicaoUltimo = 0;
    int produtos = 0;

    Caso() {
        servicos.inicializarServicos();
        servicos.Mensagem()->CaixaMensagem(std::make_shared<CaixaMensagemRoteiro>());
        vuz = std::make_unique<VUZ>();
        demonstrativo = servicos.Demonstrativo()->criar(teste::chaveDemonstrativo());
        auto& registro = dynamic_cast<E_FichaSelecaoProdutos&>(*demonstrativo->ConteudoFicha("04A"));
        auto grupos = servicos.Produto()->obterGruposADContribuintePorPeriodo(200906, 200906);
        for (int g = 1; g <= grupos->Count(); ++g)
            for (int p = 1; p <= grupos->Item(g)->Produtos().Count(); ++p) {
                if (ultimo) registro.InserirProduto(ultimo, 1, 1);
                ultimo = grupos->Item(g)->Produtos().Item(p);
                grupoUltimo = g - 1;
                posicaoUltimo = p - 1;
            }
        produtos = registro.ProdutosSelecionados().Count() + 1;

        cadastro = std::make_unique<I_FichaSelecaoProdutosAD>(*vuz, [this](ControladorCadastroProdutos& c) {
            auto t = std::make_unique<TelaCadastroProdutos>(c.configuracao().variante, servicos.Mensagem(),
                                                           servicos.Produto(), [](bool) {});
            tela = t.get();
            return t;
        });
        cadastro->Demonstrativo(demonstrativo.get());
        cadastro->NumeroFicha("04A");
        cadastro->Abrir();
        calculo = std::make_unique<I_FichaCalculoProdutoAD>(*vuz, [this](ControladorCalculoProdutos& c) {
            auto f = std::make_unique<FormularioCalculoProdutos>(c.configuracao().variante, servicos.Mensagem());
            formulario = f.get();
            return f;
        });
        calculo->Demonstrativo(demonstrativo.get());
        calculo->NumeroFicha("09A");
        calculo->Abrir();
    }
    E_FichaSelecaoProdutos& registro() { return dynamic_cast<E_FichaSelecaoProdutos&>(*demonstrativo->ConteudoFicha("04A")); }
    E_FichaGenericoColunas& loja() {
        return *dynamic_cast<E_FichaGenColsProduto&>(*demonstrativo->ConteudoFicha("09A")).ObjetoUnicoTela().Item(1);
    }
};

Caso& caso() {
    static Caso c;
    return c;
}

// The base of the middle product's line.
int linhaDoMeio() { return (caso().produtos - 1) / 2 + 1; }

void BM_EdicaoGradeProdutos(benchmark::State& state) {
    GradeProdutos& g = *caso().formulario->grade();
    g.cliqueCelula(linhaDoMeio(), 3);
    int i = 0;
    for (auto _ : state) {
        g.iniciarEdicao();
        const std::string texto = (++i % 2) ? "1.234,56" : "6543,21";
        g.editor(EstadoEditorValor{true, true, texto, static_cast<int>(texto.size()), 0});
        benchmark::DoNotOptimize(g.BeforeColUpdate());
    }
    state.counters["produtos"] = static_cast<double>(g.linhasGrade());
}
BENCHMARK(BM_EdicaoGradeProdutos)->Unit(benchmark::kMicrosecond);

void BM_GravacaoDiretaLojaProdutos(benchmark::State& state) {
    E_FichaGenericoColunas& loja = caso().loja();
    const int linha = linhaDoMeio();
    int i = 0;
    for (auto _ : state) {
        bool ok = true;
        loja.Valores(1, 2, linha, (++i % 2) ? "1234,56" : "6543,21", ok);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_GravacaoDiretaLojaProdutos)->Unit(benchmark::kMicrosecond);

void BM_CadastroPeloFormulario(benchmark::State& state) {
    Caso& c = caso();
    for (auto _ : state) {
        c.tela->incluir();
        c.tela->escolherGrupo(c.grupoUltimo);
        c.tela->escolherProduto(c.posicaoUltimo);
        if (!c.tela->ok()) state.SkipWithError("produto não cadastrado");
        state.PauseTiming();
        // Removed through the form too (its confirmation answered Yes), so the form's grid
        // follows.
        c.tela->excluir();
        state.ResumeTiming();
    }
    state.counters["produtos"] = static_cast<double>(c.produtos);
}
BENCHMARK(BM_CadastroPeloFormulario)->Unit(benchmark::kMillisecond);

void BM_CadastroNoConteudo(benchmark::State& state) {
    Caso& c = caso();
    for (auto _ : state) {
        if (!c.registro().InserirProduto(c.ultimo, 1, 1)) state.SkipWithError("produto não cadastrado");
        state.PauseTiming();
        c.registro().RemoverProduto(c.ultimo->codigo());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CadastroNoConteudo)->Unit(benchmark::kMillisecond);

}  // namespace
