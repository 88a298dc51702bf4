// The statement entity, its construction from a key and the statement service.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/IJanelaProgresso.h"
#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "model/motor/E_FichaRetido.h"
#include "model/estrutura/E_ListaPendencias.h"
#include "model/estrutura/S_Ficha.h"
#include "statement/AmbienteDemonstrativo.h"
#include "statement/Demonstrativo.h"
#include "statement/F_Demonstrativo.h"

namespace zezav::teste {
namespace {

namespace fs = std::filesystem;

// Gives these tests a statement straight from the factory, so that building from a key is checked
// apart from servico->criar, which also works out a file name and writes the file.
class Construcao : public AmbienteDemonstrativo {
protected:
    // The factory's answer is passed on unchanged, null included, because the rejection tests
    // compare it with nullptr. A test that expects a statement has to assert it before use. The
    // caller owns the result.
    std::unique_ptr<Demonstrativo> construir(const V_DemonstrativoChave& chave) {
        return persistencia->fabricaDemonstrativo().Construir(chave);
    }
};

// Looks for a substring, so a test pins the telling part of a message and not its full wording.
// With no messages the answer is false.
bool contem(const std::vector<std::string>& textos, const std::string& trecho) {
    for (const auto& t : textos)
        if (t.find(trecho) != std::string::npos) return true;
    return false;
}

TEST_F(Construcao, MensalTemUmMesESemestralSeisEmTodoConteudo) {
    for (const auto& [chave, meses] : {std::pair{chaveDemonstrativo(), 1}, std::pair{chaveSemestral(), 6}}) {
        auto d = construir(chave);
        ASSERT_TRUE(d);
        ASSERT_TRUE(d->Meses());
        EXPECT_EQ(d->Meses()->Count(), meses);
        // Item takes a position counted from 1, while NumeroMes is the calendar month: the monthly
        // key's single month is June (6) and the semiannual key begins in January (1).
        EXPECT_EQ(d->Meses()->Item(1)->NumeroMes(), meses == 1 ? 6 : 1);
        int lojas = 0, listas = 0;
        for (const auto& e : d->Perfil()->Fichas()) {
            IConteudoValor* c = e.valor->conteudo();
            if (auto* loja = dynamic_cast<E_FichaGenericoColunas*>(c)) {
                ++lojas;
                // The month count is checked on its own because it also bounds the loop over the
                // cells below: a store sized for one month under the semiannual key would
                // otherwise pass with five months unread.
                EXPECT_EQ(loja->Meses(), meses) << e.valor->Numero();
                // A new value store reads "0,00" in every cell, never "".
                for (int m = 1; m <= loja->Meses(); ++m)
                    for (int col = 1; col <= loja->Colunas(); ++col)
                        for (int l = 1; l <= loja->Linhas(); ++l)
                            ASSERT_EQ(loja->Valores(m, col, l), "0,00") << e.valor->Numero() << " " << m << col << l;
            } else if (dynamic_cast<E_FichaCredito*>(c) || dynamic_cast<E_FichaGenColsProduto*>(c) ||
                       dynamic_cast<E_FichaRetido*>(c)) {
                ++listas;
                EXPECT_EQ(c->Meses(), meses) << e.valor->Numero();
            }
        }
        // The casts pass over content of other types without complaint, so these floors keep the
        // test from succeeding when hardly any sheet was examined.
        EXPECT_GT(lojas, 5);
        EXPECT_GT(listas, 5);
        // The classification and the flags reach sheet "01" as given.
        EXPECT_EQ(d->DadosIniciais()->QualificacaoPJ(), "1");
        EXPECT_EQ(d->DadosIniciais()->DescontoCreditosTransferidosSucedidas(), "1");
        EXPECT_EQ(d->PeriodoFinal(), chave.PeriodoFinal());
    }
}

TEST_F(Construcao, PropriedadesFicamNasFichas01E02) {
    auto d = construir(chaveDemonstrativo());
    ASSERT_TRUE(d);
    d->CNPJ("11222333000181");
    EXPECT_EQ(d->CNPJ(), "11222333000181");
    // Reading the number back through the sheet object as well shows that the setter wrote to the
    // sheet and did not keep a copy in the statement alone.
    EXPECT_EQ(d->DadosIniciais()->CNPJ(), "11222333000181");
    d->NomeEmpresarial("Comércio Ação Ltda");
    EXPECT_EQ(d->DadosCadastrais()->NomeEmpresarial(), "Comércio Ação Ltda");
    EXPECT_EQ(d->NomeEmpresarial(), "Comércio Ação Ltda");
    EXPECT_EQ(d->NomeClasse(), "Demonstrativo");

    // A period end left blank keeps the month list; the second end rebuilds it.
    auto anterior = d->Meses();
    d->PeriodoFinal("");
    EXPECT_EQ(d->Meses(), anterior);
    // The end is still blank here, so the new start has no complete period to work with and the
    // same list object stays in place. The six months from July to December appear when the end is
    // given as well.
    d->PeriodoInicial("20090701");
    EXPECT_EQ(d->Meses(), anterior);
    d->PeriodoFinal("20091231");
    ASSERT_EQ(d->Meses()->Count(), 6);
    EXPECT_EQ(d->Meses()->Item(1)->NumeroMes(), 7);
    EXPECT_EQ(d->Meses()->Item(6)->NumeroMes(), 12);
    d->PeriodoInicial("20090715");
    d->PeriodoFinal("20090720");
    // Both dates lie within July, and a month that is covered in part still counts as one whole
    // month.
    EXPECT_EQ(d->Meses()->Count(), 1);
}

TEST_F(Construcao, CarregandoChegaATodoConteudoEFecharGuardaNomeEMeses) {
    auto d = construir(chaveDemonstrativo());
    ASSERT_TRUE(d);
    d->Carregando(true);
    for (const auto& e : d->Perfil()->Fichas()) EXPECT_TRUE(e.valor->conteudo()->Carregando()) << e.valor->Numero();
    d->Carregando(false);
    // The flag has to be withdrawn from the same sheets it reached, or a sheet would go on
    // behaving as if a load were under way.
    for (const auto& e : d->Perfil()->Fichas()) EXPECT_FALSE(e.valor->conteudo()->Carregando());

    // The name is set before liberar because it is one of the two things that must outlive it; the
    // month list is the other.
    d->nomeArquivo("x.DEM");
    d->liberar();
    EXPECT_EQ(d->nomeArquivo(), "x.DEM");
    EXPECT_TRUE(d->Meses());
    EXPECT_EQ(d->Perfil(), nullptr);
    // The number lives in a sheet that liberar has let go, so the getter throws instead of
    // returning an empty text that would look like a blank field. ConteudoFicha, by contrast,
    // answers null.
    EXPECT_THROW(d->CNPJ(), ErroDemonstrativo);
    EXPECT_EQ(d->ConteudoFicha("01"), nullptr);
}

TEST_F(Construcao, OuvintesPropagamNaFichaEEntreFichas) {
    auto d = construir(chaveDemonstrativo());
    ASSERT_TRUE(d);
    auto* f06a = dynamic_cast<E_FichaGenericoColunas*>(d->ConteudoFicha("06A"));
    ASSERT_NE(f06a, nullptr);
    // Starting from false means that the assertion below holds just when the write itself reports
    // success.
    bool ok = false;
    f06a->Valores(1, 1, 1, "100,00", ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(f06a->Valores(1, 1, 14), "100,00");  // line 14 adds lines 01 to 13
}

TEST_F(Construcao, EnquadramentoIncompletoOuPeriodoInvalidoNaoMontaDemonstrativo) {
    struct Caso {
        const char* descricao;
        // A pointer to the setter lets each row alter one field of an otherwise valid key, so the
        // refusal can be put down to that field. The parameter type picks the setter over the
        // getter of the same name.
        void (V_DemonstrativoChave::*campo)(std::string);
        std::string valor;
        std::string trecho;  // of the message shown
    };
    // The period rows are built around a start of 20090601: 20090531 is the day before it, and
    // 20100630 comes after it but in another year. The entity row uses a single space, so blank
    // text must be refused like empty text.
    const std::vector<Caso> casos{
        {"qualificação vazia", &V_DemonstrativoChave::QualificacaoPJ, "", "004"},
        {"regime não numérico", &V_DemonstrativoChave::RegimeApuracao, "X", "004"},
        {"entidade em branco", &V_DemonstrativoChave::TipoEntidade, " ", "004"},
        {"opção vazia", &V_DemonstrativoChave::AdicaoContribuicaoDiferida, "", "Adição de Contribuição"},
        {"fim do período vazio", &V_DemonstrativoChave::PeriodoFinal, "", "20090601"},
        {"fim antes do início", &V_DemonstrativoChave::PeriodoFinal, "20090531", "20090531"},
        {"período em dois anos", &V_DemonstrativoChave::PeriodoFinal, "20100630", "20100630"},
    };
    for (const auto& c : casos) {
        auto chave = chaveDemonstrativo();
        (chave.*c.campo)(c.valor);
        EXPECT_EQ(construir(chave), nullptr) << c.descricao;
        // All rows share one fixture, yet each expects exactly one message: mensagens() hands over
        // what was shown since it was last read, so the count does not grow from row to row.
        auto m = mensagens();
        ASSERT_EQ(m.size(), 1u) << c.descricao;
        // Rows marked "004" are held to the number of messages alone; for the others the message
        // must also contain the given text.
        if (c.trecho != "004") {
            EXPECT_NE(m[0].find(c.trecho), std::string::npos) << c.descricao << ": " << m[0];
        }
    }
}

TEST_F(Construcao, ClassificacaoSemPerfilAvisaENaoMonta) {
    auto chave = chaveDemonstrativo();
    chave.QualificacaoPJ("1");
    chave.RegimeApuracao("0");  // no general-company profile without a regime
    // Unlike the cases above, the key has its fields filled with numbers; it is their combination
    // that matches no profile.
    EXPECT_EQ(construir(chave), nullptr);
    EXPECT_TRUE(contem(mensagens(), "Não existe perfil definido"));
}

// ---------------------------------------------------------------- the statement service

using Servico = AmbienteDemonstrativo;

TEST_F(Servico, CriarGravaArquivoComNomeDaChaveEValoresZerados) {
    auto chave = chaveDemonstrativo();
    auto d = servico->criar(chave);
    ASSERT_TRUE(d);
    // The name contains the key's CNPJ and month. At the end of the test demonstrativoArmazenado
    // must arrive at the same path from the key alone, so both have to build names the same way.
    const std::string esperado = pastaArmazenados() + "VERIRUZ-11222333000181-1-200906-NORMAL-2.DEM";
    EXPECT_EQ(d->nomeArquivo(), esperado);
    EXPECT_TRUE(fs::is_regular_file(esperado));
    EXPECT_EQ(d->NomeEmpresarial(), "");
    EXPECT_EQ(d->Tipo(), "0");
    EXPECT_EQ(d->CNPJ(), "11222333000181");
    EXPECT_EQ(d->MesAno(), "200906");
    EXPECT_TRUE(mensagens().empty());

    // Opening the file again makes the zero below come from what was stored, not from the object
    // that criar returned.
    auto aberto = servico->obtemDemonstrativo(esperado);
    ASSERT_TRUE(aberto);
    auto* f06a = dynamic_cast<E_FichaGenericoColunas*>(aberto->ConteudoFicha("06A"));
    ASSERT_NE(f06a, nullptr);
    EXPECT_EQ(f06a->Valores(1, 3, 33), "0,00");
    std::string nome;
    EXPECT_TRUE(servico->demonstrativoArmazenado(chave, nome));
    EXPECT_EQ(nome, esperado);
}

TEST_F(Servico, CriarSemNomeOuSemGravacaoNaoDevolveDemonstrativo) {
    auto chave = chaveDemonstrativo();
    chave.SituacaoEspecial("9");  // no such special situation: no name
    chave.DataSituacaoEspecial("20090610");
    EXPECT_EQ(servico->criar(chave), nullptr);
    EXPECT_TRUE(contem(mensagens(), "nome do arquivo"));
    // The name is settled before anything is written, so a key without a name leaves no file
    // behind.
    EXPECT_TRUE(fs::is_empty(pastaArmazenados()));

    // The folder of stored statements cannot hold the file: the user cancels the retry.
    fs::remove_all(pastaArmazenados());
    // A plain file now occupies the folder's name, so the folder can neither receive the statement
    // nor be created again.
    teste::gravarBytes(programa.pasta() / "Demonstrativos", "não é pasta");
    // The queued answers end the retries. The test does not fix how many of them are used, just
    // that criar returns null and some message was shown.
    caixa->respostas = {Botao::cCANCELAR, Botao::cCANCELAR, Botao::cCANCELAR};
    EXPECT_EQ(servico->criar(chaveDemonstrativo()), nullptr);
    EXPECT_FALSE(mensagens().empty());
}

TEST_F(Servico, NomesDeExibicaoEConstantes) {
    EXPECT_EQ(S_Demonstrativo::obterTipoDemonstrativoPorID("0"), "Original");
    EXPECT_EQ(S_Demonstrativo::obterTipoDemonstrativoPorID("1"), "Retificador");
    // Codes are compared as exact text: the leading space in " 0" is not trimmed, and an unknown
    // code gives an empty name, not an error.
    for (auto t : {"2", "", " 0"}) EXPECT_EQ(S_Demonstrativo::obterTipoDemonstrativoPorID(t), "") << t;
    EXPECT_EQ(S_Demonstrativo::obterPeriodicidadePorID("1"), "Mensal");
    EXPECT_EQ(S_Demonstrativo::obterPeriodicidadePorID("2"), "Semestral");
    EXPECT_EQ(S_Demonstrativo::obterPeriodicidadePorID("3"), "");
    EXPECT_EQ(S_Demonstrativo::obtemRegimeApuracaoPorCodigo("1"), "Regime Não-Cumulativo");
    EXPECT_EQ(S_Demonstrativo::obtemRegimeApuracaoPorCodigo("2"), "Regime Não-Cumulativo e Cumulativo");
    EXPECT_EQ(S_Demonstrativo::obtemRegimeApuracaoPorCodigo("3"), "Regime Cumulativo");
    EXPECT_EQ(S_Demonstrativo::obtemRegimeApuracaoPorCodigo("03"), "");
    // The constant is a number while keys and lookups use text, so both forms are pinned: 3 turns
    // into "3", the code that reads "Regime Cumulativo" above.
    static_assert(S_Demonstrativo::cREGIME_CUMULATIVO == 3);
    EXPECT_EQ(std::to_string(S_Demonstrativo::cREGIME_CUMULATIVO), "3");
    EXPECT_EQ(S_Demonstrativo::cSIM, "1");
    EXPECT_EQ(S_Demonstrativo::cNAO, "2");
    EXPECT_EQ(S_Demonstrativo::cNAO_INFORMADO, "0");
    EXPECT_EQ(S_Demonstrativo::cERRO_ARQUIVO_DEMONSTRATIVO_EXISTENTE_NA_UNIDADE, -4);
}

TEST_F(Servico, ListasPorTipoEEnquadramentos) {
    EXPECT_EQ(servico->obtemVisaoListaDemonstrativos(0, "", false, ""), nullptr);
    EXPECT_EQ(servico->obtemVisaoListaDemonstrativos(5, "", false, ""), nullptr);
    // A known list type with nothing stored gives an empty list, whereas an unknown type gives
    // null, so callers have to tell the two apart.
    auto vazia = servico->obtemVisaoListaDemonstrativos(S_Demonstrativo::cTipoListaDemonstrativoArmazenado, "", false, "");
    ASSERT_TRUE(vazia);
    EXPECT_EQ(vazia->Count(), 0);
    EXPECT_FALSE(servico->existeAlgumDemonstrativoArmazenado());

    auto a = servico->obtemEnquadramentoPorChave("6", "8");
    ASSERT_TRUE(a);
    // The second request must return the same object, not an equal copy.
    EXPECT_EQ(a, servico->obtemEnquadramentoPorChave("6", "8"));
    EXPECT_EQ(servico->obtemEnquadramentoPorChave("6", "99"), nullptr);
    EXPECT_EQ(servico->obtemEnquadramentoPorChave("06", "8"), nullptr);  // exact comparison
}

TEST_F(Servico, DescricaoDoDemonstrativoListado) {
    V_DemonstrativoLista l;
    l.NomeEmpresarial("  EMPRESA ALFA  ");
    l.CNPJ("11222333000181");
    l.MesAno("200906");
    l.Tipo("0");
    l.SituacaoEspecial("0");
    // Follows each field into the text: the padding around the name is trimmed, the CNPJ gets its
    // mask, 200906 becomes 06/2009 and type "0" becomes Original. Situation "0" adds no line of
    // its own.
    EXPECT_EQ(servico->montarDescricaoDemonstrativo(l),
              "EMPRESA ALFA - CNPJ: 11.222.333/0001-81, 06/2009, Original\r\n\r\n");
    l.SituacaoEspecial("5");
    l.DataSituacaoEspecial("20090615");
    const std::string d = servico->montarDescricaoDemonstrativo(l);
    EXPECT_NE(d.find("\r\n"), std::string::npos);
    EXPECT_NE(d.find(" em 15/06/2009\r\n\r\n"), std::string::npos) << d;
}

// Counts its calls and answers with a fresh empty list, so the test can see that the service
// forwards the call and hands back both the result and the list.
struct VerificacaoFalsa : IVerificacaoDemonstrativo {
    int chamadas = 0;
    ResultadoVerificacao verificarPendencias(Demonstrativo&, IJanelaProgresso&,
                                             std::shared_ptr<E_ListaPendencias>& lista) override {
        ++chamadas;
        lista = std::make_shared<E_ListaPendencias>();
        return ResultadoVerificacao::SemPendencias;
    }
};

TEST_F(Servico, PortasDasCamadasSuperiores) {
    auto d = persistencia->fabricaDemonstrativo().Construir(chaveDemonstrativo());
    ASSERT_TRUE(d);
    JanelaProgressoNula progresso;
    std::shared_ptr<E_ListaPendencias> lista;
    // Without its layer the operation fails and says so; it never reports success, nor hands
    // out a list that would read as clean.
    lista = std::make_shared<E_ListaPendencias>();
    EXPECT_EQ(servico->verificarPendencias(*d, progresso, lista), ResultadoVerificacao::Falhou);
    EXPECT_FALSE(lista);
    EXPECT_FALSE(mensagens().empty());
    Colecao<std::shared_ptr<E_Parametros>> parametros;
    EXPECT_FALSE(servico->gravarArquivoEntregaZOV("a.DEM", "b.DEC", progresso, parametros));
    EXPECT_EQ(servico->obtemVisaoListaDemonstrativos(S_Demonstrativo::cTipoListaDemonstrativoGravadoEntregaZOV, "/tmp",
                                                     false, ""),
              nullptr);
    // The messages of verificarPendencias were taken by the previous read, so these two belong to
    // the delivery file and the delivered list, one each.
    EXPECT_EQ(mensagens().size(), 2u);

    // The test keeps its own shared pointer so that it can still read the call count after handing
    // the object to the service.
    auto verificacao = std::make_shared<VerificacaoFalsa>();
    servico->Verificacao(verificacao);
    EXPECT_EQ(servico->verificarPendencias(*d, progresso, lista), ResultadoVerificacao::SemPendencias);
    EXPECT_EQ(verificacao->chamadas, 1);
    EXPECT_TRUE(lista);
}

}  // namespace
}  // namespace zezav::teste
