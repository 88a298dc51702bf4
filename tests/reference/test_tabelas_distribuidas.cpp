// The tables the program ships, read from the program folder the build lays out (Windows-1252,
// checked against their companion files), through the services that use them, with the facts
// other parts of the program rely on.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <tuple>

#include "comum/ProgramaTemporario.h"
#include "core/Programa.h"
#include "core/TabelaXml.h"
#include "reference/CarregadorTabela.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Credito.h"
#include "reference/S_Produto.h"
#include "reference/S_Receita.h"
#include "reference/S_TipoLogradouro.h"

namespace {

using namespace zezav;

// Rows of a laid-out table, as its reading sees them.
int linhasDaTabela(std::string_view nome) {
    // Gives -1 when the laid-out text does not parse. A list's count cannot be negative, so a
    // comparison with it then fails instead of passing by chance with zero rows on both sides.
    DocumentoTabela documento;
    if (!documento.carregar(lerTextoTabela(Programa::caminhoTabela(nome).string()))) return -1;
    return static_cast<int>(documento.linhas().size());
}

// Googletest builds a new fixture object for each test, so the laid-out program is set up before
// every test body and released after it. The tests then find the tables through
// Programa::caminhoTabela, directly or through the services.
class TabelasDistribuidas : public testing::Test {
protected:

