// The four statement print commands through the application's command door, on the recording
// printer, behind a scripted progress window, with the print dialog played by a script over
// the dialog's own rules.
#include <gtest/gtest.h>

#include <filesystem>

#include "comum/JanelaImpressaoRoteiro.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "printing/A_ImprimirDemonstrativo.h"
#include "printing/CamadaImpressao.h"
#include "printing/ImpressoraRegistro.h"
#include "printing/ModeloImprimirDemonstrativo.h"
#include "printing/S_Impressao.h"
#include "shell/Demonstrativos.h"
#include "shell/TesteShell.h"
#include "statement/Demonstrativo.h"

namespace {

using namespace zezav;
namespace fs = std::filesystem;
using M = MenuOpcoes;
using Estado = ImpressoraRegistro::EstadoDocumento;

// The print dialog as a user plays it: escolher works the dialog's rules.
struct DialogoRoteiro : IDialogoImprimirDemonstrativo {
    // A reference to the fixture's function, not a copy: the command creates the dialog later and
    // finds whatever the test has set by then.
    std::function<void(ModeloImprimirDemonstrativo&)>& escolher;
    ModeloImprimirDemonstrativo modelo;
    explicit DialogoRoteiro(std::function<void(ModeloImprimirDemonstrativo&)>& e) : escolher(e) {}
    void AtribuirPastas(const Colecao<Pasta*>& pastas) override { modelo.AtribuirPastas(pastas); }
    void AtribuirLista(const ColecaoDemonstrativosLista& lista) override { modelo.AtribuirLista(lista); }
    void exibirModal() override {
        // With no script the dialog returns without ok, which is the same as a user closing it.
        if (escolher) escolher(modelo);
    }
    // The selections are read from the model, so what the command receives has gone through the
    // same rules as the script's clicks.
    std::shared_ptr<ColecaoDemonstrativosLista> ObterSelecaoDemonstrativo() override { return modelo.SelecaoDemonstrativo(); }
    std::shared_ptr<Colecao<std::string>> ObterSelecaoPasta() override { return modelo.SelecaoPasta(); }
};

// Runs the print commands through the shell's menu with everything around them scripted: the
// printer records, the progress windows are kept in janelas, and the dialog follows escolher. A
// test sets the scripts, executes a menu code and then looks at the recorded documents and boxes.
// The command creators are replaced for the life of the fixture and put back by the destructor.
class ComandosDemonstrativo : public testing::Test {
protected:
    ComandosDemonstrativo() {
        // The printing layer is registered before the shell is built and its service fetched
        // afterwards, the same order AmbienteImpressao follows around starting the services.
        registrarImpressao();
        shell = std::make_unique<teste::TesteShell>();
        impressao = F_Servicos().Impressao();
        impressao->Impressora(impressora);
        // prepararJanela is looked up when a window is created, not here, so a test can change it
        // between two commands.
        impressao->CriadorJanelaImpressao(teste::criadorJanelasRoteiro(janelas, [this](teste::JanelaImpressaoRoteiro& j) {
            if (prepararJanela) prepararJanela(j);
        }));
        // Keeps the current creators before registrarComandosImpressao puts its own in their
        // place; asked for afterwards, they would be the replacements.
        for (auto codigo : {M::cIMPRIMIR_DEMONSTRATIVO, M::cIMPRIMIR_DEMONSTRATIVO_CORRENTE,
                            M::cIMPRIMIR_DEMONSTRATIVO_CORRENTE_FICHAS_PREENCHIDAS, M::cIMPRIMIR_FICHA_CORRENTE_DEMONSTRATIVO})
            anteriores.emplace_back(codigo, F_Acao::criador(codigo));
        registrarComandosImpressao([this] {
            ++dialogos;
            return std::make_unique<DialogoRoteiro>(escolher);
        });
    }
    ~ComandosDemonstrativo() override {
        // The registry outlives the fixture, and the dialog creator holds this fixture's address.
        // Putting the earlier creators back keeps a later test from calling into a destroyed
        // object.
        for (auto& [codigo, criador] : anteriores) F_Acao::registrar(codigo, criador);
    }

