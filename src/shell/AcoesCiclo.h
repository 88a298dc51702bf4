#pragma once
// The statement lifecycle commands: new (code 2), open (code 3) and delete (code -1), and the
// dialogs they show, as the commands see them. Each dialog answers with a choice (a key, a row,
// nothing); the desktop's dialogs are in shell/ui (FrmDemonstrativoNovo, FrmDemonstrativoAbrir,
// FrmDemonstrativoExcluir), tests use scripted ones.
//
// registrarAcoesCiclo fills the three rows of the action factory with commands that take their
// dialogs from the maker given.

#include <memory>
#include <string>

#include "core/IAcao.h"
#include "shell/AcoesSimples.h"
#include "shell/ModeloNovoDemonstrativo.h"
#include "statement/V_DemonstrativoChave.h"
#include "statement/V_DemonstrativoLista.h"

namespace zezav {

class S_Demonstrativo;
class VUZ;

// The new-statement dialog: shown modally over a fresh model; the key accepted with OK, or
// nothing after Cancel. existe answers the dialog's question whether the key is stored already.
class IDialogoNovoDemonstrativo {
public:
    virtual ~IDialogoNovoDemonstrativo() = default;
    virtual std::shared_ptr<V_DemonstrativoChave> exibir(ModeloNovoDemonstrativo::ExisteDemonstrativo existe) = 0;
};

// The open dialog: the stored statements, sorted; the row chosen with Ok or a double click, or
// nothing after Cancelar.
class IDialogoAbrirDemonstrativo {
public:
    virtual ~IDialogoAbrirDemonstrativo() = default;
    virtual std::shared_ptr<V_DemonstrativoLista> escolher(const ColecaoDemonstrativosLista& lista) = 0;
};

// What the delete dialog asks of its command: the stored statements (read again after every
// confirmation sequence) and the deletion of one listed statement.
class IOperacaoExclusao {
public:
    virtual ~IOperacaoExclusao() = default;
    virtual ColecaoDemonstrativosLista listarArmazenados() = 0;
    virtual void executaOperacao(const V_DemonstrativoLista& linha) = 0;
};

// The delete dialog: lists, lets the user select rows and confirm each in turn, deletes through
// the command, reads the list again and closes when it is empty or on Cancelar.
class IDialogoExcluirDemonstrativo {
public:
    virtual ~IDialogoExcluirDemonstrativo() = default;
    virtual void exibir(IOperacaoExclusao& acao) = 0;
};

class IFabricaDialogosCiclo {
public:
    virtual ~IFabricaDialogosCiclo() = default;
    virtual std::unique_ptr<IDialogoNovoDemonstrativo> criarNovo() = 0;
    virtual std::unique_ptr<IDialogoAbrirDemonstrativo> criarAbrir() = 0;
    virtual std::unique_ptr<IDialogoExcluirDemonstrativo> criarExcluir() = 0;
    // The busy pointer while a chosen statement loads.
    virtual void ampulheta(bool ligada) { (void)ligada; }
};

// Code 2. Shows the new-statement dialog; opens the stored statement of the key when the user
// chose it, else creates the statement, opens it from its stored file and, when other stored
// statements of the company root exist, runs the registration-data recovery (code -33) over it.
// Nothing opened (cancel, no profile for the key, a file that does not load): the statement
// open before comes back.
class A_NovoDemonstrativo : public AcaoBase {
public:
    A_NovoDemonstrativo(VUZ& vuz, std::shared_ptr<IFabricaDialogosCiclo> fabrica);
    void executa() override;
    bool RestauraContexto() const override { return mRestaura; }

    // The CNPJ in a stored statement's file name ("" when the name is not one).
    static std::string cnpjDoArquivo(const std::string& caminho);
    // True when the folder holds a stored statement of the root of cnpj other than the file.
    static bool existeOutroDaRaiz(const std::string& pasta, const std::string& cnpj, const std::string& arquivo);

private:
    bool abrir(const std::string& arquivo);

    VUZ& mVUZ;
    std::shared_ptr<IFabricaDialogosCiclo> mFabrica;
    std::shared_ptr<S_Demonstrativo> mServicoDemonstrativo;
    bool mRestaura = false;
};

// Code 3. Shows the stored statements; opens the chosen one. Cancelled, or a chosen file that
// does not load: the statement open before comes back.
class A_AbrirDemonstrativo : public AcaoBase {
public:
    A_AbrirDemonstrativo(VUZ& vuz, std::shared_ptr<IFabricaDialogosCiclo> fabrica);
    void executa() override;
    bool RestauraContexto() const override { return mRestaura; }

private:
    VUZ& mVUZ;
    std::shared_ptr<IFabricaDialogosCiclo> mFabrica;
    std::shared_ptr<S_Demonstrativo> mServicoDemonstrativo;
    bool mRestaura = false;
};

// Code -1. Shows the stored statements for deletion. The statement open before comes back
// afterwards unless its file was deleted.
class A_ExcluirDemonstrativo : public AcaoBase, public IOperacaoExclusao {
public:
    A_ExcluirDemonstrativo(VUZ& vuz, std::shared_ptr<IFabricaDialogosCiclo> fabrica);
    void executa() override;
    ColecaoDemonstrativosLista listarArmazenados() override;
    // Deletes the listed statement's stored file (a failure shows its message).
    void executaOperacao(const V_DemonstrativoLista& linha) override;

private:
    VUZ& mVUZ;
    std::shared_ptr<IFabricaDialogosCiclo> mFabrica;
    std::shared_ptr<S_Demonstrativo> mServicoDemonstrativo;
};

// Fills the rows of codes 2, 3 and -1 of the action factory.
void registrarAcoesCiclo(std::shared_ptr<IFabricaDialogosCiclo> fabrica);

}  // namespace zezav
