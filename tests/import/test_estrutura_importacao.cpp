// The structure check of an import file: one small broken file per fault -> the items in order
// (code, record number, record type, field order) and the result.
#include <filesystem>
#include <functional>
#include <regex>

#include "ArquivoImportacaoTeste.h"
#include "import/ArquivoImportacao.h"
#include "import/ChecagemEstrutura.h"

namespace {

using namespace zezav;
using namespace zezav::teste;

// One item as the cases spell it out. Codes met in many cases: 900060 for a repeated record,
// 900110 for a wrong length, 900140 for a faulty field, 900700 for a wrong count in the closing
// record, 900720 for a missing record and 900760 for a value that differs from the header's.
struct Item {
    std::string codigo;
    int registro;
    std::string tipo;
    std::string ordem;
    // Compares all four members, so a case fails on the right code at the wrong record or field.
    // Comparing two vectors of items then checks their number and order as well.
    bool operator==(const Item&) const = default;
};

// Puts the type and the field order in quotes, so that a padded "R01 " can be told from "R01" and
// an empty field order is visible in a failure message.
std::ostream& operator<<(std::ostream& o, const Item& i) {
    return o << "(" << i.codigo << " " << i.registro << " \"" << i.tipo << "\" \"" << i.ordem << "\")";
}

// Copies the list in its own order, which is part of what the cases compare: items must be
// expected in the sequence in which the check adds them.
std::vector<Item> itensCompletos(const E_ListaPendenciasImportacao& lista) {
    std::vector<Item> r;
    for (const auto& e : lista.Pendencias())
        r.push_back({e.valor->Mensagem()->codigo(), e.valor->Registro(), e.valor->TipoRegistro(), e.valor->OrdemCampo()});
    return r;
}

// One broken file and what the check must say of it. Two hooks break it at different stages, and
// either may be left null. The expected items also decide the expected result: an empty list means
// that the file must pass.
struct Caso {
    std::string nome;
    // Works on the builder, before the text exists, so the records are still put together by the
    // builder afterwards. Use it for wrong values, and editarTexto for damage the builder could
    // not produce.
    std::function<void(ArquivoImportacaoTeste&)> editar;
    std::vector<Item> esperados;
    // Part of the case because the check judges some fields by it: code 1843 passes in an .imp
    // file and is a faulty field in a .dec or .DEC one.
    std::string extensao = ".dec";
    // Breaks the finished text (line ends, empty lines), after the records are built.
    std::function<void(std::string&)> editarTexto = nullptr;
};

// Runs the structure check on files written to a temporary folder. executar() drives tables of
// cases through verificar(), while tests that need more than items and result call verificar()
// themselves.
class EstruturaTeste : public ChecagemImportacaoTeste {
protected:
    teste::ProgramaTemporario pasta{teste::ProgramaTemporario::Conteudo::ProgramaConstruido};
    int contador = 0;

    // Writes the text to a file of its own and runs the structure check on it.
    bool verificar(const std::string& texto, const std::string& extensao, E_ListaPendenciasImportacao& lista,
                   std::string& nome) {
        // The number gives each check a file of its own, such as arquivo1.dec and arquivo2.imp.
        // The extension is kept in the letter case given, since cases try both .dec and .DEC.
        const std::string caminho = pasta.caminho("arquivo" + std::to_string(++contador) + extensao);
        gravarBytes(caminho, texto);
        return p.validarImportacaoFaseI(caminho, lista, nome);
    }
    // Runs each case on a fresh valid file that only its own hooks change. With soDoR01 only the
    // items of the key record are compared, so a case on a field of R01 need not list what the
    // same change stirs up in other records.
    void executar(const std::vector<Caso>& casos, bool soDoR01 = false) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            ArquivoImportacaoTeste a;
            if (c.editar) c.editar(a);
            std::string texto = a.texto();
            if (c.editarTexto) c.editarTexto(texto);
            E_ListaPendenciasImportacao lista;
            // A value the check could not produce, so the last line of the loop can tell that the
            // name was written over even when the file is refused.
            std::string nome = "antigo";
            const bool r = verificar(texto, c.extensao, lista, nome);
            std::vector<Item> obtidos = itensCompletos(lista);
            // Both conditions are needed: an item can carry record 2 and another type, as the
            // 900720 for a missing closing record does when only the header was read.
            if (soDoR01) std::erase_if(obtidos, [](const Item& i) { return i.registro != 2 || i.tipo != "R01 "; });
            // On a failure the whole list is printed, including the items filtered out above.
            EXPECT_EQ(obtidos, c.esperados) << ::testing::PrintToString(itensCompletos(lista));
            if (!soDoR01) {
                // The check returns true exactly when it has no item to tell. This is not asked of
                // a filtered list, because an item dropped from the comparison still makes the
                // result false.
                EXPECT_EQ(r, c.esperados.empty());
            }
            EXPECT_NE(nome, "antigo");
        }
    }
};

// The baseline of the other tests: the builder's untouched file passes, here with the extension in
// capitals, so an item in any other case comes from that case's own change.
TEST_F(EstruturaTeste, ArquivoValidoPassaEDaONome) {
    ArquivoImportacaoTeste a;
    E_ListaPendenciasImportacao lista;
    std::string nome;
    EXPECT_TRUE(verificar(a.texto(), ".DEC", lista, nome)) << ::testing::PrintToString(itensCompletos(lista));
    // The name is put together from fields of the file: the CNPJ, the month 200901 and the word
    // for the situation can be read in it.
    EXPECT_EQ(nome, "VERIRUZ-11222333000181-1-200901-NORMAL-2.DEM");
    // A special situation adds its date; an exclusion flag "1" stands as it is.
    a.r01["SituacaoEspecial"] = "03";
    a.r01["DataSituacaoEspecial"] = "20090120";
    // The period has to end on the day of the special situation. Left at the last day of the
    // month, it would bring item 900680 on field 06.
    a.r01["PeriodoFinal"] = "20090120";
    a.r01["InclusaoSimples"] = "0";
    // A second list, because the result depends on what the list already holds.
    E_ListaPendenciasImportacao l2;
    EXPECT_TRUE(verificar(a.texto(), ".imp", l2, nome)) << ::testing::PrintToString(itensCompletos(l2));
    // The situation changes the word from NORMAL to INCORPORADA and adds its date, 20090120,
    // before the last part.
    EXPECT_EQ(nome, "VERIRUZ-11222333000181-1-200901-INCORPORADA-20090120-2.DEM");
}

