// Sums of the summary and credit-control sheets over the product and credit lists.
//
// Every rebuild runs in three steps, so that it is all or nothing:
// 1. plan: from the list after the change, the classification and the tables of sums, the
//    target lines to rebuild and their new formulas; every formula is read and every sheet it
//    names looked up, and every target's operation list fetched. A failure here changes
//    nothing;
// 2. swap: in each target month and column the carried values into the line go, each with
//    exactly the listeners it held, and the new one comes in with its own listeners;
// 3. evaluate (outside loading): every rebuilt line gets its new total at once, or zero when
//    its sum was dropped. Loading only wires, so a stored statement reloads to the very values
//    it was saved with.
//
// A record appended at the end of a credit list changes no row of the records before it, so a
// sum built over the list as it was is the new sum with at most the record's own term added.
// The plan then keeps that sum and adds the term (and its one listener) instead of building
// and wiring every term again; each sum records which lists, in which version, it was built
// from, and anything else is built in full. Either way the formulas, values and refusals are
// the same.

#include <algorithm>
#include <charconv>
#include <deque>
#include <optional>
#include <stdexcept>

#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/EnderecoCelula.h"
#include "model/estrutura/Perfil.h"
#include "model/estrutura/S_Ficha.h"
#include "model/fiacao/TabelasSomas.h"

namespace zezav {

namespace {

// A rebuild that cannot be planned: nothing has changed yet.
class ErroSomas : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string linhaFormatada(int posicao, std::size_t digitos) {
    std::string texto = std::to_string(posicao);
    if (texto.size() < digitos) texto.insert(0, digitos - texto.size(), '0');
    return texto;
}

// The builders' common walk: one term per item taken, in list order.
template <class Lista, class Toma>
std::string montarSoma(const Lista& itens, const std::string& numFicha, const std::string& numColuna,
                       std::size_t digitos, Toma&& toma) {
    std::string resultado;
    const int n = itens.Count();
    for (int i = 1; i <= n; ++i) {
        if (!toma(*itens.Item(i))) continue;
        const std::string termo = "F" + numFicha + "/L" + linhaFormatada(i, digitos) + "/C" + numColuna;
        resultado = resultado.empty() ? termo : resultado + " + " + termo;
    }
    return resultado;
}

std::string coluna2(int coluna) { return linhaFormatada(coluna, 2); }

// The classification the sums are chosen by.
class Enquadramento {
public:
    explicit Enquadramento(const ChaveAspectoLinha& chave) : mChave(chave) {}

    bool atende(const CondicaoSoma& c) const {
        auto contem = [](const std::vector<std::string_view>& lista, const std::string& valor) {
            return std::find(lista.begin(), lista.end(), valor) != lista.end();
        };
        if (!contem(c.qualificacoes, mChave.QualificacaoPJ)) return false;
        if (!c.entidades.empty() && !contem(c.entidades, mChave.TipoEntidade)) return false;
        if (c.regimes.empty()) return true;
        return std::find(c.regimes.begin(), c.regimes.end(), regime()) != c.regimes.end();
    }
    bool atendeAlguma(const std::vector<CondicaoSoma>& condicoes) const {
        return std::any_of(condicoes.begin(), condicoes.end(), [&](const CondicaoSoma& c) { return atende(c); });
    }

private:
    // The incidence regime as a number; a text that is none stops the rebuild before anything
    // changes.
    int regime() const {
        const std::string& texto = mChave.RegimeApuracao;
        int valor = 0;
        auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
        if (texto.empty() || ec != std::errc{} || p != texto.data() + texto.size())
            throw ErroSomas("regime de apuração não numérico: \"" + texto + "\"");
        return valor;
    }
    const ChaveAspectoLinha& mChave;
};

// A credit list as a sum reads it: the sheet, its records and, when the records are that
// content's own list, the content (its version and counts). The plan keeps them.
struct FonteCreditos {
    std::string ficha;
    const ColecaoCreditos* creditos = nullptr;  // nothing: no records
    const E_FichaCredito* conteudo = nullptr;

