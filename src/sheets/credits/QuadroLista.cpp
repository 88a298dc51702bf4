/*
 * Runs a form made of a grid of records and a set of edit fields, moving between browsing and
 * editing. mModo holds the state: empty while browsing, "INCL" for a new record and "ALTE" for a
 * change to the current one. The grid is a matrix of texts built from the records, and showing a
 * row copies its texts into the fields. During an edit the window is locked, and a choice runs the
 * form's own hook and then the state rules, which open or lock fields. OK checks the entry, stores
 * it and rebuilds the grid, while Cancel shows the stored row again.
 */
#include "sheets/credits/QuadroLista.h"

#include <algorithm>
#include <stdexcept>

#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/S_Mensagem.h"
#include "core/Texto.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "servicos/F_Servicos.h"
#include "sheets/credits/ControladorLista.h"
#include "shell/VUZ.h"
#include "statement/Demonstrativo.h"

namespace zezav {

namespace condicao {
CondicaoCampo sempre() {
    return [](const QuadroLista&) { return true; };
}
CondicaoCampo nunca() {
    return [](const QuadroLista&) { return false; };
}
// The name is copied into the condition, because the rules keep it long after the view passed here
// may have ended.
CondicaoCampo escolhido(std::string_view campo) {
    return [c = std::string(campo)](const QuadroLista& q) { return q.campo(c).escolhido(); };
}
// Blanks count as not filled, so a mask holding spaces alone does not open the fields that depend
// on it.
CondicaoCampo preenchido(std::string_view campo) {
    return [c = std::string(campo)](const QuadroLista& q) {
        return q.campo(c).digitos.find_first_not_of(' ') != std::string::npos;
    };
}
// A form without the regime list fails this condition instead of making campo throw.
CondicaoCampo regime(std::string_view regime) {
    return [r = std::string(regime)](const QuadroLista& q) {
        return q.temCampo(campo::cRegime) && q.campo(campo::cRegime).texto() == r;
    };
}
// Without a period in the entry the answer is false, so fields meant for the statement's own month
// stay closed until then.
CondicaoCampo periodoDoMes() {
    return [](const QuadroLista& q) {
        auto p = q.camposEntrada().periodo();
        return p && *p == q.contextoEntrada().mes();
    };
}
// With no conditions the result is true, whereas alguma gives false for an empty list.
CondicaoCampo todas(std::vector<CondicaoCampo> condicoes) {
    return [c = std::move(condicoes)](const QuadroLista& q) {
        return std::all_of(c.begin(), c.end(), [&](const CondicaoCampo& f) { return f(q); });
    };
}
CondicaoCampo alguma(std::vector<CondicaoCampo> condicoes) {
    return [c = std::move(condicoes)](const QuadroLista& q) {
        return std::any_of(c.begin(), c.end(), [&](const CondicaoCampo& f) { return f(q); });
    };
}
CondicaoCampo nao(CondicaoCampo condicao) {
    return [c = std::move(condicao)](const QuadroLista& q) { return !c(q); };
}
}  // namespace condicao

// Sets the busy flag for the time a grid row is shown in the fields; it ends however the
// showing ends.
class QuadroLista::Ocupado {
public:
    // The earlier value is kept so that nested showings work: when an inner one ends, the flag
    // stays set for the outer one. While it is set the buttons' methods return at once, so nothing
    // starts an edit on half-filled fields.
    explicit Ocupado(QuadroLista& q) : mQ(q), mAnterior(q.mOcupado) { q.mOcupado = true; }
    ~Ocupado() { mQ.mOcupado = mAnterior; }
    Ocupado(const Ocupado&) = delete;
    Ocupado& operator=(const Ocupado&) = delete;

private:
    QuadroLista& mQ;
    bool mAnterior;
};

QuadroLista::QuadroLista(IControladorLista& controlador, std::string tag)
    : mControlador(controlador), mTag(std::move(tag)), mNumeroFicha(controlador.NumeroFichaLista()) {}

QuadroLista::~QuadroLista() { encerrar(); }

// The flag makes a second call do nothing, such as the destructor's after the form was already
// closed.
void QuadroLista::encerrar() {
    if (mEncerrado) return;
    // A form unloaded in the middle of an edit gives the window back.
    if (mJanelaTravada) protegido(mTag + " - descarregar", [&] { travarJanela(false); });
    mModo.clear();
    mEncerrado = true;
}

// ---------------------------------------------------------------- set-up

void QuadroLista::definirCampos(std::vector<DefinicaoCampo> definicoes) {
    // Definitions and states are parallel lists joined by index, so both must change together.
    // Defining the fields again resets their states and ends any reference obtained from
    // alterarCampo.
    mDefinicoes = std::move(definicoes);
    mEstados.assign(mDefinicoes.size(), EstadoCampo{});
}

void QuadroLista::definirColunas(std::vector<ColunaGrade> colunas, bool rodape) {
    mColunas = std::move(colunas);
    mTemRodape = rodape;
}

void QuadroLista::definirRegrasEstado(std::vector<RegraCampo> regras, std::vector<std::string> ordemFoco,
                                      bool focoAguardado) {
    // The rows are applied in this order and see what earlier rows did. A row that tests a list
    // must come after the row that may empty that list, or it would judge the old choice.
    mRegrasEstado = std::move(regras);
    mOrdemFoco = std::move(ordemFoco);
    mFocoAguardado = focoAguardado;
}

// ---------------------------------------------------------------- reading

const DefinicaoCampo* QuadroLista::definicao(std::string_view nome) const {
    for (const auto& d : mDefinicoes)
        if (d.nome == nome) return &d;
    return nullptr;
}

bool QuadroLista::temCampo(std::string_view nome) const { return definicao(nome) != nullptr; }

// An unknown name throws, so code shared by forms with different fields asks temCampo first.
const EstadoCampo& QuadroLista::campo(std::string_view nome) const {
    for (std::size_t i = 0; i < mDefinicoes.size(); ++i)
        if (mDefinicoes[i].nome == nome) return mEstados[i];
    throw std::out_of_range("o formulário " + mTag + " não tem o campo " + std::string(nome));
}

EstadoCampo& QuadroLista::alterarCampo(std::string_view nome) {
    return const_cast<EstadoCampo&>(static_cast<const QuadroLista&>(*this).campo(nome));
}

// Rows count from 1 and columns from 0. Row 0 means no current row and gives an empty text, which
// carregaGrade relies on to clear mStrOrdem. The static text lets a reference be returned in that
// case too.
const std::string& QuadroLista::celula(int linha, int coluna) const {
    static const std::string vazio;
    if (linha < 1 || linha > linhasGrade()) return vazio;
    const auto& l = mMatriz[static_cast<std::size_t>(linha - 1)];
    if (coluna < 0 || coluna >= static_cast<int>(l.size())) return vazio;
    return l[static_cast<std::size_t>(coluna)];
}

const std::string& QuadroLista::textoDaLinha(const std::vector<std::string>& linha, std::size_t coluna) {
    static const std::string vazio;
    return coluna < linha.size() ? linha[coluna] : vazio;
}

// A blank cell gives a default Decimal and not an empty result, so a caller can tell it from text
// that Decimal::ler cannot read.
std::optional<Decimal> QuadroLista::valorDaLinha(const std::vector<std::string>& linha, std::size_t coluna) {
    const std::string& t = textoDaLinha(linha, coluna);
    if (t.find_first_not_of(' ') == std::string::npos) return Decimal{};
    return Decimal::ler(t);
}

std::string QuadroLista::tituloColuna(int coluna) const {
    return coluna >= 0 && coluna < colunasGrade() ? mColunas[static_cast<std::size_t>(coluna)].titulo : std::string();
}
bool QuadroLista::colunaVisivel(int coluna) const {
    return coluna >= 0 && coluna < colunasGrade() && mColunas[static_cast<std::size_t>(coluna)].visivel;
}
int QuadroLista::larguraColunaTwips(int coluna) const {
    return coluna >= 0 && coluna < colunasGrade() ? mColunas[static_cast<std::size_t>(coluna)].larguraTwips : 0;
}

bool QuadroLista::comDica(int coluna) const {
    return colunaVisivel(coluna) && !mColunas[static_cast<std::size_t>(coluna)].valor;
}

IFonteGrade::Alinhamento QuadroLista::alinhamentoColuna(int coluna) const {
    return coluna >= 0 && coluna < colunasGrade() && mColunas[static_cast<std::size_t>(coluna)].valor ? Alinhamento::Direita
                                                                                                      : Alinhamento::Esquerda;
}

// ---------------------------------------------------------------- the focus

std::string QuadroLista::focoPedido() {
    // A request is used up once it is handed out, but one for a field still locked stays pending.
    // Meanwhile the interim field is given, once, so the focus has somewhere to go until the
    // awaited field opens.
    if (!mFocoPedido.empty() && focoUsavel(mFocoPedido)) {
        mFocoInterino.clear();
        return std::exchange(mFocoPedido, std::string());
    }
    const std::string interino = std::exchange(mFocoInterino, std::string());
    return focoUsavel(interino) ? interino : std::string();
}

// Two of the names are not fields but the Incluir button and the grid, so they are tested before
// the fields are searched.
bool QuadroLista::focoUsavel(std::string_view nome) const {
    if (nome.empty()) return false;
    if (nome == cFOCO_INCLUIR) return mBotoes.incluirVisivel;
    if (nome == cFOCO_GRADE) return mGradeHabilitada;
    return temCampo(nome) && campo(nome).habilitado;
}

// The search starts at `desde` and wraps round: with five fields and a start at index 3 it tries
// 3, 4, 0, 1, 2. An empty or unknown name starts at the first field, and with no field open the
// result is empty.
std::string QuadroLista::campoUsavel(std::string_view desde) const {
    const std::size_t n = mDefinicoes.size();
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (mDefinicoes[i].nome == desde) inicio = i;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = (inicio + k) % n;
        if (mEstados[i].habilitado) return mDefinicoes[i].nome;
    }
    return {};
}

