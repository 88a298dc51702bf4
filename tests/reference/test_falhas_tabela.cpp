/*
 * Feeds damaged table files to the table loaders and checks that each gives no table and reports
 * the right fault. A CasoFalha pairs a loader function with a file and the expected message code,
 * row and item; the test body calls the function and compares the FalhaTabela it returns. Each
 * call works in a temporary program folder of its own, so cases share no files. A last test loads
 * sound tables, which also serve as partners in the damaged cases.
 */
#include <gtest/gtest.h>

#include <functional>

#include "comum/ProgramaTemporario.h"
#include "reference/Classificacao.h"
#include "reference/Credito.h"
#include "reference/Produto.h"
#include "reference/Receita.h"
#include "reference/S_TipoLogradouro.h"

namespace {

using zezav::FalhaTabela;

// The fixture laid out with its companion file in the test's program folder (a name without
// a fixture stays missing).
std::string fixture(zezav::teste::ProgramaTemporario& programa, const char* nome) {
    std::string relativo = std::string("falhas/") + nome;
    if (!std::filesystem::exists(std::filesystem::path(ZEZAV_DIR_TESTE) / relativo))
        return zezav::Programa::caminhoTabela(nome).string();
    // The subfolder matters only for finding the source, as the loader is given the path that the
    // program object returns.
    return programa.fixture(relativo);
}

// Loads the fixture with one loader; the result must be nothing, and the fault is returned.
template <class F>
std::function<FalhaTabela(const char*)> carregar() {
    return [](const char* arquivo) {
        // Declared before the loader, so it is destroyed after it and the folder outlives the
        // object that reads from it.
        zezav::teste::ProgramaTemporario programa;
        F f;
        f.caminho(fixture(programa, arquivo));
        // EXPECT is needed here because an ASSERT returns without a value, which a function
        // returning FalhaTabela cannot do.
        EXPECT_EQ(f.Construir(), nullptr) << arquivo;
        return f.Falha();
    };
}

// The contributor types with an entity table beside them.
std::function<FalhaTabela(const char*)> contribuintes(const char* entidades) {
    // Only the pointer is captured, so the argument must outlive the stored function; the string
    // literals passed below do.
    return [entidades](const char* arquivo) {
        zezav::teste::ProgramaTemporario programa;
        zezav::F_TipoContribuinte f;
        f.caminho(fixture(programa, arquivo));
        // Both paths are set before Construir, which takes in the two tables, so a fault in either
        // one comes back through the same Falha.
        f.XMLTipoEntidade(fixture(programa, entidades));
        EXPECT_EQ(f.Construir(), nullptr) << arquivo << " + " << entidades;
        return f.Falha();
    };
}

struct CasoFalha {
    const char* nome;
    std::function<FalhaTabela(const char*)> carregador;
    const char* arquivo;
    const char* codigo;
    // Counts from 1; 0 goes with faults of the file as a whole, such as one that is absent or
    // malformed.
    int linha;
    // Null means that the item is not checked for this case.
    const char* item;
};

void PrintTo(const CasoFalha& c, std::ostream* os) { *os << c.nome; }

class FalhaDeTabela : public testing::TestWithParam<CasoFalha> {};

TEST_P(FalhaDeTabela, NadaEMensagemCerta) {
    const auto& c = GetParam();
    FalhaTabela f = c.carregador(c.arquivo);
    EXPECT_EQ(f.CodigoMensagem, c.codigo);
    EXPECT_EQ(f.Linha, c.linha);
    // Comparing with a null pointer would read through it, so the check is skipped instead.
    if (c.item) {
        EXPECT_EQ(f.Item, c.item);
    }
    EXPECT_FALSE(f.Tabela.empty());
}

using namespace zezav;

// A missing attribute normally gives 997030, but a missing INICIO gives 997050, the same code as a
// badly written validity date. A table with too few rows is reported at the first row that is not
// there: five contributor types give row 6, thirteen entity types give row 14. A table out of
// order is reported at the row where the mismatch is met.
INSTANTIATE_TEST_SUITE_P(
    Carregadores, FalhaDeTabela,
    testing::Values(
        CasoFalha{"arquivoAusente", carregar<F_NaturezaJuridica>(), "inexistente.xml", "997010", 0, nullptr},
        CasoFalha{"semRaiz", carregar<F_Receita>(), "vazia.xml", "997020", 0, nullptr},
        CasoFalha{"malFormada", carregar<F_NaturezaJuridica>(), "natureza_mal_formada.xml", "997020", 0, nullptr},
        CasoFalha{"comentarioNaRaiz", carregar<F_NaturezaJuridica>(), "natureza_comentario_na_raiz.xml", "997020", 0, nullptr},
        CasoFalha{"naturezaSemCod", carregar<F_NaturezaJuridica>(), "natureza_sem_cod.xml", "997030", 1, "Cod"},
        CasoFalha{"naturezaInicioVazio", carregar<F_NaturezaJuridica>(), "natureza_inicio_vazio.xml", "997050", 2, "INICIO"},
        CasoFalha{"validadeMesUmDigito", carregar<F_NaturezaJuridica>(), "natureza_mes_um_digito.xml", "997050", 1, "INICIO"},
        CasoFalha{"validadeAnoPrimeiro", carregar<F_NaturezaJuridica>(), "natureza_ano_primeiro.xml", "997050", 1, "FIM"},
        CasoFalha{"aliquotaTexto", carregar<F_Produto>(), "produto_aliquota_texto.xml", "997040", 1, "PIS"},
        CasoFalha{"aliquotaComPonto", carregar<F_Produto>(), "produto_aliquota_com_ponto.xml", "997040", 1, "PIS"},
        CasoFalha{"produtoSemTipoAliquota", carregar<F_Produto>(), "produto_sem_tipo_aliquota.xml", "997030", 1, "TipoAliquota"},
        CasoFalha{"produtoSemInicio", carregar<F_Produto>(), "produto_sem_inicio.xml", "997050", 1, "INICIO"},
        CasoFalha{"tipoCreditoSemRegime", carregar<F_TipoCredito>(), "tipocredito_sem_regime.xml", "997030", 2, "RegimeApuracao"},
        CasoFalha{"comentarioNasJanelas", carregar<F_TipoCredito>(), "tipocredito_comentario_nas_janelas.xml", "997020", 1, "PIS"},
        CasoFalha{"janelaSemMesFinal", carregar<F_TipoCredito>(), "tipocredito_janela_sem_mes_final.xml", "997030", 1, "MesFinal"},
        CasoFalha{"janelaMesTreze", carregar<F_TipoCredito>(), "tipocredito_mes_treze.xml", "997040", 1, "MesFinal"},
        CasoFalha{"codigoForaDe16Bits", carregar<F_TipoCredito>(), "tipocredito_codigo_fora_da_faixa.xml", "997040", 1, "Cod"},
        CasoFalha{"origemSemCod", carregar<F_OrigemCredito>(), "origem_sem_cod.xml", "997030", 1, "Cod"},
        CasoFalha{"receitaComLetra", carregar<F_Receita>(), "receita_codigo_com_letra.xml", "997040", 1, "Cod"},
        CasoFalha{"receitaCincoDigitos", carregar<F_Receita>(), "receita_codigo_cinco_digitos.xml", "997040", 1, "Cod"},
        CasoFalha{"logradouroCodigoVazio", carregar<F_TipoLogradouro>(), "logradouro_codigo_vazio.xml", "997040", 2, "Cod"},
        CasoFalha{"cincoContribuintes", contribuintes("entidade_quatorze.xml"), "contribuinte_cinco.xml", "997060", 6, nullptr},
        CasoFalha{"contribuintesTrocados", contribuintes("entidade_quatorze.xml"), "contribuinte_fora_de_ordem.xml", "997060", 5, "Cod 5"},
        CasoFalha{"trezeEntidades", contribuintes("entidade_treze.xml"), "contribuinte_seis.xml", "997060", 14, nullptr},
        CasoFalha{"entidadesTrocadas", contribuintes("entidade_fora_de_ordem.xml"), "contribuinte_seis.xml", "997060", 6, "tipo de entidade 5"},
        CasoFalha{"entidadeMalFormada", contribuintes("natureza_mal_formada.xml"), "contribuinte_seis.xml", "997020", 0, nullptr}),
    [](const auto& i) { return std::string(i.param.nome); });

// Shows that the partner tables load on their own, so the failures above that use them come from
// the damaged file. The 4 and 10 entity types under contributors 5 and 6 add up to the fourteen
// rows the entity table must have.
TEST(FalhaDeTabela, FixturesBoasCarregam) {
    zezav::teste::ProgramaTemporario programa;
    F_TipoContribuinte f;
    f.caminho(fixture(programa, "contribuinte_seis.xml"));
    f.XMLTipoEntidade(fixture(programa, "entidade_quatorze.xml"));
    auto tipos = f.Construir();
    // Stops the test before the null result would be dereferenced below.
    ASSERT_NE(tipos, nullptr);
    EXPECT_FALSE(f.Falha().existe());
    EXPECT_EQ(tipos->Item(5)->TiposEntidade().Count(), 4);
    EXPECT_EQ(tipos->Item(6)->TiposEntidade().Count(), 10);
}

}  // namespace
