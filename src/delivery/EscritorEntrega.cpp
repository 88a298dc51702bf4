// The delivery file writer, its header and the base of the late-delivery penalty.
#include <algorithm>
#include <cctype>

#include "core/ICaixaMensagem.h"
#include "core/IJanelaProgresso.h"
#include "core/Programa.h"
#include "core/TabelasReferencia.h"
#include "core/S_Arquivo.h"
#include "core/S_Mensagem.h"
#include "core/S_Zivuda.h"
#include "core/Texto.h"
#include "delivery/EntregaRegistros.h"
#include "delivery/LayoutsEntrega.h"
#include "delivery/P_DemonstrativoEntrega.h"
#include "model/estrutura/E_Parametros.h"
#include "reference/DigitoVerificador.h"
#include "reference/S_Calendario.h"
#include "statement/LayoutsDemonstrativo.h"
#include "statement/P_Demonstrativo.h"

namespace zezav {

namespace {

// separarRegistros steps over this terminator with a literal 2, so its length and that step have
// to change together.
constexpr std::string_view cCRLF = "\r\n";
// The writer's steps; step k puts the progress at k × 100 / 23.
constexpr int cPASSOS = 23;
// Both codes are compared with the whole Periodicidade field of R01; a value that matches neither
// gets the statement code "0000" in the delivery header.
constexpr std::string_view cPERIODICIDADE_MENSAL = "1";
constexpr std::string_view cPERIODICIDADE_SEMESTRAL = "2";
// Fourteen characters, the full width of an amount field, so an amount without a source has the
// same form as a copied one.
constexpr std::string_view cZEROS_VALOR = "00000000000000";
// Fixed because REC1, REC2 and REC3 are written for every delivery file; the trailler R9 does not
// count itself.
constexpr std::string_view cQUANTIDADE_REGISTROS_RECIBO = "3";

// ---------------------------------------------------------------- penalty base

// The four formulas of the penalty base, tried in this order: the cumulative pair first (15A and
// 25A), the non-cumulative pair (15B and 25B, both regime columns added) when the first pair is
// incomplete. Within a pair the Cofins formula counts when it is above zero, else the PIS/Pasep
// formula, clipped at zero.
struct FormulaBCM {
    // The code ends up in the header field FormulaBCM, and calcularBCM returns it even when the
    // amount was clipped to zero.
    std::string_view codigo;
    std::string_view ficha;
    bool duasColunas;
    std::string_view formula;
};
// The order is part of the logic: calcularBCM points at entry 0 or 2 and reads the entry after it
// as the PIS/Pasep half, so each Cofins formula must be followed directly by its partner.
constexpr FormulaBCM cFORMULAS_BCM[] = {
    {"1", "25A", false, "L09 - L16 - L17 - L18 - L19 + L22"},
    {"2", "15A", false, "L09 - L16 - L17 - L18 - L19 + L22 + L23"},
    {"3", "25B", true, "L17 - L24 - L25 - L26 - L27 + L30"},
    {"4", "15B", true, "L17 - L24 - L25 - L26 - L27 + L30 + L31"},
};

// The record of a line sheet for a month and a column; empty when the statement has none.
std::string_view registroFicha(const RegistrosEntrega& registros, std::string_view tipo, std::string_view mes,
                               std::string_view coluna) {
    // The first match in file order wins. The result is a view into the text the records were cut
    // from, so it is usable only while that text lives.
    const LayoutRegistro& linha = layoutRegistro(FamiliaRegistro::LinhaFicha);
    for (auto r : registros.linhas)
        if (r.substr(0, 4) == tipo && campoBruto(linha, r, "Mes") == mes && campoBruto(linha, r, "Coluna") == coluna)
            return r;
    return {};
}

// Looks at the record type alone, whatever its month or column: a sheet counts as present even if
// it has no record for the first month of the period.
bool temFicha(const RegistrosEntrega& registros, std::string_view ficha) {
    const std::string tipo = tipoRegistroFicha(ficha);
    return std::any_of(registros.linhas.begin(), registros.linhas.end(), [&](auto r) { return r.substr(0, 4) == tipo; });
}

// "L09 - L16 + L22" over one record, left to right.
Decimal avaliarFormula(std::string_view formula, std::string_view registro) {
    // The operator stays in force until the next one is read, and it starts as plus so that the
    // first term is added. With L09 = 100, L16 = 30 and L22 = 5, "L09 - L16 + L22" runs 100, 70,
    // 75. Tokens must be parted by exactly one blank, since an empty token would fail at
    // substr(1).
    const LayoutRegistro& linha = layoutRegistro(FamiliaRegistro::LinhaFicha);
    Decimal total;
    char operador = '+';
    std::size_t i = 0;
    while (i < formula.size()) {
        // The last token has no blank after it: it is taken to the end, and i is set to the size
        // of the formula so that the loop stops.
        std::size_t fim = formula.find(' ', i);
        std::string_view token = formula.substr(i, fim == std::string_view::npos ? std::string_view::npos : fim - i);
        i = fim == std::string_view::npos ? formula.size() : fim + 1;
        if (token == "+" || token == "-") {
            operador = token[0];
            continue;
        }
        // Drops the leading "L" and reads the rest in base ten, so "L09" gives 9, which campoLinha
        // turns into the name of the field.
        const int numero = std::stoi(std::string(token.substr(1)));
        // A field that holds no number counts as zero here, so one unreadable line does not stop
        // the sum.
        const Decimal valor = valorCampo(campoBruto(linha, registro, campoLinha(numero)));
        total = operador == '+' ? total + valor : total - valor;
    }
    return total;
}

Decimal avaliarBCM(const FormulaBCM& f, const RegistrosEntrega& registros, std::string_view mes) {
    Decimal soma;
    // The empty view only closes the list. A formula for one column stops on reaching "02", so the
    // cumulative pair reads column 01 alone, while the other pair adds the results of 01 and 02.
    for (std::string_view coluna : {std::string_view("01"), std::string_view("02"), std::string_view()}) {
        if (coluna.empty() || (coluna == "02" && !f.duasColunas)) break;
        soma += avaliarFormula(f.formula, registroFicha(registros, tipoRegistroFicha(f.ficha), mes, coluna));
    }
    return soma;
}

// The base and its code from the statement part of a stored file.
std::string calcularBCM(const RegistrosEntrega& registros, Decimal& valor) {
    // Cleared first, so that the early return for a statement without a full pair leaves a zero
    // base beside the empty code.
    valor = Decimal();
    // The first month of the period, from the start date of R01 (AAAAMMDD).
    const std::string mes = campoBruto(layoutRegistro(FamiliaRegistro::DadosIniciais), registros.R01, "PeriodoInicial").substr(4, 2);
    const FormulaBCM* par = nullptr;
    // Both sheets of a pair must be present. When a statement holds both pairs the first one is
    // used, and with only 15A and 25B neither test passes and no formula applies.
    if (temFicha(registros, "15A") && temFicha(registros, "25A")) par = &cFORMULAS_BCM[0];
    else if (temFicha(registros, "15B") && temFicha(registros, "25B")) par = &cFORMULAS_BCM[2];
    if (!par) return {};
    Decimal cofins = avaliarBCM(par[0], registros, mes);
    if (cofins > Decimal()) {
        valor = cofins;
        return std::string(par[0].codigo);
    }
    // Reached when the Cofins result is zero or negative. With Cofins at -50 and PIS/Pasep at 120
    // in the first pair, the result is code "2" and 120; with PIS/Pasep at -10 it is code "2" and
    // zero.
    Decimal pis = avaliarBCM(par[1], registros, mes);
    valor = pis > Decimal() ? pis : Decimal();
    return std::string(par[1].codigo);
}

// ---------------------------------------------------------------- receipt records

// Where each amount of REC2 comes from: the summary records of PIS/Pasep ("R15") or Cofins
// ("R25"), the first or the second of them, a line, and whether it is copied only when above
// zero; no source is zeros.
struct FonteValor {
    // An entry written as {} has 0 here, which is how the tables below mark the amounts that stay
    // at zero.
    char contribuicao;  // 'P' PIS/Pasep, 'C' Cofins, 0 zeros
    int registro;       // 0 first, 1 second summary record
    int linha;
    // When false the field is copied as it stands, whatever its value.
    bool quandoPositivo;
};
// Letter "A" (cumulative regime only, one column) and any other (column 01 non-cumulative, 02
// cumulative, in this order in the records).
constexpr FonteValor cFONTES_A[9] = {{'P', 0, 21, true}, {'P', 0, 22, false}, {}, {}, {},
                                     {'C', 0, 21, true}, {},                  {}, {}};
// Entry i feeds field i of cCamposValoresRecibo, so the positions must stay in step with that
// list. The entries with registro 1 need a second summary record; when a statement has just one,
// valorRecibo gives zeros for them.
constexpr FonteValor cFONTES_B[9] = {{'P', 1, 29, true}, {'P', 0, 30, false}, {}, {}, {'P', 0, 29, true},
                                     {'C', 1, 29, true}, {},                  {}, {'C', 0, 29, true}};

std::string valorRecibo(const FonteValor& f, const RegistrosEntrega& registros) {
    if (!f.contribuicao) return std::string(cZEROS_VALOR);
    const auto& lista = f.contribuicao == 'P' ? registros.r15 : registros.r25;
    // No summary record of that kind: zeros.
    if (static_cast<std::size_t>(f.registro) >= lista.size()) return std::string(cZEROS_VALOR);
    // The stored bytes themselves are returned. The number is parsed only for the test below, so a
    // copied amount is never reformatted or rounded on its way to the receipt.
    std::string campo = campoBruto(layoutRegistro(FamiliaRegistro::LinhaFicha), lista[f.registro], campoLinha(f.linha));
    // An amount that cannot be read parses as zero, fails this test and is also replaced by zeros.
    if (f.quandoPositivo && !(valorCampo(campo) > Decimal())) return std::string(cZEROS_VALOR);
    return campo;
}

// Sets a field from bytes of the converted statement part.
void campo(MontadorRegistro& m, std::string_view nome, std::string_view bytes) { m.campo(nome, deWindows1252(bytes)); }

// Builds REC1 from R01 and R02. Constants go straight to the builder, while values cut from the
// statement pass through campo, which first converts their Windows-1252 bytes to the program's
// text.
std::string registroRecibo1(const RegistrosEntrega& r) {
    const LayoutRegistro& r01 = layoutRegistro(FamiliaRegistro::DadosIniciais);
    const LayoutRegistro& r02 = layoutRegistro(FamiliaRegistro::DadosCadastrais);
    MontadorRegistro m(layoutEntrega(FamiliaEntrega::ReciboCabecalho));
    m.campo(cCampoTipo, S_Zivuda::cTipoHeaderRecibo);
    campo(m, "CNPJ", campoBruto(r02, r.R02, "CNPJ"));
    campo(m, "Periodicidade", campoBruto(r01, r.R01, "Periodicidade"));
    campo(m, "NomeEmpresarial", campoBruto(r02, r.R02, "NomeEmpresarial"));
    // Copied as stored, year first (AAAAMM). The delivery header turns the same field round to
    // MMAAAA, and the dates below differ from the header's in the same way.
    campo(m, "AnoTrimestre", campoBruto(r01, r.R01, "MesAno"));
    campo(m, "TipoDemonstrativo", campoBruto(r01, r.R01, "Tipo"));
    campo(m, "SituacaoEspecial", campoBruto(r01, r.R01, "SituacaoEspecial"));
    campo(m, "DataDoEvento", campoBruto(r01, r.R01, "DataSituacaoEspecial"));
    campo(m, "Desenquadramento", campoBruto(r01, r.R01, "Desenquadramento"));
    campo(m, "DataDoDesenquadramento", campoBruto(r01, r.R01, "DataDesenquadramento"));
    campo(m, "PeriodoInicial", campoBruto(r01, r.R01, "PeriodoInicial"));
    campo(m, "PeriodoFinal", campoBruto(r01, r.R01, "PeriodoFinal"));
    return m.bytes();
}

std::string registroRecibo2(const RegistrosEntrega& r) {
    MontadorRegistro m(layoutEntrega(FamiliaEntrega::ReciboValores));
    m.campo(cCampoTipo, S_Zivuda::cTipoRegistro2Recibo);
    // Any letter but "A" takes the second table, and so does a statement without R15 records,
    // whose letter is 0. Its 'P' entries then give zeros, while the 'C' entries still read the R25
    // records.
    const FonteValor* fontes = r.letraResumo == 'A' ? cFONTES_A : cFONTES_B;
    for (int i = 0; i < 9; ++i) campo(m, cCamposValoresRecibo[i], valorRecibo(fontes[i], r));
    return m.bytes();
}

std::string registroRecibo3(const RegistrosEntrega& r) {
    // R03 as it stands, under its own type.
    std::string rec3 = r.R03;
    // The new type has to be four characters long as well, or every field after it would move out
    // of its place.
    rec3.replace(0, 4, S_Zivuda::cTipoRegistro3Recibo);
    return rec3;
}

// The accumulated value comes in from the caller because it exists only once the three receipt
// records before this one have been sealed.
std::string registroTraillerRecibo(const RegistrosEntrega& r, std::string_view acumulado) {
    MontadorRegistro m(layoutEntrega(FamiliaEntrega::ReciboTrailler));
    m.campo(cCampoTipo, S_Zivuda::cTipoTraillerRecibo);
    campo(m, "CNPJ", campoBruto(layoutRegistro(FamiliaRegistro::DadosCadastrais), r.R02, "CNPJ"));
    m.campo("QuantidadeRegistrosRecibo", cQUANTIDADE_REGISTROS_RECIBO);
    m.campo("ValorAcumulado", acumulado);
    return m.bytes();
}

// "dd/mm/aaaa" (or any form with eight digits) as ddMMyyyy; "" when it does not hold a date.
std::string dataVersaoCabecalho(std::string_view dataIni) {
    std::string d;
    // Only the number of digits is tested: "01/02/2012" gives "01022012", while "1/2/2012" has six
    // digits and gives "". The cast is needed because isdigit is undefined for negative char
    // values, which accented bytes can be.
    for (char c : dataIni)
        if (std::isdigit(static_cast<unsigned char>(c))) d += c;
    return d.size() == 8 ? d : std::string();
}

}  // namespace

// ---------------------------------------------------------------- shared by writer, validator, receipt

bool lerBytesArquivo(const std::string& caminho, std::string& bytes) { return Tabelas::lerBytes(caminho, bytes); }

RegistrosEntrega separarRegistros(std::string_view bytes) {
    // The records are views, so the caller must keep the text alive and unchanged while it uses
    // them. An empty line is kept as an empty record: "A", CR LF, CR LF, "B", CR LF gives three
    // records, which matters because R01 to R03 are found by position.
    RegistrosEntrega r;
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = bytes.find(cCRLF, inicio)) != std::string_view::npos; inicio = fim + 2)
        r.linhas.push_back(bytes.substr(inicio, fim - inicio));
    return r;
}

