// The product sheet controllers and forms without a display, in a running application object:
// the registration controller's opening order and save timing, the registration form's modes,
// checks, current rows and messages over the statement's own content, the calculation
// controller's form or notice, and the calculation grid's edits reaching the summary sheets.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comum/ProgramaTemporario.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/S_Ficha.h"
#include "reference/S_Produto.h"
#include "sheets/identification/FichaMensagem.h"
#include "sheets/products/ControladorCadastroProdutos.h"
#include "sheets/products/ControladorCalculoProdutos.h"
#include "sheets/products/FormularioCalculoProdutos.h"
#include "sheets/products/TelaCadastroProdutos.h"
#include "shell/Demonstrativos.h"
#include "shell/TesteShell.h"
#include "statement/Demonstrativo.h"

using namespace zezav;
using namespace zezav::teste;
namespace fs = std::filesystem;
namespace T = Tecla;

namespace {

// What the recording registration form saw.
class FormularioCadastroRoteiro : public IFormularioCadastroProdutos {
public:
    explicit FormularioCadastroRoteiro(std::vector<std::string>& c) : mC(c) {}
    void Titulo(const std::string& t) override { mC.push_back("titulo:" + t); }
    void Interface(IControladorCadastroProdutos* c) override { mC.push_back(c ? "interface" : "sem interface"); }
    void exibir() override { mC.push_back("exibir"); }
    void AtribuirHelpContext(int c) override { mC.push_back("ajuda:" + std::to_string(c)); }
    void AtribuirNumeroFicha(const std::string& n) override { mC.push_back("numero:" + n); }
    void CarregaGrupos(std::shared_ptr<ColecaoGrupos> g) override {
        std::string t = "grupos:";
        for (const auto& e : *g) t += e.valor->Descricao() + "|";
        mC.push_back(t);
    }
    void AtribuirAnoMesInicial(const std::string& a) override { mC.push_back("inicial:" + a); }
    void AtribuirAnoMesFinal(const std::string& a) override { mC.push_back("final:" + a); }
    void CarregarConteudo() override { mC.push_back("carregar"); }
    void descarregar() override { mC.push_back("descarregar"); }

private:
    std::vector<std::string>& mC;
};

// The message-only window as the calculation controllers open it.
struct JanelaMensagemRoteiro : IJanelaFichaMensagem {
    struct Registro {
        std::string numero, titulo, mensagem;
        bool exibida = false, descarregada = false;
    };
    explicit JanelaMensagemRoteiro(std::vector<Registro>& r) : mR(r) { mR.emplace_back(); }
    void NumeroFicha(const std::string& n) override { mR.back().numero = n; }
    void Titulo(const std::string& t) override { mR.back().titulo = t; }
    void atribuirMensagem(const std::string& m) override { mR.back().mensagem = m; }
    void exibir() override { mR.back().exibida = true; }
    void descarregar() override { mR.back().descarregada = true; }
    std::vector<Registro>& mR;
};

class ProdutosTeste : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shell.iniciado);
        anterior = definirCriadorFichaMensagem(
            [this] { return std::unique_ptr<IJanelaFichaMensagem>(std::make_unique<JanelaMensagemRoteiro>(janelas)); });
    }
    void TearDown() override { definirCriadorFichaMensagem(anterior); }

    void abrirDemonstrativo(const V_DemonstrativoChave& chave = chaveDemonstrativo()) {
        shell.vuz->abrirDemonstrativo(novoDemonstrativo(chave));
        ASSERT_NE(demonstrativo(), nullptr) << ::testing::PrintToString(mensagens());
        arquivo = demonstrativo()->nomeArquivo();
    }
    Demonstrativo* demonstrativo() const { return shell.vuz->DemonstrativoAberto(); }
    std::string gravado() const { return lerBytes(arquivo); }
    E_FichaSelecaoProdutos& cadastro(const std::string& n) const {
        return dynamic_cast<E_FichaSelecaoProdutos&>(*demonstrativo()->ConteudoFicha(n));
    }
    E_FichaGenColsProduto& calculo(const std::string& n) const {
        return dynamic_cast<E_FichaGenColsProduto&>(*demonstrativo()->ConteudoFicha(n));
    }
    std::vector<std::string> codigos(const ColecaoProdutos& produtos) const {
        std::vector<std::string> r;
        for (const auto& e : produtos) r.push_back(e.valor->codigo());
        return r;
    }
    std::string ler(const std::string& n, int linha, int coluna = 1) const {
        return dynamic_cast<E_FichaGenericoColunas&>(*demonstrativo()->ConteudoFicha(n)).Valores(1, coluna, linha);
    }
    std::vector<std::string> mensagens() const { return shell.textosExibidos(); }
    int botoesHabilitados() const {
        int n = 0;
        for (int i = 1; i <= shell.janela.quantidadeBotoes(); ++i) n += shell.janela.botaoHabilitado(i) ? 1 : 0;
        return n;
    }
    bool exibiu(const std::string& inicio) const {
        for (const auto& t : mensagens())
            if (t.rfind(inicio, 0) == 0) return true;
        return false;
    }

    // The registration form without a display; the last one made.
    TelaCadastroProdutos* tela = nullptr;
    F_ControladorFicha::Criador criadorCadastro(bool ad) {
        return [this, ad](VUZ& v) -> std::unique_ptr<IControladorFicha> {
            auto maker = [this](ControladorCadastroProdutos& c) -> std::unique_ptr<IFormularioCadastroProdutos> {
                auto t = std::make_unique<TelaCadastroProdutos>(c.configuracao().variante, F_Servicos().Mensagem(),
                                                               F_Servicos().Produto());
                tela = t.get();
                return t;
            };
            if (ad) return std::make_unique<I_FichaSelecaoProdutosAD>(v, maker);
            return std::make_unique<I_FichaSelecaoProdutosAU>(v, maker);
        };
    }
    // The calculation form without a display; the last one made.
    FormularioCalculoProdutos* formulario = nullptr;
    F_ControladorFicha::Criador criadorCalculo(bool ad) {
        return [this, ad](VUZ& v) -> std::unique_ptr<IControladorFicha> {
            auto maker = [this](ControladorCalculoProdutos& c) -> std::unique_ptr<IFormularioCalculoProdutos> {
                auto f = std::make_unique<FormularioCalculoProdutos>(c.configuracao().variante, F_Servicos().Mensagem());
                formulario = f.get();
                return f;
            };
            if (ad) return std::make_unique<I_FichaCalculoProdutoAD>(v, maker);
            return std::make_unique<I_FichaCalculoProdutoAU>(v, maker);
        };
    }
    ControladorCalculoProdutos* calculoAtivo() const {
        return dynamic_cast<ControladorCalculoProdutos*>(shell.vuz->ControladorAtivo());
    }

    // Registers a product through the form: Incluir, its category and itself, OK.
    bool registrar(const std::string& codigo) {
        tela->incluir();
        const std::string formatado = S_Produto::formataCodigoProduto(codigo);
        for (int g = 0; g < static_cast<int>(tela->grupos().size()); ++g) {
            tela->escolherGrupo(g);
            for (int p = 0; p < static_cast<int>(tela->produtos().size()); ++p)
                if (tela->produtos()[static_cast<std::size_t>(p)].codigo == codigo) {
                    tela->escolherProduto(p);
                    if (tela->descricaoProduto().rfind(formatado, 0) != 0) ADD_FAILURE() << "produto não mostrado";
                    return tela->ok();
                }
        }
        ADD_FAILURE() << "produto fora das categorias: " << codigo;
        tela->cancelar();
        return false;
    }

    TesteShell shell;
    std::string arquivo;
    std::vector<JanelaMensagemRoteiro::Registro> janelas;
    CriadorJanelaFichaMensagem anterior;
    RegistroControlador r4{4, criadorCadastro(true)};
    RegistroControlador r5{5, criadorCadastro(false)};
    RegistroControlador r10{10, criadorCalculo(true)};
    RegistroControlador r11{11, criadorCalculo(false)};
};

