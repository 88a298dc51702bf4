// The new, open and delete commands through the dispatcher, with scripted dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/AcoesCiclo.h"
#include "shell/Demonstrativos.h"
#include "shell/MenuOpcoes.h"
#include "shell/TesteShell.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;
using M = MenuOpcoes;

namespace {

// Dialogs whose answers the test gives.
struct DialogosCicloRoteiro : IFabricaDialogosCiclo {
    // An empty function stands for a cancelled dialog, so a test that sets no script cancels the
    // command. The script receives the same existence predicate the real dialog would, and can
    // call it to see what the command answers.
    std::function<std::shared_ptr<V_DemonstrativoChave>(ModeloNovoDemonstrativo::ExisteDemonstrativo)> novo;
    std::function<std::shared_ptr<V_DemonstrativoLista>(const ColecaoDemonstrativosLista&)> abrir;
    std::function<void(IOperacaoExclusao&)> excluir;
    // One count shared by the three kinds of dialog. It lets a test tell a cancelled dialog from
    // one that was not shown at all.
    int exibicoes = 0;
    // Keeps the order of the calls, so a wait cursor left on would show as a missing final false.
    std::vector<bool> ampulhetas;

    // Each dialog keeps a reference to the factory and looks the script up when it is shown. A
    // test may therefore replace a script between two commands, but the factory must outlive its
    // dialogs.
    struct Novo : IDialogoNovoDemonstrativo {
        DialogosCicloRoteiro& d;
        explicit Novo(DialogosCicloRoteiro& x) : d(x) {}
        std::shared_ptr<V_DemonstrativoChave> exibir(ModeloNovoDemonstrativo::ExisteDemonstrativo existe) override {
            ++d.exibicoes;
            return d.novo ? d.novo(std::move(existe)) : nullptr;
        }
    };
    struct Abrir : IDialogoAbrirDemonstrativo {
        DialogosCicloRoteiro& d;
        explicit Abrir(DialogosCicloRoteiro& x) : d(x) {}
        std::shared_ptr<V_DemonstrativoLista> escolher(const ColecaoDemonstrativosLista& lista) override {
            ++d.exibicoes;
            return d.abrir ? d.abrir(lista) : nullptr;
        }
    };
    struct Excluir : IDialogoExcluirDemonstrativo {
        DialogosCicloRoteiro& d;
        explicit Excluir(DialogosCicloRoteiro& x) : d(x) {}
        void exibir(IOperacaoExclusao& acao) override {
            ++d.exibicoes;
            // Without a script the dialog returns and the operation is not touched, so nothing is
            // deleted.
            if (d.excluir) d.excluir(acao);
        }
    };
    std::unique_ptr<IDialogoNovoDemonstrativo> criarNovo() override { return std::make_unique<Novo>(*this); }
    std::unique_ptr<IDialogoAbrirDemonstrativo> criarAbrir() override { return std::make_unique<Abrir>(*this); }
    std::unique_ptr<IDialogoExcluirDemonstrativo> criarExcluir() override { return std::make_unique<Excluir>(*this); }
    void ampulheta(bool ligada) override { ampulhetas.push_back(ligada); }
};

// A recording registration-data recovery: what was open and remembered while it ran.
struct RecuperacaoVista {
    int execucoes = 0;
    std::string noContexto;
    bool abertoDurante = false;
};

class RecuperacaoRoteiro : public AcaoBase {
public:
    RecuperacaoRoteiro(VUZ& v, RecuperacaoVista& vista) : AcaoBase("A_RecuperarDadosCadDemons", true, true), mVUZ(v), mVista(vista) {}
    void executa() override {
        ++mVista.execucoes;
        // Sampled while the action runs, because the remembered name is empty again once the whole
        // command has ended; a test reading it afterwards would learn nothing.
        mVista.noContexto = mVUZ.DemonstrativoAbertoNoContexto();
        mVista.abertoDurante = mVUZ.DemonstrativoAberto() != nullptr;
    }

private:
    VUZ& mVUZ;
    RecuperacaoVista& mVista;
};

class CicloComandos : public testing::Test {
protected:
    // The body runs after the members below are initialised, so dialogos already exists here, and
    // the criador calls of the RegistroAcao members have read the creators as they stood before
    // this registration.
    CicloComandos() { registrarAcoesCiclo(dialogos); }

