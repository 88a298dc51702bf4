// Round trip: a statement saved, written for delivery, imported, put in place and written for
// delivery again gives the same bytes, with no pending item.

#include "AmbienteImportacao.h"
#include "DemonstrativosImportacao.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaRetido.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Credito.h"
#include "reference/S_Retido.h"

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

// Records the checks refuse leave no gap in the order numbers of the lists imported: the stored
// statement numbers its credits and retained amounts 1, 2 as the list forms do on opening, so
// the stored file and the next delivery file are the same whether a form was opened or not.
TEST_F(IdaEVolta, ListasComRegistrosRecusadosRenumeradas) {
    auto d = novo(chaveDemonstrativo());
    ASSERT_TRUE(d);
    auto* creditos = dynamic_cast<E_FichaCredito*>(d->ConteudoFicha("13A"));
    auto* retidos = dynamic_cast<E_FichaRetido*>(d->ConteudoFicha("30"));
    ASSERT_TRUE(creditos && retidos);
    S_CNPJ cnpj;
    for (const char* tipo : {"1", "2", "3"}) {
        auto c = creditoImportavel("13A", *d, *servicos.Credito(), cnpj);
        ASSERT_TRUE(c);
        c->CodTipoCredito(tipo);
        auto t = servicos.Credito()->obterTipoCreditoPorCodigo(tipo);
        ASSERT_TRUE(t) << tipo;
        c->TipoCredito(t->Descricao());
        c->OrigemCredito(t->Origem());
        c->RegimeApuracao(t->RegimeApuracao());
        int posicao = 0;
        creditos->InserirCredito(c, posicao);
        ASSERT_GT(posicao, 0) << tipo;
    }
    for (const char* pagadora : {"11444777000161", "33000167000101", "60746948000112"}) {
        auto r = std::make_shared<E_Retido>();
        r->Ficha("30");
        r->CNPJPagadora(pagadora);
        r->CodReceita("5952");
        r->BaseCalculo("1000,00");
        r->PisPasepRetido("6,50");
        r->CofinsRetida("30,00");
        int posicao = 0;
        ASSERT_TRUE(retidos->InserirRetido(r, posicao)) << pagadora;
    }
    S_Credito::AtribuiOrdemCredito(*creditos->CreditosSelecionados());
    S_Retido::AtribuiOrdemRetidos(*retidos->RetidosSelecionados());
    ASSERT_TRUE(d->salvar());
    std::string arquivo = gravarEntrega(*d);
    ASSERT_FALSE(arquivo.empty());
    std::filesystem::remove(d->nomeArquivo());
    {
        auto r = importar(arquivo, false);
        ASSERT_TRUE(r.ok) << testing::PrintToString(r.itens);
        ASSERT_TRUE(r.itens.empty()) << testing::PrintToString(r.itens);
    }

    // The second record of each list spoilt in an amount: the checks refuse it and the rest goes in.
    const std::pair<const char*, std::size_t> estragos[] = {{"\r\nR13A", 44},   // ContribuicaoAdicionada
                                                             {"\r\nR30 ", 30}};  // BaseCalculo
    for (const auto& [tipo, posicao] : estragos) {
        std::size_t r = arquivo.find(tipo);
        ASSERT_NE(r, std::string::npos);
        r = arquivo.find(tipo, r + 2);
        ASSERT_NE(r, std::string::npos);
        arquivo[r + 2 + posicao] = 'X';
    }
    auto r = importar(arquivo);
    ASSERT_TRUE(r.ok) << testing::PrintToString(r.itens);
    ASSERT_EQ(r.itens.size(), 2u) << testing::PrintToString(r.itens);
    auto ordens = [](const auto& lista) {
        std::vector<std::string> v;
        for (const auto& e : lista) v.push_back(e.valor->Ordem());
        return v;
    };
    auto* creditosImportados = dynamic_cast<E_FichaCredito*>(r.demonstrativo->ConteudoFicha("13A"));
    auto* retidosImportados = dynamic_cast<E_FichaRetido*>(r.demonstrativo->ConteudoFicha("30"));
    ASSERT_TRUE(creditosImportados && retidosImportados);
    EXPECT_EQ(ordens(*creditosImportados->CreditosSelecionados()), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(ordens(*retidosImportados->RetidosSelecionados()), (std::vector<std::string>{"1", "2"}));

    // In the stored file, and unchanged by the renumbering a list form does when it opens.
    const std::string armazenado = lerBytes(r.demonstrativo->nomeArquivo());
    std::vector<std::string> registros;
    for (const auto& reg : registrosArquivo(armazenado))
        if (reg.rfind("R13A", 0) == 0)
            registros.push_back(reg.substr(10, 3));
        else if (reg.rfind("R30 ", 0) == 0)
            registros.push_back(reg.substr(4, 4));
    EXPECT_EQ(registros, (std::vector<std::string>{"001", "002", "0001", "0002"}));
    const std::string entregaImportado = gravarEntrega(*r.demonstrativo);
    S_Credito::AtribuiOrdemCredito(*creditosImportados->CreditosSelecionados());
    S_Retido::AtribuiOrdemRetidos(*retidosImportados->RetidosSelecionados());
    ASSERT_TRUE(r.demonstrativo->salvar());
    EXPECT_EQ(lerBytes(r.demonstrativo->nomeArquivo()), armazenado);
    EXPECT_EQ(gravarEntrega(*r.demonstrativo), entregaImportado);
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
