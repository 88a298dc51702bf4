// The statement's printed sheets: the dispatcher ImprimirFicha and the layout of every sheet
// family, reading the tables of LayoutsFichas. Each layout builds its blocks as step tables
// (Roteiro) and runs them; the list layouts measure a block before placing it, so a block that
// would pass the bottom of the printable area starts a new page under the header again.

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

#include "core/Decimal.h"
#include "core/S_Form.h"
#include "core/Texto.h"
#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "model/motor/E_FichaRetido.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/Perfil.h"
#include "model/estrutura/S_Ficha.h"
#include "printing/ImpressaoFichas.h"
#include "printing/LayoutsFichas.h"
#include "reference/Classificacao.h"
#include "reference/Credito.h"
#include "reference/S_CNPJ.h"
#include "reference/S_CPF.h"
#include "reference/S_Calendario.h"
#include "reference/S_Credito.h"
#include "reference/S_Produto.h"
#include "reference/S_Retido.h"
#include "reference/S_TipoLogradouro.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace {

using namespace passo;
constexpr int cESQ = AlinhamentoTexto::cESQUERDA, cDIR = AlinhamentoTexto::cDIREITA, cCEN = AlinhamentoTexto::cCENTRO;
// Tolerance for comparing page positions. They are sums of fractions and font heights, so two
// positions meant to be equal can differ in the last bits; without the margin a block ending
// exactly at a limit could be sent to the next page.
constexpr double cMARGEM = 1e-9;

// ---------------------------------------------------------------------------- small readers

// The number a code text starts with (blanks first skipped, 0 when none), as the 16-bit codes
// of the tables are read.
int numeroDoCodigo(std::string_view t) {
    // Reads as far as the digits go and ignores the rest: "  -12x" gives -12, while "A5" and an
    // empty text give 0.
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    bool negativo = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negativo = t[i++] == '-';
    // The bound of 100000 stops the reading before n can overflow: "1234567" stops at 123456.
    long n = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])) && n < 100000) n = n * 10 + (t[i++] - '0');
    return static_cast<int>(negativo ? -n : n);
}

