/*
 * Turns the stored codes of the initial-data sheet into the lines and options to display, and
 * turns option clicks and the receipt text into values to store. montarExibicaoFicha01 reads
 * properties by name through the reader, translates them with the two reference objects, and
 * appends the lines in a fixed order; it does not write to the sheet. The option rules keep no
 * state and take the leaving flag as an argument. The receipt field remembers one thing, the last
 * accepted text.
 */
#include "sheets/identification/RegrasFicha01.h"

#include <charconv>
#include <optional>

#include "core/S_Form.h"
#include "core/Texto.h"
#include "reference/Classificacao.h"
#include "reference/ListasFixas.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace {

using D = S_Demonstrativo;

// A code read as a whole number; nothing for a text that is not one.
std::optional<int> numero(std::string_view texto) {
    texto = aparar(texto);
    int n = 0;
    auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    // The whole trimmed text must be consumed: "02" gives 2, while "2a", an empty text or a number
    // too large for int gives nothing.
    if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size()) return std::nullopt;
    return n;
}

std::string dataTela(std::string_view aaaammdd) {
    // The format constant is kept as text but the formatter is given a number, hence the
    // conversion.
    return S_Calendario::formataDataAAAAMMDD(aaaammdd, std::stoi(std::string(S_Calendario::cFORMATO_DDMMAAAA)));
}

std::string simNao(std::string_view flag) { return S_Form::formataCampoSimNao(flag); }

}  // namespace

// The pointer refers to an element of linhas, so it stops being valid when the vector grows or the
// object is destroyed.
const LinhaFicha01* ExibicaoFicha01::linha(std::string_view controle) const {
    for (const auto& l : linhas)
        if (l.controle == controle) return &l;
    return nullptr;
}

