/*
 * Runs a product registration sheet between the statement, the sheet's content and the form. Abrir
 * finds the sheet and the period's categories before it creates and fills the form, and any
 * standard exception on the way undoes the opening. Later calls from the form reach the content
 * through conteudo(), which throws when there is no usable sheet. A successful registration is
 * followed at once by a save, whose outcome stays in mGravou.
 */
#include "sheets/products/ControladorCadastroProdutos.h"

#include <stdexcept>

#include "model/motor/E_FichaSelecaoProdutos.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/S_Ficha.h"
#include "reference/S_Produto.h"
#include "servicos/F_Servicos.h"
#include "sheets/products/AberturaFichaProdutos.h"
#include "shell/VUZ.h"
#include "statement/Demonstrativo.h"

namespace zezav {

namespace {

long anoMes(const std::string& data) {
    // Takes the leading year and month: a text starting with "200801" gives 200801. A shorter or
    // non-numeric text throws, which makes Abrir fail.
    if (data.size() < 6) throw std::invalid_argument("período do demonstrativo inválido: " + data);
    return std::stol(data.substr(0, 6));
}

}  // namespace

ControladorCadastroProdutos::ControladorCadastroProdutos(VarianteProduto variante, VUZ& vuz, CriadorFormulario criador)
    : mRastro(std::string(configuracaoCadastro(variante).classeControlador)),
      mConfig(configuracaoCadastro(variante)),
      mVUZ(vuz),
      mCriador(std::move(criador)) {}

// Unloads a form still open while the members it may call back into exist.
ControladorCadastroProdutos::~ControladorCadastroProdutos() { fechar(); }

E_FichaSelecaoProdutos& ControladorCadastroProdutos::conteudo() const {
    // mFicha is not owned. It is null before Abrir and after a failed one, and the cast also
    // rejects a sheet with another kind of content.
    auto* c = mFicha ? dynamic_cast<E_FichaSelecaoProdutos*>(mFicha->conteudo()) : nullptr;
    if (!c) throw std::logic_error("a ficha " + mNumeroFicha + " não está aberta");
    return *c;
}

bool ControladorCadastroProdutos::Abrir() {
    try {
        if (!mDemonstrativo || !mDemonstrativo->Perfil()) throw std::logic_error("não há demonstrativo aberto");
        const auto servicoFicha = F_Servicos().Ficha();
        const auto servicoProduto = F_Servicos().Produto();
        mFicha = mDemonstrativo->Perfil()->ObterFichaPorNumero(mNumeroFicha);
        E_FichaSelecaoProdutos& c = conteudo();
        // The period's categories: the contributor's table for the pair's first sheet, the
        // substitute's for its second.
        const std::string inicio = mDemonstrativo->PeriodoInicial(), fim = mDemonstrativo->PeriodoFinal();
        // Converted before the form is made, so a bad period fails with no window on screen.
        const long anoMesInicial = anoMes(inicio), anoMesFinal = anoMes(fim);
        std::shared_ptr<ColecaoGrupos> grupos;
        // The sheet's position selects the table: "04B" is at index 1 and gets ADSubstituto.
        // Without a match grupos stays null and CarregaGrupos is skipped.
        for (std::size_t i = 0; i < mConfig.fichas.size(); ++i)
            if (mNumeroFicha == mConfig.fichas[i])
                grupos = servicoProduto->obterGruposPorPeriodo(mConfig.tabelas[i], anoMesInicial, anoMesFinal);

        mFormulario = mCriador ? mCriador(*this) : nullptr;
        if (!mFormulario) throw std::logic_error("o formulário da ficha " + mNumeroFicha + " não está disponível");
        mFormulario->Titulo(mFicha->Tela());
        // The form needs its controller before it is shown and loaded, since its queries go
        // through this pointer.
        mFormulario->Interface(this);
        mFormulario->exibir();
        mFormulario->AtribuirHelpContext(servicoFicha->obterHelpContextIDPorFicha(mNumeroFicha));
        mFormulario->AtribuirNumeroFicha(mNumeroFicha);
        c.Ficha(mNumeroFicha);
        if (grupos) mFormulario->CarregaGrupos(grupos);
        mFormulario->AtribuirAnoMesInicial(std::to_string(anoMesInicial));
        mFormulario->AtribuirAnoMesFinal(std::to_string(anoMesFinal));
        mFormulario->CarregarConteudo();
        return true;
    } catch (const std::exception& e) {
        // Nothing half-filled stays open: the sheet does not become active.
        fechar();
        mFicha = nullptr;
        relatarFalhaAbertura(mVUZ, mConfig.rotuloAbrir, mNumeroFicha, e);
        return false;
    }
}

void ControladorCadastroProdutos::fechar() {
    // Moving the form out first leaves mFormulario null, so a second call, such as the
    // destructor's after a normal close, finds nothing to unload. The local destroys the form on
    // return.
    auto formulario = std::move(mFormulario);
    if (formulario) protegido(std::string(mConfig.classeControlador) + " - fechar", [&] { formulario->descarregar(); });
}

void ControladorCadastroProdutos::salvar() {
    mGravou = mDemonstrativo && mDemonstrativo->salvar();
    // Without a statement nothing is reported; mGravou is simply false.
    if (!mGravou && mDemonstrativo) relatarFalhaGravacao(mNumeroFicha);
}

const ColecaoProdutos& ControladorCadastroProdutos::ProdutosSelecionados() const {
    return conteudo().ProdutosSelecionados();
}

bool ControladorCadastroProdutos::InserirProduto(std::shared_ptr<Produto> produto, const std::string& mesInicial,
                                                 const std::string& mesFinal) {
    // The content changes the register and both calculation sheets, or nothing; only a
    // registration it took is saved.
    if (!conteudo().InserirProduto(std::move(produto), numeroDoTexto(mesInicial), numeroDoTexto(mesFinal))) return false;
    // The result true speaks of the registration, not of this save; gravou() tells whether the
    // file was written.
    salvar();
    return true;
}

bool ControladorCadastroProdutos::RemoverProduto(const std::string& codigo) { return conteudo().RemoverProduto(codigo); }

std::string ControladorCadastroProdutos::RegimeApuracao() const {
    return mDemonstrativo ? mDemonstrativo->RegimeApuracao() : std::string();
}

std::string ControladorCadastroProdutos::QualificacaoPJ() const {
    return mDemonstrativo ? mDemonstrativo->QualificacaoPJ() : std::string();
}

}  // namespace zezav
