#pragma once
// The receipt of one delivered statement: key data, representative, accountant, amounts payable
// and penalty base from the delivery file; reception, signature and late-delivery penalty data
// from the receipt file the transmission program wrote beside it.
//
// A plain data carrier: it checks and computes nothing. P_Demonstrativo::carregarRecibo is the
// only code that fills one; the print engine reads it. Every property but the nine amount
// collections is a text stored as given (no width, no trimming). The collections are shared
// with whoever reads them: the getter gives the collection itself, one item per month of the
// period in month order (item 1 the first month).

#include <memory>
#include <string>
#include <string_view>

#include "core/Colecao.h"

namespace zezav {

// The text properties, in the record's order.
#define ZEZAV_E_RECIBO_TEXTOS(X)                                                                                     \
    X(CNPJ) X(Periodicidade) X(NomeEmpresarial) X(AnoTrimestre) X(TipoDemonstrativo) X(NumeroReciboRetificado)      \
    X(SituacaoEspecial) X(DataDoEvento) X(Desenquadramento) X(DataDoDesenquadramento) X(InclusaoSimples)              \
    X(DataInclusao) X(PeriodoInicial) X(PeriodoFinal) X(Regime) X(NomeRepresentante) X(CPFRepresentante)             \
    X(DDDTelefoneRepresentante) X(TelefoneRepresentante) X(RamalRepresentante) X(DDDFaxRepresentante)                \
    X(FaxRepresentante) X(CorrreioEletronicoRepresentante) X(NomeResponsavel) X(CPFResponsavel) X(CRCResponsavel)    \
    X(UFCRCResponsavel) X(DDDTelefoneResponsavel) X(TelefoneResponsavel) X(RamalResponsavel) X(DDDFaxResponsavel)    \
    X(FaxResponsavel) X(CorrreioEletronicoResponsavel) X(DataRecepcao) X(HoraRecepcao) X(LocalRecepcao)             \
    X(NumeroRemessa) X(AssinaturaEletronica) X(NIAssinaturaDeclaracao) X(NumeroRecibo) X(NumeroNotificacaoMulta)     \
    X(BCM) X(FormulaBCM) X(QtdMesesAtraso) X(ValorMulta) X(MultaMinima) X(DataVencimentoMulta) X(ValorMultaDARF)     \
    X(DataApuracao) X(DataFinalEntrega) X(MatriculaAuditor) X(MunicipioAuditor) X(NomeAuditor) X(FuncaoAuditor)      \
    X(CodigoDelegaciaCNPJ) X(CodigoMunicipioCNPJ) X(ModeloRecibo) X(ModeloMulta) X(ModeloReciboPrazo)

// The nine amount collections, in the order of the amounts of the delivery file's REC2 record.
#define ZEZAV_E_RECIBO_VALORES(X)                                                                                    \
    X(ContribuicoesPISAPagarCumulativo) X(FolhaSalariosPISAPagar) X(SubstTributarioADPISAPagar)                     \
    X(SubstTributarioUMPISAPagar) X(ContribuicoesPISAPagarNaoCumulativo) X(ContribuicoesCOFINSAPagarCumulativo)     \
    X(SubstTributarioADCOFINSAPagar) X(SubstTributarioUMCOFINSAPagar) X(ContribuicoesCOFINSAPagarNaoCumulativo)

class E_Recibo {
public:
    // One amount per month of the period: the 14-character amount of the delivery file with a
    // comma before its last two characters ("000000001234,56"); later months of a semiannual
    // period hold an empty text (the delivery file carries only the first month's amounts).
    using ColecaoValores = Colecao<std::string>;

    // Receipt of a delivery in time; of a late one (the print action then also prints the
    // penalty notice, for a monthly statement only).
    static constexpr std::string_view cModeloPrazo = "01";
    static constexpr std::string_view cModeloForaPrazo = "02";
    // Receipt layouts without and with the non-cumulative regime.
    static constexpr std::string_view cModeloSemNaoCumulativo = "A";
    static constexpr std::string_view cModeloComNaoCumulativo = "B";
    // Titles of the penalty-notice models "1", "2" and "3".
    static constexpr std::string_view cModeloMultaI = "- MODELO I -";
    static constexpr std::string_view cModeloMultaII = "- MODELO II -";
    static constexpr std::string_view cModeloMultaIII = "- MODELO III -";

    // Every text empty, the nine collections new and empty.
    E_Recibo();
    // Empties each collection item by item from the first before letting it go.
    ~E_Recibo();
    E_Recibo(const E_Recibo&) = delete;
    E_Recibo& operator=(const E_Recibo&) = delete;

    std::string NomeClasse() const { return "E_Recibo"; }

#define ZEZAV_TEXTO(nome)                                        \
    const std::string& nome() const { return m##nome; }          \
    void nome(std::string valor) { m##nome = std::move(valor); }
    ZEZAV_E_RECIBO_TEXTOS(ZEZAV_TEXTO)
#undef ZEZAV_TEXTO

#define ZEZAV_VALORES(nome)                                                               \
    const std::shared_ptr<ColecaoValores>& nome() const { return m##nome; }              \
    void nome(std::shared_ptr<ColecaoValores> colecao) { m##nome = std::move(colecao); }
    ZEZAV_E_RECIBO_VALORES(ZEZAV_VALORES)
#undef ZEZAV_VALORES

private:
#define ZEZAV_MEMBRO_TEXTO(nome) std::string m##nome;
    ZEZAV_E_RECIBO_TEXTOS(ZEZAV_MEMBRO_TEXTO)
#undef ZEZAV_MEMBRO_TEXTO
#define ZEZAV_MEMBRO_VALORES(nome) std::shared_ptr<ColecaoValores> m##nome = std::make_shared<ColecaoValores>();
    ZEZAV_E_RECIBO_VALORES(ZEZAV_MEMBRO_VALORES)
#undef ZEZAV_MEMBRO_VALORES
};

}  // namespace zezav
