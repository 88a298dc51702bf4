#pragma once
// A statement for the verification tests, built from the shipped tables the way a statement
// build does it: the profile of a classification, every line sheet given its months, its line
// rules and its listeners, every cell "0,00". Cells are named as users write them
// ("F06A/L15/C02"), with the engine tests' address helper; writes go through the engine, so
// calculated and carried lines follow.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "comum/ProgramaTemporario.h"
#include "core/S_Mensagem.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "model/estrutura/E_ListaPendencias.h"
#include "model/estrutura/Perfil.h"
#include "model/estrutura/PerfilChave.h"
#include "model/estrutura/S_Ficha.h"
#include "model/estrutura/S_Perfil.h"
#include "statement/Demonstrativo.h"
#include "statement/F_Demonstrativo.h"
#include "model/motor/PlanilhaTeste.h"
#include "reference/ListasFixas.h"
#include "reference/Produto.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Meses.h"
#include "reference/S_Produto.h"
#include "verification/ContextoVerificacao.h"
#include "verification/S_Verificacao.h"

namespace zezav::teste {

// A classification of the shipped profile table.
struct Classificacao {
    std::string qualificacao, entidade, regime, importacao;
    bool produtos = true;  // the options of the four product registers
    // Options 5 to 9: deferred contributions added and deferred in the month, credits and
    // deferred amounts transferred by succeeded companies, their discount in the month (sheets
    // 11/21, 12/22, 26A/28A, 27A/29A, 13B/23B).
    std::string opcoes = "11111";
};
inline const Classificacao cGERAL_NAO_CUMULATIVO{"1", "0", "1", "1"};     // 06A 06B 07A 16A 16B 17A
inline const Classificacao cGERAL_PARCIAL{"1", "0", "2", "1"};            // 06A 06B 07B 16A 16B 17B
inline const Classificacao cGERAL_CUMULATIVO{"1", "0", "3", "0"};         // 08A 18A
inline const Classificacao cFINANCEIRA{"3", "0", "0", "0"};               // 08B 18B
inline const Classificacao cPREVIDENCIA_FECHADA{"6", "8", "0", "0"};      // 08C 18C
inline const Classificacao cISENTA_NAO_CUMULATIVO{"6", "4", "1", "1"};    // 16A 16B 17A, typed
inline const Classificacao cGERAL_SEM_OPCOES{"1", "0", "1", "1", false, "22222"};

// A statement of the shipped tables, built by the statement builder (profile, line rules,
// product links, listeners, every cell "0,00"), with the identifying values a new statement
// gets: an original monthly or semiannual statement of 2026 (or another year) over the given
// calendar months.
class DemonstrativoPerfil : public IFichasDemonstrativo {
public:
    DemonstrativoPerfil(const Classificacao& c, std::vector<int> numerosMes = {1}, int ano = 2026) : mAno(ano) {
        const std::string produtos = c.produtos ? "1" : "2";
        std::vector<std::string> opcoes{produtos, produtos, produtos, produtos};
        for (char o : c.opcoes) opcoes.emplace_back(1, o);
        construir(numerosMes, c.qualificacao, c.entidade, c.regime, c.importacao, opcoes);
    }
    // Every classification of the shipped profile table (PerfisDistribuidos.h).
    DemonstrativoPerfil(const PerfilChave& k, const ChaveAspectoLinha&, std::vector<int> numerosMes) {
        construir(numerosMes, k.TipoContribuinte(), k.TipoEntidade(), k.Regime(), k.RegimeApuracaoCreditosImportacao(),
                  {k.AliquotasDiferenciadasContribuinte(), k.AliquotasDiferenciadasSubstituto(),
                   k.AliquotasUnidadeProdutoContribuinte(), k.AliquotasUnidadeProdutoSubstituto(),
                   k.AdicaoContribuicaoDiferida(), k.DiferimentoContribuicao(), k.CreditosTransferidosSucedidas(),
                   k.ContribuicoesCreditosDifSucedidas(), k.DescontoCreditosTransferidosSucedidas()});
    }

    IConteudoValor* ConteudoFicha(std::string_view numero) const override { return mDemonstrativo->ConteudoFicha(numero); }