    std::uint64_t versao() const { return conteudo ? conteudo->VersaoLista() : 0; }
    // Whether a record of the type is listed (the content's counts answer for its own list).
    bool temTipo(const std::string& tipo) const {
        if (!creditos) return false;
        if (conteudo) return conteudo->QuantosDoTipo(tipo) > 0;
        return std::any_of(creditos->begin(), creditos->end(),
                           [&](const auto& e) { return e.valor->CodTipoCredito() == tipo; });
    }
};

// The terms one credit list gives a sum: its records that the filter takes, at their rows, in
// one column, the rows written with `digitos` digits at least.
struct ParteCreditos {
    enum class Filtro { Todos, Tipo, Regime };
    const FonteCreditos* fonte;
    std::string coluna;
    std::size_t digitos;
    Filtro filtro;
    std::string valor;

    bool toma(const E_Credito& c) const {
        switch (filtro) {
            case Filtro::Tipo: return c.CodTipoCredito() == valor;
            case Filtro::Regime: return c.RegimeApuracao() == valor;
            case Filtro::Todos: break;
        }
        return true;
    }
    std::string formula() const {
        if (!fonte->creditos) return {};
        return montarSoma(*fonte->creditos, fonte->ficha, coluna, digitos, [this](const E_Credito& c) { return toma(c); });
    }
    int termos() const {
        if (!fonte->creditos) return 0;
        int n = 0;
        for (const auto& e : *fonte->creditos) n += toma(*e.valor) ? 1 : 0;
        return n;
    }
    std::string termo(int linha) const { return "F" + fonte->ficha + "/L" + linhaFormatada(linha, digitos) + "/C" + coluna; }
    std::string assinatura() const {
        return fonte->ficha + "/" + coluna + "/" + std::to_string(digitos) + "/" +
               std::to_string(static_cast<int>(filtro)) + "/" + valor + "|";
    }
};

// One target line of one month and column: the operation list it lives in and the new sum,
// given as its formula or as the credit lists it adds up, in formula order.
struct Substituicao {
    E_FichaGenericoColunas* alvo = nullptr;
    int mes = 0, coluna = 0, linha = 0;
    bool positivo = false;
    std::string formula;
    std::vector<ParteCreditos> partes;
    ColecaoOperacoes* operacoes = nullptr;
    std::shared_ptr<IOperacao> nova;
    // The sum kept, and the term it takes (none when the appended record is not taken).
    std::shared_ptr<E_TransporteSoma> mantida;
    std::string termoNovo;
    ProcedenciaSoma procedencia;

    std::string assinatura() const {
        std::string a = positivo ? "+" : "";
        for (const auto& p : partes) a += p.assinatura();
        return a;
    }
};

class Plano {
public:
    explicit Plano(IFichasDemonstrativo* demonstrativo) : mDemonstrativo(demonstrativo) {}

    E_FichaGenericoColunas* folha(std::string_view numero) const {
        return dynamic_cast<E_FichaGenericoColunas*>(conteudo(numero));
    }
    // Looked up once per rebuild: the tables of sums name the same few sheets again and again.
    IConteudoValor* conteudo(std::string_view numero) const {
        if (!mDemonstrativo) return nullptr;
        for (const auto& [n, c] : mConteudos)
            if (n == numero) return c;
        IConteudoValor* c = mDemonstrativo->ConteudoFicha(numero);
        mConteudos.emplace_back(std::string(numero), c);
        return c;
    }