    VUZ& vuz() { return *shell->vuz; }
    // A new stored statement of another company; its file.
    std::string armazenar(const std::string& cnpj, const std::string& mes = "200906") {
        // Only the file is wanted: the statement object goes away on return and the command has to
        // load it again. An empty result means the statement was not created.
        auto d = teste::novoDemonstrativo(teste::chaveDemonstrativo(cnpj, "2", mes));
        return d ? d->nomeArquivo() : std::string();
    }
    const ImpressoraRegistro::Documento& documento(std::size_t i = 0) const { return impressora->documentos().at(i); }
    // The sheet number and page number every page's header shows, in order ("01:01").
    std::vector<std::string> paginas(std::size_t doc = 0) const {
        // Gives one entry per recorded page, joining two texts of its header. From a text that
        // starts with "Ficha 06A " it takes what lies between position 6 and the next space, and
        // only the first such text counts, because the body may mention other sheets. With the
        // page text "Página: 04" the entry is "06A:04". A page without these texts gives ":".
        std::vector<std::string> r;
        for (const auto& p : documento(doc).paginas) {
            std::string ficha, pagina;
            for (const auto& t : p.textos) {
                if (t.texto.rfind("Ficha ", 0) == 0 && ficha.empty()) ficha = t.texto.substr(6, t.texto.find(' ', 6) - 6);
                if (t.texto.rfind("Página: ", 0) == 0) pagina = t.texto.substr(std::string("Página: ").size());
            }
            r.push_back(ficha + ":" + pagina);
        }
        return r;
    }
    // Compares only the first 40 bytes of the message, since a box may go on with details such as
    // the CNPJ of the statement that failed. Two messages with the same beginning would be counted
    // together.
    int exibicoes(const std::string& codigo) const {
        const std::string texto = F_Servicos().Mensagem()->obtemTextoMensagemErro(codigo);
        int n = 0;
        for (const auto& e : shell->caixa->exibidas) n += e.texto.rfind(texto.substr(0, 40), 0) == 0;
        return n;
    }

    std::unique_ptr<teste::TesteShell> shell;
    std::shared_ptr<S_Impressao> impressao;
    // Created before the constructor's body runs, which hands it to the service.
    std::shared_ptr<ImpressoraRegistro> impressora = std::make_shared<ImpressoraRegistro>();
    // Shared ownership keeps each window readable after its command has ended.
    std::vector<std::shared_ptr<teste::JanelaImpressaoRoteiro>> janelas;
    // Left empty, the window runs without interference and the job goes through to the end.
    std::function<void(teste::JanelaImpressaoRoteiro&)> prepararJanela;
    std::function<void(ModeloImprimirDemonstrativo&)> escolher;
    int dialogos = 0;
    std::vector<std::pair<std::int16_t, F_Acao::Criador>> anteriores;
};

// The rows of the array whose CNPJ is that one.
int linhaDoCnpj(const ModeloImprimirDemonstrativo& m, const std::string& cnpj) {
    // Rows count from 1 and column 0 holds the CNPJ as bare digits, so 0 is free to mean that no
    // row matched.
    for (int l = 1; l <= m.matriz().linhas(); ++l)
        if (m.matriz().valor(l, 0) == cnpj) return l;
    return 0;
}

// Prints two stored statements while a third is open, and checks that they share one document,
// follow the order of selection and each start again at page 01.
TEST_F(ComandosDemonstrativo, ArmazenadosInteirosNumDocumentoCadaUmDaPaginaUm) {
    const std::string primeiro = armazenar("11222333000181");
    const std::string segundo = armazenar("44555666000181");
    // The open statement is saved and closed while the command runs, and comes back.
    vuz().abrirDemonstrativo(teste::novoDemonstrativo(teste::chaveDemonstrativo("77888999000191", "2", "200905")));
    // The name is kept because the object is closed during the command; afterwards the comparison
    // can only be made by file.
    const std::string aberto = vuz().DemonstrativoAberto()->nomeArquivo();
    std::vector<std::string> pastas;
    escolher = [&](ModeloImprimirDemonstrativo& m) {
        pastas = m.pastas();
        // The two stored statements plus the open one, which has a file too and is therefore
        // listed.
        EXPECT_EQ(m.matriz().linhas(), 3);
        // The statement is already closed when the dialog appears, not just when printing starts.
        EXPECT_EQ(vuz().DemonstrativoAberto(), nullptr);
        // Selected in this order: the second company first.
        m.selecaoDemonstrativosAlterada({linhaDoCnpj(m, "44555666000181")});
        // The selection is passed whole each time and grows as with successive clicks, so the
        // order in which statements were chosen is known whatever their rows are.
        m.selecaoDemonstrativosAlterada({linhaDoCnpj(m, "44555666000181"), linhaDoCnpj(m, "11222333000181")});
        // With more than one statement chosen, the box is marked and cannot be changed.
        EXPECT_TRUE(m.caixaMarcada());
        EXPECT_FALSE(m.caixaHabilitada());
        ASSERT_TRUE(m.okHabilitado());
        m.ok();
    };
    vuz().Menu().executa(M::cIMPRIMIR_DEMONSTRATIVO);
    EXPECT_EQ(dialogos, 1);
    // This order also fixes the numbers used to select folders: COFINS is third, so it is 3.
    EXPECT_EQ(pastas, (std::vector<std::string>{"CADASTRO", "PIS/PASEP", "COFINS", "INFORMAÇÕES"}));
    ASSERT_EQ(janelas.size(), 1u);
    ASSERT_EQ(impressora->documentos().size(), 1u);
    EXPECT_EQ(documento().estado, Estado::Encerrado);
    // The printer's queue shows the statements' files, in the order they print.
    EXPECT_EQ(documento().nome, fs::path(segundo).filename().string() + ", " + fs::path(primeiro).filename().string());
    const auto p = paginas();
    // Each statement from page 01: the second one's pages follow the first's.
    std::vector<std::size_t> inicios;
    // Entry "01:01" occurs only where a statement begins, so its positions split the document into
    // statements.
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i] == "01:01") inicios.push_back(i);
    ASSERT_EQ(inicios.size(), 2u);
    EXPECT_EQ(inicios[0], 0u);
    // The last page before the second statement must carry the first one's page count. If the
    // second starts at index 30, the first fills indexes 0 to 29 and its last page shows 30. The
    // text made here has no leading zero, so this holds only for statements of ten pages or more.
    EXPECT_EQ(p[inicios[1] - 1].substr(p[inicios[1] - 1].find(':') + 1), std::to_string(inicios[1]));
    // The first printed is the one selected first.
    bool primeiroEhOSegundo = false;
    for (const auto& t : documento().paginas[0].textos) primeiroEhOSegundo |= t.texto == "CNPJ: 44.555.666/0001-81";
    EXPECT_TRUE(primeiroEhOSegundo);
    ASSERT_NE(vuz().DemonstrativoAberto(), nullptr);
    EXPECT_EQ(vuz().DemonstrativoAberto()->nomeArquivo(), aberto);
    EXPECT_TRUE(shell->caixa->exibidas.empty());
}

