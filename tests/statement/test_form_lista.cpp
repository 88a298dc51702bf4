// The statement lists of the selection dialogs: the array, the display texts, the order, the
// select-all toggle and the selections.
#include <gtest/gtest.h>

#include "AmbienteDemonstrativo.h"
#include "statement/Demonstrativo.h"
#include "statement/S_FormLista.h"

namespace {

using namespace zezav;

// Checks how S_FormLista turns statement records into a MatrizLista, then shows, sorts and selects
// its rows. linha builds each record, naming its file nome + mesAno + tipo when none is given and
// marking it "Sim" so a later reset is visible. AtribuirLista copies a collection into the array,
// whose rows count from 1 and columns from 0; the order and selection tests work on that array,
// not on the collection. The last test takes its record from a statement the fixture's service
// creates.
std::shared_ptr<V_DemonstrativoLista> linha(const std::string& nome, const std::string& periodicidade,
                                            const std::string& mesAno, const std::string& tipo,
                                            const std::string& cnpj, const std::string& arquivo = "") {
    auto l = std::make_shared<V_DemonstrativoLista>();
    l->NomeEmpresarial(nome);
    l->Periodicidade(periodicidade);
    l->MesAno(mesAno);
    l->Tipo(tipo);
    l->CNPJ(cnpj);
    l->SituacaoEspecial("0");
    l->Transmitido("Sim");
    l->NomeArquivoArmazenamento(arquivo.empty() ? nome + mesAno + tipo : arquivo);
    return l;
}

TEST(FormLista, MatrizNaOrdemDaLista) {
    ColecaoDemonstrativosLista lista;
    lista.Add(linha("BETA", "1", "200903", "0", "11222333000181", "/d/b.dem"));
    // The two dates differ, 15 and 10 June, so a mix-up between the special-situation column and
    // the disqualification column would fail the comparison below.
    auto l = linha("ALFA", "2", "200906", "1", "44555666000100", "/d/a.dem");
    l->DataSituacaoEspecial("20090615");
    l->Desenquadramento("2");
    l->DataDesenquadramento("20090610");
    l->versaoVUZ("240");
    l->VersaoCompilacao("001");
    lista.Add(l);
    MatrizLista m = S_FormLista::AtribuirLista(lista);
    ASSERT_EQ(m.linhas(), 2);
    EXPECT_EQ(m.valor(1, S_FormLista::cColNomeEmpresarial), "BETA");
    // Position in this vector is the column number, 0 to 13. The "0" in column 4 and "Sim" in
    // column 7 come from linha, and column 13 is expected blank.
    const std::vector<std::string> esperado = {"44555666000100", "2",   "200906", "ALFA", "0", "20090615", "1",
                                               "Sim",            "/d/a.dem", "2", "20090610", "240", "001", ""};
    for (int c = 0; c <= 13; ++c) EXPECT_EQ(m.valor(2, c), esperado[c]) << c;
    // With two rows and columns 0 to 13, row 3 and column 14 are each one past the end; both must
    // throw instead of returning blank.
    EXPECT_THROW(m.valor(3, 0), std::out_of_range);
    EXPECT_THROW(m.valor(1, 14), std::out_of_range);
    EXPECT_EQ(S_FormLista::AtualizarLista(ColecaoDemonstrativosLista{}).linhas(), 0);
}

TEST(FormLista, TextosExibidos) {
    teste::ProgramaDistribuido programa;
    S_FormLista s;
    struct Caso {
        int coluna;
        std::string guardado, exibido;
    };
    // Unknown codes are not treated alike: periodicity "3" shows nothing, while situation "9"
    // comes back unchanged. A date of spaces counts as empty. The disqualification date stays raw,
    // and so does any text under column -1 or 13, which have no display format.
    const std::vector<Caso> casos = {
        {S_FormLista::cColCNPJ, "11222333000181", "11.222.333/0001-81"},
        {S_FormLista::cColPeriodicidade, "1", "Mensal"},
        {S_FormLista::cColPeriodicidade, "2", "Semestral"},
        {S_FormLista::cColPeriodicidade, "3", ""},
        {S_FormLista::cColMesAno, "200803", "MAR/2008"},
        {S_FormLista::cColMesAno, "201012", "DEZ/2010"},
        {S_FormLista::cColNomeEmpresarial, "EMPRESA  LTDA", "EMPRESA  LTDA"},
        {S_FormLista::cColSituacaoEspecial, "0", "Normal"},
        {S_FormLista::cColSituacaoEspecial, "5", "Cisão Total"},
        {S_FormLista::cColSituacaoEspecial, "9", "9"},
        {S_FormLista::cColDataSituacaoEspecial, "20080315", "15/03/2008"},
        {S_FormLista::cColDataSituacaoEspecial, "", ""},
        {S_FormLista::cColDataSituacaoEspecial, "   ", ""},
        {S_FormLista::cColTipo, "0", "Original"},
        {S_FormLista::cColTipo, "1", "Retificador"},
        {S_FormLista::cColTransmitido, "Sim", "Sim"},
        {S_FormLista::cColDataDesenquadramento, "20080310", "20080310"},
        {-1, "x", "x"},
        {13, "y", "y"},
    };
    for (const auto& c : casos) EXPECT_EQ(s.formataColuna(c.coluna, c.guardado), c.exibido) << c.coluna << " " << c.guardado;
}

TEST(FormLista, OrdemPorEmpresaPeriodicidadeMesTipoCnpj) {
    ColecaoDemonstrativosLista lista;
    // The rows go in unsorted. The last two differ only in CNPJ and arrive as "1" then "0", so a
    // sort that ignored the CNPJ and kept ties in arrival order would fail.
    lista.Add(linha("BETA", "1", "200903", "0", "2"));
    lista.Add(linha("ALFA", "2", "200906", "0", "1"));
    lista.Add(linha("ALFA", "1", "200903", "0", "1"));
    lista.Add(linha("ALFA", "1", "200905", "0", "1"));
    lista.Add(linha("ALFA", "1", "200905", "1", "1"));
    lista.Add(linha("ALFA", "1", "200905", "1", "0"));
    MatrizLista m = S_FormLista::AtribuirLista(lista);
    // Sorts the array in place, so the rows read below are already in the new order.
    S_FormLista::ordenarPorEmpresa(m);
    std::vector<std::string> ordem;
    // Each row becomes one string of its sort keys in order of precedence: name, periodicity,
    // month, type, CNPJ. Month and type run descending, the others ascending.
    for (int r = 1; r <= m.linhas(); ++r)
        ordem.push_back(m.valor(r, 3) + " " + m.valor(r, 1) + " " + m.valor(r, 2) + " " + m.valor(r, 6) + " " +
                        m.valor(r, 0));
    // Monthly before semiannual; the later month first; a rectifying statement before the
    // original of its month; then the CNPJ.
    const std::vector<std::string> esperado = {
        "ALFA 1 200905 1 0", "ALFA 1 200905 1 1", "ALFA 1 200905 0 1",
        "ALFA 1 200903 0 1", "ALFA 2 200906 0 1", "BETA 1 200903 0 2",
    };
    EXPECT_EQ(ordem, esperado);
    MatrizLista vazia;
    S_FormLista::ordenarPorEmpresa(vazia);
    EXPECT_EQ(vazia.linhas(), 0);
}

TEST(FormLista, MarcarTodasAlterna) {
    struct Caso {
        int selecionadas, linhasGrade, linhasMatriz;
        std::vector<int> depois;
        // Empty means the caller leaves the OK state alone, which differs from false.
        std::optional<bool> ok;
    };
    // Both {3, 3, 3} and {0, 0, 0} have as many selected as there are rows, yet only the first
    // switches OK off; the empty list must be told apart before the counts are compared.
    const std::vector<Caso> casos = {
        {1, 3, 3, {1, 2, 3}, true},  // some selected: all
        {0, 3, 3, {1, 2, 3}, true},  // none selected: all
        {3, 3, 3, {}, false},        // all selected: none
        {0, 0, 0, {}, std::nullopt},  // no rows: cleared, OK as it was
    };
    for (const auto& c : casos) {
        auto r = S_FormLista::marcaDesmarcaTodas(c.selecionadas, c.linhasGrade, c.linhasMatriz);
        EXPECT_EQ(r.selecionadas, c.depois);
        EXPECT_EQ(r.ok, c.ok);
    }
}

TEST(FormLista, SelecoesSemTransmitidoNaOrdemDada) {
    ColecaoDemonstrativosLista lista;
    // The three records differ only in name and in the file name derived from it, so those are
    // what identify the row picked.
    for (const char* n : {"A", "B", "C"}) lista.Add(linha(n, "1", "200903", "0", "11222333000181"));
    MatrizLista m = S_FormLista::AtribuirLista(lista);

    auto unica = S_FormLista::armazenaDemonstrativosSelecionadosSelecaoUnica(m, 2);
    ASSERT_EQ(unica.Count(), 1);
    EXPECT_EQ(unica.Item(1)->NomeEmpresarial(), "B");
    // linha's default file name: "B" + "200903" + "0".
    EXPECT_EQ(unica.Item(1)->NomeArquivoArmazenamento(), "B2009030");
    EXPECT_EQ(unica.Item(1)->Transmitido(), "");
    // Rows outside 1 to 3 give an empty collection, not the out_of_range that valor throws.
    for (int semLinha : {0, -1, 4}) EXPECT_EQ(S_FormLista::armazenaDemonstrativosSelecionadosSelecaoUnica(m, semLinha).Count(), 0);

    // The result follows the order of the row numbers passed in, so row 3 ("C") becomes item 1.
    auto varias = S_FormLista::armazenaDemonstrativosSelecionadosSelecaoMultipla(m, {3, 1});
    ASSERT_EQ(varias.Count(), 2);
    EXPECT_EQ(varias.Item(1)->NomeEmpresarial(), "C");
    EXPECT_EQ(varias.Item(2)->NomeEmpresarial(), "A");
    EXPECT_EQ(varias.Item(2)->Transmitido(), "");
}

class FormListaCorrente : public teste::AmbienteDemonstrativo {};

TEST_F(FormListaCorrente, DemonstrativoAbertoOuNenhum) {
    EXPECT_EQ(S_FormLista::armazenaDemonstrativoCorrente(nullptr, "240", "001").Count(), 0);
    auto d = servico->criar(teste::chaveDemonstrativo());
    ASSERT_NE(d, nullptr);
    // The two versions are passed in by the caller and must reach the record unchanged; the
    // remaining fields checked come from the statement itself.
    auto l = S_FormLista::armazenaDemonstrativoCorrente(d.get(), "240", "001");
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.Item(1)->CNPJ(), "11222333000181");
    EXPECT_EQ(l.Item(1)->MesAno(), "200906");
    EXPECT_EQ(l.Item(1)->Tipo(), "0");
    EXPECT_EQ(l.Item(1)->NomeArquivoArmazenamento(), d->nomeArquivo());
    EXPECT_EQ(l.Item(1)->versaoVUZ(), "240");
    EXPECT_EQ(l.Item(1)->VersaoCompilacao(), "001");
    EXPECT_EQ(l.Item(1)->Transmitido(), "");
    // A statement whose profile is gone is no open statement.
    d->liberar();
    // The pointer is still non-null after liberar, so a null check alone would not give the empty
    // result expected here.
    EXPECT_EQ(S_FormLista::armazenaDemonstrativoCorrente(d.get(), "240", "001").Count(), 0);
}

}  // namespace
