// The delivery file's and the receipt file's record families, field by field: each row's
// offset and width, and the bytes a sample value gives there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Texto.h"
#include "delivery/LayoutsEntrega.h"
#include "statement/LayoutsDemonstrativo.h"

using namespace zezav;

namespace {

using F = FamiliaEntrega;

// Offsets count from zero, as bytes from the start of the record. Value and expected bytes are
// kept apart so that a row also shows the filling: month "7" in a field of width 2 must come out
// as "07". The field name is a view, which is enough here because the rows name their fields with
// string literals, and those outlive the table.
struct Caso {
    F familia;
    std::string_view campo;
    int posicao, largura;
    std::string valor;     // written with the record builder ("" leaves the empty form)
    std::string esperado;  // the field's bytes in the record
};

// Gives the filling a row still needs after its text. "ACAO LTDA" has 9 characters, so a field of
// width 60 expects it followed by brancos(51), and one of width 150 by brancos(141).
std::string brancos(std::size_t n) { return std::string(n, ' '); }
std::string zeros(std::size_t n) { return std::string(n, '0'); }

// Checks each family as a whole before the next test looks at single fields: the declared width,
// the coverage by its fields, and the size of the record built from it.
TEST(LayoutsEntrega, LargurasECoberturaDasFamilias) {
    // Each width is where the family's last field ends, with no line break counted. In the header
    // the last field starts at 361 and has width 3, which gives 364; in TC it starts at 48 and has
    // width 10, which gives 58. A field added or widened must change the number here too.
    const std::vector<std::pair<F, int>> familias{
        {F::Cabecalho, 364},      {F::Parametros, 186},     {F::Encerramento, 233}, {F::ReciboCabecalho, 211},
        {F::ReciboValores, 130},  {F::ReciboRepresentante, 631}, {F::ReciboTrailler, 29}, {F::HC, 26},
        {F::RC, 131},             {F::NC, 262},             {F::TC, 58}};
    for (const auto& [f, largura] : familias) {
        const LayoutRegistro& l = layoutEntrega(f);
        EXPECT_EQ(l.largura(), largura) << l.familia();
        // The coverage check answers with text, and the empty text means that it found nothing to
        // report. Comparing the text rather than a flag makes a failing run print what was
        // reported.
        EXPECT_EQ(l.verificarCobertura(), "") << l.familia();
        // No field has been set on this builder, so a record must have its full width from the
        // start. The field test relies on this when it sets one field and cuts bytes out of the
        // middle.
        EXPECT_EQ(static_cast<int>(MontadorRegistro(l).bytes().size()), largura) << l.familia();
    }
}

// Takes each row through the layout and the builder, and then back through the reader's cut, so
// that the three agree on where a field lies.
TEST(LayoutsEntrega, CamposPosicoesLargurasEBytes) {
    // Some rows show a rule beyond plain filling. "1234,56" loses its comma and gets zeros on the
    // left up to 14 digits. A negative receipt amount spends one of its 14 places on the sign. An
    // 11-digit CPF in the 14 places of NIAssinaturaDeclaracao stays on the left with three blanks
    // after it. 4294967295, the largest unsigned 32-bit number, fills the ten digits of
    // ValorAcumulado exactly. Not every field has a row: REC3 jumps from 165 to 194, and the
    // comparison with R03 below covers the gap.
    const std::vector<Caso> casos{
        // Header: texts blank-filled on the right, the rectified receipt zero-filled on the left,
        // the penalty base an amount with two implied decimals.
        {F::Cabecalho, "Sigla", 0, 8, "VERIRUZ", "VERIRUZ "},
        {F::Cabecalho, "Brancos1", 8, 4, "", brancos(4)},
        {F::Cabecalho, "Ano", 12, 4, "2009", "2009"},
        {F::Cabecalho, "CodigoDemonstrativo", 16, 4, "1842", "1842"},
        {F::Cabecalho, "Tipo", 20, 1, "1", "1"},
        {F::Cabecalho, "CNPJ", 21, 14, "11222333000181", "11222333000181"},
        {F::Cabecalho, "TipoNI", 35, 1, "2", "2"},
        {F::Cabecalho, "Versao", 36, 3, "240", "240"},
        {F::Cabecalho, "NomeEmpresarialResumido", 39, 60, "ACAO LTDA", "ACAO LTDA" + brancos(51)},
        {F::Cabecalho, "UF", 99, 2, "DF", "DF"},
        {F::Cabecalho, "NumeroRecibo", 101, 10, "0123456789", "0123456789"},
        {F::Cabecalho, "IndicadorCertificacao", 111, 1, "1", "1"},
        {F::Cabecalho, "SituacaoEspecial", 112, 2, "05", "05"},
        {F::Cabecalho, "CPFRepresentante", 114, 11, "12345678909", "12345678909"},
        {F::Cabecalho, "MesAno", 125, 6, "062009", "062009"},
        {F::Cabecalho, "NumeroReciboRetificado", 131, 10, "1234567", "0001234567"},
        {F::Cabecalho, "DataSituacaoEspecial", 141, 8, "15032009", "15032009"},
        {F::Cabecalho, "PeriodoInicial", 149, 8, "01012009", "01012009"},
        {F::Cabecalho, "PeriodoFinal", 157, 8, "30062009", "30062009"},
        {F::Cabecalho, "BCM", 165, 14, "1234,56", "00000000123456"},
        {F::Cabecalho, "NumeroNotificacaoMulta", 179, 14, "61234567890123", "61234567890123"},
        {F::Cabecalho, "DataVersao", 193, 8, "01122026", "01122026"},
        {F::Cabecalho, "FormulaBCM", 201, 1, "4", "4"},
        {F::Cabecalho, "NomeEmpresarial", 202, 150, "ACAO LTDA", "ACAO LTDA" + brancos(141)},
        {F::Cabecalho, "RegimeApuracao", 352, 1, "2", "2"},
        {F::Cabecalho, "DVRecibo", 353, 2, "07", "07"},
        {F::Cabecalho, "Brancos2", 355, 6, "", brancos(6)},
        {F::Cabecalho, "VersaoDesenvolvimento", 361, 3, "   ", brancos(3)},
        // Parameters of a month, and the closing record's count.
        {F::Parametros, "TipoRegistro", 0, 4, "RPAR", "RPAR"},
        {F::Parametros, "Mes", 4, 2, "7", "07"},
        {F::Parametros, "ListaParametros", 6, 180, "01", "01" + brancos(178)},
        {F::Encerramento, "TipoRegistro", 0, 2, "T9", "T9"},
        {F::Encerramento, "QuantidadeRegistros", 2, 5, "33", "00033"},
        {F::Encerramento, "Brancos", 7, 226, "", brancos(226)},
        // The receipt records the writer adds.
        {F::ReciboCabecalho, "TipoRegistro", 0, 4, "REC1", "REC1"},
        {F::ReciboCabecalho, "CNPJ", 4, 14, "11222333000181", "11222333000181"},
        {F::ReciboCabecalho, "Periodicidade", 18, 1, "2", "2"},
        {F::ReciboCabecalho, "NomeEmpresarial", 19, 150, "ACAO", "ACAO" + brancos(146)},
        {F::ReciboCabecalho, "AnoTrimestre", 169, 6, "200906", "200906"},
        {F::ReciboCabecalho, "TipoDemonstrativo", 175, 1, "0", "0"},
        {F::ReciboCabecalho, "SituacaoEspecial", 176, 2, "00", "00"},
        {F::ReciboCabecalho, "DataDoEvento", 178, 8, "00000000", "00000000"},
        {F::ReciboCabecalho, "Desenquadramento", 186, 1, "2", "2"},
        {F::ReciboCabecalho, "DataDoDesenquadramento", 187, 8, "20090315", "20090315"},
        {F::ReciboCabecalho, "PeriodoInicial", 195, 8, "20090101", "20090101"},
        {F::ReciboCabecalho, "PeriodoFinal", 203, 8, "20090630", "20090630"},
        {F::ReciboValores, "TipoRegistro", 0, 4, "REC2", "REC2"},
        {F::ReciboValores, "ContribuicoesPISAPagarCumulativo", 4, 14, "00000000032109", "00000000032109"},
        {F::ReciboValores, "FolhaSalariosPISAPagar", 18, 14, "-0000000000750", "-0000000000750"},
        {F::ReciboValores, "SubstTributarioADPISAPagar", 32, 14, zeros(14), zeros(14)},
        {F::ReciboValores, "SubstTributarioUMPISAPagar", 46, 14, zeros(14), zeros(14)},
        {F::ReciboValores, "ContribuicoesPISAPagarNaoCumulativo", 60, 14, "00000000001111", "00000000001111"},
        {F::ReciboValores, "ContribuicoesCOFINSAPagarCumulativo", 74, 14, "00000000002222", "00000000002222"},
        {F::ReciboValores, "SubstTributarioADCOFINSAPagar", 88, 14, zeros(14), zeros(14)},
        {F::ReciboValores, "SubstTributarioUMCOFINSAPagar", 102, 14, zeros(14), zeros(14)},
        {F::ReciboValores, "ContribuicoesCOFINSAPagarNaoCumulativo", 116, 14, "00000000003333", "00000000003333"},
        {F::ReciboRepresentante, "TipoRegistro", 0, 4, "REC3", "REC3"},
        {F::ReciboRepresentante, "NomeRepresentante", 4, 150, "JOSE", "JOSE" + brancos(146)},
        {F::ReciboRepresentante, "CPFRepresentante", 154, 11, "12345678909", "12345678909"},
        {F::ReciboRepresentante, "CorrreioEletronicoRepresentante", 194, 115, "A@B.BR", "A@B.BR" + brancos(109)},
        {F::ReciboRepresentante, "NomeResponsavel", 309, 150, "MARIA", "MARIA" + brancos(145)},
        {F::ReciboRepresentante, "UFCRCResponsavel", 485, 2, "SP", "SP"},
        {F::ReciboRepresentante, "CorrreioEletronicoResponsavel", 516, 115, "C@D.BR", "C@D.BR" + brancos(109)},
        {F::ReciboTrailler, "TipoRegistro", 0, 2, "R9", "R9"},
        {F::ReciboTrailler, "CNPJ", 2, 14, "11222333000181", "11222333000181"},
        {F::ReciboTrailler, "QuantidadeRegistrosRecibo", 16, 3, "3", "003"},
        {F::ReciboTrailler, "ValorAcumulado", 19, 10, "4294967295", "4294967295"},
        // The receipt file the transmission program writes.
        {F::HC, "TipoRegistro", 0, 2, "HC", "HC"},
        {F::HC, "CNPJ", 2, 14, "11222333000181", "11222333000181"},
        {F::HC, "ValorVerificacao", 16, 10, "0000001234", "0000001234"},
        {F::RC, "CNPJ", 2, 14, "11222333000181", "11222333000181"},
        {F::RC, "DataRecepcao", 16, 8, "31122009", "31122009"},
        {F::RC, "HoraRecepcao", 24, 6, "235959", "235959"},
        {F::RC, "LocalRecepcao", 30, 25, "BRASILIA", "BRASILIA" + brancos(17)},
        {F::RC, "NumeroRemessa", 55, 4, "0001", "0001"},
        {F::RC, "AssinaturaEletronica", 59, 10, "ABCDEFGHIJ", "ABCDEFGHIJ"},
        {F::RC, "Reservado1", 69, 8, "", brancos(8)},
        {F::RC, "NIAssinaturaDeclaracao", 77, 14, "12345678909", "12345678909   "},
        {F::RC, "Reservado2", 91, 30, "", brancos(30)},
        {F::RC, "ValorVerificacao", 121, 10, "0000005678", "0000005678"},
        {F::NC, "ModeloMulta", 2, 1, "2", "2"},
        {F::NC, "QtdMesesAtraso", 3, 2, "03", "03"},
        {F::NC, "ValorMulta", 5, 14, "00000000050000", "00000000050000"},
        {F::NC, "MultaMinima", 19, 1, "1", "1"},
        {F::NC, "DataVencimentoMulta", 20, 8, "20100131", "20100131"},
        {F::NC, "ValorMultaDARF", 28, 14, "00000000040000", "00000000040000"},
        {F::NC, "DataApuracao", 42, 8, "20100101", "20100101"},
        {F::NC, "DataFinalEntrega", 50, 8, "20090815", "20090815"},
        {F::NC, "MatriculaAuditor", 58, 8, "12345678", "12345678"},
        {F::NC, "MunicipioAuditor", 66, 50, "BRASILIA", "BRASILIA" + brancos(42)},
        {F::NC, "NomeAuditor", 116, 60, "FULANO", "FULANO" + brancos(54)},
        {F::NC, "FuncaoAuditor", 176, 50, "AUDITOR", "AUDITOR" + brancos(43)},
        {F::NC, "CodigoDelegaciaCNPJ", 226, 7, "0110100", "0110100"},
        {F::NC, "CodigoMunicipioCNPJ", 233, 4, "9701", "9701"},
        {F::NC, "Reservado", 237, 15, "", brancos(15)},
        {F::NC, "ValorVerificacao", 252, 10, "0000009999", "0000009999"},
        {F::TC, "CNPJ", 2, 14, "11222333000181", "11222333000181"},
        {F::TC, "Reservado", 16, 32, "", brancos(32)},
        {F::TC, "ValorVerificacao", 48, 10, "0000004321", "0000004321"},
    };
    for (const auto& c : casos) {
        const LayoutRegistro& l = layoutEntrega(c.familia);
        const CampoRegistro* campo = l.campo(c.campo);
        // An unknown name gives a null pointer, which the next lines would dereference. The
        // assertion therefore ends the whole test, and the rows after this one are not tried.
        ASSERT_NE(campo, nullptr) << l.familia() << " " << c.campo;
        EXPECT_EQ(campo->posicao, c.posicao) << l.familia() << " " << c.campo;
        EXPECT_EQ(campo->largura, c.largura) << l.familia() << " " << c.campo;
        // A new builder for each row, so that no value set by an earlier row can show up in the
        // bytes compared here.
        MontadorRegistro m(l);
        // With an empty value the field is left unset, and the expected bytes are then what the
        // builder puts there by itself, such as the four blanks of Brancos1. VersaoDesenvolvimento
        // differs: its row sets three blanks explicitly.
        if (!c.valor.empty()) m.campo(c.campo, c.valor);
        // A value the builder refuses stops the test here, before its bytes are compared and
        // reported as a wrong offset or filling.
        ASSERT_TRUE(m.valido()) << l.familia() << " " << c.campo;
        // The cut uses the offset and width of the row, not those of the layout. A field that was
        // moved in the layout thus fails on its bytes as well, instead of being written and read
        // at the same wrong place.
        EXPECT_EQ(m.bytes().substr(static_cast<std::size_t>(c.posicao), static_cast<std::size_t>(c.largura)), c.esperado)
            << l.familia() << " " << c.campo;
        // What the readers cut back from the record is what was written.
        EXPECT_EQ(campoBruto(l, m.bytes(), c.campo), c.esperado) << l.familia() << " " << c.campo;
    }
}

// Ties the two layouts together: a change to a field of R03 that is not made in REC3 as well, or
// the reverse, fails here.
TEST(LayoutsEntrega, RepresentanteDoReciboTemOsCamposDoRegistroR03) {
    // REC3 carries characters 4 to 630 of R03 at the same offsets.
    const LayoutRegistro& r03 = layoutRegistro(FamiliaRegistro::RepresentanteResponsavel);
    const LayoutRegistro& rec3 = layoutEntrega(F::ReciboRepresentante);
    // The loop indexes both lists with one counter bounded by R03, so different counts must end
    // the test before it could read past the end of REC3.
    ASSERT_EQ(rec3.campos().size(), r03.campos().size());
    // Starts at 1 because the first field is the record type, which is each record's own. In REC3
    // it takes the four characters "REC3", and the shared part begins right after it, at offset 4.
    for (std::size_t i = 1; i < r03.campos().size(); ++i) {
        // Fields are paired by their place in the list, not looked up by name, so the same fields
        // in another order also fail.
        EXPECT_EQ(rec3.campos()[i].nome, r03.campos()[i].nome);
        EXPECT_EQ(rec3.campos()[i].posicao, r03.campos()[i].posicao);
        EXPECT_EQ(rec3.campos()[i].largura, r03.campos()[i].largura);
    }
}

}  // namespace
