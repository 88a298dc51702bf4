// The checks the import driver runs itself: their rows and the routine that runs them.

#include "import/ChecagensDriver.h"

#include <array>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "core/Texto.h"
#include "import/ChecagemRegistro.h"
#include "import/P_DemonstrativoImportacao.h"
#include "model/estrutura/S_Ficha.h"
#include "reference/S_CNPJ.h"
#include "reference/S_CPF.h"
#include "reference/S_Receita.h"
#include "reference/S_TipoLogradouro.h"
#include "reference/S_UF.h"
#include "statement/LayoutsDemonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace {

using namespace classificacao;
using D = ValoresDemonstrativo;
using T = TesteDriver;

// ---------------------------------------------------------------- registration and representative

const std::vector<RegraDriver>& regrasCadastro() {
    // Each row gives the test, the field, the item code, the group, whether a failure closes the
    // group, then a parameter, a fixed field order and a refusal condition. The rows run from top
    // to bottom, so their order is also the order of the items in the pending list. A row without
    // a group runs whatever failed before it.
    static const std::vector<RegraDriver> r = {
        {T::ZeroLargura, "AtividadeEconomica", "900130"},
        {T::UF, "UF", "900140"},
        {T::Digitos, "CEP", "900140"},
        {T::Digitos, "DDDTelefone", "900140"},
        {T::Digitos, "Telefone", "900140"},
        {T::Digitos, "DDDFax", "900140"},
        {T::Digitos, "Fax", "900140"},
        {T::Digitos, "CaixaPostal", "900140"},
        {T::Digitos, "CEPCaixaPostal", "900140"},
        // The company number: digits, the key record's, valid; the first failure decides.
        {T::Digitos, "CNPJ", "900140", 1, true},
        {T::CNPJDoDemonstrativo, "CNPJ", "900760", 1, true},
        {T::CNPJ, "CNPJ", "900140", 1, true},
        {T::TipoLogradouro, "TipoLogradouro", "900140"},
    };
    return r;
}

// The two CPF numbers have separate groups: letters in CPFRepresentante give one item and skip its
// validity test, while CPFResponsavel still goes through both of its own tests.
const std::vector<RegraDriver>& regrasRepresentante() {
    static const std::vector<RegraDriver> r = {
        {T::Nome, "NomeRepresentante", "900140"},
        {T::Digitos, "CPFRepresentante", "900140", 1, true},
        {T::CPF, "CPFRepresentante", "900140", 1, true},
        {T::Nome, "NomeResponsavel", "900140"},
        {T::Digitos, "CPFResponsavel", "900140", 2, true},
        {T::CPF, "CPFResponsavel", "900140", 2, true},
        {T::Digitos, "DDDTelefoneRepresentante", "900140"},
        {T::Digitos, "TelefoneRepresentante", "900140"},
        {T::Digitos, "RamalRepresentante", "900140"},
        {T::Digitos, "DDDFaxRepresentante", "900140"},
        {T::Digitos, "FaxRepresentante", "900140"},
        {T::Digitos, "DDDTelefoneResponsavel", "900140"},
        {T::Digitos, "TelefoneResponsavel", "900140"},
        {T::Digitos, "RamalResponsavel", "900140"},
        {T::Digitos, "DDDFaxResponsavel", "900140"},
        {T::Digitos, "FaxResponsavel", "900140"},
        // The accountant's state may be blank; the company's (R02) may not.
        {T::UFOuBranco, "UFCRCResponsavel", "900140"},
    };
    return r;
}

// ---------------------------------------------------------------- products

