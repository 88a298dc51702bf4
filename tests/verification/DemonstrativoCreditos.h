#pragma once
// Cases of the credit, control, summary and retained checks, written once in PIS/Pasep terms
// and run on both twins: sheet numbers and codes of a case are those of PIS/Pasep, and the
// Cofins run takes their twins ("06A" -> "16A", "13B" -> "23B", "26A" -> "28A", "120070" ->
// "220070"; sheet 30 and the codes of sheet 30 have no twin). A case fills a statement of the
// shipped tables with credit and retained records and cells written as they are (no
// recalculation), can hide sheets from the checks (a profile without them), can replace key
// values the checks read (regime, month, options), and names the exact ordered items of the
// sheet under check.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "DemonstrativoPerfil.h"
#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaRetido.h"
#include "reference/S_Credito.h"
#include "reference/S_Retido.h"
#include "verification/DespachoVerificacao.h"
#include "verification/VerificacaoLinhas.h"

namespace zezav::teste {

// The twin of a PIS/Pasep sheet number or message code.
inline std::string doGemeo(const std::string& pis, Gemeo gemeo) {
    if (gemeo == Gemeo::Pis || pis.size() < 2) return pis;
    static const std::map<std::string, std::string> prefixos{
        {"06", "16"}, {"11", "21"}, {"12", "22"}, {"13", "23"}, {"14", "24"},
        {"15", "25"}, {"26", "28"}, {"27", "29"}};
    auto it = prefixos.find(pis.substr(0, 2));
    return it == prefixos.end() ? pis : it->second + pis.substr(2);
}

// Writes an amount field of a credit record by its name; an empty name writes every amount.
inline void gravarValorCredito(E_Credito& c, const std::string& campo, std::string valor) {
    using Gravar = void (E_Credito::*)(std::string);
    static const std::map<std::string, Gravar> campos{
        {"ContribuicaoAdicionada", &E_Credito::ContribuicaoAdicionada},
        {"ContribuicaoDiferida", &E_Credito::ContribuicaoDiferida},
        {"CreditoAdicionado", &E_Credito::CreditoAdicionado},
        {"CreditoApuradoMes", &E_Credito::CreditoApuradoMes},
        {"CreditoApuradoTotal", &E_Credito::CreditoApuradoTotal},
        {"CreditoDescontado", &E_Credito::CreditoDescontado},
        {"CreditoDiferidoMesesAnteriores", &E_Credito::CreditoDiferidoMesesAnteriores},
        {"CreditoDiferidoMes", &E_Credito::CreditoDiferidoMes},
        {"SaldoDisponivel", &E_Credito::SaldoDisponivel}};
    if (campo.empty()) {
        for (const auto& [_, gravar] : campos) (c.*gravar)(valor);
        return;
    }
    auto it = campos.find(campo);
    if (it == campos.end()) throw std::invalid_argument("campo de crédito desconhecido: " + campo);
    (c.*(it->second))(std::move(valor));
}
// Every amount of the record "0,00".
inline void zerarValoresCredito(E_Credito& c) { gravarValorCredito(c, "", "0,00"); }

struct CreditoCaso {
    std::string ficha, tipo, ano, mes;
    std::map<std::string, std::string> valores;  // field -> amount text; the others "0,00"
    std::string cnpj;
    std::string regime = "Não-Cumulativo";
};

struct RetidoCaso {
    std::string pis, cofins;  // PisPasepRetido, CofinsRetida
    std::string receita = "5952";
};

struct CelulaCaso {
    std::string endereco;  // "F06A/L24/C01"
    std::string valor;
    int mes = 1;
};

struct ItemCaso {
    std::string codigo;
    int linha = 0;
    int tipoCredito = 0;
    int mes = 0;
    int coluna = 0;
};

struct CasoCredito {
    std::string nome;
    std::vector<CreditoCaso> creditos;
    std::vector<CelulaCaso> celulas;
    std::map<std::string, std::string> chave;  // RegimeApuracao, MesAno, PeriodoInicial, options
    std::vector<std::string> ausentes;          // sheets the checks do not see
    std::vector<ItemCaso> itens;
    std::optional<std::vector<ItemCaso>> itensCofins;  // when the twins differ
    std::vector<RetidoCaso> retidos;
};

// The statement's sheets, some hidden: a profile without them.
class FichasOcultas : public IFichasDemonstrativo {
public:
    FichasOcultas(const IFichasDemonstrativo& fichas, std::set<std::string, std::less<>> ocultas)
        : mFichas(fichas), mOcultas(std::move(ocultas)) {}
    IConteudoValor* ConteudoFicha(std::string_view numero) const override {
        return mOcultas.count(numero) ? nullptr : mFichas.ConteudoFicha(numero);
    }

private:
    const IFichasDemonstrativo& mFichas;
    std::set<std::string, std::less<>> mOcultas;
};

class CasosCredito {
public:
    CasosCredito(const Classificacao& classificacao, std::vector<int> meses, Gemeo gemeo, int ano = 2026)
        : mDemo(classificacao, std::move(meses), ano), mGemeo(gemeo) {}

    DemonstrativoPerfil& demo() { return mDemo; }