bool soDigitos(std::string_view t) {
    // An empty text does not count as digits, so callers need no separate test for it. The cast is
    // needed because isdigit is undefined for negative values, which the bytes of accented letters
    // can be where char is signed.
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// An order number with at least three digits and a dot: "7" gives "007.", "1234" "1234."; a
// text that is no number prints as it is.
std::string ordemImpressa(std::string_view ordem) {
    const std::string_view t = aparar(ordem);
    if (!soDigitos(t)) return std::string(t) + ".";
    // Leading zeros are dropped before the padding, so the width depends on the number and not on
    // how it was stored: "00045" becomes "45" and then "045.", and "0000" becomes "0" and then
    // "000.".
    std::string n(t);
    while (n.size() > 1 && n.front() == '0') n.erase(n.begin());
    if (n.size() < 3) n.insert(0, 3 - n.size(), '0');
    return n + ".";
}

// A value with that many decimals (thousands marked, as the masks group them); a text that is
// no number as it is.
std::string comCasas(std::string_view valor, int casas) {
    auto v = Decimal::ler(valor);
    return v ? v->formatar(casas, true) : std::string(valor);
}

std::string valorProduto(FormatoValor formato, std::string_view valor) {
    switch (formato) {
        case FormatoValor::Valor: return S_Demonstrativo::FormataValor(valor);
        case FormatoValor::Quantidade: return S_Demonstrativo::FormataQuantidade(valor);
        case FormatoValor::Aliquota2: return comCasas(valor, 2);
        case FormatoValor::Aliquota4: return comCasas(valor, 4);
    }
    return std::string(valor);
}

// The CEP from its text: eight digits as 00000-000, leading zeros kept; anything else as stored.
std::string cepImpresso(std::string_view cep) {
    // "01310100" prints as "01310-100". A text of seven digits is not padded back to eight; it
    // prints as stored, like any other length.
    const std::string_view t = aparar(cep);
    if (t.size() == 8 && soDigitos(t)) return std::string(t.substr(0, 5)) + "-" + std::string(t.substr(5));
    return std::string(t);
}

// Throws instead of returning null, so the layouts can use the reference at once. A statement
// without a profile and a profile without that sheet end the same way.
Ficha& fichaDoPerfil(const Demonstrativo& d, const std::string& numero) {
    Perfil* perfil = d.Perfil();
    Ficha* ficha = perfil ? perfil->ObterFichaPorNumero(numero) : nullptr;
    if (!ficha) throw std::runtime_error("o perfil não tem a ficha " + numero);
    return *ficha;
}

// The pointer form of dynamic_cast gives null both for a sheet without content and for content of
// another class, so the one test covers both and names the sheet in the error.
template <class Conteudo>
Conteudo& conteudoComo(const Ficha& ficha) {
    auto* c = dynamic_cast<Conteudo*>(ficha.conteudo());
    if (!c) throw std::runtime_error("a ficha " + ficha.Numero() + " não tem o conteúdo esperado");
    return *c;
}

// A statement without a month collection counts as zero months; the dispatcher's monthly loop then
// prints no page and still reports success.
int quantidadeMeses(const Demonstrativo& d) { return d.Meses() ? d.Meses()->Count() : 0; }

// Looks the name up in the content class's own field table and calls the getter stored there. A
// name the table lacks is a mistake in the row tables and not in the user's data, hence
// logic_error.
template <class Conteudo>
std::string lerCampo(const Conteudo& c, std::string_view nome) {
    const auto* campo = procurarCampo(Conteudo::campos(), nome);
    if (!campo) throw std::logic_error("campo desconhecido: " + std::string(nome));
    return (c.*(campo->ler))();
}

// ---------------------------------------------------------------------------- labelled fields

// What the identification rows read: a content's fields by name, the initial data (the
// classification lookups need its contributor type) and the lookups.
struct FonteCampos {
    // A layout fills in only the lookups it has, and leaves the others null. formatarCampo tests
    // iniciais before using it but follows cnpj, calendario and logradouro directly, so a row may
    // use a format only if its layout supplies the matching service.
    std::function<std::string(std::string_view)> ler;
    const E_FichaDadosIniciais* iniciais = nullptr;
    S_CNPJ* cnpj = nullptr;
    S_Calendario* calendario = nullptr;
    S_TipoLogradouro* logradouro = nullptr;
};

// The text of a field; nothing when the row must be left out (an unknown legal nature).
// A code its table lacks shows nothing and the sheet goes on.
std::optional<std::string> formatarCampo(FormatoCampo formato, const std::string& t, const FonteCampos& f) {
    using F = FormatoCampo;
    // An empty field prints its label alone (no mask of blanks).
    if (aparar(t).empty() && formato != F::Texto && formato != F::NaturezaJuridica) return std::string();
    switch (formato) {
        case F::Texto: return t;
        case F::CNPJ: return S_CNPJ::formataCNPJ(t);
        case F::CPF: return S_CPF::formataCPF(t);
        case F::CEP: return cepImpresso(t);
        case F::Data: return S_Calendario::formataData(S_Calendario::converteAAAAMMDDemDDMMAAAA(t), 1);
        case F::SimNao: return S_Form::formataCampoSimNao(t);
        case F::Retificador: return std::string(t == S_Demonstrativo::cDemonstrativoRetificador ? "SIM" : "NÃO");
        case F::Recibo: return S_Demonstrativo::FormataRecibo(S_Demonstrativo::CalculaDVRecibo(t));
        case F::SiglaMesAno: return f.calendario->formataMesAno(t, 6);
        case F::Periodicidade: return S_Demonstrativo::obterPeriodicidadePorID(t);
        case F::Situacao: {
            auto s = f.cnpj->obterSituacaoEspecialPorID(numeroDoCodigo(t));
            return s ? s->situacaoEspecial() : std::string();
        }
        case F::Qualificacao: {
            auto tipo = f.cnpj->obtemTipoContribuintePorCodigo(numeroDoCodigo(t));
            return tipo ? tipo->Nome() : std::string();
        }
        case F::TipoEntidade: {
            // Entity types belong to a contributor type, so this takes two lookups: first the
            // contributor type from the initial data's QualificacaoPJ, then the entity code within
            // it. If either finds nothing, the label prints alone.
            auto tipo = f.iniciais ? f.cnpj->obtemTipoContribuintePorCodigo(numeroDoCodigo(f.iniciais->QualificacaoPJ()))
                                   : nullptr;
            auto entidade = tipo ? tipo->obterTipoEntidadePorCodigo(t) : nullptr;
            return entidade ? entidade->Nome() : std::string();
        }
        case F::Regime: return S_Demonstrativo::obtemRegimeApuracaoPorCodigo(t);
        // An empty code reaches this case too, unlike the other coded formats. When the table does
        // not have the code, nullopt makes montarLinhasCampos leave out the whole row, label
        // included.
        case F::NaturezaJuridica: {
            auto natureza = f.cnpj->obtemNaturezaJuridicaPorCodigo(t);
            if (!natureza) return std::nullopt;
            return S_CNPJ::FormataNaturezaJuridica(t) + "  -  " + natureza->Descricao();
        }
        case F::TipoLogradouro: return f.logradouro->obterNomeTipoLogradouroPorTextoMaiusculo(t);
    }
    return t;
}

bool condicaoAtendida(const CondicaoCampo& c, const FonteCampos& f) {
    using Op = CondicaoCampo::Operador;
    // The stored text is compared as it is, outer blanks included. NumeroDiferente compares by
    // number instead: "01" and "1" are the same for it, but different for Diferente.
    const std::string v = f.ler(c.campo);
    switch (c.operador) {
        case Op::NaoVazio: return !v.empty();
        case Op::Igual: return v == c.valor;
        case Op::Diferente: return v != c.valor;
        case Op::NumeroDiferente: return numeroDoCodigo(v) != numeroDoCodigo(c.valor);
    }
    return false;
}

// The steps of the rows: each row's items side by side from the row's top (mark 20), the
// items joined to the one before when they share its column.
void montarLinhasCampos(Roteiro& r, const std::vector<LinhaCampos>& linhas, const FonteCampos& f) {
    for (const auto& linha : linhas) {
        // all_of is true for an empty list, so a row without conditions always passes this test.
        bool imprime = std::all_of(linha.quando.begin(), linha.quando.end(),
                                   [&](const CondicaoCampo& c) { return condicaoAtendida(c, f); });
        // Items at one column make one text (the period line's two dates).
        struct Item {
            std::string texto;
            double coluna;
            bool direita;
        };
        // The items are collected before any step is added to the script. A later field that
        // yields nothing can then still cancel the row without leaving its first items behind.
        std::vector<Item> itens;
        for (const auto& item : linha.itens) {
            if (!imprime) break;
            std::string impresso(item.rotulo);
            if (!item.campo.empty()) {
                auto valor = formatarCampo(item.formato, f.ler(item.campo), f);
                if (!valor) {
                    imprime = false;
                    break;
                }
                impresso += *valor;
            }
            // The columns are compared as exact doubles, which works because both are copied
            // unchanged from the row tables. Only neighbouring items are joined, so the order in
            // the table matters.
            if (!itens.empty() && itens.back().coluna == item.coluna && itens.back().direita == item.direita)
                itens.back().texto += impresso;
            else
                itens.push_back({std::move(impresso), item.coluna, item.direita});
        }
        if (imprime) {
            // The mark holds the row's top; items after the first go back to it to print on the
            // same row.
            r.push_back(lembrar(20));
            for (std::size_t i = 0; i < itens.size(); ++i) {
                if (i > 0) r.push_back(voltar(20));
                r.push_back(itens[i].direita ? texto(itens[i].texto, 0, 0, cDIR) : texto(itens[i].texto, itens[i].coluna, 0));
            }
            if (linha.depois > 0) r.push_back(descer(linha.depois));
        }
        // depoisSempre applies even to a row that was left out, so the spacing it gives does not
        // depend on the data, while depois counts only for a printed row.
        if (linha.depoisSempre > 0) r.push_back(descer(linha.depoisSempre));
    }
}

// Two columns of rows from the same top; the next row starts below the deeper (marks 30, 31).
void montarDuasColunas(Roteiro& r, const std::vector<LinhaCampos>& esquerda, const std::vector<LinhaCampos>& direita,
                       const FonteCampos& f) {
    // Marks 30 and 31 must stay different from 20, which montarLinhasCampos sets again for every
    // printed row. With a shared number, the return to the top would land on the last row of the
    // left column.
    r.push_back(lembrar(30));
    montarLinhasCampos(r, esquerda, f);
    r.push_back(lembrar(31));
    r.push_back(voltar(30));
    montarLinhasCampos(r, direita, f);
    r.push_back(abaixo(31));
}

// ---------------------------------------------------------------------------- the line walk

struct ColunaValor {
    double esquerda;   // the amount ends 15 columns further
    int indiceEstado;  // state column of the month and column
    int mes, coluna;   // of the value store
};

// What differs between the sheets that share caminharLinhas. The default limits suit three amount
// columns, the first of which starts at column 45.
struct Caminhada {
    std::vector<int> posicoes;  // of the sheet's lines, from 1
    double limite = 45;         // of the code, of a text without code and of a heading line
    double limiteTexto = 44.5;  // of the text after a code
    bool aparar = false;        // the code test reads the text without its outer blanks
    // The description on rows of its own across the page, the amounts on the row below it (six
    // months side by side leave the descriptions no room beside the amounts).
    bool descricaoPropria = false;
    double alturaLinha = 0;     // of the regular style
    std::vector<ColunaValor> colunas;
};

// Whether a line's text begins with a two-digit code.
bool comCodigo(const std::string& texto, bool aparado) {
    const std::string t(aparado ? aparar(texto) : std::string_view(texto));
    const std::string inicio = cortarCaracteres(t, 2);
    // The size is in bytes, so an accented letter among the two characters fails the test.
    // Trimming the pair lets one digit beside a blank count as a code: "01" and "1 " pass, "1a"
    // and two blanks do not.
    return inicio.size() == 2 && soDigitos(aparar(inicio));
}

// Every line at the positions: its description (code at column 0, the rest hanging from 2.5)
// and its amounts right-aligned on its first row; a heading line in bold without amounts; a cell
// not captured in that month and column stays blank. Marks 40 and 41.
void caminharLinhas(Roteiro& r, const ColecaoLinhas& linhas, const E_FichaGenericoColunas& loja, const Caminhada& c) {
    const double limite = c.descricaoPropria ? 90 : c.limite;
    const double limiteTexto = c.descricaoPropria ? 90 : c.limiteTexto;
    for (int p : c.posicoes) {
        const Linha& linha = *linhas.Item(p);
        const std::string& t = linha.Impressora();
        // Item number 0 marks a heading line. It has no cells in the value store, so the walk goes
        // on before any amount is looked up.
        if (linha.Item() == 0) {
            r.push_back(estilo(EstiloImpressao::Titulo2));
            r.push_back(texto(t, 0, limite));
            continue;
        }
        r.push_back(estilo(EstiloImpressao::Texto1));
        r.push_back(lembrar(40));
        // A text shorter than its code prints whole.
        if (comCodigo(t, c.aparar) && contarCaracteres(t) >= 3) {
            // The code is taken with the character after its two digits: "01.Receita" prints "01."
            // at column 0 and "Receita" from 2.5. The code is the start of t, so its byte length
            // is the right place to cut the rest, whatever characters it holds.
            const std::string codigo = cortarCaracteres(t, 3);
            r.push_back(texto(codigo, 0, limite));
            r.push_back(voltar(40));
            r.push_back(texto(t.substr(codigo.size()), 2.5, limiteTexto));
        } else {
            r.push_back(texto(t, 0, limite));
        }
        // Moves the amounts' starting row from the top of the description to just below it.
        if (c.descricaoPropria) r.push_back(lembrar(40));
        // Mark 41 remembers where the description ended. The walk returns there after the amounts,
        // so the next line starts below a description that wrapped over several rows instead of
        // printing across it.
        r.push_back(lembrar(41));
        for (const auto& coluna : c.colunas) {
            if (loja.tipoLinha(p, coluna.indiceEstado) == S_Ficha::cLNC) continue;
            r.push_back(voltar(40));
            r.push_back(texto(S_Demonstrativo::FormataValor(loja.Valores(coluna.mes, coluna.coluna, linha.Item())),
                              coluna.esquerda, coluna.esquerda + 15, cDIR));
        }
        r.push_back(voltar(41));
        // Mark 41 is the top of the amounts' row in this mode, so one more line height is needed
        // to get past it.
        if (c.descricaoPropria) r.push_back(descer(c.alturaLinha));
    }
}

// The month columns of the sheets with every month side by side: month w of n ends at
// 90 - 15 (n - w); its value is column 1 of month w, its state column (w - 1) k + 1.
Caminhada caminhadaMesesLadoALado(int n, int colunasLoja, double alturaLinha) {
    Caminhada c;
    // The text stops half a column before the first month: with three months the limit is 44.5 and
    // the amounts start at 45. With six months the result is negative, but caminharLinhas then
    // uses the full width of 90 instead.
    c.limite = c.limiteTexto = (6 - n) * 15 - 0.5;
    c.aparar = true;
    c.descricaoPropria = n >= 6;
    c.alturaLinha = alturaLinha;
    // With three months the left edges are 45, 60 and 75, so the last amount ends at 90. If the
    // store keeps two columns per month, the state columns are 1, 3 and 5.
    for (int w = 1; w <= n; ++w) c.colunas.push_back({75.0 - 15.0 * (n - w), (w - 1) * colunasLoja + 1, w, 1});
    return c;
}

// Positions count from 1, as the Item method of the collection expects.
std::vector<int> todasAsPosicoes(const ColecaoLinhas& linhas) {
    std::vector<int> p;
    for (int i = 1; i <= linhas.Count(); ++i) p.push_back(i);
    return p;
}

}  // namespace

