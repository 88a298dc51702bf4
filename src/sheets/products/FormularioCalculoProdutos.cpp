/*
 * Carries a product calculation form from loading to unloading. exibir needs a controller set
 * beforehand; it works out the title, tax name and help context for the sheet, fills a new
 * GradeProdutos and then hands over to the display, or activates the grid itself when there is
 * none. Later commits pass through BeforeColUpdate to the grid, and closing commits an open edit
 * the same way before the display is let go.
 */
#include "sheets/products/FormularioCalculoProdutos.h"

#include <stdexcept>

#include "core/S_Form.h"
#include "model/estrutura/S_Ficha.h"
#include "servicos/F_Servicos.h"

namespace zezav {

namespace {

// numeroFicha returns a reference, so its empty result needs an object that outlives the call.
const std::string cVAZIO;

}  // namespace

FormularioCalculoProdutos::FormularioCalculoProdutos(VarianteProduto variante, std::shared_ptr<S_Mensagem> mensagem)
    : mRastro(std::string(configuracaoCalculo(variante).formulario)),
      mConfig(configuracaoCalculo(variante)),
      mMensagem(std::move(mensagem)) {}

FormularioCalculoProdutos::~FormularioCalculoProdutos() { descarregar(); }

const std::string& FormularioCalculoProdutos::numeroFicha() const {
    return mControlador ? mControlador->NumeroFicha() : cVAZIO;
}

void FormularioCalculoProdutos::exibir() {
    if (!mControlador) throw std::logic_error("formulário de cálculo sem controlador");
    depurar("     >>>>> " + std::string(mConfig.formulario) + " LOAD");
    // Load: a failure here goes up to the controller's Abrir, which leaves nothing open.
    const std::string& numero = mControlador->NumeroFicha();
    const DivisaoTitulo d = S_Form::atribuirTitulo(mTitulo, static_cast<int>(numero.size()));
    mTitulo1 = d.titulo1;
    if (d.alteraTitulo2) mTitulo2 = d.titulo2;
    mEsquerdaTitulo2 = d.esquerdaTitulo2Twips;
    mTributo = mControlador->NomeTributo(numero);
    mContextoAjuda = F_Servicos().Ficha()->obterHelpContextIDPorFicha(numero);
    mGrade = std::make_unique<GradeProdutos>(mConfig.variante, *mControlador, mMensagem);
    mGrade->carregar();
    if (mVisao) mVisao->exibir();
    else ativar();
}

void FormularioCalculoProdutos::ativar() {
    if (mGrade) mGrade->ativar();
}

bool FormularioCalculoProdutos::BeforeColUpdate() {
    if (!mGrade) return false;
    const bool cancelado = protegido("G3C - BeforeColUpdate ", true, [&] { return mGrade->BeforeColUpdate(); });
    if (mVisao) mVisao->atualizar();
    return cancelado;
}

void FormularioCalculoProdutos::descarregar() {
    if (mDescarregado) return;
    // Set before the commit, so a second call, such as the destructor's after an explicit close,
    // returns at once.
    mDescarregado = true;
    // Query unload: a value still being typed is stored or refused (with its message) first.
    protegido("G3C - QueryUnload ", [&] {
        if (mGrade && mGrade->editando()) mGrade->BeforeColUpdate();
    });
    if (IVisao* v = mVisao) {
        // Cleared first, so a call coming back while the display unloads no longer reaches it
        // through mVisao.
        mVisao = nullptr;
        depurar("     <<<<< " + std::string(mConfig.formulario) + " UNLOAD");
        v->descarregar();
    }
}

std::string FormularioCalculoProdutos::textoCabecalho(const CabecalhoCalculoProduto& cabecalho) const {
    return cabecalho.texto.empty() ? mTributo : std::string(cabecalho.texto);
}

}  // namespace zezav
