// The new-statement dialog's rules without its window: classification outcomes, the OK button,
// the field checks, the period end, the key and the cascades between the boxes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/MascaraCampo.h"
#include "core/S_Mensagem.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "reference/S_Meses.h"
#include "shell/ModeloNovoDemonstrativo.h"
#include "statement/V_DemonstrativoChave.h"

namespace {

using namespace zezav;
using C = ControleNovo;

constexpr int cMARCO = 2, cFEVEREIRO = 1, cABRIL = 3;  // positions in the month list
constexpr int c2008 = 0, c2009 = 1;                     // positions in the year list
const std::string cCNPJ = "11222333000181";

// Positions of the qualifications and entity types in the shipped tables' order.
int qualificacao(int codigo) { return codigo - 1; }
int entidade(int qualificacao, int codigo) {
    if (qualificacao == 5) return codigo - 1;            // 1, 2, 3, 4
    return codigo == 4 ? 9 : codigo - 5;                 // 5 .. 13, then 4
}

class NovoDemonstrativo : public testing::Test {
protected:
    NovoDemonstrativo() {
        mensagem->CaixaMensagem(caixa);
        m.carregar();
    }

    // The four key fields, CNPJ first; the month is chosen last, after another one, so that
    // every choice below the key fields starts over.
    void chave(int mes = cMARCO, int ano = c2009, const std::string& cnpj = cCNPJ) {
        m.alteraCNPJ(cnpj);
        m.escolheOpcao(C::optMensal);
        m.escolheLista(C::cboAnoApuracao, ano);
        m.escolheLista(C::cboMes, (mes + 1) % 12);
        m.escolheLista(C::cboMes, mes);
    }
    // A typed date: the field takes the focus, the digits are typed, the field is left.
    bool digitar(C campo, const std::string& valor, C destino = C::cmdOK) {
        m.entraCampo(campo);
        m.alteraData(campo, valor);
        return m.saiCampo(campo, destino);
    }
    // The message codes shown since the last call.
    std::vector<std::string> codigos() {
        static const char* todos[] = {"000020", "000030", "000035", "000040", "000050", "000060", "000070",
                                      "000080", "000085", "000090", "000100", "000120", "000130", "000140",
                                      "000150", "000160", "000165"};
        std::vector<std::string> r;
        for (const auto& e : caixa->exibidas) {
            std::string achado = "?";
            for (const char* c : todos) {
                // A text with a parameter is known by what comes before it.
                const std::string modelo = mensagem->obtemTextoMensagemErro(c);
                const std::string prefixo = modelo.substr(0, modelo.find("#1"));
                if (e.texto == modelo || (prefixo.size() < modelo.size() && e.texto.rfind(prefixo, 0) == 0)) achado = c;
            }
            r.push_back(achado);
        }
        caixa->exibidas.clear();
        return r;
    }
    bool habilitado(C c) const { return m.estado(c).habilitado; }
    bool marcado(C c) const { return m.estado(c).marcado; }