// Faults of the header record and of the file as a whole. A header field that R01 or R02 repeats
// brings a second item there, so most expectations come in pairs.
TEST_F(EstruturaTeste, EntradaCabecalhoEFechamento) {
    // What is told when no record after the header can be read. R01, R02 and R03 are missed at
    // their proper places, 2, 3 and 4, and the closing record at the place after the last record
    // read, here 2.
    const std::vector<Item> faltamTodos = {{"900720", 2, "R01 ", ""}, {"900720", 3, "R02 ", ""},
                                           {"900720", 4, "R03 ", ""}, {"900720", 2, "T9  ", ""}};
    // Joins the case's own item with the missing records, in that order. The first list is taken
    // by value, so the shared faltamTodos is left as it was.
    auto com = [](std::vector<Item> a, const std::vector<Item>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Makes an edit that sets one header field. Name and value are captured by copy because the
    // edit runs later, inside executar(), when these parameters are gone.
    auto campoCabecalho = [](std::string campo, std::string valor) {
        return [=](ArquivoImportacaoTeste& a) { a.cabecalho[campo] = valor; };
    };
    // Changing the year to 2007 shows the pairing: 900140 on header field 03, then 900760 on field
    // 04 of R01, which still says 2009. The short header cases cut the 374 characters to 99 or to
    // 10; the fields beyond the cut read as blanks and give ordinary field items.
    executar({
        {"uma linha sem fim de linha", nullptr, com({{"900040", 1, "HEADER", ""}}, faltamTodos), ".dec",
         [](std::string& t) { t = t.substr(0, t.find("\r\n")); }},
        {"só o cabeçalho", nullptr, com({{"900050", 2, "", "01"}}, faltamTodos), ".dec",
         [](std::string& t) { t = t.substr(0, t.find("\r\n") + 2); }},
        {"oitavo caractere da sigla", campoCabecalho("Sigla", "VERIRUZX"), {{"900690", 1, "HEADER", "01"}}},
        {"ano 2007", campoCabecalho("Ano", "2007"),
         {{"900140", 1, "HEADER", "03"}, {"900760", 2, "R01 ", "04"}}},
        // A year that is no number is a faulty field; the check goes on.
        {"ano com letra", campoCabecalho("Ano", "20A9"),
         {{"900140", 1, "HEADER", "03"}, {"900760", 2, "R01 ", "04"}}},
        {"ano em branco", campoCabecalho("Ano", ""), {{"900140", 1, "HEADER", "03"}, {"900760", 2, "R01 ", "04"}}},
        {"versão 250", campoCabecalho("Versao", "250"), {{"900690", 1, "HEADER", "08"}}},
        // Versions that read as numbers below 211 take the older retained layout (77 characters).
        {"versão 000", campoCabecalho("Versao", "000"), {{"900140", 1, "HEADER", "08"}, {"900110", 11, "R30 ", ""}}},
        {"versão \"12 \"", campoCabecalho("Versao", "12"), {{"900140", 1, "HEADER", "08"}, {"900110", 11, "R30 ", ""}}},
        // A version that is no number: the later records read the newest layout.
        {"versão abc", campoCabecalho("Versao", "abc"), {{"900140", 1, "HEADER", "08"}}},
        {"tipo 2", campoCabecalho("Tipo", "2"), {{"900140", 1, "HEADER", "05"}, {"900760", 2, "R01 ", "07"}}},
        {"tipo de NI", campoCabecalho("TipoNI", "1"), {{"900140", 1, "HEADER", "07"}}},
        {"UF inválida", campoCabecalho("UF", "XX"), {{"999992", 1, "HEADER", "10"}, {"900140", 3, "R02 ", "11"}}},
        {"CNPJ do cabeçalho", campoCabecalho("CNPJ", "11222333000182"),
         {{"900140", 1, "HEADER", "06"}, {"900760", 2, "R01 ", "02"}}},
        {"código 1843 num .imp", campoCabecalho("CodigoDemonstrativo", "1843"), {}, ".imp"},
        {"código 1843 num .dec", campoCabecalho("CodigoDemonstrativo", "1843"), {{"900140", 1, "HEADER", "04"}}},
        {"código 1843 num .DEC", campoCabecalho("CodigoDemonstrativo", "1843"), {{"900140", 1, "HEADER", "04"}}, ".DEC"},
        {"cabeçalho curto: lê brancos", nullptr,
         {{"900100", 1, "HEADER", ""}, {"999992", 1, "HEADER", "10"}, {"900140", 3, "R02 ", "11"}}, ".dec",
         [](std::string& t) { t.erase(99, 374 - 99); }},
        {"cabeçalho curto demais para o ano: item do campo, sem falha inesperada", nullptr,
         {{"900100", 1, "HEADER", ""},
          {"900140", 1, "HEADER", "06"},
          {"900140", 1, "HEADER", "03"},
          {"900140", 1, "HEADER", "05"},
          {"900140", 1, "HEADER", "07"},
          {"900140", 1, "HEADER", "08"},
          {"999992", 1, "HEADER", "10"},
          {"900140", 1, "HEADER", "04"},
          {"900760", 2, "R01 ", "02"},
          {"900760", 2, "R01 ", "04"},
          {"900760", 2, "R01 ", "07"},
          {"900140", 3, "R02 ", "03"},
          {"900140", 3, "R02 ", "11"}},
         ".dec", [](std::string& t) { t.erase(10, 374 - 10); }},
        {"linha vazia depois do registro 5: o resto não é lido", nullptr, {{"900720", 6, "T9  ", ""}}, ".dec",
         [](std::string& t) {
             std::size_t p = 0;
             // Each step moves past one line end, so after five steps p is at the start of record
             // 6.
             for (int i = 0; i < 5; ++i) p = t.find("\r\n", p) + 2;
             // The line end put there makes an empty line, and reading stops at it. The closing
             // record further down is not reached and is missed at place 6.
             t.insert(p, "\r\n");
         }},
    });
}

// The dispatch goes by the type a record bears and not by its place. The wrong second record is
// told first and the missing R01 last.
TEST_F(EstruturaTeste, SegundoRegistroSemR01) {
    // The R01 line taken out: R02 second is still checked as R02, and the missing R01 is told.
    ArquivoImportacaoTeste a;
    auto linhas = a.linhas();
    // Index 1 is record 2, the R01, as the header is at index 0. The lines come without their line
    // ends, which are put back when the text is joined again.
    linhas.erase(linhas.begin() + 1);
    std::string texto;
    for (const auto& l : linhas) texto += l + "\r\n";
    E_ListaPendenciasImportacao lista;
    std::string nome;
    EXPECT_FALSE(verificar(texto, ".dec", lista, nome));
    const auto itens = itensCompletos(lista);
    // Has to be an ASSERT, since front() and back() of an empty vector are undefined.
    ASSERT_GE(itens.size(), 2u);
    EXPECT_EQ(itens.front(), (Item{"900050", 2, "R02 ", "01"}));
    EXPECT_EQ(itens.back(), (Item{"900720", 2, "R01 ", ""}));
    // The closing record counted the R01 that is gone.
    EXPECT_NE(std::find(itens.begin(), itens.end(), Item{"900700", 12, "T9", "T9"}), itens.end());
    // With no key record, all the parts of the name are empty and only the dashes between them are
    // left.
    EXPECT_EQ(nome, "VERIRUZ-----.DEM");
}

// A file that cannot be read is no special case for the caller: it gets a list and a name, as for
// a broken file. The items are those of a lone header without a line end.
TEST_F(EstruturaTeste, ArquivoIlegivelOuVazio) {
    E_ListaPendenciasImportacao lista;
    std::string nome = "antigo";
    // Nothing was written under this name, so the read itself fails.
    EXPECT_FALSE(p.validarImportacaoFaseI(pasta.caminho("nao-existe.dec"), lista, nome));
    EXPECT_EQ(itensCompletos(lista), (std::vector<Item>{{"900040", 1, "HEADER", ""},
                                                       {"900720", 2, "R01 ", ""},
                                                       {"900720", 3, "R02 ", ""},
                                                       {"900720", 4, "R03 ", ""},
                                                       {"900720", 2, "T9  ", ""}}));
    EXPECT_EQ(nome, "VERIRUZ-----.DEM");
}

// The result speaks for the list and not for this file alone. A valid file is refused when the
// list arrives with an item in it, so a caller who wants a verdict on the file must pass an empty
// list.
TEST_F(EstruturaTeste, ItensJaNaListaContam) {
    ArquivoImportacaoTeste a;
    E_ListaPendenciasImportacao lista;
    p.inserirPendenciaImportacao(lista, "900140", 9, "R07A", "04");
    std::string nome;
    EXPECT_FALSE(verificar(a.texto(), ".dec", lista, nome));
    // Still one: the check added nothing and did not clear what was there.
    EXPECT_EQ(lista.QuantidadePendencias(), 1);
}

// A file over the record limit is turned down as a whole, before its records are judged one by
// one.
TEST_F(EstruturaTeste, MaisDe32767RegistrosRecusadoDeUmaVez) {
    ArquivoImportacaoTeste a;
    std::string texto = a.texto();
    const std::string linha = ArquivoImportacaoTeste::linha("06A", "01") + cValorVerificacao + "\r\n";
    // The limit is reached by the added lines alone, and the valid file's own records take it
    // past. These lines repeat one another and stand after the closing record, yet no item tells
    // of that.
    for (int i = 0; i < ArquivoImportacao::cMAXIMO_REGISTROS; ++i) texto += linha;
    E_ListaPendenciasImportacao lista;
    std::string nome;
    EXPECT_FALSE(verificar(texto, ".dec", lista, nome));
    // The item names the first record too many, limit plus one, with no type and no field.
    EXPECT_EQ(itensCompletos(lista), (std::vector<Item>{{"900042", ArquivoImportacao::cMAXIMO_REGISTROS + 1, "", ""}}));
    // Here the name is empty, unlike the one with bare dashes that an unreadable file gets.
    EXPECT_EQ(nome, "");
}

// Makes an edit that overwrites fields of the key record and leaves the header alone. A case that
// changes a field the header repeats must either change both, with a lambda of its own, or expect
// the 900760 item. The map is captured by copy, as the edit runs after the call has returned.
auto r01(std::map<std::string, std::string> campos) {
    return [campos](ArquivoImportacaoTeste& a) {
        for (const auto& [c, v] : campos) a.r01[c] = v;
    };
}

// The key record, fields 01 to 14: the items of record 2 only.
TEST_F(EstruturaTeste, RegistroR01Campos01a14) {
    // Month, start and end have to move together: dates outside the month bring 900150, and an end
    // before the month's last day brings 900650 unless another option explains it.
    const std::map<std::string, std::string> fevereiro = {
        {"MesAno", "200902"}, {"PeriodoInicial", "20090201"}, {"PeriodoFinal", "20090228"}};
    // Qualification 02: no regime, no options, no Simples.
    const std::map<std::string, std::string> corretora = {
        {"QualificacaoPJ", "02"}, {"RegimeApuracao", "0"}, {"RegimeApuracaoCreditosImportacao", "0"},
        {"MetodoDeterminacaoCreditos", " "}, {"InclusaoSimples", "0"}, {"AliquotasDiferenciadasContribuinte", "0"},
        {"AliquotasDiferenciadasSubstituto", "0"}, {"AliquotasUnidadeProdutoContribuinte", "0"},
        {"AliquotasUnidadeProdutoSubstituto", "0"}};
    // Laid over the previous map, so it replaces the qualification and keeps the cleared options.
    const std::map<std::string, std::string> imune = mais(corretora, {{"QualificacaoPJ", "05"}, {"TipoEntidade", "01"}});
    const std::map<std::string, std::string> abril = {
        {"MesAno", "200904"}, {"PeriodoInicial", "20090401"}, {"PeriodoFinal", "20090430"}};
    // The expected end depends on the options. With an inclusion date it is the day before: for an
    // inclusion on March 1 an end on February 28 is accepted and only the date itself, outside the
    // month, is told; for one on February 1 the same end brings 900670. With a special situation
    // or a disqualification it is that day itself, such as January 20 or April 15.
    executar(
        {
            {"CNPJ com dígito errado igual ao do cabeçalho", [](ArquivoImportacaoTeste& a) {
                 // Both get the same wrong number, so the comparison with the header has nothing
                 // to tell and only the check digit is faulted. The next case changes R01 alone
                 // and gets both items.
                 a.r01["CNPJ"] = a.cabecalho["CNPJ"] = "11222333000182";
             },
             {{"900140", 2, "R01 ", "02"}}},
            {"CNPJ com dígito errado e outro no cabeçalho", r01({{"CNPJ", "11222333000182"}}),
             {{"900140", 2, "R01 ", "02"}, {"900760", 2, "R01 ", "02"}}},
            {"periodicidade 2 num .dec de código 1841", r01({{"Periodicidade", "2"}}), {{"900760", 2, "R01 ", "03"}}},
            {"periodicidade 2 num .IMP", r01({{"Periodicidade", "2"}}), {}, ".IMP"},
            {"periodicidade 3 num .DEC", r01({{"Periodicidade", "3"}}),
             {{"900140", 2, "R01 ", "03"}, {"900760", 2, "R01 ", "03"}}, ".DEC"},
            {"janeiro de 2013 com cabeçalho de 2012", [](ArquivoImportacaoTeste& a) {
                 // The dates agree with January 2013, so the items come only from the month: one
                 // for its value and one for the header's year, 2012.
                 a.cabecalho["Ano"] = "2012";
                 a.r01["MesAno"] = "201301";
                 a.r01["PeriodoInicial"] = "20130101";
                 a.r01["PeriodoFinal"] = "20130131";
             },
             {{"900140", 2, "R01 ", "04"}, {"900760", 2, "R01 ", "04"}}},
            {"mês 13 do ano do cabeçalho", r01({{"MesAno", "200913"}}),
             {{"900140", 2, "R01 ", "04"}, {"900150", 2, "R01 ", "05"}, {"900150", 2, "R01 ", "06"}}},
            {"início em 2 de janeiro num demonstrativo de fevereiro",
             r01(mais(fevereiro, {{"PeriodoInicial", "20090102"}})), {{"900150", 2, "R01 ", "05"}}},
            // A month of assessment that is no number is a faulty field; the dates are not
            // judged against it and the check goes on.
            {"mês com letras", r01({{"MesAno", "2009AB"}}), {{"900140", 2, "R01 ", "04"}}},
            {"início depois do fim", r01({{"PeriodoInicial", "20090115"}, {"PeriodoFinal", "20090110"}}),
             {{"900170", 2, "R01 ", "06"}}},
            {"fim em 30 de janeiro", r01({{"PeriodoFinal", "20090130"}}), {{"900650", 2, "R01 ", "06"}}},
            {"fevereiro de 2008 termina no dia 29",
             [](ArquivoImportacaoTeste& a) {
                 // The header's year moves too, or the month would be told as differing from it.
                 // With 2008 a leap year, day 29 is the month's last day and the case has no
                 // items; the next one tries the same day in 2009.
                 a.cabecalho["Ano"] = "2008";
                 a.r01["MesAno"] = "200802";
                 a.r01["PeriodoInicial"] = "20080201";
                 a.r01["PeriodoFinal"] = "20080229";
             },
             {}},
            {"fevereiro de 2009 não termina no dia 29",
             r01(mais(fevereiro, {{"PeriodoFinal", "20090229"}})), {{"900140", 2, "R01 ", "06"}}},
            {"inclusão no Simples em 1º de março, fim em 28 de fevereiro",
             r01(mais(fevereiro, {{"InclusaoSimples", "1"}, {"DataInclusao", "20090301"}})),
             {{"900150", 2, "R01 ", "16"}}},
            {"inclusão em 1º de fevereiro", r01(mais(fevereiro, {{"InclusaoSimples", "1"}, {"DataInclusao", "20090201"}})),
             {{"900670", 2, "R01 ", "06"}, {"900176", 2, "R01 ", "16"}}},
            {"inclusão em 30 de fevereiro", r01(mais(fevereiro, {{"InclusaoSimples", "1"}, {"DataInclusao", "20090230"}})),
             {{"900140", 2, "R01 ", "16"}, {"900150", 2, "R01 ", "16"}}},
            {"situação especial com data do fim", r01(mais(corretora, {{"SituacaoEspecial", "03"},
                                                                       {"DataSituacaoEspecial", "20090120"},
                                                                       {"PeriodoFinal", "20090120"}})),
             {}},
            {"situação especial com fim no último dia", r01(mais(corretora, {{"SituacaoEspecial", "03"},
                                                                             {"DataSituacaoEspecial", "20090120"}})),
             {{"900680", 2, "R01 ", "06"}}},
            {"imune desenquadrada em 15 de abril", r01(mais(mais(imune, abril), {{"Desenquadramento", "1"},
                                                                                {"DataDesenquadramento", "20090415"},
                                                                                {"PeriodoFinal", "20090415"}})),
             {}},
            {"imune sem desenquadramento, fim em 15 de abril, data informada",
             r01(mais(mais(imune, abril), {{"Desenquadramento", "2"},
                                           {"DataDesenquadramento", "20090415"},
                                           {"PeriodoFinal", "20090415"}})),
             {{"900650", 2, "R01 ", "06"}, {"900140", 2, "R01 ", "11"}}},
            {"isenta desenquadrada com letra na data",
             r01(mais(mais(mais(imune, abril), {{"QualificacaoPJ", "06"}, {"TipoEntidade", "04"}}),
                      {{"Desenquadramento", "1"}, {"DataDesenquadramento", "2009X415"}, {"RegimeApuracao", "3"},
                       {"DescontoCreditosTransferidosSucedidas", "2"}})),
             {{"900140", 2, "R01 ", "11"}, {"900640", 2, "R01 ", "06"}, {"900140", 2, "R01 ", "11"}}},
            {"situação 07 com data zerada", r01(mais(corretora, {{"SituacaoEspecial", "07"}})),
             {{"900140", 2, "R01 ", "09"}, {"900140", 2, "R01 ", "08"}, {"900190", 2, "R01 ", "09"}}},
            {"situação 00 com data", r01({{"DataSituacaoEspecial", "20090115"}}), {{"900140", 2, "R01 ", "09"}}},
            {"original com recibo", r01({{"NumeroReciboRetificador", "0000000001"}}), {{"900140", 2, "R01 ", "12"}}},
            {"retificadora com recibo zerado", [](ArquivoImportacaoTeste& a) {
                 // The type stands in R01 and in the header, and changing one alone would add a
                 // 900760 on field 07.
                 a.r01["Tipo"] = "1";
                 a.cabecalho["Tipo"] = "1";
             },
             {}},
            {"imune com entidade 05", r01(mais(imune, {{"TipoEntidade", "05"}})), {{"900140", 2, "R01 ", "14"}}},
            // Entity type 03 is no exempt entity of the pension kind: the import option is owed.
            {"isenta com entidade 03", r01(mais(corretora, {{"QualificacaoPJ", "06"}, {"TipoEntidade", "03"}})),
             {{"900140", 2, "R01 ", "14"}, {"900225", 2, "R01 ", "18"}}},
            {"financeira com entidade 01", r01(mais(corretora, {{"QualificacaoPJ", "03"}, {"TipoEntidade", "01"}})),
             {{"900140", 2, "R01 ", "14"}}},
            {"seguradora sem entidade", r01(mais(corretora, {{"QualificacaoPJ", "04"}})), {}},
            {"isenta com entidade 13", r01(mais(corretora, {{"QualificacaoPJ", "06"}, {"TipoEntidade", "13"}})), {}},
            {"qualificação 07", r01(mais(corretora, {{"QualificacaoPJ", "07"}, {"TipoEntidade", "09"}})),
             {{"900140", 2, "R01 ", "13"}}},
            {"R01 de 105 caracteres", nullptr, {}, ".dec", nullptr},
        },
        true);
}

// A key record of the wrong length is still read and still counts as the R01, and its copy is told
// as repeated before its length is told.
TEST_F(EstruturaTeste, RegistroR01CurtoOuRepetido) {
    ArquivoImportacaoTeste a;
    auto linhas = a.linhas();
    linhas[1].pop_back();  // the check value one character short
    // The copy goes in at index 2 and so becomes record 3, which moves the closing record from 13
    // to 14.
    linhas.insert(linhas.begin() + 2, linhas[1]);
    std::string texto;
    for (const auto& l : linhas) texto += l + "\r\n";
    E_ListaPendenciasImportacao lista;
    std::string nome;
    EXPECT_FALSE(verificar(texto, ".dec", lista, nome));
    // No item says that R01 is missing or that a field is faulty: the lost character belongs to
    // the check value, behind the fields. The closing record still says 11 while 12 records now
    // stand between it and the header.
    EXPECT_EQ(itensCompletos(lista), (std::vector<Item>{{"900110", 2, "R01 ", ""},
                                                       {"900060", 3, "R01 ", ""},
                                                       {"900110", 3, "R01 ", ""},
                                                       {"900700", 14, "T9", "T9"}}));
}

// The key record, fields 15 to 28: the items of record 2 only.
TEST_F(EstruturaTeste, RegistroR01Campos15a28) {
    // A consistent February with an inclusion on the 15th: the period ends the day before, on the
    // 14th. A case that moves the inclusion date moves the end as well, for example to 20090204
    // for an inclusion on the 5th.
    const std::map<std::string, std::string> fevereiro = {
        {"MesAno", "200902"}, {"PeriodoInicial", "20090201"}, {"PeriodoFinal", "20090214"},
        {"InclusaoSimples", "1"}, {"DataInclusao", "20090215"}};
    // Key fields of another qualification with its regime, method and options cleared, so that the
    // options a case then sets are the ones under test. The entity type defaults to 00, none.
    auto qualificacao = [](std::string q, std::string e = "00") {
        return std::map<std::string, std::string>{{"QualificacaoPJ", q},
                                                  {"TipoEntidade", e},
                                                  {"RegimeApuracao", "0"},
                                                  {"RegimeApuracaoCreditosImportacao", "0"},
                                                  {"MetodoDeterminacaoCreditos", " "},
                                                  {"InclusaoSimples", "0"},
                                                  {"AliquotasDiferenciadasContribuinte", "0"},
                                                  {"AliquotasDiferenciadasSubstituto", "0"},
                                                  {"AliquotasUnidadeProdutoContribuinte", "0"},
                                                  {"AliquotasUnidadeProdutoSubstituto", "0"}};
    };
    // Some cases edit the finished text by offset. The header takes 374 characters and its line
    // end 2, so R01 starts at 376; the inclusion date is 8 characters at offset 76 of it, which is
    // 452 in the text. Cutting at offset 90 of R01 leaves fields 23 to 28 blank, and each gives an
    // item besides the one for the length.
    executar(
        {
            // The regime character is compared as text: a letter is a faulty field.
            {"regime X", r01({{"RegimeApuracao", "X"}}),
             {{"900140", 2, "R01 ", "17"}, {"900230", 2, "R01 ", "18"}}},
            {"regime em branco", r01({{"RegimeApuracao", " "}}),
             {{"900140", 2, "R01 ", "17"}, {"900230", 2, "R01 ", "18"}}},
            {"inclusão em 15 de fevereiro", r01(fevereiro), {}},
            {"inclusão no início do período", r01(mais(fevereiro, {{"DataInclusao", "20090201"}, {"PeriodoFinal", "20090131"}})),
             {{"900150", 2, "R01 ", "06"}, {"900176", 2, "R01 ", "16"}}},
            {"inclusão antes do início", r01(mais(fevereiro, {{"PeriodoInicial", "20090210"}, {"DataInclusao", "20090205"},
                                                              {"PeriodoFinal", "20090204"}})),
             {{"900170", 2, "R01 ", "06"}, {"900175", 2, "R01 ", "16"}}},
            {"inclusão em 31 de janeiro", r01(mais(fevereiro, {{"DataInclusao", "20090131"}, {"PeriodoFinal", "20090130"}})),
             {{"900150", 2, "R01 ", "06"}, {"900150", 2, "R01 ", "16"}}},
            // The period-end rule needs the inclusion date first.
            {"inclusão com data zerada", r01({{"InclusaoSimples", "1"}}),
             {{"900140", 2, "R01 ", "16"}, {"900190", 2, "R01 ", "16"}}},
            {"sem inclusão, data informada", r01({{"DataInclusao", "20090115"}}), {{"900140", 2, "R01 ", "16"}}},
            {"não informado com data de brancos", r01({{"InclusaoSimples", "0"}}), {{"900140", 2, "R01 ", "16"}}, ".dec",
             [](std::string& t) { t.replace(374 + 2 + 76, 8, "        "); }},
            {"data de sete dígitos e um branco", nullptr, {{"900140", 2, "R01 ", "16"}}, ".dec",
             [](std::string& t) { t.replace(374 + 2 + 76, 8, "2009021 "); }},
            {"inclusão com situação especial", r01(mais(qualificacao("05", "01"), {{"InclusaoSimples", "1"},
                                                                                  {"SituacaoEspecial", "02"},
                                                                                  {"DataSituacaoEspecial", "20090131"}})),
             {{"900250", 2, "R01 ", "15"}, {"900190", 2, "R01 ", "16"}}},
            {"imune sem situação com opção 2", r01(mais(qualificacao("05", "01"), {{"InclusaoSimples", "2"}})),
             {{"900140", 2, "R01 ", "15"}}},
            {"isenta com opção 0: nada no campo 15", r01(qualificacao("06", "09")),
             {{"900140", 2, "R01 ", "17"}, {"900225", 2, "R01 ", "18"}}},
            {"opção 3", r01({{"InclusaoSimples", "3"}}), {{"900140", 2, "R01 ", "15"}}},
            {"regime 3 de corretora", r01(mais(qualificacao("02"), {{"RegimeApuracao", "3"}})),
             {{"900140", 2, "R01 ", "17"}}},
            {"regime 0 de corretora", r01(qualificacao("02")), {}},
            {"isenta fechada de previdência no regime 1",
             r01(mais(qualificacao("06", "08"), {{"RegimeApuracao", "1"}, {"MetodoDeterminacaoCreditos", "1"}})),
             {{"900220", 2, "R01 ", "17"}}},
            {"isenta educacional no regime 0: nada no campo 17", r01(qualificacao("06", "02")),
             {{"900140", 2, "R01 ", "14"}, {"900225", 2, "R01 ", "18"}}},
            {"financeira com opção de importação", r01(mais(qualificacao("03"), {{"RegimeApuracaoCreditosImportacao", "1"}})),
             {{"900140", 2, "R01 ", "18"}, {"900230", 2, "R01 ", "18"}}},
            {"PJ em geral cumulativa sem opção de importação",
             r01({{"RegimeApuracao", "3"}, {"RegimeApuracaoCreditosImportacao", "0"}, {"MetodoDeterminacaoCreditos", " "}}),
             {}},
            {"PJ em geral não cumulativa sem opção de importação", r01({{"RegimeApuracaoCreditosImportacao", "0"}}),
             {{"900225", 2, "R01 ", "18"}}},
            {"PJ em geral não cumulativa com opção 2", r01({{"RegimeApuracaoCreditosImportacao", "2"}}), {}},
            {"isenta aberta de previdência, regime 0, opção 1",
             r01(mais(qualificacao("06", "07"), {{"RegimeApuracaoCreditosImportacao", "1"}})),
             {{"900230", 2, "R01 ", "18"}}},
            {"poupança e empréstimo, regime 2, opção 2",
             r01(mais(qualificacao("06", "13"),
                      {{"RegimeApuracao", "2"}, {"RegimeApuracaoCreditosImportacao", "2"}, {"MetodoDeterminacaoCreditos", "1"}})),
             {{"900220", 2, "R01 ", "17"}, {"900220", 2, "R01 ", "18"}}},
            {"seguradora com alíquotas diferenciadas", r01(mais(qualificacao("04"), {{"AliquotasDiferenciadasContribuinte", "1"}})),
             {{"900140", 2, "R01 ", "19"}}},
            {"imune com alíquotas diferenciadas",
             r01(mais(qualificacao("05", "01"), {{"AliquotasDiferenciadasContribuinte", "1"}})), {}},
            {"isenta aberta de previdência com alíquota por unidade",
             r01(mais(qualificacao("06", "07"), {{"AliquotasUnidadeProdutoContribuinte", "2"}})),
             {{"900220", 2, "R01 ", "21"}}},
            {"opção 23 não informada", r01({{"AdicaoContribuicaoDiferida", "0"}}), {{"900140", 2, "R01 ", "23"}}},
            {"regime 3 com desconto de sucedidas",
             r01({{"RegimeApuracao", "3"}, {"RegimeApuracaoCreditosImportacao", "0"}, {"MetodoDeterminacaoCreditos", " "},
                  {"DescontoCreditosTransferidosSucedidas", "1"}}),
             {{"900140", 2, "R01 ", "27"}}},
            {"regime 2 com desconto de sucedidas",
             r01({{"RegimeApuracao", "2"}, {"DescontoCreditosTransferidosSucedidas", "1"}}), {}},
            {"método em branco no regime 1", r01({{"MetodoDeterminacaoCreditos", " "}}), {}},
            {"método 2 no regime 3",
             r01({{"RegimeApuracao", "3"}, {"RegimeApuracaoCreditosImportacao", "0"}, {"MetodoDeterminacaoCreditos", "2"}}),
             {{"900140", 2, "R01 ", "28"}}},
            {"método 4", r01({{"MetodoDeterminacaoCreditos", "4"}}), {{"900140", 2, "R01 ", "28"}}},
            {"R01 de 90 caracteres", nullptr,
             {{"900110", 2, "R01 ", ""},
              {"900140", 2, "R01 ", "23"},
              {"900140", 2, "R01 ", "24"},
              {"900140", 2, "R01 ", "25"},
              {"900140", 2, "R01 ", "26"},
              {"900140", 2, "R01 ", "27"},
              {"900140", 2, "R01 ", "28"}},
             ".dec", [](std::string& t) { t.erase(374 + 2 + 90, 16); }},
        },
        true);
}

// How records after the key record are told apart by type, and what makes two of them the same:
// the type with its block for R14 and R24, the paying source with the revenue code for R30.
TEST_F(EstruturaTeste, DespachoEOutrosRegistros) {
    // Wraps a single record for the builder's insertion. The position counts from R02 as 0, so a
    // record put in before position 3 becomes record 6 of the file, the number the items give.
    auto inserir = [](std::size_t antesDe, std::string registro) { return ArquivoImportacaoTeste::inserir(antesDe, {registro}); };
    // The R02 of an untouched file, so that the copy is refused for being the second and for no
    // other reason.
    const std::string r02 = ArquivoImportacaoTeste().registros[0];
    // The builder adds a check value of ten characters to each record. This is why a record cut to
    // 390 gives an R02 of 400, and why the short "XY" must have "0123456789" taken off in the
    // finished text.
    executar({
        {"registro R26B", inserir(3, "R26B" + std::string(160, '0')), {{"900070", 6, "R26B", ""}}},
        {"registro r02 em minúsculas", inserir(3, "r02 X"), {{"900070", 6, "r02 ", ""}}},
        {"registro curto de tipo desconhecido", inserir(3, "XY"), {{"900070", 6, "XY", ""}}, ".dec",
         [](std::string& t) { t.replace(t.find("XY0123456789"), 12, "XY"); }},
        {"segundo R02", inserir(1, r02), {{"900060", 4, "R02 ", ""}}},
        {"nome da empresa em outra caixa", [](ArquivoImportacaoTeste& a) {
             // The state is kept as the header has it, so the name in another letter case is the
             // only difference.
             a.registros[0] = montar(layoutRegistro(FamiliaRegistro::DadosCadastrais),
                                     {{"TipoRegistro", "R02"}, {"NomeEmpresarial", "Companhia de Acao Sao Joao Ltda"}, {"UF", "DF"}});
         },
         {{"900140", 3, "R02 ", "03"}}},
        {"R02 de 400 caracteres", [](ArquivoImportacaoTeste& a) { a.registros[0].resize(390); },
         {{"900110", 3, "R02 ", ""}, {"900140", 3, "R02 ", "11"}}},
        {"dois R14 do mesmo tipo", inserir(8, montar(layoutRegistro(FamiliaRegistro::ControleCredito),
                                                     {{"TipoRegistro", "R14"}, {"Bloco", "01"}, {"Mes", "02"}})),
         {{"900060", 11, "R14 ", "02"}}},
        {"R14 e R24 do mesmo tipo", inserir(8, montar(layoutRegistro(FamiliaRegistro::ControleCredito),
                                                      {{"TipoRegistro", "R24"}, {"Bloco", "01"}})),
         {}},
        {"dois R30 da mesma fonte e receita", inserir(9, ArquivoImportacaoTeste::retido("11444777000161", "5952")),
         {{"900060", 12, "R30 ", "03 e 04"}}},
        {"dois R30 de receitas diferentes", inserir(9, ArquivoImportacaoTeste::retido("11444777000161", "5960")), {}},
        {"dois R30 iguais num arquivo 210", [](ArquivoImportacaoTeste& a) {
             // The version picks the layout an R30 is measured by. In a 210 file the builder's
             // usual record of 78 characters would be a length fault, so it is replaced by the
             // older one of 77 before its copy goes in behind it.
             a.cabecalho["Versao"] = "210";
             const std::string r = ArquivoImportacaoTeste::retido("11444777000161", "5952", FamiliaRegistro::RetidoAte210);
             a.registros[8] = r;
             a.registros.insert(a.registros.begin() + 9, r);
         },
         {{"900060", 12, "R30 ", "03 e 04"}}},
        {"R30 de 78 num arquivo 210", [](ArquivoImportacaoTeste& a) { a.cabecalho["Versao"] = "210"; },
         {{"900110", 11, "R30 ", ""}}},
        {"R30 de 77 num arquivo 240", [](ArquivoImportacaoTeste& a) {
             // The reverse of the case above: the older record in a file of the newer version is
             // one character short.
             a.registros[8] = ArquivoImportacaoTeste::retido("11444777000161", "5952", FamiliaRegistro::RetidoAte210);
         },
         {{"900110", 11, "R30 ", ""}}},
        {"contagem errada no T9", [](ArquivoImportacaoTeste& a) { a.contagemT9 = "00010"; }, {{"900700", 13, "T9", "T9"}}},
        {"arquivo 130 conta com três dígitos", [](ArquivoImportacaoTeste& a) {
             a.cabecalho["Versao"] = "130";
             // Needed because version 130 also takes the older R30; without it the case would get
             // a length item and say nothing about the count.
             a.registros[8] = ArquivoImportacaoTeste::retido("11444777000161", "5952", FamiliaRegistro::RetidoAte210);
         },
         {}},
        {"arquivo 130 com contagem de cinco dígitos", [](ArquivoImportacaoTeste& a) {
             a.cabecalho["Versao"] = "130";
             a.registros[8] = ArquivoImportacaoTeste::retido("11444777000161", "5952", FamiliaRegistro::RetidoAte210);
             // Forces five digits. The number 11 is right, but the width is not that of a 130
             // file, so the count is refused.
             a.contagemT9 = "00011";
         },
         {{"900700", 13, "T9", "T9"}}},
        {"dois T9: o segundo é repetido e conta sem o primeiro", inserir(12, "T9"), {{"900060", 15, "T9", ""}}},
        {"registro começando pela sigla", inserir(3, "VERIRUZ qualquer coisa"), {{"900060", 6, "HEADER", ""}}},
        {"registro só com T9", inserir(3, "T9"), {{"900110", 6, "T9", ""}, {"900700", 6, "T9", "T9"}, {"900060", 14, "T9", ""}},
         ".dec", [](std::string& t) {
             // The inserted closing record loses everything but its type.
             const std::size_t p = t.find("T900004");
             // The inserted record says 00004 because four records, 2 to 5, stand between it and
             // the header. Once reduced to its type it is faulted for length and for count, yet it
             // still counts as the first closing record, so the real one at 14 is told as
             // repeated.
             t.replace(p, 243, "T9");
         }},
    });
}

// Checks the text of the message and not only its code, since the user needs both numbers to see
// what is wrong.
TEST_F(EstruturaTeste, MensagemDaContagemMostraEncontradaEEsperada) {
    ArquivoImportacaoTeste a;
    a.contagemT9 = "00010";
    E_ListaPendenciasImportacao lista;
    std::string nome;
    EXPECT_FALSE(verificar(a.texto(), ".dec", lista, nome));
    // Guards the access below: items are numbered from 1, and Item(1) needs the list to have one.
    ASSERT_EQ(lista.QuantidadePendencias(), 1);
    const std::string texto = lista.Pendencias().Item(1)->Mensagem()->Descricao();
    EXPECT_NE(texto.find("00010"), std::string::npos) << texto;
    // The expected count leaves out the header and the closing record itself: 13 records less 2.
    EXPECT_NE(texto.find("00011"), std::string::npos) << texto;
    // No placeholder may be left in the text once the numbers are filled in.
    EXPECT_EQ(texto.find("#1"), std::string::npos) << texto;
}

// A header that is not recognised gives the later records nothing to be compared with, so one
// wrong letter brings items in R01, R02 and the closing record.
TEST_F(EstruturaTeste, CabecalhoRecusadoDeixaACopiaVazia) {
    ArquivoImportacaoTeste a;
    // The first letter is changed, so record 1 is taken for a record of unknown type "XERI". A
    // fault in the eighth character is milder: VERIRUZX is still read as the header and gets a
    // single item.
    a.cabecalho["Sigla"] = "XERIRUZ";
    E_ListaPendenciasImportacao lista;
    std::string nome;
    EXPECT_FALSE(verificar(a.texto(), ".dec", lista, nome));
    EXPECT_EQ(itensCompletos(lista), (std::vector<Item>{{"900040", 1, "HEADER", ""},
                                                       {"900070", 1, "XERI", ""},
                                                       {"900760", 2, "R01 ", "02"},
                                                       {"900760", 2, "R01 ", "04"},
                                                       {"900760", 2, "R01 ", "07"},
                                                       {"900140", 3, "R02 ", "03"},
                                                       {"900140", 3, "R02 ", "11"},
                                                       {"900700", 13, "T9", "T9"}}));
}

// What makes a sheet record a repeat in each family. The field orders in an item name the fields
// of the key, such as "02, 03 e 08" for sheet 13A.
TEST_F(EstruturaTeste, FamiliasDeRegistrosDeFicha) {
    const auto inserir = &ArquivoImportacaoTeste::inserir;
    using A = ArquivoImportacaoTeste;
    // Same product as in the valid file but another month, which does not make it a different
    // record: the code alone is the key.
    const std::string calculo09A = montar(layoutRegistro(FamiliaRegistro::CalculoProduto),
                                          {{"TipoRegistro", "R09A"}, {"Codigo", "22030000"}, {"Mes", "02"}});
    // The same product under another record type, which is no repeat.
    const std::string calculo19A = montar(layoutRegistro(FamiliaRegistro::CalculoProduto),
                                          {{"TipoRegistro", "R19A"}, {"Codigo", "22030000"}});
    // For 13A the key is month, year and credit type, so another succeeded company is still a
    // repeat. For 13B the first eight digits of the CNPJ belong to the key: 11444777000161 and
    // 11444777999999 share 11444777 and repeat, while 11444778000161 does not. Each record after
    // the first gets its own item, and the repeat is told before the length.
    executar({
        {"07A da mesma coluna em outro mês", inserir(5, {A::linha("07A", "01", "02")}), {{"900060", 8, "R07A", "03"}}},
        {"07A de três colunas", inserir(5, {A::linha("07A", "03")}), {}},
        {"09A do mesmo produto em outro mês", inserir(6, {calculo09A}), {{"900060", 9, "R09A", "02"}}},
        {"09A e 19A do mesmo produto", inserir(6, {calculo19A}), {}},
        {"13A da mesma chave com outra sucedida", inserir(7, {A::credito("13A", "01", "2009", "1", "11444777000161")}),
         {{"900060", 10, "R13A", "02, 03 e 08"}}},
        {"13B da mesma raiz", inserir(7, {A::credito("13B", "01", "2009", "1", "11444777000161"),
                                          A::credito("13B", "01", "2009", "1", "11444777999999")}),
         {{"900060", 11, "R13B", "02, 03, 05 e 08"}}},
        {"13B de raízes diferentes", inserir(7, {A::credito("13B", "01", "2009", "1", "11444777000161"),
                                                 A::credito("13B", "01", "2009", "1", "11444778000161")}),
         {}},
        {"três da mesma chave", inserir(7, {A::credito("13A", "01", "2009", "1"), A::credito("13A", "01", "2009", "1")}),
         {{"900060", 10, "R13A", "02, 03 e 08"}, {"900060", 11, "R13A", "02, 03 e 08"}}},
        {"repetido e de tamanho errado", inserir(7, {A::credito("13A", "01", "2009", "1").substr(0, 100)}),
         {{"900060", 10, "R13A", "02, 03 e 08"}, {"900110", 10, "R13A", ""}}},
        {"13A de 30 caracteres", inserir(7, {A::credito("13A", "02", "2009", "1").substr(0, 20)}),
         {{"900110", 10, "R13A", ""}}},
        {"06A sem o valor de verificação", nullptr, {{"900110", 6, "R07A", ""}}, ".dec",
         [](std::string& t) {
             const std::size_t p = t.find("R07A");
             // Cuts the ten characters at offset 508, where the check value follows the fields.
             // The first R07A is record 6, and it gets the length item alone.
             t.erase(p + 508, 10);
         }},
    });
}

}  // namespace