bool semAliquotasDiferenciadasContribuinte(const D& d) { return d.AliquotasDiferenciadasContribuinte != "1"; }
// These conditions state a refusal: true means the statement does not admit the sheet. An option
// that is blank or holds any text but "1" refuses.
bool semAliquotasDiferenciadasSubstituto(const D& d) { return d.AliquotasDiferenciadasSubstituto != "1"; }
bool semAliquotasUnidadeContribuinte(const D& d) { return d.AliquotasUnidadeProdutoContribuinte != "1"; }
bool semAliquotasUnidadeSubstituto(const D& d) { return d.AliquotasUnidadeProdutoSubstituto != "1"; }
// The PIS/Pasep contributor sheets are for a legal entity in general only.
bool semDiferenciadasPisContribuinte(const D& d) { return semAliquotasDiferenciadasContribuinte(d) || naoPjGeral(d); }
// Either reason is enough. With the unit option at "1" and naoPjGeral true, the PIS/Pasep records
// are refused while the Cofins records of the same family are still admitted.
bool semUnidadePisContribuinte(const D& d) { return semAliquotasUnidadeContribuinte(d) || naoPjGeral(d); }

// One product family: its register and calculation sheets, the product table, the option that
// admits them and what their records carry.
struct FamiliaProduto {
    // The sheet numbers from which tabelaRegras derives the record types; all three sheets of a
    // family look their codes up in the same product table.
    std::string_view cadastro, calculoPis, calculoCofins;
    TabelaProduto tabela;
    // True means refuse. The PIS/Pasep condition is separate because the contributor families add
    // the legal-entity test to it.
    CondicaoDemonstrativo recusaCadastro, recusaPis, recusaCofins;
    std::string_view codigoSemCadastro;  // the second item of a code the register lacks
    // Each flag adds one row to the register's rules: the first family has both, the second the
    // regime rule alone, the unit families neither.
    bool regraRegime, regraQualificacao;
    // Chooses which of VendasQuantidade and BaseCalculo must hold an amount and which must be
    // filled with zeros.
    bool porUnidade;
};

// The values follow the member order of FamiliaProduto. The three sheet numbers share one type,
// and so do the three conditions, so swapping two of them still compiles and silently changes the
// rules.
const std::array<FamiliaProduto, 4>& familiasProduto() {
    static const std::array<FamiliaProduto, 4> f{{
        {S_Ficha::cCadastroProdutosAliquotasDiferenciadas, S_Ficha::cCalculoPISAliquotasDiferenciadas,
         S_Ficha::cCalculoCofinsAliquotasDiferenciadas, TabelaProduto::ADContribuinte,
         semAliquotasDiferenciadasContribuinte, semDiferenciadasPisContribuinte, semAliquotasDiferenciadasContribuinte,
         "900290", true, true, false},
        {S_Ficha::cCadastroProdutosAliquotasDiferenciadasSubst, S_Ficha::cCalculoPISAliquotasDiferenciadasSubstituto,
         S_Ficha::cCalculoCofinsAliquotasDiferenciadasSubstituto, TabelaProduto::ADSubstituto,
         semAliquotasDiferenciadasSubstituto, semAliquotasDiferenciadasSubstituto, semAliquotasDiferenciadasSubstituto,
         "900300", true, false, false},
        {S_Ficha::cCadastroProdutosUnidadeDeProduto, S_Ficha::cCalculoPISAliquotasUnidade,
         S_Ficha::cCalculoCofinsAliquotasUnidade, TabelaProduto::AUContribuinte, semAliquotasUnidadeContribuinte,
         semUnidadePisContribuinte, semAliquotasUnidadeContribuinte, "900310", false, false, true},
        {S_Ficha::cCadastroProdutosUnidadeDeProdutoSubst, S_Ficha::cCalculoPISAliquotasUnidadeSubstituto,
         S_Ficha::cCalculoCofinsAliquotasUnidadeSubstituto, TabelaProduto::AUSubstituto, semAliquotasUnidadeSubstituto,
         semAliquotasUnidadeSubstituto, semAliquotasUnidadeSubstituto, "900320", false, false, true},
    }};
    return f;
}