// ==================================================================== registration controllers

TEST_F(ProdutosTeste, CadastroAbreNaOrdemComAsCategoriasDoPeriodo) {
    abrirDemonstrativo();
    std::vector<std::string> chamadas;
    auto gravando = [&chamadas](ControladorCadastroProdutos&) {
        return std::unique_ptr<IFormularioCadastroProdutos>(std::make_unique<FormularioCadastroRoteiro>(chamadas));
    };
    RegistroControlador ad{4, [&](VUZ& v) { return std::make_unique<I_FichaSelecaoProdutosAD>(v, gravando); }};
    RegistroControlador au{5, [&](VUZ& v) { return std::make_unique<I_FichaSelecaoProdutosAU>(v, gravando); }};
    auto grupos = [](const std::shared_ptr<ColecaoGrupos>& g) {
        std::string t = "grupos:";
        for (const auto& e : *g) t += e.valor->Descricao() + "|";
        return t;
    };
    auto& produtos = *F_Servicos().Produto();
    const auto ajuda = [](const char* n) {
        return "ajuda:" + std::to_string(F_Servicos().Ficha()->obterHelpContextIDPorFicha(n));
    };

    // "04B": the substitute's categories of differentiated rates; a monthly statement passes the
    // same year-month as first and last.
    shell.vuz->abrirFicha("04B");
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 4);
    EXPECT_EQ(chamadas, (std::vector<std::string>{std::string("titulo:") + demonstrativo()->Perfil()->ObterFichaPorNumero("04B")->Tela(),
                                                  "interface", "exibir", ajuda("04B"), "numero:04B",
                                                  grupos(produtos.obterGruposADSubstitutoPorPeriodo(200906, 200906)),
                                                  "inicial:200906", "final:200906", "carregar"}));
    EXPECT_EQ(cadastro("04B").Ficha(), "04B");

    // "05A": the contributor's categories per unit; leaving "04B" unloaded its form.
    chamadas.clear();
    shell.vuz->abrirFicha("05A");
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 5);
    ASSERT_GE(chamadas.size(), 7u);
    EXPECT_EQ(chamadas[0], "descarregar");
    EXPECT_EQ(chamadas[6], grupos(produtos.obterGruposAUContribuintePorPeriodo(200906, 200906)));
}