ExibicaoFicha01 montarExibicaoFicha01(const LeitorFicha01& ler, S_CNPJ& cnpj, S_Calendario& calendario) {
    ExibicaoFicha01 e;
    // The control name is kept as a view, not copied; the names passed in this function are
    // literals, so they outlive the result.
    auto mostrar = [&](std::string_view controle, std::string_view legenda, std::string_view valor) {
        e.linhas.push_back({controle, true, std::string(legenda) + std::string(valor)});
    };
    // A hidden line is still appended, with its caption and no value, so linha() finds it instead
    // of returning nullptr.
    auto ocultar = [&](std::string_view controle, std::string_view legenda) {
        e.linhas.push_back({controle, false, std::string(legenda)});
    };
    // The value is computed before the choice, even for a line that ends up hidden. The date
    // formatter is therefore also called with an empty event date.
    auto talvez = [&](bool visivel, std::string_view controle, std::string_view legenda, std::string_view valor) {
        visivel ? mostrar(controle, legenda, valor) : ocultar(controle, legenda);
    };

    mostrar("lblCNPJ", "CNPJ:  ", S_CNPJ::formataCNPJ(ler("CNPJ")));
    mostrar("lblPeriodicidade", "Periodicidade: ", D::obterPeriodicidadePorID(ler("Periodicidade")));
    mostrar("lblMesAno", "Mês/Ano de Apuração: ",
            calendario.formataMesAno(S_Calendario::converteAAAAMMemMMAAAA(ler("MesAno")),
                                     std::stoi(std::string(S_Calendario::cFORMATO_M_SiglaMes_AAAA))));
    mostrar("lblPeriodo", "Período:  ", dataTela(ler("PeriodoInicial")) + " a " + dataTela(ler("PeriodoFinal")));

    std::string situacao;
    if (auto id = numero(ler("SituacaoEspecial")))
        if (auto s = cnpj.obterSituacaoEspecialPorID(*id)) situacao = s->situacaoEspecial();
    mostrar("lblSituacaoEspecial", "Situação:  ", situacao);
    const std::string dataSituacao = ler("DataSituacaoEspecial");
    talvez(!dataSituacao.empty(), "lblDataEventoSituacaoEspecial", "Data do Evento: ", dataTela(dataSituacao));

    // Kept beyond its own line because the entity types are looked up inside the taxpayer type:
    // without a type, the entity has no description either.
    std::shared_ptr<TipoContribuinte> tipo;
    if (auto q = numero(ler("QualificacaoPJ"))) tipo = cnpj.obtemTipoContribuintePorCodigo(*q);
    mostrar("lblQualificacaoPJ", "Qualificação da Pessoa Jurídica: ", tipo ? tipo->Nome() : std::string());
    const std::string tipoEntidade = ler("TipoEntidade");
    std::string entidade;
    if (tipo)
        if (auto t = tipo->obterTipoEntidadePorCodigo(tipoEntidade)) entidade = t->Nome();
    // Visibility follows the code, not the lookup.
    talvez(tipoEntidade != D::cNAO_INFORMADO, "lblTipoEntidade", "Tipo de Entidade: ", entidade);

    const std::string regime = ler("RegimeApuracao");
    talvez(regime != "0", "lblRegimeApuracaoPisCofins", "Regime de Apuração de PIS/Pasep e Cofins: ",
           D::obtemRegimeApuracaoPorCodigo(regime));
    const std::string importacao = ler("RegimeApuracaoCreditosImportacao");
    // The regime is compared as a number here. A text that is not a number gives no value, which
    // differs from the constant, so the import flag alone then decides.
    talvez(numero(regime) != std::optional<int>(D::cREGIME_CUMULATIVO) && importacao != "0",
           "lblRegimeApuracaoCreditosImportacao", "Apuração de Créditos sobre Operações de Importação:",
           " " + simNao(importacao));

    const std::string desenquadramento = ler("Desenquadramento"), inclusao = ler("InclusaoSimples");
    // Only the exact text "0" hides these two lines. Their date lines below need both a flag other
    // than "0" and a date that is not empty.
    talvez(desenquadramento != "0", "lblDesenquadramento", "Desenquadramento: ", simNao(desenquadramento));
    talvez(inclusao != "0", "lblInclusaoSimples", "Inclusão no Simples: ", simNao(inclusao));
    const std::string dataDesenquadramento = ler("DataDesenquadramento"), dataInclusao = ler("DataInclusao");
    talvez(desenquadramento != "0" && !dataDesenquadramento.empty(), "lblDtDesenquadramento",
           "Data do Desenquadramento: ", dataTela(dataDesenquadramento));
    talvez(inclusao != "0" && !dataInclusao.empty(), "lblDtInclusao", "Data da Inclusão: ", dataTela(dataInclusao));

    // The rate options apply to the general, immune and exempt companies, except the exempt
    // pension and savings entities; the substitute ones only from March 2006.
    const std::string qualificacao = ler("QualificacaoPJ");
    const bool aliquotas =
        (qualificacao == S_CNPJ::cPJGeral || qualificacao == S_CNPJ::cImuneIRPJ || qualificacao == S_CNPJ::cIsentaIRPJ) &&
        !(qualificacao == S_CNPJ::cIsentaIRPJ &&
          (tipoEntidade == S_CNPJ::cEntidadeAbertaPrevidenciaComplementar ||
           tipoEntidade == S_CNPJ::cEntidadeFechadaPrevidenciaComplementar ||
           tipoEntidade == S_CNPJ::cEntidadeAssociacaoPoupancaEmprestimo));
    // Year-first months of equal length compare as text in date order: "200602" hides the
    // substitute lines, "200603" and "200701" allow them. An empty month sorts first and hides
    // them.
    const bool substituto = aliquotas && !(ler("MesAno") < "200603");
    // A flag that was not informed is displayed as a no. The change is made on a local copy, so
    // the stored value stays as it was.
    auto aliquota = [&](bool visivel, std::string_view controle, std::string_view legenda, std::string_view propriedade) {
        std::string flag = ler(propriedade);
        if (flag == D::cNAO_INFORMADO) flag = std::string(D::cNAO);
        // The caption ends in a blank already.
        talvez(visivel, controle, legenda, simNao(flag));
    };
    aliquota(aliquotas, "lblAliquotasDiferenciadas",
             "Apuração de PIS/Pasep e Cofins a Alíquotas Diferenciadas na Condição de Contribuinte: ",
             "AliquotasDiferenciadasContribuinte");
    aliquota(substituto, "lblAliquotasDiferenciadasSubstituto",
             "Apuração de PIS/Pasep e Cofins a Alíquotas Diferenciadas na Condição de Substituto: ",
             "AliquotasDiferenciadasSubstituto");
    aliquota(aliquotas, "lblAliquotasPorUnidadeProduto",
             "Apuração de PIS/Pasep e Cofins a Alíquotas por Unidade de Medida de Produto na Condição de "
             "Contribuinte: ",
             "AliquotasUnidadeProdutoContribuinte");
    aliquota(substituto, "lblAliquotasPorUnidadeProdutoSubstituto",
             "Apuração de PIS/Pasep e Cofins a Alíquotas por Unidade de Medida de Produto na Condição de "
             "Substituto: ",
             "AliquotasUnidadeProdutoSubstituto");

    // These captions end at the colon, so the blank is added here. Unlike in aliquota, the flag
    // goes to simNao unchanged.
    auto sempre = [&](std::string_view controle, std::string_view legenda, std::string_view propriedade) {
        mostrar(controle, legenda, " " + simNao(ler(propriedade)));
    };
    sempre("lblDiferimentoOuCreditoMes", "Diferimento de Contribuição ou Crédito no Mês:", "DiferimentoContribuicao");
    sempre("lblAdicaoCreditosDiferidosMesesAnt", "Adição de Contribuição ou Crédito Diferidos em Meses Anteriores:",
           "AdicaoContribuicaoDiferida");
    sempre("lblCreditosTransferidosMes", "Créditos Transferidos por PJ Sucedidas no Mês:",
           "CreditosTransferidosSucedidas");
    sempre("lblContribuicoesCreditosDifSucedidas",
           "Contribuições e Créditos Diferidos Transferidos por PJ Sucedidas no Mês:",
           "ContribuicoesCreditosDifSucedidas");
    sempre("lblDescontoCreditosSucedidas", "Desconto no Mês de Créditos Transferidos por PJ Sucedidas:",
           "DescontoCreditosTransferidosSucedidas");

    // Any type other than the original one counts as rectifying, an empty one included. For an
    // original statement the stored receipt number is not even read.
    if (ler("Tipo") != D::cDemonstrativoOriginal) {
        e.retificador = true;
        e.recibo = CampoRecibo::textoExibido(ler("NumeroReciboRetificador"));
    }

    // Under any other regime a stored method is ignored and metodoSelecionado stays 0.
    if (regime == D::cREGIME_NAO_CUMULATIVO_TOTAL || regime == D::cREGIME_NAO_CUMULATIVO_PARCIAL) {
        e.metodoVisivel = true;
        // A stored "2" selects option 2; "0", "4" or an empty text selects none.
        if (auto n = numero(ler("MetodoDeterminacaoCreditos")); n && *n >= 1 && *n <= 3) e.metodoSelecionado = *n;
        e.opcao1Visivel = regime == D::cREGIME_NAO_CUMULATIVO_TOTAL;
        e.incidencia = std::string(e.opcao1Visivel ? cINCIDENCIA_TOTAL : cINCIDENCIA_PARCIAL);
    }
    return e;
}

