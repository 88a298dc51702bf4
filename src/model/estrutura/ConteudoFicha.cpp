/*
 * Turns a sheet number into the content object that holds that sheet's values. One table pairs
 * class names with sheet numbers; classeConteudoFicha searches it, and construirConteudoFicha
 * builds an object from the name it finds. The name text is the only link between the two, so a
 * new class needs both a table entry and a branch in the builder.
 */
#include "model/estrutura/ConteudoFicha.h"

#include <array>
#include <utility>
#include <vector>

#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "model/motor/E_FichaRetido.h"
#include "model/motor/E_FichaSelecaoProdutos.h"

namespace zezav {

namespace {
// Sheet numbers by content class, in the order the choice compares them.
struct Familia {
    std::string_view classe;
    std::vector<std::string_view> numeros;
};

const std::array<Familia, 9>& familias() {
    // Built on the first call and kept for the program's life. The array size is part of the type,
    // so a tenth class also means changing the 9 here and in the return type.
    static const std::array<Familia, 9> f{{
        {"E_FichaDadosIniciais", {"01"}},
        {"E_FichaDadosCadastrais", {"02"}},
        {"E_FichaDadosRepresResp", {"03"}},
        {"E_FichaSelProdAliqDif", {"04A", "04B"}},
        {"E_FichaSelProdUnidProd", {"05A", "05B"}},
        {"E_FichaGenericoColunas",
         {"06A", "06B", "07A", "07B", "08A", "08B", "08C", "14", "15A", "15B", "16A", "16B", "17A", "17B", "18A",
          "18B", "18C", "24", "25A", "25B"}},
        {"E_FichaGenColsProduto", {"09A", "09B", "10A", "10B", "19A", "19B", "20A", "20B"}},
        {"E_FichaCredito",
         {"11", "12", "13A", "13B", "21", "22", "23A", "23B", "26A", "26B", "27A", "27B", "28A", "28B", "29A",
          "29B"}},
        {"E_FichaRetido", {"30"}},
    }};
    return f;
}
}  // namespace

// Scans the families in table order and stops at the first match: "13A" passes over seven entries
// and is found in the eighth, giving "E_FichaCredito". The view returned points at a string
// literal, so it stays valid after the call.
std::string_view classeConteudoFicha(std::string_view numero) {
    for (const auto& f : familias())
        for (auto n : f.numeros)
            if (n == numero) return f.classe;
    return {};
}

std::unique_ptr<IConteudoValor> construirConteudoFicha(std::string_view numero) {
    auto classe = classeConteudoFicha(numero);
    if (classe.empty()) return nullptr;
    if (classe == "E_FichaGenericoColunas") return std::make_unique<E_FichaGenericoColunas>();
    if (classe == "E_FichaCredito") return std::make_unique<E_FichaCredito>();
    if (classe == "E_FichaGenColsProduto") return std::make_unique<E_FichaGenColsProduto>();
    if (classe == "E_FichaSelProdAliqDif") return std::make_unique<E_FichaSelProdAliqDif>();
    if (classe == "E_FichaSelProdUnidProd") return std::make_unique<E_FichaSelProdUnidProd>();
    if (classe == "E_FichaRetido") return std::make_unique<E_FichaRetido>();
    if (classe == "E_FichaDadosIniciais") return std::make_unique<E_FichaDadosIniciais>();
    if (classe == "E_FichaDadosCadastrais") return std::make_unique<E_FichaDadosCadastrais>();
    // Reached by whatever name has no branch above, which with the present table is only
    // "E_FichaDadosRepresResp".
    return std::make_unique<E_FichaDadosRepresResp>();
}

}  // namespace zezav
