#pragma once
// The backup command (code -2) and the restore command (code -10).
//
// Each shows its dialog; the dialog's Ok opens the copies' progress window, which runs the
// command's executaOperacao over the rows the user selected: one row at a time through the
// statement service, the bar set at fixed points (each setting lets pending events run, which
// is when a click on Cancelar is seen), the statement shown in the window's two lines, and a
// closing message counting the copies written or restored.
//
// Two stop requests are kept apart. The user's Cancelar reaches the command through
// IAcao::Cancelar and stays set until it has been answered: it is never wiped by the start of
// the next row. The statement service raises a flag of its own at its prompts (a copy not
// replaced, a restore refused with Cancel); that flag belongs to the row that raised it.

#include <memory>
#include <string>

#include "import/DialogosUtilitarios.h"
#include "shell/AcoesSimples.h"

namespace zezav {

class S_CNPJ;
class S_Calendario;
class S_Mensagem;
class VUZ;

// What the copies' progress window shows of a row: the company name, then the CNPJ, the month
// (MM/AAAA), the periodicity and the type on one line and the special situation with its date
// on the next. A situation id that names no situation shows nothing.
struct TextosCopia {
    std::string nome;
    std::string dados;
};
TextosCopia textosCopia(const V_DemonstrativoLista& linha, S_CNPJ& cnpj, S_Calendario& calendario);

// What backup and restore share: the registry's services, the dialog maker, the display of a
// row and the bar.
class AcaoCopias : public AcaoBase, public IOperacaoCopias {
protected:
    AcaoCopias(std::string nome, VUZ& vuz, std::shared_ptr<IFabricaDialogosUtilitarios> fabrica);
    // Bar at valor of 100, then one pass of pending events.
    static void barra(IJanelaProgresso& janela, int valor);
    void exibir(const V_DemonstrativoLista& linha, IJanelaProgresso& janela);
    // The work's end: the progress window closes, then the closing message of n copies (one, or
    // two or more); nothing for none.
    void encerrar(IJanelaProgresso& janela, int n, const char* umaCopia, const char* variasCopias);

    VUZ& mVUZ;
    std::shared_ptr<IFabricaDialogosUtilitarios> mFabrica;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<S_CNPJ> mServicoCNPJ;
    std::shared_ptr<S_Calendario> mServicoCalendario;
};

// Code -2.
class A_GravarCopiaSegDemonstrativo : public AcaoCopias {
public:
    A_GravarCopiaSegDemonstrativo(VUZ& vuz, std::shared_ptr<IFabricaDialogosUtilitarios> fabrica);
    // Lists every stored statement in the dialog and shows it until Cancelar.
    void executa() override;
    // Copies each row into the dialog's destination (bar 0, 30, copy, 50, 100). With rows still
    // to go, a stop request asks "005180" (Yes ends the run, No goes on and answers the user's
    // request): after a copy, for the service's flag of that copy or the user's Cancelar; before
    // the next copy, for a Cancelar seen after that question. Closing message "005170" for one
    // copy written, "005250" for more.
    void executaOperacao(const ColecaoDemonstrativosLista& selecao, IJanelaProgresso& janela) override;
    // The destination used when no dialog is shown (tests, batch use).
    void destino(std::string pasta) { mDestino = std::move(pasta); }

private:
    std::unique_ptr<IDialogoGravarCopia> mDialogo;
    std::string mDestino;
};

// Code -10.
class A_RestaurarCopiaSegDemons : public AcaoCopias {
public:
    A_RestaurarCopiaSegDemons(VUZ& vuz, std::shared_ptr<IFabricaDialogosUtilitarios> fabrica);
    void executa() override;
    // Restores each row as a stored statement (bar 0, 10, 30, restore, 100). After a restore, a
    // stop request (the user's Cancelar, or Cancel at the service's "005270") sets the bar at 50
    // and ends the run; a Cancelar seen after that test ends it before the next restore. Closing
    // message "005200" for one copy restored, "005280" for more; then a stopped run closes the
    // window and the dialog.
    void executaOperacao(const ColecaoDemonstrativosLista& selecao, IJanelaProgresso& janela) override;

private:
    std::unique_ptr<IDialogoRestaurarCopia> mDialogo;
};

}  // namespace zezav