TEST_F(ProdutosTeste, AberturaQueFalhaNaoDeixaFichaAtiva) {
    abrirDemonstrativo();
    RegistroControlador semFormulario{4, [](VUZ& v) {
                                           return std::make_unique<I_FichaSelecaoProdutosAD>(
                                               v, [](ControladorCadastroProdutos&) { return nullptr; });
                                       }};
    shell.vuz->abrirFicha("04A");
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 0);
    EXPECT_EQ(shell.vuz->ControladorAtivo(), nullptr);
    EXPECT_TRUE(exibiu("A ficha 04A não pôde ser aberta"));
}

TEST_F(ProdutosTeste, CadastroGravaAoIncluirEAoSairNaoAoExcluir) {
    abrirDemonstrativo();
    shell.vuz->abrirFicha("04A");
    ASSERT_NE(tela, nullptr);
    std::string antes = gravado();
    ASSERT_TRUE(registrar("090200101"));
    std::string depois = gravado();
    EXPECT_NE(depois, antes);
    EXPECT_NE(depois.find("090200101"), std::string::npos);

    // A removal is written when the sheet is left.
    shell.caixa->respostas.push_back(Botao::cSIM);
    ASSERT_TRUE(tela->excluir());
    EXPECT_EQ(gravado(), depois);
    shell.vuz->abrirFicha("09A");
    EXPECT_EQ(gravado().find("090200101"), std::string::npos);

    // Leaving the sheet saves even when nothing changed.
    shell.vuz->abrirFicha("04A");
    fs::remove(arquivo);
    shell.vuz->abrirFicha("01");
    EXPECT_TRUE(fs::exists(arquivo));
}

TEST_F(ProdutosTeste, GravacaoQueFalhaAoSairEhMostrada) {
    abrirDemonstrativo();
    shell.vuz->abrirFicha("04A");
    // The stored file's place taken by a folder: nothing can be written there.
    fs::remove(arquivo);
    fs::create_directories(fs::path(arquivo) / "ocupado");
    for (int i = 0; i < 8; ++i) shell.caixa->respostas.push_back(Botao::cCANCELAR);
    shell.vuz->abrirFicha("01");
    EXPECT_TRUE(exibiu("O demonstrativo não pôde ser gravado a partir da ficha 04A")) << ::testing::PrintToString(mensagens());
    fs::remove_all(arquivo);
}

// ==================================================================== registration form

