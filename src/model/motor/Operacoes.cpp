#include "model/motor/Operacoes.h"

#include "core/Decimal.h"
#include "model/motor/S_Calculo.h"

namespace zezav {

E_Calculo::E_Calculo(std::shared_ptr<S_Calculo> servico)
    : mServicoCalculo(servico ? std::move(servico) : S_Calculo::padrao()) {}

void E_Calculo::CalculoSimples(int linha, const std::string& tipoCalculo, const std::string& formula, bool positivo) {
    mLinhaResultado = linha;
    mTipoCalculo = tipoCalculo;
    mFormula = formula;
    mPositivo = positivo;
}

std::string E_Calculo::calcular(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                const IFichasDemonstrativo* demonstrativo) const {
    return mServicoCalculo->efetuarCalculoSimples(mes, coluna, conteudo, demonstrativo, mFormula, mPositivo);
}

std::optional<Decimal> E_Calculo::valor(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                        const IFichasDemonstrativo* demonstrativo) const {
    return mServicoCalculo->avaliar(mes, coluna, conteudo, demonstrativo, mFormula, mPositivo);
}

E_Transporte::E_Transporte(std::shared_ptr<S_Calculo> servico)
    : mServicoCalculo(servico ? std::move(servico) : S_Calculo::padrao()) {}

void E_Transporte::Transporte(int linhaDestino, const std::string& linhaOrigem, const std::string& tipoTransporte,
                              bool formula, bool positivo) {
    mLinhaDestino = linhaDestino;
    mLinhaOrigem = linhaOrigem;
    mTipoTransporte = tipoTransporte;
    mFormula = formula;
    mPositivo = positivo;
}

std::string E_Transporte::transportar(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                      const IFichasDemonstrativo* demonstrativo) const {
    // The origin's text goes through a number and back, so "1.234,50" and "1234,5" carry alike.
    auto texto = mServicoCalculo->efetuarCalculoSimples(mes, coluna, conteudo, demonstrativo, mLinhaOrigem, mPositivo);
    auto v = Decimal::ler(texto);
    return v ? v->formatarGeral() : std::string();
}

}  // namespace zezav

namespace zezav {

std::optional<Decimal> E_Transporte::valor(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                           const IFichasDemonstrativo* demonstrativo) const {
    return mServicoCalculo->avaliar(mes, coluna, conteudo, demonstrativo, mLinhaOrigem, mPositivo);
}

}  // namespace zezav
