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
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "model/E_FichaGenericoColunas.h"
#include "model/Ficha.h"
#include "model/Perfil.h"
#include "servicos/F_Servicos.h"
#include "sheets/columns/ControladorColunas.h"
#include "sheets/columns/GradeColunas.h"
#include "statement/Demonstrativo.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

using namespace zezav;

namespace {

class ControladorSemFormulario : public ControladorColunas {
public:
    using ControladorColunas::ControladorColunas;
    bool Abrir() override { return localizarFicha(); }
    void fechar() override {}
    bool confirmarEdicao() override { return true; }
};

struct Grade {
    std::unique_ptr<ControladorSemFormulario> controlador;
    std::unique_ptr<GradeColunas> grade;
    E_FichaGenericoColunas* loja = nullptr;
    int linha = 0;  // the line number committed

    void abrir(Demonstrativo& d, const std::string& numero, int numeroLinha) {
        const auto variante = *varianteDaFicha(numero);
        controlador = std::make_unique<ControladorSemFormulario>(variante);
        controlador->Demonstrativo(&d);
        controlador->NumeroFicha(numero);
        controlador->Abrir();
        grade = std::make_unique<GradeColunas>(variante, *controlador, controlador->dadosGrade(), F_Servicos().Mensagem());
        grade->areaVisivel(1, 30);
        grade->carregar();
        grade->ativar();
        loja = dynamic_cast<E_FichaGenericoColunas*>(controlador->Ficha()->conteudo());
        linha = numeroLinha;
        grade->cliqueCelula(grade->linhaDoNumero(linha), 2);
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
        g.grade->iniciarEdicao();
        const std::string texto = (++i % 2) ? "1.234,56" : "6.543,21";
        g.grade->editor(EstadoEditorValor{true, true, texto, static_cast<int>(texto.size()), 0});
        benchmark::DoNotOptimize(g.grade->BeforeColUpdate());
        g.grade->atualizarColunaSimbolos();
    }
    state.counters["celulas"] = static_cast<double>(g.grade->linhasGrade() * g.grade->colunasValor());
}

void gravacaoDireta(benchmark::State& state, Grade& g) {
    int i = 0;
    for (auto _ : state) {
        bool ok = true;
        g.loja->Valores(1, 1, g.linha, (++i % 2) ? "1234,56" : "6543,21", ok);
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
