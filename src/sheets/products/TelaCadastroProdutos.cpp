/*
 * Holds the state of a product registration form and applies the user's actions to it. The
 * controller supplies the sheet number, period, categories and registered products; the sheet
 * number and the initial month must be set before CarregarConteudo, because table lookups and
 * rates depend on them. Registered rows are rebuilt from the controller after a product is added
 * or removed, and the current row is then worked out again, since it is only a position in that
 * list. Entry mode and the main window's lock are tracked by separate flags, and alterado() tells
 * the display to read the state again.
 */
#include "sheets/products/TelaCadastroProdutos.h"

#include <algorithm>
#include <stdexcept>

#include "core/ICaixaMensagem.h"
#include "core/S_Form.h"
#include "core/S_Mensagem.h"
#include "reference/S_Produto.h"
#include "sheets/products/RegrasProdutos.h"
#include "shell/VUZ.h"

namespace zezav {

namespace {

// aliquota() returns a reference, so its empty answer needs a string that outlives the call.
const std::string cVAZIO;

// Empty text, text that doesn't start with a number and a value too large for long all give 0;
// std::stol reports the last two by throwing.
long numeroAnoMes(const std::string& texto) {
    try {
        return texto.empty() ? 0 : std::stol(texto);
    } catch (const std::exception&) {
        return 0;
    }
}

// Keeps the order of the rows, so the position linhaDoCodigo finds in this list is also the row in
// the grid.
std::vector<std::string> codigos(const std::vector<TelaCadastroProdutos::ProdutoCadastrado>& linhas) {
    std::vector<std::string> r;
    for (const auto& l : linhas) r.push_back(l.codigo);
    return r;
}

}  // namespace

TelaCadastroProdutos::Trava TelaCadastroProdutos::travaJanelaPrincipal() {
    // The main window is looked up at each call, not when the function is made, so a form can be
    // built before the window exists; with no window the call does nothing.
    return [](bool travar) {
        if (VUZ* vuz = VUZ::Atual()) vuz->registroEmEdicao(travar);
    };
}

// mRastro is declared before mConfig and so is initialized first, which is why it asks for the
// configuration itself instead of reading mConfig.
TelaCadastroProdutos::TelaCadastroProdutos(VarianteProduto variante, std::shared_ptr<S_Mensagem> mensagem,
                                           std::shared_ptr<S_Produto> produtos, Trava trava)
    : mRastro(std::string(configuracaoCadastro(variante).formulario)),
      mConfig(configuracaoCadastro(variante)),
      mServicoMensagem(std::move(mensagem)),
      mServicoProduto(std::move(produtos)),
      mTrava(std::move(trava)) {
    limparGridAliquotas();
}

// Any display still attached is called here, so it must outlive the form or be detached first with
// visao(nullptr).
TelaCadastroProdutos::~TelaCadastroProdutos() { descarregar(); }

// ==================================================================== opening

void TelaCadastroProdutos::exibir() {
    depurar("     >>>>> " + std::string(mConfig.formulario) + " LOAD");
    // The indentation is the length of the controller's sheet number, so a three-character number
    // gives 3.
    const int indentacao = mControlador ? static_cast<int>(mControlador->NumeroFicha().size()) : 0;
    const DivisaoTitulo d = S_Form::atribuirTitulo(mTitulo, indentacao);
    mTitulo1 = d.titulo1;
    if (d.alteraTitulo2) mTitulo2 = d.titulo2;
    mEsquerdaTitulo2 = d.esquerdaTitulo2Twips;
    // No row of an earlier opening stays; the controls come back in browse mode.
    mCadastrados.clear();
    mLinhaAtual = 0;
    mInclusao = false;
    mExcluirHabilitado = false;
    mOkHabilitado = false;
    // Has no visible effect yet: cancelarHabilitado() also requires entry mode.
    mCancelarHabilitado = true;
    carregaInformacoesProduto({}, {});
    if (mVisao) mVisao->exibir();
    alterado();
}

void TelaCadastroProdutos::AtribuirNumeroFicha(const std::string& numero) {
    mNumeroFicha = numero;
    alterado();
}

void TelaCadastroProdutos::CarregaGrupos(std::shared_ptr<ColecaoGrupos> grupos) {
    // Sharing ownership keeps the categories alive for the later lookup in
    // carregarProdutosDoGrupo. A null collection leaves an empty list.
    mColecaoGrupos = std::move(grupos);
    mGrupos.clear();
    if (mColecaoGrupos)
        for (const auto& g : *mColecaoGrupos) mGrupos.push_back(g.valor->Descricao());
    mGrupoSelecionado = -1;
    alterado();
}

void TelaCadastroProdutos::CarregarConteudo() {
    // Only this load reports products missing from the table; the rebuilds after OK and Excluir
    // pass false and so don't repeat the message.
    recarregarCadastradosRelatando(true);
    if (!mCadastrados.empty()) {
        mLinhaAtual = 1;
        mostrarLinhaAtual();
    }
    mExcluirHabilitado = !mCadastrados.empty();
    alterado();
}

void TelaCadastroProdutos::descarregar() {
    // Entry mode never outlives the form: the main window is given back.
    mInclusao = false;
    // The flag is cleared before the unlock, so a second call, such as the destructor's after an
    // explicit unload, doesn't unlock again.
    if (mTravada) {
        mTravada = false;
        protegido(std::string(mConfig.formulario) + " - descarregar", [&] { mTrava(false); });
    }
    // mVisao is emptied before the display is unloaded, so a call coming back from it into
    // alterado() or descarregar() finds no display.
    if (IVisao* v = mVisao) {
        mVisao = nullptr;
        depurar("     <<<<< " + std::string(mConfig.formulario) + " UNLOAD");
        v->descarregar();
    }
}

// ==================================================================== the registered products

TabelaProduto TelaCadastroProdutos::tabela() const {
    // Every number other than the second sheet's falls to the first table, so produtoDaTabela
    // checks that the number is one of the two before asking.
    return mNumeroFicha == mConfig.fichas[1] ? mConfig.tabelas[1] : mConfig.tabelas[0];
}

// Null means no product service, an empty code, a sheet that isn't this form's or a product the
// service didn't give; callers must test for it.
std::shared_ptr<Produto> TelaCadastroProdutos::produtoDaTabela(const std::string& codigo) const {
    if (!mServicoProduto || codigo.empty()) return nullptr;
    if (mNumeroFicha != mConfig.fichas[0] && mNumeroFicha != mConfig.fichas[1]) return nullptr;
    return mServicoProduto->obterProdutoPorCodigo(tabela(), codigo);
}

// Leaves mLinhaAtual alone, so a caller that changes the list must set the row again afterwards.
// Without a controller the list ends up empty.
void TelaCadastroProdutos::recarregarCadastradosRelatando(bool relatar) {
    mCadastrados.clear();
    if (!mControlador) return;
    for (const auto& e : mControlador->ProdutosSelecionados()) {
        const std::string codigo = S_Produto::completaCodigoProdutoComZeros(e.valor->codigo());
        auto produto = produtoDaTabela(codigo);
        if (!produto) {
            // A row without its product would be blank: the product is named and left out.
            depurar(std::string(mConfig.rotuloGrade) + "CarregarConteudo - produto fora da tabela " + codigo);
            if (relatar) mensagem("998022", Botao::cEXCLAMACAO, S_Produto::formataCodigoProduto(codigo), mNumeroFicha);
            continue;
        }
        mCadastrados.push_back(
            {produto->codigo() + " - " + produto->Descricao(), produto->UnidadeDeMedida(), codigo});
    }
    // The codes are zero-filled to one length, so comparing them as text gives numeric order:
    // "090100501" comes before "099900101".
    std::stable_sort(mCadastrados.begin(), mCadastrados.end(),
                     [](const ProdutoCadastrado& a, const ProdutoCadastrado& b) { return a.codigo < b.codigo; });
}

void TelaCadastroProdutos::mostrarLinhaAtual() {
    // Row 0 or a row past the end leaves the product already shown in place.
    if (mLinhaAtual < 1 || mLinhaAtual > static_cast<int>(mCadastrados.size())) return;
    const ProdutoCadastrado& p = mCadastrados[static_cast<std::size_t>(mLinhaAtual - 1)];
    carregaInformacoesProduto(p.codigo, p.texto);
}

// ==================================================================== the product shown

void TelaCadastroProdutos::carregaInformacoesProduto(const std::string& codigo, const std::string& descricao) {
    if (codigo.empty()) {
        mDescricao.clear();
        limparGridAliquotas();
        return;
    }
    mDescricao = descricao;
    carregarAliquotasProduto(codigo);
}

void TelaCadastroProdutos::limparGridAliquotas() {
    // Wipes the unused row 0 as well, then puts the two names back, since they share the array
    // with the rates.
    for (auto& linha : mAliquotas) linha = {};
    mAliquotas[1][0] = "PIS/Pasep";
    mAliquotas[2][0] = "Cofins";
}

void TelaCadastroProdutos::carregarAliquotasProduto(const std::string& codigo) {
    // Clearing first means that an unknown product, or one not valid in the initial month, shows
    // blank rates and not those of the product before it.
    limparGridAliquotas();
    auto produto = produtoDaTabela(codigo);
    if (!produto) return;
    // One rate column, the period's first month: filled only for a product valid then.
    if (!produto->validade().valeEm(numeroAnoMes(mAnoMesInicial))) return;
    const auto formato = [&](const Decimal& a) {
        return mConfig.casasAliquota == 2 ? S_Produto::FormataAliquotaDiferenciada(a)
                                          : S_Produto::FormataAliquotaPorUnidadeDeProduto(a);
    };
    mAliquotas[1][1] = formato(produto->AliquotaPIS());
    mAliquotas[2][1] = formato(produto->AliquotaCOFINS());
}

const std::string& TelaCadastroProdutos::aliquota(int linha, int coluna) const {
    if (linha < 1 || linha > 2 || coluna < 0 || coluna > 1) return cVAZIO;
    return mAliquotas[static_cast<std::size_t>(linha)][static_cast<std::size_t>(coluna)];
}

// ==================================================================== category and product

void TelaCadastroProdutos::carregarProdutosDoGrupo(const std::string& descricao) {
    // The old list and choice go first, so an empty or unmatched description leaves no products to
    // choose.
    mProdutos.clear();
    mProdutoSelecionado = -1;
    if (!mColecaoGrupos || descricao.empty()) return;
    for (const auto& g : *mColecaoGrupos) {
        // Categories are matched by description; the first match supplies the whole list and ends
        // the search.
        if (g.valor->Descricao() != descricao) continue;
        for (const auto& p : g.valor->Produtos())
            mProdutos.push_back({S_Produto::formataCodigoProduto(p.valor->codigo()) + " - " + p.valor->Descricao(),
                                 S_Produto::completaCodigoProdutoComZeros(p.valor->codigo())});
        return;
    }
}

void TelaCadastroProdutos::escolherGrupo(int indice) {
    // With three categories, index 3 is ignored, 2 picks the last, and any negative index becomes
    // -1.
    if (indice >= static_cast<int>(mGrupos.size())) return;
    mGrupoSelecionado = std::max(indice, -1);
    carregarProdutosDoGrupo(mGrupoSelecionado >= 0 ? mGrupos[static_cast<std::size_t>(mGrupoSelecionado)] : cVAZIO);
    mCancelarHabilitado = true;
    // Loading the category has just reset the product choice to -1, so this turns OK off until a
    // product is chosen.
    mOkHabilitado = mProdutoSelecionado >= 0;
    // Clearing the choice keeps the product shown; choosing another category clears it.
    if (mGrupoSelecionado >= 0) carregaInformacoesProduto({}, {});
    alterado();
}

void TelaCadastroProdutos::escolherProduto(int indice) {
    if (indice >= static_cast<int>(mProdutos.size())) return;
    mProdutoSelecionado = std::max(indice, -1);
    mCancelarHabilitado = true;
    mOkHabilitado = mProdutoSelecionado >= 0;
    // Clearing the choice turns OK off but keeps the product shown.
    if (mProdutoSelecionado >= 0) {
        const EntradaProduto& e = mProdutos[static_cast<std::size_t>(mProdutoSelecionado)];
        carregaInformacoesProduto(e.codigo, e.texto);
    }
    alterado();
}

std::string TelaCadastroProdutos::dicaGrupo() const {
    return mGrupoSelecionado >= 0 ? mGrupos[static_cast<std::size_t>(mGrupoSelecionado)] : std::string();
}

std::string TelaCadastroProdutos::dicaProduto() const {
    return mProdutoSelecionado >= 0 ? mProdutos[static_cast<std::size_t>(mProdutoSelecionado)].texto : std::string();
}

// ==================================================================== modes

void TelaCadastroProdutos::incluir() {
    if (mInclusao) return;
    habilitaCamposNovoProduto();
    alterado();
}

void TelaCadastroProdutos::habilitaCamposNovoProduto() {
    mInclusao = true;
    mOkHabilitado = false;
    // The lock is taken once per entry, and mTravada records that it is owed back.
    if (!mTravada) {
        mTravada = true;
        protegido(std::string(mConfig.formulario) + " - habilitaCamposNovoProduto", [&] { mTrava(true); });
    }
}

void TelaCadastroProdutos::desabilitaCamposNovoProduto() {
    // Must clear the choice through escolherGrupo: that empties the product list and turns
    // Cancelar back on after ok() switched it off. It also refreshes the display while the form is
    // still in entry mode, so callers refresh again once the mode has changed.
    escolherGrupo(-1);
    mInclusao = false;
    mExcluirHabilitado = !mCadastrados.empty();
    mOkHabilitado = false;
    if (mTravada) {
        mTravada = false;
        protegido(std::string(mConfig.formulario) + " - desabilitaCamposNovoProduto", [&] { mTrava(false); });
    }
}

// The validity start is turned into text because the helper takes text; it is weighed against the
// period's initial month.
int TelaCadastroProdutos::mesInicial(const Produto& p) const {
    return S_Produto::determinaMesInicialProduto(std::to_string(p.InicioValidade()), mAnoMesInicial);
}

// The final month depends on both ends of the period, unlike the initial one.
int TelaCadastroProdutos::mesFinal(const Produto& p) const {
    return S_Produto::determinaMesFinalProduto(std::to_string(p.FimValidade()), mAnoMesInicial, mAnoMesFinal);
}

bool TelaCadastroProdutos::ok() {
    if (!mInclusao || !mOkHabilitado || mProdutoSelecionado < 0 || !mControlador) return false;
    // A copy is needed: leaving entry mode on success clears mProdutos, and the code would go with
    // it.
    const std::string codigo = mProdutos[static_cast<std::size_t>(mProdutoSelecionado)].codigo;
    if (mConfig.verificaRegime) {
        const ValidacaoRegime v =
            validarProdutoPorRegime(mNumeroFicha, codigo, mControlador->RegimeApuracao(), mControlador->QualificacaoPJ());
        // A refusal returns before any button changes, so the user stays in entry mode and can
        // pick another product.
        if (!v.aceito) {
            mensagem(v.mensagem, Botao::cCRITICO);
            alterado();
            return false;
        }
    }
    // With this flag off, a second ok() arriving before this one ends returns false at the first
    // test.
    mOkHabilitado = false;
    mCancelarHabilitado = false;
    bool registrado = false;
    try {
        auto produto = produtoDaTabela(codigo);
        // A duplicate is looked for in the content, under a key such as "P090100501", and among
        // the grid rows, where any nonzero row counts as found.
        if (mControlador->ProdutosSelecionados().Existe("P" + codigo) || linhaDoCodigo(codigos(mCadastrados), codigo)) {
            mensagem("040010", Botao::cCRITICO);
        } else if (!produto ||
                   !mControlador->InserirProduto(produto, std::to_string(mesInicial(*produto)),
                                                 std::to_string(mesFinal(*produto)))) {
            mensagem("998020", Botao::cCRITICO, S_Produto::formataCodigoProduto(codigo), mNumeroFicha);
        } else {
            registrado = true;
            // The grid shows what the content holds, the new product current; it stays the
            // product shown.
            recarregarCadastradosRelatando(false);
            // Sorting can place the new product anywhere: with codes ending in 01 and 03
            // registered, one ending in 02 lands on row 2.
            mLinhaAtual = linhaDoCodigo(codigos(mCadastrados), codigo);
            desabilitaCamposNovoProduto();
        }
    } catch (const std::exception& e) {
        depurar(rotuloErro(std::string(mConfig.formulario) + " - cmdOk_Click ", 5, e.what(), "zezav"));
        mensagem("998020", Botao::cCRITICO, S_Produto::formataCodigoProduto(codigo), mNumeroFicha);
    }
    if (!registrado) {
        // After a refusal the category and product choices remain, so OK can be tried again.
        mOkHabilitado = true;
        mCancelarHabilitado = true;
    }
    alterado();
    return registrado;
}

void TelaCadastroProdutos::cancelar() {
    if (!mInclusao) return;
    desabilitaCamposNovoProduto();
    // Puts the current row's product back in place of one looked at during entry, and refreshes
    // the display.
    cliqueGrade();
}

bool TelaCadastroProdutos::excluir() {
    if (mInclusao || mCadastrados.empty() || !mControlador) return false;
    if (mLinhaAtual < 1 || mLinhaAtual > static_cast<int>(mCadastrados.size())) return false;
    const std::string_view confirmacao = mensagemConfirmacaoExclusao(mNumeroFicha, mControlador->QualificacaoPJ());
    // An empty code means this sheet has no removal, so nothing is asked or removed.
    if (confirmacao.empty()) return false;
    if (mensagem(confirmacao, Botao::cPERGUNTA | Botao::cSIM_NAO) != Botao::cSIM) return false;
    // Row and code are copied because the rebuild below replaces the list they come from.
    const int removida = mLinhaAtual;
    const std::string codigo = mCadastrados[static_cast<std::size_t>(removida - 1)].codigo;
    bool removido = false;
    try {
        // An exception leaves removido false, so it ends in the same message as a refusal and the
        // rows stay as they were.
        removido = mControlador->RemoverProduto(codigo);
    } catch (const std::exception& e) {
        depurar(rotuloErro(std::string(mConfig.formulario) + " - cmdExcluir_Click ", 5, e.what(), "zezav"));
    }
    if (!removido) {
        mensagem("998021", Botao::cCRITICO, S_Produto::formataCodigoProduto(codigo), mNumeroFicha);
        alterado();
        return false;
    }
    recarregarCadastradosRelatando(false);
    mLinhaAtual = linhaAtualAposExclusao(removida, static_cast<int>(mCadastrados.size()));
    cliqueGrade();
    // With no row left the current row is 0, and cliqueGrade returns without touching the product
    // shown, so it is cleared here.
    if (mCadastrados.empty()) {
        mExcluirHabilitado = false;
        carregaInformacoesProduto({}, {});
        mFocoIncluir = true;
    }
    alterado();
    return true;
}

bool TelaCadastroProdutos::focoIncluir() {
    const bool f = mFocoIncluir;
    mFocoIncluir = false;
    return f;
}

// ==================================================================== the registered grid's events

void TelaCadastroProdutos::cliqueGrade() {
    protegido(std::string(mConfig.rotuloGrade) + "Click ", [&] {
        // With no current row, a click only makes row 1 current; the product shown changes on a
        // later click.
        if (mLinhaAtual == 0) {
            if (!mCadastrados.empty()) mLinhaAtual = 1;
            return;
        }
        if (!mCadastrados.empty()) mostrarLinhaAtual();
        else carregaInformacoesProduto({}, {});
    });
    alterado();
}

void TelaCadastroProdutos::mudarLinha(int linha, int linhaAnterior) {
    protegido(std::string(mConfig.rotuloGrade) + "RowColChange ", [&] {
        // A row outside the list never becomes current; at most, a grid without a current row gets
        // row 1.
        if (linha < 1 || linha > static_cast<int>(mCadastrados.size())) {
            if (mLinhaAtual == 0 && !mCadastrados.empty()) mLinhaAtual = 1;
            return;
        }
        mLinhaAtual = linha;
        if (mostraProdutoAoMudarLinha(linhaAnterior)) mostrarLinhaAtual();
    });
    alterado();
}

bool TelaCadastroProdutos::teclaGrade() {
    // With a current row the key is left to the grid.
    if (mLinhaAtual != 0) return false;
    if (!mCadastrados.empty()) mLinhaAtual = 1;
    alterado();
    return true;
}

// ==================================================================== grids and messages

std::string TelaCadastroProdutos::FonteAliquotas::tituloColuna(int coluna) const {
    return coluna == 0 ? "Contribuição" : std::string(mTela.mConfig.tituloAliquotas);
}

std::string TelaCadastroProdutos::FonteCadastrados::textoCelula(int linha, int coluna) const {
    if (linha < 1 || linha > linhasGrade()) return {};
    const ProdutoCadastrado& p = mTela.mCadastrados[static_cast<std::size_t>(linha - 1)];
    if (coluna == 0) return p.texto;
    // The code is the last, hidden column and must be tested before the unit: with two columns,
    // column 1 is the code; with three, column 1 is the unit and column 2 the code.
    if (coluna == colunasGrade() - 1) return p.codigo;
    return coluna == 1 ? p.unidade : std::string();
}

std::string TelaCadastroProdutos::FonteCadastrados::tituloColuna(int coluna) const {
    if (coluna == 0) return "Produtos Cadastrados";
    // Without a unit column, column 1 is the hidden code, so its heading stays blank.
    return mTela.mConfig.colunaUnidade && coluna == 1 ? "Unidade de Medida" : std::string();
}

void TelaCadastroProdutos::alterado() {
    if (mVisao) mVisao->atualizar();
}

int TelaCadastroProdutos::mensagem(std::string_view codigo, int estilo, const std::string& parametro1,
                                   const std::string& parametro2) {
    // Without a message service callers get cOK at once, and nothing is shown.
    if (!mServicoMensagem) return Botao::cOK;
    Substituto p1, p2;
    // An empty parameter leaves its substitute at the default value instead of passing empty text.
    if (!parametro1.empty()) p1 = parametro1;
    if (!parametro2.empty()) p2 = parametro2;
    return mServicoMensagem->exibeMensagemErro(std::string(codigo), estilo, {}, p1, p2);
}

}  // namespace zezav
