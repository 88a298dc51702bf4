/*
 * Loads the revenue codes, keeping each as a number and padding it to four digits when read as
 * text.
 */
#include "reference/Receita.h"

namespace zezav {

std::string E_Receita::codigo() const {
    std::string t = std::to_string(mCodigo);
    return t.size() < 4 ? std::string(4 - t.size(), '0') + t : t;
}

std::shared_ptr<ColecaoReceitas> F_Receita::Construir() {
    auto r = std::make_shared<ColecaoReceitas>();
    bool ok = percorrer("F_Receita - Construir", [&](const LinhaTabela& linha, int) {
        auto e = std::make_shared<E_Receita>();
        int codigo = atributoInteiro16(linha, "Cod");
        // Four digits are all codigo() pads to, so a value outside this range would break the
        // fixed width.
        if (codigo < 0 || codigo > 9999) throw ErroLinhaTabela(MensagemTabela::cNUMERO_INVALIDO, "Cod");
        e->codigo(codigo);
        e->Descricao(linha.filho("DESCRICAO"));
        r->Add(e);
    });
    return ok ? r : nullptr;
}

}  // namespace zezav