    // Skips while the table is not among the project's sources yet; once it is, the laid-out
    // copy must load.
    bool semTabela(const char* nome) {
        // Looks in the source tree, not in the laid-out folder. A table missing from the sources
        // is a reason to skip, while one present there that fails to load from the layout still
        // makes the test fail.
        return !std::filesystem::exists(std::filesystem::path(ZEZAV_FONTES) / "tables" / nome);
    }

private:
    // Held as a member so that the layout lasts for the whole test body, including the tables that
    // are read only when a service is first asked for them.
    teste::ProgramaDistribuido mPrograma;
};

// A macro because GTEST_SKIP returns from the function it stands in: inside a helper function it
// would leave only the helper and the test would go on. It belongs at the top level of a test
// body, before the first service is used.
#define EXIGE_TABELA(nome) \
    if (semTabela(nome)) GTEST_SKIP() << nome << " ainda não está em tables/"

// The length is tested as well because an empty text has no character outside the digits and would
// pass the second condition alone. "0101" passes, while "101" and "10A1" do not.
bool quatroDigitos(const std::string& t) {
    return t.size() == 4 && t.find_first_not_of("0123456789") == std::string::npos;
}

// The position of a contributor type in the list is checked together with its code, because both
// are used to reach it: the service's constants name codes, while Item counts from 1.
TEST_F(TabelasDistribuidas, TiposDeContribuinteEEntidadesNasPosicoes) {
    EXIGE_TABELA("TipoContribuinte.xml");
    S_CNPJ servico;
    auto tipos = servico.TiposContribuinte();
    ASSERT_NE(tipos, nullptr) << "TipoContribuinte.xml ou TipoEntidade.xml não carrega";
    // The codes are numbers in the table and texts in the service's constants. They are compared
    // as texts without padding, so a constant written with a leading zero would not be found.
    std::set<std::string> codigos;
    for (const auto& e : *tipos) codigos.insert(std::to_string(e.valor->codigo()));
    for (auto c : {S_CNPJ::cPJGeral, S_CNPJ::cCorretoraSeguros, S_CNPJ::cPJSistemaFinanceiro,
                   S_CNPJ::cSeguradoraCapitalizacaoPrevidencia, S_CNPJ::cImuneIRPJ, S_CNPJ::cIsentaIRPJ})
        EXPECT_TRUE(codigos.count(std::string(c))) << "tipo de contribuinte " << c;
    // Types 5 and 6 must sit at the positions equal to their codes, since the entity lists below
    // are fetched by position.
    EXPECT_EQ(tipos->Item(5)->codigo(), 5);
    EXPECT_EQ(tipos->Item(6)->codigo(), 6);
    // Keeps the order of the list, so the comparisons below fail on a swapped entity as well as on
    // a missing or an extra one.
    auto codigosEntidade = [](const TipoContribuinte& t) {
        std::vector<std::string> r;
        for (const auto& e : t.TiposEntidade()) r.push_back(e.valor->codigo());
        return r;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(codigosEntidade(*tipos->Item(5)),
              (V{std::string(S_CNPJ::cEntidadeAssistenciaSocial), std::string(S_CNPJ::cEntidadeEducacional),
                 std::string(S_CNPJ::cEntidadeSindicatoDosTrabalhadores), std::string(S_CNPJ::cEntidadeOutras)}));
    EXPECT_EQ(codigosEntidade(*tipos->Item(6)),
              (V{std::string(S_CNPJ::cEntidadeAssociacaoCivil), std::string(S_CNPJ::cEntidadeCultural),
                 std::string(S_CNPJ::cEntidadeAbertaPrevidenciaComplementar),
                 std::string(S_CNPJ::cEntidadeFechadaPrevidenciaComplementar),
                 std::string(S_CNPJ::cEntidadeFilantropica), std::string(S_CNPJ::cEntidadeSindicato),
                 std::string(S_CNPJ::cEntidadeRecreativa), std::string(S_CNPJ::cEntidadeCientifica),
                 std::string(S_CNPJ::cEntidadeAssociacaoPoupancaEmprestimo), std::string(S_CNPJ::cEntidadeOutras)}));
    // Only the types at positions 5 and 6 carry entities; the four before them must have an empty
    // list, not a null one.
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(tipos->Item(p)->TiposEntidade().Count(), 0) << p;
    for (const auto& e : *tipos) EXPECT_FALSE(e.valor->Nome().empty()) << e.valor->codigo();
}

TEST_F(TabelasDistribuidas, NaturezasJuridicasEAtividades) {
    EXIGE_TABELA("NaturezasJuridicas.xml");
    S_CNPJ servico;
    auto naturezas = servico.obterTodasNaturezasJuridicas();
    // Stops here on an empty list, because the loop below would run zero times and report nothing.
    ASSERT_GT(naturezas->Count(), 0) << "NaturezasJuridicas.xml não carrega";
    // Filled while the rows are read, so the order of the table matters: a nature whose group
    // heading comes later finds the set without its group and fails.
    std::set<std::string> grupos;
    for (const auto& e : *naturezas) {
        const auto& n = *e.valor;
        EXPECT_TRUE(quatroDigitos(n.codigo())) << n.codigo();
        EXPECT_FALSE(n.Descricao().empty()) << n.codigo();
        // A nature without an end has nothing to compare; with one, an end equal to the start is
        // accepted, which is a validity of a single month.
        EXPECT_TRUE(!n.validade().temFim() || n.FimValidade() >= n.InicioValidade()) << n.codigo();
        // Code "0000" marks a heading. It repeats from group to group, so what identifies the
        // heading is its group, and that is what the set keeps.
        if (n.codigo() == "0000") grupos.insert(n.Grupo());
        // Every nature stands under a heading of its group given before it.
        else EXPECT_TRUE(grupos.count(n.Grupo())) << n.codigo() << " sem título do grupo " << n.Grupo();
    }
    // Keyed by code (or group on a heading): a repeated key would drop a row.
    EXPECT_EQ(naturezas->Count(), linhasDaTabela("NaturezasJuridicas.xml")) << "chave repetida";
    // Months are written as year times 100 plus month, so 2008 asks for the period from 200801 to
    // 200812. Each year from 2008 to 2012 must have natures to offer.
    for (long ano = 2008; ano <= 2012; ++ano)
        EXPECT_GT(servico.obterNaturezaJuridicaPorPeriodo(ano * 100 + 1, ano * 100 + 12).Count(), 0) << ano;

    // The second table is tested with a plain condition instead of the macro, so its absence
    // leaves out this block only and the checks already made on the natures still count.
    if (!semTabela("AtividadesEconomicas.xml")) {
        auto atividades = servico.obterTodasAtividadesEconomicas();
        EXPECT_GT(atividades->Count(), 0) << "AtividadesEconomicas.xml não carrega";
        EXPECT_EQ(atividades->Count(), linhasDaTabela("AtividadesEconomicas.xml")) << "chave repetida";
    }
}

TEST_F(TabelasDistribuidas, TiposDeLogradouroDistintosSemAcentos) {
    EXIGE_TABELA("TipoLogradouro.xml");
    S_TipoLogradouro servico;
    auto tipos = servico.obterTodosTipoLogradouro();
    // An empty list would let the loop below pass without checking one name.
    ASSERT_GT(tipos->Count(), 0) << "TipoLogradouro.xml não carrega";
    std::set<std::string> formas;
    for (const auto& e : *tipos) {
        // The sheet keeps the accent-free upper-case form; two names with one form could not be told apart.
        EXPECT_TRUE(formas.insert(S_TipoLogradouro::TiraAcentos(e.valor->Nome())).second) << e.valor->Nome();
        // Goes the whole way round: the name is reduced to its accent-free form and the service
        // must give back the original name, accents included. A form shared by two names could
        // bring back only one of them.
        EXPECT_EQ(servico.obterNomeTipoLogradouroPorTextoMaiusculo(S_TipoLogradouro::TiraAcentos(e.valor->Nome())),
                  e.valor->Nome());
    }
}

TEST_F(TabelasDistribuidas, ProdutosComGruposContiguos) {
    // Each product table is checked on its own. A missing one is passed over with continue, since
    // EXIGE_TABELA would end the test and leave the remaining tables unread.
    for (auto t : {TabelaProduto::ADContribuinte, TabelaProduto::ADSubstituto, TabelaProduto::AUContribuinte,
                   TabelaProduto::AUSubstituto}) {
        std::string nome(S_Produto::arquivo(t));
        if (semTabela(nome.c_str())) continue;
        SCOPED_TRACE(nome);
        // The factory is used directly instead of the service because it keeps the failure: when
        // Construir gives null, Falha supplies the message code and the line for the report.
        F_Produto f;
        f.caminho(Programa::caminhoTabela(nome).string());
        auto produtos = f.Construir();
        ASSERT_NE(produtos, nullptr) << f.Falha().CodigoMensagem << " linha " << f.Falha().Linha;
        ASSERT_GT(produtos->Count(), 0);
        std::set<std::string> gruposVistos;
        std::string grupoAtual;
        // The two AU tables must name a unit of measure on every product; the AD tables are not
        // asked for one.
        bool porUnidade = t == TabelaProduto::AUContribuinte || t == TabelaProduto::AUSubstituto;
        for (const auto& e : *produtos) {
            const auto& p = *e.valor;
            EXPECT_EQ(p.codigo().size(), 9u) << p.codigo();
            EXPECT_EQ(p.codigo().find_first_not_of("0123456789"), std::string::npos) << p.codigo();
            EXPECT_FALSE(p.Grupo().empty()) << p.codigo();
            EXPECT_FALSE(p.Descricao().empty()) << p.codigo();
            EXPECT_FALSE(p.AliquotaPIS().negativo() || p.AliquotaCOFINS().negativo()) << p.codigo();
            if (porUnidade) {
                EXPECT_FALSE(p.UnidadeDeMedida().empty()) << p.codigo();
            }
            EXPECT_TRUE(!p.validade().temFim() || p.FimValidade() >= p.InicioValidade()) << p.codigo();
            // A change of group is noticed by comparing with the previous row, and each group may
            // start only once. With groups A, A, B, A the fourth row starts A again, the insertion
            // is refused and the check fails. The empty initial value makes the first product with
            // a group count as a start.
            if (p.Grupo() != grupoAtual) {
                EXPECT_TRUE(gruposVistos.insert(p.Grupo()).second) << "grupo " << p.Grupo() << " volta em " << p.codigo();
                grupoAtual = p.Grupo();
            }
        }
        // Every product appears exactly once (a repeated code would be dropped by the keyed list).
        EXPECT_EQ(produtos->Count(), linhasDaTabela(nome)) << "código repetido";
    }
}

TEST_F(TabelasDistribuidas, TiposEOrigensDeCredito) {
    EXIGE_TABELA("TipoCredito.xml");
    S_Credito servico;
    auto tipos = servico.obterTodosTiposCredito();
    auto origens = servico.obterTodosOrigemCredito();
    ASSERT_GT(tipos->Count(), 0) << "TipoCredito.xml não carrega";
    ASSERT_GT(origens->Count(), 0) << "OrigemCredito.xml não carrega";
    // Credit types refer to their origin by its description and not by a code, so two origins with
    // the same description would be indistinguishable from a type's side.
    std::set<std::string> descricoesOrigem;
    for (const auto& e : *origens) EXPECT_TRUE(descricoesOrigem.insert(e.valor->Descricao()).second) << e.valor->Descricao();

    for (auto c : {S_Credito::cAquisicaoMercadoInternoVinculadoReceitaTributadaMercadoInterno,
                   S_Credito::cAquisicaoMercadoInternoVinculadoReceitaNaoTributadaMercadoInterno,
                   S_Credito::cAquisicaoMercadoInternoVinculadoReceitaExportacao,
                   S_Credito::cAquisicaoMercadoInternoVinculadoAtividadesAgroIndustriais,
                   S_Credito::cAquisicaoMercadoInternoVinculadoEmbalagensRevenda,
                   S_Credito::cImportacaoVinculadoReceitaTributadaMercadoInterno,
                   S_Credito::cImportacaoVinculadoReceitaNaoTributadaMercadoInterno,
                   S_Credito::cImportacaoVinculadoReceitaExportacao, S_Credito::cCumulativo}) {
        auto tipo = servico.obterTipoCreditoPorCodigo(c);
        ASSERT_NE(tipo, nullptr) << "tipo de crédito " << c;
        // Only the cumulative code expects the cumulative regime; the other eight codes in the
        // list must all be non-cumulative.
        std::string regimeEsperado = c == S_Credito::cCumulativo ? "Cumulativo" : "Não-Cumulativo";
        EXPECT_EQ(tipo->RegimeApuracao(), regimeEsperado) << c;
        // Every type, the cumulative one included, sits under an origin of the origin table and
        // has the caption the lists and the loaded records show.
        EXPECT_TRUE(descricoesOrigem.count(tipo->Origem())) << "origem de " << c << ": " << tipo->Origem();
        EXPECT_FALSE(tipo->Descricao().empty()) << c;
        EXPECT_FALSE(tipo->Selecao().empty()) << c;
        // The two counts are added, so this check accepts a type with windows for one tax only.
        // The next test asks for windows in both.
        EXPECT_GT(tipo->VigenciaPis().Count() + tipo->VigenciaCofins().Count(), 0) << c;
    }
    // The cumulative type closes the list.
    EXPECT_EQ(tipos->Item(tipos->Count())->codigo(), std::string(S_Credito::cCumulativo));
}

// The forms offer a credit's year and months from the windows, while the import refuses the
// months before each type's first month of credit: both must agree. Each tax has one window per
// year, in ascending years, from the first month up to December 2012 without a gap.
TEST_F(TabelasDistribuidas, JanelasDosTiposDeCreditoDesdeOPrimeiroMes) {
    EXIGE_TABELA("TipoCredito.xml");
    S_Credito servico;
    struct Caso {
        const char* codigo;
        long primeiroPis, primeiroCofins;  // AAAAMM
    };
    // The first month is given for each tax because they can differ: type 1 starts in December
    // 2002 for PIS and in February 2004 for COFINS, while type 2 starts in August 2004 for both.
    for (const auto& c : {Caso{"1", 200212, 200402}, Caso{"2", 200408, 200408}, Caso{"3", 200212, 200402},
                          Caso{"4", 200302, 200402}, Caso{"5", 200504, 200504}, Caso{"6", 200405, 200405},
                          Caso{"7", 200408, 200408}, Caso{"8", 200405, 200405}, Caso{"9", 199902, 199902}}) {
        auto tipo = servico.obterTipoCreditoPorCodigo(c.codigo);
        ASSERT_NE(tipo, nullptr) << c.codigo;
        // Runs the same checks over both taxes. The tuples carry the address of each list, so the
        // lists are read where they are, inside the credit type held by tipo.
        for (auto [janelas, primeiro, tributo] :
             {std::tuple{&tipo->VigenciaPis(), c.primeiroPis, "PIS"}, std::tuple{&tipo->VigenciaCofins(), c.primeiroCofins, "COFINS"}}) {
            SCOPED_TRACE(std::string("tipo ") + c.codigo + " " + tributo);
            ASSERT_GT(janelas->Count(), 0);
            const auto& inicial = *janelas->Item(1);
            EXPECT_EQ(inicial.validade().inicio(), primeiro);
            EXPECT_EQ(inicial.MesFinal(), "12");
            // The integer division drops the month, so 200212 gives 2002.
            long ano = primeiro / 100;
            for (int i = 2; i <= janelas->Count(); ++i) {
                const auto& j = *janelas->Item(i);
                // From the second window on, each must open in January of the next year. Starting
                // from 2002, window 2 must begin at (2002 + 2 - 1) * 100 + 1 = 200301; a skipped
                // or repeated year shifts every later value and fails.
                EXPECT_EQ(j.validade().inicio(), (ano + i - 1) * 100 + 1) << j.Ano();
                EXPECT_EQ(j.MesFinal(), "12") << j.Ano();
            }
            // With the years already known to be consecutive, the last one fixes the number of
            // windows: from 2002 to 2012 there are 11.
            EXPECT_EQ(janelas->Item(janelas->Count())->Ano(), "2012");
        }
    }
}

TEST_F(TabelasDistribuidas, CodigosDeReceitaDeQuatroDigitos) {
    EXIGE_TABELA("CodigoReceita.xml");
    S_Receita servico;
    auto receitas = servico.obterTodasReceita();
    ASSERT_GT(receitas->Count(), 0) << "CodigoReceita.xml não carrega";
    std::set<std::string> codigos;
    for (const auto& e : *receitas) {
        // Four digits without a leading zero, so the code reads the same however it is stored.
        EXPECT_GE(e.valor->valorCodigo(), 1000) << e.valor->codigo();
        // Together with the minimum of 1000 above, this rules out a code such as "0561", whose
        // number is 561 and whose text would lose a digit if rebuilt from it.
        EXPECT_TRUE(quatroDigitos(e.valor->codigo())) << e.valor->codigo();
        EXPECT_TRUE(codigos.insert(e.valor->codigo()).second) << "repetido " << e.valor->codigo();
        EXPECT_FALSE(e.valor->Descricao().empty()) << e.valor->codigo();
        // Compares pointers, so the lookup by code must return the very entry of the full list and
        // not another one with equal contents.
        EXPECT_EQ(servico.obterReceitaPorCodigo(e.valor->codigo()), e.valor);
    }
}

// Reads the message table straight from the sources as bytes, without parsing it. The closing
// quote is part of the searched text, so a longer code that merely begins with the wanted one does
// not count.
TEST_F(TabelasDistribuidas, MensagensDasFalhasDeTabela) {
    std::string texto = teste::lerBytes(std::filesystem::path(ZEZAV_FONTES) / "tables" / "mensagens.xml");
    for (auto c : {MensagemTabela::cILEGIVEL, MensagemTabela::cMAL_FORMADA, MensagemTabela::cATRIBUTO_AUSENTE,
                   MensagemTabela::cNUMERO_INVALIDO, MensagemTabela::cVALIDADE_INVALIDA,
                   MensagemTabela::cLINHAS_OBRIGATORIAS})
        EXPECT_NE(texto.find("Cod=\"" + std::string(c) + "\""), std::string::npos) << c;
}

}  // namespace
