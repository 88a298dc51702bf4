// The controllers of sheets "01", "02" and "03" in a running application object without a
// desktop: each opens a recording form in its sheet's order, writes only what changed, refreshes
// the name panel, queues the recovery command, closes in the order commit, save, unload, and
// leaves nothing open when opening fails.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/estrutura/E_FichaIdentificacao.h"
#include "sheets/identification/RecuperacaoRoteiro.h"
#include "shell/Demonstrativos.h"
#include "shell/TesteShell.h"
#include "sheets/identification/I_FichaDadosCadastrais.h"
#include "sheets/identification/I_FichaDadosIniciais.h"
#include "sheets/identification/I_FichaDadosRepresResp.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

// What the recording forms saw, and what they do when filled or committed.
struct Registro {
    std::vector<std::string> chamadas;
    std::function<void()> aoCarregar;
    std::function<bool()> aoConfirmar;
    std::function<void()> aoDescarregar;
};

class FormularioRoteiro : public IFormularioIdentificacao {
public:
    explicit FormularioRoteiro(Registro& r) : mR(r) {}
    void AtribuirAnoMesInicial(const std::string& a) override { mR.chamadas.push_back("inicial:" + a); }
    void AtribuirAnoMesFinal(const std::string& a) override { mR.chamadas.push_back("final:" + a); }
    void AtribuirAnoMesApuracao(const std::string& a) override { mR.chamadas.push_back("apuracao:" + a); }
    void atribuirTitulo(const std::string&) override { mR.chamadas.push_back("titulo"); }
    void AtribuirHelpContext(int c) override { mR.chamadas.push_back("ajuda:" + std::to_string(c)); }
    void exibir() override { mR.chamadas.push_back("exibir"); }
    void CarregaConteudo() override {
        mR.chamadas.push_back("carregar");
        if (mR.aoCarregar) mR.aoCarregar();
    }
    bool confirmarEdicao() override {
        mR.chamadas.push_back("confirmar");
        return mR.aoConfirmar ? mR.aoConfirmar() : true;
    }
    void descarregar() override {
        mR.chamadas.push_back("descarregar");
        if (mR.aoDescarregar) mR.aoDescarregar();
    }

private:
    Registro& mR;
};

class ControladoresTeste : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shell.iniciado);
        shell.vuz->abrirDemonstrativo(novoDemonstrativo());
        ASSERT_NE(shell.vuz->DemonstrativoAberto(), nullptr);
        arquivo = shell.vuz->DemonstrativoAberto()->nomeArquivo();
        registro.chamadas.clear();
    }
    // The content of a sheet of the statement stored in the file.
    template <class Conteudo>
    std::string armazenado(const char* numero, const std::string& (Conteudo::*ler)() const) {
        auto d = F_Servicos().Demonstrativo()->obtemDemonstrativo(arquivo);
        if (!d) return "(sem arquivo)";
        return (dynamic_cast<Conteudo&>(*d->ConteudoFicha(numero)).*ler)();
    }
    template <class C>
    F_ControladorFicha::Criador criador(C*& controlador) {
        return [this, &controlador](VUZ& v) -> std::unique_ptr<IControladorFicha> {
            auto c = std::make_unique<C>(v, [this](C&) { return std::make_unique<FormularioRoteiro>(registro); });
            controlador = c.get();
            return c;
        };
    }

    TesteShell shell;
    Registro registro;
    std::string arquivo;
    I_FichaDadosIniciais* ficha01 = nullptr;
    I_FichaDadosCadastrais* ficha02 = nullptr;
    I_FichaDadosRepresResp* ficha03 = nullptr;
    RegistroControlador r1{1, criador(ficha01)};
    RegistroControlador r2{2, criador(ficha02)};
    RegistroControlador r3{3, criador(ficha03)};
};

TEST_F(ControladoresTeste, CadaFichaAbreNaSuaOrdem) {
    // The statement opened at its first sheet; opening it again closes it first.
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 1);
    shell.vuz->abrirFicha("01");
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 1);
    EXPECT_EQ(registro.chamadas,
              (std::vector<std::string>{"confirmar", "descarregar", "titulo", "exibir", "ajuda:101", "carregar"}));
    // A new statement: original, no receipt, no method.
    EXPECT_EQ(ficha01->Tipo(), "0");
    EXPECT_EQ(ficha01->NumeroReciboRetificador(), "");
    EXPECT_EQ(ficha01->MetodoDeterminacaoCreditos(), "");
    EXPECT_EQ(ficha01->CNPJ(), "11222333000181");

    registro.chamadas.clear();
    shell.vuz->abrirFicha("02");
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 2);
    // Leaving "01" first; then the period reaches the form before it loads.
    EXPECT_EQ(registro.chamadas,
              (std::vector<std::string>{"confirmar", "descarregar", "inicial:200906", "final:200906", "apuracao:200906",
                                        "titulo", "exibir", "ajuda:102", "carregar"}));

    registro.chamadas.clear();
    shell.vuz->abrirFicha("03");
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 3);
    EXPECT_EQ(registro.chamadas,
              (std::vector<std::string>{"confirmar", "descarregar", "titulo", "ajuda:103", "carregar", "exibir"}));
    EXPECT_EQ(shell.vuz->NumeroFichaAtiva(), "03");
}

