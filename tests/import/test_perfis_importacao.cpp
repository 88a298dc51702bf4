// The admission rules of the per-sheet checks against the shipped profiles: a statement whose
// profile holds a sheet must be able to import that sheet's records back.
#include <set>

#include "import/ChecagensFichaLinha.h"
#include "import/ChecagensListaCredito.h"
#include "model/PerfisDistribuidos.h"
#include "model/Perfil.h"
#include "model/S_Ficha.h"
#include "model/S_Perfil.h"

namespace {

using namespace zezav;

using PerfisImportacao = teste::ComProgramaDistribuido;

TEST_F(PerfisImportacao, AdmissaoNaoRecusaFichaDoPerfil) {
    std::vector<teste::PerfilOferecido> perfis;
    ASSERT_TRUE(teste::lerPerfisOferecidos(perfis));
    ASSERT_FALSE(perfis.empty());
    auto servicoFicha = std::make_shared<S_Ficha>();
    S_Perfil servicoPerfil;
    servicoPerfil.ServicoFicha(servicoFicha);
    std::set<std::string> fichasVistas;
    for (const auto& p : perfis) {
        const PerfilChave& c = p.chave;
        ValoresDemonstrativo d;
        d.MesAno = "200901";
        d.QualificacaoPJ = c.TipoContribuinte();
        d.TipoEntidade = c.TipoEntidade();
        d.RegimeApuracao = c.Regime();
        d.RegimeApuracaoCreditosImportacao = c.RegimeApuracaoCreditosImportacao();
        d.AdicaoContribuicaoDiferida = c.AdicaoContribuicaoDiferida();
        d.DiferimentoContribuicao = c.DiferimentoContribuicao();
        d.CreditosTransferidosSucedidas = c.CreditosTransferidosSucedidas();
        d.ContribuicoesCreditosDifSucedidas = c.ContribuicoesCreditosDifSucedidas();
        d.DescontoCreditosTransferidosSucedidas = c.DescontoCreditosTransferidosSucedidas();
        auto perfil = servicoPerfil.obterPorChave(c);
        ASSERT_TRUE(perfil) << p.numero;
        for (const auto& e : perfil->Fichas()) {
            const std::string n = e.valor->Numero();
            const bool linha = fichaLinhaImportacao(n) != nullptr, credito = fichaCreditoImportacao(n) != nullptr;
            if (!linha && !credito) continue;
            fichasVistas.insert(n);
            const bool admitida = linha ? fichaLinhaAdmitida(n, d) : fichaCreditoAdmitida(n, d);
            EXPECT_TRUE(admitida) << "perfil " << p.numero << " (qualificação " << d.QualificacaoPJ << ", entidade "
                                  << d.TipoEntidade << ", regime " << d.RegimeApuracao << ", importação "
                                  << d.RegimeApuracaoCreditosImportacao << "): ficha " << n;
        }
    }
    // The walk reached every sheet the checks know.
    for (const auto& f : fichasLinhaImportacao()) EXPECT_TRUE(fichasVistas.count(std::string(f.ficha))) << f.ficha;
    for (const auto& f : fichasCreditoImportacao()) EXPECT_TRUE(fichasVistas.count(std::string(f.ficha))) << f.ficha;
}

}  // namespace