// Without a name the refusal concerns an amount, so the first open amount is sought. With a name,
// the field itself is taken or the next open one after it. If neither search finds a field, the
// first open one of the form is used.
void QuadroLista::pedirFocoRecusa(std::string_view nome) {
    std::string alvo;
    if (nome.empty()) {
        for (std::size_t i = 0; i < mDefinicoes.size() && alvo.empty(); ++i)
            if (mDefinicoes[i].tipo == TipoCampoLista::Valor && mEstados[i].habilitado) alvo = mDefinicoes[i].nome;
    } else {
        alvo = campoUsavel(nome);
    }
    mFocoPedido = alvo.empty() ? campoUsavel() : alvo;
    mFocoInterino.clear();
}

void QuadroLista::pedirFocoLista() {
    mFocoPedido = std::string(mGradeHabilitada ? cFOCO_GRADE : cFOCO_INCLUIR);
    mFocoInterino.clear();
}

// Takes a copy of what the form holds, so the entry rules and gravar work on values that later
// changes to the fields cannot alter. Parts the form has no field for keep their defaults.
CamposEntrada QuadroLista::camposEntrada() const {
    CamposEntrada c;
    c.modo = mModo;
    c.ficha = mNumeroFicha;
    const auto escolha = [&](std::string_view nome, Escolha& destino) {
        if (!temCampo(nome)) return;
        const auto& e = campo(nome);
        destino = {e.texto(), e.dado()};
    };
    escolha(campo::cRegime, c.regime);
    escolha(campo::cOrigem, c.origem);
    escolha(campo::cTipo, c.tipo);
    escolha(campo::cAno, c.ano);
    escolha(campo::cMes, c.mes);
    escolha(campo::cEvento, c.evento);
    escolha(campo::cReceita, c.receita);
    if (temCampo(campo::cCNPJ)) c.cnpj = campo(campo::cCNPJ).digitos;
    if (temCampo(campo::cData)) c.data = campo(campo::cData).digitos;
    for (std::size_t i = 0; i < mDefinicoes.size(); ++i)
        if (mDefinicoes[i].tipo == TipoCampoLista::Valor) c.valores[mDefinicoes[i].nome] = mEstados[i].valor;
    c.linhas = mMatriz;
    // An inclusion leaves the order out, because mStrOrdem still names the row that was shown
    // before Incluir.
    if (mModo == "ALTE") c.ordem = mStrOrdem;
    return c;
}