// The code rows form one chain in group 1. ProdutoNaTabela must stay ahead of the validity, regime
// and qualification rows and must close the group, because those rows use the product without
// testing for null.
std::vector<RegraDriver> regrasCadastroProduto(const FamiliaProduto& f) {
    // Steps up to the register add at most one item between them; the admission runs always.
    std::vector<RegraDriver> r = {
        {T::Numerico, "Codigo", "", 1, true},
        {T::ProdutoNaTabela, "Codigo", "900140", 1, true},
        {T::ProdutoNaoVencido, "Codigo", "900740", 1, true},
        {T::ProdutoIniciado, "Codigo", "900750", 1, true},
    };
    // Placed before RegistrarProduto so that a code refused here stays out of the register; a
    // later calculation record naming it then gets the two items of ProdutoRegistrado.
    if (f.regraRegime) r.push_back({T::ProdutoRegime, "Codigo", "900270", 1, true});
    if (f.regraQualificacao) r.push_back({T::ProdutoQualificacao, "Codigo", "900280", 1, true});
    // Reached when no earlier row closed group 1. The row itself passes in every case, so it needs
    // no item code.
    r.push_back({T::RegistrarProduto, "Codigo", "", 1});
    // In group 0, so it runs even after a bad code. It also comes after the registration: a good
    // code is registered although the statement refuses the sheet.
    r.push_back({T::Admissao, "", "900080", 0, false, {}, {}, f.recusaCadastro});
    return r;
}

// Builds the rows of one calculation sheet; cofins picks the refusal condition and, with the
// family's table, the place of the admission row.
std::vector<RegraDriver> regrasCalculoProduto(const FamiliaProduto& f, bool cofins) {
    const RegraDriver admissao{T::Admissao, "", "900080", 0, false, {}, {}, cofins ? f.recusaCofins : f.recusaPis};
    std::vector<RegraDriver> r;
    // The Cofins contributor sheets test their admission first.
    const bool admissaoPrimeiro = cofins && (f.tabela == TabelaProduto::ADContribuinte || f.tabela == TabelaProduto::AUContribuinte);
    // The place changes just the order of the items, since neither row can close the other's
    // group: a contributor Cofins record lists 900080 before 900090, the others list 900090 first.
    if (admissaoPrimeiro) r.push_back(admissao);
    r.push_back({T::ProdutoRegistrado, "Codigo", "900090", 0, false, f.codigoSemCadastro});
    if (!admissaoPrimeiro) r.push_back(admissao);
    r.push_back({T::MesDoDemonstrativo, "Mes", "900120"});
    // With porUnidade set, VendasQuantidade must be numeric and BaseCalculo all zeros; without it
    // the two fields change places.
    const std::string_view meio = f.porUnidade ? "VendasQuantidade" : "BaseCalculo";
    const std::string_view zero = f.porUnidade ? "BaseCalculo" : "VendasQuantidade";
    // These rows have no group, so one record can collect an item for each of the four fields.
    // They carry no code because the numeric check adds its own item.
    for (auto campo : {std::string_view("VendasValor"), meio, std::string_view("Aliquota"), std::string_view("ValorApurado")})
        r.push_back({T::Numerico, campo});
    r.push_back({T::ZeroLargura, zero, "900130"});
    // Group 1 protects the rate comparison: it is reached when the code is numeric and its table
    // lists it.
    r.push_back({T::Numerico, "Codigo", "", 1, true});
    r.push_back({T::ProdutoNaTabela, "Codigo", "", 1, true});  // a code no table lists ends the check silently
    // Must come after the numeric row for Aliquota, which marks the field when it fails; the
    // comparison then leaves it alone instead of adding a second item.
    r.push_back({T::AliquotaProduto, "Aliquota", "900140", 1});
    return r;
}

// ---------------------------------------------------------------- credit control and retained

bool semControlePis(const D& d) { return naoPjGeral(d) || !regimeNaoCumulativo(d); }
bool semControleCofins(const D& d) { return !regimeNaoCumulativo(d) || semCofinsNaoCumulativa(d); }
// Sheet 30 begins with the statements of January 2009.
bool antesDosRetidos(const D& d) { return d.MesAno < "200901"; }

