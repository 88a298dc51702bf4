// The import command through the dispatcher: delivery files the program wrote imported over
// scripted dialogs, boxes and progress windows; the same-key question, the replacement only
// after a complete import, a driver failure, a failed put-in-place and a Cancelar at each point
// leaving the folder of stored statements as it was; the window's key, rows and order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "comum/JanelaProgressoRoteiro.h"
#include "core/Mensagem.h"
#include "delivery/FixturaEntrega.h"
#include "delivery/LigacaoEntrega.h"
#include "delivery/P_DemonstrativoEntrega.h"
#include "import/A_ImportarDemonstrativo.h"
#include "import/ArquivoImportacao.h"
#include "import/DemonstrativosImportacao.h"
#include "import/E_ListaPendenciasImportacao.h"
#include "import/LigacaoImportacao.h"
#include "import/RelacaoPendenciasImportacao.h"
#include "import/UtilitariosRoteiro.h"
#include "statement/P_Demonstrativo.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;
using M = MenuOpcoes;

namespace {

// The layers the import needs, registered before the services are made.
struct CamadasImportacao {
    CamadasImportacao() {
        registrarCamadaEntrega();
        registrarCamadaImportacao();
    }
};

// The import door with its phase II made to fail (a driver failure), phase I left as it is.
class ImportacaoQueFalha : public IImportacaoDemonstrativo {
public:
    explicit ImportacaoQueFalha(std::shared_ptr<IImportacaoDemonstrativo> real) : mReal(std::move(real)) {}
    bool validarImportacaoFaseI(const std::string& a, E_ListaPendenciasImportacao& l, std::string& n) override {
        return mReal->validarImportacaoFaseI(a, l, n);
    }
    bool validarImportacaoFaseI(const ArquivoImportacao& a, const std::string& nome, E_ListaPendenciasImportacao& l,
                                std::string& n) override {
        return mReal->validarImportacaoFaseI(a, nome, l, n);
    }
    bool importarDemonstrativo(const std::string&, E_ListaPendenciasImportacao& l, std::unique_ptr<Demonstrativo>&,
                               std::string&) override {
        return falhar(l);
    }
    bool importarDemonstrativo(const ArquivoImportacao&, E_ListaPendenciasImportacao& l, std::unique_ptr<Demonstrativo>&,
                               std::string&) override {
        return falhar(l);
    }

private:
    bool falhar(E_ListaPendenciasImportacao& l) {
        auto m = std::make_shared<Mensagem>();
        m->codigo("900735");
        auto p = std::make_shared<E_PendenciaImportacao>();
        p->Registro(1);
        p->Mensagem(m);
        l.inserir(p);
        return false;
    }
    std::shared_ptr<IImportacaoDemonstrativo> mReal;
};

class Importacao : public testing::Test, public CamadasImportacao, public AmbienteUtilitarios {
protected:
    Importacao() {
        fs::create_directories(pastaOrigem());
        origem.pasta = pastaOrigem().string() + "/";
    }
    fs::path pastaOrigem() const { return t.pasta() / "origem"; }
    fs::path pastaArmazenados() const { return t.pasta() / "Demonstrativos"; }

