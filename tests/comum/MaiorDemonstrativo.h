#pragma once
// The key of the largest statement the shipped tables allow: semiannual, every option chosen,
// the classification of the profile row whose statement holds the most sheets. For the
// benchmarks that run over that statement.

#include "comum/ChavesDemonstrativo.h"
#include "core/Programa.h"
#include "core/TabelaXml.h"
#include "statement/F_Demonstrativo.h"

namespace zezav::teste {

inline V_DemonstrativoChave chaveDoMaiorDemonstrativo(F_Demonstrativo fabrica) {
    DocumentoTabela perfis;
    perfis.carregar(lerTextoTabela(Programa::caminhoTabela("Perfis.xml").string()));
    V_DemonstrativoChave chave = chaveSemestral();
    int maisFichas = 0;
    for (const auto& linha : perfis.linhas()) {
        auto c = chaveSemestral();
        c.QualificacaoPJ(linha.atributo("TipoContribuinte"));
        c.TipoEntidade(linha.atributo("TipoEntidade"));
        c.RegimeApuracao(linha.atributo("Regime"));
        c.RegimeApuracaoCreditosImportacao(linha.atributo("RegimeApuracaoCreditosImportacao"));
        auto d = fabrica.Construir(c);
        if (d && d->Perfil()->Fichas().Count() > maisFichas) {
            maisFichas = d->Perfil()->Fichas().Count();
            chave = c;
        }
    }
    return chave;
}

}  // namespace zezav::teste
