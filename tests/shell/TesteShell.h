/*
 * Runs a VUZ on scripted and recording collaborators, so that a test can call it and then read
 * from public members what it did. The fixture restarts the services, gives them the message box
 * and help viewer, fills a PlataformaVUZ with callbacks into its own members, and configures the
 * VUZ before the optional start. Dialogs are made on demand and write into records that outlive
 * them. Two scope guards swap one entry of the command or sheet controller registry and put the
 * old one back.
 */
#pragma once
// A running application object without a desktop: a copy of the build's program folder, the
// services set up, a recording main window, a scripted message box and recording dialogs.
// Statements are built from the shipped tables and stored in the folder's Demonstrativos.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/IVisualizadorAjuda.h"
#include "core/S_Ajuda.h"
#include "core/S_Arquivo.h"
#include "core/S_Mensagem.h"
#include "servicos/F_Servicos.h"
#include "shell/Ambiente.h"
#include "shell/Dialogos.h"
#include "shell/F_Acao.h"
#include "shell/F_ControladorFicha.h"
#include "shell/IJanelaPrincipal.h"
#include "shell/VUZ.h"

namespace zezav::teste {

// Dialogs that record what the commands gave them.
struct DialogosRoteiro : IFabricaDialogos {
    // Held by the factory and not by the dialog, because the caller owns the dialog through a
    // unique_ptr and may destroy it before the test looks. Calls that carry a value are kept as
    // prefix and value, in call order: habilitarOk(true) leaves "ok:1".
    struct Registro {
        std::vector<std::string> chamadas;
        int exibicoes = 0;
        std::function<void()> aoExibir;  // runs while the dialog is "shown"
        IAcaoDrive* acao = nullptr;      // the drive dialog's owning command while it is shown
    };
    Registro sobre, sobreTabelas, drive;

