/*
 * Sets up three list forms from tables: a constructor declares the fields, then the grid columns,
 * then the rules for field states and entry, and the inherited frame works from them.
 * colunasRegistro turns a record into a row of texts and mostrarLinha reads a row back by column
 * index, so a column added or moved must change in the constructor and in both methods. In the
 * monthly credit form, choosing the month or altering a record of the statement's month runs
 * preencher, whose writes go through calculaTotal to the total and to the flag that holds back OK.
 */
#include "sheets/credits/FormulariosCredito.h"

#include "core/ICaixaMensagem.h"
#include "core/Texto.h"
#include "reference/CarregadorTabela.h"
#include "reference/S_CNPJ.h"
#include "sheets/credits/PreenchimentoCredito.h"
#include "sheets/credits/RegistrosLista.h"
#include "statement/Demonstrativo.h"

namespace zezav {

using namespace condicao;

// A text of blanks alone counts as no CNPJ, so the formatter is not called with nothing to format.
std::string textoCNPJGrade(std::string_view cnpj) {
    return aparar(cnpj).empty() ? std::string() : S_CNPJ::formataCNPJ(aparar(cnpj));
}

namespace {

// The cascade's grid columns on the credit forms.
ColunasCascata colunasPeriodoApuracao() {
    ColunasCascata c;
    c.periodo = "Período de Apuração do Crédito (Ano/Mês)";
    c.origem = 2600;
    c.tipo = 4200;
    c.periodoLargura = 2000;
    return c;
}

}  // namespace

// ================================================================ 13A / 23A

QuadroCreditosMes::QuadroCreditosMes(IControladorLista& controlador, S_Credito& creditos)
    : QuadroCascata(controlador, "G5C", creditos) {
    definirCampos(camposCascata({}, {
        campoValor(cCAMPO_APURADO, "Crédito Apurado no mês", true),
        campoValor(cCAMPO_DIFERIDO_ANTERIORES, "Crédito Diferido em Meses Anteriores", false),
        campoValor(cCAMPO_DIFERIDO_MES, "(-)Crédito Diferido no Mês", false),
        campoValor(cCAMPO_TOTAL, "Total de Crédito Apurado no Mês", true),
        campoValor(cCAMPO_DESCONTADO, "Crédito Descontado no Mês", false),
    }));
    mListasFixas = {std::string(campo::cOrigem)};
    auto colunas = colunasCascata(colunasPeriodoApuracao());
    // Ordem goes before the cascade's six columns and the amounts after them, which puts the
    // cascade at 1 to 6 and the amounts at 7 to 11, where mostrarLinha reads them.
    colunas.insert(colunas.begin(), {"Ordem", true, 700});
    colunas.insert(colunas.end(), {{"Crédito Apurado no mês", false, 0, true},
                                   {"Crédito Diferido em Meses Anteriores", false, 0, true},
                                   {"Crédito Diferido no Mês", false, 0, true},
                                   {"Total de Crédito Apurado no Mês", false, 0, true},
                                   {"Crédito Descontado no Mês", true, 2000, true}});
    definirColunas(std::move(colunas));
    const CondicaoCampo pronto = cascataCompleta();
    auto regras = regrasCascata();
    // The form itself writes these four, so their first condition is nunca(); the discounted
    // credit and OK wait only for a complete cascade.
    for (auto nome : {cCAMPO_APURADO, cCAMPO_DIFERIDO_ANTERIORES, cCAMPO_DIFERIDO_MES, cCAMPO_TOTAL})
        regras.push_back({std::string(nome), nunca(), {}, pronto});
    regras.push_back({std::string(cCAMPO_DESCONTADO), pronto, sempre(), pronto});
    regras.push_back({std::string(campo::cOK), pronto, sempre(), {}});
    definirRegrasEstado(std::move(regras), {std::string(cCAMPO_DESCONTADO)});
    definirRegrasEntrada(&regrasEntradaCreditosMes());
    preencherListasIniciais();
}

// Besides the fields, the fallback credit goes back to zero and the hold on OK is lifted, so a
// total refused for one record does not carry over to the next.
void QuadroCreditosMes::limpaCampos() {
    QuadroCascata::limpaCampos();
    mApuradoAnterior = Decimal{};
    mTotalRecusado = false;
}

std::vector<std::string> QuadroCreditosMes::colunasRegistro(const E_Credito& c) const {
    // The total comes from the record, not from adding the other amounts again.
    return linhaCascata(c, {},
                        {c.CreditoApuradoMes(), c.CreditoDiferidoMesesAnteriores(), c.CreditoDiferidoMes(),
                         c.CreditoApuradoTotal(), c.CreditoDescontado()});
}

void QuadroCreditosMes::mostrarLinha(const std::vector<std::string>& linha) {
    mostrarCascata(linha, 1);
    // The amounts as stored: no total is worked out while a row is shown.
    const std::string_view campos[] = {cCAMPO_APURADO, cCAMPO_DIFERIDO_ANTERIORES, cCAMPO_DIFERIDO_MES, cCAMPO_TOTAL,
                                       cCAMPO_DESCONTADO};
    for (std::size_t k = 0; k < 5; ++k) alterarCampo(campos[k]).valor = valorDaLinha(linha, 7 + k);
}

// The month completes the period, so this is where the prefill can first find all it needs; the
// base class handles the choice first.
void QuadroCreditosMes::aoEscolher(std::string_view nome) {
    QuadroCascata::aoEscolher(nome);
    if (nome == campo::cMes) preencher();
}

// In the second case the stored credit also becomes the value calculaTotal falls back to, in place
// of one left by an earlier record.
void QuadroCreditosMes::aoAlterar() {
    // A record of the statement's month takes the source sheets' amounts again; one of another
    // period keeps what it holds.
    if (periodoDoMes()(*this))
        preencher();
    else
        mApuradoAnterior = campo(cCAMPO_APURADO).valor;
}

void QuadroCreditosMes::preencher() {
    const CamposEntrada e = camposEntrada();
    Demonstrativo* d = controlador().DemonstrativoLista();
    const auto p = e.periodo();
    // Without a statement, a full period or a type there is nothing to look up, and the amounts
    // keep what they hold.
    if (!d || !p || !e.tipo.dado) return;
    const Preenchimento r = preencheCreditoApuradoMes(*d, creditos(), numeroFicha(), std::to_string(*e.tipo.dado), *p);
    // Outside the statement's month the prefill gives zeros; the fallback is zeroed too, so that a
    // credit of the statement's month cannot come back through calculaTotal.
    if (*p != contextoEntrada().mes()) mApuradoAnterior = Decimal{};
    // Each write works the total out again: over empty fields, 100, 20 and 30 take it through 100
    // and 120 to 90. An amount the prefill left out keeps its field as it was.
    for (auto nome : {cCAMPO_APURADO, cCAMPO_DIFERIDO_ANTERIORES, cCAMPO_DIFERIDO_MES}) {
        auto it = r.valores.find(nome);
        if (it != r.valores.end()) escreverCalculado(nome, it->second);
    }
    // One message covers the whole prefill, however many amounts were refused; the accepted ones
    // are already in their fields.
    if (r.recusado) mensagem("000010", Botao::cEXCLAMACAO);
    // Comes last, once the amounts and mTotalRecusado have settled.
    atualizaEstadoCampos();
}

// The field's name goes on to calculaTotal, which treats a change of the computed credit
// differently from a change of a deferred one.
void QuadroCreditosMes::escreverCalculado(std::string_view nome, const Decimal& valor) {
    alterarCampo(nome).valor = valor;
    if (!ocupado()) calculaTotal(nome);
}

void QuadroCreditosMes::calculaTotal(std::string_view origem) {
    // An empty amount counts as zero here.
    const auto total = totalCreditoApurado(campo(cCAMPO_APURADO).valor, campo(cCAMPO_DIFERIDO_ANTERIORES).valor,
                                           campo(cCAMPO_DIFERIDO_MES).valor);
    if (!total) {
        mensagem("000010", Botao::cEXCLAMACAO);
        // okPermitido reads this flag, so OK stays held back until some later total is accepted.
        // The total field keeps its previous value meanwhile.
        mTotalRecusado = true;
        // The computed credit that made the total refused falls back to its last accepted value.
        if (origem == cCAMPO_APURADO && campo(cCAMPO_APURADO).valor != mApuradoAnterior) {
            alterarCampo(cCAMPO_APURADO).valor = mApuradoAnterior;
            // The empty origin keeps this second call out of the fallback, so it goes one level
            // deep at most. If 900 is refused after 500 was accepted, the field returns to 500
            // and, when that total passes, the flag is cleared again.
            calculaTotal({});
        }
        return;
    }
    alterarCampo(cCAMPO_TOTAL).valor = *total;
    mTotalRecusado = false;
    // Only a credit whose total was accepted becomes the fallback; a change in a deferred amount
    // leaves it alone.
    if (origem == cCAMPO_APURADO) mApuradoAnterior = campo(cCAMPO_APURADO).valor;
}

// ================================================================ 13B / 23B

QuadroCreditosSucedidas::QuadroCreditosSucedidas(IControladorLista& controlador, S_Credito& creditos)
    : QuadroCascata(controlador, "G6CS", creditos) {
    definirCampos(camposCascata({campoMascara(campo::cCNPJ, "CNPJ da Sucedida")},
                                {campoValor(cCAMPO_APURADO, "Crédito Apurado no Mês", true),
                                 campoValor(cCAMPO_DESCONTADO, "Crédito Descontado no Mês", false)}));
    mListasFixas = {std::string(campo::cOrigem)};
    auto colunas = colunasCascata(colunasPeriodoApuracao());
    // Two columns in front move the cascade to 2 to 7 and the amounts to 8 and 9, one further than
    // in the monthly credit form.
    colunas.insert(colunas.begin(), {{"Ordem", true, 700}, {"CNPJ da Sucedida", true, 2000}});
    colunas.insert(colunas.end(), {{"Crédito Apurado no mês", false, 0, true}, {"Crédito Descontado no Mês", true, 2000, true}});
    definirColunas(std::move(colunas));
    const CondicaoCampo pronto = todas({cascataCompleta(), preenchido(campo::cCNPJ)});
    // The discounted credit needs just the CNPJ and the cascade, while the computed credit also
    // needs the statement's month; for another month only the former opens.
    const CondicaoCampo doMes = todas({pronto, periodoDoMes()});
    auto regras = regrasCascata();
    // The CNPJ waits for no other field, whereas both amounts and OK wait for it through pronto.
    regras.insert(regras.begin(), {std::string(campo::cCNPJ), sempre(), {}, sempre()});
    regras.push_back({std::string(cCAMPO_APURADO), doMes, periodoDoMes(), doMes});
    regras.push_back({std::string(cCAMPO_DESCONTADO), pronto, sempre(), pronto});
    regras.push_back({std::string(campo::cOK), pronto, sempre(), {}});
    definirRegrasEstado(std::move(regras), {std::string(cCAMPO_APURADO), std::string(cCAMPO_DESCONTADO)});
    definirRegrasEntrada(&regrasEntradaCreditosSucedidas());
    preencherListasIniciais();
}

std::vector<std::string> QuadroCreditosSucedidas::colunasRegistro(const E_Credito& c) const {
    return linhaCascata(c, {textoCNPJGrade(c.CNPJSucedida())}, {c.CreditoApuradoMes(), c.CreditoDescontado()});
}

void QuadroCreditosSucedidas::mostrarLinha(const std::vector<std::string>& linha) {
    // The row holds the masked text and the field bare digits: 12.345.678/0001-95 goes back as
    // 12345678000195.
    alterarCampo(campo::cCNPJ).digitos = soDigitos(textoDaLinha(linha, 1));
    mostrarCascata(linha, 2);
    alterarCampo(cCAMPO_APURADO).valor = valorDaLinha(linha, 8);
    alterarCampo(cCAMPO_DESCONTADO).valor = valorDaLinha(linha, 9);
}

void QuadroCreditosSucedidas::aoSair(std::string_view nome) {
    // One class serves both sheets, so the code handed to the check is picked by sheet number.
    if (nome == campo::cCNPJ) checarMascara(nome, numeroFicha() == "13B" ? "131060" : numeroFicha() == "23B" ? "231060" : "");
}

// ================================================================ 30

QuadroRetidos::QuadroRetidos(IControladorLista& controlador, S_Receita& receitas, S_Retido& retidos)
    : QuadroRegistros<E_Retido>(controlador, "G6CR"), mReceitas(receitas.obterTodasReceita()), mRetidos(retidos) {
    definirCampos({
        campoMascara(campo::cCNPJ, "CNPJ Fonte Pagadora"),
        campoLista(campo::cReceita, "Código da Receita"),
        campoValor("BaseCalculo", "Base de Cálculo dos Valores Retidos", true),
        campoValor("PisPasepRetido", "PIS/Pasep Retido na Fonte", false),
        campoValor("CofinsRetida", "Cofins Retida na Fonte", true),
    });
    mListasFixas = {std::string(campo::cReceita)};
    // Items pair a caption with the numeric code, which the locking rule and mostrarLinha work
    // with. When there is no revenue table the list starts empty.
    auto& receita = alterarCampo(campo::cReceita);
    if (mReceitas)
        for (const auto& e : *mReceitas)
            receita.itens.push_back({e.valor->codigo() + " - " + e.valor->Descricao(), e.valor->valorCodigo()});
    // The hidden CodReceita column keeps the code beside its caption, so a row can still be
    // matched when the caption has changed.
    definirColunas(
        {
            {"Ordem", true, 700},
            {"CNPJ da Fonte Pagadora", true, 2000},
            {"Código da Receita", true, 4200},
            {"CodReceita", false},
            {"Base de Cálculo dos Valores Retidos", true, 2000, true},
            {"PIS/Pasep Retido na Fonte", true, 2000, true},
            {"Cofins Retida na Fonte", true, 2000, true},
        },
        true);
    const CondicaoCampo pronto = todas({preenchido(campo::cCNPJ), escolhido(campo::cReceita)});
    // An amount the chosen revenue code leaves to the other contribution is locked at zero.
    const auto livre = [](std::string_view nome) -> CondicaoCampo {
        // The condition is stored with the rules and runs after this call has ended, so it holds
        // its own copy of the name.
        return [n = std::string(nome)](const QuadroLista& q) {
            auto codigo = q.campo(campo::cReceita).dado();
            // With no code chosen nothing is locked here; pronto already keeps the amount closed
            // in that case.
            return !codigo || !travadoPelaReceita(n, *codigo);
        };
    };
    // The base depends on pronto alone, while PIS/Pasep and Cofins must also pass livre, so a code
    // can leave just one of the two open.
    definirRegrasEstado(
        {
            {std::string(campo::cCNPJ), sempre(), {}, sempre()},
            {std::string(campo::cReceita), sempre(), {}, sempre()},
            {"BaseCalculo", pronto, sempre(), nunca()},
            {"PisPasepRetido", todas({pronto, livre("PisPasepRetido")}), livre("PisPasepRetido"), nunca(), true},
            {"CofinsRetida", todas({pronto, livre("CofinsRetida")}), livre("CofinsRetida"), nunca(), true},
            {std::string(campo::cOK), pronto, sempre(), {}},
        },
        {"BaseCalculo", "PisPasepRetido", "CofinsRetida"});
    definirRegrasEntrada(&regrasEntradaRetidos());
}

std::vector<std::string> QuadroRetidos::colunasRegistro(const E_Retido& r) const {
    return {r.Ordem(),
            textoCNPJGrade(r.CNPJPagadora()),
            r.TipoReceita(),
            r.CodReceita(),
            textoValorGrade(r.BaseCalculo()),
            textoValorGrade(r.PisPasepRetido()),
            textoValorGrade(r.CofinsRetida())};
}

void QuadroRetidos::mostrarLinha(const std::vector<std::string>& linha) {
    alterarCampo(campo::cCNPJ).digitos = soDigitos(textoDaLinha(linha, 1));
    auto& receita = alterarCampo(campo::cReceita);
    // The searches below run in order, caption first and then code, and an item is added only when
    // both fail. A row with no caption leaves the selection untouched.
    const long codigo = valorNumerico(textoDaLinha(linha, 3));
    // A caption the table no longer has (the table was replaced) is found by its code, or shown
    // as it was stored.
    if (!textoDaLinha(linha, 2).empty() && !receita.escolherTexto(textoDaLinha(linha, 2)) && !receita.escolherDado(codigo)) {
        receita.itens.push_back({textoDaLinha(linha, 2), codigo});
        // The added item is the last one: in a list that had 12 items it gets index 12.
        receita.indice = static_cast<int>(receita.itens.size()) - 1;
    }
    alterarCampo("BaseCalculo").valor = valorDaLinha(linha, 4);
    alterarCampo("PisPasepRetido").valor = valorDaLinha(linha, 5);
    alterarCampo("CofinsRetida").valor = valorDaLinha(linha, 6);
}

void QuadroRetidos::aoSair(std::string_view nome) {
    if (nome == campo::cCNPJ) checarMascara(nome, numeroFicha() == "30" ? "300020" : "");
}

std::shared_ptr<E_Retido> QuadroRetidos::montaRegistro(const CamposEntrada& entrada) const {
    // montaRetido receives a collection even when there is no table; the conditional makes a
    // temporary that lives only until the call returns.
    return montaRetido(entrada, mReceitas ? *mReceitas : ColecaoReceitas{});
}

std::string QuadroRetidos::rodape(int coluna) const {
    if (coluna == 2) return "Total";
    const std::string_view seletores[] = {S_Retido::cBaseCalculo, S_Retido::cPisPasepRetido, S_Retido::cCofinsRetida};
    // This check must stay ahead of the lookup below, which uses coluna - 4 as an index into three
    // selectors: column 5 gives 1, the PIS/Pasep sum.
    if (coluna < 4 || coluna > 6) return {};
    Demonstrativo* d = controlador().DemonstrativoLista();
    if (!d) return {};
    // The sum is taken over the statement's records, not over the grid's texts; when there is none
    // the footer stays blank.
    auto soma = mRetidos.SomatorioRetidos(*d, numeroFicha(), seletores[coluna - 4]);
    return soma ? soma->formatar(2, true) : std::string();
}

}  // namespace zezav
