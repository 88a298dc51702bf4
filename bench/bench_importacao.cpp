// Import: the structure check over the largest file the import accepts (32,766 records) against
// reading its bytes, and over a file half as long; and the import driver and the whole import
// over the largest statement the program writes for delivery, against reading its bytes, and
// over one half as large. Check/read ratios that stay flat and whole/half ratios near 2 show
// that no record is fetched by scanning the file again and that the lists grow without
// quadratic searches.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <unistd.h>

#include "comum/MaiorDemonstrativo.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/IJanelaProgresso.h"
#include "core/Programa.h"
#include "core/S_Mensagem.h"
#include "delivery/LayoutsEntrega.h"
#include "delivery/LigacaoEntrega.h"
#include "delivery/P_DemonstrativoEntrega.h"
#include "import/DemonstrativosImportacao.h"
#include "import/LigacaoImportacao.h"
#include "model/estrutura/E_Parametros.h"
#include "servicos/F_Servicos.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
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

// ---------------------------------------------------------------- the import driver
// The largest monthly statement the import takes (monthly: the import refuses semiannual
// periods), of the classification whose profile holds the most sheets, with every option on:
// product tables of 300 products each, all registered; 300 credits on each list of succeeded
// companies and one on every other list; 4,000 amounts retained at source; every line the user
// may type typed. Written for delivery by the program itself; a second statement of half the
// products, credits and retained amounts gives the file of half its length.

namespace {

// A product table of n products (codes not named by the register's regime or qualification rules).
std::string tabelaProdutos(bool porUnidade, int n) {
    std::string t = "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\n<PRODUTOS>\n";
    for (int i = 0; i < n; ++i) {
        const std::string codigo = (porUnidade ? "10" : "09") + digitos(10 + i / 100, 2) + digitos(i % 100, 3) + "-01";
        t += "  <PRODUTO Cod=\"" + codigo + "\" Grupo=\"Grupo " + std::to_string(i / 50) + "\" TipoAliquota=\"" +
             (porUnidade ? "AU" : "AD") + "\"><DESCRICAO>Produto " + std::to_string(i) + "</DESCRICAO><MEDIDA>" +
             (porUnidade ? "m³" : "") + "</MEDIDA><PIS>" + (porUnidade ? "12,3400" : "1,65") + "</PIS><COFINS>" +
             (porUnidade ? "56,7800" : "7,60") + "</COFINS><INICIO>01/2008</INICIO><FIM></FIM></PRODUTO>\n";
    }
    return t + "</PRODUTOS>\n";
}

struct Importacao {
    teste::ProgramaTemporario programa{teste::ProgramaTemporario::Conteudo::ProgramaConstruido};
    F_Servicos servicos;
    std::shared_ptr<P_DemonstrativoImportacao> p;
    std::string inteiro, metade;  // the two delivery files (paths)
    int registrosInteiro = 0, registrosMetade = 0;

    Importacao() {
        for (auto [nome, unidade] : {std::pair{"ProdutosADContribuinte.xml", false}, {"ProdutosADSubstituto.xml", false},
                                     {"ProdutosAUContribuinte.xml", true}, {"ProdutosAUSubstituto.xml", true}})
            programa.dispor(nome, tabelaProdutos(unidade, 300));
        registrarCamadaEntrega();
        registrarCamadaImportacao();
        servicos.inicializarServicos();
        servicos.Mensagem()->CaixaMensagem(std::make_shared<CaixaMensagemRoteiro>());
        p = importacaoDemonstrativo(servicos);
        inteiro = escrever(300, 4000, "inteiro", registrosInteiro);
        metade = escrever(150, 2000, "metade", registrosMetade);
    }

    // The delivery file of a statement of that size, moved out of the program's folders.
    // The key of the largest statement, made monthly.
    V_DemonstrativoChave chaveMensal() {
        V_DemonstrativoChave chave = teste::chaveDoMaiorDemonstrativo(servicos.PerDemonstrativo()->fabricaDemonstrativo());
        const V_DemonstrativoChave mensal = teste::chaveDemonstrativo();
        chave.Periodicidade(mensal.Periodicidade());
        chave.MesAno(mensal.MesAno());
        chave.PeriodoInicial(mensal.PeriodoInicial());
        chave.PeriodoFinal(mensal.PeriodoFinal());
        return chave;
    }

