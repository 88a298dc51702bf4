#pragma once
// Keys of statements of the shipped tables, for the tests and the benchmarks.

#include <memory>
#include <string>

#include "statement/V_DemonstrativoChave.h"
#include "statement/V_DemonstrativoLista.h"

namespace zezav::teste {

// The key of a statement of the shipped tables: general legal entity, non-cumulative and
// cumulative regime with import credits, every option chosen; monthly June 2009 unless changed.
inline V_DemonstrativoChave chaveDemonstrativo(const std::string& cnpj = "11222333000181") {
    V_DemonstrativoChave c;
    c.CNPJ(cnpj);
    c.Periodicidade("1");
    c.MesAno("200906");
    c.SituacaoEspecial("0");
    c.DataSituacaoEspecial("");
    c.PeriodoInicial("20090601");
    c.PeriodoFinal("20090630");
    c.QualificacaoPJ("1");
    c.TipoEntidade("0");
    c.Desenquadramento("0");
    c.DataDesenquadramento("");
    c.InclusaoSimples("0");
    c.DataInclusao("");
    c.RegimeApuracao("2");
    c.RegimeApuracaoCreditosImportacao("1");
    using Opcao = void (V_DemonstrativoChave::*)(std::string);
    const Opcao opcoes[] = {&V_DemonstrativoChave::AliquotasDiferenciadasContribuinte,
                       &V_DemonstrativoChave::AliquotasDiferenciadasSubstituto,
                       &V_DemonstrativoChave::AliquotasUnidadeProdutoContribuinte,
                       &V_DemonstrativoChave::AliquotasUnidadeProdutoSubstituto,
                       &V_DemonstrativoChave::AdicaoContribuicaoDiferida,
                       &V_DemonstrativoChave::DiferimentoContribuicao,
                       &V_DemonstrativoChave::CreditosTransferidosSucedidas,
                       &V_DemonstrativoChave::ContribuicoesCreditosDifSucedidas,
                       &V_DemonstrativoChave::DescontoCreditosTransferidosSucedidas};
    for (Opcao opcao : opcoes) (c.*opcao)("1");
    return c;
}

// The same key, monthly January 2006: the month that keeps the balances up to 31 December.
inline V_DemonstrativoChave chaveJaneiro2006(const std::string& cnpj = "11222333000181") {
    V_DemonstrativoChave c = chaveDemonstrativo(cnpj);
    c.MesAno("200601");
    c.PeriodoInicial("20060101");
    c.PeriodoFinal("20060131");
    return c;
}

// The same key, semiannual for the first half of 2009.
inline V_DemonstrativoChave chaveSemestral(const std::string& cnpj = "11222333000181") {
    V_DemonstrativoChave c = chaveDemonstrativo(cnpj);
    c.Periodicidade("2");
    c.MesAno("200906");
    c.PeriodoInicial("20090101");
    c.PeriodoFinal("20090630");
    return c;
}

// A row of a statement list of the company 11.222.333/0001-81, monthly, normal situation.
inline std::shared_ptr<V_DemonstrativoLista> linhaLista(const std::string& nome, const std::string& mesAno,
                                                        const std::string& arquivo, const std::string& tipo = "0") {
    auto l = std::make_shared<V_DemonstrativoLista>();
    l->NomeEmpresarial(nome);
    l->CNPJ("11222333000181");
    l->Periodicidade("1");
    l->MesAno(mesAno);
    l->SituacaoEspecial("0");
    l->Tipo(tipo);
    l->NomeArquivoArmazenamento(arquivo);
    return l;
}

}  // namespace zezav::teste
