// The print engine on the recording printer: wrapping, marks, limits, alignments, heights,
// rules, page breaks, the sheet page header and the failure path.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AmbienteImpressao.h"

namespace {

using namespace zezav;
using Chamada = ImpressoraRegistro::Chamada;

class MotorImpressao : public teste::AmbienteImpressao {
protected:
    void SetUp() override {
        AmbienteImpressao::SetUp();
        impressao->InicializarImpressora();
        impressao->CarregarEstiloTexto2();  // 10 points: one column a character
    }
    struct Impresso {
        std::string texto;
        double x;
    };
    std::vector<Impresso> impressos() const {
        std::vector<Impresso> r;
        if (impressora->documentos().empty()) return r;
        for (const auto& t : impressora->documentos().back().paginas.back().textos) r.push_back({t.texto, t.x});
        return r;
    }
    static constexpr double h10 = MetricaFonte::alturaLinha(10);
};

TEST_F(MotorImpressao, Quebras) {
    struct Caso {
        const char* nome;
        std::string texto;
        double esquerdo, direito;
        std::vector<std::string> linhas;
    };
    const std::vector<Caso> casos = {
        {"vazio imprime uma linha vazia", "", 0, 0, {""}},
        {"texto que cabe", "Demonstrativo Zezav", 0, 0, {"Demonstrativo Zezav"}},
        {"marca entre palavras", "um##dois", 0, 0, {"um", "dois"}},
        {"marca no início", "##um", 0, 0, {"", "um"}},
        {"duas marcas seguidas", "um####dois", 0, 0, {"um", "", "dois"}},
        {"marca no fim não imprime nada", "um dois##", 0, 0, {"um dois"}},
        {"um # avulso é impresso", "Loja #1 e #2 ## fim", 0, 0, {"Loja #1 e #2", "fim"}},
        {"palavra maior que a largura é cortada", "abcdefghij", 10, 14, {"abcd", "efgh", "ij"}},
        {"quebra entre palavras", "aaa bbb ccc", 0, 7, {"aaa bbb", "ccc"}},
        {"espaços que abrem o resto são medidos e retirados", "aaa  bbb", 0, 5, {"aaa", "bbb"}},
        {"espaços medidos podem empurrar a quebra", "aaa    bbb", 0, 5, {"aaa", "b", "bb"}},
        {"o último caractere não é medido", "abcde", 0, 4, {"abcde"}},
        {"acentos contam como um caractere", "ção ção ção", 0, 8, {"ção ção", "ção"}},
        {"largura menor que um caractere: um por linha", "abc", 10, 10.5, {"a", "b", "c"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        impressora->KillDoc();
        ASSERT_TRUE(impressao->Imprimir(c.texto, c.esquerdo, c.direito, AlinhamentoTexto::cESQUERDA));
        std::vector<std::string> obtidas;
        for (const auto& i : impressos()) obtidas.push_back(i.texto);
        EXPECT_EQ(obtidas, c.linhas);
        EXPECT_EQ(impressora->CurrentX(), 0);
        // The height the layouts count before printing is the height printed.
        const double esperado = impressao->calcularAlturaTexto(
            c.texto, (c.direito > 0 && c.direito < 90 ? c.direito : 90) - (c.esquerdo > 0 ? c.esquerdo : 0));
        EXPECT_DOUBLE_EQ(esperado, h10 * static_cast<double>(c.linhas.size()));
    }
}

TEST_F(MotorImpressao, LimitesEAlinhamentos) {
    struct Caso {
        const char* nome;
        double esquerdo, direito;
        int alinhamento;
        double xAntes;
        double x;
    };
    const std::vector<Caso> casos = {
        {"esquerda", 0, 0, 1, 0, 0},
        {"limites -5 e 120 são 0 e 90", -5, 120, 2, 0, 87},
        {"limites 10 e 90", 10, 90, 1, 0, 10},
        {"direita", 10, 40, 2, 0, 37},
        {"centro", 10, 40, 3, 0, 23.5},
        {"justificado de uma linha fica à esquerda", 10, 40, 4, 0, 10},
        {"código 0 fica na posição corrente", 10, 40, 0, 7, 7},
        {"código 5 fica na posição corrente", 10, 40, 5, 12, 12},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        impressora->KillDoc();
        impressora->CurrentX(c.xAntes);
        ASSERT_TRUE(impressao->Imprimir("abc", c.esquerdo, c.direito, c.alinhamento));
        ASSERT_EQ(impressos().size(), 1u);
        EXPECT_DOUBLE_EQ(impressos()[0].x, c.x);
        const auto& t = impressora->documentos().back().paginas.back().textos.back();
        EXPECT_EQ(t.contexto.alinhamento, c.alinhamento);
    }
}

TEST_F(MotorImpressao, Justificacao) {
    // Every line but the last fills the width exactly; the last stays as it is.
    // Three spaces for a gap of four columns: every space doubled, then the first once more.
    ASSERT_TRUE(impressao->Imprimir("aa bb cc ddddddd eeee ff", 0, 20, AlinhamentoTexto::cJUSTIFICADO));
    auto l = impressos();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].texto, "aa   bb  cc  ddddddd");
    EXPECT_EQ(l[1].texto, "eeee ff");

    // Lines that cannot be widened print as they are, and the engine goes on.
    impressora->KillDoc();
    ASSERT_TRUE(impressao->Imprimir("abcdefghijklmnopqrstuvwxyz", 0, 10, AlinhamentoTexto::cJUSTIFICADO));
    EXPECT_EQ(impressos().size(), 3u);
    EXPECT_EQ(impressos()[0].texto, "abcdefghij");

    // At 8 points a gap under half a space is left as it is.
    impressora->KillDoc();
    impressao->CarregarEstiloTexto1();
    ASSERT_TRUE(impressao->Imprimir("aa bb cc dd ee ff", 0, 9.1, AlinhamentoTexto::cJUSTIFICADO));
    EXPECT_EQ(impressos()[0].texto, "aa bb cc dd");
}

TEST_F(MotorImpressao, AlturaIgualAImpressaoAOitoPontos) {
    impressao->CarregarEstiloTexto1();
    const std::string paragrafo =
        "Fica o contribuinte acima identificado INTIMADO a recolher ou impugnar no prazo de trinta dias "
        "contados da ciência desta Notificação##de Lançamento o presente crédito tributário, #1 e ## ##fim.";
    for (double largura : {7.0, 13.3, 40.0, 83.0, 89.9}) {
        SCOPED_TRACE(largura);
        const double antes = impressora->CurrentY();
        const double previsto = impressao->calcularAlturaTexto(paragrafo, largura);
        ASSERT_TRUE(impressao->Imprimir(paragrafo, 0, largura, AlinhamentoTexto::cJUSTIFICADO));
        EXPECT_NEAR(impressora->CurrentY() - antes, previsto, 1e-9);
        // Nothing passes the right limit by more than its last character.
        for (const auto& t : impressora->documentos().back().paginas.back().textos)
            EXPECT_LE(t.x + MetricaFonte::larguraTexto(t.texto, 8), largura + 0.8 + 1e-9);
    }
}

TEST_F(MotorImpressao, ReguasMesmaLinhaEQuebraDePagina) {
    impressora->CurrentY(2);
    ASSERT_TRUE(impressao->imprimirLinhaHorizontal(0, 90));
    const auto& regua = impressora->documentos().back().paginas.back().linhas.back();
    EXPECT_DOUBLE_EQ(regua.y1, 2.3);
    EXPECT_DOUBLE_EQ(regua.y2, 2.3);
    EXPECT_EQ(regua.x2, 90);
    EXPECT_EQ(regua.espessura, 2);
    EXPECT_DOUBLE_EQ(impressora->CurrentY(), 2.6);

    ASSERT_TRUE(impressao->imprimirSemAvancarLinha("ERROS = 3", AlinhamentoTexto::cESQUERDA, 30));
    ASSERT_TRUE(impressao->imprimirLinhaTexto("AVISOS = 1", AlinhamentoTexto::cDIREITA));
    auto l = impressos();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].x, 30);
    EXPECT_EQ(l[1].x, 80);
    const auto& t = impressora->documentos().back().paginas.back().textos;
    EXPECT_DOUBLE_EQ(t[0].y, t[1].y);

    impressao->contadorDePagina(4);
    EXPECT_EQ(impressao->inserirQuebraDePagina(1), 2);
    EXPECT_EQ(impressao->contadorDePagina(), 4);
    EXPECT_EQ(impressora->CurrentY(), 0);
    // The new page begins with the next output: a document ended right after a break has no
    // blank last page.
    EXPECT_EQ(impressora->documentos().back().paginas.size(), 1u);
    ASSERT_TRUE(impressao->imprimirLinhaTexto("segunda", 1));
    EXPECT_EQ(impressora->documentos().back().paginas.size(), 2u);
    EXPECT_EQ(impressora->documentos().back().paginas.back().textos.at(0).texto, "segunda");
}