// Restricts the print to one folder: the box is unmarked, which leaves OK disabled until a folder
// is chosen.
TEST_F(ComandosDemonstrativo, SoAsFichasDaPastaEscolhida) {
    armazenar("11222333000181");
    escolher = [&](ModeloImprimirDemonstrativo& m) {
        m.selecaoDemonstrativosAlterada({1});
        m.caixaAlterada(false);
        EXPECT_FALSE(m.okHabilitado());
        m.selecaoPastasAlterada({3});  // COFINS
        m.ok();
    };
    vuz().Menu().executa(M::cIMPRIMIR_DEMONSTRATIVO);
    ASSERT_EQ(impressora->documentos().size(), 1u);
    for (const auto& p : paginas()) {
        const std::string ficha = p.substr(0, p.find(':'));
        // Tests the beginning of the sheet number, so 16A counts under 16.
        EXPECT_TRUE(ficha.rfind("16", 0) == 0 || ficha.rfind("17", 0) == 0 || ficha.rfind("24", 0) == 0 ||
                    ficha.rfind("25", 0) == 0)
            << p;
    }
    // Page numbers count what is printed, not the sheet's place in the statement: 16A comes out
    // first and gets page 01.
    EXPECT_EQ(paginas().front(), "16A:01");
}

TEST_F(ComandosDemonstrativo, CancelarNoDialogoNaoImprimeNada) {
    armazenar("11222333000181");
    // A statement is selected but ok is never called, so the selection alone must not start a job
    // or open a progress window.
    escolher = [](ModeloImprimirDemonstrativo& m) { m.selecaoDemonstrativosAlterada({1}); };
    vuz().Menu().executa(M::cIMPRIMIR_DEMONSTRATIVO);
    EXPECT_EQ(dialogos, 1);
    EXPECT_TRUE(janelas.empty());
    EXPECT_TRUE(impressora->documentos().empty());
}