// No row here has a group, so every test runs and a refused sheet still reports its wrong fields.
std::vector<RegraDriver> regrasControleCredito(CondicaoDemonstrativo recusa) {
    std::vector<RegraDriver> r = {
        {T::Admissao, "", "900080", 0, false, {}, {}, recusa},
        {T::MesDoDemonstrativo, "Mes", "900120"},
        {T::ZeroLargura, "Preenchimento", "900130"},
        {T::NaLista, "Bloco", "900140", 0, false, "|01|02|03|04|05|06|07|08|"},
        {T::NaLista, "Coluna", "900140", 0, false, "|01|"},
        // Line x07 holds the credits transferred by succeeded companies.
        {T::SemTransferencia, campoLinha(7), "900530"},
    };
    for (int k = 1; k <= cLINHAS_BLOCO_CONTROLE; ++k) r.push_back({T::Numerico, campoLinha(k)});
    return r;
}

// Groups 1 and 2 keep the paying company's number apart from the amounts. A zero BaseCalculo gives
// 900190 and skips the three rows after it, but a bad CNPJPagadora does not stop the amount
// checks. The last row has a fixed field order because its item covers two fields.
const std::vector<RegraDriver>& regrasRetido() {
    static const std::vector<RegraDriver> r = {
        {T::Admissao, "", "900080", 0, false, {}, {}, antesDosRetidos},
        {T::Digitos, "CNPJPagadora", "900140", 1, true},
        {T::RaizDiferente, "CNPJPagadora", "900800", 1, true},
        {T::CNPJ, "CNPJPagadora", "900140", 1, true},
        {T::ReceitaNaTabela, "CodReceita", "900140"},
        // A base that is no amount or is zero ends the check.
        {T::Numerico, "BaseCalculo", "", 2, true},
        {T::NaoZero, "BaseCalculo", "900190", 2, true},
        {T::Numerico, "PisPasepRetido", "", 2},
        {T::Numerico, "CofinsRetida", "", 2},
        {T::AlgumNaoZero, "PisPasepRetido", "900810", 2, false, "CofinsRetida", "06 e 07"},
    };
    return r;
}

// Both maps are keyed by record type and matched as exact text. The second has entries for the
// product sheets alone.
struct TabelaRegras {
    std::unordered_map<std::string, std::vector<RegraDriver>> porTipo;
    std::unordered_map<std::string, TabelaProduto> tabelas;
};

// Built once, on the first call, and constant afterwards; regrasDriver hands out pointers into it,
// so the rows must stay where they are for the rest of the run.
const TabelaRegras& tabelaRegras() {
    static const TabelaRegras t = [] {
        TabelaRegras r;
        r.porTipo[tipoRegistroFicha(S_Ficha::cDadosCadastrais)] = regrasCadastro();
        r.porTipo[tipoRegistroFicha(S_Ficha::cDadosRepresentanteResponsavel)] = regrasRepresentante();
        for (const auto& f : familiasProduto()) {
            r.porTipo[tipoRegistroFicha(f.cadastro)] = regrasCadastroProduto(f);
            r.porTipo[tipoRegistroFicha(f.calculoPis)] = regrasCalculoProduto(f, false);
            r.porTipo[tipoRegistroFicha(f.calculoCofins)] = regrasCalculoProduto(f, true);
            for (auto ficha : {f.cadastro, f.calculoPis, f.calculoCofins}) r.tabelas[tipoRegistroFicha(ficha)] = f.tabela;
        }
        r.porTipo[tipoRegistroFicha(S_Ficha::cControlePisNaoCumulativo)] = regrasControleCredito(semControlePis);
        r.porTipo[tipoRegistroFicha(S_Ficha::cControleCofinsNaoCumulativo)] = regrasControleCredito(semControleCofins);
        r.porTipo[tipoRegistroFicha(S_Ficha::cDemonstrativoPisCofinsRetidosFonte)] = regrasRetido();
        return r;
    }();
    return t;
}

