#pragma once
// Controller of sheet "01", the initial data: between the open statement and the form
// frmFicha01. It hands the form every value of the content and writes back the three values the
// user may change (statement type, rectified receipt number, credit method), each only when it
// differs from the stored one.

#include <memory>

#include "model/estrutura/E_FichaIdentificacao.h"
#include "sheets/identification/ControladorIdentificacao.h"

namespace zezav {

class I_FichaDadosIniciais : public ControladorIdentificacao<E_FichaDadosIniciais> {
public:
    using Criador = std::function<std::unique_ptr<IFormularioIdentificacao>(I_FichaDadosIniciais&)>;

    I_FichaDadosIniciais(VUZ& vuz, Criador criador);

    // Finds the sheet, then: the form, its title, shown, its help context, filled.
    bool Abrir() override;

    // The content's properties: read only, except the three the form writes.
    ZEZAV_LEITURA_CONTROLADOR(CNPJ, 14)
    ZEZAV_LEITURA_CONTROLADOR(Periodicidade, 1)
    ZEZAV_LEITURA_CONTROLADOR(MesAno, 6)
    ZEZAV_LEITURA_CONTROLADOR(PeriodoInicial, 8)
    ZEZAV_LEITURA_CONTROLADOR(PeriodoFinal, 8)
    ZEZAV_LEITURA_CONTROLADOR(SituacaoEspecial, 2)
    ZEZAV_LEITURA_CONTROLADOR(DataSituacaoEspecial, 8)
    ZEZAV_LEITURA_CONTROLADOR(QualificacaoPJ, 2)
    ZEZAV_LEITURA_CONTROLADOR(TipoEntidade, 2)
    ZEZAV_LEITURA_CONTROLADOR(InclusaoSimples, 1)
    ZEZAV_LEITURA_CONTROLADOR(DataInclusao, 8)
    ZEZAV_LEITURA_CONTROLADOR(Desenquadramento, 1)
    ZEZAV_LEITURA_CONTROLADOR(DataDesenquadramento, 8)
    ZEZAV_LEITURA_CONTROLADOR(RegimeApuracao, 1)
    ZEZAV_LEITURA_CONTROLADOR(RegimeApuracaoCreditosImportacao, 1)
    ZEZAV_LEITURA_CONTROLADOR(AliquotasDiferenciadasContribuinte, 1)
    ZEZAV_LEITURA_CONTROLADOR(AliquotasDiferenciadasSubstituto, 1)
    ZEZAV_LEITURA_CONTROLADOR(AliquotasUnidadeProdutoContribuinte, 1)
    ZEZAV_LEITURA_CONTROLADOR(AliquotasUnidadeProdutoSubstituto, 1)
    ZEZAV_LEITURA_CONTROLADOR(AdicaoContribuicaoDiferida, 1)
    ZEZAV_LEITURA_CONTROLADOR(DiferimentoContribuicao, 1)
    ZEZAV_LEITURA_CONTROLADOR(CreditosTransferidosSucedidas, 1)
    ZEZAV_LEITURA_CONTROLADOR(DescontoCreditosTransferidosSucedidas, 1)
    ZEZAV_LEITURA_CONTROLADOR(ContribuicoesCreditosDifSucedidas, 1)
    ZEZAV_PROPRIEDADE_CONTROLADOR(Tipo, 1)
    ZEZAV_PROPRIEDADE_CONTROLADOR(NumeroReciboRetificador, 10)
    ZEZAV_PROPRIEDADE_CONTROLADOR(MetodoDeterminacaoCreditos, 1)
};

}  // namespace zezav
