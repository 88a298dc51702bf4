/*
 * Connects the product sheet controllers to their Qt windows. For each controller type the
 * dispatcher receives a function that creates the controller and hands it a form maker. When
 * called with the controller, the maker builds the logic object for that controller's variant and
 * attaches a new window to it. Logic and window then refer to each other: the window keeps a
 * reference to the logic, and the logic gets the window as its display.
 */
#include "sheets/products/ui/FichasProdutosQt.h"

#include "servicos/F_Servicos.h"
#include "sheets/products/ControladorCadastroProdutos.h"
#include "sheets/products/ControladorCalculoProdutos.h"
#include "sheets/products/FormularioCalculoProdutos.h"
#include "sheets/products/TelaCadastroProdutos.h"
#include "sheets/products/ui/FrmGenericoCalculoProduto.h"
#include "sheets/products/ui/FrmGenericoSelecaoProdutos.h"
#include "shell/F_ControladorFicha.h"

namespace zezav {

std::unique_ptr<IFormularioCadastroProdutos> formularioCadastroQt(ControladorCadastroProdutos& controlador) {
    auto tela = std::make_unique<TelaCadastroProdutos>(controlador.configuracao().variante, F_Servicos().Mensagem(),
                                                       F_Servicos().Produto());
    // The window belongs to its sheet window; the tela unloads it when the controller drops it.
    tela->visao(new FrmGenericoSelecaoProdutos(*tela));
    return tela;
}

std::unique_ptr<IFormularioCalculoProdutos> formularioCalculoQt(ControladorCalculoProdutos& controlador) {
    auto formulario =
        std::make_unique<FormularioCalculoProdutos>(controlador.configuracao().variante, F_Servicos().Mensagem());
    // The window's constructor only sets its name and look. Its widgets wait for exibir, because
    // the titles and the grid are read from the loaded form.
    formulario->visao(new FrmGenericoCalculoProduto(*formulario));
    return formulario;
}

// No controller or window is created here; the makers are passed as functions, not called. The key
// of each entry comes from the configuration of its variant.
void registrarFichasProdutos() {
    F_ControladorFicha::registrar(configuracaoCadastro(VarianteProduto::AD).tipoControlador, [](VUZ& v) {
        return std::make_unique<I_FichaSelecaoProdutosAD>(v, formularioCadastroQt);
    });
    F_ControladorFicha::registrar(configuracaoCadastro(VarianteProduto::AU).tipoControlador, [](VUZ& v) {
        return std::make_unique<I_FichaSelecaoProdutosAU>(v, formularioCadastroQt);
    });
    F_ControladorFicha::registrar(configuracaoCalculo(VarianteProduto::AD).tipoControlador, [](VUZ& v) {
        return std::make_unique<I_FichaCalculoProdutoAD>(v, formularioCalculoQt);
    });
    F_ControladorFicha::registrar(configuracaoCalculo(VarianteProduto::AU).tipoControlador, [](VUZ& v) {
        return std::make_unique<I_FichaCalculoProdutoAU>(v, formularioCalculoQt);
    });
}

}  // namespace zezav
