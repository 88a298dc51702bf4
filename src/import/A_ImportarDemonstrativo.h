#pragma once
// The import command (code 400): the user picks a file named "imp" or "dec" in the import
// dialog; in the progress window the file is read once, its structure checked (phase I), a
// stored statement of the same key replaced after a question, the statement built by the import
// driver (phase II), and the pending items shown.
//
// Nothing stored is touched until the new statement is complete: the driver saves it into a
// temporary file beside the stored statements, which is renamed onto its name only after it
// succeeded; only then is a same-key statement of another establishment removed. A failure or a
// Cancelar removes the temporary file and leaves the folder as it was.
//
// Each import starts afresh: a new pending list, no statement of an earlier import, the cancel
// flag cleared (a Cancelar pressed in this import's window still counts).

#include <memory>
#include <optional>
#include <string>

#include "core/IOperacaoArquivo.h"
#include "import/DialogosUtilitarios.h"
#include "shell/AcoesSimples.h"

namespace zezav {

class ArquivoImportacao;
class Demonstrativo;
class E_ListaPendenciasImportacao;
class IDialogoOrigemAtualizacao;
class S_Arquivo;
class S_Demonstrativo;
class S_Mensagem;
class VUZ;

// The search pattern of stored statements of the same key as a generated stored-statement name:
// the first sixteen characters (acronym, "-" and the CNPJ root), "??????" for the rest of the
// CNPJ, then the name from its 23rd character on. Nothing for a name that is not a stored
// statement's ("DEM") or whose other characters are not digits, capitals and hyphens: such a
// name cannot come from a passing structure check, and is never searched for.
std::optional<std::string> padraoMesmaChave(const std::string& nomeGerado);

// Reads an import file whole: 0, or the file-failure number (core/ErroArquivo.h).
int lerArquivoImportacao(const std::string& caminho, ArquivoImportacao& arquivo);

class A_ImportarDemonstrativo : public AcaoBase, public IOperacaoArquivo {
public:
    A_ImportarDemonstrativo(VUZ& vuz, std::shared_ptr<IFabricaDialogosUtilitarios> fabrica);
    ~A_ImportarDemonstrativo() override;

    // Shows the import dialog until it is closed.
    void executa() override;
    // The import of one file of the dialog's folder, reporting through the window.
    void executaOperacao(const std::string& arquivo, IJanelaProgresso& janela) override;

    // The current pending list (a new one after each import).
    const E_ListaPendenciasImportacao& ListaPendencias() const { return *mLista; }
    // The folder used when no dialog is shown (tests).
    void origem(std::string pasta) { mOrigem = std::move(pasta); }

private:
    bool cancelado(const IJanelaProgresso& janela) const;
    void encerrar(IJanelaProgresso& janela);
    // The pending-item window with the key of the statement imported, or of the file.
    void exibirPendencias(const ArquivoImportacao& arquivo);
    // The import proper, once phase I passed: the question about a stored statement of the
    // same key, phase II, putting its file in place.
    void importar(const ArquivoImportacao& arquivo, const std::string& nomeGerado, IJanelaProgresso& janela);

    VUZ& mVUZ;
    std::shared_ptr<IFabricaDialogosUtilitarios> mFabrica;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<S_Demonstrativo> mServicoDemonstrativo;
    std::shared_ptr<S_Arquivo> mServicoArquivo;
    std::unique_ptr<IDialogoOrigemAtualizacao> mDialogo;
    std::unique_ptr<E_ListaPendenciasImportacao> mLista;
    std::unique_ptr<Demonstrativo> mDemonstrativo;
    std::string mOrigem;
};

}  // namespace zezav
