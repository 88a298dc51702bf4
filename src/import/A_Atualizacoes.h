#pragma once
// The table update (code 200) and the help update (code 300).
//
// Each shows its update-source dialog (core/OrigemAtualizacao); the dialog's Ok runs the
// command's executaOperacao on the chosen file in the update progress window. A refused file or
// a failed replacement returns with both windows open, so the user can choose again; a success
// or a cancelled attempt closes both.
//
// The cancel flag belongs to one attempt: a Cancelar pressed during a refused attempt does not
// cancel the next one from the same dialog. Within an attempt it is tested once, after every
// check and before anything is replaced.

#include <memory>
#include <string>
#include <string_view>

#include "core/IOperacaoArquivo.h"
#include "core/OrigemAtualizacao.h"
#include "shell/AcoesSimples.h"

namespace zezav {

class S_Mensagem;
class VUZ;

// A development version read as a number: blanks skipped, then its leading digits; 0 when it
// has none (the delivered build's three blanks read 0).
long numeroVersaoDesenvolvimento(std::string_view versao);
// The message of a table-update file made for another development version of the program, or
// "" when the two versions read as the same number.
std::string mensagemVersaoDiferente(const std::string& versaoArquivo, const std::string& versaoPrograma);

// What the two updates share: the dialog, the attempt's cancel flag, the closing of both windows
// and the plain boxes of fixed texts.
class AcaoAtualizacao : public AcaoBase, public IOperacaoArquivo {
public:
    // Shows the update-source dialog until it is closed.
    void executa() override;

protected:
    AcaoAtualizacao(std::string nome, VUZ& vuz, const DadosOrigemAtualizacao& dados);
    // The folder shown in the dialog, with its final separator.
    std::string pasta() const;
    // True when Cancelar was pressed for this attempt (in the window, or through IAcao).
    bool cancelado(const IJanelaProgresso& janela) const;
    // Closes the progress window and the dialog.
    void encerrar(IJanelaProgresso& janela);
    // A box of a fixed text, OK only, no icon, under the program's title.
    void avisar(const std::string& texto);

    VUZ& mVUZ;
    DadosOrigemAtualizacao mDados;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::unique_ptr<IDialogoOrigemAtualizacao> mDialogo;
};

class A_AtualizarTabelas : public AcaoAtualizacao {
public:
    explicit A_AtualizarTabelas(VUZ& vuz);
    // Checks the file ("005390"), its development version (a box naming both versions) and its
    // content and check value ("005400"); then, unless cancelled, replaces the tables ("005410"
    // and the about-the-tables screen; a fixed box when they could not be replaced).
    void executaOperacao(const std::string& arquivo, IJanelaProgresso& janela) override;
};

class A_AtualizarAjuda : public AcaoAtualizacao {
public:
    explicit A_AtualizarAjuda(VUZ& vuz);
    // A file not of type "chm" (any letter case, as the dialog lists it): "005420". Then, unless
    // cancelled, replaces the help file ("005430"; a fixed box when it could not be replaced).
    void executaOperacao(const std::string& arquivo, IJanelaProgresso& janela) override;
};

}  // namespace zezav
