// The import's record loader on statements built from the shipped tables: the older line
// layouts and their line-5 rule, the renumbered retained records, the line states of the
// record's own month and block, refused values, and the defaults of fields no check reads.

#include "AmbienteImportacao.h"
#include "DemonstrativosImportacao.h"
#include "RegistrosImportacaoTeste.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/Perfil.h"

namespace zezav::teste {
namespace {

class CargaImportacao : public AmbienteImportacao {
protected:
    // Every line of a line sheet typed by the user in every month and column, so that the
    // loader writes each one (the sheet's own formulas are dropped with the old states).
    static void todasDigitaveis(Demonstrativo& d, const std::string& ficha, const std::string& naoDigitaveis = {}) {
        auto* loja = dynamic_cast<E_FichaGenericoColunas*>(d.ConteudoFicha(ficha));
        ASSERT_TRUE(loja) << ficha;
        std::vector<int> itens;
        std::string lc;
        for (const auto& e : *d.Perfil()->ObterFichaPorNumero(ficha)->Linhas()) {
            itens.push_back(e.valor->Item());
            lc += (e.valor->Item() < 10 ? "0" : "") + std::to_string(e.valor->Item()) + " ";
        }
        loja->definirTiposDasLinhas(itens, "00", [&](int, int, ColecaoOperacoes&, ListasLinhas& l) {
            l.LC = lc;
            l.LCNA = naoDigitaveis;
        });
    }
    // Loads records (record 1 of the file is a header) one by one; the items they gave.
    std::vector<ItemImportacao> carregar(Demonstrativo& d, int versao, const std::vector<std::string>& registros,
                                         int contadorRetidos = 0) {
        std::string texto = "CABECALHO\r\n";
        for (const auto& r : registros) texto += r + "\r\n";
        const ArquivoImportacao arquivo(texto);
        E_ListaPendenciasImportacao lista;
        for (int n = 2; n <= arquivo.Quantidade(); ++n)
            importacao->carregarRegistroFichaImportacao(arquivo.Registro(n), d, versao, arquivo, n, contadorRetidos, lista);
        return itensImportacao(lista);
    }
    static std::string valorDaFicha(const Demonstrativo& d, const std::string& ficha, int mes, int coluna, int linha) {
        auto* loja = dynamic_cast<E_FichaGenericoColunas*>(d.ConteudoFicha(ficha));
        return loja ? loja->Valores(mes, coluna, linha) : "(sem ficha)";
    }
};

// A line record whose value n (from 1) is n,00 (n + deslocar), in the month and column given.
std::string registroNumerado(const std::string& ficha, const std::string& mes, const std::string& coluna, int deslocar = 0) {
    RegistroTeste r = registroLinha(ficha, mes, coluna);
    for (int n = 1; n <= cLINHAS_REGISTRO_FICHA; ++n)
        r.valor(n + 3, std::to_string(n + deslocar) + ",00");
    return r.texto();
}

// Which value of its record each line takes, by sheet and layout version, written out from the
// older layouts' line tables; 0 is the amount zero. The table the loader uses is checked
// against these rows, and so is the line-5 rule of the summaries of the non-cumulative regime.
TEST_F(CargaImportacao, LeiautesAntigosLinhaCincoERetidosRenumerados) {
    struct Caso {
        std::string ficha;
        int versao;
        std::string coluna;
        std::vector<int> valorDaLinha;  // [L - 1]: the value line L takes
    };
    // The values of the first lines, then values de..ate on the lines that follow, then the rest.
    const auto linhas = [](std::vector<int> inicio, int de, int ate, std::vector<int> fim) {
        for (int v = de; v <= ate; ++v) inicio.push_back(v);
        inicio.insert(inicio.end(), fim.begin(), fim.end());
        return inicio;
    };
    const auto identidade = [&](int n) { return linhas({}, 1, n, {}); };
    const std::vector<Caso> casos = {
        {"06B", 130, "02", linhas({}, 1, 12, {0, 13, 14, 15, 16, 17})},
        {"16B", 100, "03", linhas({}, 1, 12, {0, 13, 14, 15, 16, 17})},
        {"06B", 200, "02", identidade(18)},
        {"15A", 120, "01", linhas({1, 2, 21, 3, 22}, 4, 20, {23, 24})},
        {"25A", 120, "01", linhas({1, 2, 20, 3, 21}, 4, 19, {22, 23})},
        {"15A", 240, "01", identidade(24)},
        // Line 5 of column 1 follows the rule below; with no record of column 2 after it, its own.
        {"15B", 130, "01", linhas({1, 2, 29, 3, 30}, 4, 27, {28, 31, 32})},
        {"25B", 130, "01", linhas({1, 2, 28, 3, 29}, 4, 27, {30, 31})},
        // In column 2 line 5 is zero.
        {"15B", 110, "02", linhas({1, 2, 29, 3, 0}, 4, 27, {28, 31, 32})},
        {"25B", 110, "02", linhas({1, 2, 28, 3, 0}, 4, 27, {30, 31})},
        {"25B", 210, "02", identidade(31)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ficha + " " + std::to_string(c.versao) + " coluna " + c.coluna);
        const bool resumoCumulativo = c.ficha == "15A" || c.ficha == "25A";
        auto d = servico->criarEmMemoria(resumoCumulativo ? chaveFamilia("1", "0", "3", "0", "1") : chaveDemonstrativo());
        ASSERT_TRUE(d);
        todasDigitaveis(*d, c.ficha);
        EXPECT_TRUE(carregar(*d, c.versao, {registroNumerado(c.ficha, "06", c.coluna)}).empty());
        const int coluna = std::stoi(c.coluna);
        for (std::size_t l = 0; l < c.valorDaLinha.size(); ++l)
            EXPECT_EQ(valorDaFicha(*d, c.ficha, 1, coluna, static_cast<int>(l) + 1),
                      std::to_string(c.valorDaLinha[l]) + ",00")
                << "linha " << l + 1;
    }

    // The line-5 rule: the value of the record that follows only when it is the column-2 record
    // of the same sheet and month.
    struct CasoLinha5 {
        std::string descricao;
        std::vector<std::string> seguintes;
        std::string esperado;
    };
    const std::vector<CasoLinha5> linha5 = {
        {"coluna 2 do mesmo mês", {registroNumerado("15B", "06", "02", 100)}, "130,00"},
        {"último registro", {}, "30,00"},
        {"linha vazia depois", {"   "}, "30,00"},
        {"outra ficha", {registroNumerado("25B", "06", "02", 100)}, "30,00"},
        {"outro mês", {registroNumerado("15B", "07", "02", 100)}, "30,00"},
        {"coluna que a ficha não tem", {registroNumerado("15B", "06", "03", 100)}, "30,00"},
    };
    for (const auto& c : linha5) {
        SCOPED_TRACE(c.descricao);
        auto d = servico->criarEmMemoria(chaveDemonstrativo());
        ASSERT_TRUE(d);
        todasDigitaveis(*d, "15B");
        std::vector<std::string> registros{registroNumerado("15B", "06", "01")};
        registros.insert(registros.end(), c.seguintes.begin(), c.seguintes.end());
        carregar(*d, 130, registros);
        EXPECT_EQ(valorDaFicha(*d, "15B", 1, 1, 5), c.esperado);
    }

    // Retained records: up to layout 210 the order is the running count of the file's records
    // of sheet 30 and every field stands one place to the left; from 211 on, the record's own
    // order, or the count when it holds no number.
    struct CasoRetido {
        int versao;
        std::string ordem;  // as the record holds it
        int contador;
        std::string esperado;
    };
    const std::vector<CasoRetido> retidos = {
        {210, "999", 3, "3"}, {130, "007", 1, "1"}, {220, "0007", 5, "7"}, {240, "AB12", 4, "4"}};
    for (const auto& c : retidos) {
        SCOPED_TRACE("versão " + std::to_string(c.versao) + " ordem " + c.ordem);
        auto d = servico->criarEmMemoria(chaveDemonstrativo());
        ASSERT_TRUE(d);
        RegistroTeste r(c.versao <= 210 ? FamiliaRegistro::RetidoAte210 : FamiliaRegistro::Retido, "R30");
        r.campo("CNPJPagadora", "11444777000161").campo("CodReceita", "5952").campo("BaseCalculo", "10,00")
            .campo("PisPasepRetido", "1,00").campo("CofinsRetida", "2,00").bruto("Ordem", c.ordem);
        EXPECT_TRUE(carregar(*d, c.versao, {r.texto()}, c.contador).empty());
        auto lista = d->RetidosSelecionados("30");
        ASSERT_TRUE(lista && lista->Count() == 1);
        const E_Retido& ret = *lista->Item(1);
        EXPECT_EQ(ret.Ordem(), c.esperado);
        EXPECT_EQ(ret.CNPJPagadora(), "11444777000161");
        EXPECT_EQ(ret.CodReceita(), "5952");
        EXPECT_EQ(ret.BaseCalculo(), "10,00");
        EXPECT_EQ(ret.CofinsRetida(), "2,00");
    }
}

// A record's lines follow their own states: line b x 100 + k of a credit-control block (not
// the first block's line k), and the record's month of a semiannual statement (not the first).
TEST_F(CargaImportacao, EstadosDaPropriaLinhaEDoProprioMes) {
    auto d = servico->criarEmMemoria(chaveDemonstrativo());
    ASSERT_TRUE(d);
    auto* controle = dynamic_cast<E_FichaGenericoColunas*>(d->ConteudoFicha("14"));
    ASSERT_TRUE(controle);
    std::vector<int> itens;
    for (const auto& e : *d->Perfil()->ObterFichaPorNumero("14")->Linhas()) itens.push_back(e.valor->Item());
    // Block 1 typed throughout; in block 3 line 302 is computed.
    controle->definirTiposDasLinhas(itens, "00", [&](int, int, ColecaoOperacoes&, ListasLinhas& l) {
        for (int b = 1; b <= 8; ++b)
            for (int k = 1; k <= 14; ++k)
                if (b * 100 + k != 302) l.LC += std::to_string(b * 100 + k) + " ";
        l.LCNA = "302";
    });
    RegistroTeste r(FamiliaRegistro::ControleCredito, "R14");
    r.campo("Bloco", "03").campo("Mes", "06").campo("Coluna", "01");
    for (int k = 1; k <= 14; ++k) r.campo(campoLinha(k), std::to_string(k) + ",00");
    EXPECT_TRUE(carregar(*d, 240, {r.texto()}).empty());
    EXPECT_EQ(valorDaFicha(*d, "14", 1, 1, 301), "1,00");
    EXPECT_EQ(valorDaFicha(*d, "14", 1, 1, 302), "0,00");
    EXPECT_EQ(valorDaFicha(*d, "14", 1, 1, 314), "14,00");
    EXPECT_EQ(valorDaFicha(*d, "14", 1, 1, 102), "0,00");

    // July to December: a record of September lands in month 3, by September's states.
    V_DemonstrativoChave semestral = chaveSemestral();
    semestral.MesAno("200912");
    semestral.PeriodoInicial("20090701");
    semestral.PeriodoFinal("20091231");
    auto s = servico->criarEmMemoria(semestral);
    ASSERT_TRUE(s);
    auto* loja = dynamic_cast<E_FichaGenericoColunas*>(s->ConteudoFicha("06A"));
    ASSERT_TRUE(loja);
    std::vector<int> linhas06A;
    for (const auto& e : *s->Perfil()->ObterFichaPorNumero("06A")->Linhas()) linhas06A.push_back(e.valor->Item());
    loja->definirTiposDasLinhas(linhas06A, "00", [](int mes, int, ColecaoOperacoes&, ListasLinhas& l) {
        l.LC = mes == 3 ? "01 02" : "02";
        l.LCNA = mes == 3 ? "" : "01";
    });
    EXPECT_TRUE(carregar(*s, 240, {registroNumerado("06A", "09", "01")}).empty());
    EXPECT_EQ(valorDaFicha(*s, "06A", 3, 1, 1), "1,00");
    EXPECT_EQ(valorDaFicha(*s, "06A", 3, 1, 2), "2,00");
    EXPECT_EQ(valorDaFicha(*s, "06A", 1, 1, 1), "0,00");
}

// What the statement refuses, and fields no check reads, give an item or a default: never a
// failure of the whole import.
TEST_F(CargaImportacao, RecusasEPadroesSemFalhaDaImportacao) {
    auto d = servico->criarEmMemoria(chaveDemonstrativo());
    ASSERT_TRUE(d);
    // Lines 1 and 2 of 06A add into line 14: the second maximum amount overflows the total, so
    // the statement refuses it and keeps the first.
    RegistroTeste linha = registroLinha("06A", "06", "01");
    linha.valor(4, "999999999999,99").valor(5, "999999999999,99").brutoValor(17, "ABCDEFGHIJKLMN");
    const auto itens = carregar(*d, 240, {linha.texto()});
    const std::string tipo06A = "R06A";
    EXPECT_EQ(itens, (std::vector<ItemImportacao>{{"900140", 2, tipo06A, "05"}}))
        << "a field that is no number on a computed line (14) is never read";
    EXPECT_EQ(valorDaFicha(*d, "06A", 1, 1, 1), "999999999999,99");
    EXPECT_EQ(valorDaFicha(*d, "06A", 1, 1, 2), "0,00");

    // Credits: an order that is no number takes the next place; an event of blanks has no
    // caption, one of the list its caption; a type no table lists leaves its captions empty.
    RegistroTeste c1(FamiliaRegistro::ListaCredito, "R13A");
    c1.campo("Mes", "06").campo("Ano", "2009").campo("CodTipoCredito", "1").bruto("Ordem", "X7Z").bruto("IDEvento", "  ");
    RegistroTeste c2(FamiliaRegistro::ListaCredito, "R13A");
    c2.campo("Mes", "05").campo("Ano", "2009").campo("CodTipoCredito", "X").campo("Ordem", "012").campo("IDEvento", "02");
    EXPECT_TRUE(carregar(*d, 240, {c1.texto(), c2.texto()}).empty());
    auto creditos = d->CreditosSelecionados("13A");
    ASSERT_TRUE(creditos);
    ASSERT_EQ(creditos->Count(), 2);
    const auto& a = *creditos->Item(1);  // type "1" before "X"
    const auto& b = *creditos->Item(2);
    EXPECT_EQ(a.Ordem(), "1");
    EXPECT_EQ(a.Evento(), "");
    EXPECT_FALSE(a.TipoCredito().empty());
    EXPECT_EQ(b.Ordem(), "12");
    EXPECT_EQ(b.Evento(), "Fusão");
    EXPECT_EQ(b.TipoCredito(), "");
    EXPECT_EQ(b.RegimeApuracao(), "");

    // A product the table lacks is announced in a plain box, with its code as the record holds
    // it, and left out.
    RegistroTeste produto(FamiliaRegistro::CadastroProduto, "R04A");
    produto.campo("Codigo", "099999999");
    caixa->exibidas.clear();
    EXPECT_TRUE(carregar(*d, 240, {produto.texto()}).empty());
    ASSERT_EQ(caixa->exibidas.size(), 1u);
    EXPECT_EQ(caixa->exibidas[0].texto,
              "Produto \"099999999\" anteriormente cadastrado será removido pois sua vigência está inválida.");
    EXPECT_EQ(caixa->exibidas[0].estilo, Botao::cOK_APENAS | Botao::cINFORMACAO);
    EXPECT_EQ(caixa->exibidas[0].titulo, std::string(Programa::cNOME));
    EXPECT_EQ(dynamic_cast<E_FichaSelecaoProdutos*>(d->ConteudoFicha("04A"))->ProdutosSelecionados().Count(), 0);
}

}  // namespace
}  // namespace zezav::teste
