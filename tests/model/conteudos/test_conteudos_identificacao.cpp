// Contents of the identification sheets "01", "02" and "03": texts that the stored record can
// hold unchanged are kept, any other is refused and the field keeps its text.

#include <gtest/gtest.h>

#include <string>

#include "model/estrutura/ConteudoFicha.h"
#include "model/estrutura/E_FichaIdentificacao.h"

namespace zezav::teste {
namespace {

std::string repetir(const std::string& s, std::size_t n) {
    std::string r;
    for (std::size_t i = 0; i < n; ++i) r += s;
    return r;
}

// Every field of a content class: empty in a new content, takes a text of its full width
// (accented letters counted as one character each), refuses one character more, a character
// the code page lacks and a line break, and keeps its text on a refusal.
template <class Conteudo>
void conferirCampos(std::size_t quantidade) {
    Conteudo c;
    ASSERT_EQ(Conteudo::campos().size(), quantidade);
    for (const auto& campo : Conteudo::campos()) {
        SCOPED_TRACE(std::string(campo.nome));
        EXPECT_EQ((c.*campo.ler)(), "");
        const std::string cheio = repetir("Ç", campo.largura);
        EXPECT_TRUE((c.*campo.gravar)(cheio));
        EXPECT_EQ((c.*campo.ler)(), cheio);
        EXPECT_FALSE((c.*campo.gravar)(cheio + "A"));
        EXPECT_FALSE((c.*campo.gravar)("\xe2\x82\xac\xc5\x81"));  // "€" is in the code page, "Ł" is not
        EXPECT_FALSE((c.*campo.gravar)("1\n"));
        EXPECT_FALSE((c.*campo.gravar)("\xc3"));  // a broken UTF-8 sequence
        EXPECT_EQ((c.*campo.ler)(), cheio);
        EXPECT_TRUE((c.*campo.gravar)(""));
        EXPECT_EQ((c.*campo.ler)(), "");
    }
    EXPECT_TRUE(c.fichaEstaPreenchida());  // also with every field empty
    EXPECT_FALSE(c.Carregando());
    c.Carregando(true);
    EXPECT_TRUE(c.Carregando());
    c.fechar();
}

TEST(Identificacao, CamposDosTresConteudos) {
    conferirCampos<E_FichaDadosIniciais>(27);
    conferirCampos<E_FichaDadosCadastrais>(19);
    conferirCampos<E_FichaDadosRepresResp>(18);
}

TEST(Identificacao, LargurasDosRegistros) {
    struct Caso {
        const char* campo;
        std::size_t largura;
    };
    const Caso iniciais[] = {{"CNPJ", 14}, {"Periodicidade", 1}, {"MesAno", 6}, {"SituacaoEspecial", 2},
                             {"DataSituacaoEspecial", 8}, {"NumeroReciboRetificador", 10},
                             {"MetodoDeterminacaoCreditos", 1}, {"QualificacaoPJ", 2}, {"TipoEntidade", 2},
                             {"DescontoCreditosTransferidosSucedidas", 1}, {"DataInclusao", 8}};
    for (const auto& c : iniciais) {
        auto* campo = procurarCampo(E_FichaDadosIniciais::campos(), c.campo);
        ASSERT_TRUE(campo) << c.campo;
        EXPECT_EQ(campo->largura, c.largura) << c.campo;
    }
    const Caso cadastrais[] = {{"NomeEmpresarial", 150}, {"NaturezaJuridica", 4}, {"AtividadeEconomica", 7},
                               {"TipoLogradouro", 20},   {"Numero", 6},            {"CEP", 8},
                               {"CaixaPostal", 6},       {"CorreioEletronico", 115}};
    for (const auto& c : cadastrais) {
        auto* campo = procurarCampo(E_FichaDadosCadastrais::campos(), c.campo);
        ASSERT_TRUE(campo) << c.campo;
        EXPECT_EQ(campo->largura, c.largura) << c.campo;
    }
    const Caso repres[] = {{"NomeRepresentante", 150}, {"CPFRepresentante", 11}, {"RamalRepresentante", 5},
                           {"CorrreioEletronicoRepresentante", 115}, {"CRCResponsavel", 15},
                           {"UFCRCResponsavel", 2}, {"CorrreioEletronicoResponsavel", 115}};
    for (const auto& c : repres) {
        auto* campo = procurarCampo(E_FichaDadosRepresResp::campos(), c.campo);
        ASSERT_TRUE(campo) << c.campo;
        EXPECT_EQ(campo->largura, c.largura) << c.campo;
    }
    // The e-mail properties answer only with three r.
    EXPECT_EQ(procurarCampo(E_FichaDadosRepresResp::campos(), "CorreioEletronicoRepresentante"), nullptr);
    EXPECT_EQ(procurarCampo(E_FichaDadosRepresResp::campos(), "CorreioEletronicoResponsavel"), nullptr);
}

TEST(Identificacao, TextosGuardadosComoVieram) {
    E_FichaDadosCadastrais c;
    // No trimming, no change of case: the content stores what it is given.
    EXPECT_TRUE(c.NomeEmpresarial("  Açúcar & Álcool Ltda. "));
    EXPECT_EQ(c.NomeEmpresarial(), "  Açúcar & Álcool Ltda. ");
    EXPECT_TRUE(c.TipoLogradouro(std::string(20, ' ')));
    EXPECT_TRUE(c.NomeEmpresarial("açúcar & álcool ltda."));
    EXPECT_EQ(c.NomeEmpresarial(), "açúcar & álcool ltda.");
    // Characters of the code page's upper half pass; a tab is a control character.
    EXPECT_TRUE(c.CorreioEletronico("contato@exemplo.com.br \xe2\x80\x93 \xc2\xba"));
    EXPECT_FALSE(c.Complemento("sala\t3"));

    E_FichaDadosIniciais i;
    EXPECT_TRUE(i.Tipo("0"));
    EXPECT_FALSE(i.Tipo("10"));
    EXPECT_EQ(i.Tipo(), "0");
    EXPECT_TRUE(i.NumeroReciboRetificador("0000000000"));
    EXPECT_FALSE(i.NumeroReciboRetificador("123456789012"));  // the two check digits are not kept
    EXPECT_EQ(i.NumeroReciboRetificador(), "0000000000");
}

TEST(Identificacao, FabricaDeConteudos) {
    EXPECT_TRUE(dynamic_cast<E_FichaDadosIniciais*>(construirConteudoFicha("01").get()));
    EXPECT_TRUE(dynamic_cast<E_FichaDadosCadastrais*>(construirConteudoFicha("02").get()));
    EXPECT_TRUE(dynamic_cast<E_FichaDadosRepresResp*>(construirConteudoFicha("03").get()));
}

}  // namespace
}  // namespace zezav::teste