    // Stores a statement of the key and returns its file.
    std::string armazenar(const V_DemonstrativoChave& chave) {
        // A helper that returns a value cannot use ASSERT, so a failed creation is reported by
        // EXPECT and gives an empty name instead of dereferencing null.
        auto d = novoDemonstrativo(chave);
        EXPECT_TRUE(d);
        return d ? d->nomeArquivo() : std::string();
    }
    // Opens a stored statement at folder 2, sheet 3 of the tree.
    void abrirNaPasta2Ficha3(const std::string& arquivo) {
        t.vuz->abrirDemonstrativo(F_Servicos().Demonstrativo()->obtemDemonstrativo(arquivo));
        t.vuz->Arvore().cmdPasta_Click(t.janela, 2);
        t.vuz->Arvore().tvFichas_NodeClick(t.janela, 3);
        // Proves the starting position, so that finding sheet 3 after a command means something. A
        // failed ASSERT leaves this helper, not the test that called it.
        ASSERT_EQ(t.vuz->Arvore().FichaSelecionada(), 3);
    }
    // Empty when nothing is open, so comparing it with a stored file's name fails cleanly instead
    // of crashing.
    std::string aberto() const {
        auto* d = t.vuz->DemonstrativoAberto();
        return d ? d->nomeArquivo() : std::string();
    }

