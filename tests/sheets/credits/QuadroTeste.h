#pragma once
// A running application object without a desktop, with a statement of the shipped tables open
// and the list controllers registered over forms that keep their frame's logic where the test
// reaches it: opening a list sheet through the dispatcher gives the frame the user would see.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "comum/DemonstrativoGrande.h"
#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/E_FichaRetido.h"
#include "servicos/F_Servicos.h"
#include "sheets/credits/ControladorLista.h"
#include "sheets/credits/QuadroLista.h"
#include "shell/Demonstrativos.h"
#include "shell/TesteShell.h"
#include "statement/Demonstrativo.h"

namespace zezav::teste {

using CriadorQuadro = std::function<std::unique_ptr<QuadroLista>(IControladorLista&)>;

// The controller's form: records the controller's calls and keeps the frame's logic.
class FormularioLogico : public IFormularioLista {
public:
    FormularioLogico(CriadorQuadro criador, std::vector<std::string>& chamadas, QuadroLista*& quadro)
        : mCriador(std::move(criador)), mChamadas(chamadas), mSaida(quadro) {}
    ~FormularioLogico() override { mSaida = nullptr; }
    void Interface(IControladorLista& c) override {
        mChamadas.push_back("Interface");
        mQuadro = mCriador(c);
        mSaida = mQuadro.get();
    }
    void atribuirTitulo(const std::string&) override { mChamadas.push_back("titulo"); }
    void AtribuirNumeroFicha(const std::string& n) override { mChamadas.push_back("numero:" + n); }
    void exibir() override { mChamadas.push_back("exibir"); }
    void CarregarConteudo() override {
        mChamadas.push_back("carregar");
        mQuadro->CarregarConteudo();
    }
    void descarregar() override {
        mChamadas.push_back("descarregar");
        mSaida = nullptr;
        mQuadro.reset();
    }

private:
    CriadorQuadro mCriador;
    std::vector<std::string>& mChamadas;
    QuadroLista*& mSaida;
    std::unique_ptr<QuadroLista> mQuadro;
};

// A controller whose sheet refuses the records tested while `recusar` is set, after filing
// them, as a sheet does when a listener on another sheet refuses an amount.
class ControladorQueRecusa : public IControladorLista, private IRegistrosLista<E_Credito> {
public:
    explicit ControladorQueRecusa(IControladorLista& real) : mReal(real) {}
    bool recusar = false;
    // The test fails in the middle: the record is filed, then the sheet throws.
    bool falhar = false;
    zezav::Demonstrativo* DemonstrativoLista() const override { return mReal.DemonstrativoLista(); }
    const std::string& NumeroFichaLista() const override { return mReal.NumeroFichaLista(); }
    IRegistrosLista<E_Credito>& registrosCredito() override { return *this; }
    IRegistrosLista<E_Retido>& registrosRetido() override { return mReal.registrosRetido(); }
    void travarJanela(bool travar) override { mReal.travarJanela(travar); }

private:
    std::shared_ptr<ColecaoCreditos> selecionados() override { return mReal.registrosCredito().selecionados(); }
    void testar(std::shared_ptr<E_Credito> r, int& p, bool& aceito) override {
        mReal.registrosCredito().testar(std::move(r), p, aceito);
        if (falhar) throw std::runtime_error("falha no meio da gravação");
        if (recusar) aceito = false;
    }
    bool remover(const std::string& f, const std::string& o, bool alterando) override {
        return mReal.registrosCredito().remover(f, o, alterando);
    }
    IControladorLista& mReal;
};

class AmbienteListas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shell.iniciado);
        shell.vuz->abrirDemonstrativo(novoDemonstrativo(chave()));
        ASSERT_NE(shell.vuz->DemonstrativoAberto(), nullptr);
    }
    virtual V_DemonstrativoChave chave() { return chaveDemonstrativo(); }

    // Registers a family's controller over the logic forms.
    void registrar(std::uint8_t tipo, CriadorQuadro criador) {
        registros.push_back(std::make_unique<RegistroControlador>(
            tipo, [this, tipo, criador](VUZ& v) -> std::unique_ptr<IControladorFicha> {
                return std::make_unique<ControladorLista>(*linhaControladorLista(tipo), criador, v, chamadas, quadro);
            }));
    }
    // Opens the sheet through the dispatcher; its frame.
    QuadroLista& abrir(const std::string& numero) {
        shell.vuz->abrirFicha(numero);
        EXPECT_NE(quadro, nullptr) << numero;
        return *quadro;
    }

    Demonstrativo& d() { return *shell.vuz->DemonstrativoAberto(); }
    E_FichaCredito& creditos(const std::string& numero) { return dynamic_cast<E_FichaCredito&>(*d().ConteudoFicha(numero)); }
    E_FichaRetido& retidos() { return dynamic_cast<E_FichaRetido&>(*d().ConteudoFicha("30")); }
    // A cell of a line-and-column sheet, as stored.
    std::string celula(const std::string& numero, int coluna, int linha, int mes = 1) {
        return dynamic_cast<E_FichaGenericoColunas&>(*d().ConteudoFicha(numero)).Valores(mes, coluna, linha);
    }
    // Writes a cell directly (as a loaded statement holds it).
    void gravarCelula(const std::string& numero, int coluna, int linha, const std::string& texto, int mes = 1) {
        auto& loja = dynamic_cast<E_FichaGenericoColunas&>(*d().ConteudoFicha(numero));
        loja.Carregando(true);
        bool ok = true;
        loja.Valores(mes, coluna, linha, texto, ok);
        loja.Carregando(false);
    }
    // A credit record filed directly in a sheet, every amount taken; its position.
    int arquivar(const std::string& numero, std::shared_ptr<E_Credito> c) {
        c->Ficha(numero);
        int p = 0;
        bool aceito = true;
        creditos(numero).TestarCredito(c, p, aceito);
        EXPECT_TRUE(aceito && p > 0) << numero;
        S_Credito::AtribuiOrdemCredito(*creditos(numero).CreditosSelecionados());
        return p;
    }
    // Fills a list sheet with `quantos` records of distinct keys and zero amounts, filed as a
    // load files them, then numbered 1..n.
    void encherLista(const std::string& numero, int quantos) {
        if (numero == "30") {
            retidos().CargaEmBloco(true);
            for (int i = 0; i < quantos; ++i) {
                auto r = std::make_shared<E_Retido>();
                r->Ficha(numero);
                r->CNPJPagadora(std::to_string(10000000000000LL + 1000000LL * i));
                r->CodReceita("5952");
                r->BaseCalculo("0,00");
                r->PisPasepRetido("0,00");
                r->CofinsRetida("0,00");
                int p = 0;
                retidos().InserirRetido(r, p);
            }
            retidos().CargaEmBloco(false);
            S_Retido::AtribuiOrdemRetidos(*retidos().RetidosSelecionados());
            return;
        }
        encherCreditos(creditos(numero), numero, quantos);
    }
    // The texts of the boxes shown since the last call.
    std::vector<std::string> mensagens() {
        auto r = shell.textosExibidos();
        shell.caixa->exibidas.clear();
        return r;
    }
    std::string texto(const std::string& codigo) { return F_Servicos().Mensagem()->obtemTextoMensagemErro(codigo); }

    // Chooses the item of that text in a list of the frame (typed: with the keys in the closed
    // list); false when the list lacks it.
    static bool escolher(QuadroLista& q, std::string_view nome, const std::string& texto, bool digitada = false) {
        const auto& itens = q.campo(nome).itens;
        for (std::size_t i = 0; i < itens.size(); ++i)
            if (itens[i].texto == texto) {
                q.escolher(nome, static_cast<int>(i), digitada);
                return true;
            }
        ADD_FAILURE() << "sem o item " << texto << " em " << nome;
        return false;
    }

    TesteShell shell;
    std::vector<std::string> chamadas;
    QuadroLista* quadro = nullptr;
    std::vector<std::unique_ptr<RegistroControlador>> registros;

private:
    // The list controller whose form is a FormularioLogico.
    class ControladorLista : public zezav::ControladorLista {
    public:
        ControladorLista(const LinhaControladorLista& linha, CriadorQuadro criador, VUZ& v,
                         std::vector<std::string>& chamadas, QuadroLista*& quadro)
            : zezav::ControladorLista(v, linha, [criador, &chamadas, &quadro] {
                  return std::make_unique<FormularioLogico>(criador, chamadas, quadro);
              }) {}
    };
};

inline Decimal dec(const char* t) { return *Decimal::ler(t); }

}  // namespace zezav::teste
