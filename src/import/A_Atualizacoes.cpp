/*
 * Two commands replace the program's tables or its help from a file the user picks. Showing the
 * dialog hands it the command, which is called back with a file name and a progress window; it
 * then runs its checks in order, looks for a cancel and only then replaces anything. The dialog
 * object exists only while executa runs and supplies the folder for each attempt.
 */
#include "import/A_Atualizacoes.h"

#include "core/ICaixaMensagem.h"
#include "core/IJanelaProgresso.h"
#include "core/S_Drive.h"
#include "core/S_Mensagem.h"
#include "servicos/F_Servicos.h"
#include "shell/MenuOpcoes.h"
#include "shell/VUZ.h"

namespace zezav {

// Reads "10 2a5" as 102: the blank is skipped and the letter ends the number. A dot ends it as
// well, so "1.2" reads 1.
long numeroVersaoDesenvolvimento(std::string_view versao) {
    long n = 0;
    for (char c : versao) {
        if (c == ' ' || c == '\t') continue;
        if (c < '0' || c > '9') break;
        // The largest n that passes is 100000000, and one more digit makes at most 1000000009,
        // which still fits a 32-bit long; the digit after that stops the loop.
        if (n > 100000000L) break;  // no version is this long; the number stays bounded
        n = n * 10 + (c - '0');
    }
    return n;
}

// Compares the numbers, not the texts: "012" and "12 " agree and give no message. With file 12 and
// program 10 the advice to update is added; with file 10 and program 12 it is left out.
std::string mensagemVersaoDiferente(const std::string& versaoArquivo, const std::string& versaoPrograma) {
    const long arquivo = numeroVersaoDesenvolvimento(versaoArquivo);
    const long programa = numeroVersaoDesenvolvimento(versaoPrograma);
    if (arquivo == programa) return {};
    std::string t = "Versão do VUZ informada nas tabelas (" + versaoArquivo + ") é diferente da versão instalada (" +
                    versaoPrograma + "). Tabelas não serão atualizadas.";
    if (programa < arquivo) t += " Para utilizar a nova versão das tabelas, atualize o VUZ.";
    return t;
}

// ==================================================================== shared

AcaoAtualizacao::AcaoAtualizacao(std::string nome, VUZ& vuz, const DadosOrigemAtualizacao& dados)
    : AcaoBase(std::move(nome), true, true), mVUZ(vuz), mDados(dados), mServicoMensagem(F_Servicos().Mensagem()) {}

// Everything is set before exibirModal, which blocks until the dialog closes while attempts run
// inside it. Without a dialog the command does nothing.
void AcaoAtualizacao::executa() {
    mDialogo = criarDialogoOrigem(mDados);
    if (!mDialogo) return;
    mDialogo->InicializarDiretorioOrigem();
    mDialogo->Acao(this, this);
    mDialogo->exibirModal();
    mDialogo.reset();
}

std::string AcaoAtualizacao::pasta() const { return mDialogo ? mDialogo->caminhoOrigem() : std::string(); }

bool AcaoAtualizacao::cancelado(const IJanelaProgresso& janela) const { return mCancelar || janela.cancelado(); }

// Only asks the dialog to close. It must not be destroyed here, because this runs inside its
// exibirModal; executa frees it after that call returns.
void AcaoAtualizacao::encerrar(IJanelaProgresso& janela) {
    janela.fechar();
    if (mDialogo) mDialogo->fechar();
}

void AcaoAtualizacao::avisar(const std::string& texto) { mVUZ.exibirTexto(texto, Botao::cOK_APENAS); }

namespace {

// Clears the command's cancel flag when an attempt ends, however it ends.
class FimTentativa {
public:
    explicit FimTentativa(IAcao& acao) : mAcao(acao) {}
    ~FimTentativa() { mAcao.Cancelar(false); }
    FimTentativa(const FimTentativa&) = delete;
    FimTentativa& operator=(const FimTentativa&) = delete;

private:
    IAcao& mAcao;
};

}  // namespace

// ==================================================================== tables

A_AtualizarTabelas::A_AtualizarTabelas(VUZ& vuz) : AcaoAtualizacao("A_AtualizarTabelas", vuz, cORIGEM_TABELAS) {}

void A_AtualizarTabelas::executaOperacao(const std::string& arquivo, IJanelaProgresso& janela) {
    // Declared before the first return so that every way out, an exception included, clears the
    // flag.
    FimTentativa fim(*this);
    if (arquivo.empty()) return;
    const std::string caminho = pasta() + arquivo;
    janela.mensagem("Validando o arquivo " + arquivo + "...");
    janela.processarEventos();
    std::string versao;
    // This call also fills versao, which the next check needs, so the two cannot change places.
    if (!mVUZ.validaXMLUnico(caminho, versao)) {
        mServicoMensagem->exibeMensagemErro("005390", Botao::cINFORMACAO);
        return;
    }
    const std::string diferente = mensagemVersaoDiferente(versao, mVUZ.VersaoDesenvolvimento());
    if (!diferente.empty()) {
        avisar(diferente);
        return;
    }
    // Comes after the version check, so a file made for another version gets the message naming
    // both versions rather than "005400".
    if (!mVUZ.validaConteudoXMLUnico(caminho)) {
        mServicoMensagem->exibeMensagemErro("005400", Botao::cINFORMACAO);
        return;
    }
    janela.mensagem("Processando o arquivo " + arquivo + "...");
    // Nothing looks at the flag after this point, so a Cancelar pressed during the replacement no
    // longer changes the outcome.
    if (cancelado(janela)) {
        encerrar(janela);
        return;
    }
    if (!mVUZ.atualizarTabelasBase(caminho)) {
        avisar("Não foi possível atualizar tabelas. Verifique o arquivo selecionado e tente novamente.");
        return;
    }
    // The bar stands at its end before success is told.
    janela.progresso(1, 1);
    mServicoMensagem->exibeMensagemErro("005410", Botao::cINFORMACAO);
    // The screen about the tables is opened while the progress window and the dialog are still
    // there; both close after it.
    mVUZ.Menu().executa(MenuOpcoes::cSOBRE_TAB);
    encerrar(janela);
}

// ==================================================================== help

A_AtualizarAjuda::A_AtualizarAjuda(VUZ& vuz) : AcaoAtualizacao("A_AtualizarAjuda", vuz, cORIGEM_AJUDA) {}

void A_AtualizarAjuda::executaOperacao(const std::string& arquivo, IJanelaProgresso& janela) {
    FimTentativa fim(*this);
    if (arquivo.empty()) return;
    const std::string origem = pasta();
    janela.mensagem("Atualizando a Ajuda do sistema...");
    janela.processarEventos();
    // Only the file's type is tested here, by its name; the content is not examined before the
    // replacement.
    if (!S_Drive::arquivoDoTipo(arquivo, mDados.extensao)) {
        mServicoMensagem->exibeMensagemErro("005420", Botao::cINFORMACAO);
        return;
    }
    janela.mensagem("Processando o arquivo " + arquivo + "...");
    if (cancelado(janela)) {
        encerrar(janela);
        return;
    }
    // Folder and file name go in separately, unlike the tables, which take one joined path.
    if (!mVUZ.atualizarAjuda(origem, arquivo)) {
        avisar("Não foi possível atualizar a ajuda do sistema.");
        return;
    }
    janela.progresso(1, 1);
    mServicoMensagem->exibeMensagemErro("005430", Botao::cINFORMACAO);
    encerrar(janela);
}

}  // namespace zezav