ContextoEntrada QuadroLista::contextoEntrada() const { return lerContexto(); }

// Without a statement the context keeps its default values.
ContextoEntrada QuadroLista::lerContexto() const {
    ContextoEntrada x;
    if (Demonstrativo* d = mControlador.DemonstrativoLista()) {
        x.MesAno = d->MesAno();
        x.CNPJ = d->CNPJ();
        x.PeriodoFinal = d->PeriodoFinal();
    }
    return x;
}

// ---------------------------------------------------------------- messages and failures

int QuadroLista::mensagem(const std::string& codigo, int estilo, std::optional<std::string> substituto1,
                          std::optional<std::string> substituto2) const {
    return F_Servicos().Mensagem()->exibeMensagemErro(codigo, estilo, {}, substituto1, substituto2);
}

// A null `erro` means something other than a std::exception was thrown, so a fixed description is
// used. The text goes to the log in both cases; the box depends on the kind of build.
void QuadroLista::relatarErro(const std::string& rotulo, const std::exception* erro) const {
    const std::string descricao = erro ? erro->what() : "erro desconhecido";
    depurar(rotuloErro(mTag + " - " + rotulo, 5, descricao, "zezav"));
    if (VUZ* v = VUZ::Atual(); v && v->tipoCompilacao() == Programa::cVERSAO_REQUISITOS_VANTOR)
        if (auto caixa = v->caixa()) caixa->exibir(mTag + " - Click 5-" + descricao, Botao::cOK_APENAS, "zezav");
}

