// Key filters and number texts of the input windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/Decimal.h"
#include "core/S_Form.h"

namespace {

using namespace zezav;

struct CasoTecla {
    const char* nome;
    std::string texto;
    int inicio, tamanhoSel;
    bool editando;
    int tecla;
    int esperada;  // 0: swallowed
    std::string textoDepois;
    int inicioDepois;
    const char* tipoLinha = "LC";
    bool linhaAtual = true;
    int tamanhoDepois = -1;  // selection length afterwards, when the case looks at it
};

void PrintTo(const CasoTecla& c, std::ostream* os) { *os << c.nome; }

class FiltroCelulaValor : public ::testing::TestWithParam<CasoTecla> {};

TEST_P(FiltroCelulaValor, LimitesDozeEDois) {
    const auto& c = GetParam();
    EstadoEditorValor e{c.linhaAtual, c.editando, c.texto, c.inicio, c.tamanhoSel};
    auto d = S_Form::validaPreenchimentoCelulaGrid(c.tecla, e, c.tipoLinha, 12, 2);
    EXPECT_EQ(d.tecla, c.esperada);
    EXPECT_EQ(d.estado.texto, c.textoDepois);
    EXPECT_EQ(d.estado.inicioSelecao, c.inicioDepois);
    if (c.tamanhoDepois >= 0) {
        EXPECT_EQ(d.estado.tamanhoSelecao, c.tamanhoDepois);
    }
}

const std::string d12 = "123456789012";

INSTANTIATE_TEST_SUITE_P(
    Casos, FiltroCelulaValor,
    ::testing::Values(
        // Integer part: the thirteenth digit is swallowed.
        CasoTecla{"DigitoEmCelulaVazia", "", 0, 0, true, '5', '5', "", 0},
        CasoTecla{"DecimoSegundoDigito", "12345678901", 11, 0, true, '2', '2', "12345678901", 11},
        CasoTecla{"DecimoTerceiroDigito", d12, 12, 0, true, '3', 0, d12, 12},
        // Decimals: two pass, the third is swallowed.
        CasoTecla{"PrimeiraDecimal", d12 + ",", 13, 0, true, '1', '1', d12 + ",", 13},
        CasoTecla{"SegundaDecimal", d12 + ",1", 14, 0, true, '2', '2', d12 + ",1", 14},
        CasoTecla{"TerceiraDecimal", d12 + ",12", 15, 0, true, '3', 0, d12 + ",12", 15},
        CasoTecla{"DigitoAntesDaVirgulaComDozeInteiros", d12 + ",1", 5, 0, true, '7', 0, d12 + ",1", 5},
        CasoTecla{"DigitoAntesDaVirgulaComEspaco", "12,1", 1, 0, true, '7', '7', "12,1", 1},
        // Comma at the start of the cell: "0," with the cursor after the comma.
        CasoTecla{"VirgulaNoInicio", "", 0, 0, true, ',', 0, "0,", 2},
        CasoTecla{"PontoNoInicioComDigitos", "345", 0, 0, false, '.', 0, "0,", 2},
        // A full stop elsewhere becomes a comma; a second comma is swallowed.
        CasoTecla{"PontoViraVirgula", "345", 3, 0, true, '.', ',', "345", 3},
        CasoTecla{"SegundaVirgula", "34,5", 4, 0, true, ',', 0, "34,5", 4},
        CasoTecla{"VirgulaSubstituiSelecaoComVirgula", "34,5", 1, 2, true, ',', ',', "34,5", 1},
        CasoTecla{"VirgulaDeixariaDecimaisDemais", "12345", 2, 0, true, ',', 0, "12345", 2},
        CasoTecla{"VirgulaDeixaDuasDecimais", "12345", 3, 0, true, ',', ',', "12345", 3},
        // Thousands dots leave the cell; the cursor keeps its place among the digits.
        CasoTecla{"PontoDeMilharSai", "1.234,56", 3, 0, true, '9', '9', "1234,56", 2},
        CasoTecla{"PontoDeMilharSaiMesmoEngolida", "1.234,56", 3, 0, true, 'a', 0, "1234,56", 2},
        CasoTecla{"SelecaoPerdeOPontoDeMilhar", "1.234,56", 0, 5, true, '9', '9', "1234,56", 0, "LC", true, 4},
        // Backspace after the comma.
        CasoTecla{"ApagarVirgulaDozeInteirosEDecimais", d12 + ",12", 13, 0, true, 8, 0, d12 + ",12", 13},
        CasoTecla{"ApagarVirgulaPoucosInteiros", "12,34", 3, 0, true, 8, 8, "12,34", 3},
        CasoTecla{"ApagarDigito", "12,34", 2, 0, true, 8, 8, "12,34", 2},
        // Other keys: sign, letters, control keys other than Backspace, Enter and Escape.
        CasoTecla{"Menos", "12", 0, 0, true, '-', 0, "12", 0},
        CasoTecla{"Letra", "12", 2, 0, true, 'x', 0, "12", 2},
        CasoTecla{"Tab", "12", 2, 0, true, 9, 0, "12", 2},
        CasoTecla{"Enter", "12", 2, 0, true, 13, 13, "12", 2},
        CasoTecla{"Escape", "12", 2, 0, true, 27, 27, "12", 2},
        // Lines that take no keys, and no current row.
        CasoTecla{"LinhaCalculadaTravada", "12", 2, 0, true, '1', 0, "12", 2, "LCNA"},
        CasoTecla{"LinhaTransportadaTravada", "12", 2, 0, true, '1', 0, "12", 2, "LTNA"},
        CasoTecla{"LinhaNaoCaptada", "12", 2, 0, true, '1', 0, "12", 2, "LNC"},
        CasoTecla{"LinhaCalculadaAlteravel", "12", 2, 0, true, '1', '1', "12", 2, "LCA"},
        CasoTecla{"LinhaTransportadaAlteravel", "12", 2, 0, true, '1', '1', "12", 2, "LTA"},
        CasoTecla{"SemLinhaAtual", "12", 2, 0, true, '1', 0, "12", 2, "LC", false},
        // Fifteen characters with a comma, not editing: a digit just before the comma is swallowed.
        CasoTecla{"QuinzeCaracteresCursorNaVirgula", d12 + ",12", 12, 0, false, '1', 0, d12 + ",12", 12},
        CasoTecla{"QuinzeCaracteresSelecaoComVirgula", d12 + ",12", 11, 2, true, '1', 0, d12 + ",12", 11},
        CasoTecla{"SelecaoSubstituida", "1234", 0, 4, true, '9', '9', "1234", 0},
        // A digit over a selection that takes in the comma joins the two parts, at any length.
        CasoTecla{"DigitoSobreVirgulaSelecionadaJuntaDemais", d12 + ",3", 12, 1, true, '4', 0, d12 + ",3", 12},
        CasoTecla{"DigitoSobreVirgulaEDecimalJuntaDemais", "12345678901,34", 11, 2, true, '4', 0, "12345678901,34", 11},
        CasoTecla{"DigitoSobreVirgulaSelecionadaCabe", "1234567890,3", 10, 1, true, '4', '4', "1234567890,3", 10},
        CasoTecla{"DigitoSobreSelecaoSemVirgula", d12 + ",1", 0, 2, true, '4', '4', d12 + ",1", 0},
        // Backspace deletes the selection when there is one, not the character before it.
        CasoTecla{"ApagarSelecaoComVirgulaJuntaDemais", d12 + ",12", 11, 2, true, 8, 0, d12 + ",12", 11},
        CasoTecla{"ApagarSelecaoComVirgulaCabe", "1234567890,12", 10, 3, true, 8, 8, "1234567890,12", 10},
        CasoTecla{"ApagarSelecaoDeDecimais", d12 + ",12", 13, 2, true, 8, 8, d12 + ",12", 13},
        // The blanks around a masked text leave with its dots: the cursor stays within the text.
        CasoTecla{"BrancosSaemCursorNoFim", " 1.234 ", 7, 0, true, '5', '5', "1234", 4, "LC", true, 0},
        CasoTecla{"BrancosAFrenteMovemOCursor", "  1.234,5", 3, 0, true, '5', '5', "1234,5", 1},
        CasoTecla{"BrancosSaemComASelecao", " 1.234 ", 0, 7, true, '5', '5', "1234", 0, "LC", true, 4},
        CasoTecla{"CursorAlemDoTexto", "12", 9, 0, true, '5', '5', "12", 2},
        // A lone zero in the integer part gives its place to the digit typed before or after it.
        CasoTecla{"DigitoAntesDoZero", "0,00", 0, 0, true, '5', 0, "5,00", 1},
        CasoTecla{"DigitoDepoisDoZero", "0,00", 1, 0, true, '5', 0, "5,00", 1},
        CasoTecla{"ZeroSemVirgula", "0", 0, 0, true, '7', 0, "7", 1},
        CasoTecla{"ZeroComDecimais", "0,50", 1, 0, true, '3', 0, "3,50", 1},
        CasoTecla{"ZeroSobreZero", "0,00", 0, 0, true, '0', 0, "0,00", 1},
        CasoTecla{"DecimalDepoisDoZeroFica", "0,", 2, 0, true, '5', '5', "0,", 2},
        CasoTecla{"DezNaoEZeroSo", "10,00", 0, 0, true, '5', '5', "10,00", 0},
        CasoTecla{"ZeroSelecionadoSubstituido", "0,00", 0, 4, true, '5', '5', "0,00", 0}),
    [](const auto& i) { return std::string(i.param.nome); });

// Applies a key the filter let through as the cell editor does: a character replaces the
// selection, Backspace deletes the selection or the character before the cursor.
EstadoEditorValor aplicar(EstadoEditorValor e, int tecla) {
    const auto inicio = static_cast<std::size_t>(e.inicioSelecao);
    if (tecla == 8) {
        if (e.tamanhoSelecao > 0) {
            e.texto.erase(inicio, static_cast<std::size_t>(e.tamanhoSelecao));
        } else if (e.inicioSelecao > 0) {
            e.texto.erase(inicio - 1, 1);
            --e.inicioSelecao;
        }
    } else if (tecla >= 32) {
        e.texto.replace(inicio, static_cast<std::size_t>(e.tamanhoSelecao), 1, static_cast<char>(tecla));
        ++e.inicioSelecao;
    }
    e.tamanhoSelecao = 0;
    return e;
}

// The value as a committed cell shows it: thousands dots, the kind's decimals.
std::string exibido(const std::string& texto, int decimais) {
    auto v = Decimal::ler(texto.empty() || texto == "," ? "0" : texto);
    return v ? v->formatar(decimais, true) : texto;
}

// Seeded random key sequences over the limits the grids use (amounts, quantities, the two
// rates): whatever the keys, the cursor and the selection stay within the text and the text
// keeps one comma at most, its integer and decimal digits within the limits.
TEST(FiltroCelulaValorAleatorio, LimitesSempreMantidos) {
    struct Limites {
        int inteiros, decimais;
    };
    std::mt19937 aleatorio(15);
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(aleatorio); };
    const int teclas[] = {'0', '1', '5', '9', '9', '9', ',', '.', 8, 8, 13, 27, '-', 'a', ' '};
    for (Limites l : {Limites{12, 2}, Limites{9, 3}, Limites{3, 2}, Limites{3, 4}}) {
        for (int sequencia = 0; sequencia < 1500; ++sequencia) {
            std::string digitos;
            for (int i = entre(0, l.inteiros); i > 0; --i) digitos.push_back(static_cast<char>('0' + entre(0, 9)));
            EstadoEditorValor e;
            e.texto = entre(0, 3) == 0 ? digitos : exibido(digitos, l.decimais);
            if (entre(0, 4) == 0 && e.texto.find('.') != std::string::npos) e.texto = " " + e.texto + "  ";
            for (int passo = 0; passo < 40; ++passo) {
                const int len = static_cast<int>(e.texto.size());
                if (passo == 0 || entre(0, 3) == 0) {  // the user clicks or selects somewhere
                    e.inicioSelecao = entre(0, len);
                    e.tamanhoSelecao = entre(0, 2) == 0 ? entre(0, len - e.inicioSelecao) : 0;
                }
                const int tecla = teclas[entre(0, static_cast<int>(std::size(teclas)) - 1)];
                const std::string antes = e.texto;
                auto d = S_Form::validaPreenchimentoCelulaGrid(tecla, e, "LC", l.inteiros, l.decimais);
                const auto& t = d.estado.texto;
                const std::string caso = "\"" + antes + "\" tecla " + std::to_string(tecla) + " limites " +
                                         std::to_string(l.inteiros) + "/" + std::to_string(l.decimais);
                ASSERT_GE(d.estado.inicioSelecao, 0) << caso;
                ASSERT_LE(d.estado.inicioSelecao, static_cast<int>(t.size())) << caso;
                ASSERT_GE(d.estado.tamanhoSelecao, 0) << caso;
                ASSERT_LE(d.estado.inicioSelecao + d.estado.tamanhoSelecao, static_cast<int>(t.size())) << caso;
                e = d.tecla ? aplicar(d.estado, d.tecla) : d.estado;
                if (d.tecla == 13) e = {true, true, exibido(e.texto, l.decimais), 0, 0};  // committed and shown
                const auto virgula = e.texto.find(',');
                const std::string inteira = e.texto.substr(0, virgula);
                const std::string decimal = virgula == std::string::npos ? "" : e.texto.substr(virgula + 1);
                auto contar = [](const std::string& x) {
                    return static_cast<int>(std::count_if(x.begin(), x.end(), [](char c) { return c >= '0' && c <= '9'; }));
                };
                ASSERT_EQ(decimal.find(','), std::string::npos) << caso << " -> " << e.texto;
                ASSERT_LE(contar(inteira), l.inteiros) << caso << " -> " << e.texto;
                ASSERT_LE(contar(decimal), l.decimais) << caso << " -> " << e.texto;
                ASSERT_EQ(e.texto.find_first_of("-a"), std::string::npos) << caso << " -> " << e.texto;
            }
        }
    }
}

