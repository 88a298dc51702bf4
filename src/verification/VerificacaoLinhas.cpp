// The walker of the line-sheet checks and the checkers of the line-and-column calculation
// sheets, each one family of VerificacaoLinhasTabelas.cpp applied to one twin.

#include "verification/VerificacaoLinhas.h"

#include <string>

#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/Ficha.h"
#include "model/motor/Operacoes.h"
#include "model/estrutura/S_Ficha.h"
#include "verification/ContextoVerificacao.h"
#include "verification/S_Verificacao.h"
#include "verification/VerificadoresFicha.h"

namespace zezav {

namespace {

// Sum of the lines of a parcel for month mes, with the column under test and the rule's line.
Decimal somar(const E_FichaGenericoColunas& conteudo, const ParcelaLinhas& parcela, int mes, int colunaTestada,
              int linhaDaRegra) {
    // Column 0 resolves to the column under test, so a row with coluna 0 can serve every column. A
    // parcel that names a column reads that one whichever is tested, as the rows comparing base
    // with revenue need.
    const int coluna = parcela.coluna ? parcela.coluna : colunaTestada;
    const int de = parcela.de == cLINHA_DA_REGRA ? linhaDaRegra : parcela.de;
    const int ate = parcela.de == cLINHA_DA_REGRA ? linhaDaRegra : parcela.ate;
    Decimal soma;
    for (int l = de; l <= ate; ++l) soma += lerMoeda(conteudo, mes, coluna, l);
    return soma;
}

// The value the calculation of the line gives for (mes, coluna), in cents; nothing when the
// line has no calculation there.
std::optional<Decimal> recalcular(const E_FichaGenericoColunas& conteudo, int mes, int coluna, int linha,
                                  const IFichasDemonstrativo* fichas) {
    // The cast gives null for an operation that is not an E_Calculo as well as for a null one;
    // falha then finds no fault on that line.
    auto calculo = std::dynamic_pointer_cast<E_Calculo>(conteudo.obterOperacaoDaLinha(mes, coluna, linha));
    if (!calculo) return std::nullopt;
    auto valor = calculo->valor(mes, coluna, conteudo, fichas);
    // A calculation that exists but yields no value stops the verification, since returning
    // nothing here would pass the line as if it had no calculation.
    if (!valor)
        throw ErroVerificacao("ficha " + conteudo.NumeroFicha() + ": o cálculo \"" + calculo->Formula() +
                              "\" da linha " + std::to_string(linha) + " não pôde ser avaliado (mês " +
                              std::to_string(mes) + ", coluna " + std::to_string(coluna) + ")");
    // Rounding comes before the comparison: a result of 16.5049 becomes 16.50, so a recorded 16.50
    // is neither above nor below it.
    return valor->arredondado(2);
}

// Whether the rule finds a fault at line linha of (mes, coluna).
bool falha(const RegraVerificacaoLinha& regra, const E_FichaGenericoColunas& conteudo, int mes, int coluna,
           int linha, const IFichasDemonstrativo* fichas) {
    switch (regra.teste) {
        case TesteLinha::RecalculoSuperior:
        case TesteLinha::RecalculoInferior: {
            auto calculado = recalcular(conteudo, mes, coluna, linha, fichas);
            if (!calculado) return false;
            const Decimal gravado = lerMoeda(conteudo, mes, coluna, linha);
            // Strict and one-sided: against a calculated 16.50, a recorded 16.51 fails only
            // RecalculoSuperior and 16.49 only RecalculoInferior.
            return regra.teste == TesteLinha::RecalculoSuperior ? gravado > *calculado : gravado < *calculado;
        }
        case TesteLinha::Sinal:
            return somar(conteudo, regra.a, mes, coluna, linha).negativo();
        case TesteLinha::Zero:
        case TesteLinha::Soma:
            return somar(conteudo, regra.a, mes, coluna, linha).zero();
        case TesteLinha::PositivoEZero: {
            const Decimal a = somar(conteudo, regra.a, mes, coluna, linha);
            // The short circuit leaves B unread unless A is positive, so a cell of B that is no
            // amount throws only when the rule depends on it.
            return a > Decimal{} && somar(conteudo, regra.b, mes, coluna, linha).zero();
        }
        case TesteLinha::EntreColunas:
        case TesteLinha::Excesso:
            return somar(conteudo, regra.a, mes, coluna, linha) > somar(conteudo, regra.b, mes, coluna, linha);
        case TesteLinha::Transportado:
            return !S_Verificacao::conferirValorTransportado(mes, coluna, linha, conteudo, fichas,
                                                             S_Ficha::cOperadorIgual);
    }
    return false;
}

}  // namespace

void verificarFichaLinhas(const FamiliaVerificacaoLinhas& familia, Gemeo gemeo, Ficha& ficha,
                          ContextoVerificacao& contexto) {
    const E_FichaGenericoColunas& conteudo = conteudoLinhas(ficha);
    static const std::vector<int> semLinhaPropria{cLINHA_DA_REGRA};
    const int meses = conteudo.Meses();
    for (int mes = 1; mes <= meses; ++mes) {
        // mes is the position within the sheet, counted from 1, and selects the cells; the item
        // receives both it and the month number the context gives for it.
        const int numeroMes = contexto.numeroMes(mes);
        const int colunas = conteudo.Colunas();
        for (int coluna = 1; coluna <= colunas; ++coluna) {
            bool cadeiaDisparou = false;  // a rule of the current else-chain fired
            for (const RegraVerificacaoLinha& regra : familia.regras) {
                // Rows of another column, or without a code for this twin, are passed over before
                // the chain flag is touched, so they neither end a chain nor begin one.
                if (regra.coluna != 0 && regra.coluna != coluna) continue;
                const CodigoGemeo& codigo = gemeo == Gemeo::Pis ? regra.pis : regra.cofins;
                if (codigo.ausente()) continue;
                if (regra.senao && cadeiaDisparou) continue;
                bool disparou = false;
                // Each line is tested even after another has failed, so one row can record several
                // items.
                for (int linha : regra.linhas.empty() ? semLinhaPropria : regra.linhas) {
                    if (!falha(regra, conteudo, mes, coluna, linha, contexto.fichas())) continue;
                    disparou = true;
                    contexto.registrar(codigo.codigo, ficha, numeroMes,
                                       regra.colunaItem == ColunaDoItem::Testada ? coluna : 0,
                                       regra.linhaItem == LinhaDoItem::Regra ? linha : 0, nullptr, 0, mes,
                                       codigo.parametroDaLinha(linha));
                }
                // Assigned once the row's lines are done and from this row alone, so a row without
                // senao starts a new chain whatever happened above it.
                cadeiaDisparou = disparou;
            }
        }
    }
}

// The checkers from here on only pair a family with a twin. The walker does not compare the sheet
// with the family's fichaPis and fichaCofins, so the caller must pass the sheet the pair belongs
// to.
void verificarFichaApuracaoPISNaoCumulativoMercadoInterno(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarFichaLinhas(verificacaoApuracaoMercadoInterno(), Gemeo::Pis, ficha, contexto);
}
void verificarFichaApuracaoPISNaoCumulativoImportacao(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarFichaLinhas(verificacaoApuracaoImportacao(), Gemeo::Pis, ficha, contexto);
}
void verificarFichaApuracaoCofinsNaoCumulativoMercadoInterno(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarFichaLinhas(verificacaoApuracaoMercadoInterno(), Gemeo::Cofins, ficha, contexto);
}
void verificarFichaApuracaoCofinsNaoCumulativoImportacao(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarFichaLinhas(verificacaoApuracaoImportacao(), Gemeo::Cofins, ficha, contexto);
}
void verificarFichaCalculoPISNaoCumulativoIncidenciaTotal(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarFichaLinhas(verificacaoIncidenciaTotal(), Gemeo::Pis, ficha, contexto);
}
void verificarFichaCalculoPISNaoCumulativoIncidenciaParcial(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarFichaLinhas(verificacaoIncidenciaParcial(), Gemeo::Pis, ficha, contexto);
}
void verificarFichaCalculoCofinsNaoCumulativoIncidenciaTotal(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarFichaLinhas(verificacaoIncidenciaTotal(), Gemeo::Cofins, ficha, contexto);
}
void verificarFichaCalculoCofinsNaoCumulativoIncidenciaParcial(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarFichaLinhas(verificacaoIncidenciaParcial(), Gemeo::Cofins, ficha, contexto);
}
void verificarFichaCalculoPISCumulativo(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarFichaLinhas(verificacaoCumulativo(), Gemeo::Pis, ficha, contexto);
}
void verificarFichaCalculoCofinsCumulativo(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarFichaLinhas(verificacaoCumulativo(), Gemeo::Cofins, ficha, contexto);
}
// Institutions and entities have one set of rows each for both twins, so a change to a row reaches
// the PIS and the Cofins checker alike unless it touches only one twin's code.
void verificarFichaCalculoPISInstituicoes(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarFichaLinhas(verificacaoInstituicoes(), Gemeo::Pis, ficha, contexto);
}
void verificarFichaCalculoPISEntidades(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarFichaLinhas(verificacaoEntidades(), Gemeo::Pis, ficha, contexto);
}
void verificarFichaCalculoCofinsInstituicoes(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarFichaLinhas(verificacaoInstituicoes(), Gemeo::Cofins, ficha, contexto);
}
void verificarFichaCalculoCofinsEntidades(Ficha& ficha, ContextoVerificacao& contexto) {
    verificarFichaLinhas(verificacaoEntidades(), Gemeo::Cofins, ficha, contexto);
}

}  // namespace zezav
