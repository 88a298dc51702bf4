// The statement over the largest case the shipped tables allow: semiannual, the classification
// whose profile holds the most sheets with every option on, every product the tables offer on
// each registration sheet, 200 credits and 100 retained records. Building from the key, saving,
// loading and one cell edit propagated; and, for scale, writing and reading the same number of
// bytes with plain file calls.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "comum/ChavesDemonstrativo.h"
#include "comum/DemonstrativoGrande.h"
#include "comum/MaiorDemonstrativo.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "core/TabelaXml.h"
#include "servicos/F_Servicos.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

using namespace zezav;

namespace {

struct Caso {
    teste::ProgramaTemporario programa{teste::ProgramaTemporario::Conteudo::ProgramaConstruido};
    F_Servicos servicos;
    V_DemonstrativoChave chave;
    std::unique_ptr<Demonstrativo> demonstrativo;
    std::string arquivo;
    std::size_t bytes = 0;

    Caso() {
        servicos.inicializarServicos();
        servicos.Mensagem()->CaixaMensagem(std::make_shared<CaixaMensagemRoteiro>());
        chave = teste::chaveDoMaiorDemonstrativo(servicos.PerDemonstrativo()->fabricaDemonstrativo());
        demonstrativo = servicos.Demonstrativo()->criar(chave);
        teste::preencher(*demonstrativo, *servicos.Produto(), *servicos.Credito(), *servicos.Receita());
        demonstrativo->salvar();
        arquivo = demonstrativo->nomeArquivo();
        bytes = teste::lerBytes(arquivo).size();
    }
};

Caso& caso() {
    static Caso c;
    return c;
}

void BM_ConstruirDaChave(benchmark::State& state) {
    auto& c = caso();
    auto persistencia = c.servicos.PerDemonstrativo();
    for (auto _ : state) benchmark::DoNotOptimize(persistencia->fabricaDemonstrativo().Construir(c.chave));
}
BENCHMARK(BM_ConstruirDaChave)->Unit(benchmark::kMillisecond);

void BM_Gravar(benchmark::State& state) {
    auto& c = caso();
    for (auto _ : state) benchmark::DoNotOptimize(c.demonstrativo->salvar());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.bytes));
    state.counters["bytes"] = static_cast<double>(c.bytes);
}
BENCHMARK(BM_Gravar)->Unit(benchmark::kMillisecond);

void BM_Carregar(benchmark::State& state) {
    auto& c = caso();
    auto servico = c.servicos.Demonstrativo();
    for (auto _ : state) benchmark::DoNotOptimize(servico->obtemDemonstrativo(c.arquivo));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.bytes));
}
BENCHMARK(BM_Carregar)->Unit(benchmark::kMillisecond);

