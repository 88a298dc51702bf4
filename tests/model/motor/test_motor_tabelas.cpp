// The engine over the shipped tables: for every classification the profile table offers, the
// line sheets of its profile get their line rules and listeners as a statement build gives
// them. Their operations must form no cycle of cells, and every typed cell of every line sheet
// must take a value (each edit evaluates the formulas that depend on it).

#include <gtest/gtest.h>

#include <sstream>

#include "model/motor/E_FichaGenericoColunas.h"
#include "model/PerfisDistribuidos.h"
#include "model/estrutura/Perfil.h"
#include "model/estrutura/S_Ficha.h"
#include "model/estrutura/S_Perfil.h"

namespace zezav {
namespace {

// The profile as the open statement the engine reads through.
class PerfilAberto : public IFichasDemonstrativo {
public:
    explicit PerfilAberto(const Perfil& perfil) : mPerfil(perfil) {}
    IConteudoValor* ConteudoFicha(std::string_view numero) const override {
        const Ficha* f = mPerfil.ObterFichaPorNumero(std::string(numero));
        return f ? f->conteudo() : nullptr;
    }

private:
    const Perfil& mPerfil;
};

std::string descrever(const std::vector<EnderecoCelula>& ciclo) {
    std::ostringstream s;
    for (const auto& c : ciclo)
        s << (&c == &ciclo.front() ? "" : " -> ") << "F" << c.ficha << "/L" << c.linha << "/C" << c.coluna << " mês "
          << c.mes;
    return s.str();
}

using MotorNasTabelas = teste::ComProgramaDistribuido;

TEST_F(MotorNasTabelas, OperacoesSemCiclosEValoresAceitos) {
    std::vector<teste::PerfilOferecido> perfis;
    ASSERT_TRUE(teste::lerPerfisOferecidos(perfis));
    auto servicoFicha = std::make_shared<S_Ficha>();
    S_Perfil servicoPerfil;
    servicoPerfil.ServicoFicha(servicoFicha);
    const int cMESES = 2;
    int perfisVistos = 0, operacoes = 0, edicoes = 0;

    for (const teste::PerfilOferecido& oferecido : perfis) {
        const ChaveAspectoLinha& aspecto = oferecido.aspecto;
        const std::string onde = "perfil " + oferecido.numero + " (transferidos " + oferecido.transferidos + ")";
        auto perfil = servicoPerfil.obterPorChave(oferecido.chave);
        ASSERT_TRUE(perfil) << onde;
        ++perfisVistos;

        PerfilAberto aberto(*perfil);
        std::vector<E_FichaGenericoColunas*> lojas;
        for (const auto& entrada : perfil->Fichas()) {
            Ficha& ficha = *entrada.valor;
            ficha.conteudo()->Meses(cMESES);
            auto* loja = dynamic_cast<E_FichaGenericoColunas*>(ficha.conteudo());
            if (!loja) continue;
            std::vector<int> itens;
            for (const auto& l : *ficha.Linhas()) itens.push_back(l.valor->Item());
            loja->definirTiposDasLinhas(itens, "00", servicoFicha->regraAspectoLinha(ficha.Numero(), aspecto));
            loja->zerarValores();
            lojas.push_back(loja);
        }
        for (auto* loja : lojas) {
            servicoFicha->associarOuvidoresDeAlteracaoDeValor(*loja, &aberto);
            for (int m = 1; m <= cMESES; ++m)
                for (int c = 1; c <= loja->Colunas(); ++c) operacoes += loja->obterCalculosTransportes(m, c).Count();
        }

        const auto ciclo = S_Ficha::procurarCicloOperacoes(lojas);
        EXPECT_TRUE(ciclo.empty()) << onde << ": ciclo " << descrever(ciclo);

        // Every typed cell takes a value, in every month and column.
        for (auto* loja : lojas) {
            const int n = static_cast<int>(perfil->ObterFichaPorNumero(loja->NumeroFicha())->Linhas()->Count());
            for (int m = 1; m <= cMESES; ++m)
                for (int c = 1; c <= loja->Colunas(); ++c)
                    for (int p = 1; p <= n; ++p) {
                        if (loja->tipoLinha(p, (m - 1) * loja->Colunas() + c) != "LC") continue;
                        const int l = std::stoi(loja->NumeroLinhaConteudo(p));
                        bool resultado = true;
                        ++edicoes;
                        loja->Valores(m, c, l, "1234,56", resultado);
                        EXPECT_TRUE(resultado) << onde << ": F" << loja->NumeroFicha() << "/L" << l << "/C" << c
                                               << " mês " << m << " recusado";
                    }
        }
        for (auto* loja : lojas) loja->fechar();
    }
    EXPECT_GT(perfisVistos, 0);
    EXPECT_GT(operacoes, 0);
    EXPECT_GT(edicoes, 0);
}

}  // namespace
}  // namespace zezav
