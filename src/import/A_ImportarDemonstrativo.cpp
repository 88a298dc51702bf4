/*
 * Runs the import of a single file picked in a modal dialog. The dialog calls back
 * executaOperacao, which reads the file into memory, has its structure checked and passes the same
 * records on to importar, which settles the question about a stored statement, builds the new one
 * and puts its file in place. The pending list and the built statement are members shared by these
 * steps; exibirPendencias reads both last, so each import must reset them before anything else.
 */
#include "import/A_ImportarDemonstrativo.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/ErroArquivo.h"
#include "core/IJanelaProgresso.h"
#include "core/OrigemAtualizacao.h"
#include "core/S_Arquivo.h"
#include "core/S_Mensagem.h"
#include "import/ArquivoImportacao.h"
#include "import/E_ListaPendenciasImportacao.h"
#include "import/P_DemonstrativoImportacao.h"
#include "import/RelacaoPendenciasImportacao.h"
#include "servicos/F_Servicos.h"
#include "shell/VUZ.h"
#include "statement/Demonstrativo.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace fs = std::filesystem;

std::optional<std::string> padraoMesmaChave(const std::string& nomeGerado) {
    const std::string extensao = "." + std::string(P_Demonstrativo::cTIPO_ARQUIVO_DEMONSTRATIVO_ARMAZENADO);
    // The length test has to come first: for a name shorter than the extension the subtraction
    // would wrap around, and substr(22) below needs a base of at least 22 characters.
    if (nomeGerado.size() < 23 + extensao.size() ||
        nomeGerado.compare(nomeGerado.size() - extensao.size(), extensao.size(), extensao) != 0)
        return std::nullopt;
    const std::string base = nomeGerado.substr(0, nomeGerado.size() - extensao.size());
    // This also keeps "*", "?" and path separators out of a pattern that the caller appends to a
    // folder path.
    for (char c : base)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == '-')) return std::nullopt;
    // With a 30-character base, characters 1 to 16 stay, 17 to 22 become question marks and 23 to
    // 30 stay, so the pattern is as long as the name.
    return base.substr(0, 16) + "??????" + base.substr(22) + extensao;
}

