// The daily update notice: the feed check's state machine over a scripted request.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/ICaixaMensagem.h"
#include "shell/VerificacaoRSS.h"

using namespace zezav;

namespace {

struct HttpRoteiro : IHttp {
    std::vector<std::string> pedidos;
    // iniciar sets pronto to 1; the tests then raise it to 3, which only changes the label, and to
    // 4, which makes the check evaluate the answer.
    int pronto = 0, codigo = 200;
    std::string corpo;
    bool falharAoIniciar = false;
    int abortos = 0;
    void iniciar(const std::string& e) override {
        // Thrown before the address is recorded, so a failed start leaves pedidos empty and pronto
        // at 0.
        if (falharAoIniciar) throw std::runtime_error("sem rede");
        pedidos.push_back(e);
        pronto = 1;
    }
    int estadoPronto() const override { return pronto; }
    int status() const override { return codigo; }
    std::string resposta() const override { return corpo; }
    void abortar() override { ++abortos; }
};

struct VisorRoteiro : IVisorVerificacao {
    // Starts with one text so that status() can call back() before the check has written anything.
    std::vector<std::string> textos{"Verificando..."};
    bool ligado = false;
    void status(const std::string& t) override { textos.push_back(t); }
    std::string status() const override { return textos.back(); }
    void temporizador(bool l) override { ligado = l; }
};

// The second item has an old date and no comments, so the expected results hold only if the first
// item is the one read. The arguments go in unescaped: an & or < in them would break the XML.
std::string feed(const std::string& data, const std::string& comentarios, const std::string& link) {
    return "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Zezav</title><item><title>Novidades</title>"
           "<link>" + link + "</link><pubDate>" + data + "</pubDate><comments>" + comentarios +
           "</comments></item><item><pubDate>01/01/1999</pubDate></item></channel></rss>";
}

// The check keeps pointers to http and visor, and its callbacks capture this, so a fixture must
// stay where it was built. The member v is declared last and is therefore destroyed before what it
// points to.
struct Verificacao {
    HttpRoteiro http;
    VisorRoteiro visor;
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    std::vector<std::string> abertos;
    std::map<std::string, std::string> ini{{"URLRSS", "https://www.zevalia.example/rss.xml"},
                                           {"DATAVERSAO", "01/04/2010"}};
    std::unique_ptr<VerificacaoRSS> v;