TEST_F(ProdutosTeste, TresProdutosForaDeOrdemEExclusoes) {
    abrirDemonstrativo();
    shell.vuz->abrirFicha("04A");
    ASSERT_NE(tela, nullptr);
    // Opened with no product: nothing shown, the rates column empty, Excluir disabled.
    EXPECT_TRUE(tela->cadastrados().empty());
    EXPECT_FALSE(tela->excluirHabilitado());
    EXPECT_EQ(tela->aliquota(1, 0), "PIS/Pasep");
    EXPECT_EQ(tela->aliquota(2, 0), "Cofins");
    EXPECT_EQ(tela->aliquota(1, 1), "");

    // Entry mode locks the main window; OK gives it back.
    tela->incluir();
    EXPECT_TRUE(tela->modoInclusao());
    EXPECT_FALSE(shell.janela.painelEsquerdoHabilitado());
    EXPECT_EQ(botoesHabilitados(), 0);
    EXPECT_FALSE(tela->okHabilitado());
    tela->cancelar();
    EXPECT_TRUE(shell.janela.painelEsquerdoHabilitado());
    EXPECT_GT(botoesHabilitados(), 0);

    ASSERT_TRUE(registrar("090500101"));
    ASSERT_TRUE(registrar("090100501"));
    EXPECT_EQ(tela->linhaAtual(), 1);
    ASSERT_TRUE(registrar("090200101"));
    // In code order, the new one current and still shown with its rates.
    ASSERT_EQ(tela->cadastrados().size(), 3u);
    EXPECT_EQ(tela->cadastrados()[0].codigo, "090100501");
    EXPECT_EQ(tela->cadastrados()[1].codigo, "090200101");
    EXPECT_EQ(tela->cadastrados()[2].codigo, "090500101");
    EXPECT_EQ(tela->cadastrados()[1].texto.rfind("090200101 - ", 0), 0u);
    EXPECT_EQ(tela->linhaAtual(), 2);
    EXPECT_EQ(tela->descricaoProduto().rfind("0902001-01 - ", 0), 0u);
    EXPECT_EQ(tela->aliquota(1, 1), "2,10");
    EXPECT_EQ(tela->aliquota(2, 1), "9,90");
    EXPECT_FALSE(tela->modoInclusao());
    EXPECT_TRUE(shell.janela.painelEsquerdoHabilitado());
    const std::vector<std::string> tres = {"090100501", "090200101", "090500101"};
    EXPECT_EQ(codigos(cadastro("04A").ProdutosSelecionados()), tres);
    EXPECT_EQ(codigos(calculo("09A").Produtos()), tres);
    EXPECT_EQ(codigos(calculo("19A").Produtos()), tres);

    // Already registered: "040010", nothing added, entry mode kept with the same choice.
    tela->incluir();
    const int grupo = 0;
    tela->escolherGrupo(grupo);
    int p = 0;
    while (tela->produtos()[static_cast<std::size_t>(p)].codigo != "090100501") ++p;
    tela->escolherProduto(p);
    const std::string arquivoAntes = gravado();
    EXPECT_FALSE(tela->ok());
    EXPECT_TRUE(exibiu("Este produto já está cadastrado"));
    EXPECT_TRUE(tela->modoInclusao());
    EXPECT_EQ(tela->produtoSelecionado(), p);
    EXPECT_TRUE(tela->okHabilitado());
    EXPECT_TRUE(tela->cancelarHabilitado());
    EXPECT_EQ(gravado(), arquivoAntes);
    EXPECT_EQ(codigos(calculo("09A").Produtos()), tres);
    // Cancelar: browse mode, the current registered product shown again.
    tela->cancelar();
    EXPECT_FALSE(tela->modoInclusao());
    EXPECT_TRUE(tela->produtos().empty());
    EXPECT_EQ(tela->descricaoProduto().rfind("090200101 - ", 0), 0u);

    // No: nothing removed. The confirmation of 04A for a general legal entity.
    shell.caixa->respostas.push_back(Botao::cNAO);
    EXPECT_FALSE(tela->excluir());
    EXPECT_EQ(shell.caixa->exibidas.back().estilo, Botao::cPERGUNTA | Botao::cSIM_NAO);
    EXPECT_EQ(tela->cadastrados().size(), 3u);

    // The middle row: the row after it takes its place and is shown.
    shell.caixa->respostas.push_back(Botao::cSIM);
    ASSERT_TRUE(tela->excluir());
    EXPECT_EQ(tela->linhaAtual(), 2);
    EXPECT_EQ(tela->cadastrados()[1].codigo, "090500101");
    EXPECT_EQ(tela->descricaoProduto().rfind("090500101 - ", 0), 0u);
    EXPECT_EQ(codigos(calculo("09A").Produtos()), (std::vector<std::string>{"090100501", "090500101"}));
    EXPECT_EQ(codigos(calculo("19A").Produtos()), (std::vector<std::string>{"090100501", "090500101"}));
    // The last row: the new last row current.
    shell.caixa->respostas.push_back(Botao::cSIM);
    ASSERT_TRUE(tela->excluir());
    EXPECT_EQ(tela->linhaAtual(), 1);
    // The only row: empty grid, Excluir disabled, nothing shown, the focus on Incluir.
    shell.caixa->respostas.push_back(Botao::cSIM);
    ASSERT_TRUE(tela->excluir());
    EXPECT_TRUE(tela->cadastrados().empty());
    EXPECT_EQ(tela->linhaAtual(), 0);
    EXPECT_FALSE(tela->excluirHabilitado());
    EXPECT_EQ(tela->descricaoProduto(), "");
    EXPECT_EQ(tela->aliquota(1, 1), "");
    EXPECT_TRUE(tela->focoIncluir());
    EXPECT_EQ(calculo("09A").ObjetoUnicoTela().Count(), 0);
}

TEST_F(ProdutosTeste, RegimeEQualificacaoRecusamNoOk) {
    abrirDemonstrativo(chaveComRegime("1"));
    shell.vuz->abrirFicha("04A");
    ASSERT_NE(tela, nullptr);
    EXPECT_FALSE(registrar("090100501"));
    EXPECT_TRUE(exibiu("Este produto não pode ser cadastrado por pessoa jurídica sujeita exclusivamente"));
    EXPECT_EQ(shell.caixa->exibidas.back().estilo, Botao::cCRITICO);
    EXPECT_TRUE(tela->modoInclusao());
    EXPECT_TRUE(tela->cadastrados().empty());
    tela->cancelar();
    // The same code on 04B: "040060".
    shell.vuz->abrirFicha("04B");
    EXPECT_FALSE(registrar("090100502"));
    EXPECT_TRUE(exibiu("Este produto não pode ser informado por pessoa jurídica sujeita ao regime não-cumulativo"));
    tela->cancelar();
    // Another code goes in.
    EXPECT_TRUE(registrar("090800101"));
}