// One of two selected statements cannot be loaded. It must be named in a single box while the
// other still prints to a finished document.
TEST_F(ComandosDemonstrativo, ArmazenadoQueNaoCarregaEhNomeadoEOsOutrosSaem) {
    armazenar("11222333000181");
    const std::string perdido = armazenar("44555666000181");
    escolher = [&](ModeloImprimirDemonstrativo& m) {
        m.selecaoDemonstrativosAlterada(m.todos());
        // The file goes after the list was read.
        fs::remove(perdido);
        // The removal above happens while the dialog is open, so the list still offers the
        // statement and the failure comes only when the command loads it.
        m.ok();
    };
    vuz().Menu().executa(M::cIMPRIMIR_DEMONSTRATIVO);
    // One box, the one naming the statement: the loader's own "file not found" is not shown.
    EXPECT_EQ(shell->caixa->exibidas.size(), 1u);
    EXPECT_EQ(exibicoes("990483"), 1);
    bool nomeado = false;
    // The CNPJ is looked for in its punctuated form, as the box shows it to the user.
    for (const auto& e : shell->caixa->exibidas) nomeado |= e.texto.find("44.555.666/0001-81") != std::string::npos;
    EXPECT_TRUE(nomeado);
    ASSERT_EQ(impressora->documentos().size(), 1u);
    EXPECT_EQ(documento().estado, Estado::Encerrado);
    EXPECT_EQ(paginas().front(), "01:01");
}

// Runs the three commands for the open statement in turn and compares their documents: all sheets,
// the filled ones, and just the active one.
TEST_F(ComandosDemonstrativo, DemonstrativoAbertoTodasAsFichasAsPreenchidasEAAtiva) {
    auto d = teste::novoDemonstrativo();
    bool ok = true;
    dynamic_cast<E_FichaGenericoColunas&>(*d->ConteudoFicha("06A")).Valores(1, 1, 1, "10,00", ok);
    ASSERT_TRUE(ok);
    // Taken before the statement is moved into the shell, after which d no longer holds it.
    const std::string arquivo = fs::path(d->nomeArquivo()).filename().string();
    vuz().abrirDemonstrativo(std::move(d));
    ASSERT_TRUE(vuz().existeFichaAberta());
    EXPECT_EQ(vuz().NumeroFichaAtiva(), "01");

    vuz().Menu().executa(M::cIMPRIMIR_DEMONSTRATIVO_CORRENTE);
    vuz().Menu().executa(M::cIMPRIMIR_DEMONSTRATIVO_CORRENTE_FICHAS_PREENCHIDAS);
    vuz().Menu().executa(M::cIMPRIMIR_FICHA_CORRENTE_DEMONSTRATIVO);
    ASSERT_EQ(impressora->documentos().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(documento(i).estado, Estado::Encerrado);
        // Named after the statement's file in the printer's queue.
        EXPECT_EQ(documento(i).nome, arquivo) << i;
    }
    // Every sheet: the identification sheets, the monthly sheets, the control sheets.
    auto todas = paginas(0);
    EXPECT_GT(todas.size(), 10u);
    // The filled sheets: "01" to "03" always, "06A" with its amount, and the sheets computed
    // from it; no empty list.
    auto preenchidas = paginas(1);
    std::vector<std::string> fichas;
    for (const auto& p : preenchidas) fichas.push_back(p.substr(0, p.find(':')));
    // The list has one entry per page, not per sheet, so this also requires 01, 02 and 03 to take
    // a single page each.
    EXPECT_EQ(std::vector<std::string>(fichas.begin(), fichas.begin() + 4),
              (std::vector<std::string>{"01", "02", "03", "06A"}));
    EXPECT_LT(preenchidas.size(), todas.size());
    // The sheet number comes from the active sheet checked above, and the page count starts at 01
    // for this job.
    EXPECT_EQ(paginas(2), (std::vector<std::string>{"01:01"}));
    EXPECT_EQ(janelas.size(), 3u);
    EXPECT_TRUE(shell->caixa->exibidas.empty());
}

TEST_F(ComandosDemonstrativo, SemDemonstrativoAbertoNadaAcontece) {
    // Only the commands that need an open statement are tried; the one for stored statements works
    // from the files and so is left out.
    for (auto codigo : {M::cIMPRIMIR_DEMONSTRATIVO_CORRENTE, M::cIMPRIMIR_DEMONSTRATIVO_CORRENTE_FICHAS_PREENCHIDAS,
                        M::cIMPRIMIR_FICHA_CORRENTE_DEMONSTRATIVO})
        vuz().Menu().executa(codigo);
    EXPECT_TRUE(janelas.empty());
    EXPECT_TRUE(impressora->documentos().empty());
}

