// The print engine: wrapping long paragraphs (the line length measures ever longer prefixes),
// and a pending-item report of thousands of items, recorded and written to PDF. The report
// benchmarks give the time per printed page ("por_pagina").

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/Mensagem.h"
#include "core/Programa.h"
#include "model/E_ListaPendencias.h"
#include "model/Ficha.h"
#include "printing/A_ImprimirRelacaoPendencias.h"
#include "printing/CamadaImpressao.h"
#include "printing/ImpressoraRegistro.h"
#include "printing/S_Impressao.h"
#include "printing/ui/ImpressoraQt.h"
#include "servicos/F_Servicos.h"
#include "statement/Demonstrativo.h"
#include "statement/F_Demonstrativo.h"
#include "statement/P_Demonstrativo.h"
#include "statement/V_DemonstrativoChave.h"

using namespace zezav;

namespace {

// The Qt application the desktop printer needs for its fonts (offscreen).
void aplicacao() {
    static int argc = 1;
    static char nome[] = "bench_impressao";
    static char* argv[] = {nome, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

std::string paragrafo(std::size_t caracteres) {
    static const char* palavras[] = {"contribuinte", "de", "Cofins", "PIS/Pasep", "crédito", "apuração", "mês", "a",
                                     "demonstrativo", "notificação", "lançamento", "##", "valor"};
    std::mt19937 gerador(7);
    std::string t;
    while (t.size() < caracteres) t += std::string(palavras[gerador() % 13]) + " ";
    return t;
}

void BM_ImprimirParagrafo(benchmark::State& state) {
    S_Impressao impressao;
    auto impressora = std::make_shared<ImpressoraRegistro>();
    impressao.Impressora(impressora);
    impressao.InicializarImpressora();
    impressao.CarregarEstiloTexto1();
    const std::string texto = paragrafo(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        impressora->CurrentY(0);
        benchmark::DoNotOptimize(impressao.Imprimir(texto, 0, 0, 4));
        impressora->KillDoc();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(texto.size()));
}
BENCHMARK(BM_ImprimirParagrafo)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// The services, a statement and a list of n items, made once per benchmark.
struct Relatorio {
    explicit Relatorio(int n) {
        Programa::pasta(ZEZAV_PROGRAMA);
        registrarImpressao();
        F_Servicos().inicializarServicos();
        V_DemonstrativoChave c;
        c.CNPJ("11222333000181");
        c.Periodicidade("1");
        c.MesAno("200906");
        c.SituacaoEspecial("0");
        c.PeriodoInicial("20090601");
        c.PeriodoFinal("20090630");
        c.QualificacaoPJ("1");
        c.TipoEntidade("0");
        c.Desenquadramento("0");
        c.InclusaoSimples("0");
        c.RegimeApuracao("2");
        c.RegimeApuracaoCreditosImportacao("1");
        using Opcao = void (V_DemonstrativoChave::*)(std::string);
        for (Opcao opcao : {Opcao(&V_DemonstrativoChave::AliquotasDiferenciadasContribuinte),
                            Opcao(&V_DemonstrativoChave::AliquotasDiferenciadasSubstituto),
                            Opcao(&V_DemonstrativoChave::AliquotasUnidadeProdutoContribuinte),
                            Opcao(&V_DemonstrativoChave::AliquotasUnidadeProdutoSubstituto),
                            Opcao(&V_DemonstrativoChave::AdicaoContribuicaoDiferida),
                            Opcao(&V_DemonstrativoChave::DiferimentoContribuicao),
                            Opcao(&V_DemonstrativoChave::CreditosTransferidosSucedidas),
                            Opcao(&V_DemonstrativoChave::ContribuicoesCreditosDifSucedidas),
                            Opcao(&V_DemonstrativoChave::DescontoCreditosTransferidosSucedidas)})
            (c.*opcao)("1");
        demonstrativo = F_Servicos().PerDemonstrativo()->fabricaDemonstrativo().Construir(c);
        demonstrativo->CNPJ(c.CNPJ());
        demonstrativo->MesAno(c.MesAno());
        demonstrativo->SituacaoEspecial("0");
        demonstrativo->Tipo("0");
        demonstrativo->NomeEmpresarial("Companhia de Ação São João Ltda");
        ficha.Numero("09A");
        ficha.Impressora("Ficha 09A - Cálculo##da Contribuição");
        ficha.Pasta("PIS/PASEP");
        for (int i = 1; i <= n; ++i) {
            auto m = std::make_shared<Mensagem>();
            m->codigo("09" + std::to_string(1000 + i % 9000));
            m->Tipo(i % 3 == 0 ? 4 : 2);
            m->Descricao("O valor informado na linha difere do valor transportado da ficha de origem; verifique o "
                         "cálculo desta linha antes de gravar o demonstrativo.");
            auto p = std::make_shared<E_Pendencia>();
            p->Ficha(&ficha);
            p->Linha(static_cast<std::int16_t>(i % 30 + 1));
            p->Mensagem(m);
            lista.inserir(p);
        }
    }
    ~Relatorio() { F_Servicos().finalizarServicos(); }
    void imprimir() {
        A_ImprimirRelacaoPendencias acao;
        acao.Demonstrativo(demonstrativo.get());
        acao.ListaPendencias(&lista);
        acao.executaOperacao();
    }
    std::unique_ptr<Demonstrativo> demonstrativo;
    Ficha ficha;
    E_ListaPendencias lista;
};

void porPagina(benchmark::State& state, double paginas) {
    state.counters["paginas"] = paginas;
    state.counters["por_pagina"] =
        benchmark::Counter(paginas, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RelatorioGravado(benchmark::State& state) {
    Relatorio r(static_cast<int>(state.range(0)));
    auto impressora = std::make_shared<ImpressoraRegistro>();
    F_Servicos().Impressao()->Impressora(impressora);
    std::size_t paginas = 0;
    for (auto _ : state) {
        r.imprimir();
        paginas = impressora->documentos().back().paginas.size();
        state.PauseTiming();
        impressora = std::make_shared<ImpressoraRegistro>();
        F_Servicos().Impressao()->Impressora(impressora);
        state.ResumeTiming();
    }
    porPagina(state, static_cast<double>(paginas));
}
BENCHMARK(BM_RelatorioGravado)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_RelatorioPdf(benchmark::State& state) {
    aplicacao();
    Relatorio r(static_cast<int>(state.range(0)));
    const auto pasta = std::filesystem::temp_directory_path() / "zezav-bench-impressao";
    std::filesystem::remove_all(pasta);
    ImpressoraQt::Opcoes o;
    o.pastaPdf = pasta;
    o.somentePdf = true;
    auto impressora = std::make_shared<ImpressoraQt>(o);
    F_Servicos().Impressao()->Impressora(impressora);
    // The pages, counted once on the recording printer (the same layout).
    auto contagem = std::make_shared<ImpressoraRegistro>();
    F_Servicos().Impressao()->Impressora(contagem);
    r.imprimir();
    const double paginas = static_cast<double>(contagem->documentos().back().paginas.size());
    F_Servicos().Impressao()->Impressora(impressora);
    for (auto _ : state) {
        r.imprimir();
        state.PauseTiming();
        std::filesystem::remove(impressora->ultimoPdf());
        state.ResumeTiming();
    }
    porPagina(state, paginas);
    std::filesystem::remove_all(pasta);
}
BENCHMARK(BM_RelatorioPdf)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
