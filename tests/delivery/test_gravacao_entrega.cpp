// The write operation for one statement, answer by answer: the program's drive writes into the
// statement's own folder of the delivery folder, any other drive into its root; the questions
// before replacing, the stops at a delivered file and at other entries, the unreadable drive,
// the vanished stored file, and the parameter flags the writer needs.
#include <gtest/gtest.h>

#include <filesystem>

#include "delivery/AmbienteComandosEntrega.h"
#include "delivery/LigacaoEntrega.h"
#include "delivery/P_DemonstrativoEntrega.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;

namespace {

// A scripted box that also runs the test's step when a text is shown.
struct CaixaComAcao : CaixaMensagemRoteiro {
    std::function<void(const std::string&)> aoExibir;
    int exibir(const std::string& texto, int estilo, const std::string& titulo) override {
        if (aoExibir) aoExibir(texto);
        return CaixaMensagemRoteiro::exibir(texto, estilo, titulo);
    }
};

class GravacaoEntrega : public AmbienteComandosEntrega {
protected:
    GravacaoEntrega() : acao(*shell.vuz, fabrica) { lista.atribuirMesInicialEFinal("6", "6"); }

    bool gravar(const V_DemonstrativoLista& l, const std::string& unidade) {
        visao.unidadeEscolhida = unidade;
        return acao.executaOperacao(l, visao, visao.barra, lista.Parametros());
    }
    bool valido(const std::string& arquivo) {
        std::string v, c, n;
        return entregaDemonstrativo(F_Servicos())->ValidaDemonstrativoGravadoZOV(arquivo, v, c, n);
    }
    std::string dec(const V_DemonstrativoLista& l) { return pastaEntrega(l) + "/" + nomeEntrega(l); }
    static void escrever(const std::string& arquivo, const std::string& texto) {
        fs::create_directories(fs::path(arquivo).parent_path());
        gravarBytes(arquivo, texto);
    }