std::string ajustado(std::string_view registro, std::size_t largura) {
    std::string r(registro.substr(0, std::min(registro.size(), largura)));
    // After the cut this can only lengthen, so the result has exactly the asked width: "AB" at
    // width 4 becomes "AB" and two blanks.
    r.resize(largura, ' ');
    return r;
}

Decimal valorCampo(std::string_view campo14) {
    // Reading takes two steps, from the record's form to plain text and then to a number. A
    // failure in either gives zero, so a caller cannot tell an unreadable field from a true zero.
    auto texto = converterValorRegistro(campo14);
    if (!texto) return Decimal();
    auto valor = Decimal::ler(*texto);
    return valor ? *valor : Decimal();
}

void RegistrosEntrega::prepararDemonstrativo() {
    // The first three records are taken by position, without a look at their type. A missing one
    // becomes all blanks, so fields can still be cut from it.
    R01 = ajustado(linhas.size() > 0 ? linhas[0] : std::string_view(), 96);
    R02 = ajustado(linhas.size() > 1 ? linhas[1] : std::string_view(), 670);
    R03 = ajustado(linhas.size() > 2 ? linhas[2] : std::string_view(), 631);
    for (auto l : linhas) {
        // Records are appended without clearing the lists, so this must run once for each object;
        // a second run would hold every summary record twice.
        if (l.substr(0, 3) == "R15") r15.push_back(ajustado(l, 508));
        else if (l.substr(0, 3) == "R25") r25.push_back(ajustado(l, 508));
    }
    // Reading the fourth character is within bounds even for a short record, since ajustado has
    // already brought it to 508 characters.
    letraResumo = r15.empty() ? '\0' : r15.front()[3];
}