    // A later plan for the same line, month and column replaces an earlier one.
    void substituir(E_FichaGenericoColunas& alvo, int mes, int coluna, int linha, bool positivo, std::string formula,
                    std::vector<ParteCreditos> partes = {}) {
        for (auto& s : mSubstituicoes)
            if (s.alvo == &alvo && s.mes == mes && s.coluna == coluna && s.linha == linha) {
                s.positivo = positivo;
                s.formula = std::move(formula);
                s.partes = std::move(partes);
                return;
            }
        Substituicao s;
        s.alvo = &alvo;
        s.mes = mes;
        s.coluna = coluna;
        s.linha = linha;
        s.positivo = positivo;
        s.formula = std::move(formula);
        s.partes = std::move(partes);
        mSubstituicoes.push_back(std::move(s));
    }
    // A sum over credit lists, given by its parts; its formula is built only when needed.
    void substituirCreditos(E_FichaGenericoColunas& alvo, int mes, int coluna, int linha, bool positivo,
                            std::vector<ParteCreditos> partes) {
        substituir(alvo, mes, coluna, linha, positivo, {}, std::move(partes));
    }
    // The record appended at the end of a list, when that is the change being rebuilt.
    void acrescimo(const AcrescimoLista* acrescimo) { mAcrescimo = acrescimo; }
    // A list the sums of this plan read, kept as long as the plan.
    const FonteCreditos* fonte(FonteCreditos f) {
        mFontes.push_back(std::move(f));
        return &mFontes.back();
    }
    void substituirEmTodosOsMeses(E_FichaGenericoColunas& alvo, int coluna, int linha, bool positivo,
                                  const std::string& formula) {
        for (int m = 1; m <= alvo.Meses(); ++m) substituir(alvo, m, coluna, linha, positivo, formula);
    }

    // Step 1's checks, and the new carried values built (not yet recorded anywhere).
    void validar() {
        for (auto& s : mSubstituicoes) {
            s.operacoes = &s.alvo->obterCalculosTransportes(s.mes, s.coluna);  // throws without line states
            if (s.linha < 1 || s.linha > s.alvo->Linhas())
                throw ErroSomas("linha " + std::to_string(s.linha) + " fora da ficha " + s.alvo->NumeroFicha());
            if (!s.partes.empty()) {
                if (manter(s)) continue;
                procedenciaInteira(s);
            }
            if (s.formula.empty()) continue;
            std::shared_ptr<E_Transporte> transporte;
            if (E_TransporteSoma::ehSoma(s.formula)) {
                auto soma = std::make_shared<E_TransporteSoma>(s.linha, s.formula, std::string(S_Ficha::cLTNA), s.positivo);
                for (const auto& ref : soma->termos())
                    if (!conteudo(ref.ficha)) throw ErroSomas("a ficha " + ref.ficha + " não está no demonstrativo");
                soma->Procedencia = std::move(s.procedencia);
                transporte = std::move(soma);
            } else {
                for (const auto& ref : referenciasDaFormula(s.formula))
                    if (!ref.propria() && !conteudo(ref.ficha))
                        throw ErroSomas("a ficha " + ref.ficha + " não está no demonstrativo");
                transporte = std::make_shared<E_Transporte>();
                transporte->Transporte(s.linha, s.formula, std::string(S_Ficha::cLTNA), false, s.positivo);
            }
            s.nova = std::move(transporte);
        }
    }

    // Step 2.
    void trocar() {
        for (auto& s : mSubstituicoes) {
            if (s.mantida) {
                if (!s.termoNovo.empty()) {
                    s.mantida->acrescentarTermo(s.termoNovo);
                    S_Ficha::ligarReferencia(*s.alvo, s.mes, s.coluna, s.nova, s.mantida->termos().back(), mDemonstrativo,
                                             true);
                }
                s.mantida->Procedencia = std::move(s.procedencia);
                continue;
            }
            S_Ficha::removeCalculosObservadores(mDemonstrativo, nullptr, *s.operacoes, std::to_string(s.linha), *s.alvo);
            if (!s.nova) continue;
            s.operacoes->Add(s.nova);
            S_Ficha::ligarOperacao(*s.alvo, s.mes, s.coluna, s.nova, mDemonstrativo, true);
        }
    }