    // The delivery file of a saved statement, written by the program and moved to destino; its
    // number of records.
    int entregar(const Demonstrativo& d, const std::string& destino) {
        auto persistencia = servicos.PerDemonstrativo();
        const std::string arquivo = persistencia->definirNomeArquivo(d.CNPJ(), d.Periodicidade(), d.MesAno(), d.Tipo(),
                                                                     d.SituacaoEspecial(), "DEC");
        const std::string pasta = programa.caminho("Demonstrativos Gravados/" + arquivo.substr(0, arquivo.size() - 4));
        std::filesystem::create_directories(pasta);
        Colecao<std::shared_ptr<E_Parametros>> parametros;
        auto rpar = std::make_shared<E_Parametros>();
        rpar->Mes("06");
        parametros.Add(rpar);
        JanelaProgressoNula progresso;
        entregaDemonstrativo(servicos)->gerarArquivoEntregaZOV(d.nomeArquivo(), pasta + "/" + arquivo, progresso, parametros);
        std::filesystem::rename(pasta + "/" + arquivo, destino);
        ArquivoImportacao a;
        a.ler(destino);
        return a.Quantidade();
    }

    std::string escrever(int quantos, int retidos, const std::string& nome, int& registros) {
        auto d = servicos.Demonstrativo()->criar(chaveMensal());
        teste::preencherComoUsuario(*d, *servicos.Produto(), *servicos.Credito(), *servicos.Receita(), quantos);
        S_CNPJ cnpj;
        for (auto ficha : {"13B", "23B", "26A", "27A", "28A", "29A"}) {
            auto* lista = dynamic_cast<E_FichaCredito*>(d->ConteudoFicha(ficha));
            if (!lista) continue;
            for (int i = 1; i < quantos; ++i) {
                auto c = teste::creditoImportavel(ficha, *d, *servicos.Credito(), cnpj);
                c->CNPJSucedida(teste::cnpjValido(44000000 + i));
                int posicao = 0;
                lista->InserirCredito(c, posicao);
            }
            S_Credito::AtribuiOrdemCredito(*lista->CreditosSelecionados());
        }
        if (auto* lista = dynamic_cast<E_FichaRetido*>(d->ConteudoFicha("30"))) {
            for (int i = 0; i < retidos; ++i) {
                auto r = std::make_shared<E_Retido>();
                r->Ficha("30");
                r->CNPJPagadora(teste::cnpjValido(55000000 + i));
                r->CodReceita(i % 2 ? "5952" : "5960");
                r->BaseCalculo(teste::valorDigitado(i));
                r->PisPasepRetido(teste::valorDigitado(i + 1));
                r->CofinsRetida(teste::valorDigitado(i + 2));
                int posicao = 0;
                lista->InserirRetido(r, posicao);
            }
            S_Retido::AtribuiOrdemRetidos(*lista->RetidosSelecionados());
        }
        d->salvar();
        const std::string destino = programa.caminho(nome + ".dec");
        registros = entregar(*d, destino);
        std::filesystem::remove(d->nomeArquivo());
        return destino;
    }
};

Importacao& importacaoGrande() {
    static Importacao i;
    return i;
}

// The driver over records already read: checks, loading and the save into its temporary file.
void importarDriver(benchmark::State& estado, const std::string& caminho, int registros) {
    auto& i = importacaoGrande();
    ArquivoImportacao arquivo;
    arquivo.ler(caminho);
    for (auto _ : estado) {
        E_ListaPendenciasImportacao lista;
        std::unique_ptr<Demonstrativo> d;
        std::string temporario;
        if (!i.p->importarDemonstrativo(arquivo, lista, d, temporario) || lista.QuantidadePendencias() > 0) {
            estado.SkipWithError("importação com pendências");
            break;
        }
        estado.PauseTiming();
        std::filesystem::remove(temporario);
        estado.ResumeTiming();
    }
    estado.counters["registros"] = registros;
}

// What the import command does: read the file, the structure check, the driver, and the
// stored statement put in place.
void importarCompleto(benchmark::State& estado, const std::string& caminho, int registros) {
    auto& i = importacaoGrande();
    for (auto _ : estado) {
        ArquivoImportacao arquivo;
        arquivo.ler(caminho);
        E_ListaPendenciasImportacao lista;
        std::string nome, temporario;
        std::unique_ptr<Demonstrativo> d;
        if (!i.p->validarImportacaoFaseI(arquivo, caminho, lista, nome) ||
            !i.p->importarDemonstrativo(arquivo, lista, d, temporario) ||
            !P_DemonstrativoImportacao::instalarDemonstrativoImportado(temporario, d->nomeArquivo())) {
            estado.SkipWithError("importação recusada");
            break;
        }
    }
    estado.counters["registros"] = registros;
}

}  // namespace