std::string OpcoesMetodo::clique(int n, bool saindoDoCampo) {
    // A number outside 1 to 3 also gives the empty text; otherwise option 2 gives "2".
    if (saindoDoCampo || n < 1 || n > 3) return {};
    return std::to_string(n);
}

bool OpcoesMetodo::desfazerAoFocar(bool saindoDoCampo, std::string_view metodoArmazenado) {
    // With a method already stored, the focused option stays as it is; only an empty choice must
    // remain empty.
    return saindoDoCampo && metodoArmazenado.empty();
}

bool CampoRecibo::valido(std::string_view valor) {
    // Blank is tested first, because an empty field could not pass the full-width test below.
    if (!S_Form::campoPreenchido(valor)) return true;
    return S_Form::campoTotalmentePreenchido(valor, S_Demonstrativo::TamanhoRecibo()) &&
           S_Demonstrativo::CriticaRecibo(aparar(valor));
}

bool CampoRecibo::validar(std::string_view valor) {
    // A refusal leaves mUltimoAceito untouched, so the caller can restore the field from it. A
    // blank field is accepted too, and a later refusal then restores a blank one.
    if (!valido(valor)) return false;
    mUltimoAceito = std::string(valor);
    return true;
}

std::string CampoRecibo::valorArmazenado(std::string_view valor) {
    // Drops the two check digits: "123456789012" is stored as "1234567890". A shorter text is kept
    // whole and an empty one stays empty.
    return S_Form::retiraEspacosEmBranco(valor).substr(0, 10);
}

std::string CampoRecibo::textoExibido(std::string_view armazenado) {
    const std::string texto = S_Demonstrativo::CalculaDVRecibo(armazenado);
    // The search also fails on an empty text, so both "" and "000000000000" leave the field empty.
    if (texto.find_first_not_of('0') == std::string::npos) return {};
    return texto;
}

}  // namespace zezav