// ---------------------------------------------------------------- P_DemonstrativoEntrega

std::string P_DemonstrativoEntrega::gerarBCM(const std::string& strArquivoOrigem, Decimal& valor) {
    // Cleared before anything that can fail, so a file that cannot be read or does not pass its
    // check leaves zero.
    valor = Decimal();
    return protegido("P_DemonstrativoEntrega - gerarBCM", std::string(), [&] {
        std::string texto;
        if (arquivo().lerArquivo(strArquivoOrigem, texto) != 0 || !arquivo().validaAssinaturaDemonstrativo(texto))
            return std::string();
        // Kept in a named variable because the records cut from it below are views into it and
        // must not outlive it.
        const std::string bytes = paraWindows1252(arquivo().extrairConteudoArquivo(texto));
        RegistrosEntrega registros = separarRegistros(bytes);
        registros.prepararDemonstrativo();
        return calcularBCM(registros, valor);
    });
}

std::string P_DemonstrativoEntrega::cabecalhoEntrega(const RegistrosEntrega& r, const std::string& numeroRecibo,
                                                     const std::string& codigoBCM, const Decimal& valorBCM,
                                                     const std::string& dataVersao) const {
    const LayoutRegistro& r01 = layoutRegistro(FamiliaRegistro::DadosIniciais);
    const LayoutRegistro& r02 = layoutRegistro(FamiliaRegistro::DadosCadastrais);
    const LayoutRegistro& r03 = layoutRegistro(FamiliaRegistro::RepresentanteResponsavel);
    const std::string periodicidade = campoBruto(r01, r.R01, "Periodicidade");
    const std::string mesAno = campoBruto(r01, r.R01, "MesAno");
    const std::string cnpj = campoBruto(r02, r.R02, "CNPJ");
    const std::string dv = CalculaDVRecibo(numeroRecibo);

    MontadorRegistro m(layoutEntrega(FamiliaEntrega::Cabecalho));
    m.campo("Sigla", mIdentidade.sigla);
    // MesAno is stored as AAAAMM, so "201204" gives "2012".
    m.campo("Ano", mesAno.substr(0, 4));
    m.campo("CodigoDemonstrativo", periodicidade == cPERIODICIDADE_MENSAL     ? S_Zivuda::cCodigoDoDemonstrativoMensal
                                   : periodicidade == cPERIODICIDADE_SEMESTRAL ? S_Zivuda::cCodigoDoDemonstrativoSemestral
                                                                               : std::string_view("0000"));
    campo(m, "Tipo", campoBruto(r01, r.R01, "Tipo"));
    campo(m, "CNPJ", cnpj);
    m.campo("TipoNI", S_Zivuda::cTipoNI);
    m.campo("Versao", mIdentidade.versao);
    // Cut while still in Windows-1252, where each character is one byte, so the cut cannot split
    // an accented letter. The uncut name goes into NomeEmpresarial further down.
    campo(m, "NomeEmpresarialResumido", campoBruto(r02, r.R02, "NomeEmpresarial").substr(0, 60));
    campo(m, "UF", campoBruto(r02, r.R02, "UF"));
    m.campo("NumeroRecibo", numeroRecibo);
    m.campo("IndicadorCertificacao", S_Zivuda::cIndicadorCertificacao);
    campo(m, "SituacaoEspecial", campoBruto(r01, r.R01, "SituacaoEspecial"));
    campo(m, "CPFRepresentante", campoBruto(r03, r.R03, "CPFRepresentante"));
    m.campo("MesAno", S_Calendario::converteAAAAMMemMMAAAA(mesAno));
    // The statement layout and the header layout spell this field differently; the two names are
    // not interchangeable.
    campo(m, "NumeroReciboRetificado", campoBruto(r01, r.R01, "NumeroReciboRetificador"));
    // Dates are stored year first and the header wants the day first: 20120401 becomes 01042012.
    for (auto [destino, origem] : {std::pair{"DataSituacaoEspecial", "DataSituacaoEspecial"},
                                   std::pair{"PeriodoInicial", "PeriodoInicial"}, std::pair{"PeriodoFinal", "PeriodoFinal"}})
        m.campo(destino, S_Calendario::converteAAAAMMDDemDDMMAAAA(campoBruto(r01, r.R01, origem)));
    m.campo("BCM", valorBCM.arredondado(2).formatar(2));
    m.campo("NumeroNotificacaoMulta", gerarNumeroNotificacao(numeroRecibo, cnpj));
    m.campo("DataVersao", dataVersao);
    // Without a full pair of sheets there is no code, and the field is given one blank.
    m.campo("FormulaBCM", codigoBCM.empty() ? std::string(" ") : codigoBCM);
    campo(m, "NomeEmpresarial", campoBruto(r02, r.R02, "NomeEmpresarial"));
    campo(m, "RegimeApuracao", campoBruto(r01, r.R01, "RegimeApuracao"));
    // Only the last two characters of the check digits are used; a shorter result leaves the field
    // empty.
    m.campo("DVRecibo", dv.size() >= 2 ? dv.substr(dv.size() - 2) : std::string());
    m.campo("VersaoDesenvolvimento", mIdentidade.versaoDesenvolvimento);
    // Every rejected field is logged before the exception is thrown, so the log shows all of them
    // and not just the first. When a delivery file is being written, gerarArquivoEntregaZOV turns
    // the exception into a message and a false result.
    if (!m.valido()) {
        for (const auto& f : m.falhas()) depurar("P_DemonstrativoEntrega - cabeçalho: " + f.descricao());
        throw std::runtime_error("cabeçalho do arquivo de entrega inválido");
    }
    return m.bytes();
}

