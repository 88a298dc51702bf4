/*
 * Turns the open statement's settings and the stored credit records into the fields, lists, grid
 * columns and state rules of the deferral and balance forms. Each constructor defines fields,
 * columns and rules through its base; a grid row is then written by colunasRegistro and read back
 * by column number in mostrarLinha, so the two must agree with the column definitions. Choices run
 * downwards through the cascade, a change above refilling or emptying the lists below. On saving,
 * gravar builds the record, compares its key with the sheet's other records and passes the entry
 * to the base when no other record has that key.
 */
#include "sheets/deferral/FormulariosDiferidosSaldos.h"

#include "core/ICaixaMensagem.h"
#include "core/Texto.h"
#include "reference/CarregadorTabela.h"
#include "reference/S_Calendario.h"
#include "sheets/credits/FormulariosCredito.h"
#include "sheets/credits/RegistrosLista.h"
#include "sheets/deferral/RegrasDiferimento.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

using namespace condicao;

namespace {

std::string nome(std::string_view n) { return std::string(n); }

// The key is plain text joined without separators: trimmed CNPJ, type code, year, month. Regime,
// origin and amounts are left out, so two records that differ in those alone count as the same.
// Year and month must be written the same way in each record, since "3" and "03" would give
// different keys.
std::string chaveOrdem(const E_Credito& c) {
    return std::string(aparar(c.CNPJSucedida())) + c.CodTipoCredito() + c.Ano() + c.Mes();
}

// The statement's settings a form's cascade depends on.
ConfiguracaoCascata configuracaoDe(const IControladorLista& controlador) {
    // Without a statement both settings are empty texts, which leaves "12" and "22" with no regime
    // to offer.
    const Demonstrativo* d = controlador.DemonstrativoLista();
    return configuracaoDoDemonstrativo(controlador.NumeroFichaLista(), d ? d->RegimeApuracao() : std::string(),
                                       d ? d->RegimeApuracaoCreditosImportacao() : std::string());
}

}  // namespace

// ---------------------------------------------------------------- settings and keys

std::vector<std::string> regimesDoDemonstrativo(std::string_view regimeApuracao) {
    const std::string c(cREGIME_CUMULATIVO), nc(cREGIME_NAO_CUMULATIVO);
    const std::string_view r = aparar(regimeApuracao);
    // The digits test comes before the conversion so that a text such as "1x" is not taken for
    // regime 1.
    if (!r.empty() && r.find_first_not_of("0123456789") == std::string_view::npos) {
        switch (valorNumerico(r)) {
            case S_CNPJ::cREGIME_INCIDENCIA_NAOCUMULATIVOTOTAL: return {nc};
            case S_CNPJ::cREGIME_INCIDENCIA_NAOCUMULATIVOPARCIAL: return {c, nc};
            case S_CNPJ::cREGIME_INCIDENCIA_CUMULATIVO: return {c};
            default: break;
        }
    }
    // A numeric text that matches no case leaves the switch and still reaches this test, which is
    // how "0" gives the cumulative regime.
    if (r == S_Demonstrativo::cNAO_INFORMADO) return {c};
    return {};
}

ConfiguracaoCascata configuracaoDoDemonstrativo(std::string_view ficha, std::string_view regimeApuracao,
                                                 std::string_view creditosImportacao) {
    ConfiguracaoCascata c = ConfiguracaoCascata::daFicha(ficha);
    if (ficha == "12" || ficha == "22") {
        c.regimes = regimesDoDemonstrativo(regimeApuracao);
        // Any value other than cSIM, an empty one included, restricts the origins to the domestic
        // market.
        c.somenteMercadoInterno = creditosImportacao != S_Demonstrativo::cSIM;
    }
    return c;
}

// The regime matters on "12" and "22" alone: on "22" the cumulative regime gives "220050" and any
// other text, even an empty one, "220030". The other sheets repeat one code in both columns, so
// their callers may pass any regime.
std::string codigoChaveRepetida(std::string_view ficha, std::string_view regime) {
    struct Linha {
        std::string_view ficha, cumulativo, outro;
    };
    static const Linha t[] = {{"12", "120050", "120030"}, {"22", "220050", "220030"}, {"26A", "260070", "260070"},
                              {"28A", "280070", "280070"}, {"26B", "261020", "261020"}, {"28B", "281020", "281020"}};
    for (const auto& l : t)
        if (l.ficha == ficha) return std::string(regime == cREGIME_CUMULATIVO ? l.cumulativo : l.outro);
    return {};
}

