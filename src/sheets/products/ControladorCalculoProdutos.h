#pragma once
// Controllers of the product calculation sheets: I_FichaCalculoProdutoAD ("09A", "09B", "19A",
// "19B", type code 10) and I_FichaCalculoProdutoAU ("10A", "10B", "20A", "20B", type code 11),
// one class set up by its row of ConfiguracaoCalculoProdutos.
//
// Abrir shows the calculation form when the sheet has products, otherwise the message-only
// window naming the registration sheet on which products must first be registered. While the
// form is open the controller answers it: line count, line states, values, content line numbers,
// the tax name and the inner value store the form writes typed values into. Closing the sheet
// saves nothing (the dispatcher's row for these sheets does not save either).
//
// The form is reached through IFormularioCalculoProdutos, made by the maker the desktop layer
// gives when it registers the controller; the message window through criarFichaMensagem().

#include <functional>
#include <memory>
#include <string>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "model/estrutura/Linha.h"
#include "reference/Produto.h"
#include "sheets/products/ConfiguracaoProdutos.h"
#include "shell/IControladorFicha.h"

namespace zezav {

class E_FichaGenColsProduto;
class E_FichaGenericoColunas;
class Ficha;
class IJanelaFichaMensagem;
class VUZ;

// What the calculation form reaches of its controller. Rows, columns and months are counted as
// the content counts them (line r is the r-th product in code order; columns 1 to 4; month 1).
class IControladorCalculoProdutos {
public:
    virtual ~IControladorCalculoProdutos() = default;
    virtual const std::string& NumeroFicha() const = 0;
    virtual std::string NomeTributo(const std::string& numeroFicha) const = 0;
    virtual int Linhas() const = 0;
    virtual std::string NumeroLinhaConteudo(int linha) const = 0;
    virtual std::string tipoLinha(int linha, int coluna) const = 0;
    // The cell's value as the content formats it by column.
    virtual std::string Valores(int mes, int coluna, int linha) const = 0;
    // Holds the sheet's inner value store (item 1) while the sheet has products: the form writes
    // typed values there, with the store's acceptance flag.
    virtual Colecao<std::shared_ptr<E_FichaGenericoColunas>>& ObjetoUnicoTela() = 0;
    // The content's product lines (Tela: code, " - ", description) and its products, line order.
    virtual const ColecaoLinhas& LinhasProdutos() const = 0;
    virtual const ColecaoProdutos& Produtos() const = 0;
};

// The calculation form as its controller drives it: Interface, Titulo, exibir (which loads it
// through the controller), the shell's commit and the unload. Destroying it unloads it.
class IFormularioCalculoProdutos {
public:
    virtual ~IFormularioCalculoProdutos() = default;
    virtual void Interface(IControladorCalculoProdutos* controlador) = 0;
    virtual void Titulo(const std::string& titulo) = 0;
    virtual void exibir() = 0;
    // Commits the cell being edited: True when the update was cancelled (the value refused).
    virtual bool BeforeColUpdate() = 0;
    // Query unload (an edit in progress committed, its result not looked at), then unload.
    virtual void descarregar() = 0;
};

class ControladorCalculoProdutos : public ControladorFichaBase, public IControladorCalculoProdutos {
public:
    using CriadorFormulario = std::function<std::unique_ptr<IFormularioCalculoProdutos>(ControladorCalculoProdutos&)>;

    ~ControladorCalculoProdutos() override;

    const ConfiguracaoCalculoProdutos& configuracao() const { return mConfig; }
    using ControladorFichaBase::NumeroFicha;
    const std::string& NumeroFicha() const override { return mNumeroFicha; }

    // Opens the form (the sheet has products) or the message window (it has none). False, with
    // nothing left open and the user told ("998012"), when the sheet cannot be opened.
    bool Abrir() override;
    // Unloads whichever window Abrir showed; nothing is saved.
    void fechar() override;
    bool confirmarEdicao() override;

    // The sheet found by Abrir (nullptr before).
    zezav::Ficha* Ficha() const { return mFicha; }
    // The window Abrir showed: the form's name or "frmFichaMensagem"; "" before.
    const std::string& janelaAberta() const { return mJanelaAberta; }
    IFormularioCalculoProdutos* formulario() const { return mFormulario.get(); }

    std::string NomeTributo(const std::string& numeroFicha) const override;
    int Linhas() const override;
    std::string NumeroLinhaConteudo(int linha) const override;
    std::string tipoLinha(int linha, int coluna) const override;
    std::string Valores(int mes, int coluna, int linha) const override;
    Colecao<std::shared_ptr<E_FichaGenericoColunas>>& ObjetoUnicoTela() override;
    const ColecaoLinhas& LinhasProdutos() const override;
    const ColecaoProdutos& Produtos() const override;

protected:
    ControladorCalculoProdutos(VarianteProduto variante, VUZ& vuz, CriadorFormulario criador);

private:
    E_FichaGenColsProduto& conteudo() const;
    // The text of the message window: the registration sheet's title and number.
    std::string mensagemSemProdutos() const;

    Rastro mRastro;
    const ConfiguracaoCalculoProdutos& mConfig;
    VUZ& mVUZ;
    CriadorFormulario mCriador;
    zezav::Ficha* mFicha = nullptr;
    std::string mJanelaAberta;
    std::unique_ptr<IFormularioCalculoProdutos> mFormulario;
    std::unique_ptr<IJanelaFichaMensagem> mJanelaMensagem;
};

class I_FichaCalculoProdutoAD final : public ControladorCalculoProdutos {
public:
    I_FichaCalculoProdutoAD(VUZ& vuz, CriadorFormulario criador)
        : ControladorCalculoProdutos(VarianteProduto::AD, vuz, std::move(criador)) {}
};

class I_FichaCalculoProdutoAU final : public ControladorCalculoProdutos {
public:
    I_FichaCalculoProdutoAU(VUZ& vuz, CriadorFormulario criador)
        : ControladorCalculoProdutos(VarianteProduto::AU, vuz, std::move(criador)) {}
};

}  // namespace zezav
