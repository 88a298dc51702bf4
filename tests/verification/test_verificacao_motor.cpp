// A statement filled only through the engine holds every calculated line at its calculation
// and every carried line at the value it carries: for every classification the shipped
// profiles offer, typing amounts into every typed line of every month gives no recomputation
// item and no carried-value item.

#include <gtest/gtest.h>

#include <set>

#include "DemonstrativoPerfil.h"
#include "core/IJanelaProgresso.h"
#include "model/PerfisDistribuidos.h"
#include "verification/VerificacaoLinhas.h"
#include "verification/VerificacaoProdutos.h"

namespace zezav {
namespace {

// The codes of the rules that compare a line with its calculation or its carried value.
std::set<std::string> codigosDeRecalculoETransporte() {
    std::set<std::string> codigos;
    for (const auto* familia : familiasVerificacaoLinhas())
        for (const auto& regra : familia->regras) {
            if (regra.teste != TesteLinha::RecalculoSuperior && regra.teste != TesteLinha::RecalculoInferior &&
                regra.teste != TesteLinha::Transportado)
                continue;
            for (const auto& c : {regra.pis, regra.cofins})
                if (!c.ausente()) codigos.insert(std::string(c.codigo));
        }
    // The product sheets: their carried sales and bases, and the rate the product sheet wrote.
    for (const auto& f : familiasCalculoProdutos())
        for (const auto& c : {f.valorTransportado, f.baseTransportada, f.aliquota})
            if (!c.ausente()) codigos.insert(std::string(c.codigo));
    return codigos;
}

using PreenchidoPeloMotor = teste::ComProgramaDistribuido;

TEST_F(PreenchidoPeloMotor, NenhumItemDeRecalculoOuTransporte) {
    std::vector<teste::PerfilOferecido> perfis;
    ASSERT_TRUE(teste::lerPerfisOferecidos(perfis));
    const auto codigos = codigosDeRecalculoETransporte();
    auto servico = teste::servicoVerificacao();
    JanelaProgressoNula janela;
    int escritas = 0;
    for (const auto& oferecido : perfis) {
        const std::string onde = "perfil " + oferecido.numero + " (transferidos " + oferecido.transferidos + ")";
        teste::DemonstrativoPerfil demo(oferecido.chave, oferecido.aspecto, {7, 8});
        // Two products on every register the profile has.
        for (const auto& [cadastro, a, b] : {std::tuple{"04A", "090100101", "090100201"},
                                             std::tuple{"04B", "090100101", "090100201"},
                                             std::tuple{"05A", "100100101", "100100201"},
                                             std::tuple{"05B", "100100101", "100100201"}})
            if (demo.perfil().ObterFichaPorNumero(cadastro)) {
                ASSERT_TRUE(demo.registrarProduto(cadastro, a)) << onde;
                ASSERT_TRUE(demo.registrarProduto(cadastro, b)) << onde;
            }
        for (const auto& entrada : demo.perfil().Fichas()) {
            E_FichaGenericoColunas* loja = dynamic_cast<E_FichaGenericoColunas*>(entrada.valor->conteudo());
            int posicoes = loja ? entrada.valor->Linhas()->Count() : 0;
            if (auto* produtos = dynamic_cast<E_FichaGenColsProduto*>(entrada.valor->conteudo());
                produtos && produtos->ObjetoUnicoTela().Count() > 0) {
                loja = produtos->ObjetoUnicoTela().Item(1).get();
                posicoes = loja->Linhas();
            }
            if (!loja) continue;
            for (int m = 1; m <= loja->Meses(); ++m)
                for (int c = 1; c <= loja->Colunas(); ++c)
                    for (int p = 1; p <= posicoes; ++p) {
                        if (loja->tipoLinha(p, (m - 1) * loja->Colunas() + c) != "LC") continue;
                        const int l = std::stoi(loja->NumeroLinhaConteudo(p));
                        // Amounts whose products with the rates fall on every side of a half cent.
                        const long centavos = 100000L + 7919L * l + 104729L * c + 1299709L * m;
                        const std::string texto = Decimal::deUnidades(centavos, 2).formatar(2);
                        bool resultado = true;
                        loja->Valores(m, c, l, texto, resultado);
                        ASSERT_TRUE(resultado) << onde << ": F" << loja->NumeroFicha() << "/L" << l << "/C" << c;
                        ++escritas;
                    }
        }
        std::shared_ptr<E_ListaPendencias> lista;
        ASSERT_NE(servico->verificarPendencias(demo.perfil(), demo.dados(), janela, lista), ResultadoVerificacao::Falhou)
            << onde;
        for (const auto& item : teste::itensDa(*lista)) EXPECT_FALSE(codigos.count(item.codigo)) << onde << ": " << item;
    }
    EXPECT_GT(escritas, 1000);
}

}  // namespace
}  // namespace zezav
