// The structure check of an import file (phase I).

#include "import/ChecagemEstrutura.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "core/Programa.h"
#include "core/S_Mensagem.h"
#include "core/S_Zivuda.h"
#include "delivery/LayoutsEntrega.h"
#include "import/ArquivoImportacao.h"
#include "import/ChecagemRegistro.h"
#include "import/ChecagensListaCredito.h"
#include "import/P_DemonstrativoImportacao.h"
#include "model/estrutura/S_Ficha.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "reference/S_UF.h"
#include "statement/LayoutsDemonstrativo.h"
#include "statement/P_Demonstrativo.h"
#include "servicos/F_Servicos.h"

namespace zezav {

namespace {

// Walks an import file record by record, checks its structure against the record layouts and adds
// an item to the caller's list for what does not fit. The header is read first and kept, because
// later records are compared with it. despachar then picks the check of each record by its leading
// characters, and the R01 record also runs through a table of field rules. Counters, seen keys and
// the kept R01 text build up on the way, so the closing checks and the generated file name have to
// come after the last record. An exception ends the walk with one general item, and the result is
// true only when the list ends up empty.
constexpr std::string_view cTIPO_HEADER = "HEADER";
// Layout versions the import accepts.
constexpr std::string_view cVERSOES_LEIAUTE = "|100|110|120|130|200|210|220|230|240|";
// The special situation "none" and the entity type "none", in their two-digit form.
constexpr std::string_view cSEM_SITUACAO = "00";

// A line in the file is longer than its layout: the verification value follows the described
// fields and is not one of them. Compare line lengths with this sum, and field positions with
// largura alone.
int comprimento(const LayoutRegistro& l) { return l.largura() + cTAMANHO_VALOR_VERIFICACAO; }
int comprimento(FamiliaRegistro f) { return comprimento(layoutRegistro(f)); }

// Field order of a field: its place in its record's description ("01" the first field).
std::string ordemDe(const LayoutRegistro& l, std::string_view nome) { return ordemCampo(l.indice(nome) + 1); }

// The name has to exist in the layout. A misspelt one is a programming error, not a fault of the
// file, so it throws; inside executar that ends the whole check with item 900730 instead of an
// item for the field.
std::string_view campoDe(const LayoutRegistro& l, std::string_view registro, std::string_view nome) {
    const CampoRegistro* c = l.campo(nome);
    if (!c) throw std::invalid_argument("campo sem descrição: " + std::string(nome));
    return campoRegistro(registro, static_cast<std::size_t>(c->posicao), static_cast<std::size_t>(c->largura));
}

// A text read as a whole number, when it is one (blanks around allowed).
std::optional<long> inteiro(std::string_view t) {
    t = apararBrancos(t);
    // At most nine characters pass, which keeps stol within a 32-bit long: 999999999 fits, while
    // ten digits might not. Longer digit strings therefore count as no number at all.
    if (!ehTextoNumerico(t) || t.size() > 9) return std::nullopt;
    return std::stol(std::string(t));
}

// ---------------------------------------------------------------- the catalogue

const std::vector<TipoRegistroCatalogo>& catalogo() {
    // Built on the first call and never changed afterwards. despachar keeps pointers to the
    // elements, so nothing may be added to or removed from this vector later.
    static const std::vector<TipoRegistroCatalogo> c = [] {
        using F = S_Ficha;
        using Rg = RegraTipoRegistro;
        // A sheet's record type is derived from its code by tipoRegistroFicha; only the rule is
        // chosen here. A sheet marked FamiliaFicha must also have a case in regraFamilia,
        // otherwise its first record throws and stops the check.
        const std::vector<std::pair<std::string_view, Rg>> fichas = {
            {F::cDadosIniciais, Rg::DadosIniciais},
            {F::cDadosCadastrais, Rg::DadosCadastrais},
            {F::cDadosRepresentanteResponsavel, Rg::Representante},
            {F::cCadastroProdutosAliquotasDiferenciadas, Rg::FamiliaFicha},
            {F::cCadastroProdutosAliquotasDiferenciadasSubst, Rg::FamiliaFicha},
            {F::cCadastroProdutosUnidadeDeProduto, Rg::FamiliaFicha},
            {F::cCadastroProdutosUnidadeDeProdutoSubst, Rg::FamiliaFicha},
            {F::cApuracaoPISNaoCumulativoMercadoInterno, Rg::FamiliaFicha},
            {F::cApuracaoPISNaoCumulativoImportacao, Rg::FamiliaFicha},
            {F::cCalculoPISNaoCumulativoIncidenciaTotal, Rg::FamiliaFicha},
            {F::cCalculoPISNaoCumulativoIncidenciaParcial, Rg::FamiliaFicha},
            {F::cCalculoPISCumulativo, Rg::FamiliaFicha},
            {F::cCalculoPISInstituicoes, Rg::FamiliaFicha},
            {F::cCalculoPISEntidades, Rg::FamiliaFicha},
            {F::cResumoPisCumulativo, Rg::FamiliaFicha},
            {F::cResumoPisNaoCumulativo, Rg::FamiliaFicha},
            {F::cApuracaoCofinsNaoCumulativoMercadoInterno, Rg::FamiliaFicha},
            {F::cApuracaoCofinsNaoCumulativoImportacao, Rg::FamiliaFicha},
            {F::cCalculoCofinsNaoCumulativoIncidenciaTotal, Rg::FamiliaFicha},
            {F::cCalculoCofinsNaoCumulativoIncidenciaParcial, Rg::FamiliaFicha},
            {F::cCalculoCofinsCumulativo, Rg::FamiliaFicha},
            {F::cCalculoCofinsInstituicoes, Rg::FamiliaFicha},
            {F::cCalculoCofinsEntidades, Rg::FamiliaFicha},
            {F::cResumoCofinsCumulativo, Rg::FamiliaFicha},
            {F::cResumoCofinsNaoCumulativo, Rg::FamiliaFicha},
            {F::cCalculoPISAliquotasDiferenciadas, Rg::FamiliaFicha},
            {F::cCalculoPISAliquotasDiferenciadasSubstituto, Rg::FamiliaFicha},
            {F::cCalculoPISAliquotasUnidade, Rg::FamiliaFicha},
            {F::cCalculoPISAliquotasUnidadeSubstituto, Rg::FamiliaFicha},
            {F::cCalculoCofinsAliquotasDiferenciadas, Rg::FamiliaFicha},
            {F::cCalculoCofinsAliquotasDiferenciadasSubstituto, Rg::FamiliaFicha},
            {F::cCalculoCofinsAliquotasUnidade, Rg::FamiliaFicha},
            {F::cCalculoCofinsAliquotasUnidadeSubstituto, Rg::FamiliaFicha},
            {F::cControleDiferimentoAdicionadosPis, Rg::FamiliaFicha},
            {F::cControleDiferimentoDiferidosPis, Rg::FamiliaFicha},
            {F::cCreditosPisNaoCumulativo, Rg::FamiliaFicha},
            {F::cCreditosPisSucedidasNaoCumulativo, Rg::FamiliaFicha},
            {F::cControleDiferimentoAdicionadosCofins, Rg::FamiliaFicha},
            {F::cControleDiferimentoDiferidosCofins, Rg::FamiliaFicha},
            {F::cCreditosCofinsNaoCumulativo, Rg::FamiliaFicha},
            {F::cCreditosCofinsSucedidasNaoCumulativo, Rg::FamiliaFicha},
            // Of the balances only the transferred and deferred ones; those at 31 December
            // (26B to 29B) are records of no known type.
            {F::SaldosCreditosTransferidosPis, Rg::FamiliaFicha},
            {F::SaldosContribuicoesCreditosDiferidosPis, Rg::FamiliaFicha},
            {F::SaldosCreditosTransferidosCofins, Rg::FamiliaFicha},
            {F::SaldosContribuicoesCreditosDiferidosCofins, Rg::FamiliaFicha},
            {F::cControlePisNaoCumulativo, Rg::ControleCredito},
            {F::cControleCofinsNaoCumulativo, Rg::ControleCredito},
            {F::cDemonstrativoPisCofinsRetidosFonte, Rg::Retido},
        };
        std::vector<TipoRegistroCatalogo> r;
        for (const auto& [ficha, regra] : fichas) r.push_back({tipoRegistroFicha(ficha), ficha, regra});
        return r;
    }();
    return c;
}

// A family of sheet records: its length in the file, the fields of its key and the field order
// its repeated-key item names.
struct ChaveFamilia {
    std::string_view campo;
    int largura = 0;  // the first characters of the field only; 0 for all of it
};
// The key fields and the text in ordem are kept in step by hand: ordem is what the user reads as
// the place of the repeated key, so a change to chave needs the same change there.
struct RegraFamilia {
    const LayoutRegistro* leiaute;
    std::vector<ChaveFamilia> chave;
    std::string_view ordem;
};

// Chooses the key from the family of the sheet, and for credit lists from the sheet itself as
// well. The result points to the layout instead of copying it, so the layout has to outlive the
// rule.
RegraFamilia regraFamilia(std::string_view ficha) {
    const FamiliaRegistro f = familiaRegistroPorFicha(ficha);
    const LayoutRegistro* l = &layoutRegistro(f);
    switch (f) {
    case FamiliaRegistro::CadastroProduto: return {l, {{"Codigo"}}, "02"};
    case FamiliaRegistro::LinhaFicha: return {l, {{"Coluna"}}, "03"};
    case FamiliaRegistro::CalculoProduto: return {l, {{"Codigo"}}, "02"};
    case FamiliaRegistro::ListaCredito: {
        // Credits of succeeded companies are keyed by the company too (its CNPJ root).
        for (auto s : {S_Ficha::cCreditosPisSucedidasNaoCumulativo, S_Ficha::cCreditosCofinsSucedidasNaoCumulativo,
                       S_Ficha::SaldosCreditosTransferidosPis, S_Ficha::SaldosContribuicoesCreditosDiferidosPis,
                       S_Ficha::SaldosCreditosTransferidosCofins, S_Ficha::SaldosContribuicoesCreditosDiferidosCofins})
            if (ficha == s)
                return {l, {{"CNPJSucedida", S_CNPJ::TamanhoNucleo}, {"Mes"}, {"Ano"}, {"CodTipoCredito"}}, "02, 03, 05 e 08"};
        // The other credit lists have no company field in the key: the same month, year and credit
        // type may occur once per record type. For the sheets above, two records whose CNPJ
        // differs only after the root still count as the same key.
        return {l, {{"Mes"}, {"Ano"}, {"CodTipoCredito"}}, "02, 03 e 08"};
    }
    // Reached by a sheet whose family has its own branch in despachar or none at all. The
    // exception surfaces in executar as item 900730.
    default: throw std::logic_error("ficha sem família de registros: " + std::string(ficha));
    }
}

// Joins the pieces without a separator. This stays unambiguous because each field is cut at a
// fixed place and width, so a given position in the key belongs to one field; a field of varying
// width would need a separator.
std::string chaveRegistro(const LayoutRegistro& l, std::string_view registro, const std::vector<ChaveFamilia>& campos) {
    std::string chave;
    for (const auto& c : campos) {
        std::string_view v = campoDe(l, registro, c.campo);
        // substr with a length beyond the end just returns what there is, so a short field gives a
        // short piece and no exception.
        if (c.largura > 0) v = v.substr(0, static_cast<std::size_t>(c.largura));
        chave += v;
    }
    return chave;
}

// ---------------------------------------------------------------- the run

class ChecagemEstrutura;

// A rule of record R01: its name, the field it reports on, its code, its condition and the
// rules a failure leaves out. A condition may report items of its own (the period-end rule).
struct RegraR01 {
    std::string_view regra;
    std::string_view campo;
    std::string_view codigo;
    // Takes the checker as non-const because some conditions do more than answer: 6d adds its own
    // items and 8a and 8b set the situation key.
    bool (*falha)(ChecagemEstrutura&);
    // Names are matched as text against regra, so renaming a rule means changing each list that
    // mentions it. A skip only has an effect on rules that stand later in the table.
    std::vector<std::string_view> pula = {};
};

// One object checks one file, once. The record number, text and types change with each record,
// while the counters, the key lists, the header and the R01 copy last for the whole run and are
// not reset, so a second executar on the same object would report repetitions that are not there.
class ChecagemEstrutura {
public:
    ChecagemEstrutura(const P_DemonstrativoImportacao& p, const ArquivoImportacao& arquivo, std::string_view nomeArquivo,
                      E_ListaPendenciasImportacao& lista, S_CNPJ& cnpj, S_UF& uf)
        : mP(p), mArquivo(arquivo), mLista(lista), mCNPJ(cnpj), mUF(uf),
          mCabecalhoLeiaute(layoutEntrega(FamiliaEntrega::Cabecalho)),
          mR01(layoutRegistro(FamiliaRegistro::DadosIniciais)) {
        // Only the last four characters decide, in capitals, so "x.dec" and "x.DEC" are both
        // delivery files. A name shorter than four characters is taken whole, since the
        // subtraction would otherwise wrap around. The flag switches on the statement code check
        // of the header and rules 3b and 3c.
        std::string ext(nomeArquivo.size() >= 4 ? nomeArquivo.substr(nomeArquivo.size() - 4) : nomeArquivo);
        for (char& c : ext)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        mDEC = ext == ".DEC";
        // The header buffer has its full width from the start, so fields can be read from it even
        // when no header was accepted. NUL characters do not equal ordinary text, so in that case
        // the comparisons of R01 with the header (2d, 4d and 7b) report a difference.
        mCabecalho.assign(static_cast<std::size_t>(mCabecalhoLeiaute.largura()), '\0');
    }