    std::shared_ptr<E_Credito> inserir(const CreditoCaso& c) {
        const std::string numero = doGemeo(c.ficha, mGemeo);
        auto* lista = dynamic_cast<E_FichaCredito*>(mDemo.ConteudoFicha(numero));
        if (!lista) throw std::invalid_argument("perfil sem a lista " + numero);
        auto r = std::make_shared<E_Credito>();
        r->Ficha(numero);
        r->CodTipoCredito(c.tipo);
        r->Ano(c.ano);
        r->Mes(c.mes);
        r->CNPJSucedida(c.cnpj);
        r->RegimeApuracao(c.regime);
        zerarValoresCredito(*r);
        int posicao = 0;
        lista->InserirCredito(r, posicao);
        if (posicao < 1) throw std::invalid_argument("crédito recusado na ficha " + numero);
        S_Credito::AtribuiOrdemCredito(*lista->CreditosSelecionados());
        // Set after the insertion, as they are: the list's inner store takes amounts only.
        for (const auto& [campo, valor] : c.valores) gravarValorCredito(*r, campo, valor);
        return r;
    }

    void inserir(const RetidoCaso& c) {
        auto* lista = dynamic_cast<E_FichaRetido*>(mDemo.ConteudoFicha("30"));
        if (!lista) throw std::invalid_argument("perfil sem a ficha 30");
        auto r = std::make_shared<E_Retido>();
        r->Ficha("30");
        r->CNPJPagadora("112223330001" + std::to_string(10 + lista->RetidosSelecionados()->Count()));
        r->CodReceita(c.receita);
        r->BaseCalculo("0,00");
        r->PisPasepRetido("0,00");
        r->CofinsRetida("0,00");
        int posicao = 0;
        if (!lista->InserirRetido(r, posicao)) throw std::invalid_argument("retido recusado");
        S_Retido::AtribuiOrdemRetidos(*lista->RetidosSelecionados());
        r->PisPasepRetido(c.pis);
        r->CofinsRetida(c.cofins);
    }

    // Fills the statement as the case says and runs the checker of the sheet under check (PIS
    // numbering). Throws what the checker throws.
    std::vector<ItemEsperado> verificar(const CasoCredito& caso, const std::string& fichaPis) {
        for (const auto& c : caso.creditos) inserir(c);
        for (const auto& r : caso.retidos) inserir(r);
        for (const auto& c : caso.celulas) {
            const auto barra = c.endereco.find('/');
            mDemo.gravarDireto("F" + doGemeo(c.endereco.substr(1, barra - 1), mGemeo) + c.endereco.substr(barra), c.valor,
                               c.mes);
        }
        mDemo.dados() = dadosDoDemonstrativo(mDemo.demonstrativo());
        ChaveVerificacao& chave = mDemo.dados().chave;
        static const std::map<std::string, std::string ChaveVerificacao::*> campos{
            {"RegimeApuracao", &ChaveVerificacao::RegimeApuracao},
            {"MesAno", &ChaveVerificacao::MesAno},
            {"PeriodoInicial", &ChaveVerificacao::PeriodoInicial},
            {"CreditosTransferidosSucedidas", &ChaveVerificacao::CreditosTransferidosSucedidas},
            {"DescontoCreditosTransferidosSucedidas", &ChaveVerificacao::DescontoCreditosTransferidosSucedidas}};
        for (const auto& [campo, valor] : caso.chave) chave.*campos.at(campo) = valor;
        std::set<std::string, std::less<>> ocultas;
        for (const auto& f : caso.ausentes) ocultas.insert(doGemeo(f, mGemeo));
        FichasOcultas fichas(mDemo, ocultas);
        mDemo.dados().fichas = &fichas;

        E_ListaPendencias lista;
        const int meses = static_cast<int>(mDemo.dados().numerosMes.size());
        lista.atribuirMesInicialEFinal(std::to_string(mDemo.dados().numerosMes.front()),
                                       std::to_string(mDemo.dados().numerosMes.front() + meses - 1));
        auto servico = servicoVerificacao();
        ContextoVerificacao contexto(*servico, mDemo.dados(), lista);
        const std::string numero = doGemeo(fichaPis, mGemeo);
        const DespachoFicha* despacho = despachoDaFicha(numero);
        if (!despacho || !despacho->verificar) throw std::invalid_argument("ficha sem verificador: " + numero);
        despacho->verificar(mDemo.ficha(numero), contexto);
        return itensDa(lista);
    }

    // The items the case names, on the sheet under check, in this twin's codes.
    std::vector<ItemEsperado> esperados(const CasoCredito& caso, const std::string& fichaPis) const {
        std::vector<ItemEsperado> v;
        const auto& itens = mGemeo == Gemeo::Cofins && caso.itensCofins ? *caso.itensCofins : caso.itens;
        for (const auto& i : itens)
            v.push_back({doGemeo(i.codigo, mGemeo), doGemeo(fichaPis, mGemeo), i.mes, i.coluna, i.linha, "",
                         i.tipoCredito});
        return v;
    }

private:
    DemonstrativoPerfil mDemo;
    Gemeo mGemeo;
};

// Runs every case of a table on a fresh statement of the classification.
class VerificacaoCreditosGemeos : public testing::TestWithParam<Gemeo> {
protected:
    void executar(const std::string& fichaPis, const Classificacao& classificacao, const std::vector<int>& meses,
                  const std::vector<CasoCredito>& casos, int ano = 2026) {
        for (const CasoCredito& caso : casos) {
            SCOPED_TRACE(doGemeo(fichaPis, GetParam()) + ": " + caso.nome);
            CasosCredito c(classificacao, meses, GetParam(), ano);
            EXPECT_EQ(c.verificar(caso, fichaPis), c.esperados(caso, fichaPis));
        }
    }
    ProgramaDistribuido mPrograma;
};

}  // namespace zezav::teste
