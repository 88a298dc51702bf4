// What the import checks take from the shipped tables and the record descriptions.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "comum/ProgramaTemporario.h"
#include "core/S_Mensagem.h"
#include "delivery/LayoutsEntrega.h"
#include "statement/LayoutsDemonstrativo.h"

namespace {

using namespace zezav;
namespace fs = std::filesystem;

// Every six-digit code the import sources name (in rule tables as well as in calls) has a row.
TEST(TabelasImportacao, TodoCodigoDasChecagensEstaNaTabelaDeMensagens) {
    teste::ProgramaDistribuido programa;
    S_Mensagem mensagens;
    std::set<std::string> codigos;
    const std::regex literal(R"x("((?:900|999)\d{3})")x");
    for (const auto& e : fs::recursive_directory_iterator(fs::path(ZEZAV_FONTES) / "src" / "import")) {
        const std::string fonte = teste::lerBytes(e.path());
        for (std::sregex_iterator it(fonte.begin(), fonte.end(), literal), fim; it != fim; ++it) codigos.insert((*it)[1]);
    }
    EXPECT_GT(codigos.size(), 50u);
    for (const auto& c : codigos) {
        auto m = mensagens.obterMensagemPorCodigo(c);
        ASSERT_TRUE(m) << "código sem linha em mensagens.xml: " << c;
        EXPECT_FALSE(m->Descricao().empty()) << c;
    }
}

// The older layouts the import reads are sound rows of the descriptions, and differ from the
// current ones only where the layout changed.
TEST(TabelasImportacao, LeiautesAntigosDaImportacao) {
    const LayoutRegistro& antigo = layoutRegistro(FamiliaRegistro::RetidoAte210);
    const LayoutRegistro& atual = layoutRegistro(FamiliaRegistro::Retido);
    EXPECT_EQ(antigo.verificar(), "");
    EXPECT_EQ(antigo.verificarCobertura(), "");
    EXPECT_EQ(antigo.largura() + 1, atual.largura());
    ASSERT_EQ(antigo.campos().size(), atual.campos().size());
    for (std::size_t i = 2; i < atual.campos().size(); ++i) {
        EXPECT_EQ(antigo.campos()[i].nome, atual.campos()[i].nome);
        EXPECT_EQ(antigo.campos()[i].posicao + 1, atual.campos()[i].posicao);
        EXPECT_EQ(antigo.campos()[i].largura, atual.campos()[i].largura);
    }
    const LayoutRegistro& t9Antigo = layoutEntrega(FamiliaEntrega::EncerramentoAntes200);
    EXPECT_EQ(t9Antigo.verificar(), "");
    EXPECT_EQ(t9Antigo.verificarCobertura(), "");
    EXPECT_EQ(t9Antigo.largura(), layoutEntrega(FamiliaEntrega::Encerramento).largura());
    EXPECT_EQ(t9Antigo.campo("QuantidadeRegistros")->largura, 3);
}

}  // namespace