    TesteShell t;
    // Shared with the registration made in the constructor; the tests change the scripts through
    // this same object.
    std::shared_ptr<DialogosCicloRoteiro> dialogos = std::make_shared<DialogosCicloRoteiro>();
    RegistroAcao novo{M::cNOVO_DEMONSTRATIVO, F_Acao::criador(M::cNOVO_DEMONSTRATIVO)};
    RegistroAcao abrir{M::cABRIR_DEMONSTRATIVO, F_Acao::criador(M::cABRIR_DEMONSTRATIVO)};
    RegistroAcao excluir{M::cEXCLUIR_DEMONSTRATIVO, F_Acao::criador(M::cEXCLUIR_DEMONSTRATIVO)};
    RecuperacaoVista recuperacao;
    // The lambda keeps the fixture's address and the action writes into recuperacao, which is
    // declared before this member and so is destroyed after it.
    RegistroAcao recuperar{M::cRECUPERAR_DADOS_CADASTRAIS_NOVO, [this](VUZ& v) -> std::unique_ptr<IAcao> {
                               return std::make_unique<RecuperacaoRoteiro>(v, recuperacao);
                           }};
};

TEST_F(CicloComandos, NovoCanceladoTrazDeVoltaOAnterior) {
    ASSERT_TRUE(t.iniciado);
    const std::string a = armazenar(chaveDemonstrativo());
    abrirNaPasta2Ficha3(a);
    // No script is set, so the dialog gives back null, as a cancel does.
    t.vuz->Menu().executa(M::cNOVO_DEMONSTRATIVO);
    EXPECT_EQ(dialogos->exibicoes, 1);
    EXPECT_EQ(aberto(), a);
    EXPECT_EQ(t.vuz->Arvore().PastaSelecionada(), 2);
    EXPECT_EQ(t.vuz->Arvore().FichaSelecionada(), 3);
    // The name remembered during the command must be cleared once the statement is open again.
    EXPECT_TRUE(t.vuz->DemonstrativoAbertoNoContexto().empty());
}

TEST_F(CicloComandos, NovoComChaveExistenteAbreOArmazenado) {
    const std::string a = armazenar(chaveDemonstrativo());
    abrirNaPasta2Ficha3(a);
    // Another establishment of the root asks for the same month: the stored one is found, and
    // the dialog is told its CNPJ.
    std::string cnpjVisto;
    // The captures are by reference: the script runs inside executa below, while cnpjVisto is
    // still alive. The key asks for 11222333000262 and the stored statement is 11222333000181;
    // they share the first eight digits, 11222333, so the predicate finds it.
    dialogos->novo = [&](ModeloNovoDemonstrativo::ExisteDemonstrativo existe) {
        auto k = std::make_shared<V_DemonstrativoChave>(chaveDemonstrativo("11222333000262"));
        EXPECT_TRUE(existe(*k, cnpjVisto));
        return k;
    };
    t.vuz->Menu().executa(M::cNOVO_DEMONSTRATIVO);
    EXPECT_EQ(cnpjVisto, "11222333000181");
    EXPECT_EQ(aberto(), a);
    // Read again from its file: the earlier folder and sheet are not restored.
    EXPECT_NE(t.vuz->Arvore().FichaSelecionada(), 3);
    EXPECT_EQ(recuperacao.execucoes, 0);
}

TEST_F(CicloComandos, NovoSemOutroDaRaizAbreSemRecuperacao) {
    // Its first eight digits, 44555666, differ from those of the new key, so no statement of the
    // same root is stored and the recovery must not run.
    const std::string outro = armazenar(chaveDemonstrativo("44555666000181"));
    abrirNaPasta2Ficha3(outro);
    dialogos->novo = [](auto) { return std::make_shared<V_DemonstrativoChave>(chaveDemonstrativo()); };
    t.vuz->Menu().executa(M::cNOVO_DEMONSTRATIVO);
    ASSERT_NE(t.vuz->DemonstrativoAberto(), nullptr);
    EXPECT_EQ(t.vuz->DemonstrativoAberto()->CNPJ(), "11222333000181");
    EXPECT_TRUE(fs::exists(aberto()));
    EXPECT_NE(aberto(), outro);
    EXPECT_EQ(recuperacao.execucoes, 0);
    EXPECT_TRUE(t.caixa->exibidas.empty());
}

TEST_F(CicloComandos, NovoComOutroDaRaizEncadeiaARecuperacao) {
    // Same eight digits as the new key, 11222333, but another month: not the statement asked for,
    // yet enough to start the recovery.
    armazenar(chaveDemonstrativo("11222333000262", "2", "202612"));
    dialogos->novo = [](auto) { return std::make_shared<V_DemonstrativoChave>(chaveDemonstrativo()); };
    t.vuz->Menu().executa(M::cNOVO_DEMONSTRATIVO);
    // The recovery ran over the new statement, closed and remembered by the nested dispatch…
    ASSERT_EQ(recuperacao.execucoes, 1);
    EXPECT_FALSE(recuperacao.abertoDurante);
    // "VERIRUZ-" has 8 characters and the CNPJ 14 digits, hence the 22 compared; the rest of the
    // name is left open.
    EXPECT_EQ(fs::path(recuperacao.noContexto).filename().string().substr(0, 22), "VERIRUZ-11222333000181");
    // …which is open again afterwards.
    ASSERT_NE(t.vuz->DemonstrativoAberto(), nullptr);
    EXPECT_EQ(aberto(), recuperacao.noContexto);
    EXPECT_TRUE(t.vuz->DemonstrativoAbertoNoContexto().empty());
}

TEST_F(CicloComandos, NovoSemPerfilNadaFicaAbertoPelaMetade) {
    const std::string a = armazenar(chaveDemonstrativo());
    abrirNaPasta2Ficha3(a);
    dialogos->novo = [](auto) {
        auto k = std::make_shared<V_DemonstrativoChave>(chaveDemonstrativo("44555666000181"));
        k->QualificacaoPJ("9");  // no profile fits
        return k;
    };
    t.vuz->Menu().executa(M::cNOVO_DEMONSTRATIVO);
    EXPECT_FALSE(t.caixa->exibidas.empty());  // the service told why
    EXPECT_EQ(aberto(), a);
    EXPECT_EQ(t.vuz->Arvore().FichaSelecionada(), 3);
    // The failed creation must leave no file behind either, so no name in the folder may contain
    // the refused key's first eight digits.
    for (const auto& e : fs::directory_iterator(t.vuz->getPathDemonstrativosArmazenados()))
        EXPECT_EQ(e.path().filename().string().find("44555666"), std::string::npos);
}

TEST_F(CicloComandos, AbrirEscolhidoOuVoltarAoAnterior) {
    const std::string a = armazenar(chaveDemonstrativo());
    const std::string b = armazenar(chaveDemonstrativo("11222333000181", "2", "202612"));
    abrirNaPasta2Ficha3(a);
    // The dialog gets every stored statement; the chosen one opens.
    int listados = 0;
    // The final return spells out the pointer type because a lambda with a deduced return type
    // needs the same type in each return; a plain nullptr would not compile beside e.valor.
    dialogos->abrir = [&](const ColecaoDemonstrativosLista& lista) {
        listados = lista.Count();
        for (const auto& e : lista)
            if (e.valor->NomeArquivoArmazenamento() == b) return e.valor;
        return std::shared_ptr<V_DemonstrativoLista>();
    };
    t.vuz->Menu().executa(M::cABRIR_DEMONSTRATIVO);
    EXPECT_EQ(listados, 2);
    EXPECT_EQ(aberto(), b);
    // Checked before the commands further down, whose own calls would be added to the same vector.
    EXPECT_EQ(dialogos->ampulhetas, (std::vector<bool>{true, false}));

    // Cancelled: the statement open before, at its folder and sheet.
    abrirNaPasta2Ficha3(a);
    // Emptying the function turns the scripted dialog back into a cancelled one.
    dialogos->abrir = nullptr;
    t.vuz->Menu().executa(M::cABRIR_DEMONSTRATIVO);
    EXPECT_EQ(aberto(), a);
    EXPECT_EQ(t.vuz->Arvore().FichaSelecionada(), 3);

    // A chosen file that does not load: its message, and the statement open before comes back.
    dialogos->abrir = [&](const ColecaoDemonstrativosLista& lista) {
        // A copy of the first entry (the collection counts from 1), so that changing its file name
        // leaves the listed entry as it was.
        auto l = std::make_shared<V_DemonstrativoLista>(*lista.Item(1));
        l->NomeArquivoArmazenamento((t.pasta() / "Demonstrativos" / "sumiu.dem").string());
        return l;
    };
    t.vuz->Menu().executa(M::cABRIR_DEMONSTRATIVO);
    EXPECT_FALSE(t.caixa->exibidas.empty());
    EXPECT_EQ(aberto(), a);
    EXPECT_EQ(t.vuz->Arvore().FichaSelecionada(), 3);
}

TEST_F(CicloComandos, ExcluirOAbertoNaoOTrazDeVolta) {
    const std::string a = armazenar(chaveDemonstrativo());
    const std::string b = armazenar(chaveDemonstrativo("11222333000181", "2", "202612"));
    abrirNaPasta2Ficha3(a);
    auto excluirArquivo = [&](const std::string& arquivo) {
        // The file name is captured by value, so the stored script does not depend on the
        // parameter after this helper returns.
        dialogos->excluir = [arquivo](IOperacaoExclusao& acao) {
            // The list is taken once, before the loop, and held in a local while entries are being
            // deleted.
            auto lista = acao.listarArmazenados();
            for (const auto& e : lista)
                if (e.valor->NomeArquivoArmazenamento() == arquivo) acao.executaOperacao(*e.valor);
        };
    };
    // Another statement deleted: the open one comes back at its folder and sheet.
    excluirArquivo(b);
    t.vuz->Menu().executa(M::cEXCLUIR_DEMONSTRATIVO);
    EXPECT_FALSE(fs::exists(b));
    EXPECT_EQ(aberto(), a);
    EXPECT_EQ(t.vuz->Arvore().FichaSelecionada(), 3);
    // The open statement deleted: nothing is open afterwards.
    excluirArquivo(a);
    // The file that was open when the command started no longer exists, so there is nothing to
    // bring back, and the remembered name must be cleared as well.
    t.vuz->Menu().executa(M::cEXCLUIR_DEMONSTRATIVO);
    EXPECT_FALSE(fs::exists(a));
    EXPECT_EQ(t.vuz->DemonstrativoAberto(), nullptr);
    EXPECT_TRUE(t.vuz->DemonstrativoAbertoNoContexto().empty());
}

TEST(CicloNomes, CnpjDoArquivoERaiz) {
    // The directory is ignored and the 14 digits after the prefix are taken; the hyphenated parts
    // that follow do not matter.
    EXPECT_EQ(A_NovoDemonstrativo::cnpjDoArquivo("/p/Demonstrativos/VERIRUZ-11222333000262-1-202701-NORMAL-2.dem"),
              "11222333000262");
    EXPECT_EQ(A_NovoDemonstrativo::cnpjDoArquivo("/p/outro.dem"), "");
    // The prefix alone is not enough: four digits are no full CNPJ, so the result is empty, as for
    // a foreign name.
    EXPECT_EQ(A_NovoDemonstrativo::cnpjDoArquivo("VERIRUZ-1122"), "");
}

}  // namespace