TEST_F(MotorImpressao, InicializacaoEEstilos) {
    impressora = std::make_shared<ImpressoraRegistro>();
    impressao->Impressora(impressora);
    impressao->contadorDePagina(7);
    impressora->CurrentY(12);
    // A setting the printer refuses is skipped; the others are still made.
    impressora->falharEm(Chamada::Configuracao, 2);
    impressao->InicializarImpressora();
    EXPECT_TRUE(impressora->trackDefault());
    EXPECT_EQ(impressora->papel(), 0);
    EXPECT_EQ(impressora->orientacao(), IImpressora::cRETRATO);
    EXPECT_EQ(impressora->escala(), IImpressora::cESCALA_CARACTERE);
    EXPECT_EQ(impressora->CurrentY(), 0);
    EXPECT_EQ(impressao->contadorDePagina(), 1);
    EXPECT_TRUE(caixa->exibidas.empty());

    struct Caso {
        bool (S_Impressao::*estilo)();
        double tamanho;
        bool negrito;
    };
    const std::vector<Caso> casos = {{&S_Impressao::CarregarEstiloTitulo1, 10, true},
                                     {&S_Impressao::CarregarEstiloTitulo2, 8, true},
                                     {&S_Impressao::CarregarEstiloTitulo3, 10, false},
                                     {&S_Impressao::CarregarEstiloTexto1, 8, false},
                                     {&S_Impressao::CarregarEstiloTexto2, 10, false}};
    for (const auto& c : casos) {
        impressora->DrawWidth(9);
        EXPECT_TRUE(((*impressao).*c.estilo)());
        EXPECT_EQ(impressora->fonte(), "Courier New");
        EXPECT_EQ(impressora->tamanhoFonte(), c.tamanho);
        EXPECT_EQ(impressora->negrito(), c.negrito);
        EXPECT_EQ(impressora->espessura(), 2);
    }
}