// An empty ordemAlterada means a new record, compared with the whole list. For a change, the
// record's own row is skipped; otherwise saving a new amount under an unchanged key would be
// refused as a duplicate of itself.
bool chaveDeOutroRegistro(const ColecaoCreditos& lista, const E_Credito& registro, std::string_view ordemAlterada) {
    const std::string chave = chaveOrdem(registro);
    for (const auto& e : lista) {
        const E_Credito& c = *e.valor;
        if (!ordemAlterada.empty() && c.Ordem() == ordemAlterada) continue;
        if (chaveOrdem(c) == chave) return true;
    }
    return false;
}

// The record built here serves the key check alone; the base receives the entry itself. When
// montaRegistro gives no record the check is skipped and the base deals with the entry.
template <class Base>
int ComChaveUnica<Base>::gravar(const CamposEntrada& entrada) {
    // Two credit types sharing a code, or a changed CNPJ that is another record's: the sheet keeps
    // one record per key, so the record is refused before anything in the sheet changes.
    if (auto novo = this->montaRegistro(entrada)) {
        novo->Ficha(this->numeroFicha());
        if (chaveDeOutroRegistro(*this->registros().selecionados(), *novo, entrada.ordem)) {
            this->mensagem(codigoChaveRepetida(this->numeroFicha(), entrada.regime.texto), Botao::cCRITICO);
            // The key's first field the user can change.
            this->pedirFocoRecusa(this->definicoes().front().nome);
            return 0;
        }
    }
    return Base::gravar(entrada);
}

// The body of gravar is visible in this file alone, so a new base for ComChaveUnica needs its own
// instantiation here, or other files that need it will not link.
template class ComChaveUnica<QuadroRegistros<E_Credito>>;
template class ComChaveUnica<QuadroCascata>;

// ================================================================ 12 / 22

QuadroControleDiferimento::QuadroControleDiferimento(IControladorLista& controlador, S_Credito& creditos)
    : ComChaveUnica(controlador, "G6CD"),
      mCascata(configuracaoDe(controlador), creditos.obterTodosTiposCredito(), creditos.obterTodosOrigemCredito()) {
    const std::string contribuicao = "ContribuicaoDiferida", credito = "CreditoDiferidoMes";
    definirCampos({
        campoLista(campo::cRegime, "Regime de Apuração da Contribuição"),
        campoLista(campo::cOrigem, "Origem do Crédito"),
        campoLista(campo::cTipo, "Tipo de Crédito"),
        campoValor(contribuicao, "Contribuição Diferida", false),
        campoValor(credito, "Crédito Diferido", false),
    });
    mListasFixas = {nome(campo::cRegime)};
    alterarCampo(campo::cRegime).itens = mCascata.regimesOferecidos();
    // Positions matter: regime is column 1, origin 2, type code 3, type 4, the amounts 5 and 6.
    // Moving a column means changing colunasRegistro and mostrarLinha too.
    definirColunas({
        {"Ordem", true, 600},
        {"Regime de Apuração da Contribuição", true, 1800},
        {"Origem do Crédito", true, 2200},
        {"Codigo", false},
        {"Tipo de Crédito", true, 3000},
        {"Contribuição Diferida", true, 1800, true},
        {"Crédito Diferido", true, 1800, true},
        {"Ano", true, 700},
        {"Mes", true, 1100},
        {"", false},
    });
    const CondicaoCampo nc = regime(cREGIME_NAO_CUMULATIVO);
    // A non-cumulative entry is ready once origin and type are chosen, a cumulative one as soon as
    // its regime is. The credit's rule adds nc to this, because pronto alone would also open that
    // field for the cumulative regime.
    const CondicaoCampo pronto =
        alguma({todas({nc, escolhido(campo::cOrigem), escolhido(campo::cTipo)}), regime(cREGIME_CUMULATIVO)});
    definirRegrasEstado(
        {
            {nome(campo::cRegime), sempre(), {}, sempre()},
            {nome(campo::cOrigem), nc, {}, nunca()},
            {nome(campo::cTipo), todas({nc, escolhido(campo::cOrigem)}), {}, nunca()},
            {contribuicao, pronto, sempre(), nunca()},
            {credito, todas({nc, pronto}), nc, nunca()},
            {nome(campo::cOK), pronto, sempre(), {}},
        },
        // The contribution takes the focus at every run, and waits for it while locked.
        {contribuicao}, true);
    definirRegrasEntrada(&regrasEntradaDiferidosMes());
}

void QuadroControleDiferimento::aoIncluir() {
    // A row of a regime the statement no longer allows may have added its regime to the list.
    alterarCampo(campo::cRegime).itens = mCascata.regimesOferecidos();
}

