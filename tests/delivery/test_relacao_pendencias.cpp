// The pending-item list window's rules: the place text of an item, the fixed order of the rows
// (which the print follows), the counts and column width, every item shown whatever its type,
// and the statement's key texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comum/ChavesDemonstrativo.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/Mensagem.h"
#include "core/S_Mensagem.h"
#include "delivery/RelacaoPendencias.h"
#include "model/estrutura/E_ListaPendencias.h"
#include "model/estrutura/E_Pendencia.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/S_Ficha.h"
#include "reference/Credito.h"
#include "reference/ListasFixas.h"
#include "reference/Produto.h"
#include "reference/S_Credito.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Produto.h"
#include "servicos/F_Servicos.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace {

using namespace zezav;
using namespace zezav::teste;

// Checks how RelacaoPendencias turns a list of pending items into window text: place, row order,
// counts, description and column width. Items are built by hand with item, on sheets and messages
// taken from the running services, then either passed directly to a text method or inserted in a
// list given to atribuirListaPendencias. Results of that call are read back from relacao itself.
// The last test needs no items: it creates statements from keys and compares their heading texts.
// The services must be running before a sheet or message is requested, which SetUp takes care of.
class RelacaoDePendencias : public testing::Test {
protected:
    void SetUp() override {
        // The services are started first, since the scripted message box is then set on the
        // message service they provide. The programa member is already constructed at this point.
        F_Servicos().inicializarServicos();
        F_Servicos().Mensagem()->CaixaMensagem(caixa);
    }
    void TearDown() override { F_Servicos().finalizarServicos(); }

    // A sheet of the catalogue (kept for the test's life).
    Ficha* ficha(const std::string& numero) {
        // The vector owns the sheet and the caller gets a bare pointer. Later calls may make the
        // vector grow, but that moves the unique_ptrs and not the sheets, so earlier pointers stay
        // valid.
        fichas.push_back(F_Servicos().Ficha()->ObterNovaFichaPorNumero(numero));
        EXPECT_TRUE(fichas.back()) << numero;
        return fichas.back().get();
    }
    static std::shared_ptr<E_Mes> mes(int n) {
        auto m = std::make_shared<E_Mes>();
        m->NumeroMes(n);
        return m;
    }
    static std::shared_ptr<Produto> produto(const std::string& codigo) {
        auto p = std::make_shared<Produto>();
        p->codigo(codigo);
        return p;
    }
    // An item of a message of the shipped table.
    std::shared_ptr<E_Pendencia> item(Ficha* f, const std::string& codigo = "070010", int linha = 0, int mesN = 0,
                                      int coluna = 0) {
        auto p = std::make_shared<E_Pendencia>();
        p->Ficha(f);
        p->Mensagem(F_Servicos().Mensagem()->obterMensagemPorCodigo(codigo));
        p->Linha(static_cast<std::int16_t>(linha));
        p->Coluna(static_cast<std::int16_t>(coluna));
        // Month 0 leaves the item without a month object, which is a different case from a month
        // with column 0.
        if (mesN) p->Mes(mes(mesN));
        return p;
    }

    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    std::vector<std::unique_ptr<Ficha>> fichas;
    RelacaoPendencias relacao;
};