TEST_F(ProdutosTeste, ConfirmacaoDeExclusaoPorQualificacao) {
    V_DemonstrativoChave c = chaveDemonstrativo();
    // An entity immune from the income tax (the profile of entities has the product sheets).
    c.QualificacaoPJ("5");
    c.TipoEntidade("1");
    c.RegimeApuracao("0");
    c.RegimeApuracaoCreditosImportacao("0");
    abrirDemonstrativo(c);
    shell.vuz->abrirFicha("05A");
    ASSERT_NE(tela, nullptr);
    ASSERT_TRUE(registrar("100100101"));
    // The per-unit form shows the unit and four decimals.
    EXPECT_FALSE(tela->cadastrados()[0].unidade.empty());
    EXPECT_EQ(tela->aliquota(1, 1).find(','), tela->aliquota(1, 1).size() - 5);
    const std::size_t antes = shell.caixa->exibidas.size();
    shell.caixa->respostas.push_back(Botao::cNAO);
    tela->excluir();
    ASSERT_EQ(shell.caixa->exibidas.size(), antes + 1);
    const std::string esperado = F_Servicos().Mensagem()->obtemTextoMensagemErro("050030");
    EXPECT_EQ(shell.caixa->exibidas.back().texto, esperado);
}

class ControladorCadastroFalho : public IControladorCadastroProdutos {
public:
    std::string numero = "04A";
    ColecaoProdutos produtos;
    bool aceita = false;
    const std::string& NumeroFicha() const override { return numero; }
    const ColecaoProdutos& ProdutosSelecionados() const override { return produtos; }
    bool InserirProduto(std::shared_ptr<Produto>, const std::string&, const std::string&) override { return aceita; }
    bool RemoverProduto(const std::string&) override { return aceita; }
    std::string RegimeApuracao() const override { return "2"; }
    std::string QualificacaoPJ() const override { return "1"; }
};

TEST_F(ProdutosTeste, RecusaDoConteudoEhMostradaENadaMuda) {
    ControladorCadastroFalho controlador;
    // A registered product the table no longer has is named and left out; the others show.
    auto fora = std::make_shared<Produto>();
    fora->codigo("090999999");
    controlador.produtos.Add(fora, "P090999999");
    auto dentro = F_Servicos().Produto()->obterProdutoADContribuintePorCodigo("090100101");
    controlador.produtos.Add(dentro, "P090100101");
    int travas = 0;
    TelaCadastroProdutos t(VarianteProduto::AD, F_Servicos().Mensagem(), F_Servicos().Produto(),
                           [&](bool travar) { travas += travar ? 1 : -1; });
    t.Titulo("Ficha 04A\r\nContribuinte");
    t.Interface(&controlador);
    t.exibir();
    EXPECT_EQ(t.titulo1(), "Ficha 04A");
    EXPECT_EQ(t.titulo2(), "Contribuinte");
    EXPECT_EQ(t.esquerdaTitulo2Twips(), 1215);
    t.AtribuirNumeroFicha("04A");
    t.CarregaGrupos(F_Servicos().Produto()->obterGruposADContribuintePorPeriodo(200906, 200906));
    t.AtribuirAnoMesInicial("200906");
    t.AtribuirAnoMesFinal("200906");
    t.CarregarConteudo();
    EXPECT_TRUE(exibiu("O produto 0909999-99 cadastrado na ficha 04A não consta da tabela"));
    ASSERT_EQ(t.cadastrados().size(), 1u);
    EXPECT_EQ(t.linhaAtual(), 1);
    EXPECT_EQ(t.aliquota(1, 1), "5,08");

    // The content refuses: "998020", the grid unchanged, entry mode kept, OK usable again.
    t.incluir();
    EXPECT_EQ(travas, 1);
    t.escolherGrupo(0);
    t.escolherProduto(1);
    EXPECT_FALSE(t.ok());
    EXPECT_TRUE(exibiu("O produto 0901002-01 não pôde ser cadastrado na ficha 04A"));
    EXPECT_TRUE(t.modoInclusao());
    EXPECT_TRUE(t.okHabilitado());
    EXPECT_EQ(t.cadastrados().size(), 1u);
    t.cancelar();
    EXPECT_EQ(travas, 0);
    // A refused removal: "998021", the row kept.
    shell.caixa->respostas.push_back(Botao::cSIM);
    EXPECT_FALSE(t.excluir());
    EXPECT_TRUE(exibiu("O produto 0901001-01 não pôde ser excluído da ficha 04A"));
    EXPECT_EQ(t.cadastrados().size(), 1u);
    // Unloading in entry mode gives the main window back.
    t.incluir();
    t.descarregar();
    EXPECT_EQ(travas, 0);
}