    A_GravarDemonstrativoEntregaZOV acao;
    VisaoConfirmaRoteiro visao;
    E_ListaPendencias lista;
};

TEST_F(GravacaoEntrega, NaUnidadeDoProgramaGravaNaPastaDoDemonstrativo) {
    auto l = linhaArmazenada(chaveDemonstrativo());
    ASSERT_TRUE(gravar(*l, driveAplicacao()));
    ASSERT_TRUE(fs::exists(dec(*l)));
    EXPECT_TRUE(valido(dec(*l)));
    const std::string destino = "O demonstrativo será gravado no arquivo:\r\n" + shell.pasta().string() +
                                "/Demonstrativos Gravados/\r\n" + fs::path(pastaEntrega(*l)).filename().string() +
                                "\r\n/" + nomeEntrega(*l);
    EXPECT_EQ(visao.destino(), destino);
    // The writer's own confirmation, then where the file went.
    ASSERT_EQ(shell.caixa->exibidas.size(), 2u);
    EXPECT_EQ(shell.caixa->exibidas[0].texto, texto("005140"));
    std::string foi = destino;
    foi.replace(foi.find("será"), 5, "foi");
    EXPECT_EQ(shell.caixa->exibidas[1].texto, foi);
    // The same information icon as the writer's own confirmation.
    EXPECT_EQ(shell.caixa->exibidas[1].estilo, shell.caixa->exibidas[0].estilo);
    EXPECT_EQ(visao.titulos, (std::vector<std::string>{A_GravarDemonstrativoEntregaZOV::cTITULO_GRAVANDO,
                                                       A_GravarDemonstrativoEntregaZOV::cTITULO_VERIFICANDO}));
    EXPECT_EQ(visao.barra.posicoes.back(), std::make_pair(100, 100));
}

TEST_F(GravacaoEntrega, SegundaGravacaoPerguntaAntesDeSubstituir) {
    auto l = linhaArmazenada(chaveDemonstrativo());
    escrever(dec(*l), "anterior");
    // No: the statement is passed over, the earlier file stays.
    shell.caixa->respostas = {Botao::cNAO};
    EXPECT_TRUE(gravar(*l, driveAplicacao()));
    EXPECT_EQ(lerBytes(dec(*l)), "anterior");
    EXPECT_EQ(shell.caixa->exibidas.back().texto, texto("005050"));
    EXPECT_EQ(shell.caixa->exibidas.back().estilo, Botao::cSIM_NAO | Botao::cPERGUNTA);
    // Yes: the earlier file makes room for the new one.
    shell.caixa->respostas = {Botao::cSIM};
    EXPECT_TRUE(gravar(*l, driveAplicacao()));
    EXPECT_TRUE(valido(dec(*l)));
}

TEST_F(GravacaoEntrega, ArquivoJaTransmitidoNaoEGravadoDeNovo) {
    auto l = linhaArmazenada(chaveDemonstrativo());
    escrever(dec(*l), "anterior");
    escrever(pastaEntrega(*l) + "/" + nomeEntrega(*l, "REC"), "recibo");
    EXPECT_TRUE(gravar(*l, driveAplicacao()));
    EXPECT_EQ(lerBytes(dec(*l)), "anterior");
    ASSERT_EQ(shell.caixa->exibidas.size(), 1u);
    EXPECT_EQ(shell.caixa->exibidas[0].texto, texto("005150"));
    EXPECT_EQ(shell.caixa->exibidas[0].estilo, Botao::cOK_APENAS);
}

TEST_F(GravacaoEntrega, OutrosArquivosNaPastaDoPrograma) {
    auto l = linhaArmazenada(chaveDemonstrativo());
    const std::string intruso = pastaEntrega(*l) + "/anotacoes.txt";
    escrever(intruso, "x");
    // Cancel passes the statement over without writing it.
    shell.caixa->respostas = {Botao::cCANCELAR};
    EXPECT_TRUE(gravar(*l, driveAplicacao()));
    EXPECT_FALSE(fs::exists(dec(*l)));
    EXPECT_EQ(shell.caixa->exibidas.back().texto, texto("005080", "\r\n" + pastaEntrega(*l)));
    EXPECT_EQ(shell.caixa->exibidas.back().estilo, Botao::cOK_CANCELAR | Botao::cEXCLAMACAO);
    // The user takes the other file away and presses OK: the folder is checked again and written.
    auto caixa = std::make_shared<CaixaComAcao>();
    caixa->aoExibir = [&](const std::string& t) {
        if (t == texto("005080", "\r\n" + pastaEntrega(*l))) fs::remove(intruso);
    };
    F_Servicos().Mensagem()->CaixaMensagem(caixa);
    EXPECT_TRUE(gravar(*l, driveAplicacao()));
    EXPECT_TRUE(valido(dec(*l)));
    EXPECT_EQ(caixa->exibidas.size(), 3u);  // 005080, the writer's 005140, where it went
}

TEST_F(GravacaoEntrega, UnidadeRemovivelGravaNaRaiz) {
    auto l = linhaArmazenada(chaveDemonstrativo());
    ASSERT_TRUE(gravar(*l, removivel));
    const std::string arquivo = removivel + nomeEntrega(*l);
    EXPECT_TRUE(valido(arquivo));
    EXPECT_EQ(visao.destino(), "O demonstrativo será gravado no arquivo:\r\n" + arquivo);
    EXPECT_FALSE(fs::exists(pastaEntrega(*l)));
}

TEST_F(GravacaoEntrega, UnidadeRemovivelComOutrosArquivos) {
    auto l = linhaArmazenada(chaveDemonstrativo());
    escrever(removivel + "fotos.jpg", "x");
    shell.caixa->respostas = {Botao::cCANCELAR};
    EXPECT_TRUE(gravar(*l, removivel));
    EXPECT_EQ(shell.caixa->exibidas.back().texto, texto("005090", removivel));
    EXPECT_FALSE(fs::exists(removivel + nomeEntrega(*l)));
    // The user's file is never touched.
    EXPECT_EQ(lerBytes(removivel + "fotos.jpg"), "x");
}

TEST_F(GravacaoEntrega, MidiaSoComTemporarioDeGravacaoInterrompidaRecebeOArquivo) {
    auto l = linhaArmazenada(chaveDemonstrativo());
    const std::string nome = nomeEntrega(*l);
    const std::string outros = texto("005090", removivel);
    // Cancel whenever the medium is said to hold other files, so that a refused write ends.
    auto caixa = std::make_shared<CaixaComAcao>();
    caixa->aoExibir = [&](const std::string& t) {
        if (t == outros) caixa->respostas.push_front(Botao::cCANCELAR);
    };
    F_Servicos().Mensagem()->CaixaMensagem(caixa);
    auto mostrouOutros = [&] {
        for (const auto& e : caixa->exibidas)
            if (e.texto == outros) return true;
        return false;
    };
    // What a killed write of a delivery file left is the program's own: it is not one of the
    // other files, and the write removes it when it is of this same file. Anything else counts.
    struct Caso {
        std::string entrada;
        bool pasta;
        bool grava;
        bool fica;
    };
    for (const Caso& c : std::vector<Caso>{
             {"." + nome + ".zezav-Ab12Cd", false, true, false},
             {".11222333000181-VERIRUZ-1-072009-ORIGI.DEC.zezav-Ab12Cd", false, true, true},
             {".fotos.jpg.zezav-Ab12Cd", false, false, true},
             {"contas.importado", false, false, true},
             {"." + nome + ".zezav-Ab12Cd", true, false, true},
         }) {
        for (const auto& e : fs::directory_iterator(removivel)) fs::remove_all(e.path());
        if (c.pasta) fs::create_directory(removivel + c.entrada);
        else escrever(removivel + c.entrada, "x");
        caixa->exibidas.clear();
        EXPECT_TRUE(gravar(*l, removivel)) << c.entrada;
        EXPECT_EQ(mostrouOutros(), !c.grava) << c.entrada;
        EXPECT_EQ(fs::exists(removivel + nome), c.grava) << c.entrada;
        if (c.grava) {
            EXPECT_TRUE(valido(removivel + nome)) << c.entrada;
        }
        EXPECT_EQ(fs::exists(removivel + c.entrada), c.fica) << c.entrada;
    }
    // The same in the statement's own folder on the program's drive: no 005080.
    escrever(pastaEntrega(*l) + "/." + nome + ".zezav-Ab12Cd", "x");
    caixa->exibidas.clear();
    caixa->aoExibir = [&](const std::string& t) {
        if (t == texto("005080", "\r\n" + pastaEntrega(*l))) caixa->respostas.push_front(Botao::cCANCELAR);
    };
    EXPECT_TRUE(gravar(*l, driveAplicacao()));
    EXPECT_EQ(caixa->exibidas.size(), 2u);  // the writer's 005140, where it went
    EXPECT_TRUE(valido(dec(*l)));
    EXPECT_EQ(std::distance(fs::directory_iterator(pastaEntrega(*l)), fs::directory_iterator()), 1);
}

TEST_F(GravacaoEntrega, UnidadeAusenteMantemODemonstrativo) {
    auto l = linhaArmazenada(chaveDemonstrativo());
    fs::remove_all(removivel);
    // Retry checks again; Cancel keeps the statement current.
    shell.caixa->respostas = {Botao::cREPETIR, Botao::cCANCELAR};
    EXPECT_FALSE(gravar(*l, removivel));
    ASSERT_EQ(shell.caixa->exibidas.size(), 2u);
    EXPECT_EQ(shell.caixa->exibidas[1].texto, texto("005040"));
    EXPECT_EQ(shell.caixa->exibidas[1].estilo, Botao::cREPETIR_CANCELAR | Botao::cPERGUNTA);
}

TEST_F(GravacaoEntrega, ArmazenadoQueSumiuNaoEGravado) {
    auto l = linhaArmazenada(chaveDemonstrativo());
    fs::remove(l->NomeArquivoArmazenamento());
    EXPECT_FALSE(gravar(*l, driveAplicacao()));
    ASSERT_EQ(shell.caixa->exibidas.size(), 1u);
    EXPECT_EQ(shell.caixa->exibidas[0].texto, texto("005185"));
    EXPECT_EQ(shell.caixa->exibidas[0].estilo, Botao::cCRITICO);
    EXPECT_FALSE(fs::exists(dec(*l)));
}

TEST_F(GravacaoEntrega, SemParametrosDaVerificacaoOArquivoERecusado) {
    auto l = linhaArmazenada(chaveDemonstrativo());
    visao.unidadeEscolhida = removivel;
    const Colecao<std::shared_ptr<E_Parametros>> vazia;
    EXPECT_FALSE(acao.executaOperacao(*l, visao, visao.barra, vazia));
    EXPECT_FALSE(fs::exists(removivel + nomeEntrega(*l)));
    EXPECT_TRUE(mostrou("999940"));
    // The frame keeps its writing caption: only a written file turns it back.
    EXPECT_EQ(visao.titulos.back(), A_GravarDemonstrativoEntregaZOV::cTITULO_GRAVANDO);
}

}  // namespace
