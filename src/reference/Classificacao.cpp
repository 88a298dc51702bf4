/*
 * Builds the classification tables (legal natures, economic activities, entity types and
 * contributor types) from their files. Each Construir gives percorrer a callback that turns one
 * row into an object and adds it to a new collection, which is returned only when the whole walk
 * succeeded. The contributor types also load the entity table and attach entity types to the types
 * at positions 5 and 6, after checking that the rows there carry the expected codes.
 */
#include "reference/Classificacao.h"

namespace zezav {

std::shared_ptr<TipoEntidade> TipoContribuinte::obterTipoEntidadePorCodigo(std::string_view codigo) const {
    // Searches only the entity types attached to this contributor type, comparing codes as text,
    // and returns null when none matches.
    for (const auto& e : mTiposEntidade)
        if (e.valor->codigo() == codigo) return e.valor;
    return nullptr;
}

std::shared_ptr<ColecaoNaturezas> F_NaturezaJuridica::Construir() {
    auto r = std::make_shared<ColecaoNaturezas>();
    bool ok = percorrer("F_NaturezaJuridica - Construir", [&](const LinhaTabela& linha, int) {
        auto n = std::make_shared<NaturezaJuridica>();
        n->Grupo(linha.atributo("Grupo"));
        n->codigo(linha.atributo("Cod"));
        n->Descricao(linha.filho("DESC"));
        // INICIO is required; an empty or missing one fails the table like a malformed one.
        n->InicioValidade(anoMesValidade(linha.filho("INICIO"), "INICIO"));
        // An empty end month means the nature is still in force and gets the open-ended value; a
        // filled one must be a strict MM/AAAA or the table fails.
        std::string fim = linha.filho("FIM");
        n->FimValidade(fim.empty() ? Validade::cSEM_FIM : anoMesValidade(fim, "FIM"));
        // A row whose code reads as zero or has no leading digits stands for its group: Cod "0"
        // with Grupo "2" is keyed "Gru2". The prefix keeps a group and a code with the same digits
        // apart, and the key keeps the text as written, leading zeros included.
        std::string chave = valorNumerico(n->codigo()) != 0 ? "Cod" + n->codigo() : "Gru" + n->Grupo();
        r->Add(n, chave);
    });
    // After a failure r may hold the rows before the faulty one, so it is dropped.
    return ok ? r : nullptr;
}

std::shared_ptr<ColecaoAtividades> F_AtividadeEconomica::Construir() {
    auto r = std::make_shared<ColecaoAtividades>();
    bool ok = percorrer("F_AtividadeEconomica - Construir", [&](const LinhaTabela& linha, int) {
        auto a = std::make_shared<AtividadeEconomica>();
        a->Grupo(linha.atributo("Grupo"));
        a->Classe(linha.atributo("Classe"));
        a->codigo(linha.atributo("Cod"));
        a->Descricao(linha.filho("DESC"));
        // The most specific level with a nonzero number names the row: Cod, then Classe, then
        // Grupo. Cod "0" with Classe "0111" gives "Cla0111".
        std::string chave = valorNumerico(a->codigo()) != 0   ? "Cod" + a->codigo()
                            : valorNumerico(a->Classe()) != 0 ? "Cla" + a->Classe()
                                                              : "Gru" + a->Grupo();
        r->Add(a, chave);
    });
    return ok ? r : nullptr;
}

std::shared_ptr<ColecaoTiposEntidade> F_TipoEntidade::Construir() {
    auto r = std::make_shared<ColecaoTiposEntidade>();
    bool ok = percorrer("F_TipoEntidade - Construir", [&](const LinhaTabela& linha, int) {
        auto t = std::make_shared<TipoEntidade>();
        // Goes through a number, so a code that is not a whole 16-bit number fails the table here.
        t->codigo(atributoInteiro16(linha, "Cod"));
        t->Nome(linha.filho("DESCRICAO"));
        r->Add(t);
    });
    return ok ? r : nullptr;
}

std::shared_ptr<ColecaoTiposContribuinte> F_TipoContribuinte::Construir() {
    static constexpr std::string_view cROTULO = "F_TipoContribuinte - Construir";
    auto r = std::make_shared<ColecaoTiposContribuinte>();
    bool ok = percorrer(cROTULO, [&](const LinhaTabela& linha, int) {
        auto t = std::make_shared<TipoContribuinte>();
        t->codigo(atributoInteiro16(linha, "Cod"));
        t->Nome(linha.filho("DESCRICAO"));
        // Only the exact text "Sim" sets it; "sim" or "SIM" counts as no.
        t->Desenquadravel(linha.filho("DESENQUADRAVEL") == "Sim");
        r->Add(t);
    });
    if (!ok) return nullptr;

    F_TipoEntidade fEntidade;
    // mCaminhoEntidade must hold the entity table's path before Construir is called.
    fEntidade.caminho(mCaminhoEntidade);
    // The walk above succeeded and left this loader without a fault, so a failure here has to be
    // copied over, or null would be returned with an empty Falha().
    auto entidades = fEntidade.Construir();
    if (!entidades) {
        // The entity table's own fault is the one to tell.
        repassar(fEntidade.Falha());
        return nullptr;
    }
    // The tie is by position; the codes there must be the ones the positions stand for
    // (immune 5 and exempt 6; entity position k holds the entity code k - 1).
    if (r->Count() < 6) {
        // Names the first row that is missing: with 4 types, row 5.
        falhar(cROTULO, MensagemTabela::cLINHAS_OBRIGATORIAS, r->Count() + 1, "tipos de contribuinte 1 a 6");
        return nullptr;
    }
    for (int posicao : {5, 6}) {
        if (r->Item(posicao)->codigo() != posicao) {
            falhar(cROTULO, MensagemTabela::cLINHAS_OBRIGATORIAS, posicao, "Cod " + std::to_string(posicao));
            return nullptr;
        }
    }
    // Fourteen rows are needed for codes 1 to 13, because code 1 sits at position 2. The code at
    // position 1 is not checked.
    if (entidades->Count() < 14) {
        falhar(cROTULO, MensagemTabela::cLINHAS_OBRIGATORIAS, entidades->Count() + 1, "tipos de entidade 1 a 13");
        return nullptr;
    }
    for (int posicao = 2; posicao <= 14; ++posicao) {
        // Position 2 must hold "1" and position 14 "13". A row inserted or moved in the table
        // would otherwise attach the wrong entities without any error.
        if (entidades->Item(posicao)->codigo() != std::to_string(posicao - 1)) {
            falhar(cROTULO, MensagemTabela::cLINHAS_OBRIGATORIAS, posicao,
                   "tipo de entidade " + std::to_string(posicao - 1));
            return nullptr;
        }
    }
    auto& imune = r->Item(5);
    // Positions 2 to 5 are the entity codes 1 to 4.
    for (int p = 2; p <= 5; ++p) imune->adicionarTipoEntidade(entidades->Item(p));
    auto& isenta = r->Item(6);
    // Positions 6 to 14 are the entity codes 5 to 13.
    for (int p = 6; p <= 14; ++p) isenta->adicionarTipoEntidade(entidades->Item(p));
    // Code 4, at position 5, belongs to both types. It is added after the others, so it comes last
    // in the order of attachment, and both types share the same object.
    isenta->adicionarTipoEntidade(entidades->Item(5));
    return r;
}

}  // namespace zezav