    // Step 3. Every line is written even when one is refused; False when any was.
    bool avaliar(bool impor) {
        bool ok = true;
        for (auto& s : mSubstituicoes) {
            const bool aceito =
                s.nova ? s.alvo->reavaliarOperacao(s.mes, s.coluna, s.nova, mDemonstrativo, impor)
                       : s.alvo->escreverResultado(s.mes, s.coluna, s.linha, "0,00", impor);
            if (!aceito)
                depurar(rotuloErro("S_Ficha - somas", 380,
                                   "total recusado em " + s.alvo->NumeroFicha() + " " + chaveCelula(s.mes, s.coluna, s.linha),
                                   "S_Ficha"));
            ok = ok && aceito;
        }
        return ok;
    }

    bool vazio() const { return mSubstituicoes.empty(); }

private:
    // The formula of a sum over credit lists, and what its operation records of them.
    static void procedenciaInteira(Substituicao& s) {
        s.procedencia = {s.assinatura(), {}, {}};
        for (const auto& p : s.partes) {
            const std::string f = p.formula();
            if (!f.empty()) s.formula = s.formula.empty() ? f : s.formula + " + " + f;
            s.procedencia.versoes.push_back(p.fonte->versao());
            s.procedencia.termos.push_back(p.termos());
        }
    }

    // Whether the sum in the line is the one the lists gave before the record was appended
    // (same lists, taken the same way, in the versions they had): it is then kept, to take the
    // record's term when the record is taken. The term goes at the end of the formula, so the
    // lists after the appended one must give none.
    bool manter(Substituicao& s) const {
        if (!mAcrescimo || !mAcrescimo->registro) return false;
        std::size_t propria = s.partes.size();
        for (std::size_t k = 0; k < s.partes.size(); ++k)
            if (s.partes[k].fonte->conteudo == mAcrescimo->lista && s.partes[k].fonte->creditos) propria = k;
        if (propria == s.partes.size()) return false;
        const ParteCreditos& parte = s.partes[propria];
        if (mAcrescimo->posicao != parte.fonte->creditos->Count()) return false;
        std::shared_ptr<E_TransporteSoma> soma;
        for (const auto& e : *s.operacoes) {
            const auto* t = dynamic_cast<const E_Transporte*>(e.valor.get());
            if (!t || t->LinhaDestino() != s.linha) continue;
            if (soma) return false;  // more than one carried value into the line
            soma = std::dynamic_pointer_cast<E_TransporteSoma>(e.valor);
            if (!soma) return false;
        }
        if (!soma || soma->Positivo() != s.positivo || soma->TipoTransporte() != S_Ficha::cLTNA) return false;
        const ProcedenciaSoma& antes = soma->Procedencia;
        if (antes.versoes.size() != s.partes.size() || antes.termos.size() != s.partes.size()) return false;
        for (std::size_t k = 0; k < s.partes.size(); ++k) {
            const std::uint64_t versao = k == propria ? mAcrescimo->versaoAnterior : s.partes[k].fonte->versao();
            if (antes.versoes[k] != versao || (k > propria && antes.termos[k] != 0)) return false;
        }
        if (antes.assinatura != s.assinatura()) return false;
        const bool toma = parte.toma(*mAcrescimo->registro);
        s.mantida = soma;
        s.nova = soma;
        s.termoNovo = toma ? parte.termo(mAcrescimo->posicao) : std::string();
        s.procedencia = antes;
        s.procedencia.versoes[propria] = mAcrescimo->versao;
        s.procedencia.termos[propria] += toma ? 1 : 0;
        return true;
    }