// ---------------------------------------------------------------- the grid

void QuadroLista::CarregarConteudo() {
    // Orders as the stored file or an import left them may repeat or skip: the rows are found
    // by order, so the list is numbered 1..n before it is shown.
    recarregar();
    // The sheet opens with the focus on its list (on Incluir while the list is empty).
    pedirFocoLista();
}

// Rebuilds the matrix from the records, so texts of an earlier state do not survive. The row asked
// for is brought into range: 5 of 3 rows gives row 3, and an empty list gives 0.
void QuadroLista::carregaGrade(int linha) {
    const int n = quantidadeRegistros();
    mMatriz.clear();
    mMatriz.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) mMatriz.push_back(linhaRegistro(i));
    mLinhaAtual = n == 0 ? 0 : std::clamp(linha, 1, n);
    if (mLinhaAtual > 0) carregaInformacoes(mLinhaAtual);
    mStrOrdem = celula(mLinhaAtual, 0);
    // The mode decides this too, so a caller that ends an edit must clear mModo before calling, or
    // the grid stays locked.
    mGradeHabilitada = n > 0 && !emEdicao();
}

// limpaCampos turns Alterar and Excluir off, and they come back on at the end. A row out of range
// therefore leaves the fields empty and both buttons off.
void QuadroLista::carregaInformacoes(int linha) {
    Ocupado ocupado(*this);
    limpaCampos();
    if (linha < 1 || linha > linhasGrade()) return;
    mostrarLinha(mMatriz[static_cast<std::size_t>(linha - 1)]);
    mStrOrdem = celula(linha, 0);
    mBotoes.alterarHabilitado = mBotoes.excluirHabilitado = true;
}

void QuadroLista::cliqueGrade() {
    protegido(mTag + " - Click ", [&] {
        if (!mGradeHabilitada) return;
        if (mLinhaAtual == 0) {
            if (linhasGrade() == 0) return;
            mLinhaAtual = 1;
        }
        carregaInformacoes(mLinhaAtual);
    });
}

// With a row already current it does nothing and returns false. With none it shows the first row,
// if there is one and the grid is open, and returns true.
bool QuadroLista::teclaGrade() {
    return protegido(mTag + " - KeyPress ", true, [&] {
        if (mLinhaAtual != 0) return false;
        if (linhasGrade() > 0 && mGradeHabilitada) {
            mLinhaAtual = 1;
            carregaInformacoes(1);
        }
        return true;
    });
}

// A move during an edit is ignored, because showing another row would overwrite what was typed.
// The row already current is ignored too, so it is not loaded again.
void QuadroLista::mudarLinha(int linha) {
    protegido(mTag + " - RowColChange ", [&] {
        if (!mGradeHabilitada || emEdicao() || linha < 1 || linha > linhasGrade() || linha == mLinhaAtual) return;
        mLinhaAtual = linha;
        carregaInformacoes(linha);
    });
}

// ---------------------------------------------------------------- fields