// The codes the regime and qualification rules of the register name.
constexpr std::string_view cCODIGOS_REGRA_REGIME = "|090100501|090100502|";
// The codes stand between bars, the same form in which RegistrarProduto appends codes to the
// register.
constexpr std::string_view cCODIGOS_REGRA_QUALIFICACAO = "|099900101|099900201|099900301|099900401|099900501|";

// Runs rows against one record.
class ChecagemDriver {
public:
    // Serves a single record: the product read and the fields marked are not reset between runs.
    // It keeps references, so the context, layout, record and running state must outlive it.
    ChecagemDriver(const P_DemonstrativoImportacao& p, ContextoChecagemDriver& contexto, const LayoutRegistro& layout,
                   std::string& registro, ChecagemRegistro& c)
        : mP(p), mX(contexto), mD(contexto.demonstrativo), mLayout(layout), mRegistro(registro), mC(c) {}

    // Runs the rows in order and returns nothing; the outcome is in the ChecagemRegistro. Example:
    // a CNPJ with letters fails its first row, gives 900140 and closes group 1, so the 900760 row
    // and the validity row are skipped, while TipoLogradouro still runs.
    void executar(const std::vector<RegraDriver>& regras) {
        std::set<int> encerrados;
        for (const auto& r : regras) {
            if (r.grupo != 0 && encerrados.count(r.grupo)) continue;
            if (passa(r)) continue;
            // A row without a code either had its item added by the numeric check or is meant to
            // end its group without one.
            if (!r.codigo.empty()) item(r.codigo, r);
            if (r.encerra && r.grupo != 0) encerrados.insert(r.grupo);
        }
    }

private:
    // Throws when the layout does not describe the name, so a rule row with a misspelled field
    // stops the check instead of passing unnoticed.
    std::string_view campo(std::string_view nome) const {
        const CampoRegistro* c = mLayout.campo(nome);
        if (!c) throw std::invalid_argument("campo sem descrição: " + std::string(nome));
        return mC.campo(c->posicao, c->largura);
    }
    // Uses the layout entry without testing it, so the name must be one the layout describes.
    int largura(std::string_view nome) const { return mLayout.campo(nome)->largura; }
    // A fixed order in the row wins; otherwise the order is the field's index plus one in two
    // digits, so index 3 gives "04". A row without a field, such as the admission, gives an empty
    // order.
    std::string ordem(const RegraDriver& r) const {
        if (!r.ordem.empty()) return std::string(r.ordem);
        return r.campo.empty() ? std::string() : ordemCampo(mLayout.indice(r.campo) + 1);
    }
    // Also marks the field, which is how aliquotaProduto learns that the rate has an item already.
    void item(std::string_view codigo, const RegraDriver& r) {
        mC.pendencia(std::string(codigo), ordem(r));
        mComItem.insert(std::string(r.campo));
    }

    // The product of the record's code in its table, in force in the statement's month when the
    // table lists the code more than once.
    std::shared_ptr<Produto> produto(std::string_view codigo) {
        // The flag, rather than a null test, records that the lookup was made, so a code that was
        // not found is not searched again. After the first call the argument is ignored: every row
        // of a record must pass the same field, as they do with Codigo.
        if (!mProdutoLido) {
            auto servico = mP.ServicoProduto();
            // Without a product service the code counts as not listed.
            mProduto = servico ? servico->obterProdutoPorCodigo(mX.tabela, codigo, anoMes()) : nullptr;
            mProdutoLido = true;
        }
        return mProduto;
    }
    // The statement's month as the number AAAAMM (-1 when it is none: no product is in force then).
    long anoMes() const {
        const std::string_view t = apararBrancos(mD.MesAno);
        // Nine digits at most keep the number inside a 32-bit long, so the conversion cannot
        // overflow.
        return ehTextoNumerico(t) && t.front() != '-' && t.size() <= 9 ? std::stol(std::string(t)) : -1;
    }

