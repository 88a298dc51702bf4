/*
 * Loads a product table into a collection, normalising codes and descriptions and converting rates
 * and validity dates on the way. The helpers throw on a malformed rate, so a product is added only
 * after its whole row has been read. A failed load returns nullptr instead of the rows gathered so
 * far.
 */
#include "reference/Produto.h"

namespace zezav {

namespace {
// A rate of the table: empty reads 0; anything that is not a plain decimal-comma number fails.
Decimal aliquota(const std::string& texto, const char* item) {
    if (texto.empty()) return Decimal{};
    // A dot would read as a thousands mark: 1.65 would become 165.
    if (texto.find('.') != std::string::npos) throw ErroLinhaTabela(MensagemTabela::cNUMERO_INVALIDO, item);
    auto v = Decimal::ler(texto);
    if (!v) throw ErroLinhaTabela(MensagemTabela::cNUMERO_INVALIDO, item);
    return *v;
}

std::string semTravessao(std::string_view texto) {
    static constexpr std::string_view cTRAVESSAO = "\u2013";
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        // The dash takes several bytes in UTF-8, so it is compared and skipped as a whole; other
        // bytes are copied one at a time, which leaves accented letters intact.
        if (texto.substr(i, cTRAVESSAO.size()) == cTRAVESSAO) {
            r.push_back('-');
            i += cTRAVESSAO.size();
        } else {
            r.push_back(texto[i++]);
        }
    }
    return r;
}
}  // namespace

std::shared_ptr<ColecaoProdutos> F_Produto::Construir() {
    auto r = std::make_shared<ColecaoProdutos>();
    bool ok = percorrer("F_Produto - Construir", [&](const LinhaTabela& linha, int) {
        auto p = std::make_shared<Produto>();
        std::string codigo;
        for (char c : linha.atributo("Cod"))
            if (c != '-') codigo.push_back(c);
        p->codigo(codigo);
        p->Grupo(linha.atributo("Grupo"));
        p->TipoAliquota(linha.atributo("TipoAliquota"));
        p->Descricao(semTravessao(linha.filho("DESCRICAO")));
        p->UnidadeDeMedida(linha.filho("MEDIDA"));
        p->AliquotaPIS(aliquota(linha.filho("PIS"), "PIS"));
        p->AliquotaCOFINS(aliquota(linha.filho("COFINS"), "COFINS"));
        p->InicioValidade(anoMesValidade(linha.filho("INICIO"), "INICIO"));
        std::string fim = linha.filho("FIM");
        // A missing end date means the validity stays open.
        p->FimValidade(fim.empty() ? Validade::cSEM_FIM : anoMesValidade(fim, "FIM"));
        // If "1234-5" occurs twice, the first row gets the key "P12345" and the second is added
        // without one, reachable only by walking the collection.
        if (r->Existe("P" + codigo))
            r->Add(p);
        else
            r->Add(p, "P" + codigo);
    });
    return ok ? r : nullptr;
}

}  // namespace zezav