    teste::ProgramaDistribuido programa;
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    std::shared_ptr<S_Mensagem> mensagem = std::make_shared<S_Mensagem>();
    std::shared_ptr<S_Calendario> calendario = std::make_shared<S_Calendario>();
    std::shared_ptr<S_Meses> meses = std::make_shared<S_Meses>();
    // The statement the existence test finds: its CNPJ, or none.
    std::optional<std::string> existente;
    ModeloNovoDemonstrativo::ExisteDemonstrativo existe() {
        return [this](const V_DemonstrativoChave&, std::string& cnpj) {
            if (!existente) return false;
            cnpj = *existente;
            return true;
        };
    }
    ModeloNovoDemonstrativo m{std::make_shared<S_CNPJ>(), calendario, meses, mensagem, existe()};
};

TEST_F(NovoDemonstrativo, CargaEEtapaCompacta) {
    EXPECT_EQ(m.etapa(), 1);
    EXPECT_EQ(m.itens(C::cboMes).size(), 12u);
    EXPECT_EQ(m.itens(C::cboMes)[cMARCO].texto, "Março");
    EXPECT_EQ(m.itens(C::cboAnoApuracao).front().texto, "2008");
    EXPECT_EQ(m.itens(C::cboAnoApuracao).back().texto, "2012");
    EXPECT_EQ(m.itens(C::cboSituacaoEspecial).size(), 6u);
    EXPECT_EQ(m.itens(C::cboQualificacaoPJ).size(), 6u);
    EXPECT_FALSE(habilitado(C::cmdOK));
    EXPECT_FALSE(habilitado(C::cboQualificacaoPJ));
    EXPECT_FALSE(m.estado(C::picPeriodo).visivel);
    EXPECT_TRUE(habilitado(C::cmdCancelar));
}

TEST_F(NovoDemonstrativo, CresceNoUltimoDosQuatroCamposEmQualquerOrdem) {
    m.escolheLista(C::cboAnoApuracao, c2008);
    m.escolheLista(C::cboMes, cFEVEREIRO);
    m.escolheOpcao(C::optSemestral);
    EXPECT_EQ(m.etapa(), 1);
    m.alteraCNPJ("1122233300018");
    EXPECT_EQ(m.etapa(), 1);
    m.alteraCNPJ(cCNPJ);
    EXPECT_EQ(m.etapa(), 2);
    EXPECT_TRUE(m.estado(C::picPeriodo).visivel);
    EXPECT_TRUE(habilitado(C::cboQualificacaoPJ));
    EXPECT_TRUE(habilitado(C::chkSituacaoEspecial));
    EXPECT_EQ(m.focoSolicitado(), C::tdbmPeriodoInicial);
    EXPECT_EQ(m.texto(C::tdbmPeriodoInicial), "01/02/2008");
    EXPECT_EQ(m.texto(C::tdbmPeriodoFinal), "29/02/2008");
    EXPECT_TRUE(codigos().empty());
}

TEST_F(NovoDemonstrativo, FimDoPeriodoPeloMes) {
    struct Caso {
        int mes, ano;
        const char* fim;
    };
    for (auto c : {Caso{cFEVEREIRO, c2008, "29022008"}, Caso{cFEVEREIRO, c2009, "28022009"},
                   Caso{cABRIL, c2009, "30042009"}, Caso{cMARCO, c2009, "31032009"}}) {
        chave(c.mes, c.ano);
        EXPECT_EQ(m.estado(C::tdbmPeriodoFinal).valor, c.fim);
        EXPECT_EQ(m.calculaPeriodoFinal(), c.fim);
    }
}

TEST_F(NovoDemonstrativo, CnpjInvalido) {
    m.escolheOpcao(C::optMensal);
    m.escolheLista(C::cboMes, cMARCO);
    m.escolheLista(C::cboAnoApuracao, c2009);
    // Checked at the fourteenth digit: wrong check digits open nothing.
    m.alteraCNPJ("11222333000182");
    EXPECT_EQ(codigos(), std::vector<std::string>{"000020"});
    EXPECT_EQ(m.etapa(), 1);
    // Thirteen digits: nothing while typing, 000020 and the focus back on leaving.
    m.alteraCNPJ("1122233300018");
    EXPECT_TRUE(codigos().empty());
    EXPECT_FALSE(m.saiCampo(C::tdbmNumeroCNPJ, C::cboMes));
    EXPECT_EQ(codigos(), std::vector<std::string>{"000020"});
    EXPECT_EQ(m.focoSolicitado(), C::tdbmNumeroCNPJ);
    EXPECT_EQ(m.estado(C::tdbmNumeroCNPJ).valor, "1122233300018");  // what was typed stays
    // Towards Cancel nothing is checked.
    EXPECT_TRUE(m.saiCampo(C::tdbmNumeroCNPJ, C::cmdCancelar));
    EXPECT_TRUE(codigos().empty());
    // An empty CNPJ passes.
    m.alteraCNPJ("");
    EXPECT_TRUE(m.saiCampo(C::tdbmNumeroCNPJ, C::cboMes));
    EXPECT_TRUE(codigos().empty());
}

// Each row: the enabled state of the classification controls after the qualification and,
// where it has entity types, the entity type.
TEST_F(NovoDemonstrativo, ResultadoPorQualificacao) {
    struct Caso {
        const char* nome;
        int qualificacao;
        int entidade;  // 0: none chosen
        bool tipoEntidade, regime, contribuinte, substituto, creditos, simples, desenquadramento;
    };
    const std::vector<Caso> casos = {
        {"geral", 1, 0, false, true, true, true, true, true, false},
        {"corretora", 2, 0, false, false, false, false, true, true, false},
        {"sistema financeiro", 3, 0, false, false, false, false, true, true, false},
        {"seguradora", 4, 0, false, false, false, false, true, true, false},
        {"imune, antes do tipo", 5, 0, true, false, true, true, true, false, true},
        {"imune com tipo", 5, 2, true, false, true, true, true, false, true},
        {"isenta, antes do tipo", 6, 0, true, false, false, false, false, false, true},
        {"isenta, previdência aberta", 6, 7, true, false, false, false, true, false, true},
        {"isenta, previdência fechada", 6, 8, true, false, false, false, true, false, true},
        {"isenta, poupança e empréstimo", 6, 13, true, false, false, false, true, false, true},
        {"isenta, outro tipo", 6, 9, true, true, true, true, true, false, true},
        {"isenta, outras entidades", 6, 4, true, true, true, true, true, false, true},
    };
    for (const auto& c : casos) {
        chave();
        m.escolheLista(C::cboQualificacaoPJ, qualificacao(c.qualificacao));
        if (c.entidade) m.escolheLista(C::cboTipoEntidade, entidade(c.qualificacao, c.entidade));
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(habilitado(C::cboTipoEntidade), c.tipoEntidade);
        EXPECT_EQ(habilitado(C::lblTipoEntidade), c.tipoEntidade);
        EXPECT_EQ(habilitado(C::fraRegimeApuracaoPisCofins), c.regime);
        for (C o : {C::optNaoCumulativo, C::optNaoCumulativoCumulativo, C::optCumulativo})
            EXPECT_EQ(habilitado(o), c.regime);
        EXPECT_FALSE(habilitado(C::chkRegimeApuracaoCreditosImportacao));  // only a regime choice opens it
        EXPECT_EQ(habilitado(C::fraApuracaoPisCofins), c.contribuinte);
        EXPECT_EQ(habilitado(C::chkAliquotasDiferenciadasContribuinte), c.contribuinte);
        EXPECT_EQ(habilitado(C::chkAliquotasUnidadeProdutoContribuinte), c.contribuinte);
        EXPECT_EQ(habilitado(C::chkAliquotasDiferenciadasSubstituto), c.substituto);
        EXPECT_EQ(habilitado(C::chkAliquotasUnidadeProdutoSubstituto), c.substituto);
        EXPECT_EQ(habilitado(C::fraCreditos), c.creditos);
        EXPECT_EQ(habilitado(C::chkDescontoCreditosSucedidas), c.creditos);
        EXPECT_EQ(habilitado(C::chkSimples), c.simples);
        EXPECT_EQ(habilitado(C::chkDesenquadramento), c.desenquadramento);
        EXPECT_TRUE(habilitado(C::chkSituacaoEspecial));
    }
}

TEST_F(NovoDemonstrativo, DesenquadravelComAno) {
    chave(cMARCO, 2);  // 2010
    m.escolheLista(C::cboQualificacaoPJ, qualificacao(6));
    EXPECT_EQ(m.estado(C::chkDesenquadramento).legenda, "Desenquadramento em 2010");
    EXPECT_EQ(m.estado(C::chkDesenquadramento).larguraTwips, ModeloNovoDemonstrativo::cLARGURA_DESENQUADRAMENTO_ANO);
    // A new year rewrites the caption and closes the box until a qualification is chosen again.
    m.escolheLista(C::cboAnoApuracao, 3);
    EXPECT_EQ(m.estado(C::chkDesenquadramento).legenda, "Desenquadramento em 2011");
    EXPECT_FALSE(habilitado(C::chkDesenquadramento));
    EXPECT_EQ(m.estado(C::cboQualificacaoPJ).escolha, -1);
    m.escolheLista(C::cboQualificacaoPJ, qualificacao(1));
    EXPECT_EQ(m.estado(C::chkDesenquadramento).legenda, "Desenquadramento");
    EXPECT_EQ(m.estado(C::chkDesenquadramento).larguraTwips, ModeloNovoDemonstrativo::cLARGURA_DESENQUADRAMENTO);
}

TEST_F(NovoDemonstrativo, PaginaAbaixoEscolheOUltimo) {
    chave();
    m.teclaPagina(C::cboQualificacaoPJ, true);
    EXPECT_EQ(m.texto(C::cboQualificacaoPJ), "Entidade Isenta do IRPJ");
    EXPECT_TRUE(habilitado(C::cboTipoEntidade));  // R2 ran for it
    m.teclaPagina(C::cboTipoEntidade, false);
    EXPECT_EQ(m.texto(C::cboTipoEntidade), "Associação Civil");
    m.teclaPagina(C::cboQualificacaoPJ, false);
    EXPECT_EQ(m.texto(C::cboQualificacaoPJ), "Pessoa Jurídica em Geral");
    EXPECT_FALSE(habilitado(C::cboTipoEntidade));
}

TEST_F(NovoDemonstrativo, CascatasEntreAsCaixas) {
    chave();
    m.escolheLista(C::cboQualificacaoPJ, qualificacao(6));
    m.escolheLista(C::cboTipoEntidade, entidade(6, 5));
    // Exclusion and special situation shut each other.
    m.marca(C::chkSituacaoEspecial, true);
    m.escolheLista(C::cboSituacaoEspecial, 0);
    EXPECT_TRUE(habilitado(C::fraSituacaoEspecial));
    EXPECT_TRUE(m.estado(C::lblEvento).realcado);
    EXPECT_EQ(m.texto(C::tdbmDataSituacaoEspecial), "  /  /2009");
    m.marca(C::chkDesenquadramento, true);
    EXPECT_FALSE(marcado(C::chkSituacaoEspecial));
    EXPECT_FALSE(habilitado(C::fraSituacaoEspecial));
    EXPECT_EQ(m.estado(C::cboSituacaoEspecial).escolha, -1);
    EXPECT_FALSE(m.estado(C::lblEvento).realcado);
    EXPECT_TRUE(m.estado(C::tdbmDataDesenquadramento).visivel);
    EXPECT_EQ(m.texto(C::tdbmDataDesenquadramento), "  /  /2009");
    m.marca(C::chkSituacaoEspecial, true);
    EXPECT_FALSE(marcado(C::chkDesenquadramento));
    EXPECT_FALSE(m.estado(C::tdbmDataDesenquadramento).visivel);
    EXPECT_FALSE(m.estado(C::lblDataDesenquadramento).visivel);

    // General legal entity: the special situation closes Simples; unchecked, Simples opens unticked.
    chave();
    m.escolheLista(C::cboQualificacaoPJ, qualificacao(1));
    m.marca(C::chkSimples, true);
    EXPECT_TRUE(m.estado(C::tdbmDataInclusaoSimples).visivel);
    m.marca(C::chkSituacaoEspecial, true);
    EXPECT_FALSE(marcado(C::chkSimples));
    EXPECT_FALSE(habilitado(C::chkSimples));
    EXPECT_FALSE(m.estado(C::tdbmDataInclusaoSimples).visivel);
    m.marca(C::chkSituacaoEspecial, false);
    EXPECT_TRUE(habilitado(C::chkSimples));
    EXPECT_FALSE(marcado(C::chkSimples));

    // A regime choice unticks the substitute boxes; Cumulativo closes the import credits.
    m.marca(C::chkAliquotasDiferenciadasSubstituto, true);
    m.escolheOpcao(C::optNaoCumulativo);
    EXPECT_FALSE(marcado(C::chkAliquotasDiferenciadasSubstituto));
    EXPECT_TRUE(habilitado(C::chkAliquotasDiferenciadasSubstituto));
    EXPECT_TRUE(habilitado(C::chkRegimeApuracaoCreditosImportacao));
    m.marca(C::chkRegimeApuracaoCreditosImportacao, true);
    m.escolheOpcao(C::optCumulativo);
    EXPECT_FALSE(marcado(C::chkRegimeApuracaoCreditosImportacao));
    EXPECT_FALSE(habilitado(C::chkRegimeApuracaoCreditosImportacao));
    EXPECT_FALSE(marcado(C::optNaoCumulativo));

    // Entity type 8, then another: regime and rates open.
    chave();
    m.escolheLista(C::cboQualificacaoPJ, qualificacao(6));
    m.escolheLista(C::cboTipoEntidade, entidade(6, 8));
    EXPECT_FALSE(habilitado(C::fraRegimeApuracaoPisCofins));
    EXPECT_TRUE(habilitado(C::fraCreditos));
    m.escolheLista(C::cboTipoEntidade, entidade(6, 10));
    EXPECT_TRUE(habilitado(C::fraRegimeApuracaoPisCofins));
    EXPECT_TRUE(habilitado(C::chkAliquotasUnidadeProdutoSubstituto));

    // A new month clears every choice below the key fields and sets the period again.
    m.escolheOpcao(C::optNaoCumulativoCumulativo);
    m.marca(C::chkAdicaoContribuicaoDiferida, true);
    m.escolheLista(C::cboMes, cABRIL);
    EXPECT_EQ(m.estado(C::cboQualificacaoPJ).escolha, -1);
    EXPECT_FALSE(marcado(C::optNaoCumulativoCumulativo));
    EXPECT_FALSE(marcado(C::chkAdicaoContribuicaoDiferida));
    EXPECT_FALSE(habilitado(C::chkAdicaoContribuicaoDiferida));
    EXPECT_EQ(m.texto(C::tdbmPeriodoInicial), "01/04/2009");
    EXPECT_EQ(m.texto(C::tdbmPeriodoFinal), "30/04/2009");
}

TEST_F(NovoDemonstrativo, DatasEOFimDoPeriodo) {
    chave();
    m.escolheLista(C::cboQualificacaoPJ, qualificacao(1));
    // A special-situation date of the 15th ends the period there; unchecked, the month's end.
    m.marca(C::chkSituacaoEspecial, true);
    EXPECT_TRUE(digitar(C::tdbmDataSituacaoEspecial, "1503"));
    EXPECT_EQ(m.texto(C::tdbmPeriodoFinal), "15/03/2009");
    m.marca(C::chkSituacaoEspecial, false);
    EXPECT_EQ(m.texto(C::tdbmPeriodoFinal), "31/03/2009");
    // The exclusion likewise; its empty date brings the month's end back.
    m.marca(C::chkDesenquadramento, false);
    // A Simples-inclusion date of the 10th ends the period on the 9th.
    m.marca(C::chkSimples, true);
    EXPECT_TRUE(digitar(C::tdbmDataInclusaoSimples, "1003"));
    EXPECT_EQ(m.estado(C::tdbmPeriodoFinal).valor, "09032009");
    m.marca(C::chkSimples, false);
    EXPECT_EQ(m.estado(C::tdbmPeriodoFinal).valor, "31032009");
    EXPECT_EQ(codigos(), std::vector<std::string>{});
    // The period end takes no typing.
    m.alteraData(C::tdbmPeriodoFinal, "01012009");
    EXPECT_EQ(m.estado(C::tdbmPeriodoFinal).valor, "31032009");
}

// Each row: a date typed into a field of March 2009 (period 01/03 to 31/03, or from the 5th
// where said), the message and the value left in the field.
TEST_F(NovoDemonstrativo, VerificacoesDasDatas) {
    struct Caso {
        const char* nome;
        C caixa;  // the box that shows the field (cmdOK: none)
        C campo;
        const char* inicio;  // the period start typed first ("" keeps 0103)
        const char* digitado;
        const char* codigo;  // "" when the date passes
        const char* fica;
    };
    const std::vector<Caso> casos = {
        {"início incompleto", C::cmdOK, C::tdbmPeriodoInicial, "", "31", "000050", "0103"},
        {"início inexistente", C::cmdOK, C::tdbmPeriodoInicial, "", "3202", "000050", "0103"},
        {"início noutro mês", C::cmdOK, C::tdbmPeriodoInicial, "", "0104", "000060", "0103"},
        {"início que não é o dia 1", C::cmdOK, C::tdbmPeriodoInicial, "", "0503", "000080", "0503"},
        {"situação incompleta", C::chkSituacaoEspecial, C::tdbmDataSituacaoEspecial, "", "150", "000030", ""},
        {"situação inexistente", C::chkSituacaoEspecial, C::tdbmDataSituacaoEspecial, "", "3104", "000030", ""},
        {"situação noutro mês", C::chkSituacaoEspecial, C::tdbmDataSituacaoEspecial, "", "1504", "000040", ""},
        {"situação antes do início", C::chkSituacaoEspecial, C::tdbmDataSituacaoEspecial, "0503", "0403", "000035", ""},
        {"situação no início", C::chkSituacaoEspecial, C::tdbmDataSituacaoEspecial, "0503", "0503", "", "0503"},
        {"desenquadramento inválido", C::chkDesenquadramento, C::tdbmDataDesenquadramento, "", "2902", "000085", ""},
        {"desenquadramento noutro mês", C::chkDesenquadramento, C::tdbmDataDesenquadramento, "", "0102", "000090", ""},
        {"desenquadramento antes", C::chkDesenquadramento, C::tdbmDataDesenquadramento, "0503", "0403", "000100", ""},
        {"desenquadramento no início", C::chkDesenquadramento, C::tdbmDataDesenquadramento, "0503", "0503", "", "0503"},
        {"Simples incompleto", C::chkSimples, C::tdbmDataInclusaoSimples, "", "1", "000140", ""},
        {"Simples noutro mês", C::chkSimples, C::tdbmDataInclusaoSimples, "", "1502", "000150", ""},
        {"Simples antes do início", C::chkSimples, C::tdbmDataInclusaoSimples, "0503", "0403", "000160", ""},
        {"Simples no início", C::chkSimples, C::tdbmDataInclusaoSimples, "0503", "0503", "000165", ""},
        {"Simples depois do início", C::chkSimples, C::tdbmDataInclusaoSimples, "0503", "0603", "", "0603"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        chave();
        // Qualification 6 opens the exclusion; qualification 1 opens Simples.
        m.escolheLista(C::cboQualificacaoPJ, qualificacao(c.caixa == C::chkSimples ? 1 : 6));
        if (*c.inicio) {
            digitar(C::tdbmPeriodoInicial, c.inicio);
            codigos();
        }
        if (c.caixa != C::cmdOK) m.marca(c.caixa, true);
        const bool aceito = digitar(c.campo, c.digitado);
        const std::vector<std::string> esperado =
            *c.codigo ? std::vector<std::string>{c.codigo} : std::vector<std::string>{};
        EXPECT_EQ(codigos(), esperado);
        EXPECT_EQ(m.estado(c.campo).valor, c.fica);
        // A complete date is checked as it is typed and put back at once, so the field can be
        // left; an incomplete one is refused when it is left, and the focus goes back to it.
        const bool incompleto = MascaraCampo::preenchidos(c.digitado) < 4;
        EXPECT_EQ(aceito, !(*c.codigo && incompleto));
        if (!aceito) {
            EXPECT_EQ(m.focoSolicitado(), c.campo);
        }
    }
}

TEST_F(NovoDemonstrativo, VinteENoveDeFevereiro) {
    for (auto [ano, aceito] : {std::pair{c2008, true}, std::pair{c2009, false}}) {
        chave(cFEVEREIRO, ano);
        m.escolheLista(C::cboQualificacaoPJ, qualificacao(1));
        m.marca(C::chkSituacaoEspecial, true);
        digitar(C::tdbmDataSituacaoEspecial, "2902");
        EXPECT_EQ(codigos().empty(), aceito);
        EXPECT_EQ(m.estado(C::tdbmDataSituacaoEspecial).valor, aceito ? "2902" : "");
    }
}

TEST_F(NovoDemonstrativo, InicioDepoisDoFimEValorGuardadoQueJaNaoPassa) {
    chave();
    m.escolheLista(C::cboQualificacaoPJ, qualificacao(1));
    EXPECT_TRUE(digitar(C::tdbmPeriodoInicial, "2003"));
    codigos();  // 000080
    // The special situation moves the period end before the typed start.
    m.marca(C::chkSituacaoEspecial, true);
    EXPECT_TRUE(digitar(C::tdbmDataSituacaoEspecial, "2503"));
    m.marca(C::chkSituacaoEspecial, false);
    m.marca(C::chkSimples, true);
    EXPECT_TRUE(digitar(C::tdbmDataInclusaoSimples, "2503"));
    EXPECT_EQ(m.estado(C::tdbmPeriodoFinal).valor, "24032009");
    // The start after the end: 000070, and the saved value (the 20th) comes back once, without
    // being checked again, although it no longer passes either.
    m.entraCampo(C::tdbmPeriodoInicial);
    m.alteraData(C::tdbmPeriodoInicial, "2603");
    EXPECT_EQ(codigos(), std::vector<std::string>{"000070"});
    EXPECT_EQ(m.estado(C::tdbmPeriodoInicial).valor, "2003");
    // An empty field passes without a message.
    m.alteraData(C::tdbmPeriodoInicial, "");
    EXPECT_TRUE(m.saiCampo(C::tdbmPeriodoInicial, C::cboQualificacaoPJ));
    EXPECT_TRUE(codigos().empty());
}

TEST_F(NovoDemonstrativo, BotaoOK) {
    chave();
    EXPECT_FALSE(m.habilitaBotaoOK());  // no qualification
    m.escolheLista(C::cboQualificacaoPJ, qualificacao(1));
    EXPECT_FALSE(m.habilitaBotaoOK());  // regime open, none chosen
    m.escolheOpcao(C::optNaoCumulativo);
    EXPECT_TRUE(m.habilitaBotaoOK());
    EXPECT_TRUE(habilitado(C::cmdOK));

    struct Condicao {
        const char* nome;
        C caixa;
        C campoData;
        C lista;  // cmdOK: none
    };
    for (auto c : {Condicao{"situação especial", C::chkSituacaoEspecial, C::tdbmDataSituacaoEspecial, C::cboSituacaoEspecial},
                   Condicao{"Simples", C::chkSimples, C::tdbmDataInclusaoSimples, C::cmdOK}}) {
        SCOPED_TRACE(c.nome);
        m.marca(c.caixa, true);
        EXPECT_FALSE(habilitado(C::cmdOK));  // date missing
        digitar(c.campoData, "2003");
        if (c.lista != C::cmdOK) {
            EXPECT_FALSE(habilitado(C::cmdOK));  // event missing
            m.escolheLista(c.lista, 2);
        }
        EXPECT_TRUE(habilitado(C::cmdOK));
        m.marca(c.caixa, false);
        EXPECT_TRUE(habilitado(C::cmdOK));
    }
    // The period start emptied.
    m.alteraData(C::tdbmPeriodoInicial, "");
    EXPECT_FALSE(habilitado(C::cmdOK));
    m.alteraData(C::tdbmPeriodoInicial, "0103");
    EXPECT_TRUE(habilitado(C::cmdOK));
    // The entity list open and no entity chosen; then the exclusion without its date.
    m.escolheLista(C::cboQualificacaoPJ, qualificacao(5));
    EXPECT_FALSE(habilitado(C::cmdOK));
    m.escolheLista(C::cboTipoEntidade, 0);
    EXPECT_TRUE(habilitado(C::cmdOK));
    m.marca(C::chkDesenquadramento, true);
    EXPECT_FALSE(habilitado(C::cmdOK));
    digitar(C::tdbmDataDesenquadramento, "1003");
    EXPECT_TRUE(habilitado(C::cmdOK));
    // An incomplete CNPJ.
    m.alteraCNPJ("1122233300018");
    EXPECT_FALSE(habilitado(C::cmdOK));
}

TEST_F(NovoDemonstrativo, ChaveEFlags) {
    chave();
    m.escolheLista(C::cboQualificacaoPJ, qualificacao(1));
    m.escolheOpcao(C::optNaoCumulativoCumulativo);
    m.marca(C::chkRegimeApuracaoCreditosImportacao, true);
    m.marca(C::chkAliquotasDiferenciadasContribuinte, true);
    m.marca(C::chkDescontoCreditosSucedidas, true);
    auto k = m.montarChaveDemonstrativo();
    EXPECT_EQ(k->CNPJ(), cCNPJ);
    EXPECT_EQ(k->Periodicidade(), "1");
    EXPECT_EQ(k->MesAno(), "200903");
    EXPECT_EQ(k->PeriodoInicial(), "20090301");
    EXPECT_EQ(k->PeriodoFinal(), "20090331");
    EXPECT_EQ(k->SituacaoEspecial(), "0");
    EXPECT_EQ(k->DataSituacaoEspecial(), "");
    EXPECT_EQ(k->QualificacaoPJ(), "1");
    EXPECT_EQ(k->TipoEntidade(), "0");
    EXPECT_EQ(k->Desenquadramento(), "0");  // closed for this qualification
    EXPECT_EQ(k->DataDesenquadramento(), "");
    EXPECT_EQ(k->InclusaoSimples(), "2");
    EXPECT_EQ(k->DataInclusao(), "");
    EXPECT_EQ(k->RegimeApuracao(), "2");
    EXPECT_EQ(k->RegimeApuracaoCreditosImportacao(), "1");
    EXPECT_EQ(k->AliquotasDiferenciadasContribuinte(), "1");
    EXPECT_EQ(k->AliquotasDiferenciadasSubstituto(), "2");
    EXPECT_EQ(k->AliquotasUnidadeProdutoContribuinte(), "2");
    EXPECT_EQ(k->AdicaoContribuicaoDiferida(), "2");
    EXPECT_EQ(k->DescontoCreditosTransferidosSucedidas(), "1");

    // Semiannual, special situation, an exempt entity with its type, the cumulative regime.
    chave(cABRIL, 3);  // 2011
    m.escolheOpcao(C::optSemestral);
    m.escolheLista(C::cboQualificacaoPJ, qualificacao(6));
    m.escolheLista(C::cboTipoEntidade, entidade(6, 9));
    m.escolheOpcao(C::optCumulativo);
    m.marca(C::chkSituacaoEspecial, true);
    m.escolheLista(C::cboSituacaoEspecial, 4);  // "Cisão Total", ID 5
    digitar(C::tdbmDataSituacaoEspecial, "1804");
    k = m.montarChaveDemonstrativo();
    EXPECT_EQ(k->Periodicidade(), "2");
    EXPECT_EQ(k->MesAno(), "201104");
    EXPECT_EQ(k->SituacaoEspecial(), "5");
    EXPECT_EQ(k->DataSituacaoEspecial(), "20110418");
    EXPECT_EQ(k->PeriodoFinal(), "20110418");
    EXPECT_EQ(k->QualificacaoPJ(), "6");
    EXPECT_EQ(k->TipoEntidade(), "9");
    EXPECT_EQ(k->RegimeApuracao(), "3");
    EXPECT_EQ(k->RegimeApuracaoCreditosImportacao(), "0");
    EXPECT_EQ(k->Desenquadramento(), "2");
    EXPECT_EQ(k->InclusaoSimples(), "0");
    // Exclusion ticked with its date.
    m.marca(C::chkDesenquadramento, true);
    digitar(C::tdbmDataDesenquadramento, "0704");
    k = m.montarChaveDemonstrativo();
    EXPECT_EQ(k->SituacaoEspecial(), "0");
    EXPECT_EQ(k->Desenquadramento(), "1");
    EXPECT_EQ(k->DataDesenquadramento(), "20110407");
    EXPECT_EQ(k->PeriodoFinal(), "20110407");
}

TEST_F(NovoDemonstrativo, OkComChaveExistenteECumulativoComDesconto) {
    chave();
    m.escolheLista(C::cboQualificacaoPJ, qualificacao(1));
    m.escolheOpcao(C::optCumulativo);
    m.marca(C::chkDescontoCreditosSucedidas, true);
    // A stored statement of another establishment of the root: the question names its CNPJ.
    existente = "11222333000262";
    caixa->respostas = {Botao::cNAO};
    m.ok();
    ASSERT_EQ(caixa->exibidas.size(), 1u);
    EXPECT_NE(caixa->exibidas[0].texto.find("11.222.333/0002-62"), std::string::npos);
    EXPECT_EQ(caixa->exibidas[0].estilo, Botao::cSIM_NAO | Botao::cINFORMACAO);
    caixa->exibidas.clear();
    EXPECT_FALSE(m.concluido());
    EXPECT_TRUE(marcado(C::chkDescontoCreditosSucedidas));  // nothing changed
    EXPECT_EQ(m.obterDadosNovoDemonstrativo(), nullptr);
    // No stored statement: the cumulative regime with the discount is refused.
    existente.reset();
    m.ok();
    EXPECT_EQ(codigos(), std::vector<std::string>{"000130"});
    EXPECT_FALSE(m.concluido());
    // Yes opens the stored one, whatever the options.
    existente = cCNPJ;
    caixa->respostas = {Botao::cSIM};
    m.ok();
    EXPECT_TRUE(m.concluido());
    ASSERT_NE(m.obterDadosNovoDemonstrativo(), nullptr);
    EXPECT_EQ(m.obterDadosNovoDemonstrativo()->CNPJ(), cCNPJ);
}

TEST_F(NovoDemonstrativo, CancelarNaoDaChaveNemVerificaOCampo) {
    chave();
    m.escolheLista(C::cboQualificacaoPJ, qualificacao(1));
    m.marca(C::chkSimples, true);
    m.entraCampo(C::tdbmDataInclusaoSimples);
    m.alteraData(C::tdbmDataInclusaoSimples, "1");
    EXPECT_TRUE(m.saiCampo(C::tdbmDataInclusaoSimples, C::cmdCancelar));
    m.cancelar();
    EXPECT_TRUE(m.concluido());
    EXPECT_EQ(m.obterDadosNovoDemonstrativo(), nullptr);
    // Once done, a focus change checks nothing.
    EXPECT_TRUE(m.saiCampo(C::tdbmDataInclusaoSimples, C::cboMes));
    EXPECT_TRUE(codigos().empty());
}

TEST_F(NovoDemonstrativo, SubstitutoSegundoOTipoDeEntidade) {
    struct Caso {
        int qualificacao, entidade;
        bool desmarca;
    };
    for (auto c : {Caso{1, 0, true}, Caso{5, 0, true}, Caso{6, 9, true}, Caso{6, 7, false}, Caso{6, 8, false},
                   Caso{6, 13, false}, Caso{6, 0, false}, Caso{2, 0, false}}) {
        chave();
        m.escolheLista(C::cboQualificacaoPJ, qualificacao(c.qualificacao));
        if (c.entidade) m.escolheLista(C::cboTipoEntidade, entidade(c.qualificacao, c.entidade));
        EXPECT_EQ(m.verificaSelecaoTipoEntidade(), !(c.qualificacao == 6 && (c.entidade == 0 || c.entidade == 7 ||
                                                                             c.entidade == 8 || c.entidade == 13)));
        // A tick set by hand (the box enabled for the test when the rules keep it closed).
        m.marca(C::chkAliquotasDiferenciadasSubstituto, true);
        m.habilitaDesabilitaAliquotasSubstituto();
        EXPECT_EQ(marcado(C::chkAliquotasDiferenciadasSubstituto), !c.desmarca)
            << c.qualificacao << " " << c.entidade;
    }
}

// The whole key the dialog hands over, one line per row: CNPJ | periodicity | MesAno | situation |
// its date | period start | period end | qualification | entity type | exclusion | its date |
// Simples | its date | regime | the ten option flags (import credits, the four rates, the five
// credits).
std::string linhaChave(const V_DemonstrativoChave& k) {
    std::string r = k.CNPJ() + "|" + k.Periodicidade() + "|" + k.MesAno() + "|" + k.SituacaoEspecial() + "|" +
                    k.DataSituacaoEspecial() + "|" + k.PeriodoInicial() + "|" + k.PeriodoFinal() + "|" +
                    k.QualificacaoPJ() + "|" + k.TipoEntidade() + "|" + k.Desenquadramento() + "|" +
                    k.DataDesenquadramento() + "|" + k.InclusaoSimples() + "|" + k.DataInclusao() + "|" +
                    k.RegimeApuracao() + "|";
    for (const std::string& f :
         {k.RegimeApuracaoCreditosImportacao(), k.AliquotasDiferenciadasContribuinte(),
          k.AliquotasDiferenciadasSubstituto(), k.AliquotasUnidadeProdutoContribuinte(),
          k.AliquotasUnidadeProdutoSubstituto(), k.AdicaoContribuicaoDiferida(), k.DiferimentoContribuicao(),
          k.CreditosTransferidosSucedidas(), k.ContribuicoesCreditosDifSucedidas(),
          k.DescontoCreditosTransferidosSucedidas()})
        r += f;
    return r;
}

// Each row: what the user gives the dialog, in the order of the screen, and the key OK returns.
TEST_F(NovoDemonstrativo, ChavePorEntradas) {
    struct Caso {
        const char* nome;
        const char* cnpj;
        C periodicidade;
        int mes, ano;  // positions in the lists
        int qualificacao, entidade;  // codes; entidade 0: none
        C regime;                    // cmdOK: none
        std::vector<C> marcadas;     // boxes ticked after the regime
        const char* inicio;          // period start typed ("": the proposed 01MM)
        int situacao;                // position in the event list, -1: box unticked
        const char* dataSituacao;
        const char* desenquadramento;  // date typed after ticking the box ("": box left alone)
        const char* simples;           // likewise
        const char* chave;
    };
    const C dif = C::chkAliquotasDiferenciadasContribuinte, difS = C::chkAliquotasDiferenciadasSubstituto,
            uni = C::chkAliquotasUnidadeProdutoContribuinte, uniS = C::chkAliquotasUnidadeProdutoSubstituto,
            imp = C::chkRegimeApuracaoCreditosImportacao, adi = C::chkAdicaoContribuicaoDiferida,
            dfm = C::chkDiferimentoContribuicao, cts = C::chkCreditosTransferidosSucedidas,
            ccd = C::chkContribuicoesCreditosDifSucedidas, dsc = C::chkDescontoCreditosSucedidas;
    const std::vector<Caso> casos = {
        {"geral, não-cumulativo, nada marcado", "11222333000181", C::optMensal, cMARCO, c2009, 1, 0,
         C::optNaoCumulativo, {}, "", -1, "", "", "",
         "11222333000181|1|200903|0||20090301|20090331|1|0|0||2||1|2222222222"},
        {"geral, parcial, marcas", "11222333000181", C::optMensal, cMARCO, c2009, 1, 0,
         C::optNaoCumulativoCumulativo, {imp, dif, uniS, adi, dsc}, "", -1, "", "", "",
         "11222333000181|1|200903|0||20090301|20090331|1|0|0||2||2|1122112221"},
        {"geral, cumulativo, Simples", "11222333000181", C::optSemestral, cFEVEREIRO, c2008, 1, 0,
         C::optCumulativo, {difS, cts}, "", -1, "", "", "1002",
         "11222333000181|2|200802|0||20080201|20080209|1|0|0||1|20080210|3|0212222122"},
        {"geral, fevereiro de 2009", "11222333000181", C::optMensal, cFEVEREIRO, c2009, 1, 0, C::optCumulativo,
         {}, "", -1, "", "", "", "11222333000181|1|200902|0||20090201|20090228|1|0|0||2||3|0222222222"},
        {"geral, situação especial fecha o Simples", "11222333000181", C::optMensal, 10, 2, 1, 0,
         C::optNaoCumulativo, {}, "", 2, "2011", "", "",
         "11222333000181|1|201011|3|20101120|20101101|20101120|1|0|0||0||1|2222222222"},
        {"geral, início no dia 5, Simples no dia 6", "11222333000181", C::optMensal, cMARCO, c2009, 1, 0,
         C::optNaoCumulativo, {}, "0503", -1, "", "", "0603",
         "11222333000181|1|200903|0||20090305|20090305|1|0|0||1|20090306|1|2222222222"},
        {"corretora, dezembro de 2012", "44555666000181", C::optMensal, 11, 4, 2, 0, C::cmdOK, {adi, cts},
         "", -1, "", "", "", "44555666000181|1|201212|0||20121201|20121231|2|0|0||2||0|0000012122"},
        {"seguradora, cisão parcial fecha o Simples", "44555666000181", C::optSemestral, 0, 3, 4, 0, C::cmdOK,
         {dfm, ccd}, "", 5, "3101", "", "",
         "44555666000181|2|201101|6|20110131|20110101|20110131|4|0|0||0||0|0000021212"},
        {"imune com tipo 2, desenquadrada", "11222333000181", C::optMensal, cABRIL, c2009, 5, 2, C::cmdOK,
         {dif, uniS, dsc}, "", -1, "", "1504", "",
         "11222333000181|1|200904|0||20090401|20090415|5|2|1|20090415|0||0|0122122221"},
        {"isenta, previdência fechada (8)", "11222333000181", C::optMensal, cMARCO, c2009, 6, 8,
         C::cmdOK, {adi}, "", -1, "", "", "",
         "11222333000181|1|200903|0||20090301|20090331|6|8|2||0||0|0000012222"},
        {"isenta, tipo 13, situação especial", "11222333000181", C::optMensal, cMARCO, c2009, 6, 13, C::cmdOK,
         {}, "", 0, "0103", "", "",
         "11222333000181|1|200903|1|20090301|20090301|20090301|6|13|2||0||0|0000022222"},
        {"isenta, tipo 9, não-cumulativo com importação", "11222333000181", C::optSemestral, cMARCO, c2009, 6, 9,
         C::optNaoCumulativo, {imp, difS, uni}, "", -1, "", "", "",
         "11222333000181|2|200903|0||20090301|20090331|6|9|2||0||1|1211222222"},
        {"isenta, outras entidades (4), desenquadrada", "11222333000181", C::optMensal, cMARCO, 4, 6, 4,
         C::optCumulativo, {}, "", -1, "", "3103", "",
         "11222333000181|1|201203|0||20120301|20120331|6|4|1|20120331|0||3|0222222222"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh dialog for each row, as the command loads one per run.
        ModeloNovoDemonstrativo d{std::make_shared<S_CNPJ>(), calendario, meses, mensagem, existe()};
        d.carregar();
        auto digitarEm = [&d](C campo, const std::string& valor) {
            d.entraCampo(campo);
            d.alteraData(campo, valor);
            d.saiCampo(campo, C::cmdOK);
        };
        d.alteraCNPJ(c.cnpj);
        d.escolheOpcao(c.periodicidade);
        d.escolheLista(C::cboAnoApuracao, c.ano);
        d.escolheLista(C::cboMes, (c.mes + 1) % 12);
        d.escolheLista(C::cboMes, c.mes);
        d.escolheLista(C::cboQualificacaoPJ, qualificacao(c.qualificacao));
        if (c.entidade) d.escolheLista(C::cboTipoEntidade, entidade(c.qualificacao, c.entidade));
        if (c.regime != C::cmdOK) d.escolheOpcao(c.regime);
        for (C caixaMarcada : c.marcadas) d.marca(caixaMarcada, true);
        if (*c.inicio) digitarEm(C::tdbmPeriodoInicial, c.inicio);
        if (c.situacao >= 0) {
            d.marca(C::chkSituacaoEspecial, true);
            d.escolheLista(C::cboSituacaoEspecial, c.situacao);
            digitarEm(C::tdbmDataSituacaoEspecial, c.dataSituacao);
        }
        if (*c.desenquadramento) {
            d.marca(C::chkDesenquadramento, true);
            digitarEm(C::tdbmDataDesenquadramento, c.desenquadramento);
        }
        if (*c.simples) {
            d.marca(C::chkSimples, true);
            digitarEm(C::tdbmDataInclusaoSimples, c.simples);
        }
        // Only the notice of a period start other than the 1st may have been shown.
        for (const auto& codigo : codigos()) EXPECT_EQ(codigo, "000080");
        ASSERT_TRUE(d.estado(C::cmdOK).habilitado);
        d.ok();
        ASSERT_TRUE(d.concluido());
        ASSERT_NE(d.obterDadosNovoDemonstrativo(), nullptr);
        EXPECT_EQ(linhaChave(*d.obterDadosNovoDemonstrativo()), c.chave);
        EXPECT_TRUE(codigos().empty());
    }
}

// OK takes the key fields as they stand: a CNPJ left incomplete or wrong (the message came and
// went, the focus can still reach a list by the mouse and OK by its access key) must not reach
// the key, nor a month chosen while the CNPJ was incomplete, which set no period.
TEST_F(NovoDemonstrativo, OkSoComCnpjCompletoEValido) {
    for (const std::string cnpj : {"1122233300018", "11222333000182"}) {
        SCOPED_TRACE(cnpj);
        ModeloNovoDemonstrativo d{std::make_shared<S_CNPJ>(), calendario, meses, mensagem, existe()};
        d.carregar();
        d.alteraCNPJ(cCNPJ);
        d.escolheOpcao(C::optMensal);
        d.escolheLista(C::cboAnoApuracao, c2009);
        d.escolheLista(C::cboMes, cMARCO);
        d.alteraCNPJ(cnpj);
        d.escolheLista(C::cboMes, cABRIL);
        d.escolheLista(C::cboQualificacaoPJ, qualificacao(2));
        codigos();
        d.ok();
        EXPECT_EQ(codigos(), std::vector<std::string>{"000020"});
        EXPECT_FALSE(d.concluido());
        EXPECT_EQ(d.obterDadosNovoDemonstrativo(), nullptr);
        EXPECT_EQ(d.focoSolicitado(), C::tdbmNumeroCNPJ);
        // Put right, the CNPJ sets the period of the month shown.
        d.alteraCNPJ(cCNPJ);
        d.escolheLista(C::cboQualificacaoPJ, qualificacao(2));
        d.ok();
        ASSERT_TRUE(d.concluido());
        EXPECT_EQ(linhaChave(*d.obterDadosNovoDemonstrativo()),
                  "11222333000181|1|200904|0||20090401|20090430|2|0|0||2||0|0000022222");
        EXPECT_TRUE(codigos().empty());
    }
}

// A date refused on leaving its field gets its saved value back, and that value is a change of
// the field like any other: when it is complete, OK is weighed again instead of staying off.
TEST_F(NovoDemonstrativo, ValorGuardadoDevolvidoReavaliaOBotaoOK) {
    struct Caso {
        const char* nome;
        C caixa;  // cmdOK: no box
        C campo;
        const char* valido;
        const char* incompleto;
        const char* codigo;
    };
    for (auto c : {Caso{"início", C::cmdOK, C::tdbmPeriodoInicial, "0203", "1", "000050"},
                   Caso{"situação especial", C::chkSituacaoEspecial, C::tdbmDataSituacaoEspecial, "1503", "15",
                        "000030"},
                   Caso{"desenquadramento", C::chkDesenquadramento, C::tdbmDataDesenquadramento, "1503", "2", "000085"},
                   Caso{"Simples", C::chkSimples, C::tdbmDataInclusaoSimples, "1503", "150", "000140"}}) {
        SCOPED_TRACE(c.nome);
        chave();
        // Qualification 3 asks for no regime and opens Simples; 6 with type 8 opens the exclusion.
        m.escolheLista(C::cboQualificacaoPJ, qualificacao(c.caixa == C::chkDesenquadramento ? 6 : 3));
        if (c.caixa == C::chkDesenquadramento) m.escolheLista(C::cboTipoEntidade, entidade(6, 8));
        if (c.caixa != C::cmdOK) m.marca(c.caixa, true);
        if (c.caixa == C::chkSituacaoEspecial) m.escolheLista(C::cboSituacaoEspecial, 0);
        ASSERT_TRUE(digitar(c.campo, c.valido));
        ASSERT_TRUE(habilitado(C::cmdOK));
        const std::string fim = m.estado(C::tdbmPeriodoFinal).valor;
        m.entraCampo(c.campo);
        m.alteraData(c.campo, c.incompleto);
        EXPECT_FALSE(habilitado(C::cmdOK));
        codigos();
        EXPECT_FALSE(m.saiCampo(c.campo, C::cboQualificacaoPJ));
        EXPECT_EQ(codigos(), std::vector<std::string>{c.codigo});
        EXPECT_EQ(m.estado(c.campo).valor, c.valido);
        EXPECT_EQ(m.estado(C::tdbmPeriodoFinal).valor, fim);
        EXPECT_TRUE(habilitado(C::cmdOK));
    }
}

}  // namespace