// The clicks of an amount field: a press with the whole text selected or not, the second press
// of a double click, or a start over (a key, the focus coming or going); whether each press keeps
// the selection (true) or places the caret (false).
TEST(CliqueCampoValor, PrimeiroCliqueMantemASelecaoInteira) {
    enum Acao { Clique, Duplo, Recomeco };
    struct Passo {
        Acao acao;
        bool todo;
        bool mantem;
    };
    struct Caso {
        const char* nome;
        std::vector<Passo> passos;
    };
    const Caso casos[] = {
        {"o segundo clique posiciona", {{Clique, true, true}, {Clique, true, false}, {Clique, false, false}}},
        {"clique duplo de entrada", {{Clique, true, true}, {Duplo, true, true}, {Clique, true, false}}},
        {"clique duplo sozinho", {{Duplo, true, true}, {Clique, true, false}}},
        {"sem o texto todo selecionado", {{Clique, false, false}, {Duplo, false, false}, {Clique, false, false}}},
        {"digitar recomeça", {{Clique, true, true}, {Recomeco, true, true}, {Clique, true, true}}},
        {"duplo depois do cursor posto", {{Clique, true, true}, {Clique, true, false}, {Duplo, false, false}}},
        {"nova seleção inteira", {{Clique, true, true}, {Clique, true, false}, {Clique, true, true}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        CliqueCampoValor clique;
        for (std::size_t i = 0; i < c.passos.size(); ++i) {
            const Passo& p = c.passos[i];
            SCOPED_TRACE(i);
            if (p.acao == Recomeco) {
                clique.recomecar();
                EXPECT_FALSE(clique.retido());
                continue;
            }
            EXPECT_EQ(clique.pressionar(p.todo, p.acao == Duplo), p.mantem);
            EXPECT_EQ(clique.retido(), p.mantem);
        }
    }
}

TEST(FiltroCampo, IdentificacaoETeclasBloqueadas) {
    // Text field: printable keys and Backspace; Enter moves on and gives no character.
    auto d = S_Form::filtraPreenchimento_SimulaTABComEnter(13, 1, true);
    EXPECT_TRUE(d.proximoCampo);
    EXPECT_EQ(d.tecla, 0);
    d = S_Form::filtraPreenchimento_SimulaTABComEnter(27, 1, true);
    EXPECT_TRUE(d.limparTexto);
    EXPECT_EQ(d.tecla, 0);
    EXPECT_FALSE(S_Form::filtraPreenchimento_SimulaTABComEnter(27, 1, false).limparTexto);
    EXPECT_EQ(S_Form::filtraPreenchimento_SimulaTABComEnter(']', 1, true).tecla, 0);
    EXPECT_EQ(S_Form::filtraPreenchimento_SimulaTABComEnter('a', 1, true).tecla, 'a');
    EXPECT_EQ(S_Form::filtraPreenchimento_SimulaTABComEnter(8, 1, true).tecla, 8);
    // Number field: digits and Backspace only.
    EXPECT_EQ(S_Form::filtraPreenchimento_SimulaTABComEnter('7', 2, true).tecla, '7');
    EXPECT_EQ(S_Form::filtraPreenchimento_SimulaTABComEnter('a', 2, true).tecla, 0);
    EXPECT_EQ(S_Form::filtraPreenchimento_SimulaTABComEnter('-', 2, true).tecla, 0);
    EXPECT_TRUE(S_Form::filtraPreenchimento_SimulaTABComEnter(13, 2, true).proximoCampo);

    EXPECT_EQ(S_Form::desabilitaTeclasDeAtalhoInvalidas(112, 0), 112);  // F1: help
    for (int f = 113; f <= 123; ++f)
        for (int shift : {0, 1, 2, 4, 6}) EXPECT_EQ(S_Form::desabilitaTeclasDeAtalhoInvalidas(f, shift), 0);
    EXPECT_EQ(S_Form::desabilitaTeclasDeAtalhoInvalidas(115, 6), 0);  // still F4 in F2..F12
    EXPECT_EQ(S_Form::desabilitaTeclasDeAtalhoInvalidas(18, 4), 0);
    EXPECT_EQ(S_Form::desabilitaTeclasDeAtalhoInvalidas(45, 1), 0);
    EXPECT_EQ(S_Form::desabilitaTeclasDeAtalhoInvalidas(45, 0), 45);
    EXPECT_EQ(S_Form::desabilitaTeclasDeAtalhoInvalidas(45, 2), 45);
}

TEST(TextosNumericos, ConversoesDaTelaParaOModelo) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> moeda = {
        {"1.234,5", "1234,50"},   {",", "0,00"},         {"0", "0,00"},          {"-12,3", "-12,30"},
        {"0,005", "0,01"},        {"-0,005", "-0,01"},   {"2,675", "2,68"},      {"999.999.999.999,99", "999999999999,99"},
        {"1234567890123,00", {}}, {"", {}},              {"abc", {}},            {"1,2,3", {}},
        // Rounding that carries into a thirteenth integer digit is out of range.
        {"999.999.999.999,995", {}}, {"999.999.999.999,994", "999999999999,99"},
        {"999999999999,9949999", "999999999999,99"}, {"-99.999.999.999,995", "-100000000000,00"},
        {"170.141.183.460.469.231.731.687.303.715,9", {}}};
    for (const auto& [t, e] : moeda) EXPECT_EQ(S_Form::FormataMoedaEmStringSemMascara(t), e) << t;
    EXPECT_EQ(S_Form::FormataQuantidadeEmStringSemMascara("1.000"), "1000,000");
    EXPECT_EQ(S_Form::FormataQuantidadeEmStringSemMascara("0,0005"), "0,001");
    EXPECT_EQ(S_Form::FormataQuantidadeEmStringSemMascara("x"), std::nullopt);
    // Texts beyond what a number can hold give nothing, never a wrapped value.
    for (const char* t : {"170.141.183.460.469.231.731.687.303.715,9", "99999999999999999999999999999999"}) {
        EXPECT_EQ(S_Form::FormataQuantidadeEmStringSemMascara(t), std::nullopt) << t;
        EXPECT_EQ(S_Form::FormataAliquotaEmStringSemMascara(t), std::nullopt) << t;
    }
    EXPECT_EQ(S_Form::FormataAliquotaEmStringSemMascara("0,5"), "0,5000");
    EXPECT_EQ(S_Form::FormataAliquotaEmStringSemMascara("1.234,56785"), "1234,5679");
    EXPECT_EQ(S_Form::RetiraMascara({true, true, " 1.234 ", 3, 0}).texto, "1234");
    EXPECT_EQ(S_Form::RetiraMascara({true, true, " 1234 ", 3, 0}).texto, " 1234 ");
}

TEST(TextosNumericos, CamposDeLarguraFixa) {
    EXPECT_EQ(S_Form::completarComBrancos("ab", 5), "ab   ");
    EXPECT_EQ(S_Form::completarComBrancos("ab", 2), "ab");
    EXPECT_EQ(S_Form::completarComBrancos("ab", 1), std::nullopt);
    EXPECT_EQ(S_Form::completarComBrancos("ação", 5), "ação ");  // measured in characters
    EXPECT_EQ(S_Form::quantidadeCaracteresPreenchidos(" 1 2 "), 2);
    EXPECT_TRUE(S_Form::campoTotalmentePreenchido("  ", 0));
    EXPECT_FALSE(S_Form::campoPreenchido("   "));
    EXPECT_EQ(S_Form::TiraCaracter("1.2.3", "."), "123");
    EXPECT_EQ(S_Form::TiraCaracter("1..2", ".."), "1..2");
    EXPECT_EQ(S_Form::retiraEspacosEmBranco(" a b "), "ab");
    EXPECT_EQ(S_Form::formataCampoSimNao("1"), "SIM");
    EXPECT_EQ(S_Form::formataCampoSimNao("2"), "NÃO");
    EXPECT_EQ(S_Form::formataCampoSimNao("0"), "");
    EXPECT_EQ(S_Form::formataCampoSimNao(""), "");

    auto t = S_Form::atribuirTitulo("Ficha 04A – Produtos\r\nAlíquotas Diferenciadas", 3);
    EXPECT_EQ(t.titulo1, "Ficha 04A – Produtos");
    EXPECT_EQ(t.titulo2, "Alíquotas Diferenciadas");
    EXPECT_EQ(t.esquerdaTitulo2Twips, 1215);
    t = S_Form::atribuirTitulo("Ficha 01 – Dados Iniciais", 2);
    EXPECT_TRUE(t.alteraTitulo2);
    EXPECT_EQ(t.titulo2, "");
    EXPECT_EQ(t.esquerdaTitulo2Twips, 1080);
    t = S_Form::atribuirTitulo("A\r\nB", 0);
    EXPECT_EQ(t.titulo1, "A\r\nB");
    EXPECT_FALSE(t.alteraTitulo2);
}

}  // namespace
