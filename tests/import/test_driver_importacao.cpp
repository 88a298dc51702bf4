// The import driver's hand-over: the stored statement it replaces stays whole until the
// command puts the new one in place, a save that fails leaves nothing, and a list one record
// past the most its records can number keeps the records before and is saved.

#include "AmbienteImportacao.h"
#include "ArquivoCasoImportacao.h"
#include "DemonstrativosImportacao.h"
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

TEST_F(DriverImportacao, RetidosRecusadosNaoContamParaOLimite) {
    // 9,999 records of sheet 30 refused by the checks take no place in the list: the two sound
    // records after them are imported.
    const int maximo = maximoRegistrosLista(FamiliaRegistro::Retido);
    std::vector<std::string> linhas{"cabecalho", "R01"};
    for (int i = 0; i < maximo; ++i) linhas.push_back("R30 BaseCalculo=0,00");
    linhas.push_back("R30 CNPJPagadora=33000167000101");
    linhas.push_back("R30 CNPJPagadora=33000167000101 CodReceita=5960");
    E_ListaPendenciasImportacao lista;
    std::unique_ptr<Demonstrativo> d;
    std::string temporario;
    ASSERT_TRUE(importacao->importarDemonstrativo(arquivo(linhas), lista, d, temporario));
    const auto itens = itensImportacao(lista);
    ASSERT_EQ(itens.size(), static_cast<std::size_t>(maximo));
    EXPECT_EQ(itens.back(), (ItemImportacao{"900190", maximo + 2, "R30 ", "05"}));
    EXPECT_EQ(d->RetidosSelecionados("30")->Count(), 2);
}

// A list one record past its limit, in file order, with the orders the file gives: the credits
// of sheet 13B numbered 001 ... 999, 000, and sheet 30 numbered 0001 ... 9999, 0000 or, in the
// older layout, 001 ... 999, 000 over and over (the import numbers those records by their count).
struct ListaNoLimite {
    std::string ficha;
    FamiliaRegistro familia;
    std::string codigo, ordemCampo, texto;
    std::string versao = "240";
    friend void PrintTo(const ListaNoLimite& c, std::ostream* o) { *o << c.ficha << " " << c.versao; }
    std::string registro(int i) const {
        const int ordem = i % (versao == "210" ? 1000 : maximoRegistrosLista(familia) + 1);
        if (familia == FamiliaRegistro::Retido)
            return "R30 Ordem=" + std::to_string(ordem) + " CNPJPagadora=" + cnpjValido(55000000 + i);
        return "R" + ficha + " Ordem=" + std::to_string(ordem) + " CNPJSucedida=" + cnpjValido(44000000 + i) +
               " CreditoApuradoMes=50,00 CreditoApuradoTotal=50,00 CreditoDescontado=50,00";
    }
};

class DriverListaNoLimite : public DriverImportacao, public testing::WithParamInterface<ListaNoLimite> {
protected:
    int quantos(Demonstrativo& d) {
        if (GetParam().familia == FamiliaRegistro::Retido) return d.RetidosSelecionados("30")->Count();
        return d.CreditosSelecionados(GetParam().ficha)->Count();
    }
    std::string ultimaOrdem(Demonstrativo& d) {
        if (GetParam().familia == FamiliaRegistro::Retido) {
            auto l = d.RetidosSelecionados("30");
            return l->Item(l->Count())->Ordem();
        }
        auto l = d.CreditosSelecionados(GetParam().ficha);
        return l->Item(l->Count())->Ordem();
    }
};

TEST_P(DriverListaNoLimite, RegistroAlemDoLimiteRecusadoEOsDemaisGravados) {
    const ListaNoLimite& caso = GetParam();
    const int maximo = maximoRegistrosLista(caso.familia);
    std::vector<std::string> linhas{"cabecalho versao=" + caso.versao, "R01", "R02", "R03"};
    for (int i = 1; i <= maximo + 1; ++i) linhas.push_back(caso.registro(i));
    E_ListaPendenciasImportacao lista;
    std::unique_ptr<Demonstrativo> d;
    std::string temporario;
    ASSERT_TRUE(importacao->importarDemonstrativo(arquivo(linhas), lista, d, temporario));
    // The last record alone is refused, by an item that names the list and its limit.
    const int ultimo = maximo + 5;
    EXPECT_EQ(itensImportacao(lista), (std::vector<ItemImportacao>{{caso.codigo, ultimo, tipoRegistroFicha(caso.ficha),
                                                                      caso.ordemCampo}}));
    ASSERT_EQ(lista.QuantidadePendencias(), 1);
    EXPECT_EQ(lista.Pendencias().Item(1)->Mensagem()->Descricao(), caso.texto);
    ASSERT_TRUE(d);
    EXPECT_EQ(quantos(*d), maximo);

    // The rest is saved, and the stored file opens and saves again to the same bytes.
    ASSERT_TRUE(P_DemonstrativoImportacao::instalarDemonstrativoImportado(temporario, d->nomeArquivo()));
    const std::string gravado = lerBytes(d->nomeArquivo());
    auto aberto = servico->obtemDemonstrativo(d->nomeArquivo());
    ASSERT_TRUE(aberto);
    EXPECT_EQ(quantos(*aberto), maximo);
    EXPECT_EQ(ultimaOrdem(*aberto), std::to_string(maximo));
    ASSERT_TRUE(aberto->salvar());
    EXPECT_EQ(lerBytes(aberto->nomeArquivo()), gravado);
}

INSTANTIATE_TEST_SUITE_P(
    Listas, DriverListaNoLimite,
    testing::Values(ListaNoLimite{"13B", FamiliaRegistro::ListaCredito, "900806", "04",
                                  "A ficha 13B admite no máximo 999 registros: este registro não foi importado."},
                    ListaNoLimite{"30", FamiliaRegistro::Retido, "900805", "02",
                                  "A ficha de valores retidos na fonte admite no máximo 9.999 registros: este registro "
                                  "não foi importado."},
                    ListaNoLimite{"30", FamiliaRegistro::Retido, "900805", "02",
                                  "A ficha de valores retidos na fonte admite no máximo 9.999 registros: este registro "
                                  "não foi importado.",
                                  "210"}),
    [](const testing::TestParamInfo<ListaNoLimite>& i) { return "Ficha" + i.param.ficha + "Leiaute" + i.param.versao; });

}  // namespace
}  // namespace zezav::teste