TEST_F(ProdutosTeste, EventosDaGradeDeCadastrados) {
    ControladorCadastroFalho controlador;
    for (const char* c : {"090100101", "090100201"})
        controlador.produtos.Add(F_Servicos().Produto()->obterProdutoADContribuintePorCodigo(c), std::string("P") + c);
    TelaCadastroProdutos t(VarianteProduto::AD, F_Servicos().Mensagem(), F_Servicos().Produto(), [](bool) {});
    t.Interface(&controlador);
    t.exibir();
    t.AtribuirNumeroFicha("04A");
    t.CarregaGrupos(F_Servicos().Produto()->obterGruposADContribuintePorPeriodo(200906, 200906));
    t.AtribuirAnoMesInicial("200906");
    t.CarregarConteudo();
    // A change of row from a real row shows the new row; from none it does not.
    t.mudarLinha(2, 1);
    EXPECT_EQ(t.descricaoProduto().rfind("090100201", 0), 0u);
    t.mudarLinha(1, 0);
    EXPECT_EQ(t.linhaAtual(), 1);
    EXPECT_EQ(t.descricaoProduto().rfind("090100201", 0), 0u);
    t.cliqueGrade();
    EXPECT_EQ(t.descricaoProduto().rfind("090100101", 0), 0u);
    // With a current row a key goes on to the grid.
    EXPECT_FALSE(t.teclaGrade());
    // Clearing the category keeps the product shown; choosing one clears it.
    t.incluir();
    t.escolherGrupo(-1);
    EXPECT_EQ(t.descricaoProduto().rfind("090100101", 0), 0u);
    t.escolherGrupo(0);
    EXPECT_EQ(t.descricaoProduto(), "");
    EXPECT_EQ(t.aliquota(1, 1), "");
    EXPECT_FALSE(t.okHabilitado());
    EXPECT_FALSE(t.produtos().empty());
    EXPECT_EQ(t.produtos()[0].texto.rfind("0901001-01 - ", 0), 0u);
    t.escolherProduto(0);
    EXPECT_TRUE(t.okHabilitado());
    EXPECT_EQ(t.dicaProduto(), t.produtos()[0].texto);
    EXPECT_EQ(t.aliquota(1, 1), "5,08");
    // A product not yet valid in the period's first month: its rate column stays empty.
    t.AtribuirAnoMesInicial("200712");
    t.escolherProduto(0);
    EXPECT_EQ(t.aliquota(1, 1), "");
    EXPECT_EQ(t.aliquota(2, 1), "");
    EXPECT_EQ(t.aliquota(1, 0), "PIS/Pasep");
    t.cancelar();
}

// ==================================================================== calculation controllers

TEST_F(ProdutosTeste, SemProdutosAFichaDeCalculoMostraOAviso) {
    abrirDemonstrativo();
    const std::string antes = gravado();
    auto tela = [&](const char* n) { return demonstrativo()->Perfil()->ObterFichaPorNumero(n)->Tela(); };
    auto impressora = [&](const char* n) { return demonstrativo()->Perfil()->ObterFichaPorNumero(n)->Impressora(); };

    shell.vuz->abrirFicha("09A");
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 10);
    ASSERT_EQ(janelas.size(), 1u);
    EXPECT_EQ(janelas[0].numero, "09A");
    EXPECT_EQ(janelas[0].titulo, tela("09A"));
    EXPECT_EQ(janelas[0].mensagem, "Nenhum produto foi cadastrado na " + tela("04A") +
                                       ". Primeiramente cadastre produto na ficha 04A para posterior preenchimento desta ficha.");
    EXPECT_TRUE(janelas[0].exibida);
    EXPECT_EQ(calculoAtivo()->janelaAberta(), "frmFichaMensagem");

    // "20B" and "10B" name "05B" by its print title on one line.
    std::string titulo05B = impressora("05B");
    for (std::size_t p; (p = titulo05B.find("##")) != std::string::npos;) titulo05B.replace(p, 2, " - ");
    for (const char* n : {"20B", "10B"}) {
        shell.vuz->abrirFicha(n);
        EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 11);
        EXPECT_EQ(janelas.back().mensagem, "Nenhum produto foi cadastrado na " + titulo05B +
                                               ". Primeiramente cadastre produto na ficha 05B para posterior preenchimento desta ficha.")
            << n;
    }
    // Leaving unloads the window and saves nothing.
    shell.vuz->abrirFicha("19B");
    EXPECT_TRUE(janelas[janelas.size() - 2].descarregada);
    EXPECT_NE(janelas.back().mensagem.find("ficha 04B"), std::string::npos);
    shell.vuz->abrirFicha("01");
    EXPECT_EQ(gravado(), antes);
}

