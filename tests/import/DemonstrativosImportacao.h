#pragma once
// Monthly statements of each classification family, filled as a user fills them: registration
// data, products registered with their sales, every line the user may type in every column
// (editable computed and carried lines too), credits of every list the profile holds and amounts
// retained at source, each value valid for the import checks. For the round trip, the import
// cases and the benchmarks.

#include <optional>
#include <string>
#include <vector>

#include "comum/ChavesDemonstrativo.h"
#include "core/Decimal.h"
#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "model/motor/E_FichaRetido.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "model/estrutura/S_Ficha.h"
#include "reference/DigitoVerificador.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Credito.h"
#include "reference/S_Produto.h"
#include "reference/S_Receita.h"
#include "reference/S_Retido.h"
#include "statement/Demonstrativo.h"
#include "statement/FichasProduto.h"

namespace zezav::teste {

struct FamiliaImportacao {
    std::string nome;
    V_DemonstrativoChave chave;
};

// The key of chaveDemonstrativo() with another classification and options.
inline V_DemonstrativoChave chaveFamilia(const std::string& qualificacao, const std::string& entidade,
                                         const std::string& regime, const std::string& creditosImportacao,
                                         const std::string& aliquotas, const std::string& sucessao = "1") {
    V_DemonstrativoChave c = chaveDemonstrativo();
    c.QualificacaoPJ(qualificacao);
    c.TipoEntidade(entidade);
    c.RegimeApuracao(regime);
    c.RegimeApuracaoCreditosImportacao(creditosImportacao);
    c.AliquotasDiferenciadasContribuinte(aliquotas);
    c.AliquotasDiferenciadasSubstituto(aliquotas);
    c.AliquotasUnidadeProdutoContribuinte(aliquotas);
    c.AliquotasUnidadeProdutoSubstituto(aliquotas);
    c.CreditosTransferidosSucedidas(sucessao);
    c.ContribuicoesCreditosDifSucedidas(sucessao);
    // The cumulative regime discounts no credit transferred by a succeeded company.
    c.DescontoCreditosTransferidosSucedidas(regime == "3" ? "2" : sucessao);
    return c;
}

inline std::vector<FamiliaImportacao> familiasImportacao() {
    return {
        {"PJ em geral, regime não cumulativo", chaveFamilia("1", "0", "1", "1", "1")},
        {"PJ em geral, regimes não cumulativo e cumulativo", chaveFamilia("1", "0", "2", "1", "1")},
        {"PJ em geral, regime cumulativo", chaveFamilia("1", "0", "3", "0", "1")},
        {"corretora de seguros", chaveFamilia("2", "0", "0", "0", "0")},
        {"instituição financeira", chaveFamilia("3", "0", "0", "0", "0")},
        {"pessoa jurídica imune", chaveFamilia("5", "1", "0", "0", "1")},
        {"entidade fechada de previdência", chaveFamilia("6", "8", "0", "0", "0")},
        {"entidade isenta, regime cumulativo", chaveFamilia("6", "4", "3", "0", "1")},
        {"entidade isenta, regime não cumulativo", chaveFamilia("6", "5", "1", "1", "1")},
    };
}

// A valid CNPJ of the head office of an eight-digit root.
inline std::string cnpjValido(long raiz) {
    std::string base = std::to_string(raiz % 100000000);
    base.insert(0, 8 - base.size(), '0');
    base += "0001";
    const std::string dv1 = calcularDVMod11(base + "0", 13, 9);
    const std::string dv2 = calcularDVMod11(base + dv1 + "0", 14, 9);
    return base + dv1 + dv2;
}

// An amount for a seed: positive, two decimals, never zero.
inline std::string valorDigitado(long semente) {
    return Decimal::deUnidades(100 + (semente * 7919) % 9999900, 2).formatar(2);
}

inline bool digitavel(const std::string& estado) {
    return estado == S_Ficha::cLC || estado == S_Ficha::cLCA || estado == S_Ficha::cLTA;
}

// A value typed over a line the statement computes or carries.
struct Sobrescrita {
    std::string ficha;
    int mes, coluna, linha;
    std::string valor;
};

// Types a value in every line the user may type, month by month, column by column, line by
// line, as the forms write them (validated, with recalculation); aceita(coluna, linha) leaves
// out the cells a test keeps untyped, and digitadas the typed lines (True) or the editable
// computed and carried ones (False). The number of values typed; sobrescritas receives the
// values typed over computed or carried lines.
template <class Aceita>
int digitarLinhas(E_FichaGenericoColunas& loja, const ColecaoLinhas& linhas, long semente, Aceita&& aceita,
                  std::optional<bool> digitadas = std::nullopt, std::vector<Sobrescrita>* sobrescritas = nullptr) {
    int digitados = 0;
    for (int m = 1; m <= loja.Meses(); ++m)
        for (int c = 1; c <= loja.Colunas(); ++c)
            for (int p = 1; p <= linhas.Count(); ++p) {
                const int linha = linhas.Item(p)->Item();
                const std::string estado = loja.tipoLinha(p, (m - 1) * loja.Colunas() + c);
                if (linha == 0 || !digitavel(estado) || !aceita(c, linha)) continue;
                if (digitadas && *digitadas != (estado == S_Ficha::cLC)) continue;
                bool ok = true;
                const std::string valor = valorDigitado(semente + m * 1000 + c * 100 + linha);
                loja.Valores(m, c, linha, valor, ok);
                if (!ok) continue;
                ++digitados;
                if (sobrescritas && estado != S_Ficha::cLC) sobrescritas->push_back({loja.NumeroFicha(), m, c, linha, valor});
            }
    return digitados;
}

// The registration data and the representative, valid for the import checks.
inline void preencherIdentificacao(Demonstrativo& d) {
    E_FichaDadosCadastrais* cad = d.DadosCadastrais();
    d.NomeEmpresarial("Indústria de Ação São João Ltda");
    cad->NaturezaJuridica("2062");
    cad->TipoLogradouro("Rua");
    cad->Logradouro("Avenida das Nações");
    cad->Numero("1500");
    cad->Bairro("Água Branca");
    cad->UF("DF");
    cad->Municipio("Brasília");
    cad->CEP("70000000");
    cad->DDDTelefone("0061");
    cad->Telefone("33334444");
    cad->CorreioEletronico("fiscal@acao.com.br");
    if (auto* rep = dynamic_cast<E_FichaDadosRepresResp*>(d.ConteudoFicha(S_Ficha::cDadosRepresentanteResponsavel))) {
        rep->NomeRepresentante("Conceição Araújo");
        rep->CPFRepresentante("11144477735");
        rep->NomeResponsavel("Maria Antônia Gonçalves");
        rep->CPFResponsavel("12345678909");
        rep->CRCResponsavel("SP123456");
        rep->UFCRCResponsavel("SP");
    }
}

// Registers up to `quantos` products in force on every register the profile holds (none that
// the regime or qualification rules of the import refuse) and types sales and bases or
// quantities on their calculation sheets. The number registered.
inline int preencherProdutos(Demonstrativo& d, S_Produto& produtos, int quantos) {
    const std::string inicio = d.PeriodoInicial();
    const long anoMes = std::stol(d.MesAno());
    int registrados = 0;
    for (const auto& f : cFICHAS_PRODUTO) {
        auto* cadastro = dynamic_cast<E_FichaSelecaoProdutos*>(d.ConteudoFicha(f.cadastro));
        if (!cadastro) continue;
        auto grupos = produtos.obterGruposPorPeriodo(f.tabela, anoMes, anoMes);
        int nestaFicha = 0;
        for (const auto& g : *grupos)
            for (const auto& p : g.valor->Produtos()) {
                const std::string& codigo = p.valor->codigo();
                if (nestaFicha >= quantos || codigo.rfind("0901005", 0) == 0 || codigo.rfind("09990", 0) == 0) continue;
                if (cadastro->InserirProduto(p.valor, 1, d.Meses()->Count())) {
                    ++nestaFicha;
                    ++registrados;
                }
            }
        // Sales and the base or quantity: the rate is the product's, the amount computed.
        long semente = 500;
        for (auto numero : {f.calculoPis, f.calculoCofins}) {
            auto* calculo = dynamic_cast<E_FichaGenColsProduto*>(d.ConteudoFicha(numero));
            if (calculo && calculo->ObjetoUnicoTela().Count() > 0)
                digitarLinhas(*calculo->ObjetoUnicoTela().Item(1), calculo->LinhasProdutos(), semente += 50,
                              [](int c, int) { return c <= 2; });
        }
    }
    return registrados;
}

// One credit of the statement's month or of the month before, valid for the checks of its list
// in the statement's classification.
inline std::shared_ptr<E_Credito> creditoImportavel(const std::string& ficha, const Demonstrativo& d, S_Credito& creditos,
                                                    S_CNPJ& cnpj) {
    using F = S_Ficha;
    auto c = std::make_shared<E_Credito>();
    c->Ficha(ficha);
    const std::string ano = d.MesAno().substr(0, 4), mes = d.MesAno().substr(4, 2);
    const std::string mesAnterior = (mes == "01" ? "01" : (std::stoi(mes) < 11 ? "0" : "") + std::to_string(std::stoi(mes) - 1));
    const bool cumulativo = d.RegimeApuracao() != "1" && d.RegimeApuracao() != "2";
    std::string tipo = "1";
    using Gravar = void (E_Credito::*)(std::string);
    const Gravar valores[] = {&E_Credito::ContribuicaoAdicionada, &E_Credito::ContribuicaoDiferida,
                              &E_Credito::CreditoAdicionado,      &E_Credito::CreditoApuradoMes,
                              &E_Credito::CreditoApuradoTotal,    &E_Credito::CreditoDescontado,
                              &E_Credito::CreditoDiferidoMesesAnteriores, &E_Credito::CreditoDiferidoMes,
                              &E_Credito::SaldoDisponivel};
    for (Gravar v : valores)
        ((*c).*v)("0,00");
    c->Ano(ano);
    c->Mes(mes);
    if (ficha == F::cControleDiferimentoAdicionadosPis || ficha == F::cControleDiferimentoAdicionadosCofins) {
        c->Mes(mesAnterior);
        c->ContribuicaoAdicionada("100,00");
        c->CreditoAdicionado("40,00");
    } else if (ficha == F::cControleDiferimentoDiferidosPis || ficha == F::cControleDiferimentoDiferidosCofins) {
        // A cumulative statement defers its contribution without credit.
        if (cumulativo) tipo = "9";
        c->ContribuicaoDiferida("100,00");
        if (!cumulativo) c->CreditoDiferidoMes("30,00");
    } else if (ficha == F::cCreditosPisNaoCumulativo || ficha == F::cCreditosCofinsNaoCumulativo ||
               ficha == F::cCreditosPisSucedidasNaoCumulativo || ficha == F::cCreditosCofinsSucedidasNaoCumulativo) {
        c->CreditoApuradoMes("100,00");
        c->CreditoApuradoTotal("100,00");
        c->CreditoDescontado("60,00");
        c->SaldoDisponivel("40,00");
    } else if (ficha == F::SaldosCreditosTransferidosPis || ficha == F::SaldosCreditosTransferidosCofins) {
        c->Mes(mesAnterior);
        c->SaldoDisponivel("75,00");
    } else if (ficha == F::SaldosContribuicoesCreditosDiferidosPis || ficha == F::SaldosContribuicoesCreditosDiferidosCofins) {
        c->Mes(mesAnterior);
        c->ContribuicaoDiferida("100,00");
        c->CreditoDiferidoMes("30,00");
    } else {
        return nullptr;  // the balances at 31 December stay out of the import
    }
    const bool sucedida = ficha == F::cCreditosPisSucedidasNaoCumulativo || ficha == F::cCreditosCofinsSucedidasNaoCumulativo ||
                          ficha == F::SaldosCreditosTransferidosPis || ficha == F::SaldosCreditosTransferidosCofins ||
                          ficha == F::SaldosContribuicoesCreditosDiferidosPis ||
                          ficha == F::SaldosContribuicoesCreditosDiferidosCofins;
    if (sucedida) {
        c->CNPJSucedida("11444777000161");
        c->IDEvento("1");
        c->Evento(cnpj.obterDescricaoSituacaoEspecialCreditoPorID(1));
        c->DataEvento("15" + c->Mes() + ano);
    }
    c->CodTipoCredito(tipo);
    if (auto t = creditos.obterTipoCreditoPorCodigo(tipo)) {
        c->TipoCredito(t->Descricao());
        c->OrigemCredito(t->Origem());
        c->RegimeApuracao(t->RegimeApuracao());
    }
    return c;
}

// A credit on every list the profile holds (the balances at 31 December aside), numbered as the
// list sheets number them. The number inserted.
inline int preencherCreditos(Demonstrativo& d, S_Credito& creditos) {
    S_CNPJ cnpj;
    int inseridos = 0;
    for (const auto& e : d.Perfil()->Fichas()) {
        auto* lista = dynamic_cast<E_FichaCredito*>(e.valor->conteudo());
        if (!lista) continue;
        auto c = creditoImportavel(e.valor->Numero(), d, creditos, cnpj);
        if (!c) continue;
        int posicao = 0;
        lista->InserirCredito(c, posicao);
        if (posicao > 0) ++inseridos;
        S_Credito::AtribuiOrdemCredito(*lista->CreditosSelecionados());
    }
    return inseridos;
}

// Amounts retained at source by two paying sources.
inline int preencherRetidos(Demonstrativo& d, S_Receita& receitas) {
    auto* retidos = dynamic_cast<E_FichaRetido*>(d.ConteudoFicha(S_Ficha::cDemonstrativoPisCofinsRetidosFonte));
    if (!retidos) return 0;
    int inseridos = 0;
    const std::pair<const char*, const char*> fontes[] = {{"11444777000161", "5952"}, {"33000167000101", "5960"}};
    long semente = 77;
    for (const auto& [cnpj, codigo] : fontes) {
        auto r = std::make_shared<E_Retido>();
        r->Ficha("30");
        r->CNPJPagadora(cnpj);
        r->CodReceita(codigo);
        if (auto receita = receitas.obterReceitaPorCodigo(codigo)) r->TipoReceita(receita->codigo() + " - " + receita->Descricao());
        r->BaseCalculo(valorDigitado(semente++));
        r->PisPasepRetido(valorDigitado(semente++));
        r->CofinsRetida(valorDigitado(semente++));
        int posicao = 0;
        if (retidos->InserirRetido(r, posicao)) ++inseridos;
    }
    S_Retido::AtribuiOrdemRetidos(*retidos->RetidosSelecionados());
    return inseridos;
}

// What a statement was filled with.
struct PreenchimentoImportacao {
    int produtos = 0, digitados = 0, creditos = 0, retidos = 0;
    std::vector<Sobrescrita> sobrescritas;
};

// Fills a statement as its user would, every value valid for the import (see above): the
// products, credits and retained amounts, then the typed lines of every line sheet in profile
// order, then the editable computed and carried lines overwritten.
inline PreenchimentoImportacao preencherComoUsuario(Demonstrativo& d, S_Produto& produtos, S_Credito& creditos,
                                                    S_Receita& receitas, int produtosPorFicha = 2) {
    PreenchimentoImportacao r;
    preencherIdentificacao(d);
    r.produtos = preencherProdutos(d, produtos, produtosPorFicha);
    r.creditos = preencherCreditos(d, creditos);
    r.retidos = preencherRetidos(d, receitas);
    long semente = 1;
    for (const auto& e : d.Perfil()->Fichas()) {
        if (auto* loja = dynamic_cast<E_FichaGenericoColunas*>(e.valor->conteudo()))
            r.digitados += digitarLinhas(*loja, *e.valor->Linhas(), semente, [](int, int) { return true; }, true);
        semente += 37;
    }
    semente = 100001;
    for (const auto& e : d.Perfil()->Fichas()) {
        if (auto* loja = dynamic_cast<E_FichaGenericoColunas*>(e.valor->conteudo()))
            digitarLinhas(*loja, *e.valor->Linhas(), semente, [](int, int) { return true; }, false, &r.sobrescritas);
        semente += 37;
    }
    return r;
}

}  // namespace zezav::teste