// A typed line of 06A whose sum and every value carried from it recompute.
void BM_EdicaoDeUmaCelula(benchmark::State& state) {
    auto& c = caso();
    auto* f06a = dynamic_cast<E_FichaGenericoColunas*>(c.demonstrativo->ConteudoFicha("06A"));
    int i = 0;
    for (auto _ : state) {
        bool ok = true;
        f06a->Valores(1, 1, 1, (++i % 2) ? "1234,56" : "6543,21", ok);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_EdicaoDeUmaCelula)->Unit(benchmark::kMicrosecond);

// A credit amount changed on sheet 13A (its row in the inner store), propagated to sheet 14 and
// the summaries and on through their own calculations.
void BM_EdicaoDeCreditoPropagada(benchmark::State& state) {
    auto& c = caso();
    auto* lista = dynamic_cast<E_FichaCredito*>(c.demonstrativo->ConteudoFicha("13A"));
    if (!lista || lista->ObjetoUnicoTela().Count() == 0) {
        state.SkipWithError("13A sem registros");
        return;
    }
    auto& loja = *lista->ObjetoUnicoTela().Item(1);
    int i = 0;
    for (auto _ : state) {
        bool ok = true;
        loja.Valores(1, 6, 1, (++i % 2) ? "1234,56" : "6543,21", ok);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_EdicaoDeCreditoPropagada)->Unit(benchmark::kMicrosecond);

// A credit record altered as the form does it: taken out without zeroing and entered again,
// with the sums of 14 and the summaries rebuilt twice.
void BM_AlteracaoDeCredito(benchmark::State& state) {
    auto& c = caso();
    auto* lista = dynamic_cast<E_FichaCredito*>(c.demonstrativo->ConteudoFicha("13A"));
    if (!lista || lista->CreditosSelecionados()->Count() == 0) {
        state.SkipWithError("13A sem registros");
        return;
    }
    for (auto _ : state) {
        auto credito = lista->CreditosSelecionados()->Item(1);
        lista->RemoverCredito(credito->Ficha(), credito->Ordem(), true);
        int posicao = 0;
        lista->InserirCredito(credito, posicao);
        benchmark::DoNotOptimize(posicao);
    }
}
BENCHMARK(BM_AlteracaoDeCredito)->Unit(benchmark::kMicrosecond);

// One product registered on 04A: both calculation sheets take its line, and the sums of the
// summaries over them are rebuilt. Its removal, between iterations, is not timed.
void BM_InsercaoDeProduto(benchmark::State& state) {
    auto& c = caso();
    auto* cadastro = dynamic_cast<E_FichaSelecaoProdutos*>(c.demonstrativo->ConteudoFicha("04A"));
    if (!cadastro || cadastro->ProdutosSelecionados().Count() == 0) {
        state.SkipWithError("04A sem produtos");
        return;
    }
    auto produto = cadastro->ProdutosSelecionados().Item(cadastro->ProdutosSelecionados().Count() / 2);
    const std::string codigo = produto->codigo();
    cadastro->RemoverProduto(codigo);
    for (auto _ : state) {
        benchmark::DoNotOptimize(cadastro->InserirProduto(produto, 1, c.demonstrativo->Meses()->Count()));
        state.PauseTiming();
        cadastro->RemoverProduto(codigo);
        state.ResumeTiming();
    }
    cadastro->InserirProduto(produto, 1, c.demonstrativo->Meses()->Count());
}
BENCHMARK(BM_InsercaoDeProduto)->Unit(benchmark::kMicrosecond);

// The same number of bytes written with plain calls: open, write, close, nothing more.
void BM_GravacaoSimples(benchmark::State& state) {
    auto& c = caso();
    const std::string dados = teste::lerBytes(c.arquivo);
    const std::string destino = c.programa.caminho("simples.bin");
    for (auto _ : state) {
        int fd = ::open(destino.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, dados.data(), dados.size()));
        ::close(fd);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * dados.size()));
}
BENCHMARK(BM_GravacaoSimples)->Unit(benchmark::kMillisecond);

// The same, made durable as a save is: written to a new file, flushed to the disk, renamed.
void BM_GravacaoSimplesDuravel(benchmark::State& state) {
    auto& c = caso();
    const std::string dados = teste::lerBytes(c.arquivo);
    const std::string temporario = c.programa.caminho("simples.tmp"), destino = c.programa.caminho("simples.bin");
    for (auto _ : state) {
        int fd = ::open(temporario.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, dados.data(), dados.size()));
        ::fsync(fd);
        ::close(fd);
        ::rename(temporario.c_str(), destino.c_str());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * dados.size()));
}
BENCHMARK(BM_GravacaoSimplesDuravel)->Unit(benchmark::kMillisecond);

void BM_LeituraSimples(benchmark::State& state) {
    auto& c = caso();
    std::string dados(c.bytes, '\0');
    for (auto _ : state) {
        int fd = ::open(c.arquivo.c_str(), O_RDONLY);
        benchmark::DoNotOptimize(::read(fd, dados.data(), dados.size()));
        ::close(fd);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.bytes));
}
BENCHMARK(BM_LeituraSimples)->Unit(benchmark::kMillisecond);

}  // namespace