    bool executar(std::string& nomeArquivoGerado);

    // ------------------------------------------------ readings of the R01 rules
    std::string_view r01(std::string_view nome) const { return campoDe(mR01, mRegistro, nome); }
    // Dates are compared through this value: in AAAAMMDD form the numeric order is the calendar
    // order, so 20100228 is less than 20100301.
    ValorNumerico valorR01(std::string_view nome) const { return lerValorNumerico(r01(nome)); }
    std::string_view cabecalho(std::string_view nome) const { return campoDe(mCabecalhoLeiaute, mCabecalho, nome); }
    bool arquivoDEC() const { return mDEC; }
    S_CNPJ& servicoCNPJ() { return mCNPJ; }
    // The year and the month of MesAno as they stand.
    std::string_view anoR01() const { return r01("MesAno").substr(0, 4); }
    // MesAno is AAAAMM: 201003 gives year 2010 and month 03. The length test is needed because
    // substr throws when it starts beyond the end of the text; a short field gives an empty month,
    // which inteiro then has to refuse.
    std::string_view mesR01() const { return r01("MesAno").size() > 4 ? r01("MesAno").substr(4, 2) : std::string_view(); }
    // A valid calendar date, AAAAMMDD.
    bool dataValida(std::string_view data) const {
        // The calendar service takes DDMMAAAA, so the record's date is turned round first:
        // 20100315 becomes 15032010.
        return S_Calendario::ValidaData(S_Calendario::converteAAAAMMDDemDDMMAAAA(data));
    }
    // Whether the date lies in the month of assessment; nothing when the month or the year is
    // not a whole number (the record's field "04" has its item already).
    std::optional<bool> noMes(std::string_view data) const {
        // Both parts have to be numbers before the calendar service is asked. The empty result
        // means "cannot tell", and callers must not read it as "outside the month".
        if (!inteiro(mesR01()) || !inteiro(anoR01())) return std::nullopt;
        return S_Calendario::ValidaDataNoMes(S_Calendario::converteAAAAMMDDemDDMMAAAA(data), mesR01(), anoR01());
    }
    // An empty optional compared with false gives false, so a date is reported as outside the
    // month only when the month could be read. Writing this as a negation of noMes would change
    // that, because an optional converts to whether it holds a value.
    bool foraDoMes(std::string_view nome) const { return noMes(r01(nome)) == false; }
    // The month's last day as AAAAMMDD; nothing when the month or the year is not a whole
    // number (the record's field "04" has its item already).
    std::optional<std::string> ultimoDiaMes() const {
        const auto ano = inteiro(anoR01());
        // The year is limited to four digits before it is narrowed to int for the calendar
        // service.
        if (!ano || *ano < 1 || *ano > 9999 || !inteiro(mesR01())) return std::nullopt;
        // The day is appended to MesAno as text: 201202 and day 29 give 20120229. February depends
        // on the year, which is why the year is passed too.
        return std::string(r01("MesAno")) + S_Calendario::ObterUltimoDiaMes(mesR01(), static_cast<int>(*ano));
    }
    void pendenciaR01(std::string_view codigo, std::string_view campo) {
        pendencia(std::string(codigo), ordemDe(mR01, campo));
    }
    // Kept for the generated file name. Rules 8a and 8b both write it, so it always belongs to the
    // R01 record checked last.
    void chaveSituacao(std::string chave) { mChaveSituacao = std::move(chave); }

private:
    // An item of the current record, with the record type the items of this record carry.
    void pendencia(const std::string& codigo, const std::string& ordem) { pendencia(codigo, ordem, mTipoItem); }
    // The item gets the current mNumero, so whoever reports on another line, such as fechamento,
    // has to set mNumero first.
    void pendencia(const std::string& codigo, const std::string& ordem, const std::string& tipo) {
        mP.inserirPendenciaImportacao(mLista, codigo, mNumero, tipo, ordem);
    }