// A new regime invalidates everything below it, so both choices and both amounts are cleared. A
// new origin replaces the type list alone and keeps the amounts. The index of -1 leaves nothing
// chosen, so a non-cumulative entry is not ready again until a type is picked.
void QuadroControleDiferimento::aoEscolher(std::string_view n) {
    if (n == campo::cRegime) {
        // The cumulative regime has neither origin nor type.
        auto& origem = alterarCampo(campo::cOrigem);
        origem.itens = regimeEscolhido() == cREGIME_CUMULATIVO ? std::vector<ItemLista>{} : mCascata.origens(regimeEscolhido());
        origem.indice = -1;
        alterarCampo(campo::cTipo).esvaziar();
        // The credit field is closed for the cumulative regime, so an amount typed earlier would
        // stay where the user could not remove it.
        alterarCampo("ContribuicaoDiferida").valor = Decimal{};
        alterarCampo("CreditoDiferidoMes").valor = Decimal{};
    } else if (n == campo::cOrigem) {
        auto& tipo = alterarCampo(campo::cTipo);
        tipo.itens = mCascata.tipos(regimeEscolhido(), campo(campo::cOrigem).texto());
        tipo.indice = -1;
    }
}

// The order is essential: regimeEscolhido() reads the regime field just filled, and the type list
// depends on the origin just shown. Filling a lower list first would filter it by the previous
// row's choices.
void QuadroControleDiferimento::mostrarLinha(const std::vector<std::string>& linha) {
    auto& r = alterarCampo(campo::cRegime);
    r.itens = mCascata.regimesOferecidos();
    mostrarItem(r, textoDaLinha(linha, 1), 0, false);
    auto& o = alterarCampo(campo::cOrigem);
    o.itens = regimeEscolhido() == cREGIME_CUMULATIVO ? std::vector<ItemLista>{} : mCascata.origens(regimeEscolhido());
    // The number passed is one past the list's size, so with 3 origins it is 4 and repeats no
    // position in the list.
    mostrarItem(o, textoDaLinha(linha, 2), static_cast<long>(o.itens.size()) + 1, false);
    auto& t = alterarCampo(campo::cTipo);
    t.itens = mCascata.tipos(regimeEscolhido(), o.texto());
    mostrarItem(t, textoDaLinha(linha, 4), valorNumerico(textoDaLinha(linha, 3)), false);
    alterarCampo("ContribuicaoDiferida").valor = valorDaLinha(linha, 5);
    alterarCampo("CreditoDiferidoMes").valor = valorDaLinha(linha, 6);
}

std::shared_ptr<E_Credito> QuadroControleDiferimento::montaRegistro(const CamposEntrada& entrada) const {
    auto c = montaCredito(entrada, mCascata.configuracao().codigoCumulativo);
    // The month deferred is the statement's; a changed record keeps its own (a stored record of
    // another month is not moved by a change of its amounts).
    std::string ano, mes;
    if (!entrada.ordem.empty())
        for (const auto& e : *registros().selecionados())
            if (e.valor->Ordem() == entrada.ordem) {
                // Taking the stored period also keeps the key's year and month unchanged, so the
                // duplicate check compares the record under its real month.
                ano = e.valor->Ano();
                mes = e.valor->Mes();
            }
    if (ano.empty()) {
        // The period is one number, year times 100 plus month: 202403 gives year 2024 and month 3,
        // written "03" to match the two-digit form in the key.
        const long anoMes = contextoEntrada().mes();
        ano = std::to_string(anoMes / 100);
        const long m = anoMes % 100;
        mes = (m < 10 ? "0" : "") + std::to_string(m);
    }
    c->Ano(ano);
    c->Mes(mes);
    return c;
}

// The month goes out as a name, which mostrarLinha does not read back; a change takes the month
// from the stored record instead.
std::vector<std::string> QuadroControleDiferimento::colunasRegistro(const E_Credito& c) const {
    return {c.Ordem(),
            c.RegimeApuracao(),
            c.OrigemCredito(),
            c.CodTipoCredito(),
            c.TipoCredito(),
            textoValorGrade(c.ContribuicaoDiferida()),
            textoValorGrade(c.CreditoDiferidoMes()),
            c.Ano(),
            nomeMes(valorNumerico(c.Mes())),
            ""};
}

// ================================================================ 26A / 28A

