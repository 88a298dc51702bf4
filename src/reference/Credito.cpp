/*
 * Builds the credit types and credit origins from their tables, and tells whether a credit type is
 * in force for a tax in a given month. Each loader hands percorrer a callback that fills a local
 * collection row by row; if percorrer reports failure, that partly filled collection is dropped
 * and nullptr returned. Years and months are checked as numbers while loading but stored as text,
 * so validade converts them again on each question.
 */
#include "reference/Credito.h"

#include "core/Texto.h"

namespace zezav {

Validade E_Vigencia::validade() const {
    long ano = valorNumerico(mAno);
    return Validade::entre(ano * 100 + valorNumerico(mMesInicial), ano * 100 + valorNumerico(mMesFinal));
}

// One matching window is enough, so a type without windows for the tax is in force in no month.
bool E_TipoCredito::vigenteEm(Tributo tributo, long anoMes) const {
    for (const auto& e : tributo == Tributo::PisPasep ? mVigenciaPis : mVigenciaCofins)
        if (e.valor->validade().valeEm(anoMes)) return true;
    return false;
}

namespace {
// The windows of one tax: every child is a window element with Cod (year), MesInicial and
// MesFinal, each a number (months 1..12, the first not after the last).
void lerJanelas(pugi::xml_node tributo, ColecaoVigencias& destino) {
    for (auto c : tributo.children()) {
        // Loose text between the windows fails the table here, while Construir skips non-element
        // nodes directly under a row.
        if (c.type() != pugi::node_element) throw ErroLinhaTabela(MensagemTabela::cMAL_FORMADA, tributo.name());
        LinhaTabela janela(c);
        auto v = std::make_shared<E_Vigencia>();
        int ano = atributoInteiro16(janela, "Cod");
        int inicial = atributoInteiro16(janela, "MesInicial");
        int final_ = atributoInteiro16(janela, "MesFinal");
        if (ano < 1000 || ano > 9999) throw ErroLinhaTabela(MensagemTabela::cNUMERO_INVALIDO, "Cod");
        if (inicial < 1 || inicial > 12) throw ErroLinhaTabela(MensagemTabela::cNUMERO_INVALIDO, "MesInicial");
        // Since inicial is already at least 1, this bounds final_ on both sides. A window
        // therefore stays inside one year: 2010 with months 3 and 8 becomes 201003 to 201008 in
        // validade.
        if (final_ < inicial || final_ > 12) throw ErroLinhaTabela(MensagemTabela::cNUMERO_INVALIDO, "MesFinal");
        v->Ano(janela.atributo("Cod"));
        v->MesInicial(janela.atributo("MesInicial"));
        v->MesFinal(janela.atributo("MesFinal"));
        destino.Add(v);
    }
}

std::string textoAparado(pugi::xml_node no) { return std::string(aparar(no.text().get())); }
}  // namespace

std::shared_ptr<ColecaoTiposCredito> F_TipoCredito::Construir() {
    auto r = std::make_shared<ColecaoTiposCredito>();
    bool ok = percorrer("F_TipoCredito - Construir", [&](const LinhaTabela& linha, int) {
        auto t = std::make_shared<E_TipoCredito>();
        t->codigo(atributoInteiro16(linha, "Cod"));
        t->Origem(linha.atributo("Origem"));
        t->RegimeApuracao(linha.atributo("RegimeApuracao"));
        // Elements are recognised by name in whatever order they come, and other names are
        // ignored. A repeated PIS or COFINS element appends its windows to the same list.
        for (auto c : linha.no().children()) {
            if (c.type() != pugi::node_element) continue;
            std::string_view nome = c.name();
            if (nome == "DESCRICAO") t->Descricao(textoAparado(c));
            else if (nome == "SELECAO") t->Selecao(textoAparado(c));
            else if (nome == "PIS") lerJanelas(c, t->VigenciaPis());
            else if (nome == "COFINS") lerJanelas(c, t->VigenciaCofins());
        }
        r->Add(t);
    });
    return ok ? r : nullptr;
}

std::shared_ptr<ColecaoOrigensCredito> F_OrigemCredito::Construir() {
    auto r = std::make_shared<ColecaoOrigensCredito>();
    bool ok = percorrer("F_OrigemCredito - Construir", [&](const LinhaTabela& linha, int) {
        auto o = std::make_shared<E_OrigemCredito>();
        o->codigo(atributoInteiro16(linha, "Cod"));
        o->Descricao(linha.filho("DESCRICAO"));
        r->Add(o);
    });
    return ok ? r : nullptr;
}

}  // namespace zezav
