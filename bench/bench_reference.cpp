// Domain services on realistic sizes: check digits, the product groups of a period over a
// full product table, and the sums over a credit sheet's records.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "core/Programa.h"
#include "core/TabelasReferencia.h"
#include "core/Texto.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Credito.h"
#include "reference/S_Produto.h"

using namespace zezav;

static void BM_ValidaCNPJ(benchmark::State& estado) {
    for (auto _ : estado) benchmark::DoNotOptimize(S_CNPJ::Valida("11222333000181"));
}
BENCHMARK(BM_ValidaCNPJ);

namespace {
// A product table of n products in groups of 25, a third of them closed before 2008.
std::filesystem::path pastaComProdutos(int n) {
    auto pasta = std::filesystem::temp_directory_path() / ("zezav_bench_reference_" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta / "TabelasBase24");
    std::string t = "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\r\n<PRODUTOS>\r\n";
    for (int i = 0; i < n; ++i) {
        char codigo[16];
        std::snprintf(codigo, sizeof codigo, "%09d", 100000000 + i);
        t += "<P Cod=\"" + std::string(codigo) + "\" Grupo=\"Grupo " + std::to_string(i / 25) +
             "\" TipoAliquota=\"AD\"><DESCRICAO>Produto " + std::to_string(i) +
             "</DESCRICAO><PIS>1,65</PIS><COFINS>7,6</COFINS><INICIO>01/2006</INICIO><FIM>" +
             (i % 3 == 0 ? "12/2007" : "") + "</FIM></P>\r\n";
    }
    t += "</PRODUTOS>\r\n";
    // Laid out as the build does: Windows-1252 with its companion check file.
    auto destino = pasta / "TabelasBase24" / "ProdutosADContribuinte.xml";
    std::string bytes = paraWindows1252(t);
    Tabelas::gravarTabelaComCompanheiro(destino, bytes, paraWindows1252(contextoTabelas().cabecalho()));
    return pasta;
}
}  // namespace

static void BM_GruposDoPeriodo(benchmark::State& estado) {
    auto anterior = Programa::pasta();
    auto pasta = pastaComProdutos(static_cast<int>(estado.range(0)));
    Programa::pasta(pasta);
    S_Produto servico;
    if (servico.obterGruposADContribuintePorPeriodo(200801, 200812)->Count() == 0) estado.SkipWithError("tabela não carregou");
    long ano = 2008;
    for (auto _ : estado) {
        // Alternate the period so that every call lists the groups again.
        ano = ano == 2008 ? 2009 : 2008;
        benchmark::DoNotOptimize(servico.obterGruposADContribuintePorPeriodo(ano * 100 + 1, ano * 100 + 6));
    }
    Programa::pasta(anterior);
    std::filesystem::remove_all(pasta);
}
BENCHMARK(BM_GruposDoPeriodo)->Arg(2000);

namespace {
class FichaCreditos : public IRegistrosFicha {
public:
    std::shared_ptr<ColecaoCreditos> lista = std::make_shared<ColecaoCreditos>();
    std::shared_ptr<ColecaoCreditos> CreditosSelecionados(std::string_view) override { return lista; }
    std::shared_ptr<ColecaoRetidos> RetidosSelecionados(std::string_view) override { return nullptr; }
};
}  // namespace

static void BM_SomatorioCreditos(benchmark::State& estado) {
    FichaCreditos ficha;
    for (int i = 0; i < estado.range(0); ++i) {
        auto c = std::make_shared<E_Credito>();
        c->CodTipoCredito(std::to_string(1 + i % 9));
        c->CreditoAdicionado(std::to_string(i) + ",37");
        ficha.lista->Add(c);
    }
    S_Credito servico;
    for (auto _ : estado) benchmark::DoNotOptimize(servico.SomatorioCreditos(ficha, "11", "1", S_Credito::cCreditoAdicionado));
}
BENCHMARK(BM_SomatorioCreditos)->Arg(1000);
