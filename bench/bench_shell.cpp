// The application shell: the command context's round trip on the largest statement (save,
// close, reload, reopen at the folder and sheet) and the menu state with 300 stored statements,
// the valid one last; beside them the statement's own load plus save, for the ratio.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/Programa.h"
#include "core/TabelasReferencia.h"
#include "servicos/F_Servicos.h"
#include "shell/IJanelaPrincipal.h"
#include "shell/VUZ.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "statement/V_DemonstrativoChave.h"

namespace fs = std::filesystem;
using namespace zezav;

namespace {

// A program folder of its own, with the build's tables and INI, and the services set up.
class Programa {
public:
    Programa() {
        mPasta = fs::temp_directory_path() / ("zezav-bench-shell-" + std::to_string(std::random_device{}()));
        fs::create_directories(mPasta / "Demonstrativos");
        const fs::path origem = ZEZAV_PROGRAMA;
        fs::copy(origem / "TabelasBase24", mPasta / "TabelasBase24", fs::copy_options::recursive);
        fs::copy_file(origem / "ZEZAV24.INI", mPasta / "ZEZAV24.INI");
        zezav::Programa::pasta(mPasta);
        contextoTabelas().sessaoIniciada = true;
        F_Servicos().inicializarServicos();
        vuz = std::make_unique<VUZ>();
        vuz->configurar();
        vuz->MDI(&janela);
    }
    ~Programa() {
        vuz.reset();
        F_Servicos().finalizarServicos();
        std::error_code ec;
        fs::remove_all(mPasta, ec);
    }
    const fs::path& pasta() const { return mPasta; }

    JanelaPrincipalRoteiro janela;
    std::unique_ptr<VUZ> vuz;

private:
    fs::path mPasta;
};

// The largest statement: a general company in both regimes with every option on, semiannual.
V_DemonstrativoChave chaveMaior() {
    V_DemonstrativoChave c;
    c.CNPJ("11222333000181");
    c.Periodicidade("2");
    c.MesAno("202701");
    c.SituacaoEspecial("0");
    c.PeriodoInicial("20270101");
    c.PeriodoFinal("20270630");
    c.QualificacaoPJ("1");
    c.TipoEntidade("0");
    c.Desenquadramento("0");
    c.InclusaoSimples("0");
    c.RegimeApuracao("2");
    c.RegimeApuracaoCreditosImportacao("1");
    c.AliquotasDiferenciadasContribuinte("1");
    c.AliquotasDiferenciadasSubstituto("1");
    c.AliquotasUnidadeProdutoContribuinte("1");
    c.AliquotasUnidadeProdutoSubstituto("1");
    c.AdicaoContribuicaoDiferida("1");
    c.DiferimentoContribuicao("1");
    c.CreditosTransferidosSucedidas("1");
    c.ContribuicoesCreditosDifSucedidas("1");
    c.DescontoCreditosTransferidosSucedidas("1");
    return c;
}

void BM_IdaEVoltaDoContexto(benchmark::State& estado) {
    Programa p;
    p.vuz->abrirDemonstrativo(F_Servicos().Demonstrativo()->criar(chaveMaior()));
    if (!p.vuz->DemonstrativoAberto()) {
        estado.SkipWithError("sem demonstrativo");
        return;
    }
    p.vuz->Arvore().selecionaPasta(p.janela, 4);
    p.vuz->Arvore().selecionaFicha(p.janela, 3);
    for (auto _ : estado) {
        p.vuz->SalvaContexto();
        p.vuz->RestauraContexto();
        benchmark::DoNotOptimize(p.vuz->DemonstrativoAberto());
    }
    if (p.vuz->Arvore().PastaSelecionada() != 4 || p.vuz->Arvore().FichaSelecionada() != 3)
        estado.SkipWithError("não voltou à pasta e à ficha");
}
BENCHMARK(BM_IdaEVoltaDoContexto)->Unit(benchmark::kMillisecond);

void BM_CarregarESalvar(benchmark::State& estado) {
    Programa p;
    std::string arquivo;
    {
        auto d = F_Servicos().Demonstrativo()->criar(chaveMaior());
        if (!d) {
            estado.SkipWithError("sem demonstrativo");
            return;
        }
        arquivo = d->nomeArquivo();
    }
    for (auto _ : estado) {
        auto d = F_Servicos().Demonstrativo()->obtemDemonstrativo(arquivo);
        d->salvar();
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_CarregarESalvar)->Unit(benchmark::kMillisecond);

void BM_HabilitaCom300Armazenados(benchmark::State& estado) {
    Programa p;
    fs::path valido;
    {
        auto d = F_Servicos().Demonstrativo()->criar(chaveMaior());
        if (!d) {
            estado.SkipWithError("sem demonstrativo");
            return;
        }
        valido = d->nomeArquivo();
    }
    // 299 damaged copies named before the valid one, so the search meets it last.
    std::string bytes;
    Tabelas::lerBytes(valido, bytes);
    bytes[bytes.size() / 2] = bytes[bytes.size() / 2] == 'X' ? 'Y' : 'X';
    const fs::path pasta = valido.parent_path();
    for (int i = 0; i < 299; ++i) {
        std::string nome = valido.filename().string();
        nome.insert(0, "A" + std::to_string(1000 + i));
        Tabelas::gravarBytesAtomico(pasta / nome, bytes);
    }
    const fs::path ultimo = pasta / ("Z" + valido.filename().string());
    fs::rename(valido, ultimo);
    for (auto _ : estado) {
        p.vuz->Menu().habilita();
        benchmark::DoNotOptimize(p.janela.menuHabilitado(3));
    }
    if (!p.janela.menuHabilitado(3)) estado.SkipWithError("o demonstrativo válido não foi encontrado");
}
BENCHMARK(BM_HabilitaCom300Armazenados)->Unit(benchmark::kMillisecond);

}  // namespace