void QuadroLista::limpaCampos() {
    // Lists named in mListasFixas keep their items and lose just the choice. The other lists lose
    // their items as well, so showing a row has to fill them again.
    for (std::size_t i = 0; i < mDefinicoes.size(); ++i) {
        auto& e = mEstados[i];
        switch (mDefinicoes[i].tipo) {
            case TipoCampoLista::Lista:
                if (std::find(mListasFixas.begin(), mListasFixas.end(), mDefinicoes[i].nome) != mListasFixas.end())
                    e.indice = -1;
                else
                    e.esvaziar();
                break;
            case TipoCampoLista::Valor: e.valor = Decimal{}; break;
            case TipoCampoLista::CNPJ:
            case TipoCampoLista::Data: e.digitos.clear(); break;
        }
    }
    mBotoes.alterarHabilitado = mBotoes.excluirHabilitado = false;
}

// A missing condition means open in an inclusion but locked in an alteration, so a row with just a
// name gives a field that can be typed once and not changed later.
void QuadroLista::aplicarRegra(const RegraCampo& regra) {
    const bool ok = regra.campo == campo::cOK;
    bool usavel = false;
    if (mModo == "INCL")
        usavel = regra.inclusao ? regra.inclusao(*this) : true;
    else if (mModo == "ALTE")
        usavel = regra.alteracao ? regra.alteracao(*this) : false;
    else
        return;
    if (ok) {
        // The rule alone is not enough for OK: okPermitido must agree as well.
        mBotoes.okHabilitado = usavel && okPermitido();
        return;
    }
    EstadoCampo& e = alterarCampo(regra.campo);
    e.habilitado = usavel;
    // A field that locks is emptied in an inclusion. In an alteration it keeps its stored value
    // unless the row has limpaNaAlteracao, and a `mantem` condition that holds keeps it in both
    // modes. The masked fields keep their digits in any case.
    if (usavel || (mModo != "INCL" && !regra.limpaNaAlteracao) || (regra.mantem && regra.mantem(*this))) return;
    switch (definicao(regra.campo)->tipo) {
        case TipoCampoLista::Lista: e.esvaziar(); break;
        case TipoCampoLista::Valor: e.valor = Decimal{}; break;
        case TipoCampoLista::CNPJ:
        case TipoCampoLista::Data: break;
    }
}

// With mFocoAguardado the first field of the order is requested even while locked, and focoPedido
// holds the request until it opens. Otherwise the first open field of the order gets the focus.
void QuadroLista::atualizaEstadoCampos() {
    if (!emEdicao()) return;
    for (const auto& r : mRegrasEstado) aplicarRegra(r);
    if (mFocoAguardado && !mOrdemFoco.empty() && temCampo(mOrdemFoco.front())) {
        mFocoPedido = mOrdemFoco.front();
        return;
    }
    for (const auto& nome : mOrdemFoco)
        if (temCampo(nome) && campo(nome).habilitado) {
            mFocoPedido = nome;
            break;
        }
}

// Index -1 clears the choice. Choosing the same item again stops early, so the lists that depend
// on it are not refilled and their choices lost. The hook must run before the rules, which test
// the lists it has just changed.
void QuadroLista::escolher(std::string_view nome, int indice, bool digitada) {
    EstadoCampo& e = alterarCampo(nome);
    if (!emEdicao() || !e.habilitado || indice == e.indice) return;
    if (indice < -1 || indice >= static_cast<int>(e.itens.size())) return;
    e.indice = indice;
    aoEscolher(nome);
    atualizaEstadoCampos();
    // The user is still choosing with the keys (a letter, an arrow): the focus stays in the
    // list, and Tab reaches the field the choice opened.
    if (digitada) {
        mFocoPedido.clear();
        mFocoInterino.clear();
    }
}

// Both limits are allowed, and an empty amount passes without a range test. A refused amount
// leaves the field as it was. An unchanged one returns true without calling aoEditarValor, so
// setting the same value again has no side effects.
bool QuadroLista::editarValor(std::string_view nome, std::optional<Decimal> valor) {
    const DefinicaoCampo* d = definicao(nome);
    EstadoCampo& e = alterarCampo(nome);
    if (!d || d->tipo != TipoCampoLista::Valor || !e.habilitado || !emEdicao()) return false;
    if (valor && (*valor < d->minimo || *valor > d->maximo)) return false;
    if (e.valor == valor) return true;
    e.valor = valor;
    aoEditarValor(nome);
    return true;
}

