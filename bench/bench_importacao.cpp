// Import: the structure check over the largest file the import accepts (32,766 records) against
// reading its bytes, and over a file half as long; the import driver and the whole import over
// the largest statement the program writes for delivery, against reading its bytes, and over
// one half as large; and long lists of credits, retained amounts and products, imported and
// loaded from the stored file side by side, with the alteration and removal of one credit in a
// list of 999. Check/read ratios that stay flat and whole/half ratios near 2 show that no
// record is fetched by scanning the file again and that the lists grow without quadratic
// searches or sums; a summary of the ratios follows the table.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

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

// ---------------------------------------------------------------- long lists
// The same monthly statement with n credits of succeeded companies split over three lists
// ("13B", "23B", "26A"; a list holds at most 999), with n amounts retained at source, or with n
// products spread over the four product registers, everything else as the user fills it.
// Loading its stored file and importing its delivery file side by side, for n and twice n and
// four times n: an import that stays a small multiple of the load and doubles with n shows that
// no record rebuilds or re-adds the sums over the records before it. Then the alteration and
// the removal of the first credit of a list of 999, which moves every row after it.

namespace {

enum class Longa { Creditos, Retidos, Produtos };

struct ListaLonga {
    std::string armazenado;  // the stored statement
    std::string entrega;     // its delivery file
    int registros = 0;
};

ListaLonga escreverListaLonga(Importacao& i, Longa tipo, int quantos) {
    ListaLonga r;
    auto& servicos = i.servicos;
    V_DemonstrativoChave chave = i.chaveMensal();
    // A company of its own for each statement: the stored statements stay side by side.
    chave.CNPJ(teste::cnpjValido(12000000 + 10000 * static_cast<int>(tipo) + quantos));
    auto d = servicos.Demonstrativo()->criar(chave);
    teste::preencherComoUsuario(*d, *servicos.Produto(), *servicos.Credito(), *servicos.Receita(),
                                tipo == Longa::Produtos ? quantos / 4 : 2);
    S_CNPJ cnpj;
    if (tipo == Longa::Creditos)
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
    if (tipo == Longa::Retidos) {
        auto* lista = dynamic_cast<E_FichaRetido*>(d->ConteudoFicha("30"));
        if (!lista) return r;
        lista->CargaEmBloco(true);
        for (int k = 0; k < quantos; ++k) {
            auto ret = std::make_shared<E_Retido>();
            ret->Ficha("30");
            ret->CNPJPagadora(teste::cnpjValido(55000000 + k));
            ret->CodReceita(k % 2 ? "5952" : "5960");
            ret->BaseCalculo(teste::valorDigitado(k));
            ret->PisPasepRetido(teste::valorDigitado(k + 1));
            ret->CofinsRetida(teste::valorDigitado(k + 2));
            int posicao = 0;
            lista->InserirRetido(ret, posicao);
        }
        lista->CargaEmBloco(false);
        S_Retido::AtribuiOrdemRetidos(*lista->RetidosSelecionados());
    }
    if (!d->salvar()) return r;
    r.armazenado = d->nomeArquivo();
    const char* nomes[] = {"creditos", "retidos", "produtos"};
    r.entrega =
        i.programa.caminho(std::string("lista_") + nomes[static_cast<int>(tipo)] + std::to_string(quantos) + ".dec");
    r.registros = i.entregar(*d, r.entrega);
    return r;
}

const ListaLonga& listaLonga(Longa tipo, int quantos) {
    static std::map<std::pair<Longa, int>, ListaLonga> feitas;
    auto it = feitas.find({tipo, quantos});
    if (it == feitas.end())
        it = feitas.emplace(std::pair{tipo, quantos}, escreverListaLonga(importacaoGrande(), tipo, quantos)).first;
    return it->second;
}

void carregarLonga(benchmark::State& e, Longa tipo) {
    const ListaLonga& l = listaLonga(tipo, static_cast<int>(e.range(0)));
    auto servico = importacaoGrande().servicos.Demonstrativo();
    for (auto _ : e) {
        auto d = servico->obtemDemonstrativo(l.armazenado);
        if (!d) {
            e.SkipWithError("demonstrativo não carregado");
            break;
        }
    }
    e.counters["registros"] = l.registros;
}

void importarLonga(benchmark::State& e, Longa tipo) {
    const ListaLonga& l = listaLonga(tipo, static_cast<int>(e.range(0)));
    importarDriver(e, l.entrega, l.registros);
}

// The statement of the alterations: 999 credits on "13B", loaded from its stored file.
Demonstrativo& lista999() {
    static std::unique_ptr<Demonstrativo> d = [] {
        auto& i = importacaoGrande();
        V_DemonstrativoChave chave = i.chaveMensal();
        chave.CNPJ(teste::cnpjValido(12999999));
        auto novo = i.servicos.Demonstrativo()->criar(chave);
        teste::preencherComoUsuario(*novo, *i.servicos.Produto(), *i.servicos.Credito(), *i.servicos.Receita(), 2);
        S_CNPJ cnpj;
        auto* lista = dynamic_cast<E_FichaCredito*>(novo->ConteudoFicha("13B"));
        for (int k = 1; lista && lista->CreditosSelecionados()->Count() < 999; ++k) {
            auto c = teste::creditoImportavel("13B", *novo, *i.servicos.Credito(), cnpj);
            c->CNPJSucedida(teste::cnpjValido(44000000 + k));
            int posicao = 0;
            lista->InserirCredito(c, posicao);
        }
        if (lista) S_Credito::AtribuiOrdemCredito(*lista->CreditosSelecionados());
        novo->salvar();
        return i.servicos.Demonstrativo()->obtemDemonstrativo(novo->nomeArquivo());
    }();
    return *d;
}

E_FichaCredito* creditos999(benchmark::State& e) {
    auto* lista = dynamic_cast<E_FichaCredito*>(lista999().ConteudoFicha("13B"));
    if (!lista || lista->CreditosSelecionados()->Count() != 999) {
        e.SkipWithError("lista de 999 créditos não montada");
        return nullptr;
    }
    return lista;
}

}  // namespace

