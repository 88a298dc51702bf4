#pragma once
// The product calculation form without its display: FrmGenericoCalculoProdutoAD ("09A", "09B",
// "19A", "19B") and FrmGenericoCalculoProdutoAU ("10A", "10B", "20A", "20B") as one class set up
// by its row. It loads as the form's Load does - the title on two lines, the tax name over the
// contribution columns, the sheet's help context, the grid (GradeProdutos) filled through the
// controller - places the cursor on the first activation, and offers the shell its public
// BeforeColUpdate, so a value being typed is stored or refused, never lost, before any command
// and when the form closes.

#include <memory>
#include <string>

#include "core/Depuracao.h"
#include "sheets/products/ControladorCalculoProdutos.h"
#include "sheets/products/GradeProdutos.h"

namespace zezav {

class S_Mensagem;

class FormularioCalculoProdutos : public IFormularioCalculoProdutos {
public:
    // The display in front of the form (none in the display-free tests).
    class IVisao {
    public:
        virtual ~IVisao() = default;
        // Builds and shows the window over the loaded form; its first showing calls ativar.
        virtual void exibir() = 0;
        virtual void descarregar() = 0;
        // The grid changed outside the display's own events (the shell's commit).
        virtual void atualizar() = 0;
    };

    FormularioCalculoProdutos(VarianteProduto variante, std::shared_ptr<S_Mensagem> mensagem);
    ~FormularioCalculoProdutos() override;

    const ConfiguracaoCalculoProdutos& configuracao() const { return mConfig; }
    void visao(IVisao* visao) { mVisao = visao; }

    void Interface(IControladorCalculoProdutos* controlador) override { mControlador = controlador; }
    void Titulo(const std::string& titulo) override { mTitulo = titulo; }
    // Load, then the display shown; without a display the first activation follows at once.
    void exibir() override;
    // First activation (later calls do nothing).
    void ativar();
    bool BeforeColUpdate() override;
    void descarregar() override;

    // What the display shows. The grid exists once exibir has run.
    GradeProdutos* grade() const { return mGrade.get(); }
    const std::string& titulo1() const { return mTitulo1; }
    const std::string& titulo2() const { return mTitulo2; }
    int esquerdaTitulo2Twips() const { return mEsquerdaTitulo2; }
    const std::string& tributo() const { return mTributo; }
    int contextoAjuda() const { return mContextoAjuda; }
    const std::string& numeroFicha() const;
    // The text of a heading over the grid (the tax name for an empty one).
    std::string textoCabecalho(const CabecalhoCalculoProduto& cabecalho) const;

private:
    Rastro mRastro;
    const ConfiguracaoCalculoProdutos& mConfig;
    std::shared_ptr<S_Mensagem> mMensagem;
    IControladorCalculoProdutos* mControlador = nullptr;
    IVisao* mVisao = nullptr;
    std::unique_ptr<GradeProdutos> mGrade;
    std::string mTitulo, mTitulo1, mTitulo2, mTributo;
    int mEsquerdaTitulo2 = -1;
    int mContextoAjuda = 0;
    bool mDescarregado = false;
};

}  // namespace zezav