void QuadroLista::editarDigitos(std::string_view nome, std::string digitos) {
    EstadoCampo& e = alterarCampo(nome);
    if (!e.habilitado || !emEdicao()) return;
    e.digitos = std::move(digitos);
}

// Digits are stored as typed and tested here. A date needs eight of them, so 31122010 is tested as
// 31/12/2010. An empty field passes silently, a valid one runs the rules again because preenchido
// reads the digits, and an invalid one stays in the field with a message if a code was given.
void QuadroLista::checarMascara(std::string_view nome, std::string_view codigo) {
    const std::string digitos(aparar(campo(nome).digitos));
    if (digitos.empty()) return;
    const bool valido = definicao(nome)->tipo == TipoCampoLista::Data
                            ? digitos.size() == 8 && S_Calendario::ValidaData(digitos.substr(0, 2) + "/" +
                                                                             digitos.substr(2, 2) + "/" + digitos.substr(4))
                            : S_CNPJ::Valida(digitos);
    if (valido)
        atualizaEstadoCampos();
    else if (!codigo.empty())
        mensagem(std::string(codigo), Botao::cCRITICO);
}

void QuadroLista::sair(std::string_view nome) {
    if (!emEdicao() || !temCampo(nome) || !campo(nome).habilitado) return;
    aoSair(nome);
}

// ---------------------------------------------------------------- buttons

void QuadroLista::travarJanela(bool travar) {
    // The controller hears of changes alone, so desabilitaCampos may unlock a window that is
    // already free without sending a second unlock.
    if (mJanelaTravada == travar) return;
    mJanelaTravada = travar;
    mControlador.travarJanela(travar);
}

// OK starts off and waits for the rule row named campo::cOK, so this must run before
// atualizaEstadoCampos or it would undo that row's result.
void QuadroLista::habilitaEdicao() {
    mGradeHabilitada = false;
    mBotoes.incluirVisivel = mBotoes.alterarVisivel = mBotoes.excluirVisivel = false;
    mBotoes.okVisivel = mBotoes.cancelarVisivel = true;
    mBotoes.okHabilitado = false;
    travarJanela(true);
}

void QuadroLista::restauraBotoes() {
    mBotoes.okHabilitado = mBotoes.okVisivel = mBotoes.cancelarVisivel = false;
    mBotoes.incluirVisivel = mBotoes.alterarVisivel = mBotoes.excluirVisivel = true;
}

// The grid opens by the number of records and not by the rows shown, because a record may just
// have been stored and the matrix not yet rebuilt.
void QuadroLista::desabilitaCampos() {
    for (auto& e : mEstados) e.habilitado = false;
    travarJanela(false);
    mGradeHabilitada = quantidadeRegistros() > 0;
}

void QuadroLista::incluir() {
    if (mOcupado || emEdicao()) return;
    // A record more could not be numbered in the stored file: the statement could no longer
    // be saved.
    if (const int maximo = maximoRegistros(); maximo > 0 && quantidadeRegistros() >= maximo) {
        // A maximum of 0 or less means no limit. With a maximum of 999, the inclusion is refused
        // once 999 records exist.
        mensagem(std::string(cMSG_LISTA_CHEIA), Botao::cEXCLAMACAO, mNumeroFicha,
                 Decimal::deUnidades(maximo, 0).formatar(0, true));
        pedirFocoLista();
        return;
    }
    // The mode is set first because atualizaEstadoCampos does nothing without one. The fields are
    // emptied before the rules run, so that lists open from a blank record and not from the row
    // last shown. aoIncluir comes after the rules and can adjust their result.
    mModo = "INCL";
    mFocoPedido.clear();
    limpaCampos();
    habilitaEdicao();
    atualizaEstadoCampos();
    aoIncluir();
    mFocoInterino = campoUsavel();
}

// Unlike incluir, this does not empty the fields: they hold the current row and the edit starts
// from it. mStrOrdem keeps naming the record to be replaced.
void QuadroLista::alterar() {
    if (mOcupado || emEdicao() || mLinhaAtual == 0 || !mBotoes.alterarHabilitado) return;
    mModo = "ALTE";
    mFocoPedido.clear();
    habilitaEdicao();
    atualizaEstadoCampos();
    aoAlterar();
    mFocoInterino = campoUsavel();
}

