#pragma once
// A small statement for engine tests: line-and-column stores (and credit lists) by sheet
// number, operations recorded per month and column, listeners wired as the statement build
// does, and cells named as users write them ("F06A/L24/C01").

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/EnderecoCelula.h"
#include "model/estrutura/IFichasDemonstrativo.h"
#include "model/motor/S_Calculo.h"
#include "model/estrutura/S_Ficha.h"

namespace zezav::teste {

// "F06A/L24/C01" (month 1 unless given) as a resolved cell; the same reader the formulas use.
inline EnderecoCelula celula(const std::string& texto, int mes = 1) {
    auto ref = lerOperando(texto);
    if (!ref || ref->propria() || ref->coluna == 0) throw std::invalid_argument("endereço incompleto: " + texto);
    return ref->resolver("", mes, 0);
}

// One operation of a sheet, recorded in every month for one column.
struct OperacaoTeste {
    char tipo;  // 'C' calculation, 'T' carried value
    int coluna;
    int linha;  // result or destination line
    std::string formula;
    bool positivo = false;
};

class PlanilhaTeste : public IFichasDemonstrativo {
public:
    explicit PlanilhaTeste(int meses = 1) : mMeses(meses) {}
    ~PlanilhaTeste() override {
        for (auto& [_, c] : mConteudos) c->fechar();
    }

    // A zeroed line sheet with lines 1..linhas and the given operations in every month.
    E_FichaGenericoColunas& folha(const std::string& numero, int colunas, int linhas,
                                  const std::vector<OperacaoTeste>& operacoes = {}) {
        auto conteudo = std::make_unique<E_FichaGenericoColunas>();
        auto* c = conteudo.get();
        c->Linhas(linhas);
        c->NumeroFicha(numero);
        c->Colunas(colunas);
        c->Meses(mMeses);
        std::vector<int> itens;
        for (int l = 1; l <= linhas; ++l) itens.push_back(l);
        c->definirTiposDasLinhas(itens, "00", [&](int, int coluna, ColecaoOperacoes& calculos, ListasLinhas&) {
            for (const auto& op : operacoes) {
                if (op.coluna != coluna) continue;
                if (op.tipo == 'C')
                    S_Ficha::adicionarCalculo(calculos, op.linha, "LCNA", op.formula, op.positivo);
                else
                    S_Ficha::adicionarTransporte(calculos, std::to_string(op.linha), "LTNA", std::to_string(op.linha),
                                                 op.formula, false, op.positivo);
            }
        });
        c->zerarValores();
        mFolhasLinhas.push_back(c);
        mConteudos[numero] = std::move(conteudo);
        return *c;
    }

    E_FichaCredito& listaCreditos(const std::string& numero) {
        auto conteudo = std::make_unique<E_FichaCredito>();
        auto* c = conteudo.get();
        c->Colunas(9);
        c->Meses(mMeses);
        c->definirTiposDasLinhasPorMesColuna(numero, {});
        c->Demonstrativo(this);
        mConteudos[numero] = std::move(conteudo);
        return *c;
    }

    // Registers the listeners of every line sheet, as the statement build does.
    void ligar() {
        S_Ficha servico;
        for (auto* c : mFolhasLinhas) servico.associarOuvidoresDeAlteracaoDeValor(*c, this);
    }

    // A content owned elsewhere (a sheet built from the tables), answered under its number.
    void vincular(const std::string& numero, IConteudoValor* conteudo) { mVinculados[numero] = conteudo; }

    IConteudoValor* ConteudoFicha(std::string_view numero) const override {
        if (auto v = mVinculados.find(std::string(numero)); v != mVinculados.end()) return v->second;
        auto it = mConteudos.find(std::string(numero));
        return it == mConteudos.end() ? nullptr : it->second.get();
    }
    E_FichaGenericoColunas& loja(const std::string& numero) {
        return dynamic_cast<E_FichaGenericoColunas&>(*mConteudos.at(numero));
    }
    const std::vector<E_FichaGenericoColunas*>& folhasDeLinhas() const { return mFolhasLinhas; }

    std::string ler(const std::string& endereco, int mes = 1) const {
        auto e = celula(endereco, mes);
        return dynamic_cast<const ILeituraCelulas&>(*ConteudoFicha(e.ficha)).Valores(e.mes, e.coluna, e.linha);
    }
    // The validated write, as a sheet form makes it.
    bool escrever(const std::string& endereco, const std::string& texto, int mes = 1) {
        auto e = celula(endereco, mes);
        bool resultado = true;
        loja(e.ficha).Valores(e.mes, e.coluna, e.linha, texto, resultado);
        return resultado;
    }
    // Every cell of every line sheet, keyed "06AM1C1L24": to compare whole states.
    std::map<std::string, std::string> retrato() const {
        std::map<std::string, std::string> r;
        for (auto* c : mFolhasLinhas)
            for (int m = 1; m <= c->Meses(); ++m)
                for (int col = 1; col <= c->Colunas(); ++col)
                    for (int l = 1; l <= c->Linhas(); ++l)
                        r[EnderecoCelula{c->NumeroFicha(), m, col, l}.chave()] = c->Valores(m, col, l);
        return r;
    }
    // The cells whose texts differ between two states.
    static std::map<std::string, std::pair<std::string, std::string>> diferencas(
        const std::map<std::string, std::string>& antes, const std::map<std::string, std::string>& depois) {
        std::map<std::string, std::pair<std::string, std::string>> d;
        for (const auto& [k, v] : depois)
            if (antes.at(k) != v) d[k] = {antes.at(k), v};
        return d;
    }

private:
    int mMeses;
    std::map<std::string, std::unique_ptr<IConteudoValor>> mConteudos;
    std::map<std::string, IConteudoValor*> mVinculados;
    std::vector<E_FichaGenericoColunas*> mFolhasLinhas;
};

}  // namespace zezav::teste