    // A stored statement of the key, filled as the import checks want it, named as given.
    std::string armazenarCompleto(const V_DemonstrativoChave& chave, const std::string& nome = {}) {
        auto d = F_Servicos().Demonstrativo()->criar(chave);
        EXPECT_TRUE(d);
        if (!d) return {};
        preencherIdentificacao(*d);
        if (!nome.empty()) d->NomeEmpresarial(nome);
        EXPECT_TRUE(d->salvar());
        return d->nomeArquivo();
    }
    // The delivery file the program writes for a stored statement, copied to the import folder.
    std::string entrega(const std::string& armazenado, const std::string& nome, int meses = 1) {
        // Written under the name and in the folder the write command uses: the writer checks both.
        auto d = F_Servicos().Demonstrativo()->obtemDemonstrativo(armazenado);
        EXPECT_TRUE(d);
        if (!d) return nome;
        const std::string gerado = F_Servicos().PerDemonstrativo()->definirNomeArquivo(
            d->CNPJ(), d->Periodicidade(), d->MesAno(), d->Tipo(), d->SituacaoEspecial(), "DEC");
        const fs::path pasta = t.pasta() / "Demonstrativos Gravados" / gerado.substr(0, gerado.size() - 4);
        fs::create_directories(pasta);
        JanelaProgressoRoteiro p;
        EXPECT_TRUE(entregaDemonstrativo(F_Servicos())->gerarArquivoEntregaZOV(armazenado, (pasta / gerado).string(), p,
                                                                              parametros(meses)));
        gravarBytes(pastaOrigem() / nome, lerBytes(pasta / gerado));
        fs::remove_all(pasta);
        exibidas();
        return nome;
    }
    // Runs the import command; its dialog runs one import per file, each in a window of its own.
    void importar(std::vector<std::string> nomes, std::function<void(JanelaProgressoRoteiro&, int)> preparar = {}) {
        origem.aoExibir = [&] {
            for (std::size_t i = 0; i < nomes.size(); ++i) {
                JanelaProgressoRoteiro j;
                if (preparar) preparar(j, static_cast<int>(i));
                origem.operacao->executaOperacao(nomes[i], j);
                janelas.push_back(j);
            }
        };
        t.vuz->Menu().executa(M::cIMPORTAR_DEMONSTRATIVO);
    }
    std::string chaveMensagem(const std::string& arquivo) {
        return F_Servicos().Demonstrativo()->obterChaveDemonstrativoMensagem(arquivo);
    }