    IFichasDemonstrativo* mDemonstrativo;
    std::vector<Substituicao> mSubstituicoes;
    const AcrescimoLista* mAcrescimo = nullptr;
    mutable std::vector<std::pair<std::string, IConteudoValor*>> mConteudos;
    std::deque<FonteCreditos> mFontes;
};

// Runs a planned rebuild: check, swap, evaluate. False, traced, when it could not be planned
// (nothing changed) or, unless the totals are imposed, when a total was refused. Imposed totals
// stand whatever their dependents answered, so the rebuild has succeeded all the same.
template <class Planejar>
bool reconstruir(const char* rotulo, IFichasDemonstrativo* demonstrativo, bool avaliar, bool impor,
                 Planejar&& planejar) {
    Plano plano(demonstrativo);
    try {
        planejar(plano);
        plano.validar();
    } catch (const std::exception& e) {
        depurar(rotuloErro(rotulo, 5, e.what(), "S_Ficha"));
        return false;
    }
    if (plano.vazio()) return true;
    plano.trocar();
    if (!avaliar) return true;
    const bool aceitos = plano.avaliar(impor);
    return aceitos || impor;
}

// Another credit list of the statement: its records when it has any, and its content.
FonteCreditos creditosDaFicha(const Plano& plano, const std::string& numero) {
    auto* lista = dynamic_cast<E_FichaCredito*>(plano.conteudo(numero));
    FonteCreditos fonte{numero, nullptr, lista};
    if (lista && lista->CreditosSelecionados() && lista->CreditosSelecionados()->Count() > 0)
        fonte.creditos = lista->CreditosSelecionados().get();
    return fonte;
}

}  // namespace

// ---------------------------------------------------------------- builders

std::string S_Ficha::montarFormulaSomaProdutos(const ColecaoProdutos& itens, const std::string& numFicha,
                                               const std::string& numColuna) {
    return montarSoma(itens, numFicha, numColuna, 3, [](const Produto&) { return true; });
}

std::string S_Ficha::montarFormulaSomaProdutos(const ColecaoCreditos& itens, const std::string& numFicha,
                                               const std::string& numColuna) {
    return montarSoma(itens, numFicha, numColuna, 3, [](const E_Credito&) { return true; });
}

std::string S_Ficha::montarFormulaSomaCreditosPorTipo(const ColecaoCreditos& itens, const std::string& numFicha,
                                                      const std::string& numColuna, const std::string& valorFiltro,
                                                      bool igual) {
    return montarSoma(itens, numFicha, numColuna, 2,
                      [&](const E_Credito& c) { return (c.CodTipoCredito() == valorFiltro) == igual; });
}

std::string S_Ficha::montarFormulaSomaCreditosPorRegime(const ColecaoCreditos& itens, const std::string& numFicha,
                                                        const std::string& numColuna, const std::string& valorFiltro,
                                                        bool igual) {
    return montarSoma(itens, numFicha, numColuna, 2,
                      [&](const E_Credito& c) { return (c.RegimeApuracao() == valorFiltro) == igual; });
}

std::string S_Ficha::montarFormulaSomaProdutosPorCodigo(const ColecaoProdutos& itens, const std::string& numFicha,
                                                        const std::string& numColuna, const std::string& valorFiltro,
                                                        bool igual) {
    return montarSoma(itens, numFicha, numColuna, 3,
                      [&](const Produto& p) { return (p.codigo().substr(0, 7) == valorFiltro) == igual; });
}

// ---------------------------------------------------------------- replacing a carried value

void S_Ficha::removeCalculosObservadores(IFichasDemonstrativo*, E_FichaGenericoColunas*, ColecaoOperacoes& operacoes,
                                         const std::string& numLinhaDestino, E_FichaGenericoColunas& alvo) {
    int linha = 0;
    auto [p, ec] = std::from_chars(numLinhaDestino.data(), numLinhaDestino.data() + numLinhaDestino.size(), linha);
    if (numLinhaDestino.empty() || ec != std::errc{} || p != numLinhaDestino.data() + numLinhaDestino.size())
        throw std::invalid_argument("linha de destino inválida: " + numLinhaDestino);
    for (int i = operacoes.Count(); i >= 1; --i) {
        const auto* transporte = dynamic_cast<const E_Transporte*>(operacoes.Item(i).get());
        if (!transporte || transporte->LinhaDestino() != linha) continue;
        // Its listeners go with it: none may run a removed formula over rows that have moved.
        alvo.desligarOperacao(transporte);
        operacoes.Remove(i);
    }
}

// ---------------------------------------------------------------- product sums

bool S_Ficha::InserirCalculosProdutos(const ColecaoProdutos& produtos, IFichasDemonstrativo* demonstrativo,
                                      const ChaveAspectoLinha& chave, const std::string& numFichaProduto,
                                      bool avaliar) {
    return reconstruir("S_Ficha - InserirCalculosProdutos", demonstrativo, avaliar, false, [&](Plano& plano) {
        const Enquadramento enquadramento(chave);
        for (const auto& grupo : gruposSomaProdutos()) {
            const bool pis = grupo.resumo[0] == '1';
            for (std::size_t k = 0; k < cTIPOS_FICHA_PRODUTO.size(); ++k) {
                const auto& tipo = cTIPOS_FICHA_PRODUTO[k];
                const FiltroProduto filtro = grupo.filtros[k];
                if (filtro == FiltroProduto::Nenhum || numFichaProduto != (pis ? tipo.fichas.pis : tipo.fichas.cofins) ||
                    chave.*tipo.opcao != "1")
                    continue;
                if (!enquadramento.atende(grupo.condicao)) continue;
                E_FichaGenericoColunas* resumo = plano.folha(grupo.resumo);
                if (!resumo) continue;  // the profile has no such summary
                const std::string coluna = std::string(S_Ficha::cColImpostoValorApuradoAD);
                const std::string prefixo(cPREFIXO_PRODUTO_CUMULATIVO);
                std::string formula =
                    filtro == FiltroProduto::Todos
                        ? montarFormulaSomaProdutos(produtos, numFichaProduto, coluna)
                        : montarFormulaSomaProdutosPorCodigo(produtos, numFichaProduto, coluna, prefixo,
                                                             filtro == FiltroProduto::SoDoGrupo);
                // The product lines have a value for every month of the statement.
                plano.substituirEmTodosOsMeses(*resumo, grupo.coluna, tipo.linhaResumo, grupo.positivo, formula);
            }
        }
    });
}

// ---------------------------------------------------------------- credit sums

bool S_Ficha::inserirCalculosCreditos(const ColecaoCreditos& creditos, IFichasDemonstrativo* demonstrativo,
                                      const ChaveAspectoLinha& chave, const std::string& numFichaCredito,
                                      const std::string& codTipoCreditoRemovido, bool avaliar,
                                      const AcrescimoLista* acrescimo) {
    return reconstruir("S_Ficha - inserirCalculosCreditos", demonstrativo, avaliar, true, [&](Plano& plano) {
        const Enquadramento enquadramento(chave);
        // The changed list; its content answers for it only when these are its own records.
        FonteCreditos daFicha{numFichaCredito, &creditos, dynamic_cast<E_FichaCredito*>(plano.conteudo(numFichaCredito))};
        if (daFicha.conteudo && daFicha.conteudo->CreditosSelecionados().get() != &creditos) daFicha.conteudo = nullptr;
        if (acrescimo && acrescimo->lista == daFicha.conteudo) plano.acrescimo(acrescimo);
        const FonteCreditos* propria = plano.fonte(std::move(daFicha));
        using Filtro = ParteCreditos::Filtro;
        for (const bool pis : {true, false}) {
            auto daVez = [&](const ParFichas& par) { return pis ? par.pis : par.cofins; };

            // Credit-control sheet: a block acts while the list holds records of its type, and
            // once more when the last of them went.
            if (E_FichaGenericoColunas* controle = plano.folha(daVez(cFICHAS_CONTROLE)))
                for (const auto& soma : somasControle()) {
                    if (numFichaCredito != daVez(soma.lista)) continue;
                    const std::string tipo(soma.tipoCredito);
                    if (!propria->temTipo(tipo) && codTipoCreditoRemovido != tipo) continue;
                    plano.substituirCreditos(*controle, 1, 1, soma.linha, true,
                                             {{propria, coluna2(soma.colunaOrigem), 2, Filtro::Tipo, tipo}});
                }

            // Deferral lists into the summaries. Under the partial regime both columns are
            // rebuilt on every change: a record's own regime, not its type, chooses its column.
            for (const auto& grupo : gruposSomaDiferimento()) {
                if (!(pis ? grupo.pis : grupo.cofins)) continue;
                E_FichaGenericoColunas* resumo = plano.folha(daVez(grupo.resumo));
                if (!resumo || !enquadramento.atende(grupo.condicao)) continue;
                for (const auto& soma : grupo.somas) {
                    if (numFichaCredito != daVez(soma.lista)) continue;
                    // Every record: the rows with three digits, as the product sums write them.
                    ParteCreditos parte = soma.filtro == FiltroRegime::Todos
                                              ? ParteCreditos{propria, coluna2(soma.colunaOrigem), 3, Filtro::Todos, {}}
                                              : ParteCreditos{propria, coluna2(soma.colunaOrigem), 2, Filtro::Regime,
                                                              std::string(soma.filtro == FiltroRegime::Cumulativo
                                                                              ? cREGIME_REGISTRO_CUMULATIVO
                                                                              : cREGIME_REGISTRO_NAO_CUMULATIVO)};
                    plano.substituirCreditos(*resumo, 1, soma.coluna, soma.linha, grupo.positivo, {std::move(parte)});
                }
            }

            // Discounted credits of the month and of succeeded companies, by type, into lines
            // 09 to 16 of the non-cumulative summary.
            const SomaDescontados& descontados = somasDescontados()[pis ? 0 : 1];
            E_FichaGenericoColunas* resumo = plano.folha(descontados.resumo);
            const bool mes = numFichaCredito == descontados.creditosMes;
            if (!resumo || (!mes && numFichaCredito != descontados.creditosSucedidas) ||
                !enquadramento.atendeAlguma(descontados.condicoes))
                continue;
            const FonteCreditos* outra = plano.fonte(
                creditosDaFicha(plano, std::string(mes ? descontados.creditosSucedidas : descontados.creditosMes)));
            const std::string origem(S_Ficha::cColCreditoDescontado);
            for (int tipo = 1; tipo <= 8; ++tipo) {
                const std::string codigo = std::to_string(tipo);
                if (!propria->temTipo(codigo) && codTipoCreditoRemovido != codigo) continue;
                ParteCreditos daPropria{propria, origem, 2, Filtro::Tipo, codigo};
                ParteCreditos daOutra{outra, origem, 2, Filtro::Tipo, codigo};
                // The credits of the month first, then those of succeeded companies.
                std::vector<ParteCreditos> partes;
                partes.push_back(mes ? std::move(daPropria) : std::move(daOutra));
                partes.push_back(mes ? std::move(daOutra) : std::move(daPropria));
                plano.substituirCreditos(*resumo, 1, 1, 8 + tipo, false, std::move(partes));
            }
        }
    });
}

// ---------------------------------------------------------------- installing the rebuilds

void S_Ficha::instalarCalculosListas(const std::shared_ptr<S_Ficha>& servico, const Perfil& perfil) {
    if (!servico) return;
    for (const auto& e : perfil.Fichas()) {
        IConteudoValor* conteudo = e.valor ? e.valor->conteudo() : nullptr;
        if (auto* lista = dynamic_cast<E_FichaCredito*>(conteudo)) {
            lista->InserirCalculosCreditos([servico](E_FichaCredito& f, const std::string& removido) {
                static const ColecaoCreditos nenhum;
                return servico->inserirCalculosCreditos(f.CreditosSelecionados() ? *f.CreditosSelecionados() : nenhum,
                                                        f.Demonstrativo(), f.ChaveAspecto(), f.NumeroFicha(), removido,
                                                        !f.Carregando(), f.Acrescimo());
            });
        } else if (auto* produtos = dynamic_cast<E_FichaGenColsProduto*>(conteudo)) {
            produtos->InserirCalculosProdutos([servico](E_FichaGenColsProduto& f) {
                return servico->InserirCalculosProdutos(f.Produtos(), f.Demonstrativo(), f.ChaveAspecto(),
                                                        f.NumeroFicha(), !f.Carregando());
            });
        }
    }
}

}  // namespace zezav