TEST_F(ControladoresTeste, FecharConfirmaGravaEDepoisDescarrega) {
    shell.vuz->abrirFicha("03");
    ASSERT_NE(ficha03, nullptr);
    std::vector<std::string> noArquivo;
    // The field being typed goes in first, and is in the stored file before the form unloads.
    registro.aoConfirmar = [&] {
        noArquivo.push_back(armazenado<E_FichaDadosRepresResp>("03", &E_FichaDadosRepresResp::NomeRepresentante));
        ficha03->NomeRepresentante("Fulano de Tal");
        return true;
    };
    registro.aoDescarregar = [&] {
        noArquivo.push_back(armazenado<E_FichaDadosRepresResp>("03", &E_FichaDadosRepresResp::NomeRepresentante));
    };
    shell.vuz->fecharFichaAtiva();
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 0);
    EXPECT_EQ(noArquivo, (std::vector<std::string>{"", "Fulano de Tal"}));
}

TEST_F(ControladoresTeste, GravaSoOQueMudouEPainelAcompanhaONome) {
    shell.vuz->abrirFicha("02");
    ASSERT_NE(ficha02, nullptr);
    EXPECT_TRUE(ficha02->NomeEmpresarial("Empresa Exemplo Ltda"));
    EXPECT_EQ(shell.janela.paineis[Painel::NomeEmpresa], "Empresa Exemplo Ltda");
    EXPECT_EQ(shell.vuz->DemonstrativoAberto()->NomeEmpresarial(), "Empresa Exemplo Ltda");
    // The same text again: nothing written, the panel not refreshed.
    shell.janela.paineis[Painel::NomeEmpresa] = "outro";
    EXPECT_TRUE(ficha02->NomeEmpresarial("Empresa Exemplo Ltda"));
    EXPECT_EQ(shell.janela.paineis[Painel::NomeEmpresa], "outro");
    // Letter case counts.
    EXPECT_TRUE(ficha02->NomeEmpresarial("EMPRESA EXEMPLO LTDA"));
    EXPECT_EQ(shell.janela.paineis[Painel::NomeEmpresa], "EMPRESA EXEMPLO LTDA");
    // What the stored record cannot hold is refused and the stored text kept.
    EXPECT_FALSE(ficha02->NomeEmpresarial(std::string(151, 'A')));
    EXPECT_FALSE(ficha02->Municipio("Cidade \xe6\xbc\xa2"));
    EXPECT_FALSE(ficha02->Bairro("Linha\r\nquebrada"));
    EXPECT_EQ(ficha02->NomeEmpresarial(), "EMPRESA EXEMPLO LTDA");
    EXPECT_TRUE(ficha02->AtividadeEconomica("0000000"));
    EXPECT_EQ(ficha02->valor("AtividadeEconomica"), "0000000");
}

TEST_F(ControladoresTeste, RecuperacaoCorreDepoisDoManipulador) {
    int execucoes = 0;
    const auto acao = registrarRecuperacao(execucoes, false);
    shell.vuz->abrirFicha("02");
    ficha02->recuperarDados();
    EXPECT_EQ(execucoes, 0);
    shell.janela.executarFila();
    EXPECT_EQ(execucoes, 1);
}

TEST_F(ControladoresTeste, AbrirQueFalhaNaoDeixaFichaAtiva) {
    shell.vuz->abrirFicha("02");
    registro.chamadas.clear();
    registro.aoCarregar = [] { throw std::runtime_error("falha ao preencher"); };
    shell.vuz->abrirFicha("01");
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 0);
    EXPECT_EQ(registro.chamadas.back(), "descarregar");
    ASSERT_FALSE(shell.caixa->exibidas.empty());
    EXPECT_NE(shell.caixa->exibidas.back().texto.find("A ficha 01 não pôde ser aberta"), std::string::npos);
    EXPECT_EQ(shell.caixa->exibidas.back().estilo, Botao::cEXCLAMACAO);

    // A controller without a form maker fails the same way.
    RegistroControlador semFormulario{3, [](VUZ& v) -> std::unique_ptr<IControladorFicha> {
                                          return std::make_unique<I_FichaDadosRepresResp>(v, nullptr);
                                      }};
    shell.vuz->abrirFicha("03");
    EXPECT_EQ(shell.vuz->tipoFichaAtiva(), 0);
    EXPECT_NE(shell.caixa->exibidas.back().texto.find("A ficha 03"), std::string::npos);
}

}  // namespace