// ============================================================================ dispatcher

std::string ImpressaoFichas::obterNomeContribuicao(std::string_view numeroFicha) {
    // The match is on the exact sheet number; any other sheet gives an empty text.
    if (numeroFicha == "10A") return "PIS/Pasep";
    if (numeroFicha == "20A") return "Cofins";
    return {};
}

// Picks one row of the dispatch table, then runs its layout once or once per month. True also
// covers a sheet that has nothing to print, so false from a layout is kept for a page that could
// not be made.
bool ImpressaoFichas::ImprimirFicha(Demonstrativo& demonstrativo, const std::string& numeroFicha) {
    return mMotor.protegido("S_Impressao - ImprimirFicha - ERRO:", [&] {
        // The first row of the number whose condition holds; a number of no row, or a condition
        // that fails, prints nothing.
        const LinhaDespachoFicha* escolhida = nullptr;
        // Looked up when the first row with a condition is met, and kept for the layout call. The
        // credit, retained and three product layouts below read it directly, so their table rows
        // need a condition; without one it would still be null there.
        Ficha* ficha = nullptr;
        for (const auto& linha : despachoFichas()) {
            if (std::find(linha.numeros.begin(), linha.numeros.end(), numeroFicha) == linha.numeros.end()) continue;
            bool atende = true;
            if (linha.condicao != CondicaoFicha::Nenhuma) {
                if (!ficha) ficha = &fichaDoPerfil(demonstrativo, numeroFicha);
                switch (linha.condicao) {
                    case CondicaoFicha::Nenhuma: break;
                    case CondicaoFicha::ProdutosCadastrados:
                        atende = conteudoComo<E_FichaSelecaoProdutos>(*ficha).ProdutosSelecionados().Count() > 0;
                        break;
                    case CondicaoFicha::ProdutosNaLoja: {
                        auto& c = conteudoComo<E_FichaGenColsProduto>(*ficha);
                        // The order of the tests matters: Item(1) is asked for only once the
                        // collection is known not to be empty, and its products are counted only
                        // once they are known to exist.
                        atende = c.ObjetoUnicoTela().Count() > 0 && c.ObjetoUnicoTela().Item(1)->Produtos() &&
                                 c.ObjetoUnicoTela().Item(1)->Produtos()->Count() > 0;
                        break;
                    }
                    case CondicaoFicha::CreditosSelecionados: {
                        auto& c = conteudoComo<E_FichaCredito>(*ficha);
                        atende = c.CreditosSelecionados() && c.CreditosSelecionados()->Count() > 0;
                        break;
                    }
                    case CondicaoFicha::RetidosSelecionados:
                        atende = conteudoComo<E_FichaRetido>(*ficha).RetidosSelecionados()->Count() > 0;
                        break;
                    case CondicaoFicha::RegimeNaoCumulativo:
                    case CondicaoFicha::RegimeNaoSoNaoCumulativo: {
                        const std::string regime(aparar(demonstrativo.RegimeApuracao()));
                        // A regime that is empty or not a number throws here, before
                        // numeroDoCodigo could turn it into 0 and let it pass for an ordinary
                        // other regime.
                        if (!soDigitos(regime)) throw std::runtime_error("regime de apuração inválido: " + regime);
                        const bool so = numeroDoCodigo(regime) == S_CNPJ::cREGIME_INCIDENCIA_NAOCUMULATIVOTOTAL;
                        // Both conditions share one test with opposite answers. When
                        // RegimeNaoCumulativo fails, the search goes on to the later rows, so the
                        // row for the opposite case must stand after it in the table; a failure of
                        // any other condition ends the search.
                        atende = linha.condicao == CondicaoFicha::RegimeNaoCumulativo ? so : !so;
                        break;
                    }
                }
            }
            if (atende) {
                escolhida = &linha;
                break;
            }
            // The two rows of a summary sheet are the two sides of one test.
            if (linha.condicao != CondicaoFicha::RegimeNaoCumulativo) return true;
        }
        if (!escolhida) return true;

        // mes is passed on only to the layouts that take a month; the others ignore it.
        auto chamar = [&](int mes) -> bool {
            switch (escolhida->layout) {
                case LayoutFicha::DadosIniciais: return imprimirFichaDadosIniciais(demonstrativo);
                case LayoutFicha::DadosCadastrais: return imprimirFichaDadosCadastrais(demonstrativo);
                case LayoutFicha::DadosRepresResp: return imprimirFichaDadosRepresResp(demonstrativo);
                case LayoutFicha::TresColunasMes: return imprimirFichaTresColunasMes(demonstrativo, numeroFicha, mes);
                case LayoutFicha::DuasColunasMes: return imprimirFichaDuasColunasMes(demonstrativo, numeroFicha, mes);
                case LayoutFicha::DiscriminacaoValor: return imprimirFichaDiscriminacaoValor(demonstrativo, numeroFicha);
                case LayoutFicha::ControleCreditos:
                    return imprimirFichaControleCreditos(demonstrativo, numeroFicha,
                                                         servicoImpressao(mCreditos).obterTodosTiposCredito());
                case LayoutFicha::Creditos:
                    return imprimirFichaCreditos(demonstrativo, numeroFicha, conteudoComo<E_FichaCredito>(*ficha));
                case LayoutFicha::Retidos:
                    return imprimirFichaRetidos(demonstrativo, numeroFicha, conteudoComo<E_FichaRetido>(*ficha));
                case LayoutFicha::ProdutosMes:
                    return imprimirFichaProdutosMes(demonstrativo, numeroFicha, conteudoComo<E_FichaGenColsProduto>(*ficha),
                                                    mes);
                case LayoutFicha::ProdutosAliquotaDiferenciada:
                    return imprimirProdutosAliquotaDiferenciada(demonstrativo, numeroFicha,
                                                                conteudoComo<E_FichaSelecaoProdutos>(*ficha), mes);
                case LayoutFicha::ProdutosUnidadeMedida:
                    return imprimirProdutosUnidadeMedida(demonstrativo, numeroFicha,
                                                         conteudoComo<E_FichaSelecaoProdutos>(*ficha), mes);
            }
            return false;
        };
        // A sheet that covers the whole statement gets month 0, which cabecalhoDaFicha takes as
        // "show the statement's own period". The page is ended after the layout succeeds, so the
        // next sheet starts on a fresh page with the counter already moved on.
        if (!escolhida->porMes) {
            if (!chamar(0)) return false;
            encerrarPagina();
            return true;
        }
        const int n = quantidadeMeses(demonstrativo);
        // The first month that fails ends the sheet; later months are not tried.
        for (int m = 1; m <= n; ++m) {
            // Cancelar may be pressed between the months of a long sheet.
            if (m > 1) mMotor.processarEventos();
            if (!chamar(m)) return false;
            encerrarPagina();
        }
        return true;
    });
}