    // True means the row is satisfied; false makes executar add the row's item, if it has a code,
    // and close the group if the row says so.
    bool passa(const RegraDriver& r) {
        switch (r.teste) {
        // Inverted because the condition states when to refuse.
        case T::Admissao: return !r.condicao(mD);
        // The field must be numeric, fill its whole width and be zero. In a field of five
        // positions "00000" passes, but "0" followed by four blanks fails, as one character is
        // left after trimming.
        case T::ZeroLargura: {
            const std::string_view t = campo(r.campo);
            return ehTextoNumerico(t) && apararBrancos(t).size() == static_cast<std::size_t>(largura(r.campo)) &&
                   lerValorNumerico(t).zero();
        }
        case T::UF: return mP.ServicoUF()->validarUF(campo(r.campo));
        case T::UFOuBranco: return apararBrancos(campo(r.campo)).empty() || mP.ServicoUF()->validarUF(campo(r.campo));
        case T::Digitos: return S_Demonstrativo::CriticaCampoXN(campo(r.campo));
        // Compared as text, character by character, with the number in the key record.
        case T::CNPJDoDemonstrativo: return campo(r.campo) == mD.CNPJ;
        // Passes when the leading core of the two numbers differs, so another establishment of the
        // declaring company is refused as paying source.
        case T::RaizDiferente:
            return campo(r.campo).substr(0, S_CNPJ::TamanhoNucleo) !=
                   std::string_view(mD.CNPJ).substr(0, S_CNPJ::TamanhoNucleo);
        case T::CNPJ: return S_CNPJ::Valida(campo(r.campo));
        case T::CPF: return S_CPF::CriticaCPF(campo(r.campo));
        case T::Nome: return apararBrancos(campo(r.campo)).size() >= 3;
        case T::TipoLogradouro: return tipoLogradouro(r.campo);
        // The numeric check adds its item itself, so the field is marked here by hand and the
        // row's code stays empty.
        case T::Numerico:
            if (mC.numerico(campo(r.campo), ordem(r), largura(r.campo))) return true;
            mComItem.insert(std::string(r.campo));
            return false;
        case T::NaoZero: return !lerValorNumerico(campo(r.campo)).zero();
        case T::MesDoDemonstrativo: return campo(r.campo) == mD.mes();
        case T::NaLista: return pertenceLista(r.parametro, campo(r.campo));
        // The amount matters just when the option is "2"; it must then be zero.
        case T::SemTransferencia: return mD.CreditosTransferidosSucedidas != "2" || lerValorNumerico(campo(r.campo)).zero();
        case T::AlgumNaoZero: return !lerValorNumerico(campo(r.campo)).zero() || !lerValorNumerico(campo(r.parametro)).zero();
        case T::ProdutoNaTabela: return produto(campo(r.campo)) != nullptr;
        // An end of validity of 0 means no end, and the last month still counts: a product ending
        // in 201012 passes for 201012 and fails for 201101.
        case T::ProdutoNaoVencido: {
            auto p = produto(campo(r.campo));
            return p->FimValidade() == 0 || p->FimValidade() >= anoMes();
        }
        case T::ProdutoIniciado: return produto(campo(r.campo))->InicioValidade() <= anoMes();
        // Fails when both hold: the code is on the list and the statement is wholly
        // non-cumulative.
        case T::ProdutoRegime:
            return !(pertenceLista(cCODIGOS_REGRA_REGIME, produto(campo(r.campo))->codigo()) && regimeNaoCumulativoTotal(mD));
        case T::ProdutoQualificacao:
            // The regime is read as the number it is; a regime that is no number is not the
            // cumulative one (the structure check has refused such a key record).
            return !(pertenceLista(cCODIGOS_REGRA_QUALIFICACAO, produto(campo(r.campo))->codigo()) &&
                     (ValorNumerico(mD.RegimeApuracao) == ValorNumerico("3") || imune(mD)));
        case T::RegistrarProduto:
            // The register is the caller's string and grows from record to record, for example
            // "|090100501||099900101|". Register records must therefore be checked before the
            // calculation records that name their codes. Without a register nothing is kept.
            if (mX.codigosProdutos) *mX.codigosProdutos += "|" + std::string(campo(r.campo)) + "|";
            return true;
        case T::ProdutoRegistrado:
            // Without a register no code counts as registered.
            if (mX.codigosProdutos && pertenceLista(*mX.codigosProdutos, campo(r.campo))) return true;
            // Two items: the code is not registered, and not on this register.
            item(r.codigo, r);
            item(r.parametro, r);
            // Passes although the code is missing, because both items are already made; returning
            // false would make executar add the first one again.
            return true;
        case T::AliquotaProduto: return aliquotaProduto(r);
        case T::ReceitaNaTabela: return receita(campo(r.campo));
        }
        return true;
    }

