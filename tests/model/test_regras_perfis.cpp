// Every classification the shipped profile table offers: its profile built from the shipped
// tables, the line rules given to every month and column of every line sheet. Every line must
// get a state, and every calculation and carried value must point at lines and sheets that
// exist in that profile.

#include <gtest/gtest.h>

#include <algorithm>

#include "model/E_FichaGenericoColunas.h"
#include "model/EnderecoCelula.h"
#include "model/PerfisDistribuidos.h"
#include "model/Perfil.h"
#include "model/PerfilChave.h"
#include "model/RegrasLinha.h"
#include "model/S_Ficha.h"
#include "model/S_Perfil.h"

namespace zezav {
namespace {

std::vector<int> itens(const Ficha& ficha) {
    std::vector<int> v;
    if (ficha.Linhas())
        for (const auto& e : *ficha.Linhas()) v.push_back(e.valor->Item());
    return v;
}

bool fichaProduto(const std::string& n) {
    for (auto f : {"09A", "09B", "10A", "10B", "19A", "19B", "20A", "20B"})
        if (n == f) return true;
    return false;
}

using RegrasNosPerfis = teste::ComProgramaDistribuido;

TEST_F(RegrasNosPerfis, TodaClassificacaoOferecidaTemLinhasEOperacoesValidas) {
    std::vector<teste::PerfilOferecido> classificacoes;
    teste::lerPerfisOferecidos(classificacoes);
    ASSERT_FALSE(classificacoes.empty()) << "Perfis.xml sem perfis";
    auto servicoFicha = std::make_shared<S_Ficha>();
    S_Perfil servicoPerfil;
    servicoPerfil.ServicoFicha(servicoFicha);
    const int cMESES = 6;

    for (const teste::PerfilOferecido& cl : classificacoes) {
        const PerfilChave& chave = cl.chave;
        const ChaveAspectoLinha& aspecto = cl.aspecto;
        const std::string onde = "perfil " + cl.numero + " (qualificação " + chave.TipoContribuinte() +
                                 ", entidade " + chave.TipoEntidade() + ", regime " + chave.Regime() +
                                 ", importação " + chave.RegimeApuracaoCreditosImportacao() + ")";
        auto perfil = servicoPerfil.obterPorChave(chave);
        ASSERT_TRUE(perfil) << onde;
        ASSERT_EQ(S_Ficha::validarEnquadramentoRegras(aspecto), "") << onde;

        int fichasComRegras = 0;
        for (const auto& entrada : perfil->Fichas()) {
            const Ficha& ficha = *entrada.valor;
            const std::string numero = ficha.Numero();
            const bool produto = fichaProduto(numero);
            if (!produto && !regrasDaFicha(numero)) continue;
            ++fichasComRegras;
            std::vector<int> linhas = produto ? std::vector<int>{1, 2, 3} : itens(ficha);
            ASSERT_FALSE(linhas.empty()) << onde << ": ficha " << numero << " sem linhas";

            // Line sheets: the sheet's own value store, sized by the catalogue. Product
            // sheets: an inner store of three product rows, as the product sheet makes it.
            E_FichaGenericoColunas inner;
            auto* proprio = dynamic_cast<E_FichaGenericoColunas*>(ficha.conteudo());
            ASSERT_TRUE(produto || proprio) << onde << ": ficha " << numero << " sem quadro de valores";
            E_FichaGenericoColunas& conteudo = produto ? inner : *proprio;
            if (produto) {
                conteudo.NumeroFicha(numero);
                conteudo.Colunas(ficha.Colunas());
                conteudo.Linhas(3);
            }
            conteudo.Meses(cMESES);
            conteudo.definirTiposDasLinhas(linhas, produto ? "000" : "00",
                                           servicoFicha->regraAspectoLinha(numero, aspecto, produto ? 3 : 0));

            for (int m = 1; m <= cMESES; ++m)
                for (int c = 1; c <= ficha.Colunas(); ++c) {
                    const std::string aqui = onde + ": ficha " + numero + " mês " + std::to_string(m) +
                                             " coluna " + std::to_string(c);
                    for (std::size_t p = 1; p <= linhas.size(); ++p) {
                        const std::string estado = conteudo.tipoLinha(static_cast<int>(p), (m - 1) * ficha.Colunas() + c);
                        EXPECT_TRUE(estado == "LC" || estado == "LNC" || estado == "LCA" || estado == "LCNA" ||
                                    estado == "LTA" || estado == "LTNA")
                            << aqui << " linha " << linhas[p - 1] << ": " << estado;
                    }
                    for (const auto& op : conteudo.obterCalculosTransportes(m, c)) {
                        for (const ReferenciaCelula& o : referenciasDaFormula(op.valor->Formula())) {
                            const Ficha* origem = o.ficha.empty() ? &ficha : perfil->ObterFichaPorNumero(o.ficha);
                            ASSERT_NE(origem, nullptr) << aqui << ": " << op.valor->Formula() << " lê ficha ausente";
                            const auto linhasOrigem = fichaProduto(origem->Numero()) ? std::vector<int>{1, 2, 3}
                                                                                      : itens(*origem);
                            EXPECT_NE(std::find(linhasOrigem.begin(), linhasOrigem.end(), o.linha), linhasOrigem.end())
                                << aqui << ": " << op.valor->Formula() << " lê linha ausente " << o.linha;
                            const int coluna = o.coluna ? o.coluna : c;
                            EXPECT_LE(coluna, origem->Colunas()) << aqui << ": " << op.valor->Formula();
                        }
                    }
                }
        }
        EXPECT_GT(fichasComRegras, 0) << onde;
    }
}

}  // namespace
}  // namespace zezav
