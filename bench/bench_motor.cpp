// The recalculation engine alone: one edited cell propagating to its dependents, and the
// evaluation of one formula, over a synthetic statement of 35 lines x 3 columns x 6 months.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/IFichasDemonstrativo.h"
#include "model/motor/S_Calculo.h"
#include "model/estrutura/S_Ficha.h"

using namespace zezav;

namespace {

constexpr int cLINHAS = 35, cCOLUNAS = 3, cMESES = 6;

std::string linha(int l) { return (l < 10 ? "L0" : "L") + std::to_string(l); }

// The base-minus-exclusions sum and the rate of the calculation sheets.
std::string somaLonga() {
    std::string f = "L01 + L02";
    for (int l = 3; l <= 24; ++l) f += " - " + linha(l);
    return f;
}

class Demonstrativo : public IFichasDemonstrativo {
public:
    IConteudoValor* ConteudoFicha(std::string_view numero) const override {
        auto it = folhas.find(std::string(numero));
        return it == folhas.end() ? nullptr : it->second.get();
    }
    E_FichaGenericoColunas& folha(const std::string& numero, const E_FichaGenericoColunas::RegraAspectoLinha& regra) {
        auto f = std::make_unique<E_FichaGenericoColunas>();
        f->Linhas(cLINHAS);
        f->NumeroFicha(numero);
        f->Colunas(cCOLUNAS);
        f->Meses(cMESES);
        std::vector<int> itens;
        for (int l = 1; l <= cLINHAS; ++l) itens.push_back(l);
        f->definirTiposDasLinhas(itens, "00", regra);
        f->zerarValores();
        auto& ref = *f;
        folhas[numero] = std::move(f);
        return ref;
    }
    void ligar() {
        S_Ficha servico;
        for (auto& [_, f] : folhas) servico.associarOuvidoresDeAlteracaoDeValor(*f, this);
    }
    std::map<std::string, std::unique_ptr<E_FichaGenericoColunas>> folhas;
};

// 06A: L25 = L01 + L02 - L03 ... - L24, L26 = L25 * 0,0165, then a chain L27 .. L35, each the
// previous line times a rate; 15A carries every line 25 .. 35 of 06A. An edit of L01
// recomputes 11 lines of 06A and 11 of 15A, each once.
void montarCadeia(Demonstrativo& d) {
    d.folha("06A", [](int, int, ColecaoOperacoes& ops, ListasLinhas&) {
        S_Ficha::adicionarCalculo(ops, 25, "LCNA", somaLonga(), false);
        S_Ficha::adicionarCalculo(ops, 26, "LCA", "L25 * 0,0165", true);
        for (int l = 27; l <= cLINHAS; ++l) S_Ficha::adicionarCalculo(ops, l, "LCNA", linha(l - 1) + " * 1,0165", false);
    });
    d.folha("15A", [](int, int, ColecaoOperacoes& ops, ListasLinhas&) {
        for (int l = 25; l <= cLINHAS; ++l)
            S_Ficha::adicionarTransporte(ops, std::to_string(l), "LTNA", std::to_string(l), "F06A/" + linha(l), false, false);
    });
    d.ligar();
}

// 06A: every line 02 .. 35 is L01 times a rate: an edit of L01 fans out to 34 operations.
void montarLeque(Demonstrativo& d) {
    d.folha("06A", [](int, int, ColecaoOperacoes& ops, ListasLinhas&) {
        for (int l = 2; l <= cLINHAS; ++l) S_Ficha::adicionarCalculo(ops, l, "LCNA", "L01 * 0,0" + std::to_string(l), false);
    });
    d.ligar();
}

void editar(benchmark::State& estado, Demonstrativo& d) {
    auto& f = *d.folhas.at("06A");
    const std::string valores[] = {"1234567,89", "987654,32"};
    int i = 0;
    for (auto _ : estado) {
        bool resultado = true;
        f.Valores(3, 2, 1, valores[i ^= 1], resultado);
        if (!resultado) estado.SkipWithError("edição recusada");
    }
}

void BM_EdicaoCadeia(benchmark::State& estado) {
    Demonstrativo d;
    montarCadeia(d);
    editar(estado, d);
}
BENCHMARK(BM_EdicaoCadeia);

void BM_EdicaoLeque(benchmark::State& estado) {
    Demonstrativo d;
    montarLeque(d);
    editar(estado, d);
}
BENCHMARK(BM_EdicaoLeque);

void BM_AvaliarSomaLonga(benchmark::State& estado) {
    Demonstrativo d;
    auto& f = d.folha("06A", nullptr);
    for (int l = 1; l <= 24; ++l) {
        bool r = true;
        f.Valores(1, 1, l, std::to_string(l * 1000) + ",25", r);
    }
    S_Calculo calculo;
    const std::string formula = somaLonga();
    for (auto _ : estado) benchmark::DoNotOptimize(calculo.efetuarCalculoSimples(1, 1, f, &d, formula, false));
}
BENCHMARK(BM_AvaliarSomaLonga);

void BM_AvaliarTaxaOutraFolha(benchmark::State& estado) {
    Demonstrativo d;
    auto& a = d.folha("06A", nullptr);
    auto& b = d.folha("15A", nullptr);
    bool r = true;
    a.Valores(1, 1, 24, "987654,32", r);
    S_Calculo calculo;
    const std::string formula = "F06A/L24/C01 * 0,0165";
    for (auto _ : estado) benchmark::DoNotOptimize(calculo.efetuarCalculoSimples(1, 2, b, &d, formula, true));
}
BENCHMARK(BM_AvaliarTaxaOutraFolha);

}  // namespace