    // A blank street type passes; a known one is written back in its plain capitals, in its own
    // twenty positions only.
    bool tipoLogradouro(std::string_view nome) {
        const std::string_view t = apararBrancos(campo(nome));
        if (t.empty()) return true;
        // The lookup uses the trimmed text in capitals without accents, so case, accents and
        // surrounding blanks do not make a street type unknown.
        const std::string plano = S_TipoLogradouro::TiraAcentos(maiusculas(deWindows1252(t)));
        if (mP.ServicoTipoLogradouro()->obterNomeTipoLogradouroPorTextoMaiusculo(plano).empty()) return false;
        const CampoRegistro* c = mLayout.campo(nome);
        // Built from the untrimmed field, so leading blanks keep their positions.
        std::string campoPlano = paraWindows1252(S_TipoLogradouro::TiraAcentos(maiusculas(deWindows1252(campo(nome)))));
        // Padded or cut to the field's width, so the replacement has the same length as what it
        // replaces. The fields after it keep their offsets, and the view that mC holds on this
        // same string stays valid.
        campoPlano.resize(static_cast<std::size_t>(c->largura), ' ');
        // A record too short to hold the whole field is left as it is, and the street type still
        // passes.
        if (mRegistro.size() >= static_cast<std::size_t>(c->posicao + c->largura))
            mRegistro.replace(static_cast<std::size_t>(c->posicao), campoPlano.size(), campoPlano);
        return true;
    }

    // The record's rate against the rate of the product's table row, both as whole
    // ten-thousandths. Not tried when the rate field has an item already.
    bool aliquotaProduto(const RegraDriver& r) {
        // Without this test a rate that is not numeric would get a second item for the same field.
        if (mComItem.count(std::string(r.campo))) return true;
        auto p = produto(campo("Codigo"));
        if (!p) return true;
        // A rate that cannot be converted fails the row and gets its 900140.
        const auto lida = converterValor4CasasRegistro(campo(r.campo));
        if (!lida) return false;
        // The row is used in calculation sheets alone, so a record that is not PIS/Pasep is a
        // Cofins one.
        const Decimal& esperada = ehCalculoPis() ? p->AliquotaPIS() : p->AliquotaCOFINS();
        // Exact equality, with no tolerance.
        return Decimal::ler(*lida) == esperada;
    }
    // Whether the record is of a PIS/Pasep calculation sheet (its rate is the PIS/Pasep one).
    bool ehCalculoPis() const {
        // Reads the type from the record's own text, not from the type passed to the check.
        const std::string_view tipo = campo(cCampoTipoRegistro);
        for (const auto& f : familiasProduto())
            if (tipo == tipoRegistroFicha(f.calculoPis)) return true;
        return false;
    }

    // A revenue code of the table, compared as the whole number the field holds ("123 " is 0123).
    bool receita(std::string_view codigo) {
        auto servico = mP.ServicoReceita();
        const auto normalizado = codigoReceitaImportacao(codigo);
        // The code is tested before it is used; a field that gives no code, a missing service and
        // an unknown code all fail alike.
        return normalizado && servico && servico->obterReceitaPorCodigo(*normalizado) != nullptr;
    }

