// The delivery file: the writer's records field by field at their offsets, the chain, the
// penalty base, and the validator's refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "comum/JanelaProgressoRoteiro.h"
#include "core/S_Drive.h"
#include "delivery/FixturaEntrega.h"
#include "reference/DigitoVerificador.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;

namespace {

// Positions count from zero. A record that ends inside the field gives a shorter text, which then
// fails the comparison, while a position beyond the record's end makes substr throw
// std::out_of_range.
std::string campo(const std::string& registro, std::size_t posicao, std::size_t largura) {
    return registro.substr(posicao, largura);
}

// One expected field. esperado must be exactly largura characters long, padding included, because
// whole texts are compared: the 31-character company name in a field of 60 needs its 29 trailing
// blanks.
struct Campo {
    std::size_t posicao, largura;
    std::string esperado;
};

// EXPECT rather than ASSERT, so one wrong field does not hide the others; the record name and the
// position in the message tell which entry of the table failed.
void conferir(const std::string& registro, const std::vector<Campo>& campos, const char* nome) {
    for (const auto& c : campos)
        EXPECT_EQ(campo(registro, c.posicao, c.largura), c.esperado) << nome << " na posição " << c.posicao;
}

// Writes a statement for delivery; the file's bytes, or "" when the writer failed.
std::string escrever(AmbienteEntrega& a, const DemonstrativoTeste& d, int meses, const std::string& nome,
                     bool* ok = nullptr) {
    // Local because callers of this helper look only at the bytes and the result; a test that
    // checks the progress positions calls the writer itself.
    JanelaProgressoRoteiro progresso;
    const std::string destino = a.destino(nome);
    // The statement is stored first and the writer reads it back from that path. meses decides how
    // many RPAR records follow: 1 gives one, 6 gives six, and 0 gives a file that is refused.
    const bool r = a.entrega.gerarArquivoEntregaZOV(a.armazenar(d), destino, progresso, parametros(meses));
    if (ok) *ok = r;
    return r ? lerBytes(destino) : std::string();
}

// Calls the writer directly instead of through escrever, since the progress positions and the
// destination path are both needed later in the test.
TEST(ArquivoEntrega, MensalCumulativoCampoACampo) {
    AmbienteEntrega a;
    JanelaProgressoRoteiro progresso;
    const DemonstrativoTeste d = mensalCumulativo();
    const std::string destino = a.destino(nomeEntrega());
    ASSERT_TRUE(a.entrega.gerarArquivoEntregaZOV(a.armazenar(d), destino, progresso, parametros(1)));
    // The success message depends on the kind of statement: this code for the monthly one,
    // "005142" for the semiannual one.
    EXPECT_TRUE(a.mostrou("005140"));
    ASSERT_FALSE(progresso.posicoes.empty());
    // A complete run reports from 0 up to 100; a source that cannot be read leaves the last
    // position at 0 instead.
    EXPECT_EQ(progresso.posicoes.front().first, 0);
    EXPECT_EQ(progresso.posicoes.back().first, 100);

    const std::string bytes = lerBytes(destino);
    // Must be an ASSERT: with fewer than two bytes the subtraction below would wrap around and
    // substr would throw.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    const auto r = registrosArquivo(bytes);
    // header; R01, R02, R03, three line records; one RPAR; T9; REC1, REC2, REC3; R9.
    ASSERT_EQ(r.size(), 13u);
    // Lengths include the ten-character check value that closes each record. The header is 364 +
    // 10 = 374, RPAR is 4 + 2 + 180 + 10 = 196, and REC2 is 4 + 9 amounts of 14 + 10 = 140.
    const std::vector<std::pair<std::string, std::size_t>> tipos = {
        {"VERIRUZ ", 374}, {"R01 ", 106}, {"R02 ", 680}, {"R03 ", 641}, {"R06A", 518}, {"R15A", 518}, {"R25A", 518},
        {"RPAR", 196},     {"T9", 243},   {"REC1", 221}, {"REC2", 140}, {"REC3", 641}, {"R9", 39}};
    // The index is good for both lists only because the ASSERT above fixed the count at 13, the
    // number of entries in tipos.
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].substr(0, tipos[i].first.size()), tipos[i].first) << i;
        EXPECT_EQ(r[i].size(), tipos[i].second) << i;
    }

    // The chain: each record's own value; the running value after T9 is the receipt number,
    // after REC3 the value of R9; R9 carries its own value only.
    S_Zivuda z;
    // Passed by reference to each call below, so it must start at zero and the records must be
    // visited in file order. The header and R9 stay out of the loop because they do not belong to
    // the chain.
    std::uint32_t acumulado = 0;
    std::string depoisT9, depoisREC3;
    for (std::size_t i = 1; i + 1 < r.size(); ++i) {
        // The check value covers everything in the record except its own last ten characters.
        const std::string semValor = r[i].substr(0, r[i].size() - 10);
        std::string t;
        // calculaHashcode is given decoded text, hence the conversion from the file's Windows-1252
        // bytes. It returns the record's own value, adds to acumulado and leaves the running value
        // as text in t.
        EXPECT_EQ(r[i].substr(r[i].size() - 10), z.calculaHashcode(deWindows1252(semValor), acumulado, t)) << i;
        // Index 8 is T9 and index 11 is REC3 in the order of the tipos table; adding a record to
        // the fixture moves both.
        if (i == 8) depoisT9 = t;
        if (i == 11) depoisREC3 = t;
    }
    // Separate from acumulado so that neither R9 nor the header takes part in the chain being
    // checked.
    std::uint32_t descartavel = 0;
    std::string t;
    // R9 is 39 characters long, so its own value covers the first 29, which include the running
    // value taken after REC3.
    EXPECT_EQ(r[12].substr(29), z.calculaHashcode(r[12].substr(0, 29), descartavel, t));
    // The header's value also covers text that is not in the record: the first eight digits of the
    // CNPJ plus the extension go in front of its 364 characters. This ties the header to the
    // file's name but not to its folder.
    EXPECT_EQ(r[0].substr(364), z.calculaHashcode("11222333.DEC" + deWindows1252(r[0].substr(0, 364)), descartavel, t));
    const std::string numeroRecibo = depoisT9;
    // The receipt number fills the first ten characters of this result, so the header check takes
    // its two check digits from position 10 on.
    const std::string dv = CalculaDVRecibo(numeroRecibo);

    // Header (364): the Part's offsets; texts come from the accent-free upper-case statement.
    conferir(r[0], {{0, 8, "VERIRUZ "},
                    {8, 4, "    "},
                    {12, 4, "2009"},
                    {16, 4, "1841"},
                    {20, 1, "0"},
                    {21, 14, cCNPJ},
                    {35, 1, "2"},
                    {36, 3, "240"},
                    {39, 60, "COMPANHIA DE ACAO SAO JOAO LTDA" + std::string(29, ' ')},
                    {99, 2, "DF"},
                    {101, 10, numeroRecibo},
                    {111, 1, "1"},
                    {112, 2, "00"},
                    {114, 11, "12345678909"},
                    {125, 6, "012009"},
                    {131, 10, "0000000000"},
                    {141, 8, "00000000"},
                    {149, 8, "01012009"},
                    {157, 8, "31012009"},
                    // 25A: 2000,00 - 10,00 - 20,00 (+ 0,00) = 1970,00 > 0, formula "1"
                    {165, 14, "00000000197000"},
                    {179, 14, gerarNumeroNotificacao(numeroRecibo, cCNPJ)},
                    {193, 8, "01122026"},
                    {201, 1, "1"},
                    {202, 31, "COMPANHIA DE ACAO SAO JOAO LTDA"},
                    {233, 119, std::string(119, ' ')},
                    {352, 1, "3"},
                    {353, 2, dv.substr(10)},
                    {355, 6, "      "},
                    {361, 3, "   "}},
             "cabeçalho");
    // The notification number is compared above with the function that generates it; this fixes
    // its first digit independently of that function.
    EXPECT_EQ(campo(r[0], 179, 1), "6");

    // The statement records, in upper case without accents.
    EXPECT_EQ(deWindows1252(r[2].substr(18, 31)), "COMPANHIA DE ACAO SAO JOAO LTDA");
    // Position 457 of R02 holds the city. Even an accented character takes one byte in
    // Windows-1252, so these offsets hold for names written with or without accents.
    EXPECT_EQ(deWindows1252(r[2].substr(457, 8)), "BRASILIA");
    EXPECT_EQ(r[3].substr(4, 17), "JOSE DA CONCEICAO");

    // The 180 characters after the month are flags, with a single "1" at index 107 for month 01:
    // 107 + 1 + 72 = 180. Later months move the flag one place to the right each.
    conferir(r[7], {{0, 4, "RPAR"}, {4, 2, "01"}, {6, 180, std::string(107, '0') + "1" + std::string(72, '0')}}, "RPAR");
    // T9 counts the statement records and the parameter records.
    conferir(r[8], {{0, 2, "T9"}, {2, 5, "00007"}, {7, 226, std::string(226, ' ')}}, "T9");
    // Dates here are written year first (20090101), while the header holds the same days with the
    // day first (01012009).
    conferir(r[9], {{0, 4, "REC1"},
                    {4, 14, cCNPJ},
                    {18, 1, "1"},
                    {19, 31, "COMPANHIA DE ACAO SAO JOAO LTDA"},
                    {169, 6, "200901"},
                    {175, 1, "0"},
                    {176, 2, "00"},
                    {178, 8, "00000000"},
                    {186, 1, " "},
                    {187, 8, "00000000"},
                    {195, 8, "20090101"},
                    {203, 8, "20090131"}},
             "REC1");
    // Letter "A": first R15 line 21 when positive, line 22 as stored (negative), zeros, ...,
    // first R25 line 21.
    conferir(r[10], {{0, 4, "REC2"},
                     {4, 14, "00000000032109"},
                     {18, 14, "-0000000000750"},
                     {32, 14, "00000000000000"},
                     {46, 14, "00000000000000"},
                     {60, 14, "00000000000000"},
                     {74, 14, "00000000150055"},
                     {88, 14, "00000000000000"},
                     {102, 14, "00000000000000"},
                     {116, 14, "00000000000000"}},
             "REC2");
    EXPECT_EQ(r[11].substr(0, 4), "REC3");
    // REC3 repeats the body of R03. Only the four-character type in front and the ten-character
    // check value behind differ, and 641 - 4 - 10 = 627.
    EXPECT_EQ(r[11].substr(4, 627), r[3].substr(4, 627));
    // The count 003 agrees with the three REC records. The running value at position 19 is the one
    // taken after REC3, not the receipt number taken after T9.
    conferir(r[12], {{0, 2, "R9"}, {2, 14, cCNPJ}, {16, 3, "003"}, {19, 10, depoisREC3}}, "R9");

    // Filled by the validator from the file just written, so this part ties writer and reader
    // together on the same layout.
    std::string versao, cnpj, nome;
    EXPECT_TRUE(a.entrega.ValidaDemonstrativoGravadoZOV(destino, versao, cnpj, nome));
    // Three blanks, as in the header field at 361; the program version 240 at position 36 is
    // another field.
    EXPECT_EQ(versao, "   ");
    EXPECT_EQ(cnpj, cCNPJ);
    EXPECT_EQ(nome.substr(0, 31), "COMPANHIA DE ACAO SAO JOAO LTDA");
    // The name comes back with its padding: 31 characters at position 202 and the 119 blanks after
    // them.
    EXPECT_EQ(nome.size(), 150u);
}