// ============================================================================ page frame

ImpressaoFichas::CabecalhoFicha ImpressaoFichas::cabecalhoDaFicha(const Demonstrativo& d, const Ficha& ficha, int mes) {
    S_Calendario& calendario = servicoImpressao(mCalendario);
    std::string anoMes = d.MesAno();
    // A page printed for one month of the statement shows that month.
    if (mes > 0 && d.Meses() && mes <= d.Meses()->Count() && d.PeriodoInicial().size() >= 4) {
        // mes is the position within the statement, not the calendar month. In a statement that
        // starts in April, position 2 can be month 5, so the number has to come from the month
        // object.
        const int numero = d.Meses()->Item(mes)->NumeroMes();
        // The year is the first four characters of the initial period and the month is padded to
        // two digits: year 2005 with month 5 gives "200505".
        anoMes = d.PeriodoInicial().substr(0, 4) + (numero < 10 ? "0" : "") + std::to_string(numero);
    }
    return {ficha.Impressora(), d.CNPJ(),
            calendario.formataMesAno(S_Calendario::converteAAAAMMemMMAAAA(anoMes),
                                     std::stoi(std::string(S_Calendario::cFORMATO_M_MesExtenso_AAAA)))};
}

bool ImpressaoFichas::imprimirCabecalhoDaFicha(const CabecalhoFicha& c) {
    // The page number is read from the engine at each call and is not part of CabecalhoFicha. That
    // is why the list layouts can build the header data once and print it again on every
    // continuation page.
    return mMotor.imprimirCabecalhoFicha(c.legenda, c.cnpj, c.mesAno, mMotor.contadorDePagina(), mMotor.NomePrograma());
}

// Ends the page and moves the page counter on. The counter has to change here, before the next
// header is printed, because imprimirCabecalhoDaFicha reads it at that moment.
void ImpressaoFichas::encerrarPagina() {
    IImpressora& imp = mMotor.impressora();
    imp.NewPage();
    imp.CurrentY(0);
    mMotor.contadorDePagina(static_cast<std::int16_t>(mMotor.contadorDePagina() + 1));
}

bool ImpressaoFichas::novaPagina(const std::function<bool()>& cabecalho) {
    encerrarPagina();
    return cabecalho();
}

// Places a block in one piece. The caller's own limit (quebraDaLista) forces a new page even when
// the block would fit; otherwise the block is measured without printing and moved if it would pass
// the bottom. Since a header may come just before it, a block has to set its own style in its
// first step and not rely on the one in force.
bool ImpressaoFichas::colocarBlocoDaLista(const Roteiro& bloco, bool quebraDaLista, double& topo,
                                          const std::function<bool()>& cabecalho) {
    if (quebraDaLista || passaDoFimDaPagina(mMotor.medirRoteiro(bloco), topo)) {
        if (!novaPagina(cabecalho)) return false;
        // topo is the caller's variable and is taken again after each header, so the next test
        // knows where this page's content begins.
        topo = mMotor.impressora().CurrentY();
    }
    return mMotor.executarRoteiro(bloco);
}

bool ImpressaoFichas::passaDoFimDaPagina(double altura, double topo) {
    IImpressora& imp = mMotor.impressora();
    const double y = imp.CurrentY();
    // The first test lets a block that already stands right under the header print there, however
    // tall it is; moving it would only leave a page with a header and nothing else. Further down,
    // with a printable height of 66, a block of 7 lines at position 60 would reach 67 and moves to
    // a new page.
    return y > topo + cMARGEM && y + altura > imp.ScaleHeight() + cMARGEM;
}

// ============================================================================ identification

bool ImpressaoFichas::imprimirFichaDadosIniciais(Demonstrativo& d) {
    return mMotor.protegido("S_Impressao - imprimirFichaDadosIniciais - ERRO:", [&] {
        Ficha& ficha = fichaDoPerfil(d, "01");
        auto& iniciais = conteudoComo<E_FichaDadosIniciais>(ficha);
        if (!imprimirCabecalhoDaFicha(cabecalhoDaFicha(d, ficha))) return false;
        if (!mMotor.CarregarEstiloTexto1()) return false;
        // logradouro is null, so the row tables of this sheet cannot use the TipoLogradouro
        // format. iniciais is given because the TipoEntidade format needs the contributor type
        // from this same content.
        FonteCampos f{[&](std::string_view nome) { return lerCampo(iniciais, nome); }, &iniciais, &servicoImpressao(mCNPJ),
                      &servicoImpressao(mCalendario), nullptr};
        Roteiro r;
        r.push_back(descer(1));
        // Each pair of tables is laid out as two columns, and the next pair starts below the
        // longer one, so a row left out on one side does not shift the other.
        montarDuasColunas(r, dadosIniciaisEsquerda(), dadosIniciaisDireita(), f);
        r.push_back(descer(1));
        montarDuasColunas(r, dadosIniciaisPeriodoEsquerda(), dadosIniciaisPeriodoDireita(), f);
        r.push_back(descer(1));
        montarLinhasCampos(r, dadosIniciaisClassificacao(), f);
        montarLinhasCampos(r, dadosIniciaisOpcoes(), f);
        const std::string regime = iniciais.RegimeApuracao();
        // The block on the credit method prints for the total and partial non-cumulative regimes;
        // under any other regime the sheet ends with the options above.
        if (regime == S_Demonstrativo::cREGIME_NAO_CUMULATIVO_TOTAL || regime == S_Demonstrativo::cREGIME_NAO_CUMULATIVO_PARCIAL) {
            r.push_back(descer(1));
            r.push_back(lembrar(32));
            r.push_back(linha(std::string(cROTULO_METODO_CREDITOS)));
            // The description starts on the label's row. Without one, regime "2" still steps one
            // row down from the label's row (so "Atenção:" is on the next row); regime "1" puts
            // the notice right below the label.
            const std::string_view descricao = descricaoMetodoCreditos(regime, iniciais.MetodoDeterminacaoCreditos());
            const bool parcial = regime == S_Demonstrativo::cREGIME_NAO_CUMULATIVO_PARCIAL;
            if (!descricao.empty() || parcial) r.push_back(voltar(32));
            if (!descricao.empty()) r.push_back(texto(std::string(descricao), cCOLUNA_DESCRICAO_METODO, 0));
            // With a description, this step is counted from below it, so the partial regime leaves
            // a blank row before the notice and the total regime does not.
            if (parcial) r.push_back(descer(1));
            r.push_back(linha("Atenção:"));
            r.push_back(linha(std::string(cAVISO_METODO_CREDITOS)));
        }
        return mMotor.executarRoteiro(r);
    });
}