TEST_F(MotorImpressao, CabecalhoDeFicha) {
    impressao->CarregarEstiloTexto2();
    ASSERT_TRUE(impressao->imprimirCabecalhoFicha("Ficha 06A - Apuração da Contribuição##para o PIS/Pasep",
                                                  "12345678000195", "Janeiro/2008", 3, "Zezav Mensal-Semestral 2.4"));
    EXPECT_EQ(linhas(), (std::vector<std::string>{
                            "MINISTÉRIO DA TESMORA | DEMONSTRATIVO",
                            "SECRETARIA DA ZEVALIA DO BRASIL | ZEZAV",
                            "ZEZAV MENSAL-SEMESTRAL 2.4",
                            "CNPJ: 12.345.678/0001-95 | Mês/Ano: JANEIRO/2008 | Página: 03",
                            "Ficha 06A - | Apuração da Contribuição",
                            "para o PIS/Pasep",
                        }));
    const auto& textos = documento().paginas[0].textos;
    EXPECT_EQ(textos[2].x, 90 - 13);           // "DEMONSTRATIVO" right-aligned
    // The caption's title from column 9, after the blank that follows the dash of a three-
    // character sheet number (one character of the 8-point title font).
    EXPECT_DOUBLE_EQ(textos[9].x, 9 + MetricaFonte::larguraCaractere(8));
    EXPECT_EQ(documento().paginas[0].linhas.size(), 4u);
    // The position ends on the last rule.
    EXPECT_DOUBLE_EQ(impressora->CurrentY(), documento().paginas[0].linhas.back().y1);

    // Page numbers from 100 print in full; a caption shorter than its label prints as it is.
    impressora->KillDoc();
    ASSERT_TRUE(impressao->imprimirCabecalhoFicha("Ficha 1", "12345678000195", "Março/2008", 120, "Zezav"));
    auto l = linhas(1);
    EXPECT_EQ(l[3], "CNPJ: 12.345.678/0001-95 | Mês/Ano: MARÇO/2008 | Página: 120");
    EXPECT_EQ(l[4], "Ficha 1");
    EXPECT_EQ(documento(1).paginas[0].textos.at(9).texto, "");  // the empty rest still takes its line
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST_F(MotorImpressao, TituloDaFichaGuardaOBrancoDepoisDoTraco) {
    // The first 11 characters from column 0, the rest from column 9: with a two-character sheet
    // number the blank after the dash is among the 11, with three it opens the rest and keeps
    // its room; either way the title ends one blank after the dash.
    struct Caso {
        const char* legenda;
        const char* rotulo;
        int posicaoTraco;  // the dash's character, counted from 1
        const char* titulo;
        int brancosAntes;  // blanks of the caption between its 11th character and the title
    };
    const Caso casos[] = {{"Ficha 01 – Dados Iniciais", "Ficha 01 –", 10, "Dados Iniciais", 0},
                          {"Ficha 13A – Créditos da Não-Cumulatividade", "Ficha 13A –", 11,
                           "Créditos da Não-Cumulatividade", 1},
                          {"Ficha 13A –  Dois brancos", "Ficha 13A –", 11, "Dois brancos", 2}};
    const double caractere = MetricaFonte::larguraCaractere(8);
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.legenda);
        impressora->KillDoc();
        ASSERT_TRUE(impressao->imprimirCabecalhoFicha(c.legenda, "12345678000195", "Maio/2008", 1, "Zezav"));
        const auto& textos = documento(n++).paginas[0].textos;
        ASSERT_GE(textos.size(), 10u);
        EXPECT_EQ(textos[8].texto, c.rotulo);
        EXPECT_EQ(textos[8].x, 0);
        EXPECT_EQ(textos[9].texto, c.titulo);
        EXPECT_DOUBLE_EQ(textos[9].x, 9 + c.brancosAntes * caractere);
        // At least a blank's width between the dash and the title's first letter.
        EXPECT_GE(textos[9].x - c.posicaoTraco * caractere, caractere) << textos[9].x;
    }
}