TEST_F(ProdutosTeste, ComProdutosAFichaDeCalculoAbreOFormulario) {
    abrirDemonstrativo();
    shell.vuz->abrirFicha("04A");
    ASSERT_TRUE(registrar("090100101"));
    shell.vuz->abrirFicha("05A");
    ASSERT_TRUE(registrar("100100101"));
    const std::string antes = gravado();
    janelas.clear();
    for (const char* n : {"09A", "19A"}) {
        shell.vuz->abrirFicha(n);
        EXPECT_EQ(calculoAtivo()->janelaAberta(), "FrmGenericoCalculoProdutoAD") << n;
        ASSERT_NE(formulario, nullptr);
        EXPECT_EQ(formulario->tributo(), std::string(n) == "09A" ? "PIS/Pasep" : "Cofins");
        EXPECT_EQ(formulario->titulo1().rfind("Ficha " + std::string(n), 0), 0u);
    }
    EXPECT_TRUE(janelas.empty());
    shell.vuz->abrirFicha("09B");
    EXPECT_EQ(calculoAtivo()->janelaAberta(), "frmFichaMensagem");
    EXPECT_EQ(calculoAtivo()->NomeTributo("19B"), "Cofins");
    EXPECT_EQ(calculoAtivo()->NomeTributo("10A"), "");
    shell.vuz->abrirFicha("20A");
    EXPECT_EQ(calculoAtivo()->janelaAberta(), "FrmGenericoCalculoProdutoAU");
    EXPECT_EQ(formulario->grade()->textoCelula(1, 2), F_Servicos().Produto()->obterProdutoAUContribuintePorCodigo("100100101")->UnidadeDeMedida());
    // Closing a calculation sheet writes nothing.
    shell.vuz->abrirFicha("01");
    EXPECT_EQ(gravado(), antes);

    // After the last product of 05A goes, 10A shows the notice again.
    shell.vuz->abrirFicha("05A");
    shell.caixa->respostas.push_back(Botao::cSIM);
    ASSERT_TRUE(tela->excluir());
    shell.vuz->abrirFicha("10A");
    EXPECT_EQ(calculoAtivo()->janelaAberta(), "frmFichaMensagem");
}

// ==================================================================== calculation edits

