/*
 * Checks the service registry: how it creates its services, hands them to one another, runs the
 * routines of the layers above it and empties its slots. The slots are shared by all F_Servicos
 * objects, which is why the tests use temporaries and named registries interchangeably. For the
 * same reason the fixture empties the slots around each test. A getter on an empty slot creates an
 * unwired service, whereas inicializarServicos creates the whole set in a fixed order, wires it
 * and then calls the layers. Creation and destruction are observed through the trace lines the
 * services write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/S_Arquivo.h"
#include "core/S_BancoDeDados.h"
#include "core/S_Drive.h"
#include "core/S_Form.h"
#include "core/S_Mensagem.h"
#include "core/S_Zivuda.h"
#include "model/motor/S_Calculo.h"
#include "model/estrutura/S_Ficha.h"
#include "model/estrutura/S_Linha.h"
#include "model/estrutura/S_Pasta.h"
#include "model/estrutura/S_Perfil.h"
#include "printing/CamadaImpressao.h"
#include "printing/S_Impressao.h"
#include "reference/S_CNPJ.h"
#include "reference/S_CPF.h"
#include "reference/S_Calendario.h"
#include "reference/S_Credito.h"
#include "reference/S_Meses.h"
#include "reference/S_Produto.h"
#include "reference/S_Receita.h"
#include "reference/S_Retido.h"
#include "reference/S_TipoLogradouro.h"
#include "reference/S_UF.h"
#include "servicos/F_Servicos.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "statement/S_FormLista.h"

using namespace zezav;

namespace {

// Every test starts and ends with empty slots.
class ServicosTeste : public ::testing::Test {
protected:
    void SetUp() override {
        // The printing layer hands the registry its service's maker, as the program does.
        registrarImpressao();
        // Clears whatever a test outside this fixture may have left in the shared slots, so that
        // getters and initialization start from nothing.
        F_Servicos().finalizarServicos();
    }
    void TearDown() override { F_Servicos().finalizarServicos(); }
};

// Collects the trace lines while it lives.
class Rastreio {
public:
    // Installs a destination that captures this object and keeps the previous one. The object must
    // therefore stay where it was built, and be destroyed before anything else expects the earlier
    // destination.
    Rastreio() {
        mAnterior = definirDestinoDepuracao([this](std::string_view l) { linhas.emplace_back(l); });
    }
    // Gives the earlier destination back; otherwise later trace lines would be sent to an object
    // that no longer exists.
    ~Rastreio() { definirDestinoDepuracao(std::move(mAnterior)); }
    // Holds copies of the lines, since the views passed to the destination need not remain valid
    // after the call.
    std::vector<std::string> linhas;

private:
    std::function<void(std::string_view)> mAnterior;
};

TEST_F(ServicosTeste, DoisRegistrosDaoAMesmaInstancia) {
    // Each call goes through its own temporary registry, so equal pointers show that the slot
    // belongs to the class and outlives the object that filled it.
    auto a = F_Servicos().Ficha();
    auto b = F_Servicos().Ficha();
    EXPECT_EQ(a, b);
    F_Servicos().inicializarServicos();
    F_Servicos r1, r2;
    EXPECT_EQ(r1.Arquivo(), r2.Arquivo());
    EXPECT_EQ(r1.Linhas(), r2.Linhas());
}

TEST_F(ServicosTeste, GetterAntesDaInicializacaoDaInstanciaSemServicos) {
    F_Servicos registro;
    // Both are taken before initialization, so the getters have to create them on demand. Keeping
    // the pointers also lets the test compare them with the instances that come later.
    auto nuArquivo = registro.Arquivo();
    auto nuMeses = registro.Meses();
    EXPECT_FALSE(nuArquivo->ServicoZivuda());
    EXPECT_FALSE(nuArquivo->ServicoDrive());
    EXPECT_FALSE(nuArquivo->ServicoMensagem());
    EXPECT_FALSE(nuMeses->ServicoCalendario());

    registro.inicializarServicos();
    // Initialization puts new instances in the slots instead of wiring those already there. A
    // service fetched too early thus stays without its dependencies, and callers should fetch
    // services after initialization.
    EXPECT_NE(registro.Arquivo(), nuArquivo);
    EXPECT_NE(registro.Meses(), nuMeses);
    EXPECT_EQ(registro.Meses()->ServicoCalendario(), registro.Calendario());
    // Whoever took the earlier instance keeps it, still unwired.
    EXPECT_FALSE(nuMeses->ServicoCalendario());
}

// Every injected reference is compared by identity with the instance in the registry's slot. A
// service given an earlier or a private instance fails here just like one given nothing. A new
// injection needs its line in this list, since nothing detects an unlisted one.
TEST_F(ServicosTeste, InjecoesDaTabela) {
    F_Servicos r;
    r.inicializarServicos();

    // S_Meses and S_Calendario refer to each other, the other half being checked further down, so
    // neither can receive its partner when it is constructed: wiring has to follow creation.
    EXPECT_EQ(r.Meses()->ServicoCalendario(), r.Calendario());

    EXPECT_EQ(r.Form()->ServicoProdutos(), r.Produto());
    EXPECT_EQ(r.Form()->ServicoCreditos(), r.Credito());
    EXPECT_EQ(r.Form()->ServicoFicha(), r.Ficha());

    auto imp = r.Impressao();
    EXPECT_EQ(imp->ServicoFicha(), r.Ficha());
    EXPECT_EQ(imp->ServicoProdutos(), r.Produto());
    EXPECT_EQ(imp->ServicoCreditos(), r.Credito());
    EXPECT_EQ(imp->ServicoRetidos(), r.Retido());
    EXPECT_EQ(imp->ServicoForm(), r.Form());
    EXPECT_EQ(imp->ServicoCNPJ(), r.CNPJ());
    EXPECT_EQ(imp->ServicoTipoLogradouro(), r.TipoLogradouro());
    EXPECT_EQ(imp->ServicoMensagem(), r.Mensagem());
    EXPECT_EQ(imp->ServicoDemonstrativo(), r.Demonstrativo());
    EXPECT_EQ(imp->ServicoCalendario(), r.Calendario());
    EXPECT_EQ(imp->ServicoMeses(), r.Meses());
    EXPECT_EQ(imp->ServicoCPF(), r.CPF());

    EXPECT_EQ(r.Calculo()->ServicoFicha(), r.Ficha());

    // The transmission and file services also point at each other, which again requires both to
    // exist before either is wired.
    EXPECT_EQ(r.Zivuda()->ServicoArquivo(), r.Arquivo());
    EXPECT_EQ(r.Zivuda()->ServicoMensagem(), r.Mensagem());

    // The file service holds the registered transmission, drive and message services.
    EXPECT_EQ(r.Arquivo()->ServicoZivuda(), r.Zivuda());
    EXPECT_EQ(r.Arquivo()->ServicoDrive(), r.Drive());
    EXPECT_EQ(r.Arquivo()->ServicoMensagem(), r.Mensagem());

    EXPECT_EQ(r.BancoDeDados()->ServicoArquivo(), r.Arquivo());
    EXPECT_EQ(r.BancoDeDados()->ServicoDrive(), r.Drive());
    EXPECT_EQ(r.BancoDeDados()->ServicoMensagem(), r.Mensagem());

    EXPECT_EQ(r.Calendario()->ServicoMeses(), r.Meses());

    // This one takes the most services of all, including S_Demonstrativo, which in turn holds it
    // as its persistence.
    auto per = r.PerDemonstrativo();
    EXPECT_EQ(per->ServicoBancoDeDados(), r.BancoDeDados());
    EXPECT_EQ(per->ServicoCNPJ(), r.CNPJ());
    EXPECT_EQ(per->ServicoCPF(), r.CPF());
    EXPECT_EQ(per->ServicoTipoLogradouro(), r.TipoLogradouro());
    EXPECT_EQ(per->ServicoDrive(), r.Drive());
    EXPECT_EQ(per->ServicoCalendario(), r.Calendario());
    EXPECT_EQ(per->ServicoArquivo(), r.Arquivo());
    EXPECT_EQ(per->ServicoDemonstrativo(), r.Demonstrativo());
    EXPECT_EQ(per->ServicoProdutos(), r.Produto());
    EXPECT_EQ(per->ServicoCreditos(), r.Credito());
    EXPECT_EQ(per->ServicoFicha(), r.Ficha());
    EXPECT_EQ(per->ServicoForm(), r.Form());
    EXPECT_EQ(per->ServicoMensagem(), r.Mensagem());
    EXPECT_EQ(per->ServicoUF(), r.UF());
    EXPECT_EQ(per->ServicoZivuda(), r.Zivuda());
    EXPECT_EQ(per->ServicoCalculo(), r.Calculo());
    EXPECT_EQ(per->ServicoRetidos(), r.Retido());
    EXPECT_EQ(per->ServicoReceitas(), r.Receita());

    auto dem = r.Demonstrativo();
    EXPECT_EQ(dem->ServicoCalendario(), r.Calendario());
    // The other half of the pair: the statement service reaches its persistence through the
    // registered instance, not through one of its own.
    EXPECT_EQ(dem->PersistenciaDemonstrativo(), r.PerDemonstrativo());
    EXPECT_EQ(dem->ServicoMensagem(), r.Mensagem());
    EXPECT_EQ(dem->ServicoDrive(), r.Drive());
    EXPECT_EQ(dem->ServicoCNPJ(), r.CNPJ());
    EXPECT_EQ(dem->ServicoArquivo(), r.Arquivo());

    auto ficha = r.Ficha();
    EXPECT_EQ(ficha->ServicoCNPJ(), r.CNPJ());
    EXPECT_EQ(ficha->ServicoCredito(), r.Credito());
    EXPECT_EQ(ficha->ServicoRetido(), r.Retido());
    EXPECT_EQ(ficha->ServicoDemonstrativo(), r.Demonstrativo());
    EXPECT_EQ(ficha->ServicoForm(), r.Form());
    EXPECT_EQ(ficha->ServicoMensagem(), r.Mensagem());
    EXPECT_EQ(ficha->ServicoMeses(), r.Meses());
    EXPECT_EQ(ficha->ServicoCPF(), r.CPF());
    EXPECT_EQ(ficha->ServicoCalendario(), r.Calendario());
    EXPECT_EQ(ficha->ServicoProdutos(), r.Produto());
    EXPECT_EQ(ficha->ServicoLinha(), r.Linhas());
    EXPECT_EQ(r.Perfil()->ServicoFicha(), r.Ficha());
    EXPECT_EQ(r.Perfil()->ServicoMensagem(), r.Mensagem());

    EXPECT_EQ(r.Produto()->ServicoCalendario(), r.Calendario());
    EXPECT_EQ(r.FormLista()->ServicoDemonstrativo(), r.Demonstrativo());
}

// The expected list is the creation order itself. Adding a service or moving its creation requires
// the same change here.
TEST_F(ServicosTeste, CriacaoNaOrdemFixa) {
    const std::vector<std::string> ordem = {
        "S_UF",       "S_CPF",        "S_CNPJ",         "S_Drive",           "S_Mensagem",
        "S_Pasta",    "S_Perfil",     "S_Meses",        "S_Form",            "S_Impressao",
        "S_Calculo",  "S_Zivuda",     "S_Arquivo",      "S_BancoDeDados",    "S_Calendario",
        "P_Demonstrativo", "S_Demonstrativo", "S_Ficha", "S_Produto",        "S_Credito",
        "S_Retido",   "S_Receita",    "S_Linha",        "S_FormLista",       "S_TipoLogradouro"};
    std::vector<std::string> criados;
    {
        // The collector lives only in this block, so the previous trace destination is back in
        // place before the final comparison.
        Rastreio rastreio;
        F_Servicos().inicializarServicos();
        // Keeps only the lines that are exactly the start line of a listed service, in the order
        // they were written. The registry's own lines and other messages are ignored.
        for (const auto& l : rastreio.linhas) {
            for (const auto& nome : ordem)
                if (l == ">>>>> " + nome + " INÍCIO") criados.push_back(nome);
        }
        // The registry's own start and end lines must enclose everything else, so no service is
        // created outside the traced initialization.
        EXPECT_EQ(rastreio.linhas.front(), ">>>>> F_Servicos INÍCIO - 0");
        EXPECT_EQ(rastreio.linhas.back(), "<<<<< F_Servicos FIM - 0");
    }
    // Comparing whole vectors catches a service created twice or not at all, as well as one
    // created out of order.
    EXPECT_EQ(criados, ordem);
}

TEST_F(ServicosTeste, FinalizarEsvaziaTodasAsVagas) {
    F_Servicos r;
    r.inicializarServicos();
    // Pointers to void let services of different types share one vector. Holding them also keeps
    // the old instances alive, so a new service cannot be given an old one's address and the
    // inequality checks below are meaningful.
    const std::vector<std::shared_ptr<void>> antes = {
        r.Arquivo(), r.Calculo(), r.Calendario(), r.CNPJ(),  r.CPF(),    r.Demonstrativo(), r.PerDemonstrativo(),
        r.Drive(),   r.Ficha(),   r.Form(),       r.FormLista(), r.Impressao(), r.Mensagem(), r.Meses(),
        r.Pasta(),   r.Perfil(),  r.Produto(),    r.Credito(), r.Retido(), r.Receita(),   r.Zivuda(),
        r.UF(),      r.Linhas(),  r.BancoDeDados(), r.TipoLogradouro()};
    r.finalizarServicos();
    // Emptying drops the registry's reference only: the services keep what they were given.
    EXPECT_TRUE(std::static_pointer_cast<S_Arquivo>(antes[0])->ServicoZivuda());
    // Must list the getters in the same order as above, because the loop compares the two vectors
    // by index. Calling them after the slots were emptied creates the services again.
    const std::vector<std::shared_ptr<void>> depois = {
        r.Arquivo(), r.Calculo(), r.Calendario(), r.CNPJ(),  r.CPF(),    r.Demonstrativo(), r.PerDemonstrativo(),
        r.Drive(),   r.Ficha(),   r.Form(),       r.FormLista(), r.Impressao(), r.Mensagem(), r.Meses(),
        r.Pasta(),   r.Perfil(),  r.Produto(),    r.Credito(), r.Retido(), r.Receita(),   r.Zivuda(),
        r.UF(),      r.Linhas(),  r.BancoDeDados(), r.TipoLogradouro()};
    // Guards against a getter being dropped from the list: one slot for each of the 25 services in
    // the creation order test.
    ASSERT_EQ(antes.size(), 25u);
    for (std::size_t i = 0; i < antes.size(); ++i) EXPECT_NE(antes[i], depois[i]) << "vaga " << i;
    // Each getter filled its slot afresh, unwired.
    EXPECT_FALSE(r.Arquivo()->ServicoDrive());
}

// A layer above the registry wires its services after the registry's own wiring, in the order
// the layers were registered; registering a name again replaces its routine.
std::vector<std::string>& ordemCamadas() {
    // Static because the layer routines stay registered in the class after the test ends, so what
    // they write to has to outlive the test body.
    static std::vector<std::string> o;
    return o;
}

TEST_F(ServicosTeste, CamadasSuperioresRodamDepoisDaFiacaoNaOrdemDeRegistro) {
    ordemCamadas().clear();
    // Records whether the form service already has its sheet service when the layer runs, which is
    // how the test tells before the wiring from after it. This first routine is replaced below, so
    // none of its texts may appear.
    F_Servicos::registrarCamada("teste-a", [](F_Servicos& r) {
        ordemCamadas().push_back(r.Form()->ServicoFicha() == r.Ficha() ? "a depois da fiação" : "a antes");
    });
    F_Servicos::registrarCamada("teste-b", [](F_Servicos&) { ordemCamadas().push_back("b"); });
    F_Servicos::registrarCamada("teste-a", [](F_Servicos& r) {
        ordemCamadas().push_back(r.Form()->ServicoFicha() == r.Ficha() ? "a2 depois da fiação" : "a2 antes");
    });
    F_Servicos().inicializarServicos();
    // "teste-a" was registered first and keeps that place when its routine is replaced, so the new
    // routine still runs before "teste-b", and each name runs once.
    EXPECT_EQ(ordemCamadas(), (std::vector<std::string>{"a2 depois da fiação", "b"}));
    // Replaces both routines with empty ones, so that later initializations in the same process no
    // longer write to the list.
    F_Servicos::registrarCamada("teste-a", [](F_Servicos&) {});
    F_Servicos::registrarCamada("teste-b", [](F_Servicos&) {});
}

TEST_F(ServicosTeste, ServicoSemDependentesEhLiberado) {
    F_Servicos().inicializarServicos();
    // Starts collecting after the services exist, so the lines gathered belong to the emptying of
    // the slots.
    Rastreio rastreio;
    F_Servicos().finalizarServicos();
    // Looks for the exact end line of a service. Its presence shows that the instance was really
    // destroyed and not merely dropped by the registry while another service kept it alive.
    auto fim = [&](const std::string& nome) {
        return std::find(rastreio.linhas.begin(), rastreio.linhas.end(), "<<<<< " + nome + " FIM") != rastreio.linhas.end();
    };
    // Nobody else holds these: emptying the slot ends them.
    EXPECT_TRUE(fim("S_Pasta"));
    EXPECT_TRUE(fim("S_Perfil"));
    EXPECT_TRUE(fim("S_FormLista"));
}

}  // namespace