    Demonstrativo& demonstrativo() { return *mDemonstrativo; }
    Perfil& perfil() { return *mDemonstrativo->Perfil(); }
    Ficha& ficha(const std::string& numero) {
        Ficha* f = perfil().ObterFichaPorNumero(numero);
        if (!f) throw std::invalid_argument("perfil sem a ficha " + numero);
        return *f;
    }
    E_FichaGenericoColunas& loja(const std::string& numero) { return conteudoLinhas(ficha(numero)); }
    const DadosVerificacao& dados() const { return mDados; }
    DadosVerificacao& dados() { return mDados; }

    // The cell's text at month position mes.
    std::string ler(const std::string& endereco, int mes = 1) {
        auto e = celula(endereco, mes);
        return loja(e.ficha).Valores(e.mes, e.coluna, e.linha);
    }
    // The validated write a sheet form makes; false when refused.
    bool escrever(const std::string& endereco, const std::string& texto, int mes = 1) {
        auto e = celula(endereco, mes);
        bool resultado = true;
        loja(e.ficha).Valores(e.mes, e.coluna, e.linha, texto, resultado);
        return resultado;
    }
    // A text stored as it comes, without checks or listeners (a typed-over value, a damaged
    // store).
    void gravarDireto(const std::string& endereco, const std::string& texto, int mes = 1) {
        auto e = celula(endereco, mes);
        auto& l = loja(e.ficha);
        l.Carregando(true);
        bool r = true;
        l.Valores(e.mes, e.coluna, e.linha, texto, r);
        l.Carregando(false);
    }

    // Registers a product of the register's table on the register (and its calculation sheets)
    // for every month of the period.
    bool registrarProduto(const std::string& cadastro, const std::string& codigo) {
        static const std::map<std::string, TabelaProduto> tabelas{{"04A", TabelaProduto::ADContribuinte},
                                                                  {"04B", TabelaProduto::ADSubstituto},
                                                                  {"05A", TabelaProduto::AUContribuinte},
                                                                  {"05B", TabelaProduto::AUSubstituto}};
        auto produto = S_Produto().obterProdutoPorCodigo(tabelas.at(cadastro), codigo);
        auto* registro = dynamic_cast<E_FichaSelecaoProdutos*>(ConteudoFicha(cadastro));
        return produto && registro && registro->InserirProduto(produto, 1, static_cast<int>(mDados.numerosMes.size()));
    }
    // The inner value store of a product calculation sheet (one line per product).
    E_FichaGenericoColunas& lojaProdutos(const std::string& numero) {
        auto* c = dynamic_cast<E_FichaGenColsProduto*>(ficha(numero).conteudo());
        if (!c || c->ObjetoUnicoTela().Count() == 0) throw std::invalid_argument("ficha sem produtos: " + numero);
        return *c->ObjetoUnicoTela().Item(1);
    }
    // Writes a product line's cell through the engine: "F09A/L001/C02".
    bool escreverProduto(const std::string& endereco, const std::string& texto, int mes = 1) {
        auto e = celula(endereco, mes);
        bool resultado = true;
        lojaProdutos(e.ficha).Valores(e.mes, e.coluna, e.linha, texto, resultado);
        return resultado;
    }
    std::string lerProduto(const std::string& endereco, int mes = 1) {
        auto e = celula(endereco, mes);
        return lojaProdutos(e.ficha).Valores(e.mes, e.coluna, e.linha);
    }

    // Identification sheets filled in correctly.
    void preencherIdentificacao() {
        auto& ini = *mDemonstrativo->DadosIniciais();
        ini.MetodoDeterminacaoCreditos("1");
        auto& cad = *mDemonstrativo->DadosCadastrais();
        cad.NomeEmpresarial("EMPRESA EXEMPLO LTDA");
        cad.NaturezaJuridica("2062");
        cad.TipoLogradouro("RUA");
        cad.Logradouro("DAS FLORES");
        cad.Municipio("BRASILIA");
        cad.UF("DF");
        cad.CEP("70000000");
        cad.DDDTelefone("61");
        cad.Telefone("33334444");
        cad.CorreioEletronico("contato@exemplo.com.br");
        auto& rep = dynamic_cast<E_FichaDadosRepresResp&>(*ficha("03").conteudo());
        rep.NomeRepresentante("JOSE DA SILVA");
        rep.CPFRepresentante("11144477735");
        rep.NomeResponsavel("MARIA SOUZA");
        rep.CPFResponsavel("52998224725");
    }

private:
    void construir(const std::vector<int>& numerosMes, const std::string& qualificacao, const std::string& entidade,
                   const std::string& regime, const std::string& importacao, const std::vector<std::string>& o) {
        static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const auto dois = [](int m) { return std::string(m < 10 ? "0" : "") + std::to_string(m); };
        const std::string a = std::to_string(mAno);
        const std::string inicio = a + dois(numerosMes.front()) + "01";
        const std::string fim = a + dois(numerosMes.back()) + std::to_string(dias[numerosMes.back() - 1]);
        F_Demonstrativo fabrica;
        mDemonstrativo = fabrica.Construir(inicio, fim, qualificacao, entidade, regime, importacao, o[0], o[1], o[2], o[3],
                                           o[4], o[5], o[6], o[7], o[8]);
        if (!mDemonstrativo) throw std::runtime_error("classificação sem demonstrativo nas tabelas");
        mDemonstrativo->CNPJ("11222333000181");
        mDemonstrativo->Periodicidade(numerosMes.size() == 1 ? "1" : "2");
        mDemonstrativo->MesAno(a + dois(numerosMes.back()));
        mDemonstrativo->Tipo("0");
        mDados = dadosDoDemonstrativo(*mDemonstrativo);
    }

