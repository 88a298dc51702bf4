#pragma once
// The product registration form without its display: FrmGenericoSelecaoProdutosAD ("04A",
// "04B") and FrmGenericoSelecaoProdutosAU ("05A", "05B") as one class set up by its row.
//
// It keeps what the form shows - the two title lines, the category and product lists with their
// choices, the shown product's description and rates (xAliquotas), the registered products in
// code order (xProdutosCadastrados) with the current row, the two modes and the state of every
// button - and runs every rule of the form: choosing a category and a product, OK with its
// checks, Cancelar, Excluir with its confirmation, and the events of the registered-products
// grid. The desktop form shows this state and forwards the user's clicks and keys; it decides
// nothing.
//
// Browse mode: the registered products and Incluir/Excluir. Entry mode (Incluir): the category
// and product lists and OK/Cancelar; the main window's menus, toolbar, folder buttons and sheet
// tree are locked until OK or Cancelar leaves it.
//
// The register lives in the content: OK registers there first (both calculation sheets with it,
// all or nothing) and the grid is rebuilt from the content afterwards; Excluir removes from the
// content first. A refusal of the content is shown and changes nothing on the screen.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Depuracao.h"
#include "reference/Produto.h"
#include "sheets/columns/IFonteGrade.h"
#include "sheets/products/ConfiguracaoProdutos.h"
#include "sheets/products/ControladorCadastroProdutos.h"

namespace zezav {

class S_Mensagem;
class S_Produto;

class TelaCadastroProdutos : public IFormularioCadastroProdutos {
public:
    // The display in front of the form (none in the display-free tests): shown, unloaded, and
    // told after every change of what it shows.
    class IVisao {
    public:
        virtual ~IVisao() = default;
        virtual void exibir() = 0;
        virtual void descarregar() = 0;
        virtual void atualizar() = 0;
    };
    // Locks (true) or unlocks (false) the main window's menus, toolbar, folder buttons and
    // sheet tree; the running program's by default.
    using Trava = std::function<void(bool travar)>;
    static Trava travaJanelaPrincipal();

    // A row of the registered-products grid.
    struct ProdutoCadastrado {
        std::string texto;    // code (nine plain digits), " - ", description
        std::string unidade;  // unit of measure (AU)
        std::string codigo;   // nine digits
    };
    // An entry of the product list.
    struct EntradaProduto {
        std::string texto;   // "0000000-00 - description"
        std::string codigo;  // nine digits
    };

    TelaCadastroProdutos(VarianteProduto variante, std::shared_ptr<S_Mensagem> mensagem,
                         std::shared_ptr<S_Produto> produtos, Trava trava = travaJanelaPrincipal());
    ~TelaCadastroProdutos() override;

    const ConfiguracaoCadastroProdutos& configuracao() const { return mConfig; }
    void visao(IVisao* visao) { mVisao = visao; }

    // ---------------------------------------------------------------- as the controller drives it
    void Titulo(const std::string& titulo) override { mTitulo = titulo; }
    void Interface(IControladorCadastroProdutos* controlador) override { mControlador = controlador; }
    // Load (titles, empty arrays, no product shown), then the display shown.
    void exibir() override;
    void AtribuirHelpContext(int contexto) override { mContextoAjuda = contexto; }
    void AtribuirNumeroFicha(const std::string& numero) override;
    void CarregaGrupos(std::shared_ptr<ColecaoGrupos> grupos) override;
    void AtribuirAnoMesInicial(const std::string& anoMes) override { mAnoMesInicial = anoMes; }
    void AtribuirAnoMesFinal(const std::string& anoMes) override { mAnoMesFinal = anoMes; }
    // The registered products from the controller, in code order; the first is shown. A
    // registered product the sheet's table no longer has is reported and left out.
    void CarregarConteudo() override;
    // Leaves entry mode (the main window unlocked) and unloads the display.
    void descarregar() override;

    // ---------------------------------------------------------------- the user's actions
    void incluir();
    // A category (position in the list; -1: the choice cleared) and a product chosen.
    void escolherGrupo(int indice);
    void escolherProduto(int indice);
    // True when the product was registered (the form back in browse mode).
    bool ok();
    void cancelar();
    // True when a product was removed.
    bool excluir();
    // Events of the registered-products grid.
    void cliqueGrade();
    void mudarLinha(int linha, int linhaAnterior);
    // A key on the registered-products grid (KeyDown and KeyPress): true when it is discarded
    // (the grid had no current row, which becomes row 1).
    bool teclaGrade();

    // ---------------------------------------------------------------- what the display shows
    const std::string& titulo1() const { return mTitulo1; }
    const std::string& titulo2() const { return mTitulo2; }
    int esquerdaTitulo2Twips() const { return mEsquerdaTitulo2; }
    const std::string& numeroFicha() const { return mNumeroFicha; }
    int contextoAjuda() const { return mContextoAjuda; }
    bool modoInclusao() const { return mInclusao; }

    const std::vector<std::string>& grupos() const { return mGrupos; }
    int grupoSelecionado() const { return mGrupoSelecionado; }
    bool grupoHabilitado() const { return mInclusao; }
    const std::vector<EntradaProduto>& produtos() const { return mProdutos; }
    int produtoSelecionado() const { return mProdutoSelecionado; }
    bool produtoHabilitado() const { return !mProdutos.empty(); }
    const std::string& descricaoProduto() const { return mDescricao; }
    // The rates array: rows 1 (PIS/Pasep) and 2 (Cofins), columns 0 (name) and 1 (rate).
    const std::string& aliquota(int linha, int coluna) const;

