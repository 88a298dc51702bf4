// Receipt and notice numbers, the value texts, the extension swaps and the statement service's
// receipt routines through the delivery door (a scripted one here).

#include <gtest/gtest.h>

#include <algorithm>

#include "statement/AmbienteDemonstrativo.h"

namespace zezav::teste {
namespace {

// The service's number routines over a sum of ten weighted digits: the receipt number whose
// first check digit comes from remainder r (0 to 10).
std::string dezDigitosComResto(int resto) {
    // Tries 1, 2, 3 and so on, padded to ten digits, until the weighted sum leaves the wanted
    // remainder. Remainder 2 stops at once at 0000000001 (1 * 2 = 2), and remainder 0 stops at
    // 0000000014 (4 * 2 + 1 * 3 = 11). Starting at 1 keeps out ten zeros, which has checks of its
    // own.
    for (long n = 1;; ++n) {
        std::string d = std::to_string(n);
        d.insert(0, 10 - d.size(), '0');
        long soma = 0;
        // The weight is 2 on the last digit and grows to 11 on the first, so the first digit adds
        // a multiple of 11 and cannot change the remainder.
        for (int p = 10, peso = 2; p >= 1; --p, ++peso) soma += (d[static_cast<std::size_t>(p - 1)] - '0') * peso;
        if (soma % 11 == resto) return d;
    }
}

TEST(NumeroRecibo, CriticaRecibo) {
    const std::string valido = S_Demonstrativo::CalculaDVRecibo("1234567890");
    ASSERT_EQ(valido.size(), 12u);
    std::string dvErrado = valido;
    // Only the last check digit changes, and 9 wraps to 0 so that it stays a digit. The refusal
    // can then come only from the check digit, not from the length or a foreign character.
    dvErrado[11] = dvErrado[11] == '9' ? '0' : static_cast<char>(dvErrado[11] + 1);
    struct Caso {
        std::string numero;
        bool aceito;
    } casos[] = {
        {valido, true},
        {"  " + valido + " ", true},       // blanks around are trimmed
        {"000000000000", false},           // its check digits would pass
        {valido.substr(0, 11), false},     // eleven digits
        {valido + "0", false},             // thirteen
        {valido.substr(0, 5) + " " + valido.substr(6), false},
        {"12345A7890" + valido.substr(10), false},  // a letter is never a digit
        {dvErrado, false},
        {"", false},
    };
    // The brackets in the failure text make leading and trailing blanks of a case visible.
    for (const auto& c : casos) EXPECT_EQ(S_Demonstrativo::CriticaRecibo(c.numero), c.aceito) << "[" << c.numero << "]";
    EXPECT_EQ(S_Demonstrativo::TamanhoRecibo(), 12);
}

// The rule 11 - r would give 11 for remainder 0 and 10 for remainder 1, which do not fit in one
// character, so both become 0.
TEST(NumeroRecibo, DigitosDeRestoZeroEUmSaoZero) {
    // Ten zeros still get their digits here; it is CriticaRecibo that refuses the finished number.
    EXPECT_EQ(S_Demonstrativo::CalculaDVRecibo("0000000000"), "000000000000");
    for (int resto : {0, 1}) {
        const std::string dez = dezDigitosComResto(resto);
        const std::string r = S_Demonstrativo::CalculaDVRecibo(dez);
        ASSERT_EQ(r.size(), 12u) << dez;
        EXPECT_EQ(r[10], '0') << dez;
        EXPECT_TRUE(S_Demonstrativo::TestaDVMod11(r, 11, 11));
        // A check that accepted more than one digit for these remainders would pass the line above
        // and fail here.
        EXPECT_FALSE(S_Demonstrativo::TestaDVMod11(dez + "1", 11, 11)) << "um 1 no lugar do 0";
    }
    // Every other remainder r gives 11 - r.
    for (int resto = 2; resto <= 10; ++resto)
        EXPECT_EQ(S_Demonstrativo::CalculaDVRecibo(dezDigitosComResto(resto))[10], static_cast<char>('0' + 11 - resto));
}

// The multiplier spreads the seeds over the ten-digit range and the modulo cuts off higher digits.
// Seed 4 gives 10617743044, cut to 617743044 and padded to 0617743044, so numbers with leading
// zeros are covered too.
TEST(NumeroRecibo, TodoNumeroCalculadoPassaNaCritica) {
    for (long semente = 1; semente < 3000; ++semente) {
        std::string dez = std::to_string((semente * 2654435761L) % 10000000000L);
        dez.insert(0, 10 - dez.size(), '0');
        // The blanks around the number must be gone from the result; the comparison of the first
        // ten characters below would fail if they were kept.
        const std::string r = S_Demonstrativo::CalculaDVRecibo(" " + dez + " ");
        ASSERT_EQ(r.substr(0, 10), dez);
        EXPECT_EQ(S_Demonstrativo::CriticaRecibo(r), dez != "0000000000") << r;
    }
    // Nine or eleven digits give an empty text: the input is neither padded nor cut to ten.
    EXPECT_EQ(S_Demonstrativo::CalculaDVRecibo("123456789"), "");
    EXPECT_EQ(S_Demonstrativo::CalculaDVRecibo("12345678901"), "");
}

TEST(NumeroRecibo, FormataRecibo) {
    EXPECT_EQ(S_Demonstrativo::FormataRecibo("123456789012"), "1234567890-12");
    EXPECT_EQ(S_Demonstrativo::FormataRecibo("000000000000"), "0000000000-00");
    // A text that does not have the twelve digits comes back as it is, without a hyphen.
    EXPECT_EQ(S_Demonstrativo::FormataRecibo("12345"), "12345");
}

// The fourteen characters are a fixed 6, the ten receipt digits rearranged, the thirteenth digit
// of the CNPJ (8 here) and two check digits.
TEST(NumeroNotificacao, QuatorzeCaracteresComDigitosQuePassam) {
    const std::string cnpj = "11222333000181";
    for (const char* recibo : {"1234567890", "0000000000", "9999999999", "5049382716"}) {
        const std::string n = S_Demonstrativo::gerarNumeroNotificacao(recibo, cnpj);
        ASSERT_EQ(n.size(), 14u) << recibo;
        EXPECT_EQ(n[0], '6');
        // Each receipt digit exactly once, in the program's order.
        std::string digitos = n.substr(1, 10), esperados = recibo;
        // Sorting both sides compares which digits occur and how often, whatever their order. A
        // lost or doubled digit still shows, as in 5049382716 with its own repeated values.
        std::sort(digitos.begin(), digitos.end());
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(digitos, esperados);
        EXPECT_EQ(n[11], cnpj[12]);
        // The two check digits are tested one by one, the thirteenth character first and then the
        // fourteenth, so a failure tells which of them is wrong.
        EXPECT_TRUE(S_Demonstrativo::TestaDVMod11(n, 13, 13)) << n;
        EXPECT_TRUE(S_Demonstrativo::TestaDVMod11(n, 14, 14)) << n;
    }
    // One order for every statement.
    EXPECT_EQ(S_Demonstrativo::gerarNumeroNotificacao("1234567890", cnpj),
              S_Demonstrativo::gerarNumeroNotificacao("1234567890", cnpj));
    EXPECT_EQ(S_Demonstrativo::gerarNumeroNotificacao("12345", cnpj), "");
}

// CriticaCampoXN accepts digits, blanks and dots in any grouping, and also an empty text. A comma,
// sign, parenthesis, slash or letter refuses the field.
TEST(TextosDeValor, CampoDeDigitosEMascaras) {
    struct CasoXN {
        const char* texto;
        bool aceito;
    } xn[] = {{"", true},      {"   ", true},  {"0123456789", true}, {"12 34 5", true}, {"1.2.3", true},
              {"1.234.567", true}, {"12-3", false}, {"(12)", false}, {"1,5", false}, {"A1", false},
              {"12/3", false}, {"1.2,3", false}};
    for (const auto& c : xn) EXPECT_EQ(S_Demonstrativo::CriticaCampoXN(c.texto), c.aceito) << "[" << c.texto << "]";

    // Input has a decimal comma and optional thousands dots; output has both, with two decimals.
    // Halves round away from zero, so 0,005 becomes 0,01 and -0,005 becomes -0,01, while
    // 1234567,891 loses its last digit. Empty or non-numeric text comes back unchanged.
    struct CasoValor {
        const char* valor;
        const char* texto;
    } valores[] = {{"0", "0,00"},
                   {"1234,5", "1.234,50"},
                   {"1.234,5", "1.234,50"},
                   {"1234567,891", "1.234.567,89"},
                   {"-15,3", "-15,30"},
                   {"0,005", "0,01"},
                   {"-0,005", "-0,01"},
                   {"999999999999,99", "999.999.999.999,99"},
                   {"123", "123,00"},
                   {"", ""},
                   {"abc", "abc"}};
    for (const auto& c : valores) EXPECT_EQ(S_Demonstrativo::FormataValor(c.valor), c.texto) << c.valor;
    // Quantities follow the same pattern with three decimals, so the rounding moves one place:
    // 0,0005 becomes 0,001.
    EXPECT_EQ(S_Demonstrativo::FormataQuantidade("1234,5"), "1.234,500");
    EXPECT_EQ(S_Demonstrativo::FormataQuantidade("0,0005"), "0,001");
}

// The dot must be looked for after the last slash only. In /opt/App.v2/Gravados/ABC the last dot
// belongs to a folder, and cutting there would give /opt/App.REC instead of adding the extension
// to ABC.
TEST(TrocaDeExtensao, SoOSufixoDoNomeMuda) {
    struct Caso {
        const char* arquivo;
        const char* recibo;
    } casos[] = {
        {"ABC.DEC", "ABC.REC"},
        {"ABC", "ABC.REC"},
        {"/opt/App.v2/Gravados/ABC.DEC", "/opt/App.v2/Gravados/ABC.REC"},
        {"/opt/App.v2/Gravados/ABC", "/opt/App.v2/Gravados/ABC.REC"},
        {"/pasta/nome.com.pontos.DEC", "/pasta/nome.com.pontos.REC"},
        {"11222333000181-VERIRUZ-1-062009-ORIGI.DEC", "11222333000181-VERIRUZ-1-062009-ORIGI.REC"},
    };
    for (const auto& c : casos) EXPECT_EQ(S_Demonstrativo::ConverteExtensaoParaRecibo(c.arquivo), c.recibo) << c.arquivo;
    EXPECT_EQ(S_Demonstrativo::ConverteExtensaoParaDemonstrativo("/a.b/x.REC"), "/a.b/x.DEC");
    // The stored form gets .DEM where the plain one gets .DEC, whatever extension was there
    // before.
    EXPECT_EQ(S_Demonstrativo::ConverteExtensaoParaDemonstrativoArmazenado("/a.b/x.imp"), "/a.b/x.DEM");
}

// ---------------------------------------------------------------- the delivery door

class PortaEntregaRoteiro : public IEntregaDemonstrativo {
public:
    // Each receipt routine adds its name and argument here, in call order, so one comparison
    // checks which routines were reached, how often and with what path.
    std::vector<std::string> chamadas;
    bool valido = true;
    std::string disquete = "/midia/ARQUIVO.DEC";