static void BM_CargaCreditosLongos(benchmark::State& e) { carregarLonga(e, Longa::Creditos); }
static void BM_ImportacaoCreditosLongos(benchmark::State& e) { importarLonga(e, Longa::Creditos); }
static void BM_CargaRetidosLongos(benchmark::State& e) { carregarLonga(e, Longa::Retidos); }
static void BM_ImportacaoRetidosLongos(benchmark::State& e) { importarLonga(e, Longa::Retidos); }
static void BM_CargaProdutosLongos(benchmark::State& e) { carregarLonga(e, Longa::Produtos); }
static void BM_ImportacaoProdutosLongos(benchmark::State& e) { importarLonga(e, Longa::Produtos); }

// Each import right after the load it is compared with, so that both meet the machine alike.
static void registrarLongas() {
    const std::pair<void (*)(benchmark::State&), void (*)(benchmark::State&)> pares[] = {
        {BM_CargaCreditosLongos, BM_ImportacaoCreditosLongos},
        {BM_CargaRetidosLongos, BM_ImportacaoRetidosLongos},
        {BM_CargaProdutosLongos, BM_ImportacaoProdutosLongos}};
    const char* nomes[][2] = {{"BM_CargaCreditosLongos", "BM_ImportacaoCreditosLongos"},
                              {"BM_CargaRetidosLongos", "BM_ImportacaoRetidosLongos"},
                              {"BM_CargaProdutosLongos", "BM_ImportacaoProdutosLongos"}};
    // The tables hold 300 products each: 300, 600 and 1,200 over the four registers.
    const std::array<int, 3> tamanhos[] = {{500, 1000, 2000}, {500, 1000, 2000}, {300, 600, 1200}};
    for (std::size_t f = 0; f < std::size(pares); ++f)
        for (int n : tamanhos[f])
            for (int k = 0; k < 2; ++k)
                benchmark::RegisterBenchmark(nomes[f][k], k == 0 ? pares[f].first : pares[f].second)
                    ->Arg(n)
                    ->Unit(benchmark::kMillisecond)
                    ->Repetitions(5)
                    ->ReportAggregatesOnly(true);
}

// The first credit of the list altered (taken out without zeroing and the altered record
// tested in, as the list form's OK does) or removed (its row zeroed through the listeners);
// the removed credit goes back outside the timing.
static void BM_AlteracaoCredito999(benchmark::State& e) {
    E_FichaCredito* lista = creditos999(e);
    if (!lista) return;
    int vez = 0;
    for (auto _ : e) {
        const auto primeiro = lista->CreditosSelecionados()->Item(1);
        auto alterado = std::make_shared<E_Credito>(*primeiro);
        alterado->CreditoDescontado(++vez % 2 ? "61,00" : "60,00");
        lista->RemoverCredito("13B", primeiro->Ordem(), true);
        int posicao = 0;
        bool aceito = true;
        lista->TestarCredito(alterado, posicao, aceito);
        S_Credito::AtribuiOrdemCredito(*lista->CreditosSelecionados());
        if (!aceito || posicao != 1) {
            e.SkipWithError("alteração recusada");
            break;
        }
    }
}
static void BM_ExclusaoCredito999(benchmark::State& e) {
    E_FichaCredito* lista = creditos999(e);
    if (!lista) return;
    for (auto _ : e) {
        const auto primeiro = lista->CreditosSelecionados()->Item(1);
        lista->RemoverCredito("13B", primeiro->Ordem(), false);
        S_Credito::AtribuiOrdemCredito(*lista->CreditosSelecionados());
        e.PauseTiming();
        const bool removido = lista->CreditosSelecionados()->Count() == 998;
        int posicao = 0;
        lista->InserirCredito(primeiro, posicao);
        S_Credito::AtribuiOrdemCredito(*lista->CreditosSelecionados());
        e.ResumeTiming();
        if (!removido || posicao != 1) {
            e.SkipWithError("exclusão recusada");
            break;
        }
    }
}
BENCHMARK(BM_AlteracaoCredito999)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ExclusaoCredito999)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// ---------------------------------------------------------------- summary
// After the table, the medians side by side with the goals they are held to: at the largest
// size an import at most three times the load of the stored file of the statement it makes,
// and at most 2.4 times the import of half the records; an alteration or removal within a frame
// (16 ms). Wall times, and the CPU times beside them: the import's save waits for the disk
// (the stored file is flushed before it takes its place), the load does not.

