// Record layouts: every family field by field, the builder and the reader, the number fields.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Texto.h"
#include "statement/LayoutRegistro.h"
#include "statement/LayoutsDemonstrativo.h"

namespace zezav {
namespace {

// Pins the fixed-width records of the statement file against literal positions, widths and bytes.
// The layout tests look fields up by name and compare them with a table, the builder tests set
// fields on a MontadorRegistro and slice the finished record at those offsets, and the reader
// tests hand text to a RegistroLido and ask for fields by name. The number tests call the
// conversion functions directly. No test depends on another; what they share is the layouts that
// layoutRegistro returns, so moving one field there shows up in several tests at once.
const std::vector<FamiliaRegistro> cTodas{
    FamiliaRegistro::DadosIniciais,   FamiliaRegistro::DadosCadastrais, FamiliaRegistro::RepresentanteResponsavel,
    FamiliaRegistro::CadastroProduto, FamiliaRegistro::LinhaFicha,      FamiliaRegistro::ControleCredito,
    FamiliaRegistro::CalculoProduto,  FamiliaRegistro::ListaCredito,    FamiliaRegistro::Retido};

TEST(LayoutsDemonstrativo, CadaFamiliaCobreORegistroSemSobreposicao) {
    // An empty answer from verificarCobertura means the fields fill the width with no gap; the
    // last test of the file shows a one-place gap giving a non-empty one. A family missing from
    // cTodas is not checked here, so a new one has to be added to that list too.
    for (auto f : cTodas) {
        const auto& l = layoutRegistro(f);
        EXPECT_EQ(l.verificarCobertura(), "") << l.familia();
        // Must stop the test, since front() on an empty vector is undefined behaviour. It also
        // ends the loop, so the families after the failing one go unchecked in that run.
        ASSERT_FALSE(l.campos().empty());
        EXPECT_EQ(l.campos().front().nome, cCampoTipoRegistro);
        // The record type fills places 0 to 3, which is why the first data field of a family
        // starts at 4 in the table below.
        EXPECT_EQ(l.campos().front().largura, 4);
    }
}

// One expected row. Positions count from zero and are in characters, so a field ends where the
// next begins: CNPJ at 4 with width 14 ends at 18, the position of Periodicidade.
struct Posicao {
    FamiliaRegistro familia;
    std::string_view campo;
    int posicao, largura;
    TipoCampo tipo;
};

TEST(LayoutsDemonstrativo, PosicoesLargurasETiposDosCampos) {
    using F = FamiliaRegistro;
    using T = TipoCampo;
    // The rows are literals rather than values taken from the layouts, so a shifted field cannot
    // agree with itself. For the numbered lines just the first and the last are listed, which
    // fixes those between them when widths are equal: Linha35 starts at 8 + 34 * 14 = 484, and
    // Linha14 of ControleCredito at 10 + 13 * 14 = 192.
    const std::vector<Posicao> casos{
        {F::DadosIniciais, "CNPJ", 4, 14, T::Texto},
        {F::DadosIniciais, "Periodicidade", 18, 1, T::Texto},
        {F::DadosIniciais, "MesAno", 19, 6, T::Texto},
        {F::DadosIniciais, "PeriodoInicial", 25, 8, T::Texto},
        {F::DadosIniciais, "PeriodoFinal", 33, 8, T::Texto},
        {F::DadosIniciais, "Tipo", 41, 1, T::Texto},
        {F::DadosIniciais, "SituacaoEspecial", 42, 2, T::Zeros},
        {F::DadosIniciais, "DataSituacaoEspecial", 44, 8, T::Data},
        {F::DadosIniciais, "Desenquadramento", 52, 1, T::Texto},
        {F::DadosIniciais, "DataDesenquadramento", 53, 8, T::Data},
        {F::DadosIniciais, "NumeroReciboRetificador", 61, 10, T::Zeros},
        {F::DadosIniciais, "QualificacaoPJ", 71, 2, T::Zeros},
        {F::DadosIniciais, "TipoEntidade", 73, 2, T::Zeros},
        {F::DadosIniciais, "InclusaoSimples", 75, 1, T::Texto},
        {F::DadosIniciais, "DataInclusao", 76, 8, T::Data},
        {F::DadosIniciais, "RegimeApuracao", 84, 1, T::Texto},
        {F::DadosIniciais, "RegimeApuracaoCreditosImportacao", 85, 1, T::Texto},
        {F::DadosIniciais, "AliquotasDiferenciadasContribuinte", 86, 1, T::Texto},
        {F::DadosIniciais, "DescontoCreditosTransferidosSucedidas", 94, 1, T::Texto},
        {F::DadosIniciais, "MetodoDeterminacaoCreditos", 95, 1, T::Texto},
        {F::DadosCadastrais, "CNPJ", 4, 14, T::Texto},
        {F::DadosCadastrais, "NomeEmpresarial", 18, 150, T::Texto},
        {F::DadosCadastrais, "NaturezaJuridica", 168, 4, T::Texto},
        {F::DadosCadastrais, "AtividadeEconomica", 172, 7, T::Fixo},
        {F::DadosCadastrais, "TipoLogradouro", 179, 20, T::Texto},
        {F::DadosCadastrais, "Logradouro", 199, 150, T::Texto},
        {F::DadosCadastrais, "Numero", 349, 6, T::Texto},
        {F::DadosCadastrais, "Complemento", 355, 50, T::Texto},
        {F::DadosCadastrais, "Bairro", 405, 50, T::Texto},
        {F::DadosCadastrais, "UF", 455, 2, T::Texto},
        {F::DadosCadastrais, "Municipio", 457, 50, T::Texto},
        {F::DadosCadastrais, "CEP", 507, 8, T::Texto},
        {F::DadosCadastrais, "DDDTelefone", 515, 4, T::Texto},
        {F::DadosCadastrais, "Telefone", 519, 8, T::Texto},
        {F::DadosCadastrais, "DDDFax", 527, 4, T::Texto},
        {F::DadosCadastrais, "Fax", 531, 8, T::Texto},
        {F::DadosCadastrais, "CaixaPostal", 539, 6, T::Texto},
        {F::DadosCadastrais, "UFCaixaPostal", 545, 2, T::Texto},
        {F::DadosCadastrais, "CEPCaixaPostal", 547, 8, T::Texto},
        {F::DadosCadastrais, "CorreioEletronico", 555, 115, T::Texto},
        {F::RepresentanteResponsavel, "NomeRepresentante", 4, 150, T::Texto},
        {F::RepresentanteResponsavel, "CPFRepresentante", 154, 11, T::Texto},
        {F::RepresentanteResponsavel, "DDDTelefoneRepresentante", 165, 4, T::Texto},
        {F::RepresentanteResponsavel, "TelefoneRepresentante", 169, 8, T::Texto},
        {F::RepresentanteResponsavel, "RamalRepresentante", 177, 5, T::Texto},
        {F::RepresentanteResponsavel, "DDDFaxRepresentante", 182, 4, T::Texto},
        {F::RepresentanteResponsavel, "FaxRepresentante", 186, 8, T::Texto},
        {F::RepresentanteResponsavel, "CorrreioEletronicoRepresentante", 194, 115, T::Texto},
        {F::RepresentanteResponsavel, "NomeResponsavel", 309, 150, T::Texto},
        {F::RepresentanteResponsavel, "CPFResponsavel", 459, 11, T::Texto},
        {F::RepresentanteResponsavel, "CRCResponsavel", 470, 15, T::Texto},
        {F::RepresentanteResponsavel, "UFCRCResponsavel", 485, 2, T::Texto},
        {F::RepresentanteResponsavel, "DDDTelefoneResponsavel", 487, 4, T::Texto},
        {F::RepresentanteResponsavel, "TelefoneResponsavel", 491, 8, T::Texto},
        {F::RepresentanteResponsavel, "RamalResponsavel", 499, 5, T::Texto},
        {F::RepresentanteResponsavel, "DDDFaxResponsavel", 504, 4, T::Texto},
        {F::RepresentanteResponsavel, "FaxResponsavel", 508, 8, T::Texto},
        {F::RepresentanteResponsavel, "CorrreioEletronicoResponsavel", 516, 115, T::Texto},
        {F::CadastroProduto, "Codigo", 4, 9, T::Zeros},
        {F::CalculoProduto, "Codigo", 4, 9, T::Zeros},
        {F::CalculoProduto, "Mes", 13, 2, T::Zeros},
        {F::CalculoProduto, "VendasValor", 15, 14, T::Valor},
        {F::CalculoProduto, "BaseCalculo", 29, 14, T::Valor},
        {F::CalculoProduto, "VendasQuantidade", 43, 12, T::Quantidade},
        {F::CalculoProduto, "Aliquota", 55, 7, T::Aliquota},
        {F::CalculoProduto, "ValorApurado", 62, 14, T::Valor},
        {F::ListaCredito, "Mes", 4, 2, T::Zeros},
        {F::ListaCredito, "Ano", 6, 4, T::Zeros},
        {F::ListaCredito, "Ordem", 10, 3, T::Zeros},
        {F::ListaCredito, "CNPJSucedida", 13, 14, T::Texto},
        {F::ListaCredito, "IDEvento", 27, 2, T::ZerosOuBrancos},
        {F::ListaCredito, "DataEvento", 29, 8, T::Data},
        {F::ListaCredito, "CodTipoCredito", 37, 1, T::Texto},
        {F::ListaCredito, "ContribuicaoAdicionada", 38, 14, T::Valor},
        {F::ListaCredito, "ContribuicaoDiferida", 52, 14, T::Valor},
        {F::ListaCredito, "CreditoAdicionado", 66, 14, T::Valor},
        {F::ListaCredito, "CreditoApuradoMes", 80, 14, T::Valor},
        {F::ListaCredito, "CreditoApuradoTotal", 94, 14, T::Valor},
        {F::ListaCredito, "CreditoDescontado", 108, 14, T::Valor},
        {F::ListaCredito, "CreditoDiferidoMesesAnteriores", 122, 14, T::Valor},
        {F::ListaCredito, "CreditoDiferidoMes", 136, 14, T::Valor},
        {F::ListaCredito, "SaldoDisponivel", 150, 14, T::Valor},
        {F::Retido, "Ordem", 4, 4, T::Zeros},
        {F::Retido, "CNPJPagadora", 8, 14, T::Texto},
        {F::Retido, "CodReceita", 22, 4, T::Zeros},
        {F::Retido, "BaseCalculo", 26, 14, T::Valor},
        {F::Retido, "PisPasepRetido", 40, 14, T::Valor},
        {F::Retido, "CofinsRetida", 54, 14, T::Valor},
        {F::LinhaFicha, "Mes", 4, 2, T::Zeros},
        {F::LinhaFicha, "Coluna", 6, 2, T::Zeros},
        {F::LinhaFicha, "Linha01", 8, 14, T::Valor},
        {F::LinhaFicha, "Linha35", 484, 14, T::Valor},
        {F::LinhaFicha, "Preenchimento", 498, 10, T::Fixo},
        {F::ControleCredito, "Bloco", 4, 2, T::Zeros},
        {F::ControleCredito, "Mes", 6, 2, T::Zeros},
        {F::ControleCredito, "Coluna", 8, 2, T::Zeros},
        {F::ControleCredito, "Linha01", 10, 14, T::Valor},
        {F::ControleCredito, "Linha14", 192, 14, T::Valor},
        {F::ControleCredito, "Preenchimento", 206, 302, T::Fixo},
    };
    for (const auto& c : casos) {
        // The lookup answers null for a name the layout lacks. Names have to match letter for
        // letter, as in CorrreioEletronicoRepresentante, so renaming a field in the layout alone
        // stops the test here.
        const auto* campo = layoutRegistro(c.familia).campo(c.campo);
        ASSERT_NE(campo, nullptr) << layoutRegistro(c.familia).familia() << " " << c.campo;
        EXPECT_EQ(campo->posicao, c.posicao) << c.campo;
        EXPECT_EQ(campo->largura, c.largura) << c.campo;
        // The type matters as much as the place: it decides what an unwritten field holds and how
        // a value is converted, so a wrong type changes the bytes while the position and width
        // still agree.
        EXPECT_EQ(campo->tipo, c.tipo) << c.campo;
    }
    // Each total is the end of the family's last field. Here that is MetodoDeterminacaoCreditos,
    // 95 + 1 = 96.
    EXPECT_EQ(layoutRegistro(FamiliaRegistro::DadosIniciais).largura(), 96);
    EXPECT_EQ(layoutRegistro(FamiliaRegistro::DadosCadastrais).largura(), 670);
    EXPECT_EQ(layoutRegistro(FamiliaRegistro::RepresentanteResponsavel).largura(), 631);
    EXPECT_EQ(layoutRegistro(FamiliaRegistro::CadastroProduto).largura(), 13);
    // LinhaFicha and ControleCredito reach the same 508 through filler of different size: 498 + 10
    // for the first and 206 + 302 for the second. Adding a line to either has to take 14 places
    // from its filler to keep the width.
    EXPECT_EQ(layoutRegistro(FamiliaRegistro::LinhaFicha).largura(), 508);
    EXPECT_EQ(layoutRegistro(FamiliaRegistro::ControleCredito).largura(), 508);
    EXPECT_EQ(layoutRegistro(FamiliaRegistro::CalculoProduto).largura(), 76);
    EXPECT_EQ(layoutRegistro(FamiliaRegistro::ListaCredito).largura(), 164);
    EXPECT_EQ(layoutRegistro(FamiliaRegistro::Retido).largura(), 68);
}

TEST(LayoutsDemonstrativo, FamiliaPorFichaETipoDeRegistro) {
    EXPECT_EQ(familiaRegistroPorFicha("01"), FamiliaRegistro::DadosIniciais);
    EXPECT_EQ(familiaRegistroPorFicha("05B"), FamiliaRegistro::CadastroProduto);
    EXPECT_EQ(familiaRegistroPorFicha("25B"), FamiliaRegistro::LinhaFicha);
    EXPECT_EQ(familiaRegistroPorFicha("24"), FamiliaRegistro::ControleCredito);
    EXPECT_EQ(familiaRegistroPorFicha("20A"), FamiliaRegistro::CalculoProduto);
    EXPECT_EQ(familiaRegistroPorFicha("29B"), FamiliaRegistro::ListaCredito);
    EXPECT_EQ(familiaRegistroPorFicha("30"), FamiliaRegistro::Retido);
    // The letter of the form is expected in upper case, and a code with no family answers Nenhuma
    // instead of failing, so callers have to test for that value.
    EXPECT_EQ(familiaRegistroPorFicha("06a"), FamiliaRegistro::Nenhuma);
    EXPECT_EQ(familiaRegistroPorFicha("31"), FamiliaRegistro::Nenhuma);
    // The type is "R" plus the form's code, filled with a blank up to four places: "01" gives "R01
    // " and "04A" already gives four. Without the blank the fields after it would move one place.
    EXPECT_EQ(tipoRegistroFicha("01"), "R01 ");
    EXPECT_EQ(tipoRegistroFicha("04A"), "R04A");
}

TEST(MontadorRegistro, CamposVaziosTextosCodigosDatasENumeros) {
    const auto& l = layoutRegistro(FamiliaRegistro::ListaCredito);
    MontadorRegistro m(l);
    // The layout places the fields, not the order of the calls, and fields may be left out. Short
    // codes gain zeros on the left to their own width: "7" becomes "07" in two places and "12"
    // becomes "012" in three.
    m.campo(cCampoTipoRegistro, "R13A").campo("Mes", "7").campo("Ordem", "12").campo("CodTipoCredito", "3");
    m.campo("ContribuicaoAdicionada", "-1234,5").campo("SaldoDisponivel", "0,01");
    ASSERT_TRUE(m.valido());
    const std::string r = m.registro();
    ASSERT_EQ(r.size(), 164u);
    EXPECT_EQ(r.substr(0, 4), "R13A");
    EXPECT_EQ(r.substr(4, 2), "07");
    EXPECT_EQ(r.substr(6, 4), "0000");              // an unwritten code is zeros
    EXPECT_EQ(r.substr(10, 3), "012");
    EXPECT_EQ(r.substr(13, 14), std::string(14, ' '));  // an unwritten text is blanks
    EXPECT_EQ(r.substr(29, 8), "00000000");          // an unwritten date is zeros
    EXPECT_EQ(r.substr(37, 1), "3");
    // The value is stored in hundredths without a comma: -1234,5 becomes 123450, filled to 13
    // digits, and the sign takes the first of the 14 places.
    EXPECT_EQ(r.substr(38, 14), "-0000000123450");
    // ContribuicaoDiferida was not written; a value field left alone holds zeros, not blanks, so
    // it reads back as a number.
    EXPECT_EQ(r.substr(52, 14), "00000000000000");
    EXPECT_EQ(r.substr(150, 14), "00000000000001");
}

TEST(MontadorRegistro, TextosAcentuadosMedidosEmWindows1252) {
    const auto& l = layoutRegistro(FamiliaRegistro::DadosCadastrais);
    std::string nome = "Indústria e Comércio de Açúcar São João";
    std::string longo;
    for (int i = 0; i < 20; ++i) longo += "Ação";  // 80 characters, 100 UTF-8 bytes
    MontadorRegistro m(l);
    m.campo("NomeEmpresarial", nome).campo("Bairro", longo).campo("UF", "SP");
    ASSERT_TRUE(m.valido());
    // bytes() gives the record in Windows-1252, one byte per character, so the layout's positions
    // can be used directly as byte offsets. registro() gives UTF-8, where an accented letter takes
    // two bytes and those offsets no longer hold.
    const std::string bytes = m.bytes();
    ASSERT_EQ(bytes.size(), 670u);
    // The name has 39 characters, so 111 blanks complete the 150. Filling by its UTF-8 length
    // would add too few and pull the later fields to the left.
    EXPECT_EQ(bytes.substr(18, 150), paraWindows1252(nome) + std::string(150 - contarCaracteres(nome), ' '));
    EXPECT_EQ(bytes.substr(405, 50), paraWindows1252(cortarCaracteres(longo, 50)));  // cut, not shifted
    EXPECT_EQ(bytes.substr(455, 2), "SP");
    // AtividadeEconomica is a Fixo field that was not set here: its content comes from the layout,
    // which gives seven zeros.
    EXPECT_EQ(bytes.substr(172, 7), "0000000");
    // Counted in characters, because size() on this UTF-8 text is larger than 670 as soon as it
    // holds an accent.
    EXPECT_EQ(contarCaracteres(m.registro()), 670u);

    // The reader is given the UTF-8 text and cuts it by characters, so it finds the places the
    // builder used. aparado drops the filling blanks, while texto returns the field at its full
    // width; the cut Bairro has no blanks to drop.
    RegistroLido lido(l, m.registro());
    EXPECT_EQ(lido.aparado("NomeEmpresarial"), nome);
    EXPECT_EQ(lido.texto("Bairro"), cortarCaracteres(longo, 50));
    // A character outside the code page takes one place as "?": nothing moves.
    MontadorRegistro outro(l);
    outro.campo("NomeEmpresarial", "Empresa \u4E2D Ltda").campo("UF", "RJ");
    EXPECT_EQ(RegistroLido(l, outro.registro()).aparado("NomeEmpresarial"), "Empresa ? Ltda");
    // UF shows that nothing moved: the replaced character has three bytes in UTF-8 but takes one
    // place in the record.
    EXPECT_EQ(RegistroLido(l, outro.registro()).texto("UF"), "RJ");
}

// A refused value is noted and the building goes on. The caller learns of it from valido() and
// falhas(), since registro() still returns a record of full width.
TEST(MontadorRegistro, ValorQueNaoCabeOuNaoENumeroEFalhaSemDeslocar) {
    const auto& l = layoutRegistro(FamiliaRegistro::CalculoProduto);
    MontadorRegistro m(l);
    m.campo("Codigo", "1234567890")     // too long for 9: never cut
        .campo("VendasValor", "abc")
        .campo("VendasQuantidade", "1000000000")
        .campo("Aliquota", "12,5")
        .campo("Inexistente", "1");
    EXPECT_FALSE(m.valido());
    // Five fields are set and four fail: 12,5 fits Aliquota. The quantity fails on its three
    // decimals, as 1000000000 becomes 1000000000000, 13 digits for 12 places. An unknown field
    // name counts as a failure too. The list keeps the order of the calls, and the assertion
    // protects the indexing below.
    ASSERT_EQ(m.falhas().size(), 4u);
    EXPECT_EQ(m.falhas()[0].campo, "Codigo");
    EXPECT_EQ(m.falhas()[1].campo, "VendasValor");
    EXPECT_EQ(m.falhas()[2].campo, "VendasQuantidade");
    EXPECT_EQ(m.falhas()[3].campo, "Inexistente");
    EXPECT_NE(m.falhas()[1].descricao().find("VendasValor"), std::string::npos);
    const std::string r = m.registro();
    EXPECT_EQ(r.size(), 76u);
    // The refused code leaves the field as if it had not been written, so the fields after it keep
    // their places.
    EXPECT_EQ(r.substr(4, 9), "000000000");
    // Four decimals: 12,5 becomes 125000, filled to seven digits. A failure in an earlier field
    // does not stop later ones from being written.
    EXPECT_EQ(r.substr(55, 7), "0125000");
}

TEST(RegistroLido, RegistroCurtoOuLongoNaoFalha) {
    const auto& l = layoutRegistro(FamiliaRegistro::Retido);
    // Eleven characters: four of type, four of Ordem and the first three of CNPJPagadora. What is
    // missing reads as blanks, so a field cut in the middle keeps its width and a number wholly
    // past the end reads as none.
    RegistroLido curto(l, "R30 0007123");
    EXPECT_TRUE(curto.curto());
    EXPECT_EQ(curto.texto("Ordem"), "0007");
    // texto keeps the digits as stored, while inteiro drops the zeros on the left: "0007" against
    // "7".
    EXPECT_EQ(curto.inteiro("Ordem"), "7");
    EXPECT_EQ(curto.texto("CNPJPagadora"), "123" + std::string(11, ' '));
    EXPECT_EQ(curto.numero("BaseCalculo"), std::nullopt);  // blanks: no number
    // Unlike the builder, the reader reports nothing for an unknown name; the answer is an empty
    // text. A real blank field differs by coming back with its width in blanks.
    EXPECT_EQ(curto.texto("NaoExiste"), "");
    EXPECT_EQ(curto.numero("NaoExiste"), std::nullopt);

    RegistroLido vazio(l, "");
    EXPECT_EQ(vazio.texto(cCampoTipoRegistro), "    ");

    // The pieces follow the layout: 4 + 4 + 14 + 4 + 3 * 14 = 68 characters, then seven in excess.
    // The excess is ignored and does not make the record count as short.
    std::string longo = "R30 0001" + std::string(14, '1') + "0123" + "00000000123450" + "-0000000000005" +
                        "00000000000000" + "EXCESSO";
    RegistroLido lido(l, longo);
    EXPECT_FALSE(lido.curto());
    EXPECT_EQ(lido.numero("BaseCalculo"), "1234,50");
    EXPECT_EQ(lido.numero("PisPasepRetido"), "-0,05");
    // Fourteen zeros are the number zero, not an absent one; just above, blanks gave no value at
    // all.
    EXPECT_EQ(lido.numero("CofinsRetida"), "0,00");
    EXPECT_EQ(lido.texto("CodReceita"), "0123");
}

TEST(RegistroLido, DataZeradaLeVazia) {
    const auto& l = layoutRegistro(FamiliaRegistro::DadosIniciais);
    MontadorRegistro m(l);
    // An empty date is written as eight zeros and must come back empty, not as "00000000".
    // SituacaoEspecial goes through the same trip but is no date, so texto keeps its zero and
    // gives "05".
    m.campo("DataSituacaoEspecial", "").campo("DataInclusao", "20090131").campo("SituacaoEspecial", "5");
    RegistroLido lido(l, m.registro());
    EXPECT_EQ(lido.texto("DataSituacaoEspecial"), "");
    EXPECT_EQ(lido.texto("DataInclusao"), "20090131");
    EXPECT_EQ(lido.texto("SituacaoEspecial"), "05");
    EXPECT_EQ(lido.inteiro("SituacaoEspecial"), "5");
}

// An expected field of nullopt means the value must be refused, whether it is not a number or does
// not fit the width.
struct CasoNumero {
    TipoCampo tipo;
    std::string valor;
    std::optional<std::string> campo;
};

TEST(CamposNumericos, Escrita) {
    using T = TipoCampo;
    // The type sets the decimals: two for Valor, three for Quantidade, four for Aliquota, so 1000
    // as a rate needs 10000000, eight digits for seven places. A minus sign costs one digit. 1,005
    // must give 101 hundredths; a binary double holds it slightly below the half, so rounding
    // through one could give 100.
    const std::vector<CasoNumero> casos{
        {T::Valor, "1234,5", "00000000123450"},
        {T::Valor, "-1234,5", "-0000000123450"},
        {T::Valor, "0,00", "00000000000000"},
        {T::Valor, "", "00000000000000"},
        {T::Valor, "   ", "00000000000000"},
        {T::Valor, "999999999999,99", "99999999999999"},
        {T::Valor, "-99999999999,99", "-9999999999999"},
        {T::Valor, "1000000000000,00", std::nullopt},   // past 12 integer digits
        {T::Valor, "-100000000000,00", std::nullopt},   // past 11 integer digits with the sign
        {T::Valor, "1,005", "00000000000101"},          // half away from zero
        {T::Valor, "-1,005", "-0000000000101"},
        {T::Valor, "-0,001", "00000000000000"},         // rounds to zero: no sign
        {T::Valor, "12a", std::nullopt},
        {T::Quantidade, "12,5", "000000012500"},
        {T::Quantidade, "-12,5", "-00000012500"},
        {T::Quantidade, "", "000000000000"},
        {T::Quantidade, "  ", "000000000000"},          // blank: zero, never a shifted record
        {T::Aliquota, "1,65", "0016500"},
        {T::Aliquota, "-1,65", "-016500"},
        {T::Aliquota, "", "0000000"},
        {T::Aliquota, "999,9999", "9999999"},
        {T::Aliquota, "1000", std::nullopt},
    };
    for (const auto& c : casos) {
        // The widths are those of the layout fields with these types: 14 for Valor, 12 for
        // Quantidade and 7 for Aliquota.
        int largura = c.tipo == T::Valor ? 14 : c.tipo == T::Quantidade ? 12 : 7;
        EXPECT_EQ(formatarNumeroRegistro(c.valor, c.tipo, largura), c.campo) << c.valor;
    }
    // These take no width or type: each one stands for a single type and must agree with the
    // general function on the same values.
    EXPECT_EQ(formatarValorRegistro("1234,5"), "00000000123450");
    EXPECT_EQ(formatarValor3CasasRegistro("12,5"), "000000012500");
    EXPECT_EQ(formatarValor4CasasRegistro("1,65"), "0016500");
}

TEST(CamposNumericos, Leitura) {
    EXPECT_EQ(converterValorRegistro("-0000000123450"), "-1234,50");
    EXPECT_EQ(converterValorRegistro("00000000000001"), "0,01");
    EXPECT_EQ(converterValorRegistro("-0000000000005"), "-0,05");
    EXPECT_EQ(converterValorRegistro("00000000000000"), "0,00");
    // The decimals are kept in full, zeros included: "0016500" reads as 1,6500, so writing 1,65
    // and reading it back gives equal numbers but not equal texts.
    EXPECT_EQ(converterValor4CasasRegistro("0016500"), "1,6500");
    EXPECT_EQ(converterValor3CasasRegistro("-00000012500"), "-12,500");
    EXPECT_EQ(converterValorRegistro(""), std::nullopt);
    // Reading and writing differ on blanks: an empty value is written as zeros, but a blank field
    // read from a record is no number. A blank among the digits or a sign alone is refused as
    // well.
    EXPECT_EQ(converterValorRegistro("              "), std::nullopt);
    EXPECT_EQ(converterValorRegistro("0000000012 450"), std::nullopt);
    EXPECT_EQ(converterValorRegistro("-"), std::nullopt);
}

TEST(CamposNumericos, ZerosELimpeza) {
    EXPECT_EQ(completarComZeros("7", 2), "07");
    EXPECT_EQ(completarComZeros("", 8), "00000000");
    EXPECT_EQ(completarComZeros("12", 2), "12");
    // Too long for the width gives no value instead of a cut one, since dropping a digit would
    // turn the code into another.
    EXPECT_EQ(completarComZeros("123", 2), std::nullopt);
    EXPECT_EQ(limparCampoZerado("00000000", 8), "");
    // Just a field filled with zeros to its whole width becomes empty; a single "0" against a
    // width of 8 stays.
    EXPECT_EQ(limparCampoZerado("0", 8), "0");
    EXPECT_EQ(limparCampoZerado("20090131", 8), "20090131");
    EXPECT_EQ(retirarZerosEsquerda("05"), "5");
    EXPECT_EQ(retirarZerosEsquerda("00"), "0");
    EXPECT_EQ(retirarZerosEsquerda(" 7"), "7");
    // 32767 is the largest number accepted, the top of a signed 16-bit integer; the next one gives
    // no value. "00" keeps its last zero, so zero does not turn into an empty text.
    EXPECT_EQ(retirarZerosEsquerda("32767"), "32767");
    EXPECT_EQ(retirarZerosEsquerda("32768"), std::nullopt);
    EXPECT_EQ(retirarZerosEsquerda(""), std::nullopt);
    EXPECT_EQ(retirarZerosEsquerda("1a"), std::nullopt);
}

TEST(LayoutRegistro, FamiliaDeOutraCamadaEVerificada) {
    // A family a later layer adds: rows only.
    LayoutRegistro t9("T9", 233, {{"Tipo", 0, 2, TipoCampo::Fixo, "T9"}, {"Quantidade", 2, 5, TipoCampo::Zeros},
                                  {"Brancos", 7, 226, TipoCampo::Fixo}});
    // The three rows fill the record exactly: 2 + 5 + 226 = 233.
    EXPECT_EQ(t9.verificarCobertura(), "");
    // A Fixo field needs no call: Tipo takes the text given in its row, and Brancos, which has
    // none, comes out as blanks. Quantidade fills 42 to five digits.
    EXPECT_EQ(MontadorRegistro(t9).campo("Quantidade", "42").registro(), "T900042" + std::string(226, ' '));
    // A takes places 0 to 5 and B starts at 5, so they overlap there even though the last field
    // ends exactly at 10.
    LayoutRegistro ruim("X", 10, {{"A", 0, 6, TipoCampo::Texto}, {"B", 5, 5, TipoCampo::Texto}});
    EXPECT_NE(ruim.verificar(), "");
    // A ends at 4 and B starts at 5, leaving place 4 with no field. verificar accepts such a gap
    // and verificarCobertura does not, so a layout that must be complete needs the second check.
    LayoutRegistro lacuna("X", 10, {{"A", 0, 4, TipoCampo::Texto}, {"B", 5, 5, TipoCampo::Texto}});
    EXPECT_EQ(lacuna.verificar(), "");
    EXPECT_NE(lacuna.verificarCobertura(), "");
}

}  // namespace
}  // namespace zezav