    int mAno = 2026;
    std::unique_ptr<Demonstrativo> mDemonstrativo;
    DadosVerificacao mDados;
};

// One item as the tests compare them: code, sheet, month number, column, line, product code,
// credit type.
struct ItemEsperado {
    std::string codigo;
    std::string ficha;
    int mes = 0;
    int coluna = 0;
    int linha = 0;
    std::string produto;
    int tipoCredito = 0;
    bool operator==(const ItemEsperado&) const = default;
};

inline std::ostream& operator<<(std::ostream& s, const ItemEsperado& i) {
    return s << "{" << i.codigo << " F" << i.ficha << " mês " << i.mes << " col " << i.coluna << " lin " << i.linha
             << (i.produto.empty() ? "" : " prod " + i.produto) << (i.tipoCredito ? " tipo " : "")
             << (i.tipoCredito ? std::to_string(i.tipoCredito) : "") << "}";
}

inline std::vector<ItemEsperado> itensDa(const E_ListaPendencias& lista) {
    std::vector<ItemEsperado> v;
    for (const auto& e : lista.Pendencias()) {
        const E_Pendencia& p = *e.valor;
        v.push_back({p.Mensagem() ? p.Mensagem()->codigo() : std::string(), p.Ficha() ? p.Ficha()->Numero() : std::string(),
                     p.Mes() ? p.Mes()->NumeroMes() : 0, p.Coluna(), p.Linha(),
                     p.Produto() ? p.Produto()->codigo() : std::string(), p.TipoCredito()});
    }
    return v;
}

// The flags set in one month's record, as their numbers.
inline std::vector<int> parametrosDo(const E_ListaPendencias& lista, int posicaoMes) {
    std::vector<int> v;
    const std::string& p = lista.Parametros().Item(posicaoMes)->ListaParametros();
    for (std::size_t k = 0; k < p.size(); ++k)
        if (p[k] == '1') v.push_back(static_cast<int>(k + 1));
    return v;
}

// A sheet of its own, outside any statement: a zeroed value store of one month with lines
// 1..linhas and no operations.
inline std::unique_ptr<Ficha> fichaAvulsa(const std::string& numero, int linhas, int colunas) {
    auto loja = std::make_unique<E_FichaGenericoColunas>();
    loja->NumeroFicha(numero);
    loja->Linhas(linhas);
    loja->Colunas(colunas);
    loja->Meses(1);
    std::vector<int> itens;
    for (int l = 1; l <= linhas; ++l) itens.push_back(l);
    loja->definirTiposDasLinhas(itens, "00", {});
    loja->zerarValores();
    auto ficha = std::make_unique<Ficha>();
    ficha->Numero(numero);
    ficha->conteudo(std::move(loja));
    return ficha;
}

// The verification service over the shipped message table and month list.
inline std::shared_ptr<S_Verificacao> servicoVerificacao() {
    auto s = std::make_shared<S_Verificacao>();
    s->ServicoMensagem(std::make_shared<S_Mensagem>());
    s->ServicoMeses(std::make_shared<S_Meses>());
    s->ServicoCNPJ(std::make_shared<S_CNPJ>());
    s->ServicoProdutos(std::make_shared<S_Produto>());
    return s;
}

}  // namespace zezav::teste
