// The print engine: wrapping long paragraphs (the line length measures ever longer prefixes),
// a pending-item report of thousands of items, and the largest statement the shipped tables
// allow (semiannual, the profile with the most sheets, 200 products, 200 credits, 100 retained
// records), each recorded and written to PDF. The report and statement benchmarks give the
// pages and the time per printed page ("por_pagina").

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "comum/AplicacaoQt.h"
#include "comum/DemonstrativoGrande.h"
#include "comum/MaiorDemonstrativo.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/Mensagem.h"
#include "core/S_Mensagem.h"
#include "core/Programa.h"
#include "model/estrutura/E_ListaPendencias.h"
#include "model/estrutura/Ficha.h"
#include "printing/A_ImprimirRelacaoPendencias.h"
#include "printing/CamadaImpressao.h"
#include "printing/ImpressoraRegistro.h"
#include "printing/S_Impressao.h"
#include "printing/ui/ImpressoraQt.h"
#include "servicos/F_Servicos.h"
#include "statement/Demonstrativo.h"
#include "statement/F_Demonstrativo.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "statement/V_DemonstrativoChave.h"

using namespace zezav;

namespace {

// The Qt application the desktop printer needs for its fonts (offscreen).
void aplicacao() {
    // Qt reads this variable while the application object is being constructed, so it has to be
    // set before the call below. A platform already chosen in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    teste::aplicacaoQt("bench_impressao");
}

// Appends whole words until the text holds at least the requested number of bytes, so the result
// can run slightly over and ends in a space. A request of 0 gives an empty string.
std::string paragrafo(std::size_t caracteres) {
    static const char* palavras[] = {"contribuinte", "de", "Cofins", "PIS/Pasep", "crédito", "apuração", "mês", "a",
                                     "demonstrativo", "notificação", "lançamento", "##", "valor"};
    // The fixed seed gives the same text on every run, which keeps timings comparable. The modulus
    // 13 below must match the number of entries in palavras.
    std::mt19937 gerador(7);
    std::string t;
    while (t.size() < caracteres) t += std::string(palavras[gerador() % 13]) + " ";
    return t;
}

// Works on its own S_Impressao and recording printer, so it needs neither the services nor a
// program folder.
void BM_ImprimirParagrafo(benchmark::State& state) {
    S_Impressao impressao;
    auto impressora = std::make_shared<ImpressoraRegistro>();
    impressao.Impressora(impressora);
    impressao.InicializarImpressora();
    impressao.CarregarEstiloTexto1();
    const std::string texto = paragrafo(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // Puts the vertical position back to the top, so each iteration starts from the same place
        // instead of continuing below the previous paragraph.
        impressora->CurrentY(0);
        benchmark::DoNotOptimize(impressao.Imprimir(texto, 0, 0, 4));
        // Runs inside the timed region, so its cost is part of the reported figure.
        impressora->KillDoc();
    }
    // Uses the real text size rather than the argument, because paragrafo can overshoot it.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(texto.size()));
}
// With growing sizes, a steady bytes-per-second figure means linear cost; a falling one shows
// wrapping getting dearer as the paragraph grows.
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
        // Year first, then month: June 2009, and the period below spans exactly that month, from
        // day 1 to day 30.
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
        // The setters share their names with getters, as in c.CNPJ(), so the cast to Opcao picks
        // the overload that takes a string. All nine options receive "1".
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
        // The key must be complete by now, since the statement is built from it. The company
        // number and month are then copied from the same key, so the two agree.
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
            // Gives six-character codes: item 1 is 091001 and item 5000 is 096000. Codes repeat
            // only beyond 9000 items, more than the benchmarks ask for.
            m->codigo("09" + std::to_string(1000 + i % 9000));
            // Every third item has type 4 and the rest type 2; 2000 items give 666 and 1334.
            m->Tipo(i % 3 == 0 ? 4 : 2);
            m->Descricao("O valor informado na linha difere do valor transportado da ficha de origem; verifique o "
                         "cálculo desta linha antes de gravar o demonstrativo.");
            auto p = std::make_shared<E_Pendencia>();
            // Every item points to the one ficha member, so the list relies on this object staying
            // in place.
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
    // Declared before lista, so it is destroyed after the items that point to it.
    Ficha ficha;
    E_ListaPendencias lista;
};

