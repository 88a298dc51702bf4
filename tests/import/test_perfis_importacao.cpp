// The admission rules of the per-sheet checks against the shipped profiles: a statement whose
// profile holds a sheet must be able to import that sheet's records back.
#include <set>

#include "import/ChecagensFichaLinha.h"
#include "import/ChecagensListaCredito.h"
#include "model/PerfisDistribuidos.h"
#include "model/estrutura/Perfil.h"
#include "model/estrutura/S_Ficha.h"
#include "model/estrutura/S_Perfil.h"
#include "statement/AmbienteDemonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace {

using namespace zezav;

using PerfisImportacao = teste::ComProgramaDistribuido;

// Walks the offered profiles and requires the import checks to admit the sheets they know in each
// one, then checks the same values read from a created statement. The profile key feeds two paths:
// it fills a ValoresDemonstrativo for the admission functions and it fetches the profile whose
// sheets are tried. A set of the sheets met shows at the end that the walk covered both families.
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
        // The key supplies the other values but not the month, so admission is tried for January
        // 2009 alone.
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
        // Fatal, because the loop below dereferences perfil; the profile number tells which key
        // failed.
        ASSERT_TRUE(perfil) << p.numero;
        for (const auto& e : perfil->Fichas()) {
            const std::string n = e.valor->Numero();
            // Each lookup gives null for a sheet outside its family. A sheet in neither family has
            // no check to try and is skipped; one in both would go through the line check.
            const bool linha = fichaLinhaImportacao(n) != nullptr, credito = fichaCreditoImportacao(n) != nullptr;
            if (!linha && !credito) continue;
            // Noted before the verdict, so a refused sheet fails on its admission and not a second
            // time as unreached.
            fichasVistas.insert(n);
            const bool admitida = linha ? fichaLinhaAdmitida(n, d) : fichaCreditoAdmitida(n, d);
            EXPECT_TRUE(admitida) << "perfil " << p.numero << " (qualificação " << d.QualificacaoPJ << ", entidade "
                                  << d.TipoEntidade << ", regime " << d.RegimeApuracao << ", importação "
                                  << d.RegimeApuracaoCreditosImportacao << "): ficha " << n;
        }
    }
    // The walk reached every sheet the checks know.
    for (const auto& f : fichasLinhaImportacao()) EXPECT_TRUE(fichasVistas.count(std::string(f.ficha))) << f.ficha;
    // Without these two loops the test would pass even if the profiles held none of the known
    // sheets.
    for (const auto& f : fichasCreditoImportacao()) EXPECT_TRUE(fichasVistas.count(std::string(f.ficha))) << f.ficha;
}

}  // namespace

namespace zezav::teste {
namespace {

using ValoresDoDemonstrativo = AmbienteDemonstrativo;

// The driver hands the checks the statement's values, read once.
TEST_F(ValoresDoDemonstrativo, LidosDoDemonstrativoConstruido) {
    V_DemonstrativoChave chave = chaveDemonstrativo();
    // Set before the statement is created, so the "2" has to travel through it to reach d and
    // decide the 13B refusal below.
    chave.DescontoCreditosTransferidosSucedidas("2");
    auto demonstrativo = servico->criar(chave);
    ASSERT_TRUE(demonstrativo);
    const ValoresDemonstrativo d = valoresDemonstrativo(*demonstrativo);
    EXPECT_EQ(d.CNPJ, "11222333000181");
    EXPECT_EQ(d.MesAno, "200906");
    // The year and month are cut from MesAno: "200906" gives "2009" and "06".
    EXPECT_EQ(d.ano(), "2009");
    EXPECT_EQ(d.mes(), "06");
    EXPECT_EQ(d.PeriodoFinal, "20090630");
    EXPECT_EQ(d.QualificacaoPJ, "1");
    EXPECT_EQ(d.TipoEntidade, "0");
    EXPECT_EQ(d.RegimeApuracao, "2");
    EXPECT_EQ(d.RegimeApuracaoCreditosImportacao, "1");
    EXPECT_EQ(d.DescontoCreditosTransferidosSucedidas, "2");
    EXPECT_EQ(d.AdicaoContribuicaoDiferida, "1");
    // So a credit of succeeded companies is refused, and one of the month admitted.
    EXPECT_FALSE(fichaCreditoAdmitida("13B", d));
    // The same d admits 13A, so the refusal of 13B comes from the sheet's own rule and not from
    // the statement as a whole.
    EXPECT_TRUE(fichaCreditoAdmitida("13A", d));
}

}  // namespace
}  // namespace zezav::teste
