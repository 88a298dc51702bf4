// Credit lists: record order, amounts mirrored into the inner store, sums that follow them.

#include <gtest/gtest.h>

#include "model/motor/PlanilhaTeste.h"

namespace zezav::teste {
namespace {

std::shared_ptr<E_Credito> credito(const std::string& ficha, const std::string& tipo, const std::string& ano,
                                   const std::string& mes, const std::string& apurado, const std::string& cnpj = "") {
    auto c = std::make_shared<E_Credito>();
    c->Ficha(ficha);
    c->CodTipoCredito(tipo);
    c->Ano(ano);
    c->Mes(mes);
    c->CNPJSucedida(cnpj);
    c->CreditoApuradoMes(apurado);
    return c;
}

// Renumbers the list as the credit service does after every change.
void renumerar(E_FichaCredito& f) {
    const auto& lista = *f.CreditosSelecionados();
    for (int i = 1; i <= lista.Count(); ++i) lista.Item(i)->Ordem(std::to_string(i));
}

std::vector<std::string> ordem(const E_FichaCredito& f) {
    std::vector<std::string> r;
    for (const auto& e : *f.CreditosSelecionados())
        r.push_back(e.valor->CNPJSucedida() + "|" + e.valor->CodTipoCredito() + e.valor->Ano() + e.valor->Mes());
    return r;
}

// Sheet 13A feeds line 06 of 15B: a carried sum of column 04 over its rows, rebuilt on every
// insertion and removal as the summary wiring does.
struct ListaComSoma : ::testing::Test {
    PlanilhaTeste p{2};
    E_FichaCredito* creditos = nullptr;
    E_FichaGenericoColunas* resumo = nullptr;
    int refeitas = 0;  // rebuilds of the sum

