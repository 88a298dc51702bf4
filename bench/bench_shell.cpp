// The application shell over the statement benchmarks' largest statement (the profile with the
// most sheets, semiannual, filled with every product, credits and retained records): the command
// context's round trip (save, close, reload, reopen at the folder and sheet), and the menu state
// with 300 stored statements, the valid one last. Beside them the statement's own load plus
// save, for the ratio.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "comum/DemonstrativoGrande.h"
#include "comum/MaiorDemonstrativo.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "servicos/F_Servicos.h"
#include "shell/IJanelaPrincipal.h"
#include "shell/VUZ.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace fs = std::filesystem;
using namespace zezav;

namespace {

// A program folder of its own with the services set up, an application object over a recording
// window, and the largest statement stored there.
struct Caso {
    teste::ProgramaTemporario programa{teste::ProgramaTemporario::Conteudo::ProgramaConstruido};
    JanelaPrincipalRoteiro janela;
    std::unique_ptr<VUZ> vuz;
    std::string arquivo;

    Caso() {
        F_Servicos servicos;
        servicos.inicializarServicos();
        servicos.Mensagem()->CaixaMensagem(std::make_shared<CaixaMensagemRoteiro>());
        vuz = std::make_unique<VUZ>();
        vuz->configurar();
        vuz->MDI(&janela);
        auto d = servicos.Demonstrativo()->criar(teste::chaveDoMaiorDemonstrativo(servicos.PerDemonstrativo()->fabricaDemonstrativo()));
        teste::preencher(*d, *servicos.Produto(), *servicos.Credito(), *servicos.Receita());
        d->salvar();
        arquivo = d->nomeArquivo();
    }
    ~Caso() {
        vuz.reset();
        F_Servicos().finalizarServicos();
    }
};

void BM_IdaEVoltaDoContexto(benchmark::State& estado) {
    Caso c;
    c.vuz->abrirDemonstrativo(F_Servicos().Demonstrativo()->obtemDemonstrativo(c.arquivo));
    c.vuz->Arvore().selecionaPasta(c.janela, 4);
    c.vuz->Arvore().selecionaFicha(c.janela, 3);
    for (auto _ : estado) {
        c.vuz->SalvaContexto();
        c.vuz->RestauraContexto();
        benchmark::DoNotOptimize(c.vuz->DemonstrativoAberto());
    }
    if (c.vuz->Arvore().PastaSelecionada() != 4 || c.vuz->Arvore().FichaSelecionada() != 3)
        estado.SkipWithError("não voltou à pasta e à ficha");
}
BENCHMARK(BM_IdaEVoltaDoContexto)->Unit(benchmark::kMillisecond);

void BM_CarregarESalvar(benchmark::State& estado) {
    Caso c;
    for (auto _ : estado) {
        auto d = F_Servicos().Demonstrativo()->obtemDemonstrativo(c.arquivo);
        benchmark::DoNotOptimize(d->salvar());
    }
}
BENCHMARK(BM_CarregarESalvar)->Unit(benchmark::kMillisecond);

void BM_HabilitaCom300Armazenados(benchmark::State& estado) {
    Caso c;
    // 299 damaged copies, named as stored statements of companies whose numbers sort before
    // the valid one's, so the search meets the valid one last.
    std::string bytes = teste::lerBytes(c.arquivo);
    bytes[bytes.size() / 2] = bytes[bytes.size() / 2] == 'X' ? 'Y' : 'X';
    const fs::path valido = c.arquivo;
    const std::string nomeValido = valido.filename().string();  // VERIRUZ-<14 digits>-...
    for (int i = 0; i < 299; ++i) {
        std::string nome = nomeValido;
        nome.replace(8, 14, "0000000000" + std::to_string(1000 + i));
        teste::gravarBytes(valido.parent_path() / nome, bytes);
    }
    if (estado.range(0) == 1) c.vuz->abrirDemonstrativo(F_Servicos().Demonstrativo()->obtemDemonstrativo(c.arquivo));
    for (auto _ : estado) {
        c.vuz->Menu().habilita();
        benchmark::DoNotOptimize(c.janela.menuHabilitado(3));
    }
    if (!c.janela.menuHabilitado(3)) estado.SkipWithError("o demonstrativo válido não foi encontrado");
}
// 0: nothing open; 1: the valid statement open, as after every command and sheet change.
BENCHMARK(BM_HabilitaCom300Armazenados)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
