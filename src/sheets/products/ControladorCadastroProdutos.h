#pragma once
// Controllers of the product registration sheets: I_FichaSelecaoProdutosAD ("04A", "04B", type
// code 4) and I_FichaSelecaoProdutosAU ("05A", "05B", type code 5), one class set up by its row
// of ConfiguracaoCadastroProdutos.
//
// The controller stands between the sheet dispatcher, the registration content and the form. It
// opens the form (title, help, number, the categories of the statement's period and its first
// and last year-month, then the registered products), registers products in the content - the
// register and both calculation sheets, all or nothing - and saves the statement after each
// registration; a removal is saved when the sheet is left (the dispatcher's row saves it).
//
// The form is reached through IFormularioCadastroProdutos, made by the maker the desktop layer
// gives when it registers the controller (tests give a recording or a display-free form).

#include <functional>
#include <memory>
#include <string>

#include "core/Depuracao.h"
#include "reference/Produto.h"
#include "sheets/products/ConfiguracaoProdutos.h"
#include "shell/IControladorFicha.h"

namespace zezav {

class E_FichaSelecaoProdutos;
class Ficha;
class VUZ;

// What the registration form reaches of its controller.
class IControladorCadastroProdutos {
public:
    virtual ~IControladorCadastroProdutos() = default;
    virtual const std::string& NumeroFicha() const = 0;
    // The registered products in code order: the content's own list, live.
    virtual const ColecaoProdutos& ProdutosSelecionados() const = 0;
    // Registers the product on the sheet and both calculation sheets (month positions as decimal
    // texts, 1 = the statement's first month) and saves the statement. False, with nothing
    // changed, when the content refused it.
    virtual bool InserirProduto(std::shared_ptr<Produto> produto, const std::string& mesInicial,
                                const std::string& mesFinal) = 0;
    // Removes the product (nine-digit code) from the sheet and both calculation sheets; nothing
    // is saved. False, with nothing changed, when the content refused it.
    virtual bool RemoverProduto(const std::string& codigo) = 0;
    // The open statement's regime and the company's qualification, which some rules of the form
    // read.
    virtual std::string RegimeApuracao() const = 0;
    virtual std::string QualificacaoPJ() const = 0;
};

// The registration form as its controller drives it; Abrir calls the members in this order:
// Titulo, Interface, exibir, AtribuirHelpContext, AtribuirNumeroFicha, CarregaGrupos,
// AtribuirAnoMesInicial, AtribuirAnoMesFinal, CarregarConteudo. Destroying it unloads it.
class IFormularioCadastroProdutos {
public:
    virtual ~IFormularioCadastroProdutos() = default;
    virtual void Titulo(const std::string& titulo) = 0;
    virtual void Interface(IControladorCadastroProdutos* controlador) = 0;
    virtual void exibir() = 0;
    virtual void AtribuirHelpContext(int contexto) = 0;
    virtual void AtribuirNumeroFicha(const std::string& numero) = 0;
    virtual void CarregaGrupos(std::shared_ptr<ColecaoGrupos> grupos) = 0;
    virtual void AtribuirAnoMesInicial(const std::string& anoMes) = 0;
    virtual void AtribuirAnoMesFinal(const std::string& anoMes) = 0;
    virtual void CarregarConteudo() = 0;
    virtual void descarregar() = 0;
};

class ControladorCadastroProdutos : public ControladorFichaBase, public IControladorCadastroProdutos {
public:
    using CriadorFormulario = std::function<std::unique_ptr<IFormularioCadastroProdutos>(ControladorCadastroProdutos&)>;

    ~ControladorCadastroProdutos() override;

    const ConfiguracaoCadastroProdutos& configuracao() const { return mConfig; }
    using ControladorFichaBase::NumeroFicha;
    const std::string& NumeroFicha() const override { return mNumeroFicha; }

    // Finds the sheet and opens the form whole; False (the form unloaded, the user told with
    // "998012") when any step fails: the sheet then does not become active.
    bool Abrir() override;
    // Unloads the form. The dispatcher has saved the statement before (its row says so).
    void fechar() override;
    // Writes the statement; a failure is shown ("998023"), never passed over in silence.
    void salvar() override;
    // Nothing of the registration form is committed field by field.
    bool confirmarEdicao() override { return true; }

    const ColecaoProdutos& ProdutosSelecionados() const override;
    bool InserirProduto(std::shared_ptr<Produto> produto, const std::string& mesInicial,
                        const std::string& mesFinal) override;
    bool RemoverProduto(const std::string& codigo) override;
    std::string RegimeApuracao() const override;
    std::string QualificacaoPJ() const override;

    // The sheet found by Abrir (nullptr before) and the form it holds (nullptr when closed).
    zezav::Ficha* Ficha() const { return mFicha; }
    IFormularioCadastroProdutos* formulario() const { return mFormulario.get(); }
    // True after the last salvar wrote the stored file.
    bool gravou() const { return mGravou; }

protected:
    ControladorCadastroProdutos(VarianteProduto variante, VUZ& vuz, CriadorFormulario criador);

private:
    E_FichaSelecaoProdutos& conteudo() const;

    Rastro mRastro;
    const ConfiguracaoCadastroProdutos& mConfig;
    VUZ& mVUZ;
    CriadorFormulario mCriador;
    zezav::Ficha* mFicha = nullptr;
    std::unique_ptr<IFormularioCadastroProdutos> mFormulario;
    bool mGravou = false;
};

class I_FichaSelecaoProdutosAD final : public ControladorCadastroProdutos {
public:
    I_FichaSelecaoProdutosAD(VUZ& vuz, CriadorFormulario criador)
        : ControladorCadastroProdutos(VarianteProduto::AD, vuz, std::move(criador)) {}
};

class I_FichaSelecaoProdutosAU final : public ControladorCadastroProdutos {
public:
    I_FichaSelecaoProdutosAU(VUZ& vuz, CriadorFormulario criador)
        : ControladorCadastroProdutos(VarianteProduto::AU, vuz, std::move(criador)) {}
};

}  // namespace zezav
