// Round trip: a statement saved, written for delivery, imported, put in place and written for
// delivery again gives the same bytes, with no pending item.

#include "AmbienteImportacao.h"
#include "DemonstrativosImportacao.h"
#include "model/estrutura/E_FichaIdentificacao.h"

namespace zezav::teste {
namespace {

class IdaEVolta : public AmbienteImportacao {
protected:
    std::unique_ptr<Demonstrativo> novo(const V_DemonstrativoChave& chave) {
        auto d = servico->criar(chave);
        EXPECT_TRUE(d);
        if (!d) return d;
        E_FichaDadosCadastrais* cad = d->DadosCadastrais();
        cad->NomeEmpresarial("Indústria de Ação São João Ltda");
        cad->NaturezaJuridica("2062");
        cad->TipoLogradouro("Rua");
        cad->Logradouro("Avenida das Nações");
        cad->UF("DF");
        cad->Municipio("Brasília");
        cad->CEP("70000000");
        auto* rep = dynamic_cast<E_FichaDadosRepresResp*>(d->ConteudoFicha("03"));
        rep->NomeRepresentante("Conceição Araújo");
        rep->CPFRepresentante("11144477735");
        rep->NomeResponsavel("Maria Antônia");
        rep->CPFResponsavel("12345678909");
        rep->UFCRCResponsavel("SP");
        return d;
    }
};

TEST_F(IdaEVolta, DemonstrativoVazio) {
    auto d = novo(chaveDemonstrativo());
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->salvar());
    const std::string primeira = gravarEntrega(*d);
    ASSERT_FALSE(primeira.empty());
    std::filesystem::remove(d->nomeArquivo());
    auto r = importar(primeira);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.itens.empty()) << testing::PrintToString(r.itens);
    const std::string segunda = gravarEntrega(*r.demonstrativo);
    EXPECT_EQ(segunda, primeira);
}

// Monthly statements of each classification family with products, typed lines, lines typed
// over computed and carried ones, credits and retained amounts.
TEST_F(IdaEVolta, FamiliasPreenchidasComoUsuario) {
    for (const auto& f : familiasImportacao()) {
        SCOPED_TRACE(f.nome);
        auto d = servico->criar(f.chave);
        ASSERT_TRUE(d);
        const auto p = preencherComoUsuario(*d, *servicos.Produto(), *servicos.Credito(), *servicos.Receita());
        EXPECT_GT(p.sobrescritas.size(), 0u);
        EXPECT_GT(p.creditos, 0);
        EXPECT_EQ(p.retidos, 2);
        ASSERT_TRUE(d->salvar());
        const std::string primeira = gravarEntrega(*d);
        ASSERT_FALSE(primeira.empty());
        std::filesystem::remove(d->nomeArquivo());

        auto r = importar(primeira);
        ASSERT_TRUE(r.ok) << testing::PrintToString(r.itens);
        EXPECT_TRUE(r.itens.empty()) << testing::PrintToString(r.itens);
        // Every value typed over a computed or carried line is still there.
        for (const auto& s : p.sobrescritas) {
            auto* loja = dynamic_cast<E_FichaGenericoColunas*>(r.demonstrativo->ConteudoFicha(s.ficha));
            ASSERT_TRUE(loja) << s.ficha;
            EXPECT_EQ(loja->Valores(s.mes, s.coluna, s.linha), s.valor) << s.ficha << " coluna " << s.coluna << " linha " << s.linha;
        }
        const std::string segunda = gravarEntrega(*r.demonstrativo);
        if (segunda != primeira) {
            const auto a = registrosArquivo(primeira), b = registrosArquivo(segunda);
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i)
                EXPECT_EQ(b[i], a[i]) << "registro " << i + 1;
        }
        std::filesystem::remove(r.demonstrativo->nomeArquivo());
    }
}

// The import takes monthly statements only: a semiannual delivery file of this program is
// refused with items, and the folder of stored statements keeps what it had (here the
// statement the file came from).
TEST_F(IdaEVolta, SemestralRecusadoSemMudarAPasta) {
    auto d = servico->criar(chaveSemestral());
    ASSERT_TRUE(d);
    preencherComoUsuario(*d, *servicos.Produto(), *servicos.Credito(), *servicos.Receita());
    ASSERT_TRUE(d->salvar());
    const std::string arquivo = gravarEntrega(*d);
    ASSERT_FALSE(arquivo.empty());
    const auto antes = arquivosAbaixo(pastaArmazenados());
    auto r = importar(arquivo);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.demonstrativo);
    ASSERT_FALSE(r.itens.empty());
    EXPECT_EQ(r.itens.front(), (ItemImportacao{"900150", 2, "R01 ", "05"}));
    EXPECT_EQ(arquivosAbaixo(pastaArmazenados()), antes);
}

}  // namespace
}  // namespace zezav::teste