    explicit Verificacao(std::string versaoDesenvolvimento = "   ") {
        VerificacaoRSS::Dependencias d;
        d.http = &http;
        d.visor = &visor;
        d.caixa = caixa;
        d.abrirEndereco = [this](const std::string& e) { abertos.push_back(e); };
        // A key missing from the map reads as an empty text, and operator[] adds it.
        d.lerIni = [this](const std::string& k) { return ini[k]; };
        d.versao = "240";
        d.versaoDesenvolvimento = std::move(versaoDesenvolvimento);
        v = std::make_unique<VerificacaoRSS>(std::move(d));
    }
    // Starts the check and lets the feed answer with the document.
    void responder(const std::string& documento, int codigo = 200) {
        // Must come before pronto is set, because iniciar puts it back to 1. The two ticks then
        // see 3 and 4 in turn, and any box is shown inside the second one.
        v->verificarRSS();
        http.corpo = documento;
        http.codigo = codigo;
        http.pronto = 3;
        v->tique();
        http.pronto = 4;
        v->tique();
    }
};

TEST(VerificacaoRSS, EnviaOPedidoEAguarda) {
    Verificacao c;
    c.v->verificarRSS();
    EXPECT_EQ(c.http.pedidos, std::vector<std::string>{"https://www.zevalia.example/rss.xml"});
    EXPECT_EQ(c.v->estado(), 1);
    EXPECT_TRUE(c.visor.ligado);
    EXPECT_EQ(c.visor.status(), "Obtendo Zezav RSS. Por favor, aguarde...");
    c.http.pronto = 3;
    c.v->tique();
    EXPECT_EQ(c.visor.status(), "Conexão estabelecida, efetuando download...");
    EXPECT_EQ(c.v->estado(), 1);
}

TEST(VerificacaoRSS, SemEnderecoNadaEhPedido) {
    Verificacao c;
    // An empty address leaves the check idle: no request, no timer.
    c.ini["URLRSS"] = "";
    c.v->verificarRSS();
    EXPECT_TRUE(c.http.pedidos.empty());
    EXPECT_EQ(c.v->estado(), 0);
    EXPECT_FALSE(c.visor.ligado);
}

struct CasoFeed {
    const char* nome;
    std::string versaoDesenvolvimento;
    std::string data, comentarios;
    std::vector<int> respostas;     // answers of the boxes
    std::vector<std::string> caixas;  // titles of the boxes shown
    std::string status;             // the label at the end
    int estado;                     // the state at the end
};
// googletest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const CasoFeed& c, std::ostream* os) { *os << c.nome; }

class Feed : public ::testing::TestWithParam<CasoFeed> {};

TEST_P(Feed, Avaliacao) {
    const auto& p = GetParam();
    Verificacao c(p.versaoDesenvolvimento);
    for (int r : p.respostas) c.caixa->respostas.push_back(r);
    c.responder(feed(p.data, p.comentarios, "https://www.zevalia.example/tabelas.zip"));
    std::vector<std::string> titulos;
    for (const auto& e : c.caixa->exibidas) titulos.push_back(e.titulo);
    EXPECT_EQ(titulos, p.caixas);
    EXPECT_EQ(c.v->estado(), p.estado);
    // An empty status in a case means the label is not checked.
    if (!p.status.empty()) {
        EXPECT_EQ(c.visor.status(), p.status);
    }
    // A complete answer ends in state 0 or 2, and the timer may stay on only for 2, which needs
    // one more tick.
    EXPECT_EQ(c.visor.ligado, p.estado == 2);
    EXPECT_TRUE(c.abertos.empty());
}

// The installed tables are dated 01/04/2010, which is 20100401. 31/03/2010 gives 20100331 and is
// older, 02/04/2010 gives 20100402 and is newer. 01/05/2009 gives 20090501, older, although as
// text it would sort after 01/04/2010. Blank development versions match 000 in the feed, while 002
// matches only 002.
INSTANTIATE_TEST_SUITE_P(
    Casos, Feed,
    ::testing::Values(
        // A newer program: only its notice, the tables are not looked at.
        CasoFeed{"ProgramaNovo", "   ", "31/12/2030", "241-000", {}, {"Atualizar Zezav"}, "Atualização interrompida.", 0},
        // An older program in the feed: on to the development versions and the dates.
        CasoFeed{"ProgramaAntigoTabelasVelhas", "   ", "31/03/2010", "239-000", {}, {}, "Zezav RSS lido com sucesso.", 0},
        CasoFeed{"MesmaVersaoTabelasVelhas", "   ", "31/03/2010", "240-000", {}, {}, "Zezav RSS lido com sucesso.", 0},
        CasoFeed{"MesmaData", "   ", "01/04/2010", "240-000", {}, {}, "Zezav RSS lido com sucesso.", 0},
        // Another development version: read, no notice.
        CasoFeed{"OutraVersaoDeDesenvolvimento", "   ", "02/04/2010", "240-002", {}, {}, "Zezav RSS lido com sucesso.", 0},
        CasoFeed{"MesmaVersaoDeHomologacao", "002", "02/04/2010", "240-002", {Botao::cNAO},
                 {"Atualizar Tabelas Base Zezav"}, "Atualização interrompida.", 0},
        // Newer tables: the question; No ends, Yes waits for the next tick.
        CasoFeed{"TabelasNovasNao", "   ", "02/04/2010", "240-000", {Botao::cNAO}, {"Atualizar Tabelas Base Zezav"},
                 "Atualização interrompida.", 0},
        CasoFeed{"TabelasNovasSim", "   ", "02/04/2010", "240-000", {Botao::cSIM}, {"Atualizar Tabelas Base Zezav"}, "", 2},
        // Dates compared as yyyymmdd numbers, never as texts.
        CasoFeed{"DataComoNumero", "   ", "01/05/2009", "240-000", {}, {}, "Zezav RSS lido com sucesso.", 0}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(VerificacaoRSS, SimAbreOLinkNoProximoTique) {
    Verificacao c;
    // Queued before responder, since the box asks for its answer during the last tick there.
    c.caixa->respostas.push_back(Botao::cSIM);
    c.responder(feed("02/04/2010", "240-000", "https://www.zevalia.example/tabelas.zip"));
    ASSERT_EQ(c.caixa->exibidas.size(), 1u);
    EXPECT_EQ(c.caixa->exibidas[0].texto,
              "Existem novas Tabelas Base do Zezav disponíveis.\r\n(Data:02/04/2010 URL:"
              "https://www.zevalia.example/tabelas.zip).\r\nDeseja fazer o download da nova versão? Após o download "
              "você deverá utilizar a opção Atualizar Tabelas do menu Ferramentas para efetuar a atualização.");
    EXPECT_EQ(c.caixa->exibidas[0].estilo, Botao::cSIM_NAO | Botao::cPERGUNTA);
    EXPECT_TRUE(c.abertos.empty());
    c.v->tique();
    EXPECT_EQ(c.abertos, std::vector<std::string>{"https://www.zevalia.example/tabelas.zip"});
    EXPECT_EQ(c.v->estado(), 0);
    EXPECT_FALSE(c.visor.ligado);
    // A further tick must not open the link again.
    c.v->tique();
    EXPECT_EQ(c.abertos.size(), 1u);
}

TEST(VerificacaoRSS, SoUmEnderecoWebEhAberto) {
    // Yes is answered for each link, so only the address check keeps it from being opened; the
    // state still returns to 0 and the timer stops.
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "http://", "https://a b/"}) {
        Verificacao c;
        c.caixa->respostas.push_back(Botao::cSIM);
        c.responder(feed("02/04/2010", "240-000", link));
        c.v->tique();
        EXPECT_TRUE(c.abertos.empty()) << link;
        EXPECT_EQ(c.v->estado(), 0) << link;
        EXPECT_FALSE(c.visor.ligado) << link;
    }
    // The scheme may be in capitals, and a port, a query or a bracketed IPv6 host is accepted.
    for (const char* bom : {"http://zevalia.example", "HTTPS://www.zevalia.example:8443/t.zip?v=2", "http://[::1]/x"})
        EXPECT_TRUE(enderecoWebValido(bom)) << bom;
    // Refused here are a port without a host, a user part, another scheme, a line break and an
    // empty text.
    for (const char* ruim : {"https://:80/", "https://usuario@outro/", "ftp://x/", "http://x/\r\ny", ""})
        EXPECT_FALSE(enderecoWebValido(ruim)) << ruim;
}

TEST(VerificacaoRSS, QualquerFalhaEncerraAVerificacao) {
    struct Caso {
        const char* nome;
        std::string corpo;
        int codigo;
    };
    // The 404 case carries program 241, newer than 240, so a box would appear if the body were
    // read despite the status code.
    const Caso casos[] = {
        {"NaoEncontrado", feed("02/04/2010", "241-000", "https://x.example/"), 404},
        {"SemResposta", "", 0},
        {"NaoEhXml", "<html><body>erro", 200},
        {"SemComentarios", "<rss><channel><item><pubDate>02/04/2010</pubDate><link>x</link></item></channel></rss>", 200},
        {"ComentarioSemHifen", feed("02/04/2010", "240", "https://x.example/"), 200},
        {"VersaoNaoNumerica", feed("02/04/2010", "dois-000", "https://x.example/"), 200},
        {"DataInvalida", feed("abril", "240-000", "https://x.example/"), 200},
    };
    for (const auto& caso : casos) {
        Verificacao c;
        c.responder(caso.corpo, caso.codigo);
        EXPECT_EQ(c.v->estado(), 0) << caso.nome;
        EXPECT_FALSE(c.visor.ligado) << caso.nome;
        EXPECT_EQ(c.visor.status(), "Atualização interrompida.") << caso.nome;
        EXPECT_TRUE(c.caixa->exibidas.empty()) << caso.nome;
        // Nothing is retried at the next ticks.
        c.v->tique();
        c.v->tique();
        EXPECT_EQ(c.http.pedidos.size(), 1u) << caso.nome;
    }
    Verificacao semRede;
    // The exception from iniciar must be handled inside verificarRSS; if it escaped, the test
    // would fail.
    semRede.http.falharAoIniciar = true;
    semRede.v->verificarRSS();
    EXPECT_EQ(semRede.v->estado(), 0);
    EXPECT_FALSE(semRede.visor.ligado);
}

TEST(VerificacaoRSS, TiqueComACaixaAbertaNaoReavalia) {
    Verificacao c;
    // The box stays "open" while more ticks arrive.
    struct CaixaQueTica : ICaixaMensagem {
        Verificacao* c;
        int exibicoes = 0;
        // Runs inside the tick that is evaluating the answer, with pronto still 4. If the nested
        // ticks evaluated it again, they would call exibir again and exibicoes would pass 1.
        int exibir(const std::string&, int, const std::string&) override {
            ++exibicoes;
            c->v->tique();
            c->v->tique();
            return Botao::cNAO;
        }
    };
    auto caixa = std::make_shared<CaixaQueTica>();
    caixa->c = &c;
    // abrirEndereco stays unset because the box answers No and no link is opened.
    VerificacaoRSS::Dependencias d;
    d.http = &c.http;
    d.visor = &c.visor;
    d.caixa = caixa;
    d.lerIni = [&c](const std::string& k) { return c.ini[k]; };
    d.versao = "240";
    d.versaoDesenvolvimento = "   ";
    // Replaces the check built by the fixture with one that uses this box but the same http and
    // visor, so responder still drives it.
    c.v = std::make_unique<VerificacaoRSS>(std::move(d));
    c.responder(feed("02/04/2010", "240-000", "https://x.example/t.zip"));
    EXPECT_EQ(caixa->exibicoes, 1);
    EXPECT_EQ(c.v->estado(), 0);
}

TEST(VerificacaoRSS, CancelarInterrompeOPedido) {
    Verificacao c;
    c.v->verificarRSS();
    c.v->cancelar();
    // The scripted abortar only counts, so the return to state 0 and the stopped timer come from
    // cancelar itself.
    EXPECT_EQ(c.http.abortos, 1);
    EXPECT_EQ(c.v->estado(), 0);
    EXPECT_FALSE(c.visor.ligado);
}

}  // namespace
