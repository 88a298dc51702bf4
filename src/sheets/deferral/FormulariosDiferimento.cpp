/*
 * Sets up the two credit-cascade forms of the deferral sheets and moves their records to and from
 * the grid. Each constructor defines the fields, the grid columns, the state rules and the entry
 * checks, and fills the initial lists last. A record becomes a grid row in colunasRegistro, and
 * mostrarLinha puts a row back into the fields by column position. The column list, these two
 * methods and the duplicate keys in RegrasDiferimento.cpp must therefore keep the same column
 * order. The sheet number decides which pair of amounts a form carries.
 */
#include "sheets/deferral/FormulariosDiferimento.h"

#include "core/ICaixaMensagem.h"
#include "core/Texto.h"
#include "reference/CarregadorTabela.h"
#include "reference/S_Calendario.h"
#include "sheets/credits/FormulariosCredito.h"
#include "sheets/credits/RegistrosLista.h"
#include "sheets/deferral/RegrasDiferimento.h"

namespace zezav {

using namespace condicao;

namespace {

// The rows of the regime-first cascade and of the two amounts; `extras` are the further
// conditions of the amounts and OK (the succeeded company's fields on "27A"/"29A").
std::vector<RegraCampo> regrasRegime(const std::string& contribuicao, const std::string& credito,
                                     std::vector<CondicaoCampo> extras) {
    const CondicaoCampo nc = regime(cREGIME_NAO_CUMULATIVO);
    const CondicaoCampo c = regime(cREGIME_CUMULATIVO);
    // The list is read each time the condition is evaluated, not when the rules are built, so the
    // answer follows whatever origins the cascade has offered by then.
    const CondicaoCampo origensOferecidas = [](const QuadroLista& q) { return !q.campo(campo::cOrigem).itens.empty(); };
    std::vector<CondicaoCampo> prontoNC = {nc, escolhido(campo::cOrigem), escolhido(campo::cTipo),
                                           escolhido(campo::cAno), escolhido(campo::cMes)};
    // Origin and type are left out here because the user does not choose them in the cumulative
    // regime; year and month complete its part of the entry.
    std::vector<CondicaoCampo> prontoC = {c, escolhido(campo::cAno), escolhido(campo::cMes)};
    // The parameter is a copy, so the alternative is appended without touching the caller's list.
    // With no extras, either complete cascade is enough; on "27A"/"29A" the CNPJ, event and date
    // must hold as well.
    extras.push_back(alguma({todas(prontoNC), todas(prontoC)}));
    const CondicaoCampo pronto = todas(std::move(extras));
    return {
        {std::string(campo::cRegime), sempre(), {}, sempre()},
        // The cumulative regime keeps its type's origin and caption in the locked lists.
        {std::string(campo::cOrigem), todas({nc, origensOferecidas}), {}, c},
        {std::string(campo::cTipo), todas({nc, escolhido(campo::cOrigem)}), {}, c},
        {std::string(campo::cAno), alguma({todas({nc, escolhido(campo::cTipo)}), c}), {}, nunca()},
        {std::string(campo::cMes), todas({escolhido(campo::cAno), alguma({nc, c})}), {}, nunca()},
        {contribuicao, pronto, sempre(), pronto},
        {credito, todas({nc, pronto}), nc, nunca()},
        {std::string(campo::cOK), pronto, sempre(), {}},
    };
}

}  // namespace

// ================================================================ 11 / 21 / 27B / 29B

QuadroOitoColunas::QuadroOitoColunas(IControladorLista& controlador, S_Credito& creditos)
    : QuadroCascata(controlador, "G8C", creditos) {
    // The same two names go to the fields and to the rules below, so a rule always refers to a
    // field that this sheet has.
    const std::string contribuicao = campoContribuicao(numeroFicha()), credito = campoCredito(numeroFicha());
    definirCampos(camposCascata(
        {}, {campoValor(contribuicao, rotuloContribuicao(), false), campoValor(credito, rotuloCredito(), false)}, true));
    mListasFixas = {std::string(campo::cRegime)};
    ColunasCascata cascata;
    cascata.periodo = "Período do Diferimento (Ano/Mês)";
    cascata.regime = 2672;
    cascata.origem = 4789;
    cascata.tipo = 7435;
    cascata.periodoLargura = 2752;
    auto colunas = colunasCascata(cascata);
    // "Ordem" becomes column 0 and moves the cascade to columns 1 to 7, which leaves 8 and 9 for
    // the amounts appended next.
    colunas.insert(colunas.begin(), {"Ordem", true, 1429});
    colunas.insert(colunas.end(), {{rotuloContribuicao(), true, 2858, true}, {rotuloCredito(), true, 2858, true}});
    definirColunas(std::move(colunas));
    definirRegrasEstado(regrasRegime(contribuicao, credito, {}), {contribuicao});
    // The table is a static inside its function, so this address stays valid for as long as the
    // form lives.
    definirRegrasEntrada(&regrasEntradaDiferimento());
    preencherListasIniciais();
}

// Any sheet other than "11" and "21" gets the deferred caption, the same split that
// campoContribuicao makes for the field name.
std::string QuadroOitoColunas::rotuloContribuicao() const {
    return numeroFicha() == "11" || numeroFicha() == "21" ? "Contribuição Adicionada" : "Contribuição Diferida";
}

std::string QuadroOitoColunas::rotuloCredito() const {
    return numeroFicha() == "11" || numeroFicha() == "21" ? "Crédito Adicionado" : "Crédito Diferido";
}

std::vector<std::string> QuadroOitoColunas::colunasRegistro(const E_Credito& c) const {
    // The amounts are picked by the same sheet test as the captions, so a column never shows added
    // amounts under a deferred title.
    const bool adicionados = numeroFicha() == "11" || numeroFicha() == "21";
    return linhaCascata(c, {},
                        {adicionados ? c.ContribuicaoAdicionada() : c.ContribuicaoDiferida(),
                         adicionados ? c.CreditoAdicionado() : c.CreditoDiferidoMes()});
}

void QuadroOitoColunas::mostrarLinha(const std::vector<std::string>& linha) {
    // The cascade starts after "Ordem". These positions mirror the row built by colunasRegistro,
    // so a column added there moves the indexes here.
    mostrarCascata(linha, 1);
    alterarCampo(campoContribuicao(numeroFicha())).valor = valorDaLinha(linha, 8);
    alterarCampo(campoCredito(numeroFicha())).valor = valorDaLinha(linha, 9);
}

// ================================================================ 27A / 29A

QuadroOnzeColunas::QuadroOnzeColunas(IControladorLista& controlador, S_Credito& creditos, S_CNPJ& cnpj)
    : QuadroCascata(controlador, "G11C", creditos) {
    const std::string contribuicao = campoContribuicao(numeroFicha()), credito = campoCredito(numeroFicha());
    definirCampos(camposCascata(camposSucedida(),
                                {campoValor(contribuicao, "Contribuição Diferida", false),
                                 campoValor(credito, "Crédito Diferido", false)},
                                true));
    mListasFixas = {std::string(campo::cRegime), std::string(campo::cEvento)};
    preencherEventos(cnpj);
    ColunasCascata cascata;
    cascata.codigo = "Codigo Tipo Credito";
    cascata.periodo = "Período do Diferimento Ano/Mês";
    cascata.regime = 2672;
    cascata.origem = 4763;
    cascata.tipo = 7064;
    cascata.periodoLargura = 2752;
    auto colunas = colunasCascata(cascata);
    // Five columns come before the cascade here, the hidden event ID among them, so the cascade
    // starts at column 5 and the amounts fall on 12 and 13.
    colunas.insert(colunas.begin(), {{"Ordem", true, 1429},
                                     {"CNPJ da Sucedida", true, 2858},
                                     {"ID do Evento", false},
                                     {"Evento", true, 2170},
                                     {"Data do Evento", true, 1746}});
    colunas.insert(colunas.end(), {{"Contribuição Diferida", true, 2858, true}, {"Crédito Diferido", true, 2858, true}});
    definirColunas(std::move(colunas));
    auto regras = regrasRegime(contribuicao, credito,
                               {preenchido(campo::cCNPJ), escolhido(campo::cEvento), preenchido(campo::cData)});
    const auto sucedida = regrasSucedida();
    // The succeeded company's rules go ahead of the cascade's, in the order in which the fields
    // and columns are laid out.
    regras.insert(regras.begin(), sucedida.begin(), sucedida.end());
    definirRegrasEstado(std::move(regras), {contribuicao});
    definirRegrasEntrada(&regrasEntradaSucedidasDiferidas());
    preencherListasIniciais();
}

std::vector<std::string> QuadroOnzeColunas::colunasRegistro(const E_Credito& c) const {
    return linhaCascata(c, textosSucedida(c), {c.ContribuicaoDiferida(), c.CreditoDiferidoMes()});
}

void QuadroOnzeColunas::mostrarLinha(const std::vector<std::string>& linha) {
    // The hidden event ID counts as a column: the company takes 1 to 4 and the cascade 5 to 11.
    mostrarSucedida(linha, 1);
    mostrarCascata(linha, 5);
    alterarCampo(campoContribuicao(numeroFicha())).valor = valorDaLinha(linha, 12);
    alterarCampo(campoCredito(numeroFicha())).valor = valorDaLinha(linha, 13);
}

void QuadroOnzeColunas::aoSair(std::string_view nome) {
    // The codes are those that regrasEntradaSucedidasDiferidas gives for the same CNPJ and date
    // errors, so both checks must change together. Leaving any other field does nothing here.
    const bool pis = numeroFicha() == "27A", cofins = numeroFicha() == "29A";
    if (nome == campo::cCNPJ)
        checarMascara(nome, pis ? "270010" : cofins ? "290010" : "");
    else if (nome == campo::cData)
        checarMascara(nome, pis ? "270030" : cofins ? "290030" : "");
}

}  // namespace zezav
