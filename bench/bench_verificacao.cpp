// The verification over the largest statement the shipped tables allow (the statement
// benchmark's case: semiannual, the profile with the most sheets, every option on, every
// product of the tables, 200 credits, 100 retained records, every cell a distinct value). For
// scale, one pass that reads every cell of every value store once as an amount.

#include <benchmark/benchmark.h>

#include <memory>

#include "comum/DemonstrativoGrande.h"
#include "comum/MaiorDemonstrativo.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/IJanelaProgresso.h"
#include "core/S_Mensagem.h"
#include "model/E_ListaPendencias.h"
#include "reference/IRegistrosFicha.h"
#include "servicos/F_Servicos.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "verification/CamadaVerificacao.h"
#include "verification/S_Verificacao.h"

using namespace zezav;

namespace {

struct Caso {
    teste::ProgramaTemporario programa{teste::ProgramaTemporario::Conteudo::ProgramaConstruido};
    F_Servicos servicos;
    std::unique_ptr<Demonstrativo> demonstrativo;
    long celulas = 0;
    int pendencias = 0;

    Caso() {
        registrarCamadaVerificacao();
        servicos.inicializarServicos();
        servicos.Mensagem()->CaixaMensagem(std::make_shared<CaixaMensagemRoteiro>());
        const auto chave = teste::chaveDoMaiorDemonstrativo(servicos.PerDemonstrativo()->fabricaDemonstrativo());
        demonstrativo = servicos.Demonstrativo()->criar(chave);
        teste::preencher(*demonstrativo, *servicos.Produto(), *servicos.Credito(), *servicos.Receita());
    }
};

Caso& caso() {
    static Caso c;
    return c;
}

// Every cell of a store read as an amount.
long lerLoja(const E_FichaGenericoColunas& loja, Decimal& soma) {
    long n = 0;
    for (int m = 1; m <= loja.Meses(); ++m)
        for (int c = 1; c <= loja.Colunas(); ++c)
            for (int l = 1; l <= loja.Linhas(); ++l) {
                if (auto v = valorMoeda(loja.Valores(m, c, l))) soma += *v;
                ++n;
            }
    return n;
}

long lerTudo(Demonstrativo& d, Decimal& soma) {
    long n = 0;
    for (const auto& e : d.Perfil()->Fichas()) {
        IConteudoValor* conteudo = e.valor->conteudo();
        if (auto* loja = dynamic_cast<E_FichaGenericoColunas*>(conteudo)) n += lerLoja(*loja, soma);
        if (auto* p = dynamic_cast<E_FichaGenColsProduto*>(conteudo); p && p->ObjetoUnicoTela().Count())
            n += lerLoja(*p->ObjetoUnicoTela().Item(1), soma);
    }
    return n;
}

void BM_VerificarDemonstrativo(benchmark::State& state) {
    auto& c = caso();
    auto servico = c.servicos.Demonstrativo();
    JanelaProgressoNula janela;
    for (auto _ : state) {
        std::shared_ptr<E_ListaPendencias> lista;
        benchmark::DoNotOptimize(servico->verificarPendencias(*c.demonstrativo, janela, lista));
        c.pendencias = lista ? lista->Pendencias().Count() : -1;
    }
    state.counters["pendencias"] = c.pendencias;
    state.counters["fichas"] = c.demonstrativo->Perfil()->Fichas().Count();
}
BENCHMARK(BM_VerificarDemonstrativo)->Unit(benchmark::kMillisecond);

// One pass over every cell of every line and product value store, each read once as an amount.
void BM_LerTodasAsCelulas(benchmark::State& state) {
    auto& c = caso();
    for (auto _ : state) {
        Decimal soma;
        c.celulas = lerTudo(*c.demonstrativo, soma);
        benchmark::DoNotOptimize(soma);
    }
    state.counters["celulas"] = static_cast<double>(c.celulas);
}
BENCHMARK(BM_LerTodasAsCelulas)->Unit(benchmark::kMillisecond);

}  // namespace