    void SetUp() override {
        resumo = &p.folha("15B", 1, 10);
        creditos = &p.listaCreditos("13A");
        creditos->InserirCalculosCreditos([this](E_FichaCredito& f, const std::string&) {
            ++refeitas;
            std::string soma;
            for (int r = 1; r <= f.CreditosSelecionados()->Count(); ++r)
                soma += (soma.empty() ? "" : " + ") + std::string("F13A/L0") + std::to_string(r) + "/C04";
            for (int m = 1; m <= resumo->Meses(); ++m) {
                auto& ops = resumo->obterCalculosTransportes(m, 1);
                ops.Limpar();
                S_Ficha::adicionarTransporte(ops, "06", "LTNA", "06", soma, false, false);
            }
            p.ligar();
            for (int m = 1; m <= resumo->Meses(); ++m)
                for (const auto& op : resumo->obterCalculosTransportes(m, 1))
                    resumo->executaOperacao(m, 1, op.valor, &p);
            return true;
        });
    }
};

TEST_F(ListaComSoma, OrdemDosRegistros) {
    EXPECT_FALSE(creditos->fichaEstaPreenchida());
    EXPECT_EQ(creditos->Valores(1, 4, 1), "0,00");
    EXPECT_EQ(creditos->ObjetoUnicoTela().Count(), 0);

    int posicao = -1;
    creditos->InserirCredito(credito("13A", "2", "2026", "01", "100,00"), posicao);
    EXPECT_EQ(posicao, 1);
    creditos->InserirCredito(credito("13A", "1", "2026", "01", "50,00"), posicao);
    EXPECT_EQ(posicao, 1);  // type 1 goes before type 2
    creditos->InserirCredito(credito("13A", "1", "2025", "12", "1,00"), posicao);
    EXPECT_EQ(posicao, 1);
    EXPECT_EQ(ordem(*creditos), (std::vector<std::string>{"|1202512", "|1202601", "|2202601"}));
    ASSERT_EQ(creditos->LinhasRegistros().Count(), 3);
    EXPECT_EQ(creditos->LinhasRegistros().Item(3)->Tela(), "2202601");
    EXPECT_EQ(creditos->LinhasRegistros().Item(3)->Item(), 3);
    EXPECT_TRUE(creditos->fichaEstaPreenchida());

    // A record with the identity of one already listed is refused and changes nothing.
    creditos->InserirCredito(credito("13A", "1", "2026", "01", "9,00"), posicao);
    EXPECT_EQ(posicao, 0);
    EXPECT_EQ(creditos->CreditosSelecionados()->Count(), 3);
    EXPECT_EQ(creditos->ObjetoUnicoTela().Item(1)->Linhas(), 3);
    // Tested instead of inserted, the same record is not accepted either.
    bool aceito = true;
    creditos->TestarCredito(credito("13A", "1", "2026", "01", "9,00"), posicao, aceito);
    EXPECT_FALSE(aceito);
    EXPECT_EQ(posicao, 0);
    EXPECT_EQ(creditos->CreditosSelecionados()->Count(), 3);
}

TEST(ListaCreditos, SucedidasOrdenadasPeloCNPJ) {
    PlanilhaTeste p;
    auto& f = p.listaCreditos("13B");
    int posicao = 0;
    f.InserirCredito(credito("13B", "1", "2026", "01", "5,00", "22222222000100"), posicao);
    f.InserirCredito(credito("13B", "1", "2026", "01", "7,00", "11111111000100"), posicao);
    EXPECT_EQ(posicao, 1);
    f.InserirCredito(credito("13B", "3", "2026", "01", "1,00", "              "), posicao);  // blanks after a reload
    EXPECT_EQ(posicao, 1);
    EXPECT_EQ(ordem(f), (std::vector<std::string>{"              |3202601", "11111111000100|1202601",
                                                  "22222222000100|1202601"}));
    // The key of type, year and month adds up the matching records of every succeeded company.
    EXPECT_EQ(f.Valores(1, 4, 0, "1202601"), "12,00");
    EXPECT_EQ(f.Valores(1, 4, 0, "3202601"), "1,00");
    EXPECT_EQ(f.Valores(1, 4, 0, "9202601"), "0,00");
}

TEST_F(ListaComSoma, ValoresChegamAoArmazemEASoma) {
    int posicao = 0;
    auto c1 = credito("13A", "2", "2026", "01", "1.234,5");
    c1->CreditoDiferidoMes("3");
    c1->CreditoDiferidoMesesAnteriores("-4");
    creditos->InserirCredito(c1, posicao);
    renumerar(*creditos);
    auto& loja = *creditos->ObjetoUnicoTela().Item(1);
    for (int m = 1; m <= 2; ++m) {
        EXPECT_EQ(loja.Valores(m, 4, 1), "1234,50");
        EXPECT_EQ(loja.Valores(m, 8, 1), "3,00");
        EXPECT_EQ(loja.Valores(m, 7, 1), "-4,00");
        EXPECT_EQ(loja.Valores(m, 1, 1), "0,00");  // amounts the sheet does not fill read zero
    }
    EXPECT_EQ(p.ler("F15B/L06/C01", 2), "1234,50");

    creditos->InserirCredito(credito("13A", "1", "2026", "01", "0,50"), posicao);
    renumerar(*creditos);
    EXPECT_EQ(loja.Valores(1, 4, 1), "0,50");
    EXPECT_EQ(loja.Valores(1, 4, 2), "1234,50");
    EXPECT_EQ(p.ler("F15B/L06/C01"), "1235,00");  // 0,50 + 1234,50

    // Removing (not editing) zeroes the row first, so the sum falls back through the listeners.
    creditos->RemoverCredito("13A", "2", false);
    renumerar(*creditos);
    EXPECT_EQ(loja.Linhas(), 1);
    EXPECT_EQ(loja.Valores(1, 4, 1), "0,50");
    EXPECT_EQ(p.ler("F15B/L06/C01"), "0,50");

    creditos->RemoverCredito("13A", "1", false);
    EXPECT_EQ(creditos->ObjetoUnicoTela().Count(), 0);
    EXPECT_EQ(p.ler("F15B/L06/C01"), "0,00");
    creditos->InserirCredito(credito("13A", "1", "2026", "02", "2,00"), posicao);
    ASSERT_EQ(creditos->ObjetoUnicoTela().Count(), 1);
    EXPECT_EQ(creditos->CreditosSelecionados().get(), creditos->ObjetoUnicoTela().Item(1)->Creditos().get());
    EXPECT_EQ(p.ler("F15B/L06/C01"), "2,00");
}

TEST_F(ListaComSoma, TesteRecusadoNaoDeixaRastroNaSoma) {
    int posicao = 0;
    creditos->InserirCredito(credito("13A", "1", "2026", "01", "10,00"), posicao);
    renumerar(*creditos);
    // The fourth amount written (column 04) is one cent past the range.
    auto ruim = credito("13A", "2", "2026", "01", "1000000000000,00");
    ruim->ContribuicaoAdicionada("1,00");
    ruim->ContribuicaoDiferida("2,00");
    ruim->CreditoAdicionado("3,00");
    bool aceito = true;
    creditos->TestarCredito(ruim, posicao, aceito);
    EXPECT_FALSE(aceito);
    EXPECT_EQ(posicao, 2);
    auto& loja = *creditos->ObjetoUnicoTela().Item(1);
    EXPECT_EQ(loja.Valores(1, 3, 2), "3,00");  // the writes before the refused one stay
    EXPECT_EQ(loja.Valores(1, 4, 2), "0,00");
    EXPECT_EQ(p.ler("F15B/L06/C01"), "10,00");
    EXPECT_EQ(creditos->CreditosSelecionados()->Count(), 2);  // the caller removes it
    renumerar(*creditos);
    creditos->RemoverCredito("13A", "2", true);
    EXPECT_EQ(creditos->CreditosSelecionados()->Count(), 1);
    EXPECT_EQ(loja.Linhas(), 1);
    EXPECT_EQ(p.ler("F15B/L06/C01"), "10,00");
}

// A load rebuilds the sum at its first record (a sum that cannot be planned refuses it there)
// and once more for the whole list when it ends; the list is then wired as if each record had
// been typed.
TEST_F(ListaComSoma, CargaRefazASomaUmaVezAoFim) {
    creditos->Carregando(true);
    int posicao = 0;
    creditos->InserirCredito(credito("13A", "2", "2026", "01", "100,00"), posicao);
    creditos->InserirCredito(credito("13A", "3", "2026", "01", "1,00"), posicao);
    creditos->InserirCredito(credito("13A", "1", "2026", "01", "10,00"), posicao);
    EXPECT_EQ(posicao, 1);
    EXPECT_EQ(refeitas, 1);
    creditos->Carregando(false);
    EXPECT_EQ(refeitas, 2);
    creditos->Carregando(false);
    EXPECT_EQ(refeitas, 2);
    renumerar(*creditos);
    ASSERT_EQ(creditos->LinhasRegistros().Count(), 3);
    EXPECT_EQ(creditos->LinhasRegistros().Item(1)->Tela(), "1202601");
    EXPECT_EQ(creditos->LinhasRegistros().Item(3)->Tela(), "3202601");

    // Every row feeds the sum: a typed amount and a typed record reach it at once.
    bool aceito = true;
    creditos->ObjetoUnicoTela().Item(1)->Valores(1, 4, 3, "5,00", aceito);
    EXPECT_TRUE(aceito);
    EXPECT_EQ(p.ler("F15B/L06/C01"), "115,00");
    creditos->InserirCredito(credito("13A", "4", "2026", "01", "0,50"), posicao);
    EXPECT_EQ(p.ler("F15B/L06/C01"), "115,50");

    // A removal while loading starts from the sum over every record loaded so far.
    creditos->Carregando(true);
    creditos->InserirCredito(credito("13A", "5", "2026", "01", "7,00"), posicao);
    EXPECT_EQ(refeitas, 3);
    renumerar(*creditos);
    creditos->RemoverCredito("13A", "1", true);
    EXPECT_EQ(refeitas, 5);
    creditos->Carregando(false);
    EXPECT_EQ(refeitas, 5);
    EXPECT_EQ(creditos->CreditosSelecionados()->Count(), 4);
}

TEST(ListaCreditos, CarregandoNaoAvisaERemoverInexistenteNadaMuda) {
    PlanilhaTeste p;
    auto& f = p.listaCreditos("23A");
    f.Carregando(true);
    int posicao = 0;
    f.InserirCredito(credito("23A", "1", "2026", "01", "texto"), posicao);  // not a number: stored blank
    f.Carregando(false);
    EXPECT_EQ(f.ObjetoUnicoTela().Item(1)->Valores(1, 4, 1), "");
    f.RemoverCredito("23A", "9", false);
    EXPECT_EQ(f.CreditosSelecionados()->Count(), 1);
    // A listener before the first record has no store to go to: ignored, not a failure.
    PlanilhaTeste q;
    auto& vazia = q.listaCreditos("23A");
    auto ouvinte = std::make_shared<E_OuvidorAlteracaoCelula>();
    EXPECT_NO_THROW(vazia.inserirOuvidorAlteracaoCelula(1, 1, 1, ouvinte));
    EXPECT_FALSE(vazia.avisarOuvidores(1, 1, 1));
}

}  // namespace
}  // namespace zezav::teste
