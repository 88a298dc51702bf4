// The commit cycle of the monthly grids over the largest statement the shipped tables allow
// (semiannual, widest profile): on its widest three-column sheet and on sheet "14", one typed
// cell committed as the grid does it - conversion, the controller's write with its cascade, the
// full reload of the grid's array, the symbol column - against the bare store write of the same
// cell (which runs the same cascade).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "comum/ProgramaTemporario.h"
#include "comum/MaiorDemonstrativo.h"
#include "sheets/columns/FichaColunas.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "model/estrutura/Perfil.h"
#include "servicos/F_Servicos.h"
#include "sheets/columns/GradeColunas.h"
#include "statement/Demonstrativo.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

using namespace zezav;

namespace {

// A grid with the cursor on a line's cell of its first column.
struct Grade {
    std::unique_ptr<teste::FichaAberta> ficha;
    int linha = 0;

    void abrir(Demonstrativo& d, const std::string& numero, int numeroLinha) {
        ficha = std::make_unique<teste::FichaAberta>(d, numero);
        linha = numeroLinha;
        ficha->g().cliqueCelula(ficha->g().linhaDoNumero(linha), 2);
    }
};

struct Caso {
    teste::ProgramaTemporario programa{teste::ProgramaTemporario::Conteudo::ProgramaConstruido};
    F_Servicos servicos;
    std::unique_ptr<Demonstrativo> demonstrativo;
    Grade tres, catorze;
    std::string fichaTres;

    Caso() {
        servicos.inicializarServicos();
        servicos.Mensagem()->CaixaMensagem(std::make_shared<CaixaMensagemRoteiro>());
        demonstrativo = servicos.Demonstrativo()->criar(teste::chaveDoMaiorDemonstrativo(servicos.PerDemonstrativo()->fabricaDemonstrativo()));
        // The three-column sheet with the most lines.
        int maisLinhas = 0;
        for (const auto& e : demonstrativo->Perfil()->Fichas())
            if (varianteDaFicha(e.valor->Numero()) == VarianteGrade::TresColunas && e.valor->Linhas()->Count() > maisLinhas) {
                maisLinhas = e.valor->Linhas()->Count();
                fichaTres = e.valor->Numero();
            }
        tres.abrir(*demonstrativo, fichaTres, 1);
        catorze.abrir(*demonstrativo, "14", 101);
    }
};

Caso& caso() {
    static Caso c;
    return c;
}

void ciclo(benchmark::State& state, Grade& g) {
    int i = 0;
    for (auto _ : state) {
        GradeColunas& grade = g.ficha->g();
        grade.iniciarEdicao();
        const std::string texto = (++i % 2) ? "1.234,56" : "6.543,21";
        grade.editor(EstadoEditorValor{true, true, texto, static_cast<int>(texto.size()), 0});
        benchmark::DoNotOptimize(grade.BeforeColUpdate());
        grade.atualizarColunaSimbolos();
    }
    state.counters["celulas"] = static_cast<double>(g.ficha->g().linhasGrade() * g.ficha->g().colunasValor());
}

void gravacaoDireta(benchmark::State& state, Grade& g) {
    int i = 0;
    for (auto _ : state) {
        bool ok = true;
        g.ficha->loja().Valores(1, 1, g.linha, (++i % 2) ? "1234,56" : "6543,21", ok);
        benchmark::DoNotOptimize(ok);
    }
}

void BM_CicloTresColunas(benchmark::State& state) {
    state.SetLabel(caso().fichaTres);
    ciclo(state, caso().tres);
}
BENCHMARK(BM_CicloTresColunas)->Unit(benchmark::kMicrosecond);

void BM_GravacaoDiretaTresColunas(benchmark::State& state) {
    state.SetLabel(caso().fichaTres);
    gravacaoDireta(state, caso().tres);
}
BENCHMARK(BM_GravacaoDiretaTresColunas)->Unit(benchmark::kMicrosecond);

void BM_CicloFicha14(benchmark::State& state) { ciclo(state, caso().catorze); }
BENCHMARK(BM_CicloFicha14)->Unit(benchmark::kMicrosecond);

void BM_GravacaoDiretaFicha14(benchmark::State& state) { gravacaoDireta(state, caso().catorze); }
BENCHMARK(BM_GravacaoDiretaFicha14)->Unit(benchmark::kMicrosecond);

}  // namespace
