#pragma once
// Every classification the shipped profile table offers, as the tests over the shipped tables
// walk them: each profile row twice (credits transferred by succeeded companies "1" and "2"),
// its key with every option on, so the profile holds every sheet it can hold, and the line
// aspect a statement of that classification gives its line rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comum/ProgramaTemporario.h"
#include "core/Programa.h"
#include "core/TabelaXml.h"
#include "model/motor/Operacoes.h"
#include "model/estrutura/PerfilChave.h"

namespace zezav::teste {

struct PerfilOferecido {
    std::string numero;        // the profile row's Numero
    std::string transferidos;  // CreditosTransferidosSucedidas
    PerfilChave chave;
    ChaveAspectoLinha aspecto;
};

// The classifications of Perfis.xml in the program folder, in table order; false when the
// table cannot be read.
inline bool lerPerfisOferecidos(std::vector<PerfilOferecido>& lista) {
    lista.clear();
    DocumentoTabela doc;
    if (!doc.carregar(lerTextoTabela(Programa::caminhoTabela("Perfis.xml").string()))) return false;
    for (const auto& linha : doc.linhas())
        for (const std::string transferidos : {"1", "2"}) {
            PerfilOferecido p;
            p.numero = linha.atributo("Numero");
            p.transferidos = transferidos;
            PerfilChave& chave = p.chave;
            chave.TipoContribuinte(linha.atributo("TipoContribuinte"));
            chave.TipoEntidade(linha.atributo("TipoEntidade"));
            chave.Regime(linha.atributo("Regime"));
            chave.RegimeApuracaoCreditosImportacao(linha.atributo("RegimeApuracaoCreditosImportacao"));
            chave.AliquotasDiferenciadasContribuinte("1");
            chave.AliquotasDiferenciadasSubstituto("1");
            chave.AliquotasUnidadeProdutoContribuinte("1");
            chave.AliquotasUnidadeProdutoSubstituto("1");
            chave.AdicaoContribuicaoDiferida("1");
            chave.DiferimentoContribuicao("1");
            chave.ContribuicoesCreditosDifSucedidas("1");
            chave.DescontoCreditosTransferidosSucedidas("1");
            chave.CreditosTransferidosSucedidas(transferidos);
            chave.AnoMes("202601");

            ChaveAspectoLinha& aspecto = p.aspecto;
            aspecto.PeriodoInicial = "20260101";
            aspecto.QualificacaoPJ = chave.TipoContribuinte();
            aspecto.TipoEntidade = chave.TipoEntidade();
            aspecto.RegimeApuracao = chave.Regime();
            aspecto.RegimeApuracaoCreditosImportacao = chave.RegimeApuracaoCreditosImportacao();
            aspecto.CreditosTransferidosSucedidas = transferidos;
            lista.push_back(std::move(p));
        }
    return true;
}

// The build's program folder as the program folder while a test runs.
class ComProgramaDistribuido : public testing::Test {
private:
    ProgramaDistribuido mPrograma;
};

}  // namespace zezav::teste