TEST_F(ProdutosTeste, EdicaoChegaAoResumoERecusaDesfazTudo) {
    abrirDemonstrativo();
    shell.vuz->abrirFicha("04A");
    ASSERT_TRUE(registrar("090100101"));  // PIS 5,08, Cofins 23,44
    ASSERT_TRUE(registrar("090200101"));  // 2,10 / 9,90
    shell.vuz->abrirFicha("09A");
    ASSERT_NE(formulario, nullptr);
    GradeProdutos& g = *formulario->grade();
    ASSERT_EQ(g.linhasGrade(), 2);
    EXPECT_EQ(g.linhaAtual(), 1);
    EXPECT_EQ(g.textoCelula(1, 4), "5,0800");
    EXPECT_EQ(g.textoExibido(1, 4), "5,08");

    // Sales, then the base with Tab: "Valor Apurado" and the summary sheet follow.
    ASSERT_TRUE(g.iniciarEdicao());
    g.editor(EstadoEditorValor{true, true, "20000", 5, 0});
    g.KeyDown(T::cTAB, 0);
    EXPECT_EQ(g.colunaAtual(), 3);
    ASSERT_TRUE(g.iniciarEdicao());
    g.editor(EstadoEditorValor{true, true, "10000", 5, 0});
    g.KeyDown(T::cTAB, 0);
    EXPECT_EQ(g.linhaAtual(), 2);
    EXPECT_EQ(g.colunaAtual(), 2);
    EXPECT_EQ(g.textoCelula(1, 5), "508,00");
    EXPECT_EQ(g.textoExibido(1, 3), "10.000,00");
    EXPECT_EQ(ler("15B", 2, 1), "508,00");
    EXPECT_EQ(ler("25B", 2, 1), "2344,00");

    // A rate that makes the amount overflow: "000010", the cell and everything after it as before.
    g.cliqueCelula(1, 3);
    ASSERT_TRUE(g.iniciarEdicao());
    g.editor(EstadoEditorValor{true, true, "999999999999,99", 15, 0});
    g.KeyDown(T::cTAB, 0);
    // Tab passes the rate column by (it is not typed); a click reaches it.
    EXPECT_EQ(g.colunaAtual(), 2);
    g.cliqueCelula(1, 4);
    ASSERT_EQ(g.colunaAtual(), 4);
    auto& loja = *calculo("09A").ObjetoUnicoTela().Item(1);
    const std::string apurado = loja.Valores(1, 4, 1), resumo = ler("15B", 2, 1), cofins = ler("25B", 2, 1);
    EXPECT_EQ(apurado, "50800000000,00");  // 999 999 999 999,99 x 5,08 %, rounded
    ASSERT_TRUE(g.iniciarEdicao());
    g.editor(EstadoEditorValor{true, true, "999,99", 6, 0});
    const std::size_t antes = shell.caixa->exibidas.size();
    g.KeyDown(T::cTAB, 0);
    ASSERT_EQ(shell.caixa->exibidas.size(), antes + 1);
    EXPECT_EQ(shell.caixa->exibidas.back().texto.rfind("Valor inválido", 0), 0u);
    EXPECT_TRUE(g.editando());
    EXPECT_EQ(g.editor().texto, "5,0800");
    EXPECT_EQ(g.colunaAtual(), 4);
    EXPECT_EQ(calculo("09A").Valores(1, 3, 1, ""), "5,0800");
    EXPECT_EQ(loja.Valores(1, 4, 1), apurado);
    EXPECT_EQ(g.textoCelula(1, 5), apurado);
    EXPECT_EQ(ler("15B", 2, 1), resumo);
    EXPECT_EQ(ler("25B", 2, 1), cofins);

    // The shell's commit before a command: the value being typed goes in.
    g.editor(EstadoEditorValor{true, true, "3", 1, 0});
    EXPECT_TRUE(shell.vuz->saiDoCampoDoForm());
    EXPECT_FALSE(g.editando());
    EXPECT_EQ(calculo("09A").Valores(1, 3, 1, ""), "3,0000");
    const std::string base = calculo("09A").Valores(1, 2, 1, ""), soma = ler("15B", 2, 1);

    // All of it survives closing and reopening the statement.
    ASSERT_TRUE(shell.vuz->fecharDemonstrativo());
    auto d = F_Servicos().Demonstrativo()->obtemDemonstrativo(arquivo);
    ASSERT_TRUE(d);
    EXPECT_EQ(codigos(dynamic_cast<E_FichaSelecaoProdutos&>(*d->ConteudoFicha("04A")).ProdutosSelecionados()),
              (std::vector<std::string>{"090100101", "090200101"}));
    auto& reaberto = dynamic_cast<E_FichaGenColsProduto&>(*d->ConteudoFicha("09A"));
    EXPECT_EQ(codigos(reaberto.Produtos()), (std::vector<std::string>{"090100101", "090200101"}));
    EXPECT_EQ(reaberto.Valores(1, 2, 1, ""), base);
    EXPECT_EQ(reaberto.Valores(1, 3, 1, ""), "3,0000");
    EXPECT_EQ(dynamic_cast<E_FichaGenericoColunas&>(*d->ConteudoFicha("15B")).Valores(1, 1, 2), soma);
}

TEST_F(ProdutosTeste, ProdutoAindaSemVigenciaNoPrimeiroMesFicaTrancado) {
    // July to December 2008, as the statement service builds it (the dialog makes none such): the
    // form shows July, a month before the validity of the product valid from October.
    auto chave = chaveSemestral();
    chave.MesAno("200812");
    chave.PeriodoInicial("20080701");
    chave.PeriodoFinal("20081231");
    abrirDemonstrativo(chave);
    shell.vuz->abrirFicha("05A");
    ASSERT_TRUE(registrar("100100501"));  // from 10/2008, PIS 8,57
    ASSERT_TRUE(registrar("100100401"));  // from 01/2008, PIS 48,90
    shell.vuz->abrirFicha("10A");
    ASSERT_NE(formulario, nullptr);
    GradeProdutos& g = *formulario->grade();
    ASSERT_EQ(g.linhasGrade(), 2);
    ASSERT_EQ(codigos(calculo("10A").Produtos()), (std::vector<std::string>{"100100401", "100100501"}));
    // Sales, quantity, rate, contribution: the October product's row is locked and shows zeros,
    // without the rate; the other takes sales, quantity and rate, and has the table's rate.
    const int primeira = 3;
    for (int c = primeira; c < primeira + 4; ++c) {
        SCOPED_TRACE("coluna " + std::to_string(c));
        EXPECT_FALSE(g.editavel(2, c));
        EXPECT_EQ(g.editavel(1, c), c < primeira + 3);
        const auto valor = E_FichaGenericoColunas::lerValorCelula(g.textoCelula(2, c));
        EXPECT_TRUE(valor && valor->zero()) << g.textoCelula(2, c);
    }
    EXPECT_EQ(g.textoCelula(1, primeira + 2), "48,9000");
    // A click on its sales cell opens no editor there.
    g.cliqueCelula(2, primeira);
    EXPECT_FALSE(g.linhaAtual() == 2 && g.iniciarEdicao());
    EXPECT_EQ(ler("15B", 4), "0,00");
}

}  // namespace