    // The two routines that are not about receipts give an empty answer and leave no entry in
    // chamadas.
    bool gerarArquivoEntregaZOV(const std::string&, const std::string&, IJanelaProgresso&,
                                const Colecao<std::shared_ptr<E_Parametros>>&) override {
        return false;
    }
    std::shared_ptr<ColecaoDemonstrativosLista> obterListaDemonstrativosGravadosEntregaZOV(const std::string&,
                                                                                          bool) override {
        return nullptr;
    }
    bool ValidarArquivoRecibo(const std::string& caminho) override {
        chamadas.push_back("ValidarArquivoRecibo " + caminho);
        return valido;
    }
    std::shared_ptr<E_Recibo> ObterReciboArmazenado(const std::string& caminho) override {
        chamadas.push_back("ObterReciboArmazenado " + caminho);
        return nullptr;
    }
    std::string ObterArquivoReciboDisquete(const std::string& unidade) override {
        chamadas.push_back("ObterArquivoReciboDisquete " + unidade);
        return disquete;
    }
};

class RotinasRecibo : public AmbienteDemonstrativo {};

TEST_F(RotinasRecibo, PassamPelaPortaDeEntregaOuAvisamQueFalta) {
    const std::string dec = "/pasta.v2/11222333000181-VERIRUZ-1-062009-ORIGI.DEC";
    const std::string indisponivel = servicos.Mensagem()->obtemTextoMensagemErro("004100");

    // Without a door each of the three routines must return its empty value (false, null, empty
    // text) and give message 004100 once, hence the three equal messages below.
    servico->Entrega(nullptr);
    EXPECT_FALSE(servico->ValidarArquivoRecibo(dec));
    EXPECT_EQ(servico->ObterReciboArmazenado(dec), nullptr);
    EXPECT_EQ(servico->ObterArquivoReciboDisquete(), "");
    // Reading the messages has to clear them too, or the last check of this test would still find
    // these three.
    EXPECT_EQ(mensagens(), std::vector<std::string>(3, indisponivel));

    auto porta = std::make_shared<PortaEntregaRoteiro>();
    servico->Entrega(porta);
    // Both answers are tried so that a service returning a fixed value fails; this also puts two
    // equal entries in chamadas.
    for (bool valido : {true, false}) {
        porta->valido = valido;
        EXPECT_EQ(servico->ValidarArquivoRecibo(dec), valido);
    }
    servico->ObterReciboArmazenado(dec);
    // The unit given must reach the door unchanged, and the path the door answers must come back
    // unchanged.
    EXPECT_EQ(servico->ObterArquivoReciboDisquete("/midia"), "/midia/ARQUIVO.DEC");
    EXPECT_EQ(porta->chamadas, (std::vector<std::string>{"ValidarArquivoRecibo " + dec, "ValidarArquivoRecibo " + dec,
                                                          "ObterReciboArmazenado " + dec,
                                                          "ObterArquivoReciboDisquete /midia"}));
    // The door's own messages are the only ones: the service adds none.
    EXPECT_TRUE(mensagens().empty());
}

}  // namespace
}  // namespace zezav::teste
