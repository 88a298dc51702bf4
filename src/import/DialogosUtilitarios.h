#pragma once
// The dialogs of the statement utilities (backup, restore, registration-data recovery) and the
// import's pending-item window, as their commands see them. The desktop makes Qt dialogs
// (import/ui); tests make scripted ones. The commands take their dialogs from the maker
// registered with their rows of the action factory (registrarUtilitarios).
//
// The import's file dialog and the table and help updates' are the shell's file dialogs
// (core/OrigemAtualizacao).

#include <memory>
#include <string>

#include "statement/V_DemonstrativoLista.h"

namespace zezav {

class IAcao;
class IJanelaProgresso;
class A_RecuperarDadosCadDemons;

// The work of the backup and restore commands, run by their progress window shortly after it
// shows: one row after the other, the window's bar and labels set between the steps.
class IOperacaoCopias {
public:
    virtual ~IOperacaoCopias() = default;
    virtual void executaOperacao(const ColecaoDemonstrativosLista& selecao, IJanelaProgresso& janela) = 0;
};

// The backup dialog: the stored statements, a destination drive and folder, Todos, Ok. Ok runs
// the command's operation over the selected rows in the progress window; the dialog stays open
// until Cancelar.
class IDialogoGravarCopia {
public:
    virtual ~IDialogoGravarCopia() = default;
    // Fills the grid with the rows, sorted as every statement list.
    virtual void AtribuirLista(const ColecaoDemonstrativosLista& lista) = 0;
    // Points the folder list at the root of the drive shown in the drive list.
    virtual void InicializarDiretorioDestino() = 0;
    // The folder shown, with its final separator.
    virtual std::string caminhoDestino() const = 0;
    virtual void Acao(IAcao* acao, IOperacaoCopias* operacao) = 0;
    virtual void exibirModal() = 0;
};

// The restore dialog: the backup copies found under the folder shown (read again at each change
// of folder). Ok runs the command's operation over the selected rows in the progress window;
// a cancelled run closes the dialog.
class IDialogoRestaurarCopia {
public:
    virtual ~IDialogoRestaurarCopia() = default;
    virtual void InicializarDiretorioOrigem() = 0;
    virtual std::string caminhoOrigem() const = 0;
    virtual void Acao(IAcao* acao, IOperacaoCopias* operacao) = 0;
    virtual void exibirModal() = 0;
    // Ends the modal show (after the progress window has closed, when it is shown).
    virtual void fechar() = 0;
};

// The registration-data recovery dialog: the stored statements of the destination's CNPJ root
// in the folder shown, the destination itself left out. Ok hands the current row to the
// command; the command closes the dialog when it is done with it.
class IDialogoRecuperarDados {
public:
    virtual ~IDialogoRecuperarDados() = default;
    // The destination's CNPJ (its root chooses the rows listed).
    virtual void CNPJDestino(const std::string& cnpj) = 0;
    // Points the drive and folder lists at the start folder and lists it.
    virtual void InicializarDiretorioOrigem(const std::string& pasta) = 0;
    virtual void Acao(A_RecuperarDadosCadDemons* acao) = 0;
    // The explanation across the top.
    virtual void Texto(const std::string& texto) = 0;
    virtual void exibirModal() = 0;
    virtual void fechar() = 0;
};

// The pending-item window of an import, shown modally over the import dialog.
struct ChavePendenciasImportacao;
class E_ListaPendenciasImportacao;
class IJanelaPendenciasImportacao {
public:
    virtual ~IJanelaPendenciasImportacao() = default;
    virtual void exibirModal(const ChavePendenciasImportacao& chave, const E_ListaPendenciasImportacao& lista) = 0;
};

class IFabricaDialogosUtilitarios {
public:
    virtual ~IFabricaDialogosUtilitarios() = default;
    virtual std::unique_ptr<IDialogoGravarCopia> criarGravarCopia() = 0;
    virtual std::unique_ptr<IDialogoRestaurarCopia> criarRestaurarCopia() = 0;
    virtual std::unique_ptr<IDialogoRecuperarDados> criarRecuperarDados() = 0;
    virtual std::unique_ptr<IJanelaPendenciasImportacao> criarPendenciasImportacao() = 0;
};

}  // namespace zezav
