#pragma once
// Registers the product sheet controllers with the sheet dispatcher, each with the maker of its
// desktop form: I_FichaSelecaoProdutosAD (4), I_FichaSelecaoProdutosAU (5),
// I_FichaCalculoProdutoAD (10) and I_FichaCalculoProdutoAU (11). The executable calls it at start,
// after the identification sheets (whose registration sets the message-only window the
// calculation controllers open when their sheet has no product).

#include <memory>

namespace zezav {

class ControladorCadastroProdutos;
class ControladorCalculoProdutos;
class IFormularioCadastroProdutos;
class IFormularioCalculoProdutos;

void registrarFichasProdutos();

// The desktop forms of a controller (what registrarFichasProdutos gives each one).
std::unique_ptr<IFormularioCadastroProdutos> formularioCadastroQt(ControladorCadastroProdutos& controlador);
std::unique_ptr<IFormularioCalculoProdutos> formularioCalculoQt(ControladorCalculoProdutos& controlador);

}  // namespace zezav
