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
#include "model/E_FichaGenColsProduto.h"
#include "model/E_FichaGenericoColunas.h"
#include "model/E_FichaIdentificacao.h"
#include "model/E_FichaSelecaoProdutos.h"
#include "model/E_ListaPendencias.h"
#include "model/Perfil.h"
#include "model/PerfilChave.h"
#include "model/S_Ficha.h"
#include "model/S_Perfil.h"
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
};
inline const Classificacao cGERAL_NAO_CUMULATIVO{"1", "0", "1", "1"};     // 06A 06B 07A 16A 16B 17A
inline const Classificacao cGERAL_PARCIAL{"1", "0", "2", "1"};            // 06A 06B 07B 16A 16B 17B
inline const Classificacao cGERAL_CUMULATIVO{"1", "0", "3", "0"};         // 08A 18A
inline const Classificacao cFINANCEIRA{"3", "0", "0", "0"};               // 08B 18B
inline const Classificacao cPREVIDENCIA_FECHADA{"6", "8", "0", "0"};      // 08C 18C
inline const Classificacao cISENTA_NAO_CUMULATIVO{"6", "4", "1", "1"};    // 16A 16B 17A, typed
inline const Classificacao cGERAL_SEM_PRODUTOS{"1", "0", "1", "1", false};

inline PerfilChave chaveDoPerfil(const Classificacao& c) {
    PerfilChave chave;
    chave.TipoContribuinte(c.qualificacao);
    chave.TipoEntidade(c.entidade);
    chave.Regime(c.regime);
    chave.RegimeApuracaoCreditosImportacao(c.importacao);
    // Every other option on: the profile holds every sheet it can hold.
    const std::string produtos = c.produtos ? "1" : "2";
    chave.AliquotasDiferenciadasContribuinte(produtos);
    chave.AliquotasDiferenciadasSubstituto(produtos);
    chave.AliquotasUnidadeProdutoContribuinte(produtos);
    chave.AliquotasUnidadeProdutoSubstituto(produtos);
    chave.AdicaoContribuicaoDiferida("1");
    chave.DiferimentoContribuicao("1");
    chave.CreditosTransferidosSucedidas("1");
    chave.ContribuicoesCreditosDifSucedidas("1");
    chave.DescontoCreditosTransferidosSucedidas("1");
    chave.AnoMes("202601");
    return chave;
}

inline ChaveAspectoLinha aspectoDe(const Classificacao& c) {
    ChaveAspectoLinha a;
    a.PeriodoInicial = "20260101";
    a.QualificacaoPJ = c.qualificacao;
    a.TipoEntidade = c.entidade;
    a.RegimeApuracao = c.regime;
    a.RegimeApuracaoCreditosImportacao = c.importacao;
    a.CreditosTransferidosSucedidas = "1";
    return a;
}

class DemonstrativoPerfil : public IFichasDemonstrativo {
public:
    // A statement of the classification whose period runs over the given calendar months of
    // 2026 (one month: monthly; several: a half-year).
    DemonstrativoPerfil(const Classificacao& classificacao, std::vector<int> numerosMes = {1})
        : DemonstrativoPerfil(chaveDoPerfil(classificacao), aspectoDe(classificacao), std::move(numerosMes)) {}

    DemonstrativoPerfil(const PerfilChave& chave, const ChaveAspectoLinha& aspecto, std::vector<int> numerosMes) {
        S_Perfil servicoPerfil;
        servicoPerfil.ServicoFicha(mServicoFicha);
        mPerfil = servicoPerfil.obterPorChave(chave);
        if (!mPerfil) throw std::runtime_error("classificação sem perfil nas tabelas");
        const auto dois = [](int m) { return std::string(m < 10 ? "0" : "") + std::to_string(m); };
        mDados.fichas = this;
        mDados.numerosMes = numerosMes;
        mDados.chave.Tipo = "0";
        mDados.chave.MesAno = "2026" + dois(numerosMes.back());
        mDados.chave.RegimeApuracao = aspecto.RegimeApuracao;
        mDados.chave.QualificacaoPJ = aspecto.QualificacaoPJ;
        mDados.chave.PeriodoInicial = "2026" + dois(numerosMes.front()) + "01";
        mDados.chave.PeriodoFinal = "2026" + dois(numerosMes.back()) + "28";
        const int meses = static_cast<int>(numerosMes.size());
        std::vector<E_FichaGenericoColunas*> lojas;
        for (const auto& entrada : mPerfil->Fichas()) {
            Ficha& ficha = *entrada.valor;
            ficha.conteudo()->Meses(meses);
            if (auto* produto = dynamic_cast<E_FichaGenColsProduto*>(ficha.conteudo())) {
                produto->definirTiposDasLinhasPorMesColuna(ficha.Numero(), aspecto);
                produto->Demonstrativo(this);
                continue;
            }
            auto* loja = dynamic_cast<E_FichaGenericoColunas*>(ficha.conteudo());
            if (!loja || !ficha.Linhas()) continue;
            loja->definirTiposDasLinhasPorMesColuna(*ficha.Linhas(), ficha.Numero(), aspecto);
            loja->zerarValores();
            lojas.push_back(loja);
        }
        for (auto* loja : lojas) mServicoFicha->associarOuvidoresDeAlteracaoDeValor(*loja, this);
        // Each product register tells its PIS/Pasep calculation sheet, then the Cofins one.
        for (const auto& [cadastro, pis, cofins] : {std::tuple{"04A", "09A", "19A"}, std::tuple{"04B", "09B", "19B"},
                                                    std::tuple{"05A", "10A", "20A"}, std::tuple{"05B", "10B", "20B"}}) {
            auto* registro = dynamic_cast<E_FichaSelecaoProdutos*>(ConteudoFicha(cadastro));
            if (!registro) continue;
            registro->Ficha(cadastro);
            for (const char* calculo : {pis, cofins})
                if (auto* c = dynamic_cast<E_FichaGenColsProduto*>(ConteudoFicha(calculo))) registro->InserirOuvidor(c);
        }
    }

    // Registers a product of the register's table on the register (and its calculation sheets).
    bool registrarProduto(const std::string& cadastro, const std::string& codigo) {
        static const std::map<std::string, TabelaProduto> tabelas{{"04A", TabelaProduto::ADContribuinte},
                                                                  {"04B", TabelaProduto::ADSubstituto},
                                                                  {"05A", TabelaProduto::AUContribuinte},
                                                                  {"05B", TabelaProduto::AUSubstituto}};
        auto produto = mServicoProdutos.obterProdutoPorCodigo(tabelas.at(cadastro), codigo);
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
        auto& ini = dynamic_cast<E_FichaDadosIniciais&>(*ficha("01").conteudo());
        ini.Tipo("0");
        ini.RegimeApuracao(mDados.chave.RegimeApuracao);
        ini.MetodoDeterminacaoCreditos("1");
        auto& cad = dynamic_cast<E_FichaDadosCadastrais&>(*ficha("02").conteudo());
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

    IConteudoValor* ConteudoFicha(std::string_view numero) const override {
        const Ficha* f = mPerfil->ObterFichaPorNumero(std::string(numero));
        return f ? f->conteudo() : nullptr;
    }

    Perfil& perfil() { return *mPerfil; }
    Ficha& ficha(const std::string& numero) {
        Ficha* f = mPerfil->ObterFichaPorNumero(numero);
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

    ~DemonstrativoPerfil() override = default;

private:
    std::shared_ptr<S_Ficha> mServicoFicha = std::make_shared<S_Ficha>();
    S_Produto mServicoProdutos;
    std::unique_ptr<Perfil> mPerfil;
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