    std::vector<JanelaProgressoRoteiro> janelas;
};

TEST_F(Importacao, ArquivoLimpoImportaEAbreNaoFechaODialogo) {
    const std::string armazenado = armazenarCompleto(chaveDemonstrativo());
    const std::string nome = entrega(armazenado, "mensal.dec");
    fs::remove(armazenado);
    t.caixa->respostas = {Botao::cNAO};
    importar({nome});
    ASSERT_EQ(origem.criados.size(), 1u);
    EXPECT_EQ(origem.criados[0]->titulo, cORIGEM_IMPORTACAO.titulo);
    EXPECT_EQ(exibidas(), (std::vector<std::string>{texto("900030")}));
    EXPECT_EQ(janelas.at(0).mensagens,
              (std::vector<std::string>{"Verificando o arquivo mensal.dec...", "Importando o demonstrativo..."}));
    EXPECT_EQ(janelas.at(0).eventos, 2);
    EXPECT_TRUE(dialogos->chavesPendencias.empty());
    // No answers "import another?": both windows close.
    EXPECT_TRUE(janelas.at(0).fechada);
    EXPECT_EQ(origem.fechamentos, 1);
    // The stored statement is back under its own name, and nothing else is in the folder.
    EXPECT_EQ(arquivosDaPasta(pastaArmazenados()).size(), 1u);
    ASSERT_TRUE(fs::exists(armazenado));
    auto d = F_Servicos().Demonstrativo()->obtemDemonstrativo(armazenado);
    ASSERT_TRUE(d);
    // As the delivery file writes it.
    EXPECT_EQ(d->NomeEmpresarial(), "INDUSTRIA DE ACAO SAO JOAO LTDA");
}

TEST_F(Importacao, MesmaChavePerguntaESubstituiSoDepoisDeCompleto) {
    // The stored statement of another establishment of the company, with the key of the file.
    const std::string doArquivo = armazenarCompleto(chaveDemonstrativo());
    const std::string nome = entrega(doArquivo, "mensal.DEC");
    fs::remove(doArquivo);
    const std::string outro = armazenarCompleto(chaveDemonstrativo("11222333000262"), "Filial Ltda");
    const auto antes = arquivosDaPasta(pastaArmazenados());
    const std::string pergunta = texto("900010", chaveMensagem(outro));

    // No: nothing changes, and nothing more is asked or shown.
    t.caixa->respostas = {Botao::cNAO};
    importar({nome});
    EXPECT_EQ(exibidas(), (std::vector<std::string>{pergunta}));
    EXPECT_EQ(arquivosDaPasta(pastaArmazenados()), antes);

    // Yes: the imported statement stands under its own name, the other establishment's is gone;
    // Yes to "import another?" keeps the dialog.
    janelas.clear();
    t.caixa->respostas = {Botao::cSIM, Botao::cSIM};
    importar({nome});
    EXPECT_EQ(exibidas(), (std::vector<std::string>{pergunta, texto("900030")}));
    const auto depois = arquivosDaPasta(pastaArmazenados());
    ASSERT_EQ(depois.size(), 1u);
    EXPECT_EQ(depois.begin()->first, fs::path(doArquivo).filename().string());
    EXPECT_FALSE(janelas.at(0).fechada);
    EXPECT_EQ(origem.fechamentos, 0);
}

TEST_F(Importacao, ImportarSobreOAbertoReabreONovo) {
    const std::string armazenado = armazenarCompleto(chaveDemonstrativo(), "Nome Antigo Ltda");
    {
        auto d = F_Servicos().Demonstrativo()->obtemDemonstrativo(armazenado);
        d->NomeEmpresarial("Indústria de Ação São João Ltda");
        d->salvar();
    }
    const std::string nome = entrega(armazenado, "mensal.dec");
    {
        auto d = F_Servicos().Demonstrativo()->obtemDemonstrativo(armazenado);
        d->NomeEmpresarial("Nome Antigo Ltda");
        d->salvar();
    }
    t.vuz->abrirDemonstrativo(F_Servicos().Demonstrativo()->obtemDemonstrativo(armazenado));
    t.caixa->respostas = {Botao::cSIM, Botao::cNAO};
    importar({nome});
    ASSERT_NE(t.vuz->DemonstrativoAberto(), nullptr);
    EXPECT_EQ(t.vuz->DemonstrativoAberto()->NomeEmpresarial(), "INDUSTRIA DE ACAO SAO JOAO LTDA");

    // Over an open statement of another establishment, whose file goes: none comes back.
    t.vuz->fecharDemonstrativo();
    fs::remove(armazenado);
    const std::string outro = armazenarCompleto(chaveDemonstrativo("11222333000262"), "Filial Ltda");
    t.vuz->abrirDemonstrativo(F_Servicos().Demonstrativo()->obtemDemonstrativo(outro));
    exibidas();
    t.caixa->respostas = {Botao::cSIM, Botao::cNAO};
    importar({nome});
    EXPECT_EQ(t.vuz->DemonstrativoAberto(), nullptr);
    EXPECT_FALSE(fs::exists(outro));
    EXPECT_EQ(exibidas().size(), 2u);
}

TEST_F(Importacao, ArquivoComFalhasMostraAsPendenciasENaoMudaNada) {
    const std::string armazenado = armazenarCompleto(chaveDemonstrativo());
    const std::string nome = entrega(armazenado, "mensal.dec");
    // A damaged copy: the R02 record loses a character.
    std::string conteudo = lerBytes(pastaOrigem() / nome);
    const auto r02 = conteudo.find("\r\nR02 ");
    ASSERT_NE(r02, std::string::npos);
    conteudo.erase(r02 + 10, 1);
    gravarBytes(pastaOrigem() / nome, conteudo);
    const auto antes = arquivosDaPasta(pastaArmazenados());
    importar({nome});
    // No same-key question after a failed check, though the statement is stored.
    EXPECT_EQ(exibidas(), (std::vector<std::string>{texto("900035")}));
    EXPECT_EQ(arquivosDaPasta(pastaArmazenados()), antes);
    ASSERT_EQ(dialogos->chavesPendencias.size(), 1u);
    const auto& chave = dialogos->chavesPendencias[0];
    EXPECT_EQ(chave.CNPJ, "11222333000181");
    EXPECT_EQ(chave.MesAno, "200906");
    EXPECT_EQ(chave.Tipo, "0");
    EXPECT_FALSE(dialogos->linhasPendencias[0].empty());
    EXPECT_EQ(dialogos->linhasPendencias[0][0].tipoRegistro, "R02 ");
}

TEST_F(Importacao, SemestralMostraAsPendenciasENaoMudaNada) {
    const std::string armazenado = armazenarCompleto(chaveSemestral());
    const std::string nome = entrega(armazenado, "semestral.dec", 6);
    const auto antes = arquivosDaPasta(pastaArmazenados());
    importar({nome});
    // Refused by the structure check (its months repeat the line records' keys); the stored
    // statement of the same key is not asked about.
    EXPECT_EQ(exibidas(), (std::vector<std::string>{texto("900035")}));
    ASSERT_EQ(dialogos->chavesPendencias.size(), 1u);
    EXPECT_EQ(dialogos->chavesPendencias[0].CNPJ, "11222333000181");
    EXPECT_FALSE(dialogos->linhasPendencias[0].empty());
    EXPECT_EQ(arquivosDaPasta(pastaArmazenados()), antes);
}

TEST_F(Importacao, FalhaDoDriverOuDaInstalacaoDeixaAPastaComoEstava) {
    const std::string doArquivo = armazenarCompleto(chaveDemonstrativo());
    const std::string nome = entrega(doArquivo, "mensal.dec");
    fs::remove(doArquivo);
    const std::string outro = armazenarCompleto(chaveDemonstrativo("11222333000262"), "Filial Ltda");

    // The file's stored name taken by a folder: the complete import cannot be put in place.
    fs::create_directories(doArquivo);
    auto antes = arquivosDaPasta(pastaArmazenados());
    t.caixa->respostas = {Botao::cSIM};
    importar({nome});
    EXPECT_EQ(exibidas(), (std::vector<std::string>{texto("900010", chaveMensagem(outro)), texto("900730")}));
    EXPECT_EQ(arquivosDaPasta(pastaArmazenados()), antes);
    fs::remove(doArquivo);

    // The driver fails: its items are shown, nothing is written or removed.
    auto real = F_Servicos().Demonstrativo()->Importacao();
    F_Servicos().Demonstrativo()->Importacao(std::make_shared<ImportacaoQueFalha>(real));
    antes = arquivosDaPasta(pastaArmazenados());
    t.caixa->respostas = {Botao::cSIM};
    importar({nome});
    F_Servicos().Demonstrativo()->Importacao(real);
    EXPECT_EQ(exibidas(),
              (std::vector<std::string>{texto("900010", chaveMensagem(outro)), texto("900730")}));
    EXPECT_EQ(arquivosDaPasta(pastaArmazenados()), antes);
    ASSERT_EQ(dialogos->linhasPendencias.size(), 1u);
    EXPECT_EQ(dialogos->linhasPendencias[0].at(0).descricao.substr(0, 6), "900735");
    // Without a statement from the driver, the window's key is the file's.
    EXPECT_EQ(dialogos->chavesPendencias[0].CNPJ, "11222333000181");
}

TEST_F(Importacao, CancelarEmCadaPontoNaoMudaAPasta) {
    const std::string doArquivo = armazenarCompleto(chaveDemonstrativo());
    const std::string nome = entrega(doArquivo, "mensal.dec");
    fs::remove(doArquivo);
    const std::string outro = armazenarCompleto(chaveDemonstrativo("11222333000262"), "Filial Ltda");
    const auto antes = arquivosDaPasta(pastaArmazenados());
    struct Caso {
        const char* nome;
        std::function<void(JanelaProgressoRoteiro&)> preparar;
        std::vector<std::string> mensagens;
        bool fechado;
    };
    const Caso casos[] = {
        {"antes de começar", [](JanelaProgressoRoteiro& j) { j.canceladoDesdeInicio = true; }, {}, true},
        {"na primeira pausa", [](JanelaProgressoRoteiro& j) { j.cancelarNoEvento = 1; }, {}, true},
        // Seen only after the check and the question: the import ends there, Yes or not.
        {"na pausa antes da verificação", [](JanelaProgressoRoteiro& j) { j.cancelarNoEvento = 2; },
         {texto("900010", chaveMensagem(outro))}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        janelas.clear();
        origem.fechamentos = 0;
        t.caixa->respostas = {Botao::cSIM};
        importar({nome}, [&](JanelaProgressoRoteiro& j, int) { c.preparar(j); });
        EXPECT_EQ(exibidas(), c.mensagens);
        EXPECT_EQ(arquivosDaPasta(pastaArmazenados()), antes);
        EXPECT_EQ(janelas.at(0).fechada, c.fechado);
        EXPECT_EQ(origem.fechamentos, c.fechado ? 1 : 0);
    }
}

TEST_F(Importacao, CadaImportacaoComecaDoZero) {
    const std::string armazenado = armazenarCompleto(chaveDemonstrativo());
    const std::string limpo = entrega(armazenado, "limpo.dec");
    fs::remove(armazenado);
    gravarBytes(pastaOrigem() / "ruim.dec", "qualquer coisa\r\n");
    // A faulty file, then a clean one from the same dialog, with a Cancelar that reached the
    // command during the first import after its last test: the second imports, without the
    // first's items or statement.
    t.caixa->respostas = {Botao::cOK, Botao::cSIM};
    importar({"ruim.dec", "limpo.dec"}, [&](JanelaProgressoRoteiro&, int i) {
        if (i == 1) origem.acao->Cancelar(true);
    });
    EXPECT_EQ(exibidas(), (std::vector<std::string>{texto("900035"), texto("900030")}));
    EXPECT_EQ(dialogos->chavesPendencias.size(), 1u);
    EXPECT_TRUE(fs::exists(armazenado));
}

TEST_F(Importacao, ArquivoQueSumiuOuNomeVazio) {
    importar({"sumiu.dec", ""});
    EXPECT_EQ(exibidas(), (std::vector<std::string>{"Arquivo selecionado não foi encontrado."}));
    EXPECT_EQ(janelas.at(1).mensagens.size(), 0u);
}

// ---------------------------------------------------------------- rules without the command

TEST(PadraoMesmaChave, SoDeUmNomeQueAVerificacaoPoderiaGerar) {
    // The patterns' literals break after the question marks: "??-" reads as a trigraph.
    const std::pair<std::string, std::optional<std::string>> casos[] = {
        {"VERIRUZ-11222333000181-1-200906-NORMAL-2.DEM", "VERIRUZ-11222333??????" "-1-200906-NORMAL-2.DEM"},
        {"VERIRUZ-11222333000181-1-200906-EXTINCAO-20090615-2.DEM",
         "VERIRUZ-11222333??????" "-1-200906-EXTINCAO-20090615-2.DEM"},
        {"VERIRUZ-11222333000181-1-20..06-NORMAL-2.DEM", std::nullopt},
        {"VERIRUZ-11222333000181-1-2009/6-NORMAL-2.DEM", std::nullopt},
        {"VERIRUZ-11222333000181-1-200906-normal-2.DEM", std::nullopt},
        {"VERIRUZ-11222333000181-1-2009*6-NORMAL-2.DEM", std::nullopt},
        {"VERIRUZ-11222333000181-1-200906-NORMAL-2.DEC", std::nullopt},
        {"VERIRUZ-1122.DEM", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [nome, padrao] : casos) EXPECT_EQ(padraoMesmaChave(nome), padrao) << nome;
}

TEST(RelacaoPendencias, OrdemDaGrade) {
    E_ListaPendenciasImportacao lista;
    auto incluir = [&](int registro, const std::string& campo, const std::string& codigo, bool semMensagem = false) {
        auto p = std::make_shared<E_PendenciaImportacao>();
        p->Registro(registro);
        p->TipoRegistro("R06A");
        p->OrdemCampo(campo);
        if (!semMensagem) {
            auto m = std::make_shared<Mensagem>();
            m->codigo(codigo);
            m->Descricao("Texto");
            p->Mensagem(m);
        }
        lista.inserir(p);
    };
    incluir(12, "02", "900140");
    incluir(2, "05", "900140");
    incluir(2, "03", "900140");
    incluir(10, "", "900110");
    incluir(9, "", "900110");
    incluir(2, "03", "900060");
    incluir(9, "", "", true);
    std::vector<std::string> r;
    for (const auto& l : linhasPendenciasImportacao(lista))
        r.push_back(std::to_string(l.registro) + "|" + l.ordemCampo + "|" + l.definicao + "|" + l.descricao);
    EXPECT_EQ(r, (std::vector<std::string>{"2|03|ERRO|900060 - Texto", "2|03|ERRO|900140 - Texto", "2|05|ERRO|900140 - Texto",
                                           "9||ERRO|900110 - Texto", "9||ERRO|Mensagem não encontrada.",
                                           "10||ERRO|900110 - Texto", "12|02|ERRO|900140 - Texto"}));
    EXPECT_EQ(textoErros(lista), "Erros - 7");
    EXPECT_EQ(textoAvisos(lista), "Avisos - 0");
    const std::string& explicacao = textoMensagensErroAviso();
    EXPECT_EQ(std::count_if(explicacao.begin(), explicacao.end(), [](char c) { return (c & 0xC0) != 0x80; }), 361);
}

TEST(RelacaoPendencias, ChaveDoArquivoEOsRotulos) {
    const std::string r01 = "R01 11222333000181" "1" "200906" "2009060120090630" "0" "03" "20090615";
    const std::string r02 = "R02 11222333000181" "  Ind\xFAstria Ltda" + std::string(200, ' ');
    struct Caso {
        std::string texto;
        ChavePendenciasImportacao chave;
    };
    const Caso casos[] = {
        {"HEADER\r\n" + r01 + "\r\n" + r02 + "\r\n",
         {"11222333000181", "Indústria Ltda", "200906", "03", "20090615", "0"}},
        {"HEADER\r\nR02 x\r\n" + r02 + "\r\n", {"", "Indústria Ltda", "", "", "", ""}},
        {"HEADER\r\nR01 1122\r\nR02 \r\n", {"1122", "", "", "", "", ""}},
        {"", {}},
    };
    for (const auto& c : casos) {
        const auto k = chaveDoArquivo(ArquivoImportacao(c.texto));
        EXPECT_EQ(std::vector<std::string>({k.CNPJ, k.Nome, k.MesAno, k.Situacao, k.DataSituacao, k.Tipo}),
                  std::vector<std::string>({c.chave.CNPJ, c.chave.Nome, c.chave.MesAno, c.chave.Situacao,
                                            c.chave.DataSituacao, c.chave.Tipo}));
    }
    ProgramaDistribuido programa;
    F_Servicos().inicializarServicos();
    const auto t = textosChave({"11222333000181", "", "200901", "", "", "1"}, *F_Servicos().Calendario());
    EXPECT_EQ(t.cnpj, "11.222.333/0001-81");
    EXPECT_EQ(t.mesAno, "01/2009");
    EXPECT_EQ(t.tipo, "Retificador");
    const auto vazio = textosChave({}, *F_Servicos().Calendario());
    EXPECT_EQ(vazio.cnpj + vazio.mesAno + vazio.tipo, "");
    F_Servicos().finalizarServicos();
}

}  // namespace