namespace {

class RelatorComRazoes : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            if (r.run_type != Run::RT_Aggregate || r.aggregate_name != "median") continue;
            const double ms = 1000.0 / benchmark::GetTimeUnitMultiplier(r.time_unit);
            mMedianas[r.run_name.function_name + "/" + r.run_name.args] = {r.GetAdjustedRealTime() * ms,
                                                                          r.GetAdjustedCPUTime() * ms};
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto& out = GetOutputStream();
        out << "\nResumo (medianas em ms, tempo decorrido e entre parênteses tempo de CPU)\n";
        const std::tuple<const char*, const char*, std::array<int, 3>> familias[] = {
            {"créditos", "CreditosLongos", {500, 1000, 2000}},
            {"retidos", "RetidosLongos", {500, 1000, 2000}},
            {"produtos", "ProdutosLongos", {300, 600, 1200}},
        };
        for (const auto& [nome, sufixo, tamanhos] : familias) {
            const std::string importacao = std::string("BM_Importacao") + sufixo + "/";
            const std::string carga = std::string("BM_Carga") + sufixo + "/";
            for (std::size_t k = 0; k < tamanhos.size(); ++k) {
                const bool maior = k + 1 == tamanhos.size();
                const std::string n = std::to_string(tamanhos[k]);
                const Tempo* imp = mediana(importacao + n);
                const Tempo* car = mediana(carga + n);
                if (!imp && !car) continue;
                out << "  " << nome << " " << n << ": importação " << texto(imp) << ", carga " << texto(car);
                if (imp && car) out << ", importação/carga " << razao(*imp, *car, maior ? 3.0 : 0, "3");
                if (k > 0)
                    if (const Tempo* metade = mediana(importacao + std::to_string(tamanhos[k - 1])); imp && metade)
                        out << ", importação/importação de " << tamanhos[k - 1] << " "
                            << razao(*imp, *metade, maior ? 2.4 : 0, "2,4");
                out << "\n";
            }
        }
        for (const auto& [nome, bm] :
             {std::pair{"alteração", "BM_AlteracaoCredito999/"}, {"exclusão", "BM_ExclusaoCredito999/"}})
            if (const Tempo* t = mediana(bm))
                out << "  " << nome << " de um crédito numa lista de 999: " << texto(t)
                    << meta(t->decorrido <= 16.0, "16 ms") << "\n";
    }

private:
    struct Tempo {
        double decorrido, cpu;
    };
    const Tempo* mediana(const std::string& nome) const {
        auto it = mMedianas.find(nome);
        return it == mMedianas.end() ? nullptr : &it->second;
    }
    static std::string numero(double v) {
        char t[32];
        std::snprintf(t, sizeof t, "%.2f", v);
        return t;
    }
    static std::string texto(const Tempo* t) {
        return t ? numero(t->decorrido) + " (" + numero(t->cpu) + ")" : std::string("-");
    }
    // The ratio of wall times and of CPU times; held to the goal when one is given.
    static std::string razao(const Tempo& a, const Tempo& b, double limite, const char* rotulo) {
        const double decorrido = a.decorrido / b.decorrido, cpu = a.cpu / b.cpu;
        std::string r = numero(decorrido) + " (" + numero(cpu) + ")";
        return limite > 0 ? r + meta(decorrido <= limite, rotulo) : r;
    }
    static std::string meta(bool atende, const char* limite) {
        return std::string(" [meta <= ") + limite + (atende ? ": atendida]" : ": NÃO atendida]");
    }
    std::map<std::string, Tempo> mMedianas;
};

}  // namespace

int main(int argc, char** argv) {
    registrarLongas();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RelatorComRazoes relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    benchmark::Shutdown();
    return 0;
}
