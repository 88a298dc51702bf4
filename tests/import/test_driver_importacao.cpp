// The import driver's hand-over: the stored statement it replaces stays whole until the
// command puts the new one in place, a save that fails leaves nothing, and a sheet 30 of more
// than 9,999 records is refused record by record.

#include "AmbienteImportacao.h"
#include "ArquivoCasoImportacao.h"
#include "model/motor/E_FichaGenericoColunas.h"

namespace zezav::teste {
namespace {

namespace fs = std::filesystem;

class DriverImportacao : public AmbienteImportacao {
protected:
    std::string arquivo(const std::vector<std::string>& linhas) {
        const std::string origem = programa.caminho("importar.dec");
        gravarBytes(origem, montarEntrada(linhas));
        return origem;
    }
};

TEST_F(DriverImportacao, ArmazenadoSoESubstituidoAoInstalar) {
    // The stored statement of the same key, with a value of its own.
    auto antigo = servico->criar(chaveDemonstrativo());
    ASSERT_TRUE(antigo);
    bool ok = false;
    dynamic_cast<E_FichaGenericoColunas*>(antigo->ConteudoFicha("06A"))->Valores(1, 1, 1, "5,00", ok);
    ASSERT_TRUE(antigo->salvar());
    const std::string bytesAntigos = lerBytes(antigo->nomeArquivo());

    E_ListaPendenciasImportacao lista;
    std::unique_ptr<Demonstrativo> d;
    std::string temporario;
    ASSERT_TRUE(importacao->importarDemonstrativo(arquivo({"cabecalho", "R01", "R02", "R03", "R06A Linha01=7,00"}), lista, d,
                                                  temporario));
    EXPECT_EQ(lista.QuantidadePendencias(), 0);
    ASSERT_TRUE(d);
    // Meant for the old statement's name, written beside it; the old file is untouched.
    EXPECT_EQ(d->nomeArquivo(), antigo->nomeArquivo());
    EXPECT_EQ(fs::path(temporario).parent_path(), fs::path(d->nomeArquivo()).parent_path());
    EXPECT_EQ(lerBytes(antigo->nomeArquivo()), bytesAntigos);
    EXPECT_TRUE(fs::is_regular_file(temporario));

    ASSERT_TRUE(P_DemonstrativoImportacao::instalarDemonstrativoImportado(temporario, d->nomeArquivo()));
    EXPECT_FALSE(fs::exists(temporario));
    auto novo = servico->obtemDemonstrativo(d->nomeArquivo());
    ASSERT_TRUE(novo) << "o arquivo instalado passa nas checagens do armazenado";
    EXPECT_EQ(dynamic_cast<E_FichaGenericoColunas*>(novo->ConteudoFicha("06A"))->Valores(1, 1, 1), "7,00");
}

TEST_F(DriverImportacao, GravacaoQueFalhaNaoDeixaArquivoNemDemonstrativo) {
    // A folder where the temporary file would go: the write fails, and the user gives up.
    const std::string nome = persistencia->gerarNomeArquivoArmazenamento("11222333000181", "1", "200906", "0", "", "0", "");
    fs::create_directories(nome + ".importado");
    caixa->respostas.push_back(Botao::cCANCELAR);
    const auto antes = arquivosAbaixo(pastaArmazenados());

    E_ListaPendenciasImportacao lista;
    std::unique_ptr<Demonstrativo> d;
    std::string temporario;
    EXPECT_FALSE(importacao->importarDemonstrativo(arquivo({"cabecalho", "R01", "R02"}), lista, d, temporario));
    EXPECT_FALSE(d);
    EXPECT_TRUE(temporario.empty());
    EXPECT_EQ(itensImportacao(lista), (std::vector<ItemImportacao>{{"900735", 4, "", ""}}));
    EXPECT_EQ(arquivosAbaixo(pastaArmazenados()), antes);
}

TEST_F(DriverImportacao, MaisDe9999RetidosRecusados) {
    // Every record of sheet 30 counts, refused or not: the ten-thousandth is refused for the
    // count, whatever it holds.
    std::vector<std::string> linhas{"cabecalho", "R01"};
    for (int i = 0; i < cMAXIMO_RETIDOS; ++i) linhas.push_back("R30 BaseCalculo=0,00");
    linhas.push_back("R30 CNPJPagadora=33000167000101");
    linhas.push_back("R30 CNPJPagadora=33000167000101 CodReceita=5960");
    E_ListaPendenciasImportacao lista;
    std::unique_ptr<Demonstrativo> d;
    std::string temporario;
    ASSERT_TRUE(importacao->importarDemonstrativo(arquivo(linhas), lista, d, temporario));
    const auto itens = itensImportacao(lista);
    ASSERT_EQ(itens.size(), static_cast<std::size_t>(cMAXIMO_RETIDOS + 2));
    EXPECT_EQ(itens[cMAXIMO_RETIDOS - 1], (ItemImportacao{"900190", cMAXIMO_RETIDOS + 2, "R30 ", "05"}));
    EXPECT_EQ(itens[cMAXIMO_RETIDOS], (ItemImportacao{"900805", cMAXIMO_RETIDOS + 3, "R30 ", "02"}));
    EXPECT_EQ(itens[cMAXIMO_RETIDOS + 1], (ItemImportacao{"900805", cMAXIMO_RETIDOS + 4, "R30 ", "02"}));
    EXPECT_EQ(d->RetidosSelecionados("30")->Count(), 0);
}

}  // namespace
}  // namespace zezav::teste