std::string P_DemonstrativoEntrega::dataVersaoINI() {
    // Comes back empty unless the INI entry holds exactly eight digits. Both callers stop on an
    // empty date, so no header is built without one.
    return dataVersaoCabecalho(arquivo().LerINI(std::string(Programa::cSECAO_INI), "DATAVERSAO"));
}

std::string P_DemonstrativoEntrega::gerarRegistroCabecalho(std::string_view tipo, const std::string& R01,
                                                           const std::string& R02, const std::string& R03,
                                                           const std::string& numeroRecibo,
                                                           const std::string& strArquivoOrigem) {
    if (tipo != P_Demonstrativo::cTIPO_ARQUIVO_DEMONSTRATIVO) return {};
    return protegido("P_DemonstrativoEntrega - gerarRegistroCabecalho", std::string(), [&] {
        const std::string data = dataVersaoINI();
        if (data.empty()) return std::string();
        RegistrosEntrega r;
        // Converted before being fitted, because the widths count Windows-1252 bytes: fitting the
        // text first could give a record of another length.
        r.R01 = ajustado(paraWindows1252(R01), 96);
        r.R02 = ajustado(paraWindows1252(R02), 670);
        r.R03 = ajustado(paraWindows1252(R03), 631);
        Decimal valor;
        // The three records come from the arguments, but the penalty base needs the line sheets
        // and is therefore worked out from the stored file, which gerarBCM reads and checks
        // itself.
        const std::string codigo = gerarBCM(strArquivoOrigem, valor);
        return deWindows1252(cabecalhoEntrega(r, numeroRecibo, codigo, valor, data));
    });
}