bool ImpressaoFichas::imprimirFichaDadosCadastrais(Demonstrativo& d) {
    return mMotor.protegido("S_Impressao - imprimirFichaDadosCadastrais - ERRO:", [&] {
        Ficha& ficha = fichaDoPerfil(d, "02");
        auto& cadastrais = conteudoComo<E_FichaDadosCadastrais>(ficha);
        if (!imprimirCabecalhoDaFicha(cabecalhoDaFicha(d, ficha))) return false;
        if (!mMotor.CarregarEstiloTexto1()) return false;
        // No initial data is passed, so a TipoEntidade row on this sheet would print its label
        // alone.
        FonteCampos f{[&](std::string_view nome) { return lerCampo(cadastrais, nome); }, nullptr, &servicoImpressao(mCNPJ),
                      &servicoImpressao(mCalendario), &servicoImpressao(mTipoLogradouro)};
        Roteiro r;
        r.push_back(descer(1));
        montarLinhasCampos(r, dadosCadastrais(), f);
        return mMotor.executarRoteiro(r);
    });
}

bool ImpressaoFichas::imprimirFichaDadosRepresResp(Demonstrativo& d) {
    return mMotor.protegido("S_Impressao - imprimirFichaDadosRepresResp - ERRO:", [&] {
        Ficha& ficha = fichaDoPerfil(d, "03");
        auto& represResp = conteudoComo<E_FichaDadosRepresResp>(ficha);
        if (!imprimirCabecalhoDaFicha(cabecalhoDaFicha(d, ficha))) return false;
        FonteCampos f{[&](std::string_view nome) { return lerCampo(represResp, nome); }, nullptr, &servicoImpressao(mCNPJ),
                      &servicoImpressao(mCalendario), nullptr};
        Roteiro r;
        r.push_back(descer(1));
        // The pairs hold the addresses of the two tables, so nothing is copied. Both sections run
        // through the same steps, each starting wherever the one before it ended.
        for (const auto& [titulo, linhas] : {std::pair{cTITULO_REPRESENTANTE, &dadosRepresentante()},
                                             std::pair{cTITULO_RESPONSAVEL, &dadosResponsavel()}}) {
            // The style is switched within the script, once for the title and again for the
            // fields. That is why this sheet does not load the regular style after its header as
            // the other two identification sheets do.
            r.push_back(estilo(EstiloImpressao::Titulo2));
            r.push_back(linha(std::string(titulo)));
            r.push_back(estilo(EstiloImpressao::Texto1));
            r.push_back(descer(1));
            montarLinhasCampos(r, *linhas, f);
        }
        return mMotor.executarRoteiro(r);
    });
}

// ============================================================================ line-and-column sheets

bool ImpressaoFichas::imprimirFichaTresColunasMes(Demonstrativo& d, const std::string& numeroFicha, int mes) {
    // The wrapper supplies the error label of this layout and the number of amount columns;
    // imprimirFichaColunasMes does the work for both variants.
    return mMotor.protegido("S_Impressao - imprimirFichaTresColunasMes - ERRO:",
                     [&] { return imprimirFichaColunasMes(d, numeroFicha, mes, 3); });
}

bool ImpressaoFichas::imprimirFichaDuasColunasMes(Demonstrativo& d, const std::string& numeroFicha, int mes) {
    return mMotor.protegido("S_Impressao - imprimirFichaDuasColunasMes - ERRO:",
                     [&] { return imprimirFichaColunasMes(d, numeroFicha, mes, 2); });
}

// The line states come from the statement's content as it was built for its key; they are
// read, not rebuilt, so printing an open statement leaves its calculations as they are.
bool ImpressaoFichas::imprimirFichaColunasMes(Demonstrativo& d, const std::string& numeroFicha, int mes, int colunas) {
    Ficha& ficha = fichaDoPerfil(d, numeroFicha);
    auto& loja = conteudoComo<E_FichaGenericoColunas>(ficha);
    if (!imprimirCabecalhoDaFicha(cabecalhoDaFicha(d, ficha, mes))) return false;
    if (!mMotor.CarregarEstiloTexto1()) return false;
    Roteiro r;
    r.push_back(descer(0.25));
    r.push_back(lembrar(cMARCA_TITULO));
    for (auto& p : tituloColunasMes(numeroFicha)) r.push_back(std::move(p));
    r.push_back(descer(1));
    Caminhada c;
    // The description gets what the amounts leave free: three columns of 15 start at 45, two start
    // at 60.
    c.limite = colunas == 3 ? 45 : 60;
    c.limiteTexto = colunas == 3 ? 44.5 : 60;
    // The state columns run on from month to month while the value is addressed by month and
    // column. With three columns, month 2 uses state columns 4 to 6 at left edges 45, 60 and 75;
    // with two columns it uses 3 and 4 at 60 and 75.
    for (int col = 1; col <= colunas; ++col)
        c.colunas.push_back({(colunas == 3 ? 45.0 : 60.0) + 15.0 * (col - 1), colunas * (mes - 1) + col, mes, col});
    // Without a line collection the page still gets its header and captions, and the sheet counts
    // as printed.
    if (ficha.Linhas()) {
        c.posicoes = todasAsPosicoes(*ficha.Linhas());
        caminharLinhas(r, *ficha.Linhas(), loja, c);
    }
    return mMotor.executarRoteiro(r);
}

bool ImpressaoFichas::imprimirFichaDiscriminacaoValor(Demonstrativo& d, const std::string& numeroFicha) {
    return mMotor.protegido("S_Impressao - imprimirFichaDiscriminacaoValor - ERRO:", [&] {
        Ficha& ficha = fichaDoPerfil(d, numeroFicha);
        auto& loja = conteudoComo<E_FichaGenericoColunas>(ficha);
        if (!imprimirCabecalhoDaFicha(cabecalhoDaFicha(d, ficha))) return false;
        if (!mMotor.CarregarEstiloTexto1()) return false;
        // Measured after the regular style is loaded, because TextHeight answers for the current
        // font. It is the height of the amounts' row when the descriptions take rows of their own.
        const double altura = mMotor.impressora().TextHeight("0");
        // On these two sheets the store keeps two state columns per month, so month 3 reads state
        // column 5 and not 3. They also get a different caption over the amounts.
        const bool resumo = numeroFicha == "15B" || numeroFicha == "25B";
        Roteiro r;
        r.push_back(descer(0.25));
        // The mark lets the caption of the amounts go back up to the row of "Discriminação" and
        // print at its right end.
        r.push_back(lembrar(cMARCA_TITULO));
        r.push_back(texto("Discriminação", 0, 90));
        if (numeroFicha == "15A" || numeroFicha == "25A" || resumo) {
            r.push_back(voltar(cMARCA_TITULO));
            r.push_back(texto(resumo ? std::string(S_Ficha::cNome2Coluna01Resumo) : std::string("Valor"), 0, 90, cDIR));
        }
        r.push_back(regua(0, 90));
        r.push_back(descer(1));
        Caminhada c = caminhadaMesesLadoALado(quantidadeMeses(d), resumo ? 2 : 1, altura);
        if (ficha.Linhas()) {
            c.posicoes = todasAsPosicoes(*ficha.Linhas());
            caminharLinhas(r, *ficha.Linhas(), loja, c);
        }
        return mMotor.executarRoteiro(r);
    });
}