    const std::vector<ProdutoCadastrado>& cadastrados() const { return mCadastrados; }
    // Current row of the registered grid (its bookmark); 0 when it has none.
    int linhaAtual() const { return mLinhaAtual; }
    bool gradeHabilitada() const { return !mInclusao; }

    bool incluirVisivel() const { return !mInclusao; }
    bool excluirVisivel() const { return !mInclusao; }
    bool excluirHabilitado() const { return !mInclusao && mExcluirHabilitado; }
    bool okVisivel() const { return mInclusao; }
    bool okHabilitado() const { return mInclusao && mOkHabilitado; }
    bool cancelarVisivel() const { return mInclusao; }
    bool cancelarHabilitado() const { return mInclusao && mCancelarHabilitado; }
    // Tooltips of the two lists: the text chosen.
    std::string dicaGrupo() const;
    std::string dicaProduto() const;
    // The focus asked for Incluir (after the last product went); reading it clears it.
    bool focoIncluir();

    // The two arrays as grids show them.
    const IFonteGrade& fonteAliquotas() const { return mFonteAliquotas; }
    const IFonteGrade& fonteCadastrados() const { return mFonteCadastrados; }

private:
    class FonteAliquotas : public IFonteGrade {
    public:
        explicit FonteAliquotas(const TelaCadastroProdutos& t) : mTela(t) {}
        int linhasGrade() const override { return 2; }
        int colunasGrade() const override { return 2; }
        std::string textoCelula(int linha, int coluna) const override { return mTela.aliquota(linha, coluna); }
        bool comDica(int) const override { return false; }
        std::string tituloColuna(int coluna) const override;
        int larguraColunaTwips(int coluna) const override { return coluna == 0 ? 6345 : 0; }
        Alinhamento alinhamentoColuna(int coluna) const override {
            return coluna == 0 ? Alinhamento::Esquerda : Alinhamento::Direita;
        }

    private:
        const TelaCadastroProdutos& mTela;
    };
    class FonteCadastrados : public IFonteGrade {
    public:
        explicit FonteCadastrados(const TelaCadastroProdutos& t) : mTela(t) {}
        int linhasGrade() const override { return static_cast<int>(mTela.mCadastrados.size()); }
        int colunasGrade() const override { return mTela.mConfig.colunaUnidade ? 3 : 2; }
        std::string textoCelula(int linha, int coluna) const override;
        bool comDica(int coluna) const override { return coluna == 0; }
        std::string tituloColuna(int coluna) const override;
        bool colunaVisivel(int coluna) const override { return coluna < colunasGrade() - 1; }
        int larguraColunaTwips(int coluna) const override { return coluna == 1 ? 1050 : 0; }
        Alinhamento alinhamentoColuna(int coluna) const override {
            return coluna == 0 ? Alinhamento::Esquerda : Alinhamento::Centro;
        }

    private:
        const TelaCadastroProdutos& mTela;
    };

    TabelaProduto tabela() const;
    std::shared_ptr<Produto> produtoDaTabela(const std::string& codigo) const;
    // Shows a product (its description and rates) or, with an empty code, none.
    void carregaInformacoesProduto(const std::string& codigo, const std::string& descricao);
    void limparGridAliquotas();
    void carregarAliquotasProduto(const std::string& codigo);
    void carregarProdutosDoGrupo(const std::string& descricao);
    // Rebuilds the registered rows from the content; a product the table lacks is left out
    // (and, when relatar, named to the user).
    void recarregarCadastradosRelatando(bool relatar);
    void mostrarLinhaAtual();
    void habilitaCamposNovoProduto();
    void desabilitaCamposNovoProduto();
    int mesInicial(const Produto& p) const;
    int mesFinal(const Produto& p) const;
    void alterado();
    // Shows a message of the table; the answer (Botao::...).
    int mensagem(std::string_view codigo, int estilo, const std::string& parametro1 = {},
                 const std::string& parametro2 = {});

    Rastro mRastro;
    const ConfiguracaoCadastroProdutos& mConfig;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<S_Produto> mServicoProduto;
    Trava mTrava;
    IVisao* mVisao = nullptr;
    IControladorCadastroProdutos* mControlador = nullptr;

    std::string mTitulo, mTitulo1, mTitulo2;
    int mEsquerdaTitulo2 = -1;
    std::string mNumeroFicha;
    int mContextoAjuda = 0;
    std::string mAnoMesInicial, mAnoMesFinal;
    bool mInclusao = false;
    bool mTravada = false;

    // The categories the form loaded: a category chosen is looked up here, never in another
    // period's list.
    std::shared_ptr<ColecaoGrupos> mColecaoGrupos;
    std::vector<std::string> mGrupos;
    int mGrupoSelecionado = -1;
    std::vector<EntradaProduto> mProdutos;
    int mProdutoSelecionado = -1;
    std::string mDescricao;
    std::array<std::array<std::string, 2>, 3> mAliquotas;  // rows 1..2 used
    std::vector<ProdutoCadastrado> mCadastrados;
    int mLinhaAtual = 0;
    bool mExcluirHabilitado = false;
    bool mOkHabilitado = false;
    bool mCancelarHabilitado = true;
    bool mFocoIncluir = false;
    FonteAliquotas mFonteAliquotas{*this};
    FonteCadastrados mFonteCadastrados{*this};
};

}  // namespace zezav
