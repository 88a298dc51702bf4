/*
 * Turns action codes into commands and keeps the main window's menus and toolbar in step with
 * them. acionar takes a row of the window's command table, settles the questions that can stop it,
 * and passes the code to executa; solicita reaches executa through the window's queue instead.
 * executa closes the menus with desabilita, runs the command and leaves the reopening to a guard
 * that calls habilita on the way out. Both menu routines reach the window through naJanela, which
 * traps their failures, and habilita applies the list that estadoMenus computes.
 */
#include "shell/MenuOpcoes.h"

#include <exception>
#include <string>

#include "core/ICaixaMensagem.h"
#include "core/S_Ajuda.h"
#include "core/S_Mensagem.h"
#include "servicos/F_Servicos.h"
#include "shell/ComandosJanela.h"
#include "shell/F_Acao.h"
#include "shell/VUZ.h"

namespace zezav {

namespace {

// Shared by desabilita, habilita and estadoMenus, so that the headings closed for a command are
// the same ones opened after it.
constexpr std::int16_t cCABECALHOS[] = {MenuOpcoes::cDEMONSTRATIVO, MenuOpcoes::cUTILITARIOS, MenuOpcoes::cAJUDA};

// Runs a closing step whatever the command did before it.
template <class F>
class AoSair {
public:
    explicit AoSair(F f) : mF(std::move(f)) {}
    // Runs on a normal end and during unwinding alike. A destructor is noexcept by default, so an
    // exception that leaves the step ends the process.
    ~AoSair() { mF(); }
    // A copy would run the closing step a second time.
    AoSair(const AoSair&) = delete;
    AoSair& operator=(const AoSair&) = delete;

private:
    F mF;
};

}  // namespace

// The list is applied from front to back, so a later entry for the same element wins. With aberto
// true, armazenado false and 14 buttons, button 3 is set true by the loop and then false by its
// own entry, while button 6 ends enabled; the list has 32 entries. The entries for buttons 3 to 6
// and 8 are added whatever quantidadeBotoes is.
std::vector<MenuOpcoes::ItemEstado> MenuOpcoes::estadoMenus(bool aberto, bool armazenado, int quantidadeBotoes) {
    std::vector<ItemEstado> r;
    for (auto c : cCABECALHOS) r.push_back({ItemEstado::Menu, c, true});
    for (int i = 1; i <= quantidadeBotoes; ++i) r.push_back({ItemEstado::Botao, static_cast<std::int16_t>(i), true});
    for (auto c : {cABRIR_DEMONSTRATIVO, cEXCLUIR_DEMONSTRATIVO, cGRAVAR_DEMONSTRATIVO_PARA_ENTREGA,
                   cGRAVAR_COPIA_SEGURANCA, cIMPRIMIR_DEMONSTRATIVO})
        r.push_back({ItemEstado::Menu, c, armazenado});
    r.push_back({ItemEstado::Botao, 3, armazenado});
    r.push_back({ItemEstado::Botao, 6, aberto});
    for (auto c : {cVERIFICAR_PENDENCIAS_DEMONSTRATIVO, cRECUPERAR_DADOS_CADASTRAIS, cFECHAR_DEMONSTRATIVO,
                   cIMPRIMIR_FICHA_CORRENTE_DEMONSTRATIVO})
        r.push_back({ItemEstado::Menu, c, aberto});
    // Moves against the other items: the tables can be updated only while no statement is open.
    r.push_back({ItemEstado::Menu, cATUALIZAR_TABELAS, !aberto});
    for (std::int16_t b : {4, 5, 8}) r.push_back({ItemEstado::Botao, b, aberto});
    return r;
}

// erro is null when what was thrown is not a std::exception; the text then carries a fixed phrase.
void MenuOpcoes::relatarFalha(const char* rotina, const std::exception* erro) {
    // The menu routines show their failures in every build: a menu left in a wrong state must
    // not go unnoticed.
    const std::string texto = std::string("MenuOpcoes - ") + rotina + " - ERRO:5 - " +
                              (erro ? erro->what() : "erro desconhecido");
    depurar(texto);
    if (auto caixa = mVUZ.caixa()) caixa->exibir(texto, Botao::cOK_APENAS, "zezav");
}

template <class F>
void MenuOpcoes::naJanela(const char* rotina, F&& corpo) {
    // Checked before getMDI, so that a routine called during shutdown does not touch the window.
    if (mVUZ.encerrando()) return;
    IJanelaPrincipal* janela = mVUZ.getMDI();
    if (!janela) return;
    try {
        corpo(*janela);
    } catch (const std::exception& e) {
        relatarFalha(rotina, &e);
    } catch (...) {
        relatarFalha(rotina, nullptr);
    }
}

void MenuOpcoes::habilita() {
    naJanela("habilita", [&](IJanelaPrincipal& janela) {
        for (auto c : cCABECALHOS) janela.habilitarMenu(c, true);
        const int n = janela.quantidadeBotoes();
        for (int i = 1; i <= n; ++i) janela.habilitarBotao(i, true);
        const bool aberto = mVUZ.existeDemonstrativoAberto();
        // An open statement was loaded from (or written as) a valid stored file, which its saves
        // replace only whole: with its file there, the folder need not be searched.
        const bool armazenado = (aberto && mVUZ.arquivoDoAbertoExiste()) || mVUZ.existeAlgumDemonstrativoArmazenado();
        for (const auto& item : estadoMenus(aberto, armazenado, n)) {
            if (item.tipo == ItemEstado::Menu)
                janela.habilitarMenu(item.codigo, item.habilitado);
            else
                janela.habilitarBotao(item.codigo, item.habilitado);
        }
    });
}

void MenuOpcoes::desabilita() {
    naJanela("desabilita", [&](IJanelaPrincipal& janela) {
        for (auto c : cCABECALHOS) janela.habilitarMenu(c, false);
        const int n = janela.quantidadeBotoes();
        for (int i = 1; i <= n; ++i) janela.habilitarBotao(i, false);
    });
}

void MenuOpcoes::executa(std::int16_t NomeAcao, bool /*novoDemonstrativo*/) {
    std::unique_ptr<IAcao> acao;
    // A failed construction is traced and leaves acao empty, so it ends at the same early return
    // as a code without a command.
    try {
        acao = F_Acao(mVUZ).Construir(NomeAcao);
    } catch (const std::exception& e) {
        depurar(rotuloErro("MenuOpcoes - executa - Construir", 5, e.what(), "zezav"));
    }
    // A code without a command changes nothing: no context, no menus.
    if (!acao) return;

    ++mProfundidade;
    const bool salva = acao->SalvaContexto();
    // Whatever happens from here, the menus come back by state, a context saved for this
    // command is forgotten and the command is released.
    AoSair fim([&] {
        mVUZ.Menu().habilita();
        bool descartar = salva;
        try {
            // Asked again because the answer may have changed while the command ran; if asking
            // throws, the answer from before the run stands.
            descartar = acao->SalvaContexto();
        } catch (...) {
        }
        if (descartar) mVUZ.descartaContexto();
        acao.reset();
        --mProfundidade;
    });
    try {
        if (salva) mVUZ.SalvaContexto();
        desabilita();
        acao->executa();
        // Not reached when the command throws: the context is then not restored, and fim still
        // forgets it.
        if (acao->RestauraContexto()) mVUZ.RestauraContexto();
    } catch (const std::exception& e) {
        depurar(rotuloErro("MenuOpcoes - executa", 5, e.what(), "zezav"));
        // Shown before fim is destroyed, so the menus are still disabled while the message is up.
        if (auto m = F_Servicos().Mensagem()) m->exibeMensagemErro("998010", Botao::cCRITICO, {}, e.what());
    } catch (...) {
        depurar(rotuloErro("MenuOpcoes - executa", 5, "erro desconhecido", "zezav"));
        if (auto m = F_Servicos().Mensagem()) m->exibeMensagemErro("998010", Botao::cCRITICO, {}, "erro desconhecido");
    }
}

void MenuOpcoes::solicita(std::int16_t NomeAcao) {
    IJanelaPrincipal* janela = mVUZ.getMDI();
    if (!janela) {
        executa(NomeAcao);
        return;
    }
    // The shutdown test sits inside the queued call because the program may start to end between
    // the request and its turn.
    janela->enfileirar([this, NomeAcao] {
        if (!mVUZ.encerrando()) executa(NomeAcao);
    });
}

void MenuOpcoes::acionar(const ComandoJanela& comando) {
    using T = ComandoJanela::Tipo;
    switch (comando.tipo) {
        case T::Ajuda:
            mVUZ.Ajuda().Abrir(0, comando.codigo);
            return;
        case T::Comando:
        case T::Sobre:
        case T::Importar:
        case T::AtualizarAjuda:
            break;
        default:
            return;
    }
    // A field that refuses to be left stops the command before any question is asked.
    if (comando.confirmaAntes && mVUZ.existeDemonstrativoAberto() && !mVUZ.saiDoCampoDoForm()) return;

    if (comando.tipo == T::Importar && mVUZ.existeDemonstrativoAberto()) {
        auto caixa = mVUZ.caixa();
        const std::string titulo = mVUZ.getMDI() ? mVUZ.getMDI()->titulo() : mVUZ.getNome();
        // Without a box nobody can agree, so the answer counts as No and the open statement stays.
        const int resposta =
            caixa ? caixa->exibir("Deseja continuar a importação?\r\nPara importar um novo demonstrativo o "
                                  "demonstrativo atual deverá ser fechado.",
                                  Botao::cSIM_NAO | Botao::cPERGUNTA, titulo)
                  : Botao::cNAO;
        if (resposta == Botao::cNAO) return;
        // The close runs as a complete command of its own, menus and context included, before the
        // import starts below.
        executa(cFECHAR_DEMONSTRATIVO);
    } else if (comando.tipo == T::AtualizarAjuda && mVUZ.verificarAjuda()) {
        const std::string titulo = mVUZ.getMDI() ? mVUZ.getMDI()->titulo() : mVUZ.getNome();
        if (F_Servicos().Mensagem()->exibeMensagemErro("005125", Botao::cSIM_NAO | Botao::cPERGUNTA, titulo) ==
            Botao::cNAO)
            return;
        mVUZ.fecharAjuda();
    }
    executa(comando.codigo);
}

}  // namespace zezav