TEST_F(RelacaoDePendencias, LocalDoItemPorProdutoMesColunaETipoDeCredito) {
    Ficha* f06 = ficha("06A");
    Ficha* f09 = ficha("09A");
    const std::string tituloColuna = F_Servicos().Ficha()->obterNomeColuna("06A", 1);
    ASSERT_FALSE(tituloColuna.empty());
    auto tipo = F_Servicos().Credito()->obterTipoCreditoPorCodigo("1");
    ASSERT_TRUE(tipo);
    // The screen title stays on one line: its breaks read " - ".
    std::string tela06 = f06->Tela();
    // The two-character break becomes three characters, so "A\r\nB" turns into "A - B". The
    // replacement holds no break, so the search moves on and the loop ends.
    for (std::size_t i; (i = tela06.find("\r\n")) != std::string::npos;) tela06.replace(i, 2, " - ");
    const std::string topo = f06->Pasta() + "\r\n" + tela06;

    struct Caso {
        const char* nome;
        std::shared_ptr<E_Pendencia> item;
        std::string esperado;
    };
    auto comCredito = item(f06, "070010", 3);
    comCredito->TipoCredito(1);
    auto comProduto = item(f09, "070010", 0);
    comProduto->Produto(produto("123456789"));
    auto produtoMesLinha = item(f09, "070010", 4, 6, 2);
    produtoMesLinha->Produto(produto("000012345"));
    std::string tela09 = f09->Tela();
    for (std::size_t i; (i = tela09.find("\r\n")) != std::string::npos;) tela09.replace(i, 2, " - ");
    const std::string topo09 = f09->Pasta() + "\r\n" + tela09;
    const std::vector<Caso> casos{
        {"linha sem mês", item(f06, "070010", 5), topo + "\r\nLinha 5"},
        {"linha e tipo de crédito sem mês", comCredito, topo + "\r\n" + tipo->Selecao() + " - Linha 3"},
        {"mês, coluna e linha", item(f06, "070010", 7, 6, 1), topo + "\r\n" + tituloColuna + "\r\nLinha 7"},
        {"coluna sem título", item(f06, "070010", 7, 6, 4), topo + "\r\n\r\nLinha 7"},
        {"mês e linha sem coluna", item(f06, "070010", 7, 6, 0), topo + "\r\nLinha 7"},
        {"sem linha", item(f06, "070010", 0, 6, 1), topo},
        {"produto sem linha", comProduto, topo09 + "\r\nProduto - 1234567-89"},
        {"produto, mês, coluna e linha", produtoMesLinha,
         topo09 + "\r\nProduto - " + S_Produto::formataCodigoProduto("000012345") + "\r\n" + F_Servicos().Ficha()->obterNomeColuna("09A", 2) + "\r\nLinha 4"},
    };
    for (const auto& c : casos) EXPECT_EQ(relacao.montarLocalPendencia(*c.item), c.esperado) << c.nome;
}

TEST_F(RelacaoDePendencias, OrdemDePastaFichaProdutoMesColunaLinhaEDeteccao) {
    Ficha* f02 = ficha("02");
    Ficha* f06 = ficha("06A");
    Ficha* f09 = ficha("09A");
    Ficha* f25 = ficha("25B");
    E_ListaPendencias lista;
    lista.atribuirMesInicialEFinal("6", "6");
    // Found in an order that is none of the window's.
    auto p9b = item(f09, "070010", 2, 6, 1);
    p9b->Produto(produto("200000000"));
    auto p9a = item(f09, "070010", 9, 6, 1);
    p9a->Produto(produto("100000000"));
    // The number at the end of these lines is the item's one-based insertion position, the value
    // OrdenacaoListaPendencias reports.
    lista.inserir(item(f25, "070010", 1, 6, 1));  // 1
    lista.inserir(item(f06, "070010", 3, 6, 2));  // 2
    lista.inserir(p9b);                           // 3
    lista.inserir(item(f06, "070010", 3, 6, 1));  // 4
    lista.inserir(item(f02, "020010"));           // 5
    lista.inserir(p9a);                           // 6
    lista.inserir(item(f06, "070010", 3, 6, 1));  // 7: same place as 4, found later
    relacao.atribuirListaPendencias(lista);
    const std::vector<std::int16_t> esperada{5, 4, 7, 2, 6, 3, 1};
    EXPECT_EQ(relacao.OrdenacaoListaPendencias(), esperada);
    ASSERT_EQ(relacao.linhas().size(), 7u);
    EXPECT_EQ(relacao.linhas()[0].tipo, "ERRO");
    EXPECT_EQ(relacao.linhas()[1].tipo, "AVISO");
    // rfind with start position 0 can match at the beginning alone, so this is a prefix test. Row
    // 0 is item 5, the one built with message 020010.
    EXPECT_EQ(relacao.linhas()[0].descricao.rfind("020010 - ", 0), 0u);
    EXPECT_EQ(relacao.textoErros(), "Erros - 1");
    EXPECT_EQ(relacao.textoAvisos(), "Avisos - 6");
}