// Cancels in the middle of a job and then before one, because the results differ: the first leaves
// a discarded document, the second leaves no new document at all.
TEST_F(ComandosDemonstrativo, CancelarDuranteOTrabalhoDescartaODocumento) {
    vuz().abrirDemonstrativo(teste::novoDemonstrativo());
    // Cancelar at the events that follow the third sheet.
    prepararJanela = [](teste::JanelaImpressaoRoteiro& j) { j.cancelarNoEvento = 3; };
    vuz().Menu().executa(M::cIMPRIMIR_DEMONSTRATIVO_CORRENTE);
    ASSERT_EQ(impressora->documentos().size(), 1u);
    EXPECT_EQ(documento().estado, Estado::Descartado);
    // The three sheets finished before the cancel stay in the recording, although the document
    // itself is never ended.
    EXPECT_EQ(paginas(), (std::vector<std::string>{"01:01", "02:02", "03:03"}));
    EXPECT_EQ(impressora->chamadas(ImpressoraRegistro::Chamada::EndDoc), 0);
    // The count stops at the event that cancelled, so no further sheet was attempted after it.
    EXPECT_EQ(janelas.at(0)->eventos, 3);
    EXPECT_NE(vuz().DemonstrativoAberto(), nullptr);
    EXPECT_TRUE(shell->caixa->exibidas.empty());

    // Cancelar before the step: nothing prints.
    prepararJanela = [](teste::JanelaImpressaoRoteiro& j) { j.cancelarAntes = true; };
    vuz().Menu().executa(M::cIMPRIMIR_FICHA_CORRENTE_DEMONSTRATIVO);
    // Still the single document from the first half, so the second command never began one.
    EXPECT_EQ(impressora->documentos().size(), 1u);
}

TEST_F(ComandosDemonstrativo, FalhaNumaFichaNaoTentaAsSeguintes) {
    vuz().abrirDemonstrativo(teste::novoDemonstrativo());
    // Sheets "01", "02", "03" print (the registers without products print nothing), then
    // ending the page of "06A" fails.
    impressora->falharEm(ImpressoraRegistro::Chamada::NewPage, 4);
    vuz().Menu().executa(M::cIMPRIMIR_DEMONSTRATIVO_CORRENTE);
    ASSERT_EQ(impressora->documentos().size(), 1u);
    EXPECT_EQ(documento().estado, Estado::Descartado);
    EXPECT_EQ(exibicoes("990482"), 1);
    EXPECT_EQ(impressora->chamadas(ImpressoraRegistro::Chamada::EndDoc), 0);
    // 06A is in the list because its texts were already recorded when ending the page failed.
    // Nothing after it shows that the job stopped there.
    EXPECT_EQ(paginas(), (std::vector<std::string>{"01:01", "02:02", "03:03", "06A:04"}));
}

// Here the sheet itself prints and only the closing of the document fails; the result must still
// be one message and a discarded document, not one left open.
TEST_F(ComandosDemonstrativo, FalhaAoEncerrarODocumentoMostraAMensagemEDescarta) {
    vuz().abrirDemonstrativo(teste::novoDemonstrativo());
    impressora->falharEm(ImpressoraRegistro::Chamada::EndDoc);
    vuz().Menu().executa(M::cIMPRIMIR_FICHA_CORRENTE_DEMONSTRATIVO);
    EXPECT_EQ(exibicoes("990482"), 1);
    ASSERT_EQ(impressora->documentos().size(), 1u);
    EXPECT_EQ(documento().estado, Estado::Descartado);
}

// Checks the two helpers together: joining puts a dot after each folder name, the last included,
// and the filter then looks for a sheet's folder in that text. A sheet in COFINS matches the
// chosen "cofins", while PIS/PASEP, which was not chosen, stays out.
TEST(PastasDaImpressao, JuncaoEFiltroSemDiferencaDeCaixa) {
    Colecao<std::string> pastas;
    pastas.Add("CADASTRO");
    pastas.Add("cofins");
    const std::string juntas = A_ImprimirDemonstrativo::juntarPastas(pastas);
    EXPECT_EQ(juntas, "CADASTRO.cofins.");
    for (const auto& [pasta, dentro] : std::initializer_list<std::pair<const char*, bool>>{
             {"CADASTRO", true}, {"COFINS", true}, {"PIS/PASEP", false}, {"INFORMAÇÕES", false}}) {
        Ficha f;
        f.Pasta(pasta);
        EXPECT_EQ(A_ImprimirDemonstrativo::fichaNasPastas(f, juntas), dentro) << pasta;
    }
}

}  // namespace
