// Import: the structure check over the largest file the import accepts (32,766 records) against
// reading its bytes, and over a file half as long. A check/read ratio that stays flat and a
// whole/half ratio near 2 show that no record is fetched by scanning the file again and that
// the repeated-key lists grow without quadratic searches.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "core/Programa.h"
#include "core/S_Mensagem.h"
#include "delivery/LayoutsEntrega.h"
#include "import/ArquivoImportacao.h"
#include "import/P_DemonstrativoImportacao.h"
#include "statement/LayoutRegistro.h"
#include "statement/LayoutsDemonstrativo.h"

using namespace zezav;

namespace {

std::string montar(const LayoutRegistro& l, std::initializer_list<std::pair<const char*, std::string>> campos) {
    MontadorRegistro m(l);
    for (const auto& [c, v] : campos) m.campo(c, v);
    return m.bytes() + "0123456789\r\n";
}

std::string digitos(int n, int largura) {
    char t[32];
    std::snprintf(t, sizeof t, "%0*d", largura, n);
    return t;
}

// A sound monthly file of n records: header, R01 to R03, line records, then products and their
// calculations, credits of succeeded companies and retained records, each of its own key.
std::filesystem::path arquivo(int registros) {
    const auto caminho = std::filesystem::temp_directory_path() /
                         ("zezav_bench_importacao_" + std::to_string(::getpid()) + "_" + std::to_string(registros) + ".dec");
    std::string t = montar(layoutEntrega(FamiliaEntrega::Cabecalho),
                           {{"Sigla", "VERIRUZ"}, {"Ano", "2009"}, {"CodigoDemonstrativo", "1841"}, {"Tipo", "0"},
                            {"CNPJ", "11222333000181"}, {"TipoNI", "2"}, {"Versao", "240"},
                            {"NomeEmpresarialResumido", "EMPRESA"}, {"UF", "DF"}});
    t += montar(layoutRegistro(FamiliaRegistro::DadosIniciais),
                {{"TipoRegistro", "R01"}, {"CNPJ", "11222333000181"}, {"Periodicidade", "1"}, {"MesAno", "200901"},
                 {"PeriodoInicial", "20090101"}, {"PeriodoFinal", "20090131"}, {"Tipo", "0"}, {"Desenquadramento", "0"}, {"QualificacaoPJ", "01"},
                 {"InclusaoSimples", "2"}, {"RegimeApuracao", "1"}, {"RegimeApuracaoCreditosImportacao", "1"},
                 {"AliquotasDiferenciadasContribuinte", "1"}, {"AliquotasDiferenciadasSubstituto", "1"},
                 {"AliquotasUnidadeProdutoContribuinte", "1"}, {"AliquotasUnidadeProdutoSubstituto", "1"},
                 {"AdicaoContribuicaoDiferida", "1"}, {"DiferimentoContribuicao", "1"},
                 {"CreditosTransferidosSucedidas", "1"}, {"ContribuicoesCreditosDifSucedidas", "1"},
                 {"DescontoCreditosTransferidosSucedidas", "1"}, {"MetodoDeterminacaoCreditos", "1"}});
    t += montar(layoutRegistro(FamiliaRegistro::DadosCadastrais), {{"TipoRegistro", "R02"}, {"NomeEmpresarial", "EMPRESA"}, {"UF", "DF"}});
    t += montar(layoutRegistro(FamiliaRegistro::RepresentanteResponsavel), {{"TipoRegistro", "R03"}});
    int contagem = 3;
    for (auto f : {"06A", "07A", "15B", "16A", "17A", "25B"})
        for (auto c : {"01", "02", "03"}) {
            if ((std::string(f) == "15B" || std::string(f) == "25B") && std::string(c) == "03") continue;
            t += montar(layoutRegistro(FamiliaRegistro::LinhaFicha),
                        {{"TipoRegistro", tipoRegistroFicha(f)}, {"Mes", "01"}, {"Coluna", c}, {"Linha01", "1234,56"}});
            ++contagem;
        }
    const char* cadastros[] = {"04A", "04B", "05A", "05B"};
    const char* calculos[] = {"09A", "09B", "10A", "10B"};
    // Records before the closing one: everything but the header.
    for (int i = 0; contagem < registros - 2; ++i) {
        switch (i % 4) {
        case 0:
            t += montar(layoutRegistro(FamiliaRegistro::CadastroProduto),
                        {{"TipoRegistro", tipoRegistroFicha(cadastros[(i / 4) % 4])}, {"Codigo", digitos(i, 9)}});
            break;
        case 1:
            t += montar(layoutRegistro(FamiliaRegistro::CalculoProduto),
                        {{"TipoRegistro", tipoRegistroFicha(calculos[(i / 4) % 4])}, {"Codigo", digitos(i, 9)}, {"Mes", "01"},
                         {"VendasValor", "1000,00"}});
            break;
        case 2:
            t += montar(layoutRegistro(FamiliaRegistro::ListaCredito),
                        {{"TipoRegistro", tipoRegistroFicha("13B")}, {"Mes", "01"}, {"Ano", "2009"},
                         {"CNPJSucedida", digitos(i, 8) + "000100"}, {"CodTipoCredito", "1"}, {"CreditoDescontado", "1,00"}});
            break;
        case 3:
            t += montar(layoutRegistro(FamiliaRegistro::Retido),
                        {{"TipoRegistro", "R30"}, {"Ordem", digitos(i % 10000, 4)}, {"CNPJPagadora", digitos(i, 14)},
                         {"CodReceita", "5952"}, {"BaseCalculo", "100,00"}});
            break;
        }
        ++contagem;
    }
    std::string t9 = "T9" + digitos(contagem - 0, 5);
    t9.resize(233, ' ');
    t += t9 + "0123456789\r\n";
    std::ofstream(caminho, std::ios::binary) << t;
    return caminho;
}

const std::filesystem::path& arquivoInteiro() {
    static const auto c = arquivo(ArquivoImportacao::cMAXIMO_REGISTROS - 1);
    return c;
}
const std::filesystem::path& arquivoMetade() {
    static const auto c = arquivo((ArquivoImportacao::cMAXIMO_REGISTROS - 1) / 2);
    return c;
}

P_DemonstrativoImportacao& importacao() {
    static P_DemonstrativoImportacao p = [] {
        Programa::pasta(ZEZAV_PROGRAMA);
        P_DemonstrativoImportacao r;
        r.ServicoMensagem(std::make_shared<S_Mensagem>());
        return r;
    }();
    return p;
}

void lerBytes(benchmark::State& estado, const std::filesystem::path& caminho) {
    for (auto _ : estado) {
        std::ifstream entrada(caminho, std::ios::binary);
        std::string texto((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(texto.data());
    }
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * std::filesystem::file_size(caminho)));
}

void checarEstrutura(benchmark::State& estado, const std::filesystem::path& caminho) {
    auto& p = importacao();
    std::string falha;
    for (auto _ : estado) {
        E_ListaPendenciasImportacao lista;
        std::string nome;
        if (!p.validarImportacaoFaseI(caminho.string(), lista, nome) && lista.QuantidadePendencias() > 0) {
            const auto& i = lista.Pendencias().Item(1);
            falha = "pendência " + i->Mensagem()->codigo() + " no registro " + std::to_string(i->Registro());
        }
        benchmark::DoNotOptimize(nome.data());
    }
    if (!falha.empty()) estado.SkipWithError(falha.c_str());
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * std::filesystem::file_size(caminho)));
}

}  // namespace

static void BM_ImportacaoLerBytes32766(benchmark::State& e) { lerBytes(e, arquivoInteiro()); }
static void BM_ImportacaoEstrutura32766(benchmark::State& e) { checarEstrutura(e, arquivoInteiro()); }
static void BM_ImportacaoEstrutura16383(benchmark::State& e) { checarEstrutura(e, arquivoMetade()); }
BENCHMARK(BM_ImportacaoLerBytes32766)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ImportacaoEstrutura32766)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ImportacaoEstrutura16383)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
