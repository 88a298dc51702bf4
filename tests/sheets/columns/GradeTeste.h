#pragma once
// A monthly grid over made-up line states, for the navigation and edit-cycle tables.
//
// States are written one character per state index, row by row: C "LC" (typed), N "LNC",
// A "LCA", a "LCNA", T "LTA", t "LTNA", E "ERRO". Row r carries line number r (or the number
// given), and the store answers every cell "0,00" until written; a rule may refuse writes.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "sheets/columns/GradeColunas.h"

namespace zezav::teste {

inline std::string estadoDaLetra(char c) {
    switch (c) {
        case 'C': return "LC";
        case 'N': return "LNC";
        case 'A': return "LCA";
        case 'a': return "LCNA";
        case 'T': return "LTA";
        case 't': return "LTNA";
        case 'E': return "ERRO";
        default: return "??";
    }
}

class ControladorRoteiro : public IControladorColunas {
public:
    std::vector<std::string> estados;  // one text per row, one letter per state index
    std::vector<int> numeros;          // line number of each row (row r = index r - 1)
    int linhas = 0;                    // the content's line count
    std::map<std::tuple<int, int, int>, std::string> valores;
    // Refuses a write when it answers false; the refused cell keeps its value.
    std::function<bool(int mes, int coluna, int linha, const std::string& valor)> aceita;
    std::vector<std::string> escritas;  // "M1C2L3=12,50", every write tried
    bool falhaRestauracao = false;      // what restauracaoFalhou answers after a refusal
    mutable int leiturasEstado = 0;

    int Linhas() const override { return linhas; }
    std::string NumeroLinhaConteudo(int linha) const override {
        return std::to_string(numeros.at(static_cast<std::size_t>(linha - 1)));
    }
    std::string tipoLinha(int linha, int indice) const override {
        ++leiturasEstado;
        return estadoDaLetra(estados.at(static_cast<std::size_t>(linha - 1)).at(static_cast<std::size_t>(indice - 1)));
    }
    std::string Valores(int mes, int coluna, int linha) const override {
        auto it = valores.find({mes, coluna, linha});
        return it == valores.end() ? "0,00" : it->second;
    }
    void Valores(int mes, int coluna, int linha, const std::string& valor, bool& resultado) override {
        escritas.push_back("M" + std::to_string(mes) + "C" + std::to_string(coluna) + "L" + std::to_string(linha) + "=" +
                           valor);
        resultado = !aceita || aceita(mes, coluna, linha, valor);
        if (resultado) valores[{mes, coluna, linha}] = valor;
        mRestauracaoFalhou = !resultado && falhaRestauracao;
    }
    bool restauracaoFalhou() const override { return mRestauracaoFalhou; }

private:
    bool mRestauracaoFalhou = false;
};

// A grid of a configuration over states (one text per row), M months, line numbers 1..N unless
// given; loaded, with 20 rows on screen.
struct GradeRoteiro {
    ProgramaDistribuido programa;  // the shipped message table
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    std::shared_ptr<S_Mensagem> mensagem = std::make_shared<S_Mensagem>();
    ControladorRoteiro controlador;
    std::unique_ptr<GradeColunas> grade;

    GradeRoteiro(VarianteGrade variante, int meses, std::vector<std::string> estados, std::vector<int> numeros = {},
                 std::vector<TipoCreditoGrade> tipos = {}, std::string regime = "2") {
        mensagem->CaixaMensagem(caixa);
        mensagem->TituloPadrao([] { return std::string("ZEZAV"); });
        const int n = static_cast<int>(estados.size());
        if (numeros.empty())
            for (int r = 1; r <= n; ++r) numeros.push_back(r);
        controlador.estados = std::move(estados);
        controlador.numeros = numeros;
        for (int x : numeros) controlador.linhas = std::max(controlador.linhas, x);
        DadosGrade d;
        d.numeroFicha = "TT";
        d.titulo = "Ficha TT - Teste\r\nSegunda linha";
        d.meses = meses;
        d.regimeApuracao = std::move(regime);
        d.tiposCredito = std::move(tipos);
        for (int r = 1; r <= n; ++r) d.linhas.push_back({r, numeros[static_cast<std::size_t>(r - 1)], "Linha " + std::to_string(r)});
        grade = std::make_unique<GradeColunas>(variante, controlador, std::move(d), mensagem);
        grade->areaVisivel(1, 20);
        grade->carregar();
    }

    GradeColunas& g() { return *grade; }
    // Puts the cursor on a cell as a click would.
    void celula(int linha, int coluna) { grade->cliqueCelula(linha, coluna); }
    // Opens the editor on the current cell with a text typed over it (caret at its end).
    void digitar(const std::string& texto) {
        if (!grade->iniciarEdicao()) throw std::logic_error("célula não editável");
        grade->editor(EstadoEditorValor{true, true, texto, static_cast<int>(texto.size()), 0});
    }
    // The codes of the messages shown, in order (the grid's two codes told by their texts).
    std::vector<std::string> mensagens() const {
        std::vector<std::string> r;
        for (const auto& e : caixa->exibidas) {
            std::string codigo = "?";
            for (const char* c : {"000010", "000011"})
                if (e.texto == mensagem->obtemTextoMensagemErro(c)) codigo = c;
            r.push_back(codigo);
        }
        return r;
    }
};

}  // namespace zezav::teste
