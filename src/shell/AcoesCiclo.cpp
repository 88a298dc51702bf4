/*
 * Takes the user through creating, opening and deleting stored statements. Each command gets a
 * dialog from the shared factory, which collects a choice, and then acts on the stored file behind
 * that choice. New and open set mRestaura to true first and lower it only when VUZ reports an open
 * statement, so an early return asks for the earlier statement back. Delete runs the other way
 * round: its dialog calls back into the command.
 */
#include "shell/AcoesCiclo.h"

#include <filesystem>

#include "core/Programa.h"
#include "reference/S_CNPJ.h"
#include "servicos/F_Servicos.h"
#include "shell/F_Acao.h"
#include "shell/MenuOpcoes.h"
#include "shell/VUZ.h"
#include "statement/Demonstrativo.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace fs = std::filesystem;

namespace {

std::string prefixoArmazenado() { return std::string(Programa::cSIGLA) + "-"; }

ColecaoDemonstrativosLista armazenados(S_Demonstrativo& servico) {
    auto lista = servico.obtemVisaoListaDemonstrativos(S_Demonstrativo::cTipoListaDemonstrativoArmazenado, "", false, "");
    return lista ? *lista : ColecaoDemonstrativosLista{};
}

}  // namespace

// ==================================================================== new

A_NovoDemonstrativo::A_NovoDemonstrativo(VUZ& vuz, std::shared_ptr<IFabricaDialogosCiclo> fabrica)
    : AcaoBase("A_NovoDemonstrativo", true, false),
      mVUZ(vuz),
      mFabrica(std::move(fabrica)),
      mServicoDemonstrativo(F_Servicos().Demonstrativo()) {}

std::string A_NovoDemonstrativo::cnpjDoArquivo(const std::string& caminho) {
    const std::string nome = fs::path(caminho).filename().string();
    const std::string prefixo = prefixoArmazenado();
    // rfind at position 0 tests just the start of the name. The length test keeps substr from
    // returning a shortened CNPJ.
    if (nome.rfind(prefixo, 0) != 0 || nome.size() < prefixo.size() + S_CNPJ::Tamanho) return {};
    return nome.substr(prefixo.size(), S_CNPJ::Tamanho);
}

bool A_NovoDemonstrativo::existeOutroDaRaiz(const std::string& pasta, const std::string& cnpj,
                                            const std::string& arquivo) {
    const std::string raiz = prefixoArmazenado() + S_CNPJ::obterNucleoCNPJ(cnpj);
    // Both sides are compared as bare file names, so arquivo may come with or without its folder.
    // Without this exclusion a new statement would find itself.
    const std::string proprio = fs::path(arquivo).filename().string();
    // The error_code forms do not throw: a folder that is missing or cannot be read ends the loop
    // and counts as holding no other statement.
    std::error_code ec;
    for (fs::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec)) {
        const std::string nome = it->path().filename().string();
        if (nome != proprio && nome.rfind(raiz, 0) == 0) return true;
    }
    return false;
}

bool A_NovoDemonstrativo::abrir(const std::string& arquivo) {
    auto d = mServicoDemonstrativo->obtemDemonstrativo(arquivo);
    if (!d) return false;
    mVUZ.abrirDemonstrativo(std::move(d));
    // Loading is not enough: success means VUZ holds an open statement after the hand-over.
    return mVUZ.DemonstrativoAberto() != nullptr;
}

void A_NovoDemonstrativo::executa() {
    mRestaura = true;
    std::shared_ptr<V_DemonstrativoChave> chave;
    {
        // The inner block destroys the dialog before a statement is opened; the key outlives it.
        auto dialogo = mFabrica ? mFabrica->criarNovo() : nullptr;
        if (!dialogo) return;
        // The lambda keeps its own shared pointer to the service and does not capture this, which
        // works because cnpjDoArquivo is static.
        auto servico = mServicoDemonstrativo;
        chave = dialogo->exibir([servico](const V_DemonstrativoChave& k, std::string& cnpjEncontrado) {
            std::string arquivo;
            if (!servico->demonstrativoArmazenado(k, arquivo)) return false;
            cnpjEncontrado = cnpjDoArquivo(arquivo);
            return true;
        });
    }
    if (!chave) return;

    std::string arquivo;
    // The dialog returns just the key, so the file is looked up again; a hit opens it and nothing
    // is created.
    if (mServicoDemonstrativo->demonstrativoArmazenado(*chave, arquivo)) {
        mRestaura = !abrir(arquivo);
        return;
    }
    // No profile for the key, or a file that cannot be written: the service has told the user;
    // nothing is left half open and the statement open before comes back.
    auto novo = mServicoDemonstrativo->criar(*chave);
    if (!novo) return;
    // Copied now, because novo is destroyed before the name and the CNPJ are used.
    const std::string nome = novo->nomeArquivo();
    const std::string cnpj = novo->CNPJ();
    // The new statement opens by the road of every stored one: saved, released, read again.
    if (!novo->fechar()) return;
    novo.reset();
    if (!abrir(nome)) return;
    // Set before the recovery, whose result does not change it: the new statement is already open.
    mRestaura = false;
    if (existeOutroDaRaiz(mVUZ.getPathDemonstrativosArmazenados(), cnpj, nome))
        mVUZ.Menu().executa(MenuOpcoes::cRECUPERAR_DADOS_CADASTRAIS_NOVO, false);
}

