/*
 * Builds filled-in receipt records with literal values, so that a print can be compared with texts
 * known in advance. reciboMensal fills in the whole base record; the late and the semiannual
 * variants each start from a new call to it and replace only what differs. A value changed in the
 * base therefore reaches the other two wherever they don't set it again. Each call makes a record
 * of its own, so a test may change its copy without touching another test's.
 */
#pragma once
// Receipt records as the delivery layer reads them (texts stored as in the files), for the
// receipt and penalty-notice prints.

#include <memory>
#include <string>
#include <vector>

#include "core/Texto.h"
#include "delivery/E_Recibo.h"

namespace zezav::teste {

// A monthly statement of January 2009 delivered in time, cumulative regime (model A).
inline std::shared_ptr<E_Recibo> reciboMensal() {
    auto r = std::make_shared<E_Recibo>();
    r->CNPJ("11222333000181");
    r->Periodicidade("1");
    // Texts get the fixed width of their field, here 150, so a print has to cope with the stored
    // form and not with a bare name.
    r->NomeEmpresarial(ajustarLargura("COMPANHIA DE ACAO SAO JOAO LTDA", 150));
    r->AnoTrimestre("200901");
    r->TipoDemonstrativo("0");
    r->NumeroReciboRetificado("0000000000");
    r->SituacaoEspecial("00");
    r->DataDoEvento("00000000");
    r->Desenquadramento("0");
    r->DataDoDesenquadramento("00000000");
    r->InclusaoSimples("0");
    r->DataInclusao("00000000");
    // The period is written year first: 20090101 to 20090131 is the whole of January 2009, in step
    // with AnoTrimestre 200901. A change to one needs the other.
    r->PeriodoInicial("20090101");
    r->PeriodoFinal("20090131");
    r->Regime("3");
    r->NomeResponsavel(ajustarLargura("MARIA CONTABIL", 150));
    r->CPFResponsavel("98765432100");
    r->CRCResponsavel(ajustarLargura("SP123456", 15));
    r->UFCRCResponsavel("SP");
    r->DDDTelefoneResponsavel("0011");
    r->TelefoneResponsavel("55556666");
    r->RamalResponsavel("00012");
    r->DDDFaxResponsavel("0011");
    r->FaxResponsavel("55557777");
    r->CorrreioEletronicoResponsavel(ajustarLargura("MARIA@CONTABIL.COM.BR", 115));
    r->NomeRepresentante(ajustarLargura("JOSE DA CONCEICAO", 150));
    r->CPFRepresentante("12345678909");
    r->DDDTelefoneRepresentante("0061");
    r->TelefoneRepresentante("33334444");
    // This contact has no extension, fax or e-mail. The fields are blank but keep their width:
    // five spaces here stand where the other contact has 00012.
    r->RamalRepresentante("     ");
    r->DDDFaxRepresentante("    ");
    r->FaxRepresentante("        ");
    r->CorrreioEletronicoRepresentante(std::string(115, ' '));
    // The year comes last in this date, unlike in the period dates above.
    r->DataRecepcao("05022009");
    r->HoraRecepcao("143015");
    r->AssinaturaEletronica("0123456789");
    r->NIAssinaturaDeclaracao("11222333000181");
    r->NumeroRecibo("1234567890");
    r->NumeroNotificacaoMulta("61234567890123");
    r->BCM("00000000197000");
    r->FormulaBCM("F25A/(L09-L16-L17-L18-L19+L22)");
    r->ModeloRecibo("A");
    r->ModeloReciboPrazo("01");
    // Each amount has 15 characters with a decimal comma. A minus sign takes the place of one
    // leading zero, as in -00000000007,50. A monthly record has one entry per collection.
    r->ContribuicoesPISAPagarCumulativo()->Add("000000000321,09");
    r->FolhaSalariosPISAPagar()->Add("-00000000007,50");
    r->ContribuicoesCOFINSAPagarCumulativo()->Add("000000001500,55");
    r->ContribuicoesPISAPagarNaoCumulativo()->Add("000000000000,00");
    r->ContribuicoesCOFINSAPagarNaoCumulativo()->Add("000000000000,00");
    return r;
}

// The same statement delivered late, with its penalty notice (model 1, no minimum penalty).
inline std::shared_ptr<E_Recibo> reciboAtrasado() {
    // Nothing is calculated from the dates: the months of delay, the amounts and the due date are
    // literals, so changing one does not move the others.
    auto r = reciboMensal();
    r->ModeloReciboPrazo("02");
    r->ModeloMulta("1");
    r->QtdMesesAtraso("03");
    r->ValorMulta("00000000150000");
    r->MultaMinima("0");
    // Half of ValorMulta, so a print that mixes up the two amounts shows a different number.
    r->ValorMultaDARF("00000000075000");
    r->DataVencimentoMulta("20090320");
    r->DataApuracao("20090301");
    r->DataFinalEntrega("20090115");
    r->MatriculaAuditor("87654321");
    r->MunicipioAuditor(ajustarLargura("Brasília", 50));
    r->NomeAuditor(ajustarLargura("Fulano de Tal", 60));
    r->FuncaoAuditor(ajustarLargura("Auditor-Fiscal", 50));
    r->CodigoDelegaciaCNPJ("0100100");
    r->CodigoMunicipioCNPJ("9701");
    return r;
}

// A semiannual statement of the first half of 2009, non-cumulative regime (model B): the
// delivery file carries the first month's amounts only.
inline std::shared_ptr<E_Recibo> reciboSemestral() {
    auto r = reciboMensal();
    r->Periodicidade("2");
    r->AnoTrimestre("200906");
    r->PeriodoFinal("20090630");
    r->ModeloRecibo("B");
    for (const auto& colecao : {r->ContribuicoesPISAPagarCumulativo(), r->FolhaSalariosPISAPagar(),
                                r->ContribuicoesCOFINSAPagarCumulativo(), r->ContribuicoesPISAPagarNaoCumulativo(),
                                r->ContribuicoesCOFINSAPagarNaoCumulativo()}) {
        // The base has already added one amount; without clearing it there would be seven entries
        // instead of six.
        colecao->Limpar();
        colecao->Add("999999999999,99");
        // Entries 2 to 6 are added even when empty, which keeps the position equal to the month:
        // the amount 12345,67 lands in the third.
        for (int m = 2; m <= 6; ++m) colecao->Add(m == 3 ? "000000012345,67" : "");
    }
    return r;
}

}  // namespace zezav::teste