static void BM_ImportacaoDemonstrativoLerBytes(benchmark::State& e) { lerBytes(e, importacaoGrande().inteiro); }
static void BM_ImportacaoDemonstrativoLerBytesMetade(benchmark::State& e) { lerBytes(e, importacaoGrande().metade); }
static void BM_ImportacaoDriver(benchmark::State& e) {
    importarDriver(e, importacaoGrande().inteiro, importacaoGrande().registrosInteiro);
}
static void BM_ImportacaoDriverMetade(benchmark::State& e) {
    importarDriver(e, importacaoGrande().metade, importacaoGrande().registrosMetade);
}
static void BM_ImportacaoCompleta(benchmark::State& e) {
    importarCompleto(e, importacaoGrande().inteiro, importacaoGrande().registrosInteiro);
}
static void BM_ImportacaoCompletaMetade(benchmark::State& e) {
    importarCompleto(e, importacaoGrande().metade, importacaoGrande().registrosMetade);
}
BENCHMARK(BM_ImportacaoDemonstrativoLerBytes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ImportacaoDemonstrativoLerBytesMetade)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ImportacaoDriver)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ImportacaoDriverMetade)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ImportacaoCompleta)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ImportacaoCompletaMetade)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// ---------------------------------------------------------------- long credit lists
// The same monthly statement with n credits of succeeded companies split over three lists
// ("13B", "23B", "26A"; a list holds at most 999), everything else as the user fills it. Loading its stored file and
// importing its delivery file, for n = 500, 1,000 and 2,000: times that double with n show that
// no record rebuilds the sums over the records before it.

namespace {

struct ListaLonga {
    std::string armazenado;  // the stored statement
    std::string entrega;     // its delivery file
    int registros = 0;
};

ListaLonga escreverListaLonga(Importacao& i, int quantos) {
    ListaLonga r;
    auto& servicos = i.servicos;
    V_DemonstrativoChave chave = i.chaveMensal();
    // A company of its own for each size: the stored statements stay side by side.
    chave.CNPJ(teste::cnpjValido(12000000 + quantos));
    auto d = servicos.Demonstrativo()->criar(chave);
    teste::preencherComoUsuario(*d, *servicos.Produto(), *servicos.Credito(), *servicos.Receita(), 2);
    S_CNPJ cnpj;
    for (auto ficha : {"13B", "23B", "26A"}) {
        auto* lista = dynamic_cast<E_FichaCredito*>(d->ConteudoFicha(ficha));
        if (!lista) return r;
        for (int k = 1; k < quantos / 3; ++k) {
            auto c = teste::creditoImportavel(ficha, *d, *servicos.Credito(), cnpj);
            c->CNPJSucedida(teste::cnpjValido(44000000 + k));
            int posicao = 0;
            lista->InserirCredito(c, posicao);
        }
        S_Credito::AtribuiOrdemCredito(*lista->CreditosSelecionados());
    }
    if (!d->salvar()) return r;
    r.armazenado = d->nomeArquivo();
    r.entrega = i.programa.caminho("lista" + std::to_string(quantos) + ".dec");
    r.registros = i.entregar(*d, r.entrega);
    return r;
}

const ListaLonga& listaLonga(int quantos) {
    static std::map<int, ListaLonga> feitas;
    auto it = feitas.find(quantos);
    if (it == feitas.end()) it = feitas.emplace(quantos, escreverListaLonga(importacaoGrande(), quantos)).first;
    return it->second;
}

}  // namespace

static void BM_CargaListasLongas(benchmark::State& e) {
    const ListaLonga& l = listaLonga(static_cast<int>(e.range(0)));
    auto servico = importacaoGrande().servicos.Demonstrativo();
    for (auto _ : e) {
        auto d = servico->obtemDemonstrativo(l.armazenado);
        if (!d) {
            e.SkipWithError("demonstrativo não carregado");
            break;
        }
    }
    e.counters["creditos"] = static_cast<double>(e.range(0));
}
static void BM_ImportacaoListasLongas(benchmark::State& e) {
    const ListaLonga& l = listaLonga(static_cast<int>(e.range(0)));
    importarDriver(e, l.entrega, l.registros);
}
BENCHMARK(BM_CargaListasLongas)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ImportacaoListasLongas)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