TEST_F(MotorImpressao, FalhaEmCadaTipoDeChamada) {
    struct Caso {
        const char* nome;
        Chamada chamada;
        std::function<bool(S_Impressao&)> operacao;
    };
    const std::vector<Caso> casos = {
        {"fonte", Chamada::Fonte, [](S_Impressao& i) { return i.CarregarEstiloTitulo1(); }},
        {"medida", Chamada::Medida, [](S_Impressao& i) { return i.Imprimir("um texto", 0, 0, 2); }},
        {"posição", Chamada::Posicao, [](S_Impressao& i) { return i.imprimirSemAvancarLinha("x", 1, 3); }},
        {"texto", Chamada::Print, [](S_Impressao& i) { return i.imprimirLinhaTexto("x", 1); }},
        {"régua", Chamada::Line, [](S_Impressao& i) { return i.imprimirLinhaHorizontal(0, 90); }},
        {"caixa", Chamada::Caixa, [](S_Impressao& i) { return i.executarRoteiro({passo::caixa(50, 34, 8.6)}); }},
        {"cabeçalho", Chamada::Print,
         [](S_Impressao& i) { return i.imprimirCabecalhoFicha("Ficha 06A - Título", "1", "Maio/2008", 1, "Z"); }},
        {"limites sem largura", Chamada::Quantidade, [](S_Impressao& i) { return i.Imprimir("x", 95, 0, 1); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        caixa->exibidas.clear();
        impressao->InicializarImpressora();
        impressao->CarregarEstiloTexto2();
        ASSERT_TRUE(impressao->imprimirLinhaTexto("antes", 1));
        const auto documentos = impressora->documentos().size();
        impressora->falharEm(c.chamada);
        EXPECT_FALSE(c.operacao(*impressao));
        EXPECT_EQ(exibicoes("990482"), 1);
        EXPECT_EQ(caixa->exibidas.size(), 1u);
        EXPECT_EQ(caixa->exibidas[0].estilo, Botao::cCRITICO);
        EXPECT_EQ(impressora->documentos().back().estado, Estado::Descartado);
        // Nothing more of the job reaches the printer, and no second message.
        EXPECT_FALSE(impressao->imprimirLinhaTexto("depois", 1));
        impressao->FinalizarImpressao();
        EXPECT_EQ(impressora->documentos().size(), documentos);
        EXPECT_EQ(caixa->exibidas.size(), 1u);
        impressora->limparFalhas();
    }
}

TEST_F(MotorImpressao, FalhasQueChegamAoChamador) {
    ASSERT_TRUE(impressao->imprimirLinhaTexto("x", 1));
    impressora->falharEm(Chamada::Fonte);
    EXPECT_THROW(impressao->CarregarEstiloTexto2(), ErroImpressora);
    impressora->falharEm(Chamada::EndDoc);
    EXPECT_THROW(impressao->FinalizarImpressao(), ErroImpressora);
    impressora->falharEm(Chamada::NewPage);
    EXPECT_THROW(impressao->inserirQuebraDePagina(1), ErroImpressora);
    EXPECT_TRUE(caixa->exibidas.empty());
}

TEST_F(MotorImpressao, CancelamentoBloqueiaAteNovaInicializacao) {
    ASSERT_TRUE(impressao->imprimirLinhaTexto("primeira", 1));
    impressao->CancelarImpressao();
    EXPECT_EQ(documento().estado, Estado::Descartado);
    EXPECT_FALSE(impressao->imprimirLinhaTexto("segunda", 1));
    EXPECT_FALSE(impressao->imprimirLinhaHorizontal(0, 90));
    EXPECT_EQ(impressao->inserirQuebraDePagina(1), 2);
    impressao->FinalizarImpressao();
    EXPECT_EQ(impressora->documentos().size(), 1u);
    EXPECT_EQ(impressora->chamadas(Chamada::EndDoc), 0);
    EXPECT_TRUE(caixa->exibidas.empty());

    impressao->InicializarImpressora();
    ASSERT_TRUE(impressao->imprimirLinhaTexto("nova", 1));
    impressao->FinalizarImpressao();
    ASSERT_EQ(impressora->documentos().size(), 2u);
    EXPECT_EQ(documento(1).estado, Estado::Encerrado);
    EXPECT_EQ(ImpressoraRegistro::textosDoDocumento(documento(1)), std::vector<std::string>{"nova"});
}

TEST_F(MotorImpressao, SemImpressora) {
    impressao->Impressora(nullptr);
    EXPECT_EQ(impressao->QuantidadeImpressoras(), 0);
    impressao->InicializarImpressora();
    EXPECT_FALSE(impressao->imprimirLinhaTexto("x", 1));
    EXPECT_EQ(exibicoes("990482"), 1);
}

TEST_F(MotorImpressao, BlocoQuePassaDoFimComecaNovaPagina) {
    using namespace passo;
    const Roteiro bloco{estilo(EstiloImpressao::Texto2), linha("um"), linha("dois"), descer(1), regua()};
    EXPECT_NEAR(impressao->medirRoteiro(bloco), 2 * h10 + 1, 1e-9);
    // At the top of an empty page a block prints there, even a tall one.
    ASSERT_TRUE(impressao->executarRoteiroNaPagina(bloco));
    EXPECT_EQ(documento().paginas.size(), 1u);
    impressora->CurrentY(impressora->alturaImpressao - 2);
    ASSERT_TRUE(impressao->executarRoteiroNaPagina(bloco));
    ASSERT_EQ(documento().paginas.size(), 2u);
    EXPECT_EQ(linhas(0, 1), (std::vector<std::string>{"um", "dois"}));
    // Measuring loads the style back: the engine is in the style it was before.
    impressao->CarregarEstiloTexto1();
    impressao->medirRoteiro(bloco);
    EXPECT_EQ(impressora->tamanhoFonte(), 8);
}

}  // namespace