TEST(ArquivoEntrega, SemestralNaoCumulativo) {
    AmbienteEntrega a;
    bool ok = false;
    // The name has to agree with the statement: periodicity 2 and the last month of the half-year,
    // 06, which is also the month in the header at 125.
    const std::string bytes = escrever(a, semestralNaoCumulativo(), 6, nomeEntrega("062009", "2"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(a.mostrou("005142"));
    const auto r = registrosArquivo(bytes);
    // header, R01-R03, 24 summary records, six RPAR, T9, REC1-REC3, R9
    ASSERT_EQ(r.size(), 1u + 3 + 24 + 6 + 1 + 3 + 1);
    // The RPAR records start at index 28, after the header, three R records and 24 summary
    // records. For month m + 1 the flag stands at 6 + 107 + m, so June's is at 118.
    for (int m = 0; m < 6; ++m) {
        EXPECT_EQ(r[28 + m].substr(0, 6), "RPAR0" + std::to_string(m + 1));
        EXPECT_EQ(r[28 + m][6 + 107 + m], '1');
    }
    // 3 R records + 24 summary records + 6 RPAR = 33; the header and T9 itself are not counted.
    EXPECT_EQ(r[34].substr(2, 5), "00033");
    // The 25B total of -40,00 rules out formula 3, so the base comes from 15B: 103,30 + 104,40 =
    // 207,70, stored in cents as 20770 with code 4.
    conferir(r[0], {{16, 4, "1842"},
                    {125, 6, "062009"},
                    {149, 8, "01012009"},
                    {157, 8, "30062009"},
                    // 25B: (100 - 60) + (50 - 130) = -40, not above zero; 15B: (100 + 3,30) + (100 + 4,40)
                    {165, 14, "00000000020770"},
                    {201, 1, "4"},
                    {352, 1, "2"}},
             "cabeçalho");
    // Any other letter: second R15 line 29, first R15 line 30 as stored, zeros, zeros, first
    // R15 line 29, second R25 line 29 (negative: zeros), zeros, zeros, first R25 line 29.
    conferir(r[36], {{4, 14, "00000000002222"},
                     {18, 14, "00000000000330"},
                     {32, 14, "00000000000000"},
                     {46, 14, "00000000000000"},
                     {60, 14, "00000000001111"},
                     {74, 14, "00000000000000"},
                     {88, 14, "00000000000000"},
                     {102, 14, "00000000000000"},
                     {116, 14, "00000000003333"}},
             "REC2");
    EXPECT_EQ(r[38].substr(16, 3), "003");
}

// The penalty base: each formula, the clip at zero and the absent sheets.
TEST(BaseMulta, FormulasECodigos) {
    struct Caso {
        const char* nome;
        std::vector<RegistroLinhas> linhas;
        std::string codigo, valor;
    } casos[] = {
        {"25A positiva", {{"15A", "01", "01", {}}, {"25A", "01", "01", {{9, "1300,00"}, {19, "65,44"}, {22, "0,00"}}}}, "1", "1234,56"},
        {"25A zero, 15A negativa",
         {{"15A", "01", "01", {{9, "10,00"}, {16, "20,00"}}}, {"25A", "01", "01", {{9, "5,00"}, {16, "5,00"}}}}, "2", "0"},
        {"25A zero, 15A positiva",
         {{"15A", "01", "01", {{9, "10,00"}, {22, "1,00"}, {23, "2,50"}}}, {"25A", "01", "01", {}}}, "2", "13,5"},
        {"25B 100 e -40",
         {{"15B", "01", "01", {}}, {"15B", "01", "02", {}}, {"25B", "01", "01", {{17, "100,00"}}}, {"25B", "01", "02", {{24, "40,00"}}}},
         "3", "60"},
        {"25B 50 e -50",
         {{"15B", "01", "01", {{31, "7,00"}}}, {"15B", "01", "02", {{30, "1,00"}}}, {"25B", "01", "01", {{17, "50,00"}}}, {"25B", "01", "02", {{27, "50,00"}}}},
         "4", "8"},
        {"15A sem 25A, sem 15B e 25B", {{"15A", "01", "01", {{9, "10,00"}}}}, "", "0"},
        {"15A sem 25A, com 15B e 25B",
         {{"15A", "01", "01", {}}, {"15B", "01", "01", {}}, {"15B", "01", "02", {}}, {"25B", "01", "01", {{17, "9,99"}}}, {"25B", "01", "02", {}}},
         "3", "9,99"},
        {"meses seguintes não contam",
         {{"15A", "01", "01", {}}, {"25A", "01", "01", {}}, {"15A", "02", "01", {{9, "900,00"}}}, {"25A", "02", "01", {{9, "900,00"}}}},
         "2", "0"},
    };
    // A new environment for each case, so no stored statement is left over from the case before.
    for (const auto& c : casos) {
        AmbienteEntrega a;
        DemonstrativoTeste d;
        d.linhas = c.linhas;
        // Starts at -1, which no case expects, so a base of zero proves that gerarBCM wrote the
        // value and did not just leave it alone.
        Decimal valor = Decimal::deInteiro(-1);
        // The code tells which formula gave the base: 1 and 2 for 25A and 15A, 3 and 4 for 25B and
        // 15B. An empty code means that neither pair was complete, as with a 15A that has no 25A
        // beside it.
        EXPECT_EQ(a.entrega.gerarBCM(a.armazenar(d), valor), c.codigo) << c.nome;
        EXPECT_EQ(valor, *Decimal::ler(c.valor)) << c.nome;
    }
    AmbienteEntrega a;
    Decimal valor;
    // A source that does not exist gives the same answer as a statement without usable sheets:
    // empty code and zero base.
    EXPECT_EQ(a.entrega.gerarBCM(a.programa.caminho("inexistente.DEM"), valor), "");
    EXPECT_EQ(valor, Decimal());
}

// The failures share one environment and one destination path. Messages pile up from step to step,
// so the exact count for the first failure works only because that failure comes first.
TEST(ArquivoEntrega, FalhasNaoGravamNada) {
    AmbienteEntrega a;
    JanelaProgressoRoteiro progresso;
    // Unreadable source: its message.
    std::string destino = a.destino();
    EXPECT_FALSE(a.entrega.gerarArquivoEntregaZOV(a.programa.caminho("nao-existe.DEM"), destino, progresso, parametros(1)));
    EXPECT_FALSE(fs::exists(destino));
    EXPECT_EQ(a.caixa->exibidas.size(), 1u);
    // The writer reports a starting position even here, but never moves past it.
    EXPECT_EQ(progresso.posicoes.back().first, 0);

    // A stored file failing its check value is refused.
    std::string origem = a.armazenar(mensalCumulativo());
    std::string bytes = lerBytes(origem);
    // Changes one character inside the R06A record and leaves its check value alone. The new
    // character must differ from the stored one, or the file would still match and be accepted.
    bytes[bytes.find("R06A") + 20] = '9';
    gravarBytes(origem, bytes);
    EXPECT_FALSE(a.entrega.gerarArquivoEntregaZOV(origem, destino, progresso, parametros(1)));
    // The message carries the path of the source, since it is the stored statement that was
    // refused and not the delivery file.
    EXPECT_TRUE(a.mostrou("005146", origem));
    EXPECT_FALSE(fs::exists(destino));

    // No room on the drive: "990061", nothing written.
    class DriveCheio : public S_Drive {
    public:
        // Returns true, meaning that the query itself worked, so the refusal can come only from
        // the 100 free bytes. The header alone takes 374.
        bool obterEspacoEmDisco(const std::string&, std::uintmax_t& livres, std::uintmax_t& total) const override {
            livres = 100;
            total = 1000000;
            return true;
        }
    };
    a.arquivo->ServicoDrive(std::make_shared<DriveCheio>());
    EXPECT_FALSE(a.entrega.gerarArquivoEntregaZOV(a.armazenar(mensalCumulativo()), destino, progresso, parametros(1)));
    EXPECT_TRUE(a.mostrou("990061"));
    EXPECT_FALSE(fs::exists(destino));
    // The full drive is withdrawn before the next step, otherwise that step could fail for lack of
    // room and prove nothing about the INI.
    a.arquivo->ServicoDrive(nullptr);

    // No table date in the INI: nothing written.
    origem = a.armazenar(mensalCumulativo());
    // Emptied only after the statement is stored, so that the delivery writer is the one to meet
    // the missing date.
    a.arquivo->GravarINI("SISTEMA", "DATAVERSAO", "", "");
    // Earlier steps have left their messages in the box, so the new one is counted as a
    // difference.
    const auto antes = a.caixa->exibidas.size();
    EXPECT_FALSE(a.entrega.gerarArquivoEntregaZOV(origem, destino, progresso, parametros(1)));
    EXPECT_FALSE(fs::exists(destino));
    EXPECT_EQ(a.caixa->exibidas.size(), antes + 1);  // the INI's own message
}

// Zero months means no RPAR record, which the validator refuses in the "sem RPAR" case below. The
// test requires a false result, the message and no file left at the destination.
TEST(ArquivoEntrega, SemParametrosReprovadoEExcluido) {
    AmbienteEntrega a;
    // Starts true so that the expectation below fails unless the helper really stores the failure.
    bool ok = true;
    const std::string destino = a.destino();
    escrever(a, mensalCumulativo(), 0, nomeEntrega(), &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(a.mostrou("999940"));
    EXPECT_FALSE(fs::exists(destino));
}

TEST(ArquivoEntrega, SemRegistrosDeResumoValoresZerados) {
    AmbienteEntrega a;
    DemonstrativoTeste d = mensalCumulativo();
    // Without R15A and R25A the file has 13 - 2 = 11 records, which moves REC2 from index 10 to
    // index 8.
    d.linhas.resize(1);  // only 06A
    const auto r = registrosArquivo(escrever(a, d, 1, nomeEntrega()));
    ASSERT_EQ(r.size(), 11u);
    // Nine amounts of 14 characters: an amount with no summary record behind it is written as
    // zeros, not as blanks.
    EXPECT_EQ(r[8].substr(4, 126), std::string(126, '0'));
    EXPECT_EQ(r[0].substr(165, 14), "00000000000000");
    // The empty formula code fills its one-character field with a blank, while the base beside it
    // is still fourteen zeros.
    EXPECT_EQ(r[0].substr(201, 1), " ");
}

// ---------------------------------------------------------------- the validator

class Validador : public ::testing::Test {
protected:
    // Writes one good file for each test. original keeps its bytes, so a test can change a copy
    // and write it over destino.
    void SetUp() override {
        destino = a.destino();
        original = escrever(a, mensalCumulativo(), 1, nomeEntrega());
        ASSERT_FALSE(original.empty());
    }
    // Overwrites whatever is at caminho, then validates it. The three output texts are dropped
    // because these tests look only at the verdict.
    bool valida(const std::string& bytes, const std::string& caminho) {
        gravarBytes(caminho, bytes);
        std::string v, c, n;
        return a.entrega.ValidaDemonstrativoGravadoZOV(caminho, v, c, n);
    }
    // A record replaced and its own value (and the chain after it) sealed again, so that only
    // the rule under test can refuse it.
    static std::string reselado(std::vector<std::string> r) {
        S_Zivuda z;
        // Restarted for each call and carried through the loop, so changing one record also
        // changes the running value of those after it. The loop begins at 1 because the header is
        // sealed with the short file name and not in the chain.
        std::uint32_t acumulado = 0;
        for (std::size_t i = 1; i < r.size(); ++i) {
            if (r[i].empty() || r[i].substr(0, 2) == "R9") continue;
            // Works on the file's bytes as they are, so no conversion from Windows-1252 is needed
            // here, unlike with calculaHashcode.
            r[i] = r[i].substr(0, r[i].size() - 10) + S_Zivuda::calculaHashcodeBytes(r[i].substr(0, r[i].size() - 10), acumulado);
        }
        return juntar(r);
    }
    AmbienteEntrega a;
    std::string destino, original;
};

TEST_F(Validador, AceitaOArquivoIntactoNaPastaENaRaizDeUmaMidia) {
    std::string v, c, n;
    EXPECT_TRUE(a.entrega.ValidaDemonstrativoGravadoZOV(destino, v, c, n));
    // The same file in the root of another drive (the short name never holds the folder).
    const std::string raiz = a.programa.caminho("midia/" + nomeEntrega());
    EXPECT_TRUE(valida(original, raiz));
    // A blank line after R9 and text after the last CR LF are ignored.
    EXPECT_TRUE(valida(original + "\r\nlixo", destino));
    // Resealing an untouched file changes nothing (the refusals below come from their rule).
    EXPECT_TRUE(valida(reselado(registrosArquivo(original)), destino));
}

TEST_F(Validador, VersaoDoProgramaNoCabecalho) {
    auto r = registrosArquivo(original);
    // The program version at position 36, changed from 240 to 239 without altering the header's
    // length.
    r[0].replace(36, 3, "239");
    std::uint32_t d = 0;
    // Sealed again over the short name and the 364 characters; otherwise the check value would
    // refuse the file before the version could matter.
    r[0] = r[0].substr(0, 364) + S_Zivuda::calculaHashcodeBytes("11222333.DEC" + r[0].substr(0, 364), d);
    EXPECT_FALSE(valida(juntar(r), destino));
    // With the expected identity also set to 239 the very same bytes pass, which proves that the
    // version alone caused the refusal.
    auto identidade = P_DemonstrativoEntrega::identidadePrograma();
    identidade.versao = "239";
    a.entrega.IdentidadeEntrega(identidade);
    EXPECT_TRUE(valida(juntar(r), destino));
}

TEST_F(Validador, RecusaArquivosAlterados) {
    const auto r = registrosArquivo(original);
    // Hands out a changed copy, so every case starts from the intact records whatever the others
    // did.
    auto com = [&](std::function<void(std::vector<std::string>&)> mudar) {
        auto copia = r;
        mudar(copia);
        return copia;
    };
    // The new value replaces as many characters as it has, so it must be as wide as the field or
    // the later offsets would no longer fit.
    auto cabecalhoResselado = [](std::vector<std::string>& x, std::size_t pos, const std::string& valor) {
        x[0].replace(pos, valor.size(), valor);
        std::uint32_t d = 0;
        x[0] = x[0].substr(0, 364) + S_Zivuda::calculaHashcodeBytes("11222333.DEC" + x[0].substr(0, 364), d);
    };
    // arquivo is the name the bytes are stored under, as some cases leave the content intact and
    // change only the name. Cases built with juntar alone keep the old check values, while
    // reselado recomputes those of the records.
    struct Caso {
        const char* nome;
        std::string bytes;
        std::string arquivo;
    } casos[] = {
        {"caractere alterado no R06A", juntar(com([](auto& x) { x[4][30] = '7'; })), nomeEntrega()},
        {"outra versão do programa", juntar(com([&](auto& x) { cabecalhoResselado(x, 36, "239"); })), nomeEntrega()},
        {"UF inválida no cabeçalho", juntar(com([&](auto& x) { cabecalhoResselado(x, 99, "XX"); })), nomeEntrega()},
        {"outro nome do mesmo CNPJ", original, nomeEntrega("022009")},
        {"retificador pelo nome", original, nomeEntrega("012009", "1", "RETIF")},
        {"outros oito primeiros caracteres", original, "99222333000181-VERIRUZ-1-012009-ORIGI.DEC"},
        {"situação pelo nome", original, nomeEntrega("012009", "1", "ORIGI", "FUSAO")},
        {"REC2 repetido", reselado(com([](auto& x) { x.insert(x.begin() + 10, x[10]); })), nomeEntrega()},
        {"tipo em minúsculas", reselado(com([](auto& x) { x[4].replace(0, 4, "r06a"); })), nomeEntrega()},
        {"tipo desconhecido", reselado(com([](auto& x) { x[4].replace(0, 4, "R99 "); })), nomeEntrega()},
        {"registro encurtado", reselado(com([](auto& x) { x[4].erase(100, 1); })), nomeEntrega()},
        {"linha em branco antes do R9", juntar(com([](auto& x) { x.insert(x.end() - 1, ""); })), nomeEntrega()},
        {"sem R9", juntar(com([](auto& x) { x.pop_back(); })), nomeEntrega()},
        {"sem RPAR", reselado(com([](auto& x) { x.erase(x.begin() + 7); })), nomeEntrega()},
        {"UF da caixa postal inválida", reselado(com([](auto& x) { x[2].replace(545, 2, "ZZ"); })), nomeEntrega()},
        {"CNPJ do R02", reselado(com([](auto& x) { x[2].replace(4, 1, "9"); })), nomeEntrega()},
        {"cabeçalho vazio", "\r\n" + original, nomeEntrega()},
        {"arquivo vazio", "", nomeEntrega()},
    };
    for (const auto& c : casos) {
        const std::string caminho = a.programa.caminho("teste/" + c.arquivo);
        EXPECT_FALSE(valida(c.bytes, caminho)) << c.nome;
        // Most cases use the same file name, so each file is removed before the next one is
        // written.
        fs::remove(caminho);
    }
}

// The bytes are the intact ones, so it is the name that causes each refusal: extension in lower
// case, unknown situation, month 13, periodicity 3 or a period other than the header's. The
// validator must answer false and not throw.
TEST_F(Validador, QualquerOutroNomeEhFalsoSemFalhar) {
    for (const char* nome : {"x.DEC", "qualquer.txt", "11222333000181-VERIRUZ-1-012009-ORIGI.dec",
                             "11222333000181-VERIRUZ-1-012009-ORIGI-INEXISTENTE.DEC",
                             "11222333000181-VERIRUZ-1-012009-ORIGIX.DEC", "11222333000181-VERIRUZ-1-132009-ORIGI.DEC",
                             "11222333000181-VERIRUZ-3-012009-ORIGI.DEC", "11222333000181-VERIRUZ-1-012007-ORIGI.DEC"})
        EXPECT_FALSE(valida(original, a.programa.caminho(std::string("outro/") + nome))) << nome;
}

// ---------------------------------------------------------------- names

TEST(NomesEntrega, ChaveDoNome) {
    // Reading a file name needs neither an environment nor a file on disk.
    P_DemonstrativoEntrega e;
    // The folder is left out of the key. RETIF sets the rectifying flag, and FUSAO is turned into
    // its code "02".
    auto c = e.obterChaveNomeArquivoEntrega("/x/11222333000181-VERIRUZ-2-062009-RETIF-FUSAO.DEC");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->CNPJ, "11222333000181");
    EXPECT_EQ(c->Periodicidade, "2");
    EXPECT_EQ(c->MMAAAA, "062009");
    EXPECT_EQ(c->SituacaoEspecial, "02");
    EXPECT_TRUE(c->Retificador);
    c = e.obterChaveNomeArquivoEntrega("11222333000181-VERIRUZ-1-012009-ORIGI-NORMAL.DEC");
    ASSERT_TRUE(c);
    // NORMAL gives "00", the same code the header holds for a statement with no special situation.
    EXPECT_EQ(c->SituacaoEspecial, "00");
    EXPECT_FALSE(c->Retificador);
    // An unknown situation makes the whole name unusable; it does not fall back to "00".
    EXPECT_FALSE(e.obterChaveNomeArquivoEntrega("11222333000181-VERIRUZ-1-012009-ORIGI-XYZ.DEC"));
    for (const char* nome : {"x.DEC", "11222333000181-VERIRUZ-1-012009-ORIGI.dec", "11222333000181-VERIRUZ-1-132009-ORIGI.DEC",
                             "11222333000181-VERIRUZ-3-012009-ORIGI.DEC", "11222333000181-VERIRUZ-1-012009-ORIGI.REC"})
        EXPECT_FALSE(e.obterChaveNomeArquivoEntrega(nome)) << nome;
}

}  // namespace
