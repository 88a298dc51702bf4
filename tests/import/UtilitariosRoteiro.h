/*
 * Lets a test drive the utilities' commands with no desktop by handing them fake dialogs through
 * the same factories and creators the program uses. AmbienteUtilitarios starts the shell, then
 * registers the scripted factory and the file dialog's creator; a command that opens a dialog gets
 * a thin object that writes what it receives into a record owned by the environment. While the
 * command sits in exibirModal, the test's aoExibir runs and can act through the pointers the
 * command handed over. The records outlive the dialogs, so a test can still inspect them after the
 * command has destroyed its window.
 */
#pragma once
// The utilities' commands over a running application object without a desktop: scripted
// dialogs (they record what the command gave them and run the test's step while "shown"), a
// scripted copies' progress window, and the commands' rows of the action factory put back when
// the test ends.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IAcao.h"
#include "core/IJanelaProgresso.h"
#include "core/IOperacaoArquivo.h"
#include "core/OrigemAtualizacao.h"
#include "core/S_Drive.h"
#include "import/A_RecuperarDadosCadDemons.h"
#include "import/DialogosUtilitarios.h"
#include "import/RegistroUtilitarios.h"
#include "import/RelacaoPendenciasImportacao.h"
#include "shell/Demonstrativos.h"
#include "shell/MenuOpcoes.h"
#include "shell/TesteShell.h"
#include "statement/S_Demonstrativo.h"

namespace zezav::teste {

// Every file of a folder (and of its subfolders, when asked) with its bytes, by relative name.
inline std::map<std::string, std::string> arquivosDaPasta(const std::filesystem::path& raiz, bool subpastas = false) {
    std::map<std::string, std::string> r;
    // The error code keeps a missing or unreadable folder from throwing when the iterator opens or
    // advances: the loop ends and the map holds what was read so far, which is nothing for a
    // missing folder.
    std::error_code ec;
    auto incluir = [&](const std::filesystem::directory_entry& e) {
        // Directories add no entry of their own, so an empty subfolder does not show in the
        // result. A file "a.txt" inside "sub" is keyed by both parts, so equal names in different
        // folders stay apart.
        if (e.is_regular_file()) r[std::filesystem::relative(e.path(), raiz).string()] = lerBytes(e.path());
    };
    if (subpastas) {
        for (std::filesystem::recursive_directory_iterator it(raiz, ec), fim; !ec && it != fim; it.increment(ec)) incluir(*it);
    } else {
        for (std::filesystem::directory_iterator it(raiz, ec), fim; !ec && it != fim; it.increment(ec)) incluir(*it);
    }
    return r;
}

// The copies' progress window: the bar positions, the texts, the event passes; the test's step
// runs at each pass (a click on Cancelar is the command's IAcao::Cancelar).
class JanelaCopiasRoteiro : public IJanelaProgresso {
public:
    std::vector<int> posicoes;
    std::vector<std::string> nomes, dados;
    int eventos = 0;
    bool fechada = false;
    // cancelado() returns this flag as it stands and no event pass changes it, so a step that
    // cancels through the action leaves it false.
    bool canceladoDesdeInicio = false;
    std::function<void(int evento)> aoProcessar;
    std::function<void()> aoFechar;

