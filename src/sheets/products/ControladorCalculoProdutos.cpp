/*
 * Opens a product calculation sheet as one of two windows and answers the form's queries from the
 * sheet's content. Abrir chooses the form when the content has a value store and the message
 * window otherwise. A failure at either window leads to the same clean-up through fechar. The
 * query methods hold no data of their own: they pass through conteudo(), which throws unless Abrir
 * has found a sheet of the right kind.
 */
#include "sheets/products/ControladorCalculoProdutos.h"

#include <stdexcept>

#include "model/motor/E_FichaGenColsProduto.h"
#include "model/estrutura/Ficha.h"
#include "sheets/identification/FichaMensagem.h"
#include "sheets/products/AberturaFichaProdutos.h"
#include "shell/VUZ.h"
#include "statement/Demonstrativo.h"

namespace zezav {

namespace {

std::string substituir(std::string t, std::string_view de, std::string_view por) {
    // The search resumes after the inserted text, so a replacement is never scanned again: "A##B"
    // becomes "A - B". The text sought must not be empty, since that would match at every
    // position.
    for (std::size_t p = 0; (p = t.find(de, p)) != std::string::npos; p += por.size()) t.replace(p, de.size(), por);
    return t;
}

}  // namespace

ControladorCalculoProdutos::ControladorCalculoProdutos(VarianteProduto variante, VUZ& vuz, CriadorFormulario criador)
    : mRastro(std::string(configuracaoCalculo(variante).classeControlador)),
      mConfig(configuracaoCalculo(variante)),
      mVUZ(vuz),
      mCriador(std::move(criador)) {}

ControladorCalculoProdutos::~ControladorCalculoProdutos() { fechar(); }

// The form may only query while a sheet is set; otherwise this throws instead of returning an
// empty result.
E_FichaGenColsProduto& ControladorCalculoProdutos::conteudo() const {
    auto* c = mFicha ? dynamic_cast<E_FichaGenColsProduto*>(mFicha->conteudo()) : nullptr;
    if (!c) throw std::logic_error("a ficha " + mNumeroFicha + " não está aberta");
    return *c;
}

std::string ControladorCalculoProdutos::mensagemSemProdutos() const {
    const std::string_view numero = fichaCadastroDoCalculo(mConfig, mNumeroFicha);
    if (numero.empty()) throw std::logic_error("a ficha " + mNumeroFicha + " não é deste controlador");
    // Abrir has already checked the statement and its profile, which are used here without a test.
    // The class name is qualified because the member Ficha() hides it.
    const zezav::Ficha* cadastro = mDemonstrativo->Perfil()->ObterFichaPorNumero(std::string(numero));
    if (!cadastro) throw std::logic_error("o perfil não tem a ficha " + std::string(numero));
    // The per-unit substitute sheet is named on one line, by its print title.
    const bool fichaB = numero == mConfig.cadastros[1];
    // Both conditions are needed: the AU pair's B sheet uses the print title, while its A sheet
    // and both AD sheets keep the screen title.
    const std::string titulo = fichaB && mConfig.cadastroBPelaImpressora ? substituir(cadastro->Impressora(), "##", " - ")
                                                                         : cadastro->Tela();
    return textoFichaSemProduto(titulo, numero);
}

bool ControladorCalculoProdutos::Abrir() {
    try {
        if (!mDemonstrativo || !mDemonstrativo->Perfil()) throw std::logic_error("não há demonstrativo aberto");
        mFicha = mDemonstrativo->Perfil()->ObterFichaPorNumero(mNumeroFicha);
        E_FichaGenColsProduto& c = conteudo();
        // The content keeps a store here only while the sheet has products, so the count decides
        // which window opens.
        if (c.ObjetoUnicoTela().Count() > 0) {
            mFormulario = mCriador ? mCriador(*this) : nullptr;
            if (!mFormulario) throw std::logic_error("o formulário da ficha " + mNumeroFicha + " não está disponível");
            // Must come before exibir, which loads the form through the controller.
            mFormulario->Interface(this);
            mFormulario->Titulo(mFicha->Tela());
            mFormulario->exibir();
            mJanelaAberta = mConfig.formulario;
        } else {
            // Built before the window is created, so a missing registration sheet fails with
            // nothing shown.
            const std::string texto = mensagemSemProdutos();
            mJanelaMensagem = criarFichaMensagem();
            if (!mJanelaMensagem) throw std::logic_error("a janela de mensagem não está disponível");
            mJanelaMensagem->NumeroFicha(mNumeroFicha);
            mJanelaMensagem->Titulo(mFicha->Tela());
            mJanelaMensagem->atribuirMensagem(texto);
            mJanelaMensagem->exibir();
            mJanelaAberta = "frmFichaMensagem";
        }
        return true;
    } catch (const std::exception& e) {
        // Runs before mFicha is cleared, so a form that queries the controller while unloading
        // still finds its content.
        fechar();
        mFicha = nullptr;
        relatarFalhaAbertura(mVUZ, "Abrir - Ficha G2C ", mNumeroFicha, e);
        return false;
    }
}

void ControladorCalculoProdutos::fechar() {
    // Both windows are moved out before unloading, which makes a repeated call harmless. At most
    // one is normally set, and the locals destroy it on return.
    auto formulario = std::move(mFormulario);
    auto janela = std::move(mJanelaMensagem);
    mJanelaAberta.clear();
    protegido(std::string(mConfig.classeControlador) + " - fechar", [&] {
        if (formulario) formulario->descarregar();
        if (janela) janela->descarregar();
    });
}

// The form returns true when it refused the value, hence the negation. Without a form, as with the
// message window, there is no edit to hold back.
bool ControladorCalculoProdutos::confirmarEdicao() { return !mFormulario || !mFormulario->BeforeColUpdate(); }

std::string ControladorCalculoProdutos::NomeTributo(const std::string& numeroFicha) const {
    // The qualification reaches the free function; the plain name would find this member instead.
    return zezav::NomeTributo(mConfig, numeroFicha);
}

int ControladorCalculoProdutos::Linhas() const { return conteudo().Linhas(); }

std::string ControladorCalculoProdutos::NumeroLinhaConteudo(int linha) const {
    return conteudo().NumeroLinhaConteudo(linha);
}

std::string ControladorCalculoProdutos::tipoLinha(int linha, int coluna) const {
    return conteudo().tipoLinha(linha, coluna);
}

std::string ControladorCalculoProdutos::Valores(int mes, int coluna, int linha) const {
    // The order is month, column, line, whereas tipoLinha takes the line first. All are int, so a
    // swap would compile unnoticed.
    return conteudo().Valores(mes, coluna, linha, std::string());
}

Colecao<std::shared_ptr<E_FichaGenericoColunas>>& ControladorCalculoProdutos::ObjetoUnicoTela() {
    // A reference to the content's own collection, so what the form writes into the store changes
    // the sheet directly.
    return conteudo().ObjetoUnicoTela();
}

const ColecaoLinhas& ControladorCalculoProdutos::LinhasProdutos() const { return conteudo().LinhasProdutos(); }

const ColecaoProdutos& ControladorCalculoProdutos::Produtos() const { return conteudo().Produtos(); }

}  // namespace zezav