void QuadroLista::ok() {
    if (mOcupado || !emEdicao() || !mBotoes.okHabilitado) return;
    try {
        // One copy of the fields serves both the rules and gravar, so what is stored is what was
        // checked. A refusal returns with the mode still set, which leaves the edit open for
        // correction.
        const CamposEntrada entrada = camposEntrada();
        if (mRegrasEntrada)
            if (auto recusa = recusarEntrada(*mRegrasEntrada, entrada, contextoEntrada())) {
                mensagem(recusa->codigo, Botao::cCRITICO);
                pedirFocoRecusa(recusa->campo);
                return;
            }
        // Cleared so that a focus found after gravar can only be one that the form asked for while
        // refusing.
        mFocoPedido.clear();
        const int posicao = gravar(entrada);
        if (posicao <= 0) {
            // A refused amount: the first usable amount (a form's own refusal has asked already).
            if (mFocoPedido.empty()) pedirFocoRecusa({});
            return;
        }
        restauraBotoes();
        // The mode ends before the grid is rebuilt, since carregaGrade opens the grid just outside
        // an edit. The position returned by gravar becomes the current row.
        mModo.clear();
        desabilitaCampos();
        carregaGrade(posicao);
        pedirFocoLista();
    } catch (const std::exception& e) {
        recuperar("cmdOK ", &e);
    } catch (...) {
        recuperar("cmdOK ", nullptr);
    }
}

// Ends the edit after a failure and rebuilds the grid from the records, because the save may have
// stopped partway. The window is unlocked and the mode cleared again at the end, in case the first
// block failed before reaching those steps.
void QuadroLista::recuperar(const std::string& rotulo, const std::exception* erro) {
    relatarErro(rotulo, erro);
    protegido(mTag + " - recuperar", [&] {
        mModo.clear();
        restauraBotoes();
        desabilitaCampos();
        recarregar();
    });
    if (mJanelaTravada) protegido(mTag + " - recuperar", [&] { travarJanela(false); });
    mModo.clear();
    pedirFocoLista();
}

// Typed values are dropped by showing the row from the matrix again, which an edit does not
// change. An inclusion leaves mLinhaAtual alone, so cancelling it returns to the row that was
// current before.
void QuadroLista::cancelar() {
    if (mOcupado || !emEdicao()) return;
    mModo.clear();
    desabilitaCampos();
    restauraBotoes();
    if (linhasGrade() == 0 || quantidadeRegistros() == 0) {
        mLinhaAtual = 0;
        limpaCampos();
    } else {
        if (mLinhaAtual == 0) mLinhaAtual = 1;
        carregaInformacoes(mLinhaAtual);
    }
    pedirFocoLista();
}

// The records are numbered before the rows are built, because the rows copy the order as text.
// After record 2 of 1, 2, 3 is removed, the orders 1 and 3 become 1 and 2, and the first row is
// shown.
void QuadroLista::recarregar() {
    if (quantidadeRegistros() > 0) {
        renumerar();
        carregaGrade(1);
    } else {
        mMatriz.clear();
        mLinhaAtual = 0;
        mStrOrdem.clear();
        mGradeHabilitada = false;
        limpaCampos();
        mFocoPedido = std::string(cFOCO_INCLUIR);
    }
}

// The record is found by its order and not by its place in the grid, which is why the list is
// numbered again after a removal. If remover refuses, a message is shown and the grid is still
// rebuilt, so it matches the records.
void QuadroLista::excluir() {
    if (mOcupado || emEdicao() || mLinhaAtual == 0 || !mBotoes.excluirHabilitado) return;
    try {
        if (mensagem("001460", Botao::cSIM_NAO | Botao::cPERGUNTA) == Botao::cNAO) return;
        depurar(mTag + " - Excluindo -" + mStrOrdem);
        if (!mStrOrdem.empty() && !remover(mStrOrdem)) mensagem("000010", Botao::cEXCLAMACAO);
        recarregar();
    } catch (const std::exception& e) {
        relatarErro("cmdExcluir ", &e);
        protegido(mTag + " - cmdExcluir", [&] { recarregar(); });
    }
}

}  // namespace zezav