    void mensagem(std::string_view t) override { nomes.emplace_back(t); }
    void mensagemSecundaria(std::string_view t) override { dados.emplace_back(t); }
    // The maximum is dropped; only the position is kept, in call order and with repeats.
    void progresso(int valor, int) override { posicoes.push_back(valor); }
    void processarEventos() override {
        // Counted before the step runs, so the first pass hands it 1 and a step can act at a
        // chosen pass, such as evento == 3.
        ++eventos;
        if (aoProcessar) aoProcessar(eventos);
    }
    bool cancelado() const override { return canceladoDesdeInicio; }
    void fechar() override {
        // Set before the step, so aoFechar already sees the window as closed.
        fechada = true;
        if (aoFechar) aoFechar();
    }
};

// The factory is also the shared record: each dialog it makes holds only a reference back to it.
// Counters and pointers therefore add up or get overwritten across all dialogs made from one
// factory, and the factory must outlive them.
struct DialogosUtilitariosRoteiro : IFabricaDialogosUtilitarios {
    // The backup and the restore dialog in one: they differ only in the folder's name.
    struct Copias : IDialogoGravarCopia, IDialogoRestaurarCopia {
        DialogosUtilitariosRoteiro& d;
        explicit Copias(DialogosUtilitariosRoteiro& x) : d(x) {}
        void AtribuirLista(const ColecaoDemonstrativosLista& l) override { d.listaGravar = l; }
        void InicializarDiretorioDestino() override { ++d.inicializacoes; }
        void InicializarDiretorioOrigem() override { ++d.inicializacoes; }
        std::string caminhoDestino() const override { return d.pasta; }
        std::string caminhoOrigem() const override { return d.pasta; }
        void Acao(IAcao* a, IOperacaoCopias* o) override {
            // Both pointers are borrowed from the command and stay set after fechar(), so a test
            // may use them only while the command's objects live, typically inside aoExibir.
            d.acao = a;
            d.copias = o;
        }
        void exibirModal() override {
            // The count goes up before the step, so the step sees 1 on the first showing. The call
            // returns as soon as the step does, and at once when no step is set.
            ++d.exibicoes;
            if (d.aoExibir) d.aoExibir();
        }
        void fechar() override { ++d.fechamentos; }
    };
    struct Recuperar : IDialogoRecuperarDados {
        DialogosUtilitariosRoteiro& d;
        explicit Recuperar(DialogosUtilitariosRoteiro& x) : d(x) {}
        void CNPJDestino(const std::string& c) override { d.cnpjDestino = c; }
        void InicializarDiretorioOrigem(const std::string& p) override {
            ++d.inicializacoes;
            // Overwrites a folder the test set earlier; unlike the copies' dialog, this one takes
            // its starting folder from the caller. A test that wants another folder sets it after
            // this call, for instance in aoExibir.
            d.pasta = p;
        }
        void Acao(A_RecuperarDadosCadDemons* a) override { d.recuperacao = a; }
        void Texto(const std::string& t) override { d.texto = t; }
        void exibirModal() override {
            ++d.exibicoes;
            if (d.aoExibir) d.aoExibir();
        }
        void fechar() override { ++d.fechamentos; }
    };
    struct Pendencias : IJanelaPendenciasImportacao {
        DialogosUtilitariosRoteiro& d;
        explicit Pendencias(DialogosUtilitariosRoteiro& x) : d(x) {}
        void exibirModal(const ChavePendenciasImportacao& c, const E_ListaPendenciasImportacao& l) override {
            // Key and rows are pushed together, so index i of both vectors describes the same
            // window. The rows are built during the call, while the list reference is certainly
            // valid.
            d.chavesPendencias.push_back(c);
            d.linhasPendencias.push_back(linhasPendenciasImportacao(l));
        }
    };

    std::unique_ptr<IDialogoGravarCopia> criarGravarCopia() override { return std::make_unique<Copias>(*this); }
    std::unique_ptr<IDialogoRestaurarCopia> criarRestaurarCopia() override { return std::make_unique<Copias>(*this); }
    std::unique_ptr<IDialogoRecuperarDados> criarRecuperarDados() override { return std::make_unique<Recuperar>(*this); }
    std::unique_ptr<IJanelaPendenciasImportacao> criarPendenciasImportacao() override {
        return std::make_unique<Pendencias>(*this);
    }

    std::function<void()> aoExibir;  // runs while the dialog is "shown"
    std::string pasta;               // the folder the dialog shows
    int exibicoes = 0, inicializacoes = 0, fechamentos = 0;
    IAcao* acao = nullptr;
    IOperacaoCopias* copias = nullptr;
    A_RecuperarDadosCadDemons* recuperacao = nullptr;
    ColecaoDemonstrativosLista listaGravar;
    std::string cnpjDestino, texto;
    std::vector<ChavePendenciasImportacao> chavesPendencias;
    std::vector<std::vector<LinhaPendenciaImportacao>> linhasPendencias;
};

// The shell's file dialog (table update, help update, import), scripted.
struct DialogoOrigemRoteiro : IDialogoOrigemAtualizacao {
    // Kept apart from the dialog because the caller owns and destroys the dialog; the record stays
    // with the environment.
    struct Registro {
        std::string pasta;
        // Addresses rather than copies, so a test can tell which data object was asked for; they
        // are valid only as long as those objects.
        std::vector<const DadosOrigemAtualizacao*> criados;
        int exibicoes = 0, inicializacoes = 0, fechamentos = 0;
        IAcao* acao = nullptr;
        IOperacaoArquivo* operacao = nullptr;
        std::function<void()> aoExibir;
    };
    Registro& r;
    explicit DialogoOrigemRoteiro(Registro& x) : r(x) {}
    void InicializarDiretorioOrigem() override { ++r.inicializacoes; }
    std::string caminhoOrigem() const override { return r.pasta; }
    void Acao(IAcao* a, IOperacaoArquivo* o) override {
        r.acao = a;
        r.operacao = o;
    }
    void exibirModal() override {
        ++r.exibicoes;
        if (r.aoExibir) r.aoExibir();
    }
    void fechar() override { ++r.fechamentos; }
};

// A running program with the utilities' rows registered over scripted dialogs.
class AmbienteUtilitarios {
public:
    AmbienteUtilitarios() {
        // By now the member initialisers have run, so mLinhas has already read the creators that
        // were in place before this registration.
        registrarUtilitarios(dialogos);
        definirCriadorDialogoOrigem([this](const DadosOrigemAtualizacao& dados) -> std::unique_ptr<IDialogoOrigemAtualizacao> {
            origem.criados.push_back(&dados);
            return std::make_unique<DialogoOrigemRoteiro>(origem);
        });
    }
    // The creator's lambda captures this object, so it must be removed before the members it
    // writes to are destroyed. The same capture is why copying is deleted.
    ~AmbienteUtilitarios() { definirCriadorDialogoOrigem({}); }
    AmbienteUtilitarios(const AmbienteUtilitarios&) = delete;
    AmbienteUtilitarios& operator=(const AmbienteUtilitarios&) = delete;