bool ImpressaoFichas::imprimirFichaControleCreditos(Demonstrativo& d, const std::string& numeroFicha,
                                                    const std::shared_ptr<ColecaoTiposCredito>& tipos) {
    return mMotor.protegido("S_Impressao - imprimirFichaControleCreditos - ERRO:", [&] {
        const int n = quantidadeMeses(d);
        // The caption is measured at the width left beside the month columns; with six months
        // the caption has the page's width, where it prints.
        const double larguraLegenda = n < 6 ? (6 - n) * 15.0 : 90.0;
        Ficha& ficha = fichaDoPerfil(d, numeroFicha);
        auto& loja = conteudoComo<E_FichaGenericoColunas>(ficha);
        // Built once and captured by the header routine, since it is the same on every page of the
        // sheet apart from the page number.
        const CabecalhoFicha cabecalho = cabecalhoDaFicha(d, ficha);
        if (!imprimirCabecalhoDaFicha(cabecalho)) return false;
        if (!mMotor.CarregarEstiloTexto1()) return false;
        IImpressora& imp = mMotor.impressora();
        // The gap is made on the printer directly and not as a step, so that topo below is taken
        // after it and the first block counts as standing at the top.
        imp.CurrentY(imp.CurrentY() + 0.25);
        if (!tipos) return false;
        const double altura = imp.TextHeight("0");
        double topo = imp.CurrentY();
        // One block per non-cumulative credit type, 1 to 8, under its own caption; the block of
        // type k holds the lines k01 to k14.
        for (int k = 1; k <= 8; ++k) {
            // If no credit type has the code k the caption stays empty, and the block prints all
            // the same.
            std::string legenda;
            for (const auto& t : *tipos)
                if (t.valor && t.valor->codigo() == std::to_string(k)) legenda = t.valor->Selecao();
            Roteiro bloco;
            bloco.push_back(estilo(EstiloImpressao::Titulo2));
            // Blocks 1 and 5 go without the rule above the caption. This depends on k alone, not
            // on where the block lands on the page.
            if (k != 1 && k != 5) bloco.push_back(regua(0, 90));
            bloco.push_back(texto(legenda, 0, 90));
            bloco.push_back(regua(0, 90));
            bloco.push_back(lembrar(1));
            bloco.push_back(estilo(EstiloImpressao::Texto1));
            bloco.push_back(texto("Discriminação", 0, 90));
            bloco.push_back(voltar(1));
            bloco.push_back(texto("Valor", 0, 90, cDIR));
            bloco.push_back(regua(0, 90));
            bloco.push_back(descer(1));
            Caminhada c = caminhadaMesesLadoALado(n, 1, altura);
            if (ficha.Linhas())
                for (int p = 1; p <= ficha.Linhas()->Count(); ++p) {
                    const int item = ficha.Linhas()->Item(p)->Item();
                    // For k = 3 this takes items 301 to 314. A heading line has item 0 and so
                    // never falls into a block, and what is kept is the position p, which is how
                    // caminharLinhas finds its lines.
                    if (item > k * 100 && item <= k * 100 + 14) c.posicoes.push_back(p);
                }
            if (ficha.Linhas()) caminharLinhas(bloco, *ficha.Linhas(), loja, c);
            bloco.push_back(descer(1));

            const double alturaLegenda = mMotor.calcularAlturaTexto(legenda, larguraLegenda);
            // Two tests can send the block to a new page: its caption would pass cLIMITE_BLOCOS,
            // or the whole block would pass the bottom of the printable area. The first is worked
            // out here, from the position before the block is placed.
            if (!colocarBlocoDaLista(bloco, imp.CurrentY() + alturaLegenda > cLIMITE_BLOCOS + cMARGEM, topo,
                                     [&] { return imprimirCabecalhoDaFicha(cabecalho); }))
                return false;
        }
        return true;
    });
}

// ============================================================================ credit records

bool ImpressaoFichas::imprimirFichaCreditos(Demonstrativo& d, const std::string& numeroFicha, E_FichaCredito& conteudo) {
    return mMotor.protegido("S_Impressao - imprimirFichaCreditos - ERRO:", [&] {
        Ficha& ficha = fichaDoPerfil(d, numeroFicha);
        // The table for this sheet number decides which rows a record has and in which order; a
        // number without a table cannot be printed here.
        const LayoutCredito* layout = layoutCredito(numeroFicha);
        if (!layout) throw std::runtime_error("a ficha " + numeroFicha + " não tem registros de créditos");
        S_Calendario& calendario = servicoImpressao(mCalendario);
        const CabecalhoFicha cabecalho = cabecalhoDaFicha(d, ficha);
        if (!imprimirCabecalhoDaFicha(cabecalho)) return false;
        if (!mMotor.CarregarEstiloTexto1()) return false;
        IImpressora& imp = mMotor.impressora();
        double topo = imp.CurrentY();
        const auto lista = conteudo.CreditosSelecionados();
        // A missing list is treated like an empty one: the page keeps its header and the sheet
        // succeeds.
        for (int i = 1; lista && i <= lista->Count(); ++i) {
            const E_Credito& credito = *lista->Item(i);
            const bool cumulativo = credito.CodTipoCredito() == S_Credito::cCumulativo;
            Roteiro bloco;
            bloco.push_back(estilo(EstiloImpressao::Texto1));
            bloco.push_back(lembrar(1));
            bloco.push_back(texto(ordemImpressa(credito.Ordem()), 0, 90));
            // The order number is printed at column 0, then the first row of the record starts at
            // the same height, further to the right.
            bloco.push_back(voltar(1));
            for (std::size_t j = 0; j < layout->linhas.size(); ++j) {
                const LinhaCredito& l = layout->linhas[j];
                // A row without a getter prints its label with nothing after it.
                const std::string campo = l.campo ? (credito.*(l.campo))() : std::string();
                std::string principal(l.rotulo);
                std::string aoLado;
                // These defaults put the second text of a row flush with column 90. The period row
                // replaces both, because its month starts at a fixed column.
                double colunaAoLado = cCOLUNA_TEXTO_REGISTRO;
                int alinhamentoAoLado = cDIR;
                switch (l.tipo) {
                    case LinhaCredito::Tipo::Texto: principal += campo; break;
                    case LinhaCredito::Tipo::CNPJ: principal += S_CNPJ::formataCNPJ(campo); break;
                    case LinhaCredito::Tipo::Origem:
                    case LinhaCredito::Tipo::TipoCred:
                        // The cumulative type has neither origin nor type.
                        principal += cumulativo ? std::string(cNAO_SE_APLICA) : campo;
                        break;
                    case LinhaCredito::Tipo::Periodo: {
                        principal += campo;
                        // The month goes through a number and back so that "04" is looked up as
                        // "4". A text that is not all digits is not looked up, and "Mês: " prints
                        // alone.
                        const std::string mes = soDigitos(aparar(credito.Mes()))
                                                    ? calendario.obterMesPorNumero(std::to_string(numeroDoCodigo(credito.Mes())))
                                                    : std::string();
                        aoLado = "Mês: " + mes;
                        colunaAoLado = l.colunaMes;
                        alinhamentoAoLado = cESQ;
                        break;
                    }
                    case LinhaCredito::Tipo::Evento:
                        principal += campo;
                        aoLado = "Data do Evento: " + S_Calendario::formataData(credito.DataEvento(), 1);
                        break;
                    case LinhaCredito::Tipo::Valor: aoLado = S_Demonstrativo::FormataValor(campo); break;
                }
                bloco.push_back(lembrar(2));
                bloco.push_back(texto(principal, cCOLUNA_TEXTO_REGISTRO, 90));
                // These three types have a second text on the same row. Marks 2 and 3 keep the top
                // and the bottom of the label; after the second text the position goes to the
                // lower of the two ends, so a label that wrapped is not printed over by the next
                // row.
                if (l.tipo == LinhaCredito::Tipo::Periodo || l.tipo == LinhaCredito::Tipo::Evento ||
                    l.tipo == LinhaCredito::Tipo::Valor) {
                    bloco.push_back(lembrar(3));
                    bloco.push_back(voltar(2));
                    bloco.push_back(texto(aoLado, colunaAoLado, 90, alinhamentoAoLado));
                    bloco.push_back(abaixo(3));
                }
                // Half a line separates the rows of a record, and a full line follows its last row
                // to set it apart from the next record.
                bloco.push_back(descer(j + 1 < layout->linhas.size() ? 0.5 : 1));
            }
            // The page test looks at the record's first line; the whole block must also
            // stay above the bottom of the printable area.
            const bool quebra = imp.CurrentY() + imp.TextHeight(credito.Ordem()) > cLIMITE_BLOCOS + cMARGEM;
            if (!colocarBlocoDaLista(bloco, quebra, topo, [&] { return imprimirCabecalhoDaFicha(cabecalho); }))
                return false;
        }
        return true;
    });
}