bool P_DemonstrativoEntrega::gerarArquivoEntregaZOV(const std::string& strArquivoOrigem,
                                                    const std::string& strArquivoDestino, IJanelaProgresso& progresso,
                                                    const Colecao<std::shared_ptr<E_Parametros>>& colParametros) {
    // Whole-number division: step 3 gives 300 / 23 = 13 and step 23 gives 100. Steps above 23 are
    // held at 100.
    auto passo = [&](int k) { progresso.progresso(std::min(k, cPASSOS) * 100 / cPASSOS, 100); };
    passo(0);
    bool ok = false;
    try {
        ok = escreverArquivoEntrega(strArquivoOrigem, strArquivoDestino, passo, colParametros);
    } catch (const std::exception& e) {
        depurar(rotuloErro("P_DemonstrativoEntrega - gerarArquivoEntregaZOV", 1000, e.what(), "zezav"));
        mensagem(S_Mensagem::obtemCodigoErroPorNumeroErroVB(1000), Botao::cOK_APENAS);
        ok = false;
    }
    // Takes the bar back to zero on every failure, both the plain false returns of
    // escreverArquivoEntrega and the exceptions caught above.
    if (!ok) progresso.progresso(0, 100);
    return ok;
}

bool P_DemonstrativoEntrega::escreverArquivoEntrega(const std::string& origem, const std::string& destino,
                                                    const std::function<void(int)>& passo,
                                                    const Colecao<std::shared_ptr<E_Parametros>>& parametros) {
    // 1-2. The stored file, refused when it cannot be read or fails its check value: a damaged
    // statement is never sealed into a valid-looking delivery file.
    std::string texto;
    if (int erro = arquivo().lerArquivo(origem, texto); erro != 0) {
        mensagem(S_Mensagem::obtemCodigoErroPorNumeroErroVB(erro), Botao::cOK_APENAS);
        return false;
    }
    passo(1);
    if (!arquivo().validaAssinaturaDemonstrativo(texto)) {
        mensagem("005146", Botao::cCRITICO, origem);
        return false;
    }
    std::string conteudo = arquivo().extrairConteudoArquivo(texto);
    passo(2);
    // 3-4. Record count; upper case without accents, as the file's bytes.
    int quantidade = std::stoi(S_Zivuda::QuantidadeRegistros(conteudo));
    passo(3);
    const std::string demonstrativo = paraWindows1252(S_Zivuda::TiraAcentos(conteudo));
    // A separate copy, because this text grows below. The records in registros are views into
    // demonstrativo, which stays untouched; appending to that string instead could move its buffer
    // and leave them dangling.
    std::string parte = demonstrativo;
    passo(4);
    // 5-6. R01, R02, R03 and the summary records.
    RegistrosEntrega registros = separarRegistros(demonstrativo);
    registros.prepararDemonstrativo();
    passo(5);
    passo(6);
    // 7-9. One parameter record per month, then the closing record.
    for (int i = 1; i <= parametros.Count(); ++i) {
        const auto& p = parametros.Item(i);
        MontadorRegistro rpar(layoutEntrega(FamiliaEntrega::Parametros));
        rpar.campo(cCampoTipo, S_Zivuda::cTipoParametro).campo("Mes", p->Mes()).campo("ListaParametros", p->ListaParametros());
        // Thrown while everything is still in memory, so a bad parameter record leaves the
        // destination as it was.
        if (!rpar.valido()) throw std::runtime_error("registro de parâmetros inválido: " + rpar.falhas().front().descricao());
        parte += rpar.bytes();
        parte += cCRLF;
        ++quantidade;
    }
    passo(7);
    MontadorRegistro t9(layoutEntrega(FamiliaEntrega::Encerramento));
    t9.campo(cCampoTipo, S_Zivuda::cCodigoEncerramento).campo("QuantidadeRegistros", std::to_string(quantidade));
    if (!t9.valido()) throw std::runtime_error("registro de encerramento inválido: " + t9.falhas().front().descricao());
    passo(8);
    parte += t9.bytes();
    parte += cCRLF;
    passo(9);
    // 10. Seal the statement part with a new chain: its value after T9 is the receipt number.
    std::uint32_t acumulado = 0;
    // The statement part must be complete by now, since bytes added later would not be covered by
    // the chain. The accumulator is kept as this call leaves it and carries on into the receipt
    // records.
    const std::string numeroRecibo = S_Zivuda::CalcularHashCodeAcumuladoBytes(parte, acumulado);
    passo(10);
    // 11-13. The header, sealed over the file's short name, in front. Without the table date
    // nothing is written (the INI service has shown its message).
    const std::string data = dataVersaoINI();
    if (data.empty()) return false;
    Decimal valorBCM;
    const std::string codigoBCM = calcularBCM(registros, valorBCM);
    // The header stands first in the file but can be built only now, because it carries the
    // receipt number that sealing the statement part has just produced.
    const std::string cabecalho = cabecalhoEntrega(registros, numeroRecibo, codigoBCM, valorBCM, data);
    passo(11);
    // A separate accumulator, so that sealing the header does not disturb the chain that runs from
    // the statement part to the receipt. The short file name enters the header's check value but
    // is not written, which ties that value to the name of the destination.
    std::uint32_t descartavel = 0;
    std::string arquivoTexto = cabecalho +
                               S_Zivuda::calculaHashcodeBytes(paraWindows1252(S_Zivuda::NomeArquivoDOS(destino)) + cabecalho,
                                                              descartavel) +
                               std::string(cCRLF);
    passo(12);
    arquivoTexto += parte;
    passo(13);
    // 14-17. The receipt records, sealed on the same chain.
    std::string recibo = registroRecibo1(registros) + std::string(cCRLF);
    passo(14);
    recibo += registroRecibo2(registros) + std::string(cCRLF);
    passo(15);
    recibo += registroRecibo3(registros) + std::string(cCRLF);
    passo(16);
    // Goes on from the value the statement part left, so the result depends on the statement as
    // well as on the three receipt records. It has to run after the statement part is sealed and
    // before R9 is built.
    const std::string acumuladoRecibo = S_Zivuda::CalcularHashCodeAcumuladoBytes(recibo, acumulado);
    passo(17);
    // 18-21. R9 with its own value only.
    const std::string r9 = registroTraillerRecibo(registros, acumuladoRecibo);
    passo(18);
    // Back to zero, so that R9's check value does not depend on what sealing the header left
    // behind.
    descartavel = 0;
    recibo += r9 + S_Zivuda::calculaHashcodeBytes(r9, descartavel) + std::string(cCRLF);
    passo(19);
    passo(20);
    arquivoTexto += recibo;
    passo(21);
    // 22. Written whole, replacing any file of that name.
    const int gravado = arquivo().gravarArquivo(deWindows1252(arquivoTexto), destino);
    if (gravado == -1) {
        mensagem("990061", Botao::cCRITICO);
        return false;
    }
    if (gravado != 0) return false;
    passo(22);
    // 23. Checked again as a reader would; a file that fails is removed.
    std::string versao, cnpj, nome;
    // The three strings are only outputs the call asks for; what counts here is its result.
    if (!ValidaDemonstrativoGravadoZOV(destino, versao, cnpj, nome)) {
        mensagem("999940", Botao::cINFORMACAO);
        arquivo().excluirArquivo(destino);
        return false;
    }
    passo(23);
    // The periodicity only selects the closing message; by now the file has been written and has
    // passed its check.
    const bool semestral = campoBruto(layoutRegistro(FamiliaRegistro::DadosIniciais), registros.R01, "Periodicidade") ==
                           cPERIODICIDADE_SEMESTRAL;
    if (semestral) mensagem("005142", Botao::cINFORMACAO);
    else mensagem("005140", Botao::cINFORMACAO);
    return true;
}

}  // namespace zezav