QuadroNoveColunas::QuadroNoveColunas(IControladorLista& controlador, S_Credito& creditos, S_CNPJ& cnpj)
    : ComChaveUnica(controlador, "G9C", creditos) {
    const std::string saldo(cCAMPO_SALDO);
    definirCampos(camposCascata(camposSucedida(), {campoValor(saldo, "Saldo Disponível", false)}));
    mListasFixas = {nome(campo::cEvento), nome(campo::cOrigem)};
    preencherEventos(cnpj);
    ColunasCascata cascata;
    cascata.periodo = "Período de Apuração do Crédito (Ano/Mês)";
    cascata.origem = 2000;
    cascata.tipo = 2600;
    cascata.periodoLargura = 1600;
    auto colunas = colunasCascata(cascata);
    // These five columns push the cascade to column 5. It fills 5 to 10, which puts the balance at
    // 11, the numbers mostrarLinha uses.
    colunas.insert(colunas.begin(), {{"Ordem", true, 600},
                                     {"CNPJ da Sucedida", true, 1750},
                                     {"ID Evento", false},
                                     {"Evento", true, 1200},
                                     {"Data do Evento", true, 1150}});
    colunas.push_back({"Saldo Disponível", true, 1500, true});
    definirColunas(std::move(colunas));
    const CondicaoCampo completo =
        todas({preenchido(campo::cCNPJ), preenchido(campo::cData), escolhido(campo::cEvento), cascataCompleta()});
    // Altering opens the CNPJ and the balance only.
    auto regras = regrasSucedida();
    // This relies on regrasSucedida() returning the CNPJ's rule first.
    regras.front().alteracao = sempre();
    const auto listas = regrasCascata();
    regras.insert(regras.end(), listas.begin(), listas.end());
    regras.push_back({saldo, completo, sempre(), nunca()});
    regras.push_back({nome(campo::cOK), completo, sempre(), {}});
    definirRegrasEstado(std::move(regras), {saldo});
    definirRegrasEntrada(&regrasEntradaSaldosTransferidos());
    preencherListasIniciais();
}

std::vector<std::string> QuadroNoveColunas::colunasRegistro(const E_Credito& c) const {
    return linhaCascata(c, textosSucedida(c), {c.SaldoDisponivel()});
}

void QuadroNoveColunas::mostrarLinha(const std::vector<std::string>& linha) {
    mostrarSucedida(linha, 1);
    mostrarCascata(linha, 5);
    alterarCampo(cCAMPO_SALDO).valor = valorDaLinha(linha, 11);
}

// Leaving the CNPJ or the date checks its mask with the code of the sheet in use; on a sheet other
// than these two the code is empty.
void QuadroNoveColunas::aoSair(std::string_view n) {
    const bool pis = numeroFicha() == "26A", cofins = numeroFicha() == "28A";
    if (n == campo::cCNPJ)
        checarMascara(n, pis ? "260010" : cofins ? "280010" : "");
    else if (n == campo::cData)
        checarMascara(n, pis ? "260030" : cofins ? "280030" : "");
}

// ================================================================ 26B / 28B

QuadroSaldosCreditos::QuadroSaldosCreditos(IControladorLista& controlador, S_Credito& creditos)
    : ComChaveUnica(controlador, "G6SD", creditos) {
    const std::string saldo(cCAMPO_SALDO);
    definirCampos(camposCascata({}, {campoValor(saldo, "Saldo Disponível", false)}));
    mListasFixas = {nome(campo::cOrigem)};
    ColunasCascata cascata;
    cascata.periodo = "Período de Apuração do Crédito Ano/Mês";
    cascata.origem = 2500;
    cascata.tipo = 4000;
    cascata.periodoLargura = 2000;
    auto colunas = colunasCascata(cascata);
    // With the order column alone in front, the cascade fills columns 1 to 6 and the balance is
    // column 7.
    colunas.insert(colunas.begin(), {"Ordem", true, 600});
    colunas.push_back({"Saldo Disponível", true, 1800, true});
    definirColunas(std::move(colunas));
    // No focus moves: the user tabs through the cascade.
    auto regras = regrasCascata();
    regras.push_back({saldo, cascataCompleta(), sempre(), nunca()});
    regras.push_back({nome(campo::cOK), cascataCompleta(), sempre(), {}});
    definirRegrasEstado(std::move(regras), {});
    definirRegrasEntrada(&regrasEntradaSaldosAte3112());
    preencherListasIniciais();
}

// The empty list stands where the nine-column form passes the succeeded company's texts, so the
// cascade follows the order directly.
std::vector<std::string> QuadroSaldosCreditos::colunasRegistro(const E_Credito& c) const {
    return linhaCascata(c, {}, {c.SaldoDisponivel()});
}

void QuadroSaldosCreditos::mostrarLinha(const std::vector<std::string>& linha) {
    mostrarCascata(linha, 1);
    alterarCampo(cCAMPO_SALDO).valor = valorDaLinha(linha, 7);
}

}  // namespace zezav