// ============================================================================ retained at source

bool ImpressaoFichas::imprimirFichaRetidos(Demonstrativo& d, const std::string& numeroFicha, E_FichaRetido& conteudo) {
    return mMotor.protegido("S_Impressao - imprimirFichaRetidos - ERRO:", [&] {
        Ficha& ficha = fichaDoPerfil(d, numeroFicha);
        const CabecalhoFicha cabecalho = cabecalhoDaFicha(d, ficha);
        if (!imprimirCabecalhoDaFicha(cabecalho)) return false;
        if (!mMotor.CarregarEstiloTexto1()) return false;
        IImpressora& imp = mMotor.impressora();
        // colocar captures this by reference, so a page break made for one record also counts for
        // the next ones and for the totals.
        double topo = imp.CurrentY();
        // A label with its amount ending at column 90 on the label's line.
        auto comValor = [](Roteiro& r, std::string_view rotulo, const std::string& valor) {
            r.push_back(lembrar(2));
            r.push_back(texto(std::string(rotulo), cCOLUNA_TEXTO_REGISTRO, 90));
            // The label's end is kept so that the row closes below whichever is deeper, the label
            // or its amount.
            r.push_back(lembrar(3));
            r.push_back(voltar(2));
            r.push_back(texto(valor, cCOLUNA_VALOR_RETIDO, 90, cDIR));
            r.push_back(abaixo(3));
        };
        auto colocar = [&](const Roteiro& bloco, bool quebraDaLista) {
            return colocarBlocoDaLista(bloco, quebraDaLista, topo, [&] { return imprimirCabecalhoDaFicha(cabecalho); });
        };
        const auto& lista = conteudo.RetidosSelecionados();
        for (int i = 1; i <= lista->Count(); ++i) {
            const E_Retido& retido = *lista->Item(i);
            Roteiro bloco;
            bloco.push_back(estilo(EstiloImpressao::Texto1));
            bloco.push_back(lembrar(1));
            bloco.push_back(texto(ordemImpressa(retido.Ordem()), 0, 90));
            bloco.push_back(voltar(1));
            bloco.push_back(texto(std::string(cROTULO_FONTE_PAGADORA) + S_CNPJ::formataCNPJ(retido.CNPJPagadora()),
                                  cCOLUNA_TEXTO_REGISTRO, 90));
            for (const auto& l : blocoRetido()) {
                // The gap stands before each row here, unlike in the credit records, because the
                // paying source's row above has already been printed without one.
                bloco.push_back(descer(0.5));
                // The getter comes from the row table, so adding a row to blocoRetido is enough to
                // print another field of the record.
                const std::string campo = (retido.*(l.campo))();
                if (l.valor)
                    comValor(bloco, l.rotulo, S_Demonstrativo::FormataValor(campo));
                else
                    bloco.push_back(texto(std::string(l.rotulo) + (l.cnpj ? S_CNPJ::formataCNPJ(campo) : campo),
                                          cCOLUNA_TEXTO_REGISTRO, 90));
            }
            bloco.push_back(descer(1));
            if (!colocar(bloco, imp.CurrentY() + imp.TextHeight(retido.Ordem()) > cLIMITE_BLOCOS + cMARGEM)) return false;
        }
        // The totals follow the last block, on a new page when they would pass the bottom.
        S_Retido& retidos = servicoImpressao(mRetidos);
        // Built after the loop, so the totals print even when the list has no records. They pass
        // false for the list's own limit, which leaves the bottom of the page as the only reason
        // to move them.
        Roteiro totais;
        totais.push_back(estilo(EstiloImpressao::Titulo2));
        for (const auto& t : totaisRetidos()) {
            totais.push_back(descer(0.5));
            const auto soma = retidos.SomatorioRetidos(d, numeroFicha, t.seletor);
            // When there is no sum for a selector, the label prints with an empty amount instead
            // of a zero.
            comValor(totais, t.rotulo, soma ? soma->formatar(2, true) : std::string());
        }
        return colocar(totais, false);
    });
}

// ============================================================================ products

bool ImpressaoFichas::imprimirCabecalhoFichaProdutos(Demonstrativo& d, const std::string& numeroFicha, int& largura,
                                                     int mes) {
    return mMotor.protegido("S_Impressao - imprimirCabecalhoFichaProdutos - ERRO:", [&] {
        const CabecalhoProdutos* c = cabecalhoProdutos(numeroFicha);
        if (!c) throw std::runtime_error("a ficha " + numeroFicha + " não é de cálculo de produtos");
        Ficha& ficha = fichaDoPerfil(d, numeroFicha);
        if (!imprimirCabecalhoDaFicha(cabecalhoDaFicha(d, ficha, mes))) return false;
        if (!mMotor.CarregarEstiloTexto1()) return false;
        // Handed back to the caller, which sizes the description from it: 59 leaves 31 columns, 56
        // leaves 34. The width also stands for the product family. This method takes 59 as AD and
        // anything else as AU, while imprimirFichaProdutosMes takes 56 as AU and anything else as
        // AD, so a new width needs both tests changed.
        largura = c->largura;
        const double inicio = 90.0 - largura;
        Roteiro r;
        r.push_back(descer(0.25));
        r.push_back(lembrar(1));
        r.push_back(texto(std::string(c->legenda), 0, 90));
        r.push_back(voltar(1));
        r.push_back(texto(std::string(c->grupo), inicio, 90, cCEN));
        r.push_back(regua(inicio, 90));
        // Mark 2 is the common top of the column captions and mark 3 the lowest point reached so
        // far. After each caption the position moves to the deeper of its own end and mark 3, and
        // mark 3 is set again there, so the closing rule goes below the tallest caption whichever
        // column it is in.
        r.push_back(lembrar(2));
        r.push_back(lembrar(3));
        for (const auto& col : colunasProdutos(largura == 59 ? FamiliaProduto::AD : FamiliaProduto::AU)) {
            r.push_back(voltar(2));
            r.push_back(texto(std::string(col.legenda), col.legendaEsquerda, col.legendaDireita, col.alinhamentoLegenda));
            r.push_back(abaixo(3));
            r.push_back(lembrar(3));
        }
        r.push_back(regua(0, 90));
        return mMotor.executarRoteiro(r);
    });
}

bool ImpressaoFichas::imprimirFichaProdutosMes(Demonstrativo& d, const std::string& numeroFicha,
                                               E_FichaGenColsProduto& conteudo, int mes) {
    return mMotor.protegido("S_Impressao - imprimirFichaProdutosMes - ERRO:", [&] {
        // Filled in by the header, which therefore has to run before unidade and area are worked
        // out.
        int largura = 0;
        if (!imprimirCabecalhoFichaProdutos(d, numeroFicha, largura, mes)) return false;
        IImpressora& imp = mMotor.impressora();
        double topo = imp.CurrentY();
        // This needs an item 1 in the collection; the ProdutosNaLoja condition in ImprimirFicha
        // tests for exactly that.
        const E_FichaGenericoColunas& loja = *conteudo.ObjetoUnicoTela().Item(1);
        const auto& produtos = loja.Produtos();
        const bool unidade = largura == 56;
        const double area = 90.0 - largura;
        for (int p = 1; produtos && p <= produtos->Count(); ++p) {
            const Produto& produto = *produtos->Item(p);
            Roteiro bloco;
            bloco.push_back(estilo(EstiloImpressao::Texto1));
            bloco.push_back(lembrar(1));
            bloco.push_back(texto(produto.codigo() + "- ", 0, area));
            bloco.push_back(voltar(1));
            bloco.push_back(texto(unidade ? produto.Descricao() + " (" + produto.UnidadeDeMedida() + ")" : produto.Descricao(),
                                  cCOLUNA_DESCRICAO_PRODUTO, area));
            // Keeps the end of the description. The amounts are all printed from the record's top,
            // and the script returns here afterwards so that a description of several rows pushes
            // the next product down.
            bloco.push_back(lembrar(2));
            // Counts the store's columns from 1 in step with colunasProdutos, so the order of that
            // table must be the order of the values in the store. The line index is the product's
            // position p in the list.
            int coluna = 1;
            for (const auto& col : colunasProdutos(unidade ? FamiliaProduto::AU : FamiliaProduto::AD)) {
                bloco.push_back(voltar(1));
                bloco.push_back(texto(valorProduto(col.formato, loja.Valores(mes, coluna++, p)), col.esquerda, col.direita, cDIR));
            }
            bloco.push_back(voltar(2));
            // The product limit looks at where the product would start, not where it would end;
            // the height of a long description is covered by the measuring in colocarBlocoDaLista.
            // A new page repeats the full header with its column captions, which is why the header
            // routine needs the month and largura.
            if (!colocarBlocoDaLista(bloco, imp.CurrentY() > cLIMITE_PRODUTOS + cMARGEM, topo,
                                     [&] { return imprimirCabecalhoFichaProdutos(d, numeroFicha, largura, mes); }))
                return false;
        }
        return true;
    });
}

