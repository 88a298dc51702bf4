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

#include <algorithm>
#include <charconv>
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

// One target line of one month and column: the operation list it lives in and the new sum.
struct Substituicao {
    E_FichaGenericoColunas* alvo;
    int mes, coluna, linha;
    bool positivo;
    std::string formula;
    ColecaoOperacoes* operacoes = nullptr;
    std::shared_ptr<IOperacao> nova;
};

class Plano {
public:
    explicit Plano(IFichasDemonstrativo* demonstrativo) : mDemonstrativo(demonstrativo) {}

    E_FichaGenericoColunas* folha(std::string_view numero) const {
        return mDemonstrativo ? dynamic_cast<E_FichaGenericoColunas*>(mDemonstrativo->ConteudoFicha(numero)) : nullptr;
    }
    IConteudoValor* conteudo(std::string_view numero) const {
        return mDemonstrativo ? mDemonstrativo->ConteudoFicha(numero) : nullptr;
    }

    // A later plan for the same line, month and column replaces an earlier one.
    void substituir(E_FichaGenericoColunas& alvo, int mes, int coluna, int linha, bool positivo, std::string formula) {
        for (auto& s : mSubstituicoes)
            if (s.alvo == &alvo && s.mes == mes && s.coluna == coluna && s.linha == linha) {
                s.positivo = positivo;
                s.formula = std::move(formula);
                return;
            }
        mSubstituicoes.push_back({&alvo, mes, coluna, linha, positivo, std::move(formula), nullptr, nullptr});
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
            if (s.formula.empty()) continue;
            for (const auto& ref : referenciasDaFormula(s.formula))
                if (!ref.propria() && !conteudo(ref.ficha))
                    throw ErroSomas("a ficha " + ref.ficha + " não está no demonstrativo");
            auto transporte = std::make_shared<E_Transporte>();
            transporte->Transporte(s.linha, s.formula, std::string(S_Ficha::cLTNA), false, s.positivo);
            s.nova = std::move(transporte);
        }
    }

    // Step 2.
    void trocar() {
        for (auto& s : mSubstituicoes) {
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
    IFichasDemonstrativo* mDemonstrativo;
    std::vector<Substituicao> mSubstituicoes;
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

// The records of another credit list of the statement (nothing when it has none).
const ColecaoCreditos* creditosDaFicha(const Plano& plano, std::string_view numero) {
    auto* lista = dynamic_cast<E_FichaCredito*>(plano.conteudo(numero));
    if (!lista || !lista->CreditosSelecionados() || lista->CreditosSelecionados()->Count() == 0) return nullptr;
    return lista->CreditosSelecionados().get();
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
                                      const std::string& codTipoCreditoRemovido, bool avaliar) {
    return reconstruir("S_Ficha - inserirCalculosCreditos", demonstrativo, avaliar, true, [&](Plano& plano) {
        const Enquadramento enquadramento(chave);
        for (const bool pis : {true, false}) {
            auto daVez = [&](const ParFichas& par) { return std::string(pis ? par.pis : par.cofins); };

            // Credit-control sheet: a block acts while the list holds records of its type, and
            // once more when the last of them went.
            if (E_FichaGenericoColunas* controle = plano.folha(daVez(cFICHAS_CONTROLE)))
                for (const auto& soma : somasControle()) {
                    if (numFichaCredito != daVez(soma.lista)) continue;
                    const std::string tipo(soma.tipoCredito);
                    std::string formula =
                        montarFormulaSomaCreditosPorTipo(creditos, numFichaCredito, coluna2(soma.colunaOrigem), tipo, true);
                    if (formula.empty() && codTipoCreditoRemovido != tipo) continue;
                    plano.substituir(*controle, 1, 1, soma.linha, true, std::move(formula));
                }

            // Deferral lists into the summaries. Under the partial regime both columns are
            // rebuilt on every change: a record's own regime, not its type, chooses its column.
            for (const auto& grupo : gruposSomaDiferimento()) {
                if (!(pis ? grupo.pis : grupo.cofins)) continue;
                E_FichaGenericoColunas* resumo = plano.folha(daVez(grupo.resumo));
                if (!resumo || !enquadramento.atende(grupo.condicao)) continue;
                for (const auto& soma : grupo.somas) {
                    if (numFichaCredito != daVez(soma.lista)) continue;
                    const std::string origem = coluna2(soma.colunaOrigem);
                    std::string formula =
                        soma.filtro == FiltroRegime::Todos
                            ? montarFormulaSomaProdutos(creditos, numFichaCredito, origem)
                            : montarFormulaSomaCreditosPorRegime(
                                  creditos, numFichaCredito, origem,
                                  std::string(soma.filtro == FiltroRegime::Cumulativo ? cREGIME_REGISTRO_CUMULATIVO
                                                                                      : cREGIME_REGISTRO_NAO_CUMULATIVO),
                                  true);
                    plano.substituir(*resumo, 1, soma.coluna, soma.linha, grupo.positivo, std::move(formula));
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
            const std::string outra(mes ? descontados.creditosSucedidas : descontados.creditosMes);
            const ColecaoCreditos* daOutra = creditosDaFicha(plano, outra);
            const std::string origem(S_Ficha::cColCreditoDescontado);
            for (int tipo = 1; tipo <= 8; ++tipo) {
                const std::string codigo = std::to_string(tipo);
                const std::string propria = montarFormulaSomaCreditosPorTipo(creditos, numFichaCredito, origem, codigo, true);
                if (propria.empty() && codTipoCreditoRemovido != codigo) continue;
                const std::string daOutraFicha =
                    daOutra ? montarFormulaSomaCreditosPorTipo(*daOutra, outra, origem, codigo, true) : std::string();
                const std::string& primeira = mes ? propria : daOutraFicha;
                const std::string& segunda = mes ? daOutraFicha : propria;
                std::string formula = primeira.empty() ? segunda : segunda.empty() ? primeira : primeira + " + " + segunda;
                plano.substituir(*resumo, 1, 1, 8 + tipo, false, std::move(formula));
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
                                                        !f.Carregando());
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
