#pragma once
// A product calculation grid over made-up line states, for the navigation and edit-cycle tables.
//
// States are written one letter per content column (1 to 4), one text per row: C "LC" (typed),
// A "LCA", T "LTA" (editable), a "LCNA", t "LTNA", N "LNC". The inner value store is a bare
// store of the sheet's size, so a typed value is stored unless the test takes the store away
// (the write is then refused).

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "sheets/products/GradeProdutos.h"

namespace zezav::teste {

inline std::string estadoProduto(char c) {
    switch (c) {
        case 'C': return "LC";
        case 'A': return "LCA";
        case 'T': return "LTA";
        case 'a': return "LCNA";
        case 't': return "LTNA";
        case 'N': return "LNC";
        default: return "??";
    }
}

class ControladorCalculoRoteiro : public IControladorCalculoProdutos {
public:
    ControladorCalculoRoteiro(std::string numero, std::vector<std::string> estados)
        : mNumero(std::move(numero)), mEstados(std::move(estados)) {
        for (std::size_t r = 1; r <= mEstados.size(); ++r) {
            auto p = std::make_shared<Produto>();
            p->codigo("0901001" + std::string(r < 10 ? "0" : "") + std::to_string(r));
            p->Descricao("Produto " + std::to_string(r));
            p->UnidadeDeMedida("kg");
            mProdutos.Add(p, "P" + p->codigo());
            auto l = std::make_shared<Linha>();
            l->Item(static_cast<std::int16_t>(r));
            l->Tela(p->codigo() + " - " + p->Descricao());
            mLinhas.Add(l, "L" + std::to_string(r));
        }
        mLoja = std::make_shared<E_FichaGenericoColunas>();
        mLoja->NumeroFicha(mNumero);
        mLoja->Meses(1);
        mLoja->Colunas(4);
        mLoja->Linhas(static_cast<int>(mEstados.size()));
        mObjetos.Add(mLoja);
    }
    // Takes the store away: every write is then refused.
    void semLoja() { mObjetos.Limpar(); }
    E_FichaGenericoColunas& loja() { return *mLoja; }

    const std::string& NumeroFicha() const override { return mNumero; }
    std::string NomeTributo(const std::string&) const override { return "PIS/Pasep"; }
    int Linhas() const override { return static_cast<int>(mEstados.size()); }
    std::string NumeroLinhaConteudo(int linha) const override { return std::to_string(linha); }
    std::string tipoLinha(int linha, int coluna) const override {
        return estadoProduto(mEstados.at(static_cast<std::size_t>(linha - 1)).at(static_cast<std::size_t>(coluna - 1)));
    }
    std::string Valores(int mes, int coluna, int linha) const override { return mLoja->Valores(mes, coluna, linha); }
    Colecao<std::shared_ptr<E_FichaGenericoColunas>>& ObjetoUnicoTela() override { return mObjetos; }
    const ColecaoLinhas& LinhasProdutos() const override { return mLinhas; }
    const ColecaoProdutos& Produtos() const override { return mProdutos; }

private:
    std::string mNumero;
    std::vector<std::string> mEstados;
    ColecaoProdutos mProdutos;
    ColecaoLinhas mLinhas;
    std::shared_ptr<E_FichaGenericoColunas> mLoja;
    Colecao<std::shared_ptr<E_FichaGenericoColunas>> mObjetos;
};

// A grid of a pair over states, loaded and activated, 20 rows on screen; the message table is
// the shipped one and its boxes are scripted.
struct GradeProdutosRoteiro {
    ProgramaDistribuido programa;
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    std::shared_ptr<S_Mensagem> mensagem = std::make_shared<S_Mensagem>();
    ControladorCalculoRoteiro controlador;
    GradeProdutos grade;

    GradeProdutosRoteiro(VarianteProduto variante, std::vector<std::string> estados, int visiveis = 20)
        : controlador(variante == VarianteProduto::AD ? "09A" : "10A", std::move(estados)),
          grade(variante, controlador, mensagem) {
        mensagem->CaixaMensagem(caixa);
        grade.areaVisivel(1, visiveis);
        grade.carregar();
        grade.ativar();
    }
    GradeProdutos& g() { return grade; }
    // Puts the cursor on a cell (the grid's own move, as a click on a value cell).
    void em(int linha, int coluna) { grade.cliqueCelula(linha, coluna); }
    std::pair<int, int> cursor() const { return {grade.linhaAtual(), grade.colunaAtual()}; }
    // Opens the editor on the current cell with a text typed, the caret at its end.
    void editar(const std::string& texto) {
        if (!grade.iniciarEdicao()) throw std::logic_error("célula não editável");
        grade.editor(EstadoEditorValor{true, true, texto, static_cast<int>(texto.size()), 0});
    }
};

}  // namespace zezav::teste