bool ImpressaoFichas::imprimirCabecalhoProdutosAliquotaDiferenciada(Demonstrativo& d, const std::string& numeroFicha) {
    // Fixes the family for the shared header and gives this variant its own error label.
    return mMotor.protegido("S_Impressao - imprimirCabecalhoProdutosAliquotaDiferenciada - ERRO:",
                     [&] { return imprimirCabecalhoRegistro(d, numeroFicha, false); });
}

bool ImpressaoFichas::imprimirCabecalhoProdutosUnidadeMedida(Demonstrativo& d, const std::string& numeroFicha) {
    return mMotor.protegido("S_Impressao - imprimirCabecalhoProdutosUnidadeMedida - ERRO:",
                     [&] { return imprimirCabecalhoRegistro(d, numeroFicha, true); });
}

bool ImpressaoFichas::imprimirCabecalhoRegistro(Demonstrativo& d, const std::string& numeroFicha, bool unidade) {
    Ficha& ficha = fichaDoPerfil(d, numeroFicha);
    if (!imprimirCabecalhoDaFicha(cabecalhoDaFicha(d, ficha))) return false;
    if (!mMotor.CarregarEstiloTexto1()) return false;
    Roteiro r;
    r.push_back(descer(0.25));
    // Mark 1 is the top that the captions share, and mark 2 follows the lowest point any of them
    // reaches.
    r.push_back(lembrar(1));
    r.push_back(lembrar(2));
    r.push_back(texto("Discriminação", 0, 90));
    // The captions beside it; the last (the rates') is ruled underneath. A caption that wraps
    // keeps the closing rule below its last row.
    for (const auto& l : legendasRegistro(unidade ? FamiliaProduto::AU : FamiliaProduto::AD)) {
        r.push_back(voltar(1));
        r.push_back(texto(std::string(l.texto), l.esquerda, l.direita, cCEN));
        // Mark 4 keeps the end of this caption while mark 2 is brought up to date. After the loop
        // the position is back at the end of the last caption, so the short rule below sits right
        // under it even when another caption is deeper.
        r.push_back(lembrar(4));
        r.push_back(abaixo(2));
        r.push_back(lembrar(2));
        r.push_back(voltar(4));
    }
    r.push_back(regua(76, 90));
    // PIS and Cofins share this row, each taking seven of the fourteen columns under the short
    // rule.
    r.push_back(lembrar(5));
    r.push_back(texto("PIS", 76, 83, cCEN));
    r.push_back(abaixo(2));
    r.push_back(lembrar(2));
    r.push_back(voltar(5));
    r.push_back(texto("Cofins", 83, 90, cCEN));
    // Drops to the lowest point of all the captions, so the closing rule crosses none of them.
    r.push_back(abaixo(2));
    r.push_back(regua(0, 90));
    return mMotor.executarRoteiro(r);
}

// The month is accepted but not used: the list shows the products selected for the sheet, and its
// header is made without a month.
bool ImpressaoFichas::imprimirProdutosAliquotaDiferenciada(Demonstrativo& d, const std::string& numeroFicha,
                                                           E_FichaSelecaoProdutos& conteudo, int) {
    return mMotor.protegido("S_Impressao - imprimirProdutosAliquotaDiferenciada - ERRO:",
                     [&] { return imprimirRegistroProdutos(d, numeroFicha, conteudo, false); });
}

bool ImpressaoFichas::imprimirProdutosUnidadeMedida(Demonstrativo& d, const std::string& numeroFicha,
                                                    E_FichaSelecaoProdutos& conteudo, int) {
    return mMotor.protegido("S_Impressao - imprimirProdutosUnidadeMedida - ERRO:",
                     [&] { return imprimirRegistroProdutos(d, numeroFicha, conteudo, true); });
}

bool ImpressaoFichas::imprimirRegistroProdutos(Demonstrativo& d, const std::string& numeroFicha,
                                               E_FichaSelecaoProdutos& conteudo, bool unidade) {
    // The blank line belongs to the header routine, so the first page and the pages after a break
    // begin the same way and topo is taken below it on both.
    auto cabecalho = [&] {
        if (!(unidade ? imprimirCabecalhoProdutosUnidadeMedida(d, numeroFicha)
                      : imprimirCabecalhoProdutosAliquotaDiferenciada(d, numeroFicha)))
            return false;
        mMotor.impressora().CurrentY(mMotor.impressora().CurrentY() + 1);
        return true;
    };
    if (!cabecalho()) return false;
    IImpressora& imp = mMotor.impressora();
    double topo = imp.CurrentY();
    const ColunasRegistro& col = colunasRegistro(unidade ? FamiliaProduto::AU : FamiliaProduto::AD);
    // The products print in the order this returns, which need not be the order in which they were
    // selected.
    const ColecaoProdutos ordenados = S_Produto::OrdenaProdutosPorCodigo(conteudo.ProdutosSelecionados());
    for (const auto& e : ordenados) {
        const Produto& produto = *e.valor;
        // Both rate columns go through this, so the PIS and Cofins rates of one product share the
        // same mask.
        const auto aliquota = [&](const Decimal& a) {
            return unidade ? S_Produto::FormataAliquotaPorUnidadeDeProduto(a) : S_Produto::FormataAliquotaDiferenciada(a);
        };
        Roteiro bloco;
        bloco.push_back(estilo(EstiloImpressao::Texto1));
        bloco.push_back(lembrar(1));
        bloco.push_back(texto(produto.codigo() + "- ", 0, col.fimCodigo));
        bloco.push_back(voltar(1));
        // The code and its description start on the same row, and both are bounded on the right by
        // fimCodigo.
        bloco.push_back(texto(produto.Descricao(), col.colunaDescricao, col.fimCodigo));
        bloco.push_back(lembrar(2));
        // Only the unit-of-measure variant has this column; the other goes straight on to the
        // rates.
        if (unidade) {
            bloco.push_back(voltar(1));
            bloco.push_back(texto(produto.UnidadeDeMedida(), col.unidadeEsquerda, col.unidadeDireita, cDIR));
        }
        bloco.push_back(voltar(1));
        bloco.push_back(texto(aliquota(produto.AliquotaPIS()), col.pisEsquerda, col.pisDireita, cDIR));
        bloco.push_back(voltar(1));
        bloco.push_back(texto(aliquota(produto.AliquotaCOFINS()), col.cofinsEsquerda, col.cofinsDireita, cDIR));
        bloco.push_back(voltar(2));
        // The blank line after the header is already in topo, so a product standing right below it
        // counts as being at the top of the page and is not moved again for its height.
        if (!colocarBlocoDaLista(bloco, imp.CurrentY() > cLIMITE_PRODUTOS + cMARGEM, topo, cabecalho)) return false;
    }
    return true;
}

}  // namespace zezav