    struct Sobre : IDialogoSobre {
        Registro& r;
        explicit Sobre(Registro& x) : r(x) {}
        void preencheSiglaVUZ(const std::string& n) override { r.chamadas.push_back("sigla:" + n); }
        void preencheDataVersao(const std::string& d, const std::string& t) override {
            r.chamadas.push_back("data:" + d + "|" + t);
        }
        void URL(const std::string& u) override { r.chamadas.push_back("url:" + u); }
        // Returns as soon as aoExibir does, with no event loop, so a test that must act while the
        // dialog is up has to do it from aoExibir.
        void exibirModal() override {
            ++r.exibicoes;
            if (r.aoExibir) r.aoExibir();
        }
    };
    struct SobreTabelas : IDialogoSobreTabelas {
        Registro& r;
        explicit SobreTabelas(Registro& x) : r(x) {}
        void preencheDataVersao(const std::string& d) override { r.chamadas.push_back("data:" + d); }
        void preencheDescricaoVersao(const std::string& d) override { r.chamadas.push_back("descricao:" + d); }
        void URL(const std::string& u) override { r.chamadas.push_back("url:" + u); }
        void exibirModal() override {
            ++r.exibicoes;
            if (r.aoExibir) r.aoExibir();
        }
    };
    struct Drive : IDialogoSelecionarDrive {
        Registro& r;
        explicit Drive(Registro& x) : r(x) {}
        void atribuirTitulo(const std::string& t) override { r.chamadas.push_back("titulo:" + t); }
        void AtribuirHelpContext(int c) override { r.chamadas.push_back("ajuda:" + std::to_string(c)); }
        void Acao(IAcaoDrive* a) override {
            r.chamadas.push_back("acao");
            r.acao = a;
        }
        void exibirModal() override {
            ++r.exibicoes;
            if (r.aoExibir) r.aoExibir();
            // Nothing here keeps the command alive, so the pointer is dropped when the call ends.
            // A test can use acao only from within aoExibir; afterwards it is null.
            r.acao = nullptr;
        }
        void ocultar() override { r.chamadas.push_back("ocultar"); }
        void habilitarOk(bool h) override { r.chamadas.push_back(h ? "ok:1" : "ok:0"); }
    };
    std::unique_ptr<IDialogoSobre> criarSobre() override { return std::make_unique<Sobre>(sobre); }
    std::unique_ptr<IDialogoSobreTabelas> criarSobreTabelas() override { return std::make_unique<SobreTabelas>(sobreTabelas); }
    std::unique_ptr<IDialogoSelecionarDrive> criarSelecionarDrive() override { return std::make_unique<Drive>(drive); }
};

// Puts a command row back as it was when the test ends.
class RegistroAcao {
public:
    // The old creator is fetched in the initialiser list, before the body registers the new one;
    // the other way round the guard would put back its own creator. Guards on one code can nest,
    // as they unwind in reverse order.
    RegistroAcao(std::int16_t codigo, F_Acao::Criador criador) : mCodigo(codigo), mAnterior(F_Acao::criador(codigo)) {
        F_Acao::registrar(codigo, std::move(criador));
    }
    ~RegistroAcao() { F_Acao::registrar(mCodigo, mAnterior); }
    RegistroAcao(const RegistroAcao&) = delete;
    RegistroAcao& operator=(const RegistroAcao&) = delete;

private:
    std::int16_t mCodigo;
    F_Acao::Criador mAnterior;
};

// Puts a sheet controller creator back as it was when the test ends.
class RegistroControlador {
public:
    RegistroControlador(std::uint8_t tipo, F_ControladorFicha::Criador criador)
        : mTipo(tipo), mAnterior(F_ControladorFicha::criador(tipo)) {
        F_ControladorFicha::registrar(tipo, std::move(criador));
    }
    ~RegistroControlador() { F_ControladorFicha::registrar(mTipo, mAnterior); }
    RegistroControlador(const RegistroControlador&) = delete;
    RegistroControlador& operator=(const RegistroControlador&) = delete;

private:
    std::uint8_t mTipo;
    F_ControladorFicha::Criador mAnterior;
};

class TesteShell {
public:
    explicit TesteShell(bool iniciar = true) {
        // Closes whatever services an earlier test left before opening new ones. The member
        // initialisers have run by now, so the program folder and the shared recorders already
        // exist.
        F_Servicos().finalizarServicos();
        F_Servicos().inicializarServicos();
        F_Servicos().Mensagem()->CaixaMensagem(caixa);
        F_Servicos().Arquivo()->VisualizadorAjuda(ajuda);
        PlataformaVUZ p;
        p.ambiente = ambiente;
        // The callbacks read the fixture at the moment of the call, so a test may change
        // outraInstancia or hoje after construction and the VUZ gets the new value.
        p.outraInstancia = [this] { return outraInstancia; };
        p.abrirEndereco = [this](const std::string& e) { enderecosAbertos.push_back(e); };
        p.exibirAbertura = [this](const std::string& d) { aberturas.push_back(d); };
        p.iniciarVerificacaoRSS = [this] { ++verificacoesRSS; };
        p.dialogos = dialogos;
        p.hoje = [this] { return hoje; };
        vuz = std::make_unique<VUZ>(std::move(p));
        // The same viewer was given to S_Arquivo above, so a test finds the help requests of both
        // routes in one object.
        vuz->Ajuda().Visualizador(ajuda);
        vuz->configurar();
        if (iniciar) {
            vuz->setBD("", "");
            // A failed start is only noted; a test that needs a started program must check
            // iniciado itself.
            iniciado = vuz->Iniciar(janela);
        }
    }
    ~TesteShell() {
        // Explicit because members are destroyed after this body: left to itself, the VUZ would
        // outlive the services it was set up with.
        vuz.reset();
        F_Servicos().finalizarServicos();
    }
    TesteShell(const TesteShell&) = delete;
    TesteShell& operator=(const TesteShell&) = delete;

    const std::filesystem::path& pasta() const { return programa.pasta(); }
    // The message codes' texts shown, in order.
    std::vector<std::string> textosExibidos() const {
        std::vector<std::string> r;
        for (const auto& e : caixa->exibidas) r.push_back(e.texto);
        return r;
    }

    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    std::shared_ptr<VisualizadorAjudaRoteiro> ajuda = std::make_shared<VisualizadorAjudaRoteiro>();
    std::shared_ptr<AmbienteRoteiro> ambiente = std::make_shared<AmbienteRoteiro>();
    std::shared_ptr<DialogosRoteiro> dialogos = std::make_shared<DialogosRoteiro>();
    JanelaPrincipalRoteiro janela;
    bool outraInstancia = false;
    std::vector<std::string> enderecosAbertos;
    std::vector<std::string> aberturas;
    int verificacoesRSS = 0;
    std::chrono::year_month_day hoje{std::chrono::year{2027}, std::chrono::month{3}, std::chrono::day{15}};
    std::unique_ptr<VUZ> vuz;
    bool iniciado = false;
};

}  // namespace zezav::teste
