/*
 * Converts between the entry fields, the texts a record stores and the texts the grid shows. The
 * two builders turn the checked entry into a new record, copying amounts through the kind's table
 * of named setters. The last two functions tell which withheld amount a revenue code locks.
 */
#include "sheets/credits/RegistrosLista.h"

#include "core/Texto.h"
#include "reference/CarregadorTabela.h"
#include "reference/ValoresRegistro.h"
#include "sheets/credits/CascataCredito.h"

namespace zezav {

// A missing amount is stored as a formatted zero, never as an empty text.
std::string textoValorRegistro(const std::optional<Decimal>& valor) {
    return valor ? valor->formatar(2) : Decimal{}.formatar(2);
}

// Blank text reads as zero, while an empty result is left for text that is no number.
std::optional<Decimal> valorDoRegistro(std::string_view texto) {
    if (aparar(texto).empty()) return Decimal{};
    return Decimal::ler(texto);
}

std::string textoValorGrade(std::string_view texto) {
    auto v = valorDoRegistro(texto);
    // Text that cannot be read as an amount is shown as it stands.
    return v ? v->formatar(2, true) : std::string(texto);
}

std::string textoPeriodo(std::string_view ano, std::string_view mes) {
    return std::string(ano) + "/" + nomeMes(valorNumerico(mes));
}

std::shared_ptr<E_Credito> montaCredito(const CamposEntrada& e, std::string_view codigoCumulativo) {
    auto c = std::make_shared<E_Credito>();
    c->Ficha(e.ficha);
    c->CNPJSucedida(e.cnpj);
    if (e.evento.dado) {
        c->IDEvento(std::to_string(*e.evento.dado));
        c->Evento(e.evento.texto);
    }
    c->DataEvento(e.data);
    c->RegimeApuracao(e.regime.texto);
    c->OrigemCredito(e.origem.texto);
    c->TipoCredito(e.tipo.texto);
    // The cumulative regime takes the caller's code even when the chosen type carries one of its
    // own.
    if (e.regime.texto == cREGIME_CUMULATIVO)
        c->CodTipoCredito(std::string(codigoCumulativo));
    else if (e.tipo.dado)
        c->CodTipoCredito(std::to_string(*e.tipo.dado));
    if (e.ano.dado) c->Ano(std::to_string(*e.ano.dado));
    if (e.mes.dado) {
        const std::string m = std::to_string(*e.mes.dado);
        // Months are stored with two digits: 3 becomes "03", 12 stays "12".
        c->Mes(m.size() < 2 ? "0" + m : m);
    }
    // An amount whose name is not in the table is skipped without notice.
    for (const auto& [nome, valor] : e.valores)
        if (const auto* v = valorRegistro(cVALORES_CREDITO, nome)) ((*c).*v->gravar)(textoValorRegistro(valor));
    return c;
}

std::shared_ptr<E_Retido> montaRetido(const CamposEntrada& e, const ColecaoReceitas& receitas) {
    auto r = std::make_shared<E_Retido>();
    r->Ficha(e.ficha);
    r->CNPJPagadora(e.cnpj);
    r->TipoReceita(e.receita.texto);
    if (e.receita.dado)
        for (const auto& item : receitas)
            if (item.valor->valorCodigo() == *e.receita.dado) {
                // The choice is matched by number, but the code is stored as the table spells it;
                // without a match it stays unset.
                r->CodReceita(item.valor->codigo());
                break;
            }
    for (const auto& [nome, valor] : e.valores)
        if (const auto* v = valorRegistro(cVALORES_RETIDO, nome)) ((*r).*v->gravar)(textoValorRegistro(valor));
    return r;
}

const std::vector<TravaReceita>& travasReceita() {
    static const std::vector<TravaReceita> t = {
        {"PisPasepRetido", {"3746", "4407", "5960", "6243", "9998"}},
        {"CofinsRetida", {"3770", "4409", "5979", "6230", "9999"}},
    };
    return t;
}

// Codes are compared as numbers: 5960 locks "PisPasepRetido" but not "CofinsRetida", and a field
// outside the table is never locked.
bool travadoPelaReceita(std::string_view campo, long codigoReceita) {
    for (const auto& t : travasReceita())
        if (t.campo == campo)
            for (auto c : t.codigos)
                if (valorNumerico(c) == codigoReceita) return true;
    return false;
}

}  // namespace zezav
