// Whole statements as fixture folders: each folder under fixtures/ holds entrada.txt (the key,
// the identification fields, the registered products, the credit and retained records and the
// typed cells) and esperado.txt (the exact ordered pending items with a comment each, and the
// flags of every month). A statement
// is created from the key through the statement service, filled through the engine, saved and
// verified through the statement service's door; then it is verified again (no saved byte may
// change), reloaded from its stored file and verified once more (the same list).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "DemonstrativoCreditos.h"
#include "DemonstrativoPerfil.h"
#include "comum/ProgramaTemporario.h"
#include "core/IJanelaProgresso.h"
#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaRetido.h"
#include "reference/S_Credito.h"
#include "reference/S_Retido.h"
#include "servicos/F_Servicos.h"
#include "statement/S_Demonstrativo.h"
#include "statement/V_DemonstrativoChave.h"
#include "verification/CamadaVerificacao.h"

namespace zezav {
namespace {

namespace fs = std::filesystem;

// Turns a fixture file into its lines of content, in file order; entrada.txt and esperado.txt are
// both read through it. Blank lines and lines whose first character after leading spaces is '#'
// are dropped. A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<std::string> linhasDe(const fs::path& arquivo) {
    std::ifstream f(arquivo);
    std::vector<std::string> v;
    for (std::string l; std::getline(f, l);) {
        // A line saved with CRLF may still carry its '\r' here. It has to go before the fields are
        // split, or it would end up inside the last value of the line.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        const auto p = l.find_first_not_of(' ');
        if (p == std::string::npos || l[p] == '#') continue;
        // The line is stored with any leading spaces. campos would then read an empty first word,
        // so fixture lines have to start at the first column to be recognised.
        v.push_back(l);
    }
    return v;
}

// "palavra1 palavra2 resto da linha"
std::vector<std::string> campos(const std::string& linha, int n) {
    std::vector<std::string> v;
    std::size_t i = 0;
    // Takes the first n - 1 words, treating a run of spaces as one separator; what remains is the
    // last field and keeps its inner spaces. With n = 3, "ficha02 Nome Casa Azul" gives "ficha02",
    // "Nome" and "Casa Azul". The result has n entries even on a short line, the missing ones
    // empty, so callers may index c[1] and c[2] without checking the size.
    for (int k = 0; k < n - 1; ++k) {
        const auto fim = linha.find(' ', i);
        v.push_back(linha.substr(i, fim - i));
        i = fim == std::string::npos ? linha.size() : linha.find_first_not_of(' ', fim);
        // Only spaces were left. The index is pulled back to the end of the line because substr
        // throws for a position beyond the size, while at the size itself it returns an empty
        // string.
        if (i == std::string::npos) i = linha.size();
    }
    v.push_back(linha.substr(i));
    return v;
}

// Builds the statement key from the "chave NOME valor" lines and skips the others, which preencher
// applies once the statement exists. Fields the fixture does not name keep the value a new
// V_DemonstrativoChave gives them.
V_DemonstrativoChave lerChave(const std::vector<std::string>& linhas) {
    using Setter = void (V_DemonstrativoChave::*)(std::string);
    // The type Setter picks, for each name, the member that takes a string and returns nothing,
    // whatever other overloads share that name. A further key field needs an entry here before a
    // fixture can use it.
    static const std::map<std::string, Setter> setters{
        {"CNPJ", &V_DemonstrativoChave::CNPJ},
        {"Periodicidade", &V_DemonstrativoChave::Periodicidade},
        {"MesAno", &V_DemonstrativoChave::MesAno},
        {"SituacaoEspecial", &V_DemonstrativoChave::SituacaoEspecial},
        {"DataSituacaoEspecial", &V_DemonstrativoChave::DataSituacaoEspecial},
        {"PeriodoInicial", &V_DemonstrativoChave::PeriodoInicial},
        {"PeriodoFinal", &V_DemonstrativoChave::PeriodoFinal},
        {"QualificacaoPJ", &V_DemonstrativoChave::QualificacaoPJ},
        {"TipoEntidade", &V_DemonstrativoChave::TipoEntidade},
        {"Desenquadramento", &V_DemonstrativoChave::Desenquadramento},
        {"DataDesenquadramento", &V_DemonstrativoChave::DataDesenquadramento},
        {"InclusaoSimples", &V_DemonstrativoChave::InclusaoSimples},
        {"DataInclusao", &V_DemonstrativoChave::DataInclusao},
        {"RegimeApuracao", &V_DemonstrativoChave::RegimeApuracao},
        {"RegimeApuracaoCreditosImportacao", &V_DemonstrativoChave::RegimeApuracaoCreditosImportacao},
        {"AliquotasDiferenciadasContribuinte", &V_DemonstrativoChave::AliquotasDiferenciadasContribuinte},
        {"AliquotasDiferenciadasSubstituto", &V_DemonstrativoChave::AliquotasDiferenciadasSubstituto},
        {"AliquotasUnidadeProdutoContribuinte", &V_DemonstrativoChave::AliquotasUnidadeProdutoContribuinte},
        {"AliquotasUnidadeProdutoSubstituto", &V_DemonstrativoChave::AliquotasUnidadeProdutoSubstituto},
        {"AdicaoContribuicaoDiferida", &V_DemonstrativoChave::AdicaoContribuicaoDiferida},
        {"DiferimentoContribuicao", &V_DemonstrativoChave::DiferimentoContribuicao},
        {"CreditosTransferidosSucedidas", &V_DemonstrativoChave::CreditosTransferidosSucedidas},
        {"ContribuicoesCreditosDifSucedidas", &V_DemonstrativoChave::ContribuicoesCreditosDifSucedidas},
        {"DescontoCreditosTransferidosSucedidas", &V_DemonstrativoChave::DescontoCreditosTransferidosSucedidas},
    };
    V_DemonstrativoChave chave;
    for (const auto& l : linhas) {
        auto c = campos(l, 3);
        if (c[0] != "chave") continue;
        auto it = setters.find(c[1]);
        // Stopping here keeps a misspelt name from leaving the field at its default, which would
        // test a different key from the one the fixture describes.
        if (it == setters.end()) throw std::invalid_argument("campo de chave desconhecido: " + c[1]);
        (chave.*(it->second))(c[2]);
    }
    return chave;
}

// Writes one named field of an identification sheet through the setter found in that sheet type's
// own field list. An unknown name, a refused value or a sheet of another type (the reference cast
// throws) ends the test by exception, whereas an ASSERT would leave just this helper.
template <class Conteudo>
void gravarCampo(IConteudoValor* conteudo, const std::string& nome, const std::string& valor) {
    auto& c = dynamic_cast<Conteudo&>(*conteudo);
    const auto* campo = procurarCampo(Conteudo::campos(), nome);
    if (!campo) throw std::invalid_argument("campo desconhecido: " + nome);
    if (!(c.*(campo->gravar))(valor)) throw std::invalid_argument("valor recusado: " + nome + " " + valor);
}

// "credito FICHA TIPO ANO MES CNPJ|- Campo=valor ...": a credit record as a list form enters it,
// its regime, origin and caption from the credit-type table; the amounts not named are 0,00.
void inserirCredito(Demonstrativo& d, const std::string& resto) {
    std::istringstream s(resto);
    std::string ficha, tipo, ano, mes, cnpj;
    s >> ficha >> tipo >> ano >> mes >> cnpj;
    auto c = std::make_shared<E_Credito>();
    c->Ficha(ficha);
    c->CodTipoCredito(tipo);
    c->Ano(ano);
    c->Mes(mes);
    // The words are read with >>, which cannot deliver an empty one, so "-" marks a record without
    // this CNPJ and keeps the later words in place.
    c->CNPJSucedida(cnpj == "-" ? "" : cnpj);
    // Caption, origin and regime come from the table, not from the fixture. A code the table does
    // not hold leaves the three unset.
    if (auto t = S_Credito().obterTipoCreditoPorCodigo(tipo)) {
        c->TipoCredito(t->Descricao());
        c->OrigemCredito(t->Origem());
        c->RegimeApuracao(t->RegimeApuracao());
    }
    // Has to run before the named amounts are written, or it would wipe them.
    teste::zerarValoresCredito(*c);
    for (std::string par; s >> par;) {
        const auto igual = par.find('=');
        ASSERT_NE(igual, std::string::npos) << par;
        // Splits at the first '=': "Campo=5,00" writes 5,00 into Campo. As pairs are separated by
        // white space, neither a name nor an amount may contain any.
        teste::gravarValorCredito(*c, par.substr(0, igual), par.substr(igual + 1));
    }
    auto& lista = dynamic_cast<E_FichaCredito&>(*d.ConteudoFicha(ficha));
    // The insertion reports its result through this variable. It starts at 0, and a value still at
    // 0 afterwards is taken as a refusal.
    int posicao = 0;
    lista.InserirCredito(c, posicao);
    ASSERT_GT(posicao, 0) << "crédito recusado";
    // Runs after the insertion so that the list it receives already holds the new record.
    S_Credito::AtribuiOrdemCredito(*lista.CreditosSelecionados());
}

// "retido CNPJ RECEITA BASE PIS COFINS": a record of sheet 30.
void inserirRetido(Demonstrativo& d, const std::string& resto) {
    // The words are taken by position, so a fixture line has to give all five in this order; a
    // word left out would shift the later ones.
    std::istringstream s(resto);
    auto r = std::make_shared<E_Retido>();
    std::string cnpj, receita, base, pis, cofins;
    s >> cnpj >> receita >> base >> pis >> cofins;
    r->Ficha("30");
    r->CNPJPagadora(cnpj);
    r->CodReceita(receita);
    r->BaseCalculo(base);
    r->PisPasepRetido(pis);
    r->CofinsRetida(cofins);
    auto& lista = dynamic_cast<E_FichaRetido&>(*d.ConteudoFicha("30"));
    int posicao = 0;
    ASSERT_TRUE(lista.InserirRetido(r, posicao));
    // As with the credits, the ordering comes after the insertion so that it covers the new
    // record.
    S_Retido::AtribuiOrdemRetidos(*lista.RetidosSelecionados());
}

// Fills the statement with everything but the key; a refused step fails the test.
void preencher(Demonstrativo& d, const std::vector<std::string>& linhas) {
    // Gives the product table for each sheet a "produto" line may name. Another sheet number makes
    // at() throw, which fails the test. An ASSERT that fails in this function or in the two record
    // helpers leaves just that function: the failure is recorded, but the caller goes on.
    static const std::map<std::string, TabelaProduto> tabelas{{"04A", TabelaProduto::ADContribuinte},
                                                              {"04B", TabelaProduto::ADSubstituto},
                                                              {"05A", TabelaProduto::AUContribuinte},
                                                              {"05B", TabelaProduto::AUSubstituto}};
    const int meses = d.Meses() ? d.Meses()->Count() : 0;
    S_Produto produtos;
    for (const auto& l : linhas) {
        auto c = campos(l, 3);
        // Adds the fixture line to the message of a failure raised while it is processed,
        // including one inside inserirCredito or inserirRetido.
        SCOPED_TRACE(l);
        if (c[0] == "ficha01") gravarCampo<E_FichaDadosIniciais>(d.ConteudoFicha("01"), c[1], c[2]);
        else if (c[0] == "ficha02") gravarCampo<E_FichaDadosCadastrais>(d.ConteudoFicha("02"), c[1], c[2]);
        else if (c[0] == "ficha03") gravarCampo<E_FichaDadosRepresResp>(d.ConteudoFicha("03"), c[1], c[2]);
        else if (c[0] == "produto") {
            auto p = produtos.obterProdutoPorCodigo(tabelas.at(c[1]), c[2]);
            ASSERT_TRUE(p);
            ASSERT_TRUE(dynamic_cast<E_FichaSelecaoProdutos&>(*d.ConteudoFicha(c[1])).InserirProduto(p, 1, meses));
        } else if (c[0] == "celula") {
            auto v = campos(c[2], 2);  // month position, value
            auto e = teste::celula(c[1], std::stoi(v[0]));
            IConteudoValor* conteudo = d.ConteudoFicha(e.ficha);
            // A cell lives in a sheet of columns. For a product sheet the target is instead its
            // first product's columns, so a "celula" line cannot address a second product. The
            // pointer does not own what it points to, and it is null for any other kind of sheet,
            // which the next check reports.
            E_FichaGenericoColunas* loja = dynamic_cast<E_FichaGenericoColunas*>(conteudo);
            if (auto* p = dynamic_cast<E_FichaGenColsProduto*>(conteudo)) loja = p->ObjetoUnicoTela().Item(1).get();
            ASSERT_TRUE(loja);
            bool r = true;
            // The engine signals a refused value through r, which therefore starts as true and
            // must still be true afterwards.
            loja->Valores(e.mes, e.coluna, e.linha, v[1], r);
            ASSERT_TRUE(r);
        } else if (c[0] == "credito") {
            // Hands over all that follows the keyword, because a credit record has more words than
            // the three fields split above.
            inserirCredito(d, l.substr(l.find(' ') + 1));
        } else if (c[0] == "retido") {
            inserirRetido(d, l.substr(l.find(' ') + 1));
        } else if (c[0] != "chave") {
            // Key lines pass through silently since lerChave has already used them. Any other
            // first word fails, so a typing error cannot drop a line unnoticed.
            FAIL() << "linha desconhecida";
        }
    }
}

// The list as esperado.txt writes it: "código ficha mês coluna linha produto tipo" per item,
// "parametros posição flags..." per month.
std::vector<std::string> comoTexto(const E_ListaPendencias& lista) {
    std::vector<std::string> v;
    for (const auto& i : teste::itensDa(lista)) {
        std::ostringstream s;
        // An empty sheet or product is written as "-" so that the words keep their positions;
        // esperado compares by words and would lose an empty one.
        s << i.codigo << " " << (i.ficha.empty() ? "-" : i.ficha) << " " << i.mes << " " << i.coluna << " " << i.linha
          << " " << (i.produto.empty() ? "-" : i.produto) << " " << i.tipoCredito;
        v.push_back(s.str());
    }
    // Months are numbered from 1. A month without flags still gives its line, such as "parametros
    // 2", so esperado.txt must list it too.
    for (int p = 1; p <= lista.Parametros().Count(); ++p) {
        std::string s = "parametros " + std::to_string(p);
        for (int f : teste::parametrosDo(lista, p)) s += " " + std::to_string(f);
        v.push_back(s);
    }
    return v;
}

// Brings the expected lines to the exact spacing comoTexto produces: "parametros 1   7  # nota"
// becomes "parametros 1 7". Fixtures can therefore align their columns and comment each item.
std::vector<std::string> esperado(const fs::path& arquivo) {
    std::vector<std::string> v;
    for (auto l : linhasDe(arquivo)) {
        if (auto p = l.find('#'); p != std::string::npos) l.erase(p);
        while (!l.empty() && l.back() == ' ') l.pop_back();
        std::istringstream s(l);
        std::string t, norm;
        while (s >> t) norm += (norm.empty() ? "" : " ") + t;
        v.push_back(norm);
    }
    return v;
}

// Environment shared by both fixtures. The members are built in declaration order before the
// constructor body, so the temporary program exists when the services start. The destructor body
// stops the services first, and the members go after that in reverse order.
class ComServicos {
protected:
    ComServicos() {
        registrarCamadaVerificacao();
        servicos.inicializarServicos();
        // The scripted message box stays reachable through caixa, so a test can show the last
        // message when the service refuses to create a statement.
        servicos.Mensagem()->CaixaMensagem(caixa);
    }
    ~ComServicos() { servicos.finalizarServicos(); }
    teste::ProgramaTemporario programa{teste::ProgramaTemporario::Conteudo::ProgramaConstruido};
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    F_Servicos servicos;
};

// The parameter is the name of a folder under fixtures.
class DemonstrativoCompleto : public testing::TestWithParam<std::string>, protected ComServicos {};

fs::path pastaFixtures() { return fs::path(ZEZAV_DIR_TESTE) / "fixtures"; }

TEST_P(DemonstrativoCompleto, ListaEsperadaEVerificacaoEstavel) {
    const fs::path pasta = pastaFixtures() / GetParam();
    const auto entrada = linhasDe(pasta / "entrada.txt");
    auto servico = servicos.Demonstrativo();
    auto d = servico->criar(lerChave(entrada));
    ASSERT_TRUE(d) << (caixa->exibidas.empty() ? "" : caixa->exibidas.back().texto);
    preencher(*d, entrada);
    ASSERT_TRUE(d->salvar());

    JanelaProgressoNula janela;
    std::shared_ptr<E_ListaPendencias> lista;
    // The list comes back through the last argument, while the return value tells only whether
    // anything is pending; both are checked below.
    const auto resultado = servico->verificarPendencias(*d, janela, lista);
    ASSERT_TRUE(lista);
    const auto texto = comoTexto(*lista);
    // The whole list as one text, printed when the comparison fails, in the form esperado.txt
    // uses.
    std::string obtido;
    for (const auto& l : texto) obtido += l + "\n";
    EXPECT_EQ(texto, esperado(pasta / "esperado.txt")) << "obtido:\n" << obtido;
    EXPECT_EQ(resultado, lista->QuantidadePendencias() ? ResultadoVerificacao::ComPendencias
                                                       : ResultadoVerificacao::SemPendencias);

    // Verifying again changes no byte of the stored file and gives the same list.
    const std::string bytes = teste::lerBytes(d->nomeArquivo());
    // Two empty reads would compare as equal and prove nothing. The bytes were taken after the
    // first verification, so it is the later ones that must leave the file as it is.
    ASSERT_FALSE(bytes.empty());
    std::shared_ptr<E_ListaPendencias> segunda;
    servico->verificarPendencias(*d, janela, segunda);
    EXPECT_EQ(comoTexto(*segunda), texto);
    EXPECT_EQ(teste::lerBytes(d->nomeArquivo()), bytes);

    // Reloaded from its stored file, the statement verifies to the same list.
    const std::string arquivo = d->nomeArquivo();
    // The file name was copied beforehand, because the statement is reopened by it once d has been
    // released.
    d->liberar();
    auto recarregado = servico->obtemDemonstrativo(arquivo);
    ASSERT_TRUE(recarregado);
    std::shared_ptr<E_ListaPendencias> terceira;
    EXPECT_EQ(servico->verificarPendencias(*recarregado, janela, terceira), resultado);
    EXPECT_EQ(comoTexto(*terceira), texto);
    EXPECT_EQ(teste::lerBytes(arquivo), bytes);
}

// Lists the fixture folders, so a new folder becomes a test case without a change here. Directory
// iteration has no specified order; sorting keeps the order of the tests stable.
std::vector<std::string> nomesFixtures() {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(pastaFixtures()))
        if (e.is_directory()) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

// The folder name serves as the test name. GoogleTest accepts only letters, digits and underscores
// there, so folders have to be named accordingly.
INSTANTIATE_TEST_SUITE_P(Pastas, DemonstrativoCompleto, testing::ValuesIn(nomesFixtures()),
                         [](const auto& info) { return info.param; });

// The contributions added back on sheet 11 count in the credits a non-cumulative summary may
// hold (its regime text "Não-Cumulativo"), whether the record was typed with the entry form's
// text or reloaded from the stored file, whose regime comes from the credit-type table.
class RegimeDosAdicionados : public testing::Test, protected ComServicos {};

TEST_F(RegimeDosAdicionados, RegistroRecarregadoContaComoODigitado) {
    auto servico = servicos.Demonstrativo();
    // Only the key lines of that fixture are used; its other lines are not applied to this
    // statement.
    auto d = servico->criar(lerChave(linhasDe(pastaFixtures() / "geral_nao_cumulativo_mensal" / "entrada.txt")));
    ASSERT_TRUE(d);
    auto credito = std::make_shared<E_Credito>();
    credito->Ficha("11");
    credito->CodTipoCredito("1");
    credito->Ano("2009");
    credito->Mes("5");  // as a month may be kept: the stored file writes "05"
    // Typed by hand, without the table lookup inserirCredito makes, to stand for the entry form's
    // text.
    credito->RegimeApuracao("Não-Cumulativo");
    credito->ContribuicaoAdicionada("5,00");
    auto& adicionados = dynamic_cast<E_FichaCredito&>(*d->ConteudoFicha("11"));
    int posicao = 0;
    adicionados.InserirCredito(credito, posicao);
    ASSERT_EQ(posicao, 1);
    S_Credito::AtribuiOrdemCredito(*adicionados.CreditosSelecionados());
    // K = 100,00, line 07 10,00: credits up to 95,00 fit with A = 5,00, one cent more does not.
    auto& resumo = dynamic_cast<E_FichaGenericoColunas&>(*d->ConteudoFicha("15B"));
    resumo.Carregando(true);
    bool r = true;
    for (auto [linha, valor] : {std::pair{1, "100,00"}, {7, "10,00"}, {9, "95,00"}}) resumo.Valores(1, 1, linha, valor, r);
    resumo.Carregando(false);

    // Keeps the items of sheet 15B as "code column", since the rest of this sparsely filled
    // statement may have items of its own.
    auto doResumo = [](const E_ListaPendencias& lista) {
        std::vector<std::string> v;
        for (const auto& i : teste::itensDa(lista))
            if (i.ficha == "15B") v.push_back(i.codigo + " " + std::to_string(i.coluna));
        return v;
    };
    JanelaProgressoNula janela;
    std::shared_ptr<E_ListaPendencias> lista;
    servico->verificarPendencias(*d, janela, lista);
    EXPECT_EQ(doResumo(*lista), std::vector<std::string>{});
    const auto antes = comoTexto(*lista);  // the items name the statement's sheets
    ASSERT_TRUE(d->salvar());
    const std::string arquivo = d->nomeArquivo();
    d->liberar();

    auto recarregado = servico->obtemDemonstrativo(arquivo);
    ASSERT_TRUE(recarregado);
    const auto& lidos = *recarregado->CreditosSelecionados("11");
    ASSERT_EQ(lidos.Count(), 1);
    // This text now comes from the credit-type table. Its equality with the typed one is what
    // keeps the 5,00 counting.
    EXPECT_EQ(lidos.Item(1)->RegimeApuracao(), "Não-Cumulativo");
    EXPECT_EQ(lidos.Item(1)->Mes(), "05");
    std::shared_ptr<E_ListaPendencias> depois;
    servico->verificarPendencias(*recarregado, janela, depois);
    EXPECT_EQ(comoTexto(*depois), antes);

    // One cent more of credits no longer fits.
    auto& lido = dynamic_cast<E_FichaGenericoColunas&>(*recarregado->ConteudoFicha("15B"));
    lido.Carregando(true);
    // Credits become 95,00 + 0,01 = 95,01 against the limit of 95,00, which gives the single item
    // expected below.
    lido.Valores(1, 1, 10, "0,01", r);
    lido.Carregando(false);
    servico->verificarPendencias(*recarregado, janela, depois);
    EXPECT_EQ(doResumo(*depois), std::vector<std::string>{"151025 1"});
}

}  // namespace
}  // namespace zezav