TEST_F(RelacaoDePendencias, ContagensLarguraEItensSemTipo) {
    Ficha* f06 = ficha("06A");
    struct Caso {
        // Three rows still get the full description width; the fourth switches to the width used
        // with scrolling.
        int itens;
        int largura;
    } casos[] = {{3, RelacaoPendencias::cLARGURA_DESCRICAO}, {4, RelacaoPendencias::cLARGURA_DESCRICAO_COM_ROLAGEM}};
    for (const auto& c : casos) {
        E_ListaPendencias lista;
        for (int i = 0; i < c.itens; ++i) lista.inserir(item(f06, "070010", i + 1));
        relacao.atribuirListaPendencias(lista);
        EXPECT_EQ(relacao.larguraDescricao(), c.largura) << c.itens;
    }
    // A message type that is neither error nor warning is not counted, but the item is shown.
    E_ListaPendencias lista;
    auto semTipo = item(f06, "070010", 1);
    // The type is changed on a copy, so the message object that came from the service keeps its
    // own type.
    auto m = std::make_shared<Mensagem>(*semTipo->Mensagem());
    m->Tipo(1);
    semTipo->Mensagem(m);
    lista.inserir(semTipo);
    lista.inserir(item(f06, "070010", 2));
    relacao.atribuirListaPendencias(lista);
    // The counter and the rows differ on purpose: one counted warning, two rows shown, and the
    // untyped item keeps its position 1 in the order.
    EXPECT_EQ(lista.QuantidadePendencias(), 1);
    EXPECT_EQ(relacao.linhas().size(), 2u);
    EXPECT_EQ(relacao.OrdenacaoListaPendencias(), (std::vector<std::int16_t>{1, 2}));
}

TEST_F(RelacaoDePendencias, MarcasDeParametroNaoAparecem) {
    auto p = item(ficha("01"), "003010");
    // Without a "#1" in the stored text, the check that the mark is gone would pass while proving
    // nothing.
    ASSERT_NE(p->Mensagem()->Descricao().find("#1"), std::string::npos);
    const std::string d = RelacaoPendencias::descricaoPendencia(*p);
    EXPECT_EQ(d.find("#1"), std::string::npos) << d;
    EXPECT_NE(d.find("\"…\""), std::string::npos) << d;
    EXPECT_EQ(d.rfind("003010 - ", 0), 0u);
}

TEST_F(RelacaoDePendencias, TextosDaChaveDoDemonstrativo) {
    struct Caso {
        V_DemonstrativoChave chave;
        std::string mesAno, situacao;
    };
    // A special-situation key: the situation's date and the end of the period are both 20090615,
    // which should read 15/06/2009 in the situation text while the month text stays JUN/2009.
    V_DemonstrativoChave evento = chaveDemonstrativo();
    evento.SituacaoEspecial("1");
    evento.DataSituacaoEspecial("20090615");
    evento.PeriodoFinal("20090615");
    auto situacao = F_Servicos().CNPJ()->obterSituacaoEspecialPorID(1);
    ASSERT_TRUE(situacao);
    const std::vector<Caso> casos{{chaveDemonstrativo(), "Mensal - JUN/2009", "Normal"},
                                  {chaveSemestral("33444555000181"), "Semestral - JUN/2009", "Normal"},
                                  {evento, "Mensal - JUN/2009", situacao->situacaoEspecial() + " - 15/06/2009"}};
    for (const auto& c : casos) {
        // The text methods take a statement and not a key, so one is created from the key of the
        // case.
        auto criado = F_Servicos().Demonstrativo()->criar(c.chave);
        ASSERT_TRUE(criado);
        EXPECT_EQ(relacao.textoCNPJ(*criado), S_CNPJ::formataCNPJ(c.chave.CNPJ()));
        EXPECT_EQ(relacao.textoMesAno(*criado), c.mesAno);
        EXPECT_EQ(relacao.textoSituacao(*criado), c.situacao);
    }
}

}  // namespace
