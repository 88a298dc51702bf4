// The checks of the identification sheets, as tables of cases: a valid sheet, the fields each
// case changes, and the exact codes it must give, in order.

#include <gtest/gtest.h>

#include <functional>

#include "DemonstrativoPerfil.h"
#include "verification/DespachoVerificacao.h"
#include "model/PerfisDistribuidos.h"
#include "verification/VerificacaoCadastro.h"

namespace zezav {
namespace {

// The codes the checker of the sheet records for a content, in order; every item must name no
// month and no column.
template <class Conteudo>
std::vector<std::string> codigos(const std::string& numero, std::unique_ptr<Conteudo> conteudo,
                                 const std::string& mesAno = "202601") {
    // The sheet stands alone, outside any statement, and takes ownership of the content. Its
    // number has to suit the content type, since the same number picks the checker and is expected
    // on every item.
    Ficha ficha;
    ficha.Numero(numero);
    ficha.conteudo(std::move(conteudo));
    DadosVerificacao dados;
    dados.numerosMes = {1};
    // The month only matters to checks that depend on dates; the legal nature test passes its own
    // to move the statement to May 2008.
    dados.chave.MesAno = mesAno;
    E_ListaPendencias lista;
    auto servico = teste::servicoVerificacao();
    ContextoVerificacao contexto(*servico, dados, lista);
    // The checker returns nothing here: its findings reach the list through the context, so the
    // list is read only after this call.
    despachoDaFicha(numero)->verificar(ficha, contexto);
    std::vector<std::string> v;
    for (const auto& i : teste::itensDa(lista)) {
        // itensDa gives month 0 when an item names no month. These are EXPECT checks, so a wrong
        // item is reported and its code is still collected for the comparison.
        EXPECT_EQ(i.mes, 0) << i;
        EXPECT_EQ(i.coluna, 0) << i;
        EXPECT_EQ(i.ficha, numero) << i;
        v.push_back(i.codigo);
    }
    return v;
}

using Codigos = std::vector<std::string>;
using VerificacaoCadastro = teste::ComProgramaDistribuido;

// A case over a valid sheet: what it changes and the codes it must give.
template <class Conteudo>
struct CasoFicha {
    const char* nome;
    std::function<void(Conteudo&)> mudar;
    // Compared whole, so a missing code, an extra one or a changed order fails the case; an empty
    // list means no finding at all.
    Codigos esperados;
};

// Runs each case on its own copy of the valid sheet, so a case lists only what it changes and its
// codes come from that change alone.
template <class Conteudo>
void verificarCasos(const std::string& numero, std::unique_ptr<Conteudo> (*valido)(),
                    const std::vector<CasoFicha<Conteudo>>& casos) {
    for (const auto& c : casos) {
        auto f = valido();
        c.mudar(*f);
        // The move leaves f empty, so nothing may use it after this line; the case name is the
        // only clue to which row failed.
        EXPECT_EQ(codigos(numero, std::move(f)), c.esperados) << c.nome;
    }
}

// Two rules are tried, each with its own code: 010010 for the receipt number, examined when the
// type is "1", and 010030 for the method, examined under regimes 1 and 2. The last row breaks both
// and fixes their order, receipt first.
TEST_F(VerificacaoCadastro, DadosIniciais) {
    struct Caso {
        const char *tipo, *recibo, *regime, *metodo;
        Codigos esperados;
    } casos[] = {
        {"0", "", "1", "1", {}},                      // not rectifying: the receipt is not examined
        {"1", "0000000000", "1", "1", {"010010"}},
        {"1", "123456789", "1", "1", {"010010"}},      // nine digits
        {"1", "1234567890", "1", "1", {}},
        {"0", "", "2", "1", {"010030"}},               // partial regime: method 2 or 3
        {"0", "", "2", "3", {}},
        {"0", "", "1", "", {"010030"}},
        {"0", "", "1", "2", {}},
        {"0", "", "3", "", {}},                        // cumulative: no method
        {"0", "", "", "", {}},
        {"1", "", "2", "", {"010010", "010030"}},
    };
    // These rows have no name, so the four inputs are printed to identify a failing one.
    for (const auto& c : casos) {
        auto f = std::make_unique<E_FichaDadosIniciais>();
        f->Tipo(c.tipo);
        f->NumeroReciboRetificador(c.recibo);
        f->RegimeApuracao(c.regime);
        f->MetodoDeterminacaoCreditos(c.metodo);
        EXPECT_EQ(codigos("01", std::move(f)), c.esperados) << c.tipo << " " << c.recibo << " " << c.regime << " " << c.metodo;
    }
}

// The base of every sheet 02 case. The optional groups (fax and post-office box) are filled too,
// so that blanking one field leaves an incomplete group behind. It must give no finding itself, or
// its code would show up in every case; the first case checks that.
std::unique_ptr<E_FichaDadosCadastrais> cadastraisValidos() {
    auto f = std::make_unique<E_FichaDadosCadastrais>();
    f->NomeEmpresarial("EMPRESA EXEMPLO LTDA");
    f->NaturezaJuridica("2062");
    f->TipoLogradouro("RUA");
    f->Logradouro("DAS FLORES");
    f->Municipio("BRASILIA");
    f->UF("DF");
    f->CEP("70000000");
    f->DDDTelefone("61");
    f->Telefone("33334444");
    f->DDDFax("61");
    f->Fax("33335555");
    f->CaixaPostal("1234");
    f->UFCaixaPostal("DF");
    f->CEPCaixaPostal("70001970");
    f->CorreioEletronico("contato@exemplo.com.br");
    return f;
}

TEST_F(VerificacaoCadastro, DadosCadastrais) {
    using F = E_FichaDadosCadastrais;
    // Apart from the first, each row is a departure from the valid sheet. Where a row expects one
    // code although several rules look at the field, it also shows that the other rules stay
    // quiet: a blank name gives 020010 and not the codes for a short or numeric name.
    verificarCasos<F>("02", cadastraisValidos, {
        {"valid sheet", [](F&) {}, {}},
        {"no name", [](F& f) { f.NomeEmpresarial(""); }, {"020010"}},
        {"a name of blanks", [](F& f) { f.NomeEmpresarial("    "); }, {"020010"}},
        {"a name of three letters", [](F& f) { f.NomeEmpresarial("ABC"); }, {"020020"}},
        {"a name of four letters, one accented", [](F& f) { f.NomeEmpresarial("JOSÉ"); }, {}},
        {"a name of digits", [](F& f) { f.NomeEmpresarial("12345"); }, {"020030"}},
        {"no legal nature", [](F& f) { f.NaturezaJuridica(""); }, {"020040"}},
        {"a legal nature of no table row", [](F& f) { f.NaturezaJuridica("9999"); }, {"020050"}},
        {"legal nature 0000", [](F& f) { f.NaturezaJuridica("0000"); }, {"020050"}},
        {"a legal nature valid only later", [](F& f) { f.NaturezaJuridica("2305"); }, {}},  // from 2012
        {"no street type, street, town, state", [](F& f) {
             // Blanking four fields at once checks the order of the codes as well as their
             // presence.
             f.TipoLogradouro("");
             f.Logradouro("");
             f.Municipio("");
             f.UF("");
         }, {"020085", "020090", "020100", "020110"}},
        {"no postal code", [](F& f) { f.CEP(""); }, {"020130"}},
        {"a postal code of zeros", [](F& f) { f.CEP("00000000"); }, {"020125"}},
        {"a postal code of seven digits", [](F& f) { f.CEP("7000000"); }, {"020120"}},
        {"no post-office box at all", [](F& f) {
             f.CaixaPostal("");
             f.UFCaixaPostal("");
             f.CEPCaixaPostal("");
         }, {}},
        {"a box number of zeros alone", [](F& f) {
             // Zeros alone count as an empty box, so the group passes as if it were blank. With
             // state and code still filled, as in the next case, the same zeros give 020145.
             f.CaixaPostal("000000");
             f.UFCaixaPostal("");
             f.CEPCaixaPostal("");
         }, {}},
        {"a box number of zeros with state and code", [](F& f) { f.CaixaPostal("000000"); }, {"020145"}},
        {"a box number and state without code", [](F& f) { f.CEPCaixaPostal(""); }, {"020160"}},
        {"a state alone", [](F& f) {
             // A state without the rest gives one code for the missing number and another for the
             // missing postal code.
             f.CaixaPostal("");
             f.CEPCaixaPostal("");
         }, {"020140", "020160"}},
        {"a box number and code without state", [](F& f) { f.UFCaixaPostal(""); }, {"020150"}},
        {"a box code of seven digits", [](F& f) { f.CEPCaixaPostal("7000197"); }, {"020170"}},
        {"a telephone without area code", [](F& f) { f.DDDTelefone(""); }, {"020180"}},
        {"a telephone of six zeros without area code", [](F& f) {
             // Only the number is reported here. With the number 33334444 and no area code the
             // finding is 020180 instead.
             f.DDDTelefone("");
             f.Telefone("000000");
         }, {"020200"}},
        {"an area code of one zero", [](F& f) { f.DDDTelefone("0"); }, {"020190"}},
        {"an area code without telephone", [](F& f) { f.Telefone(""); }, {"020210"}},
        {"a telephone of five digits", [](F& f) { f.Telefone("12345"); }, {"020200"}},
        {"a fax area code of one non-zero digit and no fax", [](F& f) {
             // The single digit gives 020230 for the area code itself, and being non-zero it also
             // demands a fax number, 020250. With "0" in the next case the second code is absent.
             f.DDDFax("6");
             f.Fax("");
         }, {"020230", "020250"}},
        {"a fax area code of one zero and no fax", [](F& f) {
             f.DDDFax("0");
             f.Fax("");
         }, {"020230"}},
        {"a fax without area code", [](F& f) { f.DDDFax(""); }, {"020220"}},
        {"a fax of zeros", [](F& f) { f.Fax("00000000"); }, {"020240"}},
        {"an e-mail without point", [](F& f) { f.CorreioEletronico("contato@exemplo"); }, {"020260"}},
        {"an e-mail with point before the at sign", [](F& f) { f.CorreioEletronico("a.b@c"); }, {}},
        {"an e-mail without at sign", [](F& f) { f.CorreioEletronico("contato.exemplo"); }, {"020260"}},
        {"no e-mail", [](F& f) { f.CorreioEletronico(""); }, {}},
    });
}

// The legal nature's validity against the statement's month, compared as year-months.
TEST(VerificacaoCadastroNatureza, ValidadeNoMesDoDemonstrativo) {
    // This test sets up its own temporary program instead of using the shared fixture, because it
    // needs its own table of legal natures, laid down before any check runs.
    teste::ProgramaTemporario programa(teste::ProgramaTemporario::Conteudo::ProgramaConstruido);
    programa.dispor("NaturezasJuridicas.xml", R"(<?xml version="1.0" encoding="iso-8859-1" ?>
<NATUREZASJURIDICAS>
  <NATUREZAJURIDICA Grupo="2" Cod="0000"><DESC>GRUPO 2 - ENTIDADES EMPRESARIAIS</DESC><INICIO>01/2000</INICIO><FIM></FIM></NATUREZAJURIDICA>
  <NATUREZAJURIDICA Grupo="2" Cod="2011"><DESC>Futura</DESC><INICIO>01/2009</INICIO><FIM></FIM></NATUREZAJURIDICA>
  <NATUREZAJURIDICA Grupo="2" Cod="2020"><DESC>Encerrada</DESC><INICIO>01/2000</INICIO><FIM>12/2007</FIM></NATUREZAJURIDICA>
  <NATUREZAJURIDICA Grupo="2" Cod="2038"><DESC>Até maio</DESC><INICIO>01/2000</INICIO><FIM>05/2008</FIM></NATUREZAJURIDICA>
  <NATUREZAJURIDICA Grupo="2" Cod="2046"><DESC>Trocada</DESC><INICIO>01/2009</INICIO><FIM>12/2007</FIM></NATUREZAJURIDICA>
</NATUREZASJURIDICAS>
)");
    // Against 200805: 2011 starts in 200901, too late, giving 020046; 2020 ended in 200712, giving
    // 020045; 2038 ends in 200805 itself and is still valid, so the end month is included; 2046
    // fails at both ends, with the start reported first.
    struct Caso {
        const char* codigo;
        Codigos esperados;
    } casos[] = {{"2011", {"020046"}}, {"2020", {"020045"}}, {"2038", {}}, {"2046", {"020046", "020045"}}};
    for (const auto& c : casos) {
        // The valid sheet carries nature 2062, which the table above does not have, so each case
        // must replace it with a code that is there.
        auto f = cadastraisValidos();
        f->NaturezaJuridica(c.codigo);
        EXPECT_EQ(codigos("02", std::move(f), "200805"), c.esperados) << c.codigo;
    }
}

// The base of every sheet 03 case. The responsible's e-mail is left blank, and since the first
// case expects no finding, that field is optional.
std::unique_ptr<E_FichaDadosRepresResp> representanteValido() {
    auto f = std::make_unique<E_FichaDadosRepresResp>();
    f->NomeRepresentante("JOSE DA SILVA");
    f->CPFRepresentante("11144477735");
    f->DDDTelefoneRepresentante("61");
    f->TelefoneRepresentante("33334444");
    f->CorrreioEletronicoRepresentante("jose@exemplo.com.br");
    f->NomeResponsavel("MARIA SOUZA");
    f->CPFResponsavel("52998224725");
    f->CRCResponsavel("DF012345");
    f->UFCRCResponsavel("DF");
    f->DDDFaxResponsavel("61");
    f->FaxResponsavel("33335555");
    return f;
}

TEST_F(VerificacaoCadastro, RepresentanteEResponsavel) {
    using F = E_FichaDadosRepresResp;
    // The CPF 11144477735 has check digits 3 and 5: the weighted sums are 162 and 204, leaving 8
    // and 6 modulo 11, and 11 less each gives 3 and 5. Changing the last digit to 6 is therefore
    // enough for 030045.
    verificarCasos<F>("03", representanteValido, {
        {"valid sheet", [](F&) {}, {}},
        {"empty sheet", [](F& f) {
             // Blanks every field the content's own table lists, through its member pointer. What
             // remains is the set of mandatory fields: name and CPF of the representative, then of
             // the responsible.
             for (const auto& campo : F::campos()) (f.*campo.gravar)("");
         }, {"030010", "030040", "030160", "030200"}},
        {"a representative's name of three letters", [](F& f) { f.NomeRepresentante("ANA"); }, {"030020"}},
        {"a responsible's name of digits", [](F& f) { f.NomeResponsavel("123456"); }, {"030180"}},
        {"the representative's CPF with a wrong check digit", [](F& f) { f.CPFRepresentante("11144477736"); },
         {"030045"}},
        {"the responsible's CPF of zeros", [](F& f) { f.CPFResponsavel("00000000000"); }, {"030205"}},
        {"a registration number without its state", [](F& f) { f.UFCRCResponsavel(""); }, {"030210"}},
        {"a registration state without its number", [](F& f) { f.CRCResponsavel(""); }, {"030220"}},
        {"a telephone area code of one zero and no telephone", [](F& f) {
             // A lone zero is a bad area code, 030080, but does not call for a telephone; the
             // non-zero digit in the next case does, adding 030090.
             f.DDDTelefoneRepresentante("0");
             f.TelefoneRepresentante("");
         }, {"030080"}},
        {"a telephone area code of one non-zero digit and no telephone", [](F& f) {
             f.DDDTelefoneRepresentante("6");
             f.TelefoneRepresentante("");
         }, {"030080", "030090"}},
        {"a telephone without area code", [](F& f) { f.DDDTelefoneRepresentante(""); }, {"030070"}},
        {"a telephone of five digits", [](F& f) { f.TelefoneRepresentante("12345"); }, {"030100"}},
        {"a fax area code of one zero and no fax", [](F& f) {
             f.DDDFaxResponsavel("0");
             f.FaxResponsavel("");
         }, {"030290"}},
        {"a fax area code without fax", [](F& f) { f.FaxResponsavel(""); }, {"030300"}},
        {"a fax without area code", [](F& f) { f.DDDFaxResponsavel(""); }, {"030270"}},
        {"a fax of zeros", [](F& f) { f.FaxResponsavel("00000000"); }, {"030280"}},
        {"e-mails without point", [](F& f) {
             // One code for each person, the representative's first.
             f.CorrreioEletronicoRepresentante("jose@exemplo");
             f.CorrreioEletronicoResponsavel("maria@exemplo");
         }, {"030150", "030310"}},
    });
}

// Pins the text helpers at their edges. An empty text counts as all zeros, and so is not non-zero.
TEST(TestesDeCampo, ZerosNumericoEPreenchido) {
    using namespace teste_campo;
    EXPECT_TRUE(todosZeros("", 8));
    EXPECT_TRUE(todosZeros("0000000", 8));
    EXPECT_FALSE(todosZeros("000000000", 8));  // longer than its width
    // Blanks are not skipped here, although numerico and completo ignore them at both ends.
    EXPECT_FALSE(todosZeros(" 0", 4));
    EXPECT_FALSE(naoZero("", 8));
    EXPECT_TRUE(naoZero("01", 8));
    EXPECT_TRUE(numerico(" 1234 "));
    // A leading sign and one decimal comma are accepted, but a sign with no digit is not a number.
    EXPECT_TRUE(numerico("-12,5"));
    EXPECT_FALSE(numerico("12 34"));
    EXPECT_FALSE(numerico("1,2,3"));
    EXPECT_FALSE(numerico("-"));
    EXPECT_FALSE(preenchido("   "));
    // Ten characters as typed, eight once the outer blanks are dropped, which is the width asked
    // for.
    EXPECT_TRUE(completo(" 12345678 ", 8));
    // Letters are counted, not bytes: in UTF-8 the accented letter takes two, and a byte count
    // would give 5.
    EXPECT_EQ(comprimento("JOSÉ"), 4);
}

}  // namespace
}  // namespace zezav
