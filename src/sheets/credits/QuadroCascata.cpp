/*
 * Keeps the linked lists of a credit form in step with one another, and turns a record into grid
 * texts and back. A choice reaches aoEscolher, which asks mCascata for the next list from the
 * choices already held in the fields. In the other direction textosCascata writes a record's block
 * of texts and mostrarCascata reads it back by position, so these two and colunasCascata must
 * agree on the order of columns. The lists have to be filled from the top down, since a query
 * reads the choices made above it.
 */
#include "sheets/credits/QuadroCascata.h"

#include "reference/CarregadorTabela.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "sheets/credits/FormulariosCredito.h"
#include "sheets/credits/RegistrosLista.h"

namespace zezav {

namespace {
// The bound of an amount field, inclusive because editarValor refuses just what lies beyond it.
// The text must stay one that Decimal::ler can read, since its result is dereferenced directly.
const Decimal cMAXIMO = *Decimal::ler("999999999999,99");
}  // namespace

DefinicaoCampo campoLista(std::string_view nome, std::string rotulo) {
    return {std::string(nome), TipoCampoLista::Lista, std::move(rotulo), {}, {}};
}

DefinicaoCampo campoValor(std::string_view nome, std::string rotulo, bool negativo) {
    return {std::string(nome), TipoCampoLista::Valor, std::move(rotulo), negativo ? -cMAXIMO : Decimal{}, cMAXIMO};
}

// The name decides the kind: campo::cData gives a date and any other name a CNPJ. A further kind
// of mask needs a case of its own here, or checarMascara would test it as a CNPJ.
DefinicaoCampo campoMascara(std::string_view nome, std::string rotulo) {
    return {std::string(nome), nome == campo::cData ? TipoCampoLista::Data : TipoCampoLista::CNPJ, std::move(rotulo), {}, {}};
}

// The base is built first, so numeroFicha() can already choose the cascade's configuration. The
// form keeps a reference to `creditos`, which must outlive it.
QuadroCascata::QuadroCascata(IControladorLista& controlador, std::string tag, S_Credito& creditos)
    : QuadroRegistros<E_Credito>(controlador, std::move(tag)),
      mCreditos(creditos),
      mCascata(ConfiguracaoCascata::daFicha(numeroFicha()), creditos.obterTodosTiposCredito(),
               creditos.obterTodosOrigemCredito()) {}

// A form without the regime list gives an empty text, which goes to the cascade's queries in place
// of a regime.
std::string QuadroCascata::regime() const {
    return temCampo(campo::cRegime) ? campo(campo::cRegime).texto() : std::string();
}

bool QuadroCascata::cumulativo() const { return mCascata.cumulativo(regime()); }

long QuadroCascata::codigoTipo() const { return campo(campo::cTipo).dado().value_or(0); }

CondicaoCampo QuadroCascata::naoCumulativo() { return condicao::regime(cREGIME_NAO_CUMULATIVO); }

CondicaoCampo QuadroCascata::periodoCompleto() {
    using namespace condicao;
    return todas({escolhido(campo::cAno), escolhido(campo::cMes)});
}

CondicaoCampo QuadroCascata::cascataCompleta() {
    using namespace condicao;
    return todas({escolhido(campo::cOrigem), escolhido(campo::cTipo), periodoCompleto()});
}

// The order of the rows matters, because they are applied in turn to the same fields. If the
// origin has no choice, the type is emptied first, then the year's row finds no type and empties
// the year, and the month follows in the same pass.
std::vector<RegraCampo> QuadroCascata::regrasCascata() {
    using namespace condicao;
    return {
        {std::string(campo::cOrigem), sempre(), {}, sempre()},
        {std::string(campo::cTipo), escolhido(campo::cOrigem), {}, nunca()},
        {std::string(campo::cAno), escolhido(campo::cTipo), {}, nunca()},
        {std::string(campo::cMes), escolhido(campo::cAno), {}, nunca()},
    };
}

// The order built here is also the one campoUsavel walks when it looks for an open field. The
// regime goes just before the origin, whose items depend on it.
std::vector<DefinicaoCampo> QuadroCascata::camposCascata(std::vector<DefinicaoCampo> antes,
                                                         std::vector<DefinicaoCampo> depois, bool comRegime) {
    if (comRegime) antes.push_back(campoLista(campo::cRegime, "Regime de Apuração da Contribuição"));
    for (auto& d : {campoLista(campo::cOrigem, "Origem do Crédito"), campoLista(campo::cTipo, "Tipo de Crédito"),
                    campoLista(campo::cAno, "Ano"), campoLista(campo::cMes, "Mês")})
        antes.push_back(d);
    antes.insert(antes.end(), depois.begin(), depois.end());
    return antes;
}

std::vector<DefinicaoCampo> QuadroCascata::camposSucedida() {
    return {campoMascara(campo::cCNPJ, "CNPJ da Sucedida"), campoLista(campo::cEvento, "Evento"),
            campoMascara(campo::cData, "Data do Evento")};
}

std::vector<RegraCampo> QuadroCascata::regrasSucedida() {
    using namespace condicao;
    return {{std::string(campo::cCNPJ), sempre(), {}, sempre()},
            {std::string(campo::cEvento), sempre(), {}, sempre()},
            {std::string(campo::cData), sempre(), {}, sempre()}};
}

// Events are added to those already in the list, so a second call would show them twice. When the
// table gives nothing, the list stays as it was.
void QuadroCascata::preencherEventos(S_CNPJ& cnpj) {
    auto& evento = alterarCampo(campo::cEvento);
    if (auto eventos = cnpj.obterSituacoesEspeciaisCredito())
        for (const auto& e : *eventos) evento.itens.push_back({e.valor->situacaoEspecial(), e.valor->ID()});
}

// With a regime list the origins are left for aoEscolher, as they depend on the regime chosen.
void QuadroCascata::preencherListasIniciais() {
    if (temCampo(campo::cRegime))
        alterarCampo(campo::cRegime).itens = CascataCredito::regimes();
    else
        alterarCampo(campo::cOrigem).itens = mCascata.origens({});
}

// The index is dropped with the old items, since the same position in the new list may be another
// type.
void QuadroCascata::preencherTipos() {
    auto& tipo = alterarCampo(campo::cTipo);
    tipo.itens = mCascata.tipos(regime(), alterarCampo(campo::cOrigem).texto());
    tipo.indice = -1;
}

void QuadroCascata::preencherAnos() {
    auto& ano = alterarCampo(campo::cAno);
    ano.itens = mCascata.anos(regime(), codigoTipo());
    ano.indice = -1;
    alterarCampo(campo::cMes).esvaziar();
}

void QuadroCascata::preencherMeses() {
    auto& mes = alterarCampo(campo::cMes);
    mes.itens = mCascata.meses(regime(), codigoTipo(), alterarCampo(campo::cAno).dado().value_or(0));
    mes.indice = -1;
}

// Runs after escolher has stored the new index and before the field rules are applied, so the
// rules judge the refilled lists and not the old ones.
void QuadroCascata::aoEscolher(std::string_view nome) {
    if (nome == campo::cRegime) {
        auto& origem = alterarCampo(campo::cOrigem);
        origem.itens = mCascata.origens(regime());
        origem.indice = -1;
        alterarCampo(campo::cTipo).esvaziar();
        alterarCampo(campo::cAno).esvaziar();
        alterarCampo(campo::cMes).esvaziar();
        if (cumulativo()) {
            // The cumulative regime has one type: its origin and caption are shown, locked.
            if (!origem.itens.empty()) origem.indice = 0;
            // The order is fixed by what is read: the types need the origin just chosen, and the
            // years need the number of the type chosen next.
            preencherTipos();
            auto& tipo = alterarCampo(campo::cTipo);
            tipo.escolherTexto(mCascata.tipoDoPeriodo(regime(), 0) ? mCascata.tipoDoPeriodo(regime(), 0)->Descricao()
                                                                    : std::string());
            preencherAnos();
        }
    } else if (nome == campo::cOrigem) {
        preencherTipos();
        alterarCampo(campo::cAno).esvaziar();
        alterarCampo(campo::cMes).esvaziar();
    } else if (nome == campo::cTipo) {
        preencherAnos();
    } else if (nome == campo::cAno) {
        preencherMeses();
    }
}

// With `porDado` the number finds the item and the text is just the caption of an added one;
// otherwise the text finds it. An added item goes last and is chosen: in a list of three it gets
// index 3.
void mostrarItem(EstadoCampo& e, std::string_view texto, long dado, bool porDado) {
    if (texto.empty() && !porDado) {
        e.indice = -1;
        return;
    }
    if (porDado ? e.escolherDado(dado) : e.escolherTexto(texto)) return;
    e.itens.push_back({std::string(texto), dado});
    e.indice = static_cast<int>(e.itens.size()) - 1;
}

namespace {
// The grid row holds the month's name, so its number is found by comparing with nomeMes; an
// unknown name gives 0.
long numeroDoMes(std::string_view nome) {
    for (long m = 1; m <= 12; ++m)
        if (nomeMes(m) == nome) return m;
    return 0;
}
}  // namespace

std::vector<ColunaGrade> QuadroCascata::colunasCascata(const ColunasCascata& c) const {
    std::vector<ColunaGrade> r;
    if (temCampo(campo::cRegime)) r.push_back({"Regime de Apuração da Contribuição", true, c.regime});
    r.push_back({"Origem do Crédito", true, c.origem});
    r.push_back({c.codigo, false});
    r.push_back({"Tipo de Crédito", true, c.tipo});
    r.push_back({"Ano", false});
    r.push_back({"Mês", false});
    r.push_back({c.periodo, true, c.periodoLargura});
    return r;
}

// The six texts after the optional regime stand in the order mostrarCascata reads them. It uses
// the first five; the period is for display.
std::vector<std::string> QuadroCascata::textosCascata(const E_Credito& c) const {
    std::vector<std::string> r;
    if (temCampo(campo::cRegime)) r.push_back(c.RegimeApuracao());
    for (const std::string& t : {c.OrigemCredito(), c.CodTipoCredito(), c.TipoCredito(), c.Ano(),
                                 nomeMes(valorNumerico(c.Mes())), textoPeriodo(c.Ano(), c.Mes())})
        r.push_back(t);
    return r;
}

// The order must be column 0, where carregaInformacoes takes the record's key. A block in `antes`
// therefore starts at column 1; with the four texts of textosSucedida the cascade's block starts
// at column 5.
std::vector<std::string> QuadroCascata::linhaCascata(const E_Credito& c, const std::vector<std::string>& antes,
                                                    std::initializer_list<std::string> valores) const {
    std::vector<std::string> r{c.Ordem()};
    r.insert(r.end(), antes.begin(), antes.end());
    const auto cascata = textosCascata(c);
    r.insert(r.end(), cascata.begin(), cascata.end());
    for (const std::string& v : valores) r.push_back(textoValorGrade(v));
    return r;
}

// Each list is filled after the one above has its choice, because the queries read the fields and
// not the row. Filling them in another order would give the lists of the row shown before.
void QuadroCascata::mostrarCascata(const std::vector<std::string>& linha, std::size_t desde) {
    std::size_t k = desde;
    if (temCampo(campo::cRegime)) {
        auto& r = alterarCampo(campo::cRegime);
        r.itens = CascataCredito::regimes();
        mostrarItem(r, textoDaLinha(linha, k++), 0, false);
    }
    const std::string &origem = textoDaLinha(linha, k), &codigo = textoDaLinha(linha, k + 1), &tipo = textoDaLinha(linha, k + 2),
                      &ano = textoDaLinha(linha, k + 3), &nomeDoMes = textoDaLinha(linha, k + 4);
    auto& o = alterarCampo(campo::cOrigem);
    o.itens = mCascata.origens(regime());
    mostrarItem(o, origem, static_cast<long>(o.itens.size()) + 1, false);
    auto& t = alterarCampo(campo::cTipo);
    t.itens = mCascata.tipos(regime(), o.texto());
    // The code from the hidden column becomes the number of an added type, so codigoTipo() still
    // gives the stored code when the years are asked for.
    mostrarItem(t, tipo, valorNumerico(codigo), false);
    auto& a = alterarCampo(campo::cAno);
    a.itens = mCascata.anos(regime(), codigoTipo());
    if (!ano.empty()) mostrarItem(a, ano, valorNumerico(ano), true);
    auto& m = alterarCampo(campo::cMes);
    m.itens = mCascata.meses(regime(), codigoTipo(), a.dado().value_or(0));
    if (!nomeDoMes.empty()) mostrarItem(m, nomeDoMes, numeroDoMes(nomeDoMes), true);
}

std::vector<std::string> QuadroCascata::textosSucedida(const E_Credito& c) {
    return {textoCNPJGrade(c.CNPJSucedida()), c.IDEvento(), c.Evento(), S_Calendario::formataData(c.DataEvento(), 1)};
}

// Reads the four texts at the offsets textosSucedida gives them. The fields hold digits without
// their mask, so a date shown as 31/12/2010 becomes 31122010, the eight digits checarMascara
// expects.
void QuadroCascata::mostrarSucedida(const std::vector<std::string>& linha, std::size_t desde) {
    alterarCampo(campo::cCNPJ).digitos = soDigitos(textoDaLinha(linha, desde));
    // The event by its caption, or by its id when the caption is no longer the table's.
    auto& evento = alterarCampo(campo::cEvento);
    if (!evento.escolherTexto(textoDaLinha(linha, desde + 2)) && !textoDaLinha(linha, desde + 1).empty())
        evento.escolherDado(valorNumerico(textoDaLinha(linha, desde + 1)));
    alterarCampo(campo::cData).digitos = soDigitos(textoDaLinha(linha, desde + 3));
}

std::shared_ptr<E_Credito> QuadroCascata::montaRegistro(const CamposEntrada& entrada) const {
    return montaCredito(entrada, mCascata.configuracao().codigoCumulativo);
}

}  // namespace zezav