void porPagina(benchmark::State& state, double paginas) {
    state.counters["paginas"] = paginas;
    // The flags multiply the pages by the iterations, divide by the elapsed time and invert the
    // result, giving seconds per page. For example, 100 pages over 10 iterations in 2 s is 500
    // pages/s, shown as 0.002 s.
    state.counters["por_pagina"] =
        benchmark::Counter(paginas, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Times imprimir on the recording printer (a fresh one each time); the pages it printed.
double medirGravado(benchmark::State& state, const std::function<void()>& imprimir) {
    // The printer is installed in the shared printing service, where imprimir finds it, so the
    // services must already be initialized.
    auto impressora = std::make_shared<ImpressoraRegistro>();
    F_Servicos().Impressao()->Impressora(impressora);
    std::size_t paginas = 0;
    for (auto _ : state) {
        imprimir();
        // Reads the last recorded document, so imprimir must leave at least one.
        paginas = impressora->documentos().back().paginas.size();
        // Swapping printers happens off the clock, so releasing the old recording is not timed.
        // Without the swap, recordings would pile up in one printer across iterations.
        state.PauseTiming();
        impressora = std::make_shared<ImpressoraRegistro>();
        F_Servicos().Impressao()->Impressora(impressora);
        state.ResumeTiming();
    }
    return static_cast<double>(paginas);
}

// Times imprimir writing a PDF file (removed after each run); the pages, counted once on the
// recording printer (the same layout).
double medirPdf(benchmark::State& state, const std::function<void()>& imprimir, const char* nomePasta) {
    aplicacao();
    auto contagem = std::make_shared<ImpressoraRegistro>();
    F_Servicos().Impressao()->Impressora(contagem);
    imprimir();
    const double paginas = static_cast<double>(contagem->documentos().back().paginas.size());
    const auto pasta = std::filesystem::temp_directory_path() / nomePasta;
    // Clears what an interrupted earlier run may have left. Each PDF benchmark passes a different
    // folder name, so they do not delete each other's output.
    std::filesystem::remove_all(pasta);
    ImpressoraQt::Opcoes o;
    o.pastaPdf = pasta;
    o.somentePdf = true;
    auto impressora = std::make_shared<ImpressoraQt>(o);
    F_Servicos().Impressao()->Impressora(impressora);
    for (auto _ : state) {
        imprimir();
        state.PauseTiming();
        // Deleted while the timer is paused, so files do not accumulate on disk and the removal
        // does not count.
        std::filesystem::remove(impressora->ultimoPdf());
        state.ResumeTiming();
    }
    std::filesystem::remove_all(pasta);
    return paginas;
}

void BM_RelatorioGravado(benchmark::State& state) {
    Relatorio r(static_cast<int>(state.range(0)));
    // The measurement is an argument, so the whole timing loop finishes before porPagina sets the
    // counters.
    porPagina(state, medirGravado(state, [&] { r.imprimir(); }));
}
BENCHMARK(BM_RelatorioGravado)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_RelatorioPdf(benchmark::State& state) {
    // Creates the application before the services start, ahead of the call inside medirPdf.
    aplicacao();
    Relatorio r(static_cast<int>(state.range(0)));
    porPagina(state, medirPdf(state, [&] { r.imprimir(); }, "zezav-bench-impressao"));
}
BENCHMARK(BM_RelatorioPdf)->Arg(2000)->Unit(benchmark::kMillisecond);

// The largest statement, filled, in a program folder of its own.
struct MaiorDemonstrativo {
    // Declared first, so the folder exists before the constructor body starts the services and is
    // removed only after the destructor body has finalized them.
    teste::ProgramaTemporario programa{teste::ProgramaTemporario::Conteudo::ProgramaConstruido};
    std::unique_ptr<Demonstrativo> demonstrativo;
    teste::Preenchimento preenchido;

    MaiorDemonstrativo() {
        registrarImpressao();
        F_Servicos().inicializarServicos();
        // Installed before the statement is created and filled, so messages raised by those steps
        // go to this box.
        F_Servicos().Mensagem()->CaixaMensagem(std::make_shared<CaixaMensagemRoteiro>());
        F_Servicos().Impressao()->NomePrograma("Zezav Mensal-Semestral 2.4");
        auto chave = teste::chaveDoMaiorDemonstrativo(F_Servicos().PerDemonstrativo()->fabricaDemonstrativo());
        demonstrativo = F_Servicos().Demonstrativo()->criar(chave);
        // 200 products over the four registers.
        preenchido = teste::preencher(*demonstrativo, *F_Servicos().Produto(), *F_Servicos().Credito(),
                                      *F_Servicos().Receita(), 200, 100, 50);
    }
    ~MaiorDemonstrativo() {
        // Members are destroyed only after this body ends, so the statement is released explicitly
        // while the services are still running.
        demonstrativo.reset();
        F_Servicos().finalizarServicos();
    }
    // Every sheet in profile order, one document.
    void imprimir() {
        S_Impressao& impressao = *F_Servicos().Impressao();
        impressao.InicializarImpressora();
        // All sheets are printed between one initialization and one finalization. That keeps them
        // in a single document, which the page count taken from the last document depends on.
        for (const auto& f : demonstrativo->Perfil()->Fichas()) impressao.ImprimirFicha(*demonstrativo, f.valor->Numero());
        impressao.FinalizarImpressao();
    }
    // Reports the counts returned by the filling step, not the amounts requested from it.
    void contadores(benchmark::State& state, double paginas) const {
        porPagina(state, paginas);
        state.counters["produtos"] = preenchido.produtos;
        state.counters["creditos"] = preenchido.creditos;
        state.counters["retidos"] = preenchido.retidos;
    }
};

void BM_DemonstrativoGravado(benchmark::State& state) {
    MaiorDemonstrativo m;
    m.contadores(state, medirGravado(state, [&] { m.imprimir(); }));
}
// Takes no argument, because the size is fixed by the fixture.
BENCHMARK(BM_DemonstrativoGravado)->Unit(benchmark::kMillisecond);

void BM_DemonstrativoPdf(benchmark::State& state) {
    aplicacao();
    MaiorDemonstrativo m;
    m.contadores(state, medirPdf(state, [&] { m.imprimir(); }, "zezav-bench-demonstrativo"));
}
BENCHMARK(BM_DemonstrativoPdf)->Unit(benchmark::kMillisecond);

}  // namespace