int lerArquivoImportacao(const std::string& caminho, ArquivoImportacao& arquivo) {
    // Emptied first, so a failed read leaves the caller without records of an earlier file.
    arquivo = ArquivoImportacao();
    std::error_code ec;
    // A directory exists and raises no error code, so it is reported as not found.
    if (!fs::is_regular_file(caminho, ec)) return ec ? numeroErroArquivo(ec) : ErroArquivo::cNAO_ENCONTRADO;
    // Opening a stream need not set errno. Clearing it keeps an older failure from being reported
    // here, and a value still at zero falls back to the access error.
    errno = 0;
    std::ifstream entrada(caminho, std::ios::binary);
    if (!entrada) return errno ? numeroErroArquivo(std::error_code(errno, std::generic_category())) : ErroArquivo::cACESSO;
    std::string texto((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    if (entrada.bad()) return ErroArquivo::cACESSO;
    arquivo = ArquivoImportacao(std::move(texto));
    return 0;
}

// The pending list exists from construction on, because ListaPendencias() dereferences it even
// before the first import.
A_ImportarDemonstrativo::A_ImportarDemonstrativo(VUZ& vuz, std::shared_ptr<IFabricaDialogosUtilitarios> fabrica)
    : AcaoBase("A_ImportarDemonstrativo", true, true),
      mVUZ(vuz),
      mFabrica(std::move(fabrica)),
      mLista(std::make_unique<E_ListaPendenciasImportacao>()) {
    F_Servicos servicos;
    mServicoMensagem = servicos.Mensagem();
    mServicoDemonstrativo = servicos.Demonstrativo();
    mServicoArquivo = servicos.Arquivo();
}

// Defined here because the header only forward-declares types held by the unique_ptr members, and
// their deletion needs the complete types.
A_ImportarDemonstrativo::~A_ImportarDemonstrativo() = default;

void A_ImportarDemonstrativo::executa() {
    mDialogo = criarDialogoOrigem(cORIGEM_IMPORTACAO);
    if (!mDialogo) return;
    mDialogo->InicializarDiretorioOrigem();
    mDialogo->Acao(this, this);
    // mDialogo must stay set for the whole modal run: executaOperacao takes the folder from it and
    // encerrar closes it. It is released only once the call returns.
    mDialogo->exibirModal();
    mDialogo.reset();
}

// A cancel can come from the command's own flag or from the progress window; either one counts.
bool A_ImportarDemonstrativo::cancelado(const IJanelaProgresso& janela) const { return mCancelar || janela.cancelado(); }

// Closes the dialog without releasing it, since this runs while executa is still inside
// exibirModal.
void A_ImportarDemonstrativo::encerrar(IJanelaProgresso& janela) {
    janela.fechar();
    if (mDialogo) mDialogo->fechar();
}

void A_ImportarDemonstrativo::executaOperacao(const std::string& arquivo, IJanelaProgresso& janela) {
    // Nothing of an earlier import reaches this one.
    mLista = std::make_unique<E_ListaPendenciasImportacao>();
    mDemonstrativo.reset();
    // A request left from an earlier import is not this one's; one pressed in this import's
    // window before it started is the window's own.
    mCancelar = false;
    if (arquivo.empty()) return;
    // Plain concatenation: the folder must already end in a separator.
    const std::string caminho = (mDialogo ? mDialogo->caminhoOrigem() : mOrigem) + arquivo;

    janela.mensagem("Verificando o arquivo " + arquivo + "...");
    janela.processarEventos();
    std::error_code ec;
    if (!fs::is_regular_file(caminho, ec)) {
        mVUZ.exibirTexto("Arquivo selecionado não foi encontrado.", Botao::cINFORMACAO);
        return;
    }
    if (cancelado(janela)) {
        encerrar(janela);
        return;
    }
    janela.processarEventos();

    // The file is read once; both phases work on the same records.
    ArquivoImportacao registros;
    if (const int erro = lerArquivoImportacao(caminho, registros); erro != 0) {
        mServicoMensagem->exibeMensagemErro(S_Mensagem::obtemCodigoErroPorNumeroErroVB(erro), Botao::cCRITICO);
        return;
    }
    std::string nomeGerado;
    // The check fills the pending list and, for importar, the name the statement would be stored
    // under.
    if (mVUZ.validarImportacao(registros, caminho, *mLista, nomeGerado)) {
        importar(registros, nomeGerado, janela);
        return;
    }
    // The structure check failed: nothing is imported or replaced, and the items are shown (no
    // question about a stored statement, whose name would come from unchecked text).
    if (mLista->QuantidadePendencias() == 0) {
        mServicoMensagem->exibeMensagemErro("900005", Botao::cINFORMACAO);
        mServicoMensagem->exibeMensagemErro("900035", Botao::cINFORMACAO);
        return;
    }
    mServicoMensagem->exibeMensagemErro("900035", Botao::cINFORMACAO);
    exibirPendencias(registros);
}

void A_ImportarDemonstrativo::importar(const ArquivoImportacao& registros, const std::string& nomeGerado,
                                       IJanelaProgresso& janela) {
    const std::string pasta = mVUZ.getPathDemonstrativosArmazenados();
    std::string encontrado;
    if (const auto padrao = padraoMesmaChave(nomeGerado)) {
        if (mServicoArquivo->existeArquivoArmazenado(pasta + *padrao, encontrado) && !encontrado.empty()) {
            // encontrado is a bare file name, so the folder is joined again wherever the file is
            // used.
            const std::string chave = mServicoDemonstrativo->obterChaveDemonstrativoMensagem(pasta + encontrado);
            // Any answer but yes leaves before phase II, with the stored statement untouched.
            if (mServicoMensagem->exibeMensagemErro("900010", Botao::cSIM_NAO | Botao::cPERGUNTA, {}, chave) !=
                Botao::cSIM)
                return;
        }
    }
    if (cancelado(janela)) return;

    janela.mensagem("Importando o demonstrativo...");
    std::string temporario;
    const bool importado = mVUZ.importarDemonstrativo(registros, *mLista, mDemonstrativo, temporario);
    bool instalado = false;
    if (importado && mDemonstrativo) {
        // The name is compared with encontrado by its file name part alone. When the two are equal
        // the new statement already occupies that name, and deleting it would lose the import.
        const std::string destino = mDemonstrativo->nomeArquivo();
        instalado = P_DemonstrativoImportacao::instalarDemonstrativoImportado(temporario, destino);
        // Only the complete statement replaces the old one; a same-key statement of another
        // establishment goes once the new one is in place.
        if (instalado && !encontrado.empty() && fs::path(destino).filename().string() != encontrado)
            mServicoDemonstrativo->excluirDemonstrativo(pasta + encontrado);
    }
    std::error_code ec;
    // Covers both a failed build and a failed installation; the error_code form keeps a failed
    // removal from throwing.
    if (!instalado && !temporario.empty()) fs::remove(temporario, ec);

    if (instalado) {
        // The bar stands at its end before success is told.
        janela.progresso(1, 1);
        mVUZ.fecharDemonstrativo();
        // On yes the dialog stays open for another file.
        if (mServicoMensagem->exibeMensagemErro("900030", Botao::cSIM_NAO | Botao::cINFORMACAO) != Botao::cSIM) {
            encerrar(janela);
        }
    } else {
        // Without a statement, exibirPendencias takes the key from the file's records instead.
        mDemonstrativo.reset();
        mServicoMensagem->exibeMensagemErro("900730", Botao::cINFORMACAO);
    }
    // A successful import can leave items too, so the list is shown on either outcome.
    if (mLista->QuantidadePendencias() > 0) exibirPendencias(registros);
}

void A_ImportarDemonstrativo::exibirPendencias(const ArquivoImportacao& registros) {
    const ChavePendenciasImportacao chave = mDemonstrativo ? chaveDoDemonstrativo(*mDemonstrativo) : chaveDoArquivo(registros);
    if (auto janela = mFabrica ? mFabrica->criarPendenciasImportacao() : nullptr) janela->exibirModal(chave, *mLista);
    // Replaced only after the modal window returns, because that window works on a reference to
    // the old list.
    mLista = std::make_unique<E_ListaPendenciasImportacao>();
}

}  // namespace zezav