    const P_DemonstrativoImportacao& mP;
    ContextoChecagemDriver& mX;
    const ValoresDemonstrativo& mD;
    const LayoutRegistro& mLayout;
    // The same string that mC views; tipoLogradouro writes to it, so later rows read the changed
    // text.
    std::string& mRegistro;
    ChecagemRegistro& mC;
    std::set<std::string> mComItem;
    std::shared_ptr<Produto> mProduto;
    bool mProdutoLido = false;
};

}  // namespace

// A null result means the type has no rows here. The pointer leads into the static table and must
// not be freed.
const std::vector<RegraDriver>* regrasDriver(std::string_view tipoRegistro) {
    const auto& t = tabelaRegras().porTipo;
    auto it = t.find(std::string(tipoRegistro));
    return it == t.end() ? nullptr : &it->second;
}

// Trims, drops the leading zeros and fills up to four digits, so "00588" becomes "588" and then
// "0588". Text that is not numeric or has a minus sign gives no code.
std::optional<std::string> codigoReceitaImportacao(std::string_view campo) {
    const std::string_view t = apararBrancos(campo);
    if (!ehTextoNumerico(t) || t.front() == '-') return std::nullopt;
    const auto semZeros = retirarZerosEsquerda(t);
    return semZeros ? completarComZeros(*semZeros, 4) : std::nullopt;
}

TabelaProduto tabelaProdutoDoTipo(std::string_view tipoRegistro) {
    const auto& t = tabelaRegras().tabelas;
    auto it = t.find(std::string(tipoRegistro));
    // The fallback serves the types without a product table; their rows do not look up a product,
    // so the value goes unread.
    return it == t.end() ? TabelaProduto::ADContribuinte : it->second;
}

// Returns true when the record got no item. The record is passed as a modifiable string because
// the street type may be rewritten in it. Exceptions are not caught here and reach the caller.
bool P_DemonstrativoImportacao::executarRegrasDriver(const std::vector<RegraDriver>& regras,
                                                     ContextoChecagemDriver& contexto, std::string& registro,
                                                     int numero, const std::string& tipoRegistro,
                                                     E_ListaPendenciasImportacao& lista, int versao) const {
    // Drops the leading letter and the blanks: "R04A" gives "04A" and "R01 " gives "01".
    const std::string_view ficha = apararBrancos(std::string_view(tipoRegistro).substr(1));
    FamiliaRegistro familia = familiaRegistroPorFicha(ficha);
    // Below layout 211 the retained record's order field had three digits.
    if (familia == FamiliaRegistro::Retido && versao <= 210) familia = FamiliaRegistro::RetidoAte210;
    ChecagemRegistro c(*this, registro, numero, tipoRegistro, lista);
    ChecagemDriver(*this, contexto, layoutRegistro(familia), registro, c).executar(regras);
    return c.resultado();
}

// Checks one calculation record on its own, against a register of codes the caller has already
// gathered.
bool P_DemonstrativoImportacao::validarImportacaoFichaCalculoProduto(std::string_view registro,
                                                                     const ValoresDemonstrativo& d, int numero,
                                                                     const std::string& tipoRegistro,
                                                                     E_ListaPendenciasImportacao& lista,
                                                                     const std::string& codigosProdutos) const {
    const std::vector<RegraDriver>* regras = regrasDriver(tipoRegistro);
    if (!regras) throw std::invalid_argument("registro sem checagem de cálculo de produtos: " + tipoRegistro);
    // The shared routine needs strings it can change; working on copies leaves the caller's record
    // and register untouched.
    std::string copia(registro), codigos = codigosProdutos;
    ContextoChecagemDriver contexto{d, tabelaProdutoDoTipo(tipoRegistro), &codigos};
    // The version matters to the retained family alone, so 0 has no effect on a calculation
    // record.
    return executarRegrasDriver(*regras, contexto, copia, numero, tipoRegistro, lista, 0);
}

}  // namespace zezav
