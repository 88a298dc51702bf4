#include "sheets/credits/QuadroCascata.h"

#include "reference/CarregadorTabela.h"
#include "sheets/credits/RegistrosLista.h"

namespace zezav {

namespace {
const Decimal cMAXIMO = *Decimal::ler("999999999999,99");
}  // namespace

DefinicaoCampo campoLista(std::string_view nome, std::string rotulo) {
    return {std::string(nome), TipoCampoLista::Lista, std::move(rotulo), {}, {}};
}

DefinicaoCampo campoValor(std::string_view nome, std::string rotulo, bool negativo) {
    return {std::string(nome), TipoCampoLista::Valor, std::move(rotulo), negativo ? -cMAXIMO : Decimal{}, cMAXIMO};
}

DefinicaoCampo campoMascara(std::string_view nome, std::string rotulo) {
    return {std::string(nome), nome == campo::cData ? TipoCampoLista::Data : TipoCampoLista::CNPJ, std::move(rotulo), {}, {}};
}

QuadroCascata::QuadroCascata(IControladorLista& controlador, std::string tag, S_Credito& creditos)
    : QuadroRegistros<E_Credito>(controlador, std::move(tag)),
      mCreditos(creditos),
      mCascata(ConfiguracaoCascata::daFicha(numeroFicha()), creditos.obterTodosTiposCredito(),
               creditos.obterTodosOrigemCredito()) {}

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

void QuadroCascata::preencherListasIniciais() {
    if (temCampo(campo::cRegime))
        alterarCampo(campo::cRegime).itens = CascataCredito::regimes();
    else
        alterarCampo(campo::cOrigem).itens = mCascata.origens({});
}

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

namespace {
// Chooses the item with the text (or, without a text, the number); an item the list lacks is
// added, so the row shows as stored.
void mostrarItem(EstadoCampo& e, std::string_view texto, long dado, bool porDado) {
    if (texto.empty() && !porDado) {
        e.indice = -1;
        return;
    }
    if (porDado ? e.escolherDado(dado) : e.escolherTexto(texto)) return;
    e.itens.push_back({std::string(texto), dado});
    e.indice = static_cast<int>(e.itens.size()) - 1;
}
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

std::vector<std::string> QuadroCascata::textosCascata(const E_Credito& c) const {
    std::vector<std::string> r;
    if (temCampo(campo::cRegime)) r.push_back(c.RegimeApuracao());
    for (const std::string& t : {c.OrigemCredito(), c.CodTipoCredito(), c.TipoCredito(), c.Ano(),
                                 nomeMes(valorNumerico(c.Mes())), textoPeriodo(c.Ano(), c.Mes())})
        r.push_back(t);
    return r;
}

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
    mostrarItem(t, tipo, valorNumerico(codigo), false);
    auto& a = alterarCampo(campo::cAno);
    a.itens = mCascata.anos(regime(), codigoTipo());
    if (!ano.empty()) mostrarItem(a, ano, valorNumerico(ano), true);
    auto& m = alterarCampo(campo::cMes);
    m.itens = mCascata.meses(regime(), codigoTipo(), a.dado().value_or(0));
    if (!nomeDoMes.empty()) mostrarItem(m, nomeDoMes, numeroDoMes(nomeDoMes), true);
}

std::shared_ptr<E_Credito> QuadroCascata::montaRegistro(const CamposEntrada& entrada) const {
    return montaCredito(entrada, mCascata.configuracao().codigoCumulativo);
}

}  // namespace zezav