// ==================================================================== open

A_AbrirDemonstrativo::A_AbrirDemonstrativo(VUZ& vuz, std::shared_ptr<IFabricaDialogosCiclo> fabrica)
    : AcaoBase("A_AbrirDemonstrativo", true, false),
      mVUZ(vuz),
      mFabrica(std::move(fabrica)),
      mServicoDemonstrativo(F_Servicos().Demonstrativo()) {}

void A_AbrirDemonstrativo::executa() {
    mRestaura = true;
    std::shared_ptr<V_DemonstrativoLista> escolhido;
    {
        auto dialogo = mFabrica ? mFabrica->criarAbrir() : nullptr;
        if (!dialogo) return;
        escolhido = dialogo->escolher(armazenados(*mServicoDemonstrativo));
    }
    if (!escolhido) return;
    depurar("A_AbrirDemonstrativo - Ok");
    mFabrica->ampulheta(true);
    // A return inside the lambda leaves just the lambda, so the busy pointer is still switched off
    // below, and mRestaura stays true when loading gives nothing.
    protegido("A_AbrirDemonstrativo - executa", [&] {
        auto d = mServicoDemonstrativo->obtemDemonstrativo(escolhido->NomeArquivoArmazenamento());
        if (!d) return;  // its message shown; the statement open before comes back
        mVUZ.abrirDemonstrativo(std::move(d));
        mRestaura = mVUZ.DemonstrativoAberto() == nullptr;
    });
    mFabrica->ampulheta(false);
    depurar("A_AbrirDemonstrativo - fim");
}

// ==================================================================== delete

A_ExcluirDemonstrativo::A_ExcluirDemonstrativo(VUZ& vuz, std::shared_ptr<IFabricaDialogosCiclo> fabrica)
    : AcaoBase("A_ExcluirDemonstrativo", true, true),
      mVUZ(vuz),
      mFabrica(std::move(fabrica)),
      mServicoDemonstrativo(F_Servicos().Demonstrativo()) {}

void A_ExcluirDemonstrativo::executa() {
    auto dialogo = mFabrica ? mFabrica->criarExcluir() : nullptr;
    // The dialog receives the command as IOperacaoExclusao and works through its two operations
    // while exibir runs, so the command must outlive that call.
    if (dialogo) dialogo->exibir(*this);
}

ColecaoDemonstrativosLista A_ExcluirDemonstrativo::listarArmazenados() { return armazenados(*mServicoDemonstrativo); }

void A_ExcluirDemonstrativo::executaOperacao(const V_DemonstrativoLista& linha) {
    mVUZ.excluirDemonstrativo(linha.NomeArquivoArmazenamento());
}

// ==================================================================== factory rows

void registrarAcoesCiclo(std::shared_ptr<IFabricaDialogosCiclo> fabrica) {
    // Each maker captures the factory pointer by value and so shares its ownership. A null factory
    // is accepted: executa then returns without showing a dialog.
    F_Acao::registrar(MenuOpcoes::cNOVO_DEMONSTRATIVO, [fabrica](VUZ& v) -> std::unique_ptr<IAcao> {
        return std::make_unique<A_NovoDemonstrativo>(v, fabrica);
    });
    F_Acao::registrar(MenuOpcoes::cABRIR_DEMONSTRATIVO, [fabrica](VUZ& v) -> std::unique_ptr<IAcao> {
        return std::make_unique<A_AbrirDemonstrativo>(v, fabrica);
    });
    F_Acao::registrar(MenuOpcoes::cEXCLUIR_DEMONSTRATIVO, [fabrica](VUZ& v) -> std::unique_ptr<IAcao> {
        return std::make_unique<A_ExcluirDemonstrativo>(v, fabrica);
    });
}

}  // namespace zezav