    // A stored statement of the key under a company name; its list row.
    std::shared_ptr<V_DemonstrativoLista> armazenar(const V_DemonstrativoChave& chave, const std::string& nome) {
        auto d = novoDemonstrativo(chave);
        if (!d) return nullptr;
        d->NomeEmpresarial(nome);
        if (!d->salvar()) return nullptr;
        // Looks the row up in the stored list instead of building one, so a non-null result shows
        // that the saved statement is really listed under its file name. Null also means that the
        // statement could not be made or saved.
        return linhaArmazenada(d->nomeArquivo());
    }
    std::shared_ptr<V_DemonstrativoLista> linhaArmazenada(const std::string& arquivo) {
        auto l = F_Servicos().Demonstrativo()->obtemVisaoListaDemonstrativos(
            S_Demonstrativo::cTipoListaDemonstrativoArmazenado, "", false, "");
        for (const auto& e : *l)
            if (e.valor->NomeArquivoArmazenamento() == arquivo) return e.valor;
        return nullptr;
    }
    // The text a message of the shipped table shows.
    static std::string texto(const std::string& codigo, const std::optional<std::string>& p1 = {}) {
        return F_Servicos().Mensagem()->obtemTextoMensagemErro(codigo, p1);
    }
    // The boxes shown so far, and forgets them.
    std::vector<std::string> exibidas() {
        // The texts are taken before the boxes are cleared, so each call returns only what was
        // shown since the previous one.
        auto r = t.textosExibidos();
        t.caixa->exibidas.clear();
        return r;
    }
    std::string armazenados() const { return (t.pasta() / "Demonstrativos").string(); }

    TesteShell t;
    std::shared_ptr<DialogosUtilitariosRoteiro> dialogos = std::make_shared<DialogosUtilitariosRoteiro>();
    DialogoOrigemRoteiro::Registro origem;

private:
    // Declared last, so it is initialised after the shell has started and destroyed before the
    // shell, the dialogs and the file dialog's record. Each row pairs an option with the creator
    // the factory held at that moment; a newly scripted command needs its row here too.
    RegistroAcao mLinhas[7] = {{MenuOpcoes::cGRAVAR_COPIA_SEGURANCA, F_Acao::criador(MenuOpcoes::cGRAVAR_COPIA_SEGURANCA)},
                               {MenuOpcoes::cRESTAURAR_COPIA_SEGURANCA, F_Acao::criador(MenuOpcoes::cRESTAURAR_COPIA_SEGURANCA)},
                               {MenuOpcoes::cRECUPERAR_DADOS_CADASTRAIS, F_Acao::criador(MenuOpcoes::cRECUPERAR_DADOS_CADASTRAIS)},
                               {MenuOpcoes::cRECUPERAR_DADOS_CADASTRAIS_NOVO, F_Acao::criador(MenuOpcoes::cRECUPERAR_DADOS_CADASTRAIS_NOVO)},
                               {MenuOpcoes::cATUALIZAR_TABELAS, F_Acao::criador(MenuOpcoes::cATUALIZAR_TABELAS)},
                               {MenuOpcoes::cATUALIZAR_AJUDA, F_Acao::criador(MenuOpcoes::cATUALIZAR_AJUDA)},
                               {MenuOpcoes::cIMPORTAR_DEMONSTRATIVO, F_Acao::criador(MenuOpcoes::cIMPORTAR_DEMONSTRATIVO)}};
};

}  // namespace zezav::teste