    void cabecalho();
    void despachar();
    void dadosIniciais();
    void dadosCadastrais();
    void representante();
    void familiaFicha(std::string_view ficha);
    void controleCredito();
    void retido();
    void encerramento();
    void fechamento();
    // The header's layout version as a number; the newest layout when it is none (the header's
    // field "08" has its item already).
    int versao() const {
        try {
            return versaoLeiaute(cabecalho("Versao"));
        } catch (const std::exception&) {
            return 240;
        }
    }
    // Tests a key against the key list of its record type and enters it when new.
    bool chaveRepetida(const std::string& chave) { return !mChaves[mTipo].insert(chave).second; }
    // An empty field order marks the item as one about the whole record. A wrong length does not
    // stop the other checks of the record.
    void comprimentoEsperado(int esperado) {
        if (static_cast<int>(mRegistro.size()) != esperado) pendencia("900110", "");
    }

    const P_DemonstrativoImportacao& mP;
    const ArquivoImportacao& mArquivo;
    E_ListaPendenciasImportacao& mLista;
    S_CNPJ& mCNPJ;
    S_UF& mUF;
    const LayoutRegistro& mCabecalhoLeiaute;
    const LayoutRegistro& mR01;
    bool mDEC = false;

    int mNumero = 1;
    // A view of the current line, replaced at each step. Text needed after the next read has to be
    // copied, as mR01Guardado and mCabecalho do.
    std::string_view mRegistro;
    std::string mTipo;      // the first four characters, blank-filled: the dispatch compares it
    std::string mTipoItem;  // the record type the items carry
    std::string mCabecalho;  // NUL characters until a header is accepted
    std::string mR01Guardado;
    std::string mChaveSituacao;
    // The number the closing record is compared with. An accepted header and closing records are
    // left out; everything else counts, including records of unknown type. Header, R01, R02, R03
    // and T9 give 3.
    int mContagem = 0;
    // Each counter serves twice: above 1 the repeated record gets item 900060, and at 0 fechamento
    // reports the record as not present with 900720.
    int mOcorrenciasR01 = 0, mOcorrenciasR02 = 0, mOcorrenciasR03 = 0, mOcorrenciasT9 = 0;
    // Keys seen per record type: a key is repeated exactly when an earlier record of the type
    // had the same key.
    std::unordered_map<std::string, std::unordered_set<std::string>> mChaves;
};

// ---------------------------------------------------------------- header

void ChecagemEstrutura::cabecalho() {
    const auto& l = mCabecalhoLeiaute;
    // The header does not go through despachar, which sets this type for other records, so it has
    // to be set before the first item is added.
    mTipoItem = cTIPO_HEADER;
    const auto ordem = [&](std::string_view nome) { return ordemDe(l, nome); };
    if (static_cast<int>(mRegistro.size()) != comprimento(l)) pendencia("900100", "");
    // The copy is given exactly the layout's width: with a layout of 100 characters, a line of 80
    // leaves 20 blanks at the end and a line of 110 loses its last 10. It must be filled before
    // the fields below are read, because they are read from the copy and not from the line.
    mCabecalho.assign(static_cast<std::size_t>(l.largura()), ' ');
    mCabecalho.replace(0, std::min(mRegistro.size(), mCabecalho.size()), mRegistro.substr(0, mCabecalho.size()));

    if (apararBrancos(cabecalho("Sigla")) != Programa::cSIGLA) pendencia("900690", ordem("Sigla"));
    const std::string_view cnpj = cabecalho("CNPJ");
    // The order matters: the check digits are only tested on text that is already numeric and of
    // full length.
    if (!ehTextoNumerico(cnpj) || apararBrancos(cnpj).size() != static_cast<std::size_t>(S_CNPJ::Tamanho) ||
        !S_CNPJ::Valida(cnpj))
        pendencia("900140", ordem("CNPJ"));
    // A year that is no number is a faulty field like an early one.
    const auto ano = inteiro(cabecalho("Ano"));
    if (!ano || *ano < 2008) pendencia("900140", ordem("Ano"));
    if (cabecalho("Tipo") != "1" && cabecalho("Tipo") != "0") pendencia("900140", ordem("Tipo"));
    if (cabecalho("TipoNI") != S_Zivuda::cTipoNI) pendencia("900140", ordem("TipoNI"));
    const std::string_view versao = cabecalho("Versao");
    // Two kinds of fault are kept apart. A version that is not three digits, or is 000, is a
    // faulty field (900140); a well-formed one that the import does not accept, such as 205, gets
    // 900690.
    if (ehTextoNumerico(versao) && apararBrancos(versao).size() == 3 && !lerValorNumerico(versao).zero()) {
        if (!pertenceLista(cVERSOES_LEIAUTE, versao)) pendencia("900690", ordem("Versao"));
    } else {
        pendencia("900140", ordem("Versao"));
    }
    if (!mUF.validarUF(cabecalho("UF"))) pendencia("999992", ordem("UF"));
    // Only delivery files are held to the two statement codes; with any other extension the field
    // is not looked at.
    if (mDEC && cabecalho("CodigoDemonstrativo") != S_Zivuda::cCodigoDoDemonstrativoSemestral &&
        cabecalho("CodigoDemonstrativo") != S_Zivuda::cCodigoDoDemonstrativoMensal)
        pendencia("900140", ordem("CodigoDemonstrativo"));
}

// ---------------------------------------------------------------- R01

using C = ChecagemEstrutura;

bool foraDaLista(std::string_view lista, std::string_view v) { return !pertenceLista(lista, v); }
// These two qualifications take the B cases of the period-end rule and may not choose inclusion in
// the Simples (15c).
bool qualificacaoImuneOuIsenta(C& c) { return c.r01("QualificacaoPJ") == "05" || c.r01("QualificacaoPJ") == "06"; }
bool comSituacao(C& c) { return c.r01("SituacaoEspecial") != cSEM_SITUACAO; }
// Splits qualification 06 in two. Entities of types 07, 08 and 13 may have no regime, no import
// credit option and no special rates, while the remaining types of that qualification have to
// state a regime.
bool entidadePrevidenciaPoupanca(C& c) { return pertenceLista("|07|08|13|", c.r01("TipoEntidade")); }

// The period-end rule: what PeriodoFinal must be, by the first case that applies.
struct CasoFimPeriodo {
    std::string_view caso;
    bool (*aplica)(C&);
    enum class Alvo { DiaAnteriorInclusao, UltimoDiaMes, DataDoCampo } alvo;
    std::string_view campoData;  // the date whose validity the case needs ("" for none)
    bool invalidaTambemCodigo;   // an invalid date gives the case's own item as well
    std::string_view codigo;
};

const std::vector<CasoFimPeriodo>& casosFimPeriodo() {
    using A = CasoFimPeriodo::Alvo;
    // Order is part of the rule. A2 takes what A1 left of the companies without a special
    // situation, so A3 need not test for one; A3 takes the rest of those that are neither immune
    // nor exempt, so B1 and B2 need not test the qualification. B2 accepts everything and has to
    // stay last.
    static const std::vector<CasoFimPeriodo> c = {
        // Inclusion in the Simples: the period ends the day before it.
        {"A1", [](C& c) { return !qualificacaoImuneOuIsenta(c) && !comSituacao(c) && c.r01("InclusaoSimples") == "1"; },
         A::DiaAnteriorInclusao, "DataInclusao", false, "900670"},
        {"A2", [](C& c) { return !qualificacaoImuneOuIsenta(c) && !comSituacao(c); }, A::UltimoDiaMes, "", false, "900650"},
        // A special situation: the period ends on its date.
        {"A3", [](C& c) { return !qualificacaoImuneOuIsenta(c); }, A::DataDoCampo, "DataSituacaoEspecial", false,
         "900680"},
        // Immune or exempt entity excluded from its status: the period ends on the exclusion.
        {"B1", [](C& c) { return c.r01("Desenquadramento") == "1"; }, A::DataDoCampo, "DataDesenquadramento", true,
         "900640"},
        {"B2", [](C&) { return true; }, A::UltimoDiaMes, "", false, "900650"},
    };
    return c;
}

// The day before an AAAAMMDD date, AAAAMMDD; nothing when the date names no day.
std::optional<std::string> diaAnterior(std::string_view data) {
    const auto a = inteiro(data.substr(0, 4)), m = inteiro(data.substr(4, 2)), d = inteiro(data.substr(6, 2));
    if (data.size() != 8 || !a || !m || !d) return std::nullopt;
    using namespace std::chrono;
    // The constructor accepts impossible dates such as 30 February, and ok() is what rejects them;
    // converting one to days without that test would quietly land on another date.
    const year_month_day dia{year{static_cast<int>(*a)}, month{static_cast<unsigned>(*m)}, day{static_cast<unsigned>(*d)}};
    if (!dia.ok()) return std::nullopt;
    // Going through a count of days carries over months and years: 20100301 becomes 20100228 and
    // 20100101 becomes 20091231.
    const year_month_day anterior{sys_days{dia} - days{1}};
    char t[16];
    std::snprintf(t, sizeof t, "%04d%02u%02u", static_cast<int>(anterior.year()), static_cast<unsigned>(anterior.month()),
                  static_cast<unsigned>(anterior.day()));
    return std::string(t);
}

// Finds the date PeriodoFinal must have and compares it. For a company included in the Simples on
// 20100315 with no special situation, case A1 expects 20100314, so a PeriodoFinal of 20100331 gets
// 900670. It reports for itself and returns false throughout, because the item's code depends on
// the case and the table entry 6d carries none.
bool regraFimPeriodo(C& c) {
    for (const auto& caso : casosFimPeriodo()) {
        if (!caso.aplica(c)) continue;
        std::optional<std::string> alvo;
        // Without a valid date there is nothing to compare with, so the date field gets the item.
        // Only case B1 reports its own 900640 on PeriodoFinal as well.
        if (!caso.campoData.empty() && !c.dataValida(c.r01(caso.campoData))) {
            c.pendenciaR01("900140", caso.campoData);
            if (caso.invalidaTambemCodigo) c.pendenciaR01(caso.codigo, "PeriodoFinal");
            return false;
        }
        switch (caso.alvo) {
        case CasoFimPeriodo::Alvo::DiaAnteriorInclusao:
            alvo = diaAnterior(c.r01(caso.campoData));
            // An inclusion date that names no day cannot end a period: the field is faulty.
            if (!alvo) {
                c.pendenciaR01("900140", caso.campoData);
                return false;
            }
            break;
        case CasoFimPeriodo::Alvo::UltimoDiaMes:
            alvo = c.ultimoDiaMes();
            if (!alvo) return false;  // no month to end (field "04" has its item)
            break;
        case CasoFimPeriodo::Alvo::DataDoCampo: alvo = std::string(c.r01(caso.campoData)); break;
        }
        // The comparison is numeric, on the value and not on the characters. alvo is set on each
        // path that gets here, since the switch returns when it has no date.
        if (c.valorR01("PeriodoFinal") != lerValorNumerico(*alvo)) c.pendenciaR01(caso.codigo, "PeriodoFinal");
        return false;
    }
    return false;
}

bool naoNumerico(C& c, std::string_view campo) { return !ehTextoNumerico(c.r01(campo)); }
// Blanks at the ends are not counted, so a field that is filled up with them fails: "20103 " in
// MesAno has five characters instead of six.
bool larguraAparada(C& c, std::string_view campo, std::size_t n) { return apararBrancos(c.r01(campo)).size() != n; }

// Options "19" to "22": the a, b and c rules of one field.
#define ZEZAV_OPCAO_ALIQUOTA(n, campo)                                                                             \
    {n "a", campo, "900140", [](C& c) { return foraDaLista("|0|1|2|", c.r01(campo)); }, {n "b", n "c"}},          \
    {n "b", campo, "900140",                                                                                       \
     [](C& c) { return c.r01(campo) != "0" && pertenceLista("|02|03|04|", c.r01("QualificacaoPJ")); }},            \
    {n "c", campo, "900220", [](C& c) {                                                                            \
         return c.r01(campo) != "0" && c.r01("QualificacaoPJ") == "06" && entidadePrevidenciaPoupanca(c);           \
     }}

// The rules run from top to bottom, and one failure may leave out later rules so that a single
// fault is not reported several times. A rule that was left out is not evaluated, so its own list
// does not apply either: 2a has to name both 2b and 2c, because a skipped 2b would not skip 2c.
// Keep these lists complete when adding a rule to a group.
const std::vector<RegraR01>& regrasR01() {
    static const std::vector<RegraR01> r = {
        // Company number: digits, valid, the header's.
        {"2a", "CNPJ", "900140", [](C& c) { return naoNumerico(c, "CNPJ"); }, {"2b", "2c"}},
        {"2b", "CNPJ", "900140", [](C& c) { return larguraAparada(c, "CNPJ", S_CNPJ::Tamanho); }, {"2c"}},
        {"2c", "CNPJ", "900140", [](C& c) { return !S_CNPJ::Valida(c.r01("CNPJ")); }},
        {"2d", "CNPJ", "900760", [](C& c) { return c.r01("CNPJ") != c.cabecalho("CNPJ"); }},
        // Periodicity, and in a delivery file the header's statement code.
        {"3a", "Periodicidade", "900140", [](C& c) { return c.r01("Periodicidade") != "1" && c.r01("Periodicidade") != "2"; }},
        {"3b", "Periodicidade", "900760",
         [](C& c) {
             // In a delivery file the header and the record have to agree: the monthly code goes
             // with periodicity 1 and, in 3c, the semester code with 2.
             return c.arquivoDEC() && c.cabecalho("CodigoDemonstrativo") == S_Zivuda::cCodigoDoDemonstrativoMensal &&
                    c.r01("Periodicidade") != "1";
         }},
        {"3c", "Periodicidade", "900760",
         [](C& c) {
             return c.arquivoDEC() && c.cabecalho("CodigoDemonstrativo") == S_Zivuda::cCodigoDoDemonstrativoSemestral &&
                    c.r01("Periodicidade") != "2";
         }},
        // Month of assessment: a month of a year the program covers, the header's year.
        {"4a", "MesAno", "900140", [](C& c) { return naoNumerico(c, "MesAno") || larguraAparada(c, "MesAno", 6); },
         {"4b", "4c"}},
        {"4b", "MesAno", "900140",
         [](C& c) {
             // The empty result is tested first, because the comparisons read the number. 201013
             // gives month 13 and fails, and the year is then not tested by 4c.
             const auto m = inteiro(c.mesR01());
             return !m || *m < 1 || *m > 12;
         },
         {"4c"}},
        {"4c", "MesAno", "900140", [](C& c) { return foraDaLista(listaAnosDemonstrativo(), c.anoR01()); }},
        {"4d", "MesAno", "900760", [](C& c) { return c.anoR01() != c.cabecalho("Ano"); }},
        // Period: dates of the month, in order, and the period-end rule.
        {"5a", "PeriodoInicial", "900140", [](C& c) { return !c.dataValida(c.r01("PeriodoInicial")); }, {"5b"}},
        {"5b", "PeriodoInicial", "900150", [](C& c) { return c.foraDoMes("PeriodoInicial"); }},
        {"6a", "PeriodoFinal", "900140", [](C& c) { return !c.dataValida(c.r01("PeriodoFinal")); }, {"6b", "6c", "6d"}},
        {"6b", "PeriodoFinal", "900150", [](C& c) { return c.foraDoMes("PeriodoFinal"); }, {"6c", "6d"}},
        {"6c", "PeriodoFinal", "900170", [](C& c) { return c.valorR01("PeriodoInicial") > c.valorR01("PeriodoFinal"); },
         {"6d"}},
        {"6d", "PeriodoFinal", "", regraFimPeriodo},
        // Statement type: original or rectifying, the header's.
        {"7a", "Tipo", "900140", [](C& c) { return c.r01("Tipo") != "0" && c.r01("Tipo") != "1"; }},
        {"7b", "Tipo", "900760", [](C& c) { return c.r01("Tipo") != c.cabecalho("Tipo"); }},
        // Special situation and its date.
        {"8a", "SituacaoEspecial", "900140",
         [](C& c) {
             // On failure 8b is skipped, so the key is cleared here. Otherwise a second R01 record
             // with a bad situation would keep the key of the first one in the file name.
             const bool falha = foraDaLista("|00|01|02|03|04|05|06|", c.r01("SituacaoEspecial"));
             if (falha) c.chaveSituacao("");
             return falha;
         },
         {"8b"}},
        {"8b", "SituacaoEspecial", "",
         [](C& c) {
             // Reads the number without testing it, which works only because 8a skips this rule
             // unless the field is one of the listed two-digit codes. It reports nothing: it runs
             // to set the key for the file name, which stays empty when the service knows no such
             // situation.
             const auto s = c.servicoCNPJ().obterSituacaoEspecialPorID(static_cast<int>(*inteiro(c.r01("SituacaoEspecial"))));
             c.chaveSituacao(s ? s->SituacaoEspecialSemFormatacao() : std::string());
             return false;
         }},
        {"9a", "DataSituacaoEspecial", "900190",
         [](C& c) { return comSituacao(c) && c.valorR01("DataSituacaoEspecial").zero(); }, {"9b", "9c"}},
        {"9b", "DataSituacaoEspecial", "900150", [](C& c) { return comSituacao(c) && c.foraDoMes("DataSituacaoEspecial"); },
         {"9c"}},
        {"9c", "DataSituacaoEspecial", "900170",
         [](C& c) { return comSituacao(c) && c.valorR01("DataSituacaoEspecial") < c.valorR01("PeriodoInicial"); }},
        {"9d", "DataSituacaoEspecial", "900140",
         [](C& c) { return !comSituacao(c) && !c.valorR01("DataSituacaoEspecial").zero(); }},
        // Exclusion from the immune or exempt status and its date.
        {"10a", "Desenquadramento", "900140", [](C& c) { return foraDaLista("|0|1|2|", c.r01("Desenquadramento")); }},
        {"11a", "DataDesenquadramento", "900140", [](C& c) { return naoNumerico(c, "DataDesenquadramento"); },
         {"11b", "11c", "11d", "11e", "11f"}},
        {"11b", "DataDesenquadramento", "900140", [](C& c) { return larguraAparada(c, "DataDesenquadramento", 8); },
         {"11c", "11d", "11e", "11f"}},
        {"11c", "DataDesenquadramento", "900190",
         [](C& c) { return c.r01("Desenquadramento") == "1" && c.valorR01("DataDesenquadramento").zero(); },
         {"11d", "11e"}},
        {"11d", "DataDesenquadramento", "900150",
         [](C& c) { return c.r01("Desenquadramento") == "1" && c.foraDoMes("DataDesenquadramento"); }, {"11e"}},
        {"11e", "DataDesenquadramento", "900170",
         [](C& c) {
             // An exclusion on the first day of the period passes, since only an earlier date
             // fails. The Simples inclusion is stricter: 16g also refuses the same day, as the
             // period would then end before it began.
             return c.r01("Desenquadramento") == "1" && c.valorR01("DataDesenquadramento") < c.valorR01("PeriodoInicial");
         }},
        {"11f", "DataDesenquadramento", "900140",
         [](C& c) { return c.r01("Desenquadramento") != "1" && !c.valorR01("DataDesenquadramento").zero(); }},
        // The receipt of the statement a rectifying one replaces.
        {"12a", "NumeroReciboRetificador", "900140",
         [](C& c) { return naoNumerico(c, "NumeroReciboRetificador") || larguraAparada(c, "NumeroReciboRetificador", 10); },
         {"12b"}},
        {"12b", "NumeroReciboRetificador", "900140",
         [](C& c) { return c.valorR01("Tipo").zero() && !c.valorR01("NumeroReciboRetificador").zero(); }},
        // Qualification and entity type.
        {"13a", "QualificacaoPJ", "900140", [](C& c) { return foraDaLista("|01|02|03|04|05|06|", c.r01("QualificacaoPJ")); }},
        {"14a", "TipoEntidade", "900140",
         [](C& c) { return foraDaLista("|00|01|02|03|04|05|06|07|08|09|10|11|12|13|", c.r01("TipoEntidade")); },
         {"14b", "14c", "14d"}},
        {"14b", "TipoEntidade", "900140",
         [](C& c) { return pertenceLista("|01|02|03|04|", c.r01("QualificacaoPJ")) && c.r01("TipoEntidade") != "00"; },
         {"14c", "14d"}},
        {"14c", "TipoEntidade", "900140",
         [](C& c) { return c.r01("QualificacaoPJ") == "05" && foraDaLista("|01|02|03|04|", c.r01("TipoEntidade")); },
         {"14d"}},
        {"14d", "TipoEntidade", "900140",
         [](C& c) {
             // Together 14b to 14d tie the entity type to the qualification: 01 to 04 need type
             // 00, 05 needs 01 to 04, and 06 needs 04 to 13. Type 04 is therefore valid for both
             // 05 and 06.
             return c.r01("QualificacaoPJ") == "06" &&
                    foraDaLista("|04|05|06|07|08|09|10|11|12|13|", c.r01("TipoEntidade"));
         }},
        // Simples: the option, and the inclusion date inside the month after the period start.
        {"15a", "InclusaoSimples", "900140", [](C& c) { return foraDaLista("|0|1|2|", c.r01("InclusaoSimples")); },
         {"15b", "15c"}},
        {"15b", "InclusaoSimples", "900250", [](C& c) { return c.r01("InclusaoSimples") != "0" && comSituacao(c); },
         {"15c"}},
        {"15c", "InclusaoSimples", "900140",
         [](C& c) { return c.r01("InclusaoSimples") != "0" && qualificacaoImuneOuIsenta(c); }},
        {"16a", "DataInclusao", "900140", [](C& c) { return naoNumerico(c, "DataInclusao"); },
         {"16b", "16c", "16d", "16e", "16f", "16g"}},
        {"16b", "DataInclusao", "900140", [](C& c) { return larguraAparada(c, "DataInclusao", 8); },
         {"16c", "16d", "16e", "16f", "16g"}},
        {"16c", "DataInclusao", "900140",
         [](C& c) { return c.r01("InclusaoSimples") != "1" && !c.valorR01("DataInclusao").zero(); }},
        {"16d", "DataInclusao", "900190",
         [](C& c) { return c.r01("InclusaoSimples") == "1" && c.valorR01("DataInclusao").zero(); }, {"16e", "16f", "16g"}},
        {"16e", "DataInclusao", "900150", [](C& c) { return c.r01("InclusaoSimples") == "1" && c.foraDoMes("DataInclusao"); },
         {"16f", "16g"}},
        {"16f", "DataInclusao", "900175",
         [](C& c) { return c.r01("InclusaoSimples") == "1" && c.valorR01("DataInclusao") < c.valorR01("PeriodoInicial"); },
         {"16g"}},
        {"16g", "DataInclusao", "900176",
         [](C& c) { return c.r01("InclusaoSimples") == "1" && c.valorR01("DataInclusao") == c.valorR01("PeriodoInicial"); }},
        // Regime: informed where the qualification asks for one, not informed where it has none.
        // The regime character is compared as text, so a letter is a faulty field like any other.
        {"17a", "RegimeApuracao", "900140", [](C& c) { return foraDaLista("|0|1|2|3|", c.r01("RegimeApuracao")); },
         {"17b", "17c", "17d"}},
        {"17b", "RegimeApuracao", "900140",
         [](C& c) { return c.r01("RegimeApuracao") != "0" && pertenceLista("|02|03|04|05|", c.r01("QualificacaoPJ")); }},
        {"17c", "RegimeApuracao", "900220",
         [](C& c) {
             // For qualification 06, this rule and 17d complement each other: type 07 with regime
             // 1 fails here, and type 05 with regime 0 fails there.
             return c.r01("RegimeApuracao") != "0" && c.r01("QualificacaoPJ") == "06" && entidadePrevidenciaPoupanca(c);
         }},
        {"17d", "RegimeApuracao", "900140",
         [](C& c) {
             // The type list is the one of 14d without 07, 08 and 13. A new entity type has to be
             // added in 14a, 14d and here, or to entidadePrevidenciaPoupanca.
             return c.r01("RegimeApuracao") == "0" &&
                    (c.r01("QualificacaoPJ") == "01" ||
                     (c.r01("QualificacaoPJ") == "06" && pertenceLista("|04|05|06|09|10|11|12|", c.r01("TipoEntidade"))));
         }},
        // Credits on imports: only with a non-cumulative regime, and then informed.
        {"18a", "RegimeApuracaoCreditosImportacao", "900140",
         [](C& c) { return foraDaLista("|0|1|2|", c.r01("RegimeApuracaoCreditosImportacao")); },
         {"18b", "18c", "18d", "18e"}},
        {"18b", "RegimeApuracaoCreditosImportacao", "900140",
         [](C& c) {
             return c.r01("RegimeApuracaoCreditosImportacao") != "0" &&
                    pertenceLista("|02|03|04|05|", c.r01("QualificacaoPJ"));
         }},
        {"18c", "RegimeApuracaoCreditosImportacao", "900230",
         [](C& c) {
             // The option needs regime 1 or 2. With regime 0 or 3 it fails here, and 18d is
             // skipped so the same choice is not reported twice.
             return c.r01("RegimeApuracaoCreditosImportacao") != "0" && foraDaLista("|1|2|", c.r01("RegimeApuracao"));
         },
         {"18d"}},
        {"18d", "RegimeApuracaoCreditosImportacao", "900220",
         [](C& c) {
             return c.r01("RegimeApuracaoCreditosImportacao") != "0" && pertenceLista("|1|2|", c.r01("RegimeApuracao")) &&
                    c.r01("QualificacaoPJ") == "06" && entidadePrevidenciaPoupanca(c);
         }},
        {"18e", "RegimeApuracaoCreditosImportacao", "900225",
         [](C& c) {
             // The opposite direction: where credits are possible, the option may not be left at
             // 0. Only regime 3 excuses it, so qualification 01 with regime 0 and option 0 gets an
             // item from 17d and another from here.
             return c.r01("RegimeApuracaoCreditosImportacao") == "0" && c.r01("RegimeApuracao") != "3" &&
                    (c.r01("QualificacaoPJ") == "01" || (c.r01("QualificacaoPJ") == "06" && !entidadePrevidenciaPoupanca(c)));
         }},
        // Differentiated and per-unit rates, as contributor and as substitute.
        ZEZAV_OPCAO_ALIQUOTA("19", "AliquotasDiferenciadasContribuinte"),
        ZEZAV_OPCAO_ALIQUOTA("20", "AliquotasDiferenciadasSubstituto"),
        ZEZAV_OPCAO_ALIQUOTA("21", "AliquotasUnidadeProdutoContribuinte"),
        ZEZAV_OPCAO_ALIQUOTA("22", "AliquotasUnidadeProdutoSubstituto"),
        // Deferral and succession options: yes or no for every company.
        {"23a", "AdicaoContribuicaoDiferida", "900140", [](C& c) { return foraDaLista("|1|2|", c.r01("AdicaoContribuicaoDiferida")); }},
        {"24a", "DiferimentoContribuicao", "900140", [](C& c) { return foraDaLista("|1|2|", c.r01("DiferimentoContribuicao")); }},
        {"25a", "CreditosTransferidosSucedidas", "900140",
         [](C& c) { return foraDaLista("|1|2|", c.r01("CreditosTransferidosSucedidas")); }},
        {"26a", "ContribuicoesCreditosDifSucedidas", "900140",
         [](C& c) { return foraDaLista("|1|2|", c.r01("ContribuicoesCreditosDifSucedidas")); }},
        {"27a", "DescontoCreditosTransferidosSucedidas", "900140",
         [](C& c) { return foraDaLista("|1|2|", c.r01("DescontoCreditosTransferidosSucedidas")); }, {"27b"}},
        {"27b", "DescontoCreditosTransferidosSucedidas", "900140",
         [](C& c) { return c.r01("RegimeApuracao") == "3" && c.r01("DescontoCreditosTransferidosSucedidas") != "2"; }},
        // Method of determining credits: blank, or one of three, and blank without a credit regime.
        {"28a", "MetodoDeterminacaoCreditos", "900140",
         [](C& c) { return foraDaLista("| |1|2|3|", c.r01("MetodoDeterminacaoCreditos")); }, {"28b"}},
        {"28b", "MetodoDeterminacaoCreditos", "900140",
         [](C& c) { return pertenceLista("|0|3|", c.r01("RegimeApuracao")) && c.r01("MetodoDeterminacaoCreditos") != " "; }},
    };
    return r;
}

#undef ZEZAV_OPCAO_ALIQUOTA

void ChecagemEstrutura::dadosIniciais() {
    // Copied because mRegistro moves on. A repeated R01 overwrites the copy, so the file name
    // comes from the last one.
    mR01Guardado = std::string(mRegistro);
    if (++mOcorrenciasR01 > 1) pendencia("900060", "");
    ++mContagem;
    comprimentoEsperado(comprimento(mR01));
    // Holds views of the rule names in the static table, so no text is copied. The set starts
    // empty for each R01 record.
    std::unordered_set<std::string_view> pulados;
    for (const auto& r : regrasR01()) {
        // Tested before the condition is called, since some conditions depend on the skipped ones
        // having passed, as 8b does on 8a.
        if (pulados.count(r.regra)) continue;
        if (!r.falha(*this)) continue;
        // Conditions that report for themselves return false and never get here, so their empty
        // code is not used.
        pendenciaR01(r.codigo, r.campo);
        pulados.insert(r.pula.begin(), r.pula.end());
    }
}

// ---------------------------------------------------------------- other record types

void ChecagemEstrutura::dadosCadastrais() {
    const LayoutRegistro& l = layoutRegistro(FamiliaRegistro::DadosCadastrais);
    if (++mOcorrenciasR02 > 1) pendencia("900060", "");
    ++mContagem;
    comprimentoEsperado(comprimento(l));
    // The header carries the first characters of the company name.
    const std::string_view nomeCabecalho = cabecalho("NomeEmpresarialResumido");
    // Only as many characters as the header field has are compared, blanks included, so a short
    // name must be filled with blanks in the same way in both records.
    if (campoDe(l, mRegistro, "NomeEmpresarial").substr(0, nomeCabecalho.size()) != nomeCabecalho)
        pendencia("900140", ordemDe(l, "NomeEmpresarial"));
    if (campoDe(l, mRegistro, "UF") != cabecalho("UF")) pendencia("900140", ordemDe(l, "UF"));
}

// No field of this record is read: only its repetition and length matter here, and it enters the
// count.
void ChecagemEstrutura::representante() {
    if (++mOcorrenciasR03 > 1) pendencia("900060", "");
    ++mContagem;
    comprimentoEsperado(comprimento(FamiliaRegistro::RepresentanteResponsavel));
}

void ChecagemEstrutura::familiaFicha(std::string_view ficha) {
    const RegraFamilia f = regraFamilia(ficha);
    ++mContagem;
    // The keys are kept per record type, so two sheets that share a layout may hold the same key
    // without being taken for a repetition.
    if (chaveRepetida(chaveRegistro(*f.leiaute, mRegistro, f.chave))) pendencia("900060", std::string(f.ordem));
    comprimentoEsperado(comprimento(*f.leiaute));
}

void ChecagemEstrutura::controleCredito() {
    const LayoutRegistro& l = layoutRegistro(FamiliaRegistro::ControleCredito);
    ++mContagem;
    if (chaveRepetida(std::string(campoDe(l, mRegistro, "Bloco")))) pendencia("900060", ordemDe(l, "Bloco"));
    comprimentoEsperado(comprimento(l));
}

void ChecagemEstrutura::retido() {
    // Below layout 211 the order field had three digits and the record one character less.
    const LayoutRegistro& l =
        layoutRegistro(versao() < 211 ? FamiliaRegistro::RetidoAte210 : FamiliaRegistro::Retido);
    ++mContagem;
    // The same paying company may appear several times as long as the revenue code differs; the
    // item names both fields because only the pair is repeated.
    if (chaveRepetida(chaveRegistro(l, mRegistro, {{"CNPJPagadora"}, {"CodReceita"}})))
        pendencia("900060", ordemDe(l, "CNPJPagadora") + " e " + ordemDe(l, "CodReceita"));
    comprimentoEsperado(comprimento(l));
}

void ChecagemEstrutura::encerramento() {
    // Items on this record carry the bare code, not the blank-filled four characters that
    // despachar has just set.
    mTipoItem = std::string(S_Zivuda::cCodigoEncerramento);
    if (++mOcorrenciasT9 > 1) pendencia("900060", "");
    const LayoutRegistro& l =
        layoutEntrega(versao() < 200 ? FamiliaEntrega::EncerramentoAntes200 : FamiliaEntrega::Encerramento);
    comprimentoEsperado(comprimento(layoutEntrega(FamiliaEntrega::Encerramento)));
    const CampoRegistro* campo = l.campo("QuantidadeRegistros");
    std::string encontrada(campoRegistro(mRegistro, static_cast<std::size_t>(campo->posicao),
                                         static_cast<std::size_t>(campo->largura)));
    // A count too wide for the field is shown whole: it can never match.
    const std::string esperada =
        completarComZeros(std::to_string(mContagem), campo->largura).value_or(std::to_string(mContagem));
    // The texts are compared, not the numbers, so the zeros on the left count: with 12 records and
    // a field of 5 characters only "00012" matches. Records after this one are not in the count
    // yet.
    if (encontrada != esperada) {
        // Built by hand instead of through pendencia, because its message has to show both the
        // count found and the count expected. The text must be set before the move, which leaves
        // item empty; without a message or a message service the item goes in as it was created.
        auto item = mP.criarPendenciaImportacao("900700", mNumero, mTipoItem, mTipoItem);
        if (item->Mensagem() && mP.ServicoMensagem())
            item->Mensagem()->Descricao(mP.ServicoMensagem()->obtemTextoMensagemErro("900700", encontrada, esperada));
        mLista.inserir(std::move(item));
    }
}

void ChecagemEstrutura::despachar() {
    mTipo = std::string(mRegistro.substr(0, 4));
    // Lines shorter than four characters are filled up, so the comparisons with four-character
    // types work on equal lengths.
    mTipo.resize(4, ' ');
    mTipoItem = mTipo;
    static const std::unordered_map<std::string, const TipoRegistroCatalogo*> porTipo = [] {
        std::unordered_map<std::string, const TipoRegistroCatalogo*> m;
        // emplace keeps the first entry when a type occurs twice. The pointers stay good because
        // the catalogue lives as long as the program and does not change.
        for (const auto& t : catalogo()) m.emplace(t.tipo, &t);
        return m;
    }();
    // The exact four-character types are tried first and the two-character codes below only
    // afterwards, as the looser test could otherwise take records that belong to a sheet.
    if (auto it = porTipo.find(mTipo); it != porTipo.end()) {
        switch (it->second->regra) {
        case RegraTipoRegistro::DadosIniciais: return dadosIniciais();
        case RegraTipoRegistro::DadosCadastrais: return dadosCadastrais();
        case RegraTipoRegistro::Representante: return representante();
        case RegraTipoRegistro::FamiliaFicha: return familiaFicha(it->second->ficha);
        case RegraTipoRegistro::ControleCredito: return controleCredito();
        case RegraTipoRegistro::Retido: return retido();
        }
    }
    // Parameter and receipt records are only counted.
    for (auto t : {S_Zivuda::cTipoParametro, S_Zivuda::cTipoHeaderRecibo, S_Zivuda::cTipoRegistro2Recibo,
                   S_Zivuda::cTipoRegistro3Recibo})
        if (mTipo == t) {
            ++mContagem;
            return;
        }
    // Only two characters are compared, because the rest of the first four may already be data.
    // This is the one branch that does not add to mContagem.
    if (mRegistro.substr(0, 2) == S_Zivuda::cCodigoEncerramento) return encerramento();
    if (mRegistro.substr(0, 2) == S_Zivuda::cTipoTraillerRecibo) {
        ++mContagem;
        return;
    }
    ++mContagem;
    // An accepted first line does not come through here, so a line with the program's code at this
    // point is a second header and is reported as a repeated record of that type.
    if (mRegistro.substr(0, 7) == Programa::cSIGLA) return pendencia("900060", "", std::string(cTIPO_HEADER));
    mTipoItem = std::string(mRegistro.substr(0, 4));
    pendencia("900070", "");
}

void ChecagemEstrutura::fechamento() {
    mTipoItem.clear();
    // Reports a record that never appeared on the line where it belongs: R01 on 2, R02 on 3 and
    // R03 on 4, whatever those lines really hold.
    const auto faltando = [&](int ocorrencias, std::string_view ficha, int numero) {
        if (ocorrencias != 0) return;
        mNumero = numero;
        pendencia("900720", "", tipoRegistroFicha(ficha));
    };
    faltando(mOcorrenciasR01, S_Ficha::cDadosIniciais, 2);
    faltando(mOcorrenciasR02, S_Ficha::cDadosCadastrais, 3);
    faltando(mOcorrenciasR03, S_Ficha::cDadosRepresentanteResponsavel, 4);
    if (mOcorrenciasT9 == 0) {
        mNumero = mContagem + 2;
        std::string t9(S_Zivuda::cCodigoEncerramento);
        t9.resize(4, ' ');
        pendencia("900720", "", t9);
    }
}

// Runs the check in a fixed order: limit, header, records, closing checks, file name. Items found
// before an exception stay in the list.
bool ChecagemEstrutura::executar(std::string& nomeArquivoGerado) {
    try {
        // A file beyond the limit is not examined at all. The item names the first line over the
        // maximum, and the file name stays as the caller set it.
        if (mArquivo.ExcedeLimite()) {
            mNumero = ArquivoImportacao::cMAXIMO_REGISTROS + 1;
            pendencia("900042", "", std::string());
            return false;
        }
        mNumero = 1;
        mRegistro = mArquivo.Registro(1);
        // An empty first line means there are no records: the loop below does not run, and
        // fechamento then reports R01, R02, R03 and the closing record as well.
        if (mRegistro.empty()) {
            pendencia("900040", "", std::string(cTIPO_HEADER));
        } else if (mRegistro.substr(0, 7) != Programa::cSIGLA) {
            // The header line then goes through the dispatch like any other record.
            pendencia("900040", "", std::string(cTIPO_HEADER));
        } else {
            cabecalho();
            mNumero = 2;
            mRegistro = mArquivo.Registro(2);
            // A wrong second record gets this item and is still dispatched by the loop, which
            // starts with the record already loaded here.
            if (mRegistro.substr(0, 4) != tipoRegistroFicha(S_Ficha::cDadosIniciais))
                pendencia("900050", "01", std::string(mRegistro.substr(0, 4)));
        }
        // The number is raised before the read, so items always name the line being checked. An
        // empty text ends the walk.
        for (; !mRegistro.empty(); mRegistro = mArquivo.Registro(++mNumero)) despachar();
        fechamento();
        nomeArquivoGerado = nomeArquivoGeradoImportacao(mR01Guardado, mChaveSituacao);
        // Looks at the whole list, not just at this run, so the caller has to pass an empty list
        // to get a meaningful result.
        return mLista.QuantidadePendencias() == 0;
    } catch (const std::exception& e) {
        depurar(rotuloErro("P_DemonstrativoImportacao - validarImportacaoFaseI", 5, e.what(), "zezav"));
    } catch (...) {
        depurar(rotuloErro("P_DemonstrativoImportacao - validarImportacaoFaseI", 5, "erro desconhecido", "zezav"));
    }
    // mNumero still holds the line being worked on when the exception came, which tells the user
    // how far the check got.
    mP.inserirPendenciaImportacao(mLista, "900730", mNumero, "", "");
    return false;
}

}  // namespace

const std::vector<TipoRegistroCatalogo>& catalogoTiposRegistro() { return catalogo(); }

// Joins the program code, CNPJ, periodicity, month, situation key, situation date if there is one,
// and exclusion flag with hyphens. Periodicity 1, month 201003, the normal situation and flag 0
// give "...-1-201003-key-2" plus the extension. An empty key leaves two hyphens in a row.
std::string nomeArquivoGeradoImportacao(std::string_view registroR01, std::string_view chaveSituacao) {
    const LayoutRegistro& l = layoutRegistro(FamiliaRegistro::DadosIniciais);
    const auto campo = [&](std::string_view nome) { return std::string(campoDe(l, registroR01, nome)); };
    std::string nome = std::string(Programa::cSIGLA) + "-" + campo("CNPJ") + "-" + campo("Periodicidade") + "-" +
                       campo("MesAno") + "-" + std::string(chaveSituacao);
    // Compared as numbers, so leading zeros make no difference. The date enters the name only when
    // there is a special situation.
    if (lerValorNumerico(campo("SituacaoEspecial")) != lerValorNumerico(S_CNPJ::cSITUACAO_ESPECIAL_NORMAL))
        nome += "-" + campo("DataSituacaoEspecial");
    const std::string desenquadramento = campo("Desenquadramento");
    // 0 and 2 give the same name; only an exclusion flag of 1, or a value the rules refuse, shows
    // up as something else.
    nome += "-" + (desenquadramento == "0" ? std::string("2") : desenquadramento);
    return nome + "." + std::string(P_Demonstrativo::cTIPO_ARQUIVO_DEMONSTRATIVO_ARMAZENADO);
}

bool P_DemonstrativoImportacao::validarImportacaoFaseI(const ArquivoImportacao& arquivo, const std::string& nomeArquivo,
                                                        E_ListaPendenciasImportacao& objListaPendencias,
                                                        std::string& nomeArquivoGerado) const {
    // Cleared first, so a run that fails early does not leave a name from a previous file.
    nomeArquivoGerado.clear();
    try {
        // The services are held in locals because the checker keeps only references to them.
        // Creating them inside the try turns a failure there into an item too.
        auto cnpj = ServicoCNPJ();
        auto uf = ServicoUF();
        return ChecagemEstrutura(*this, arquivo, nomeArquivo, objListaPendencias, *cnpj, *uf).executar(nomeArquivoGerado);
    } catch (...) {
        depurar("P_DemonstrativoImportacao - validarImportacaoFaseI - falha inesperada");
        inserirPendenciaImportacao(objListaPendencias, "900730", 1, "", "");
        return false;
    }
}

bool P_DemonstrativoImportacao::validarImportacaoFaseI(const std::string& nomeArquivo,
                                                        E_ListaPendenciasImportacao& objListaPendencias,
                                                        std::string& nomeArquivoGerado) const {
    // A file that cannot be read is checked as an empty one (the import command reports the
    // read failure itself first).
    ArquivoImportacao arquivo;
    arquivo.ler(nomeArquivo);
    // The name is passed on although the file has been read, because its extension decides whether
    // the rules for delivery files apply.
    return validarImportacaoFaseI(arquivo, nomeArquivo, objListaPendencias, nomeArquivoGerado);
}

}  // namespace zezav
