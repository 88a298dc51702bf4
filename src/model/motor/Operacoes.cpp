/*
 * Evaluates calculations and carried values through S_Calculo and, for a carried value that is a
 * plain sum of other sheets' cells, keeps a running total. In the sum, valorAcompanhado asks
 * fontesComoLidas whether the sources are still those last read; if so, only the announced cells
 * are read again, otherwise somarTudo reads all terms. The total is kept only after the wiring has
 * told, through termoObservadoEm, which store is watched for each sheet. These evaluations are
 * const yet update the kept state, so their order matters.
 */
#include "model/motor/Operacoes.h"

#include <stdexcept>

#include "core/Decimal.h"
#include "model/estrutura/IFichasDemonstrativo.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/E_FichaLista.h"
#include "model/motor/S_Calculo.h"

namespace zezav {

// A null service selects the default one, so a caller may leave the choice open.
E_Calculo::E_Calculo(std::shared_ptr<S_Calculo> servico)
    : mServicoCalculo(servico ? std::move(servico) : S_Calculo::padrao()) {}

void E_Calculo::CalculoSimples(int linha, const std::string& tipoCalculo, const std::string& formula, bool positivo) {
    mLinhaResultado = linha;
    mTipoCalculo = tipoCalculo;
    mFormula = formula;
    mPositivo = positivo;
    // The parsed form belongs to the previous text; if it were kept, valor would go on evaluating
    // the old formula while calcular used the new one.
    mLida.reset();
}

std::string E_Calculo::calcular(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                const IFichasDemonstrativo* demonstrativo) const {
    return mServicoCalculo->efetuarCalculoSimples(mes, coluna, conteudo, demonstrativo, mFormula, mPositivo);
}

std::optional<Decimal> E_Calculo::valor(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                        const IFichasDemonstrativo* demonstrativo) const {
    // Parsed at the first evaluation and reused until CalculoSimples changes the formula.
    if (!mLida) mLida = std::make_shared<const FormulaLida>(mFormula);
    return mServicoCalculo->avaliar(mes, coluna, conteudo, demonstrativo, *mLida, mPositivo);
}

E_Transporte::E_Transporte(std::shared_ptr<S_Calculo> servico)
    : mServicoCalculo(servico ? std::move(servico) : S_Calculo::padrao()) {}

void E_Transporte::Transporte(int linhaDestino, const std::string& linhaOrigem, const std::string& tipoTransporte,
                              bool formula, bool positivo) {
    mLinhaDestino = linhaDestino;
    mLinhaOrigem = linhaOrigem;
    mTipoTransporte = tipoTransporte;
    mFormula = formula;
    mPositivo = positivo;
    // As in CalculoSimples, a parsed origin must not outlive its text.
    mLida.reset();
}

std::string E_Transporte::transportar(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                      const IFichasDemonstrativo* demonstrativo) const {
    // The origin's text goes through a number and back, so "1.234,50" and "1234,5" carry alike.
    auto texto = mServicoCalculo->efetuarCalculoSimples(mes, coluna, conteudo, demonstrativo, mLinhaOrigem, mPositivo);
    auto v = Decimal::ler(texto);
    // An origin that does not read as a number is carried as an empty text.
    return v ? v->formatarGeral() : std::string();
}

std::optional<Decimal> E_Transporte::valor(int mes, int coluna, const E_FichaGenericoColunas& conteudo,
                                           const IFichasDemonstrativo* demonstrativo) const {
    if (!mLida) mLida = std::make_shared<const FormulaLida>(mLinhaOrigem);
    return mServicoCalculo->avaliar(mes, coluna, conteudo, demonstrativo, *mLida, mPositivo);
}

namespace {

// The largest term value a kept total follows: a sum of any number of such terms a list can
// hold stays far inside Decimal's range, so adding them in any order gives the same exact sum.
const Decimal& limiteAcompanhado() {
    static const Decimal limite = Decimal::deInteiro(1'000'000'000'000'000LL);
    return limite;
}

std::uint64_t chaveTermo(int fonte, int linha, int coluna) {
    return (static_cast<std::uint64_t>(fonte) << 48) ^
           (static_cast<std::uint64_t>(static_cast<std::uint16_t>(coluna)) << 32) ^ static_cast<std::uint32_t>(linha);
}

// A term of a sum: a cell of another sheet named with its column, in the month of the sum.
std::optional<ReferenciaCelula> termoDeSoma(std::string_view token) {
    std::optional<ReferenciaCelula> ref;
    try {
        ref = lerOperando(token);
    } catch (const ErroFormula&) {
        // A malformed token counts as "not a term", so ehSoma can answer False instead of
        // throwing.
        return std::nullopt;
    }
    // One total is kept for one month and without regard to the operation's column. A term with a
    // month offset, or one that takes its column from the operation, could not be followed that
    // way.
    if (!ref || ref->propria() || ref->coluna <= 0 || ref->deslocamentoMes != 0) return std::nullopt;
    return ref;
}

}  // namespace

bool E_TransporteSoma::ehSoma(std::string_view origem) {
    const auto tokens = dividirFormula(origem);
    // n terms need n-1 plus signs, hence an odd count: "F06A/L24/C01 + F06A/L25/C01" gives 3
    // tokens. A trailing " +" makes it even.
    if (tokens.size() % 2 == 0) return false;
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (i % 2 == 1 ? tokens[i] != "+" : !termoDeSoma(tokens[i])) return false;
    return true;
}

E_TransporteSoma::E_TransporteSoma(int linhaDestino, const std::string& linhaOrigem, const std::string& tipoTransporte,
                                   bool positivo) {
    if (!ehSoma(linhaOrigem)) throw std::invalid_argument("origem que não é uma soma de células: " + linhaOrigem);
    Transporte(linhaDestino, linhaOrigem, tipoTransporte, false, positivo);
    const auto tokens = dividirFormula(linhaOrigem);
    mReferencias.reserve(tokens.size() / 2 + 1);
    // Steps over the "+" tokens; termoDeSoma has a value here because ehSoma has accepted each
    // term.
    for (std::size_t i = 0; i < tokens.size(); i += 2) acrescentar(*termoDeSoma(tokens[i]));
}

// Keeps mReferencias and mFonteDoTermo parallel, with one entry per term, and files the term's
// index under its cell key. Terms of the same sheet share one Fonte.
void E_TransporteSoma::acrescentar(ReferenciaCelula ref) {
    int fonte = 0;
    while (fonte < static_cast<int>(mFontes.size()) && mFontes[static_cast<std::size_t>(fonte)].ficha != ref.ficha) ++fonte;
    if (fonte == static_cast<int>(mFontes.size())) {
        mFontes.push_back({ref.ficha});
        mAcompanhando = false;  // a sheet not read yet
    }
    // Must come before the push_back below: size() is then the index the new term is about to get.
    mPorCelula.emplace(chaveTermo(fonte, ref.linha, ref.coluna), mReferencias.size());
    mFonteDoTermo.push_back(fonte);
    mReferencias.push_back(std::move(ref));
    // During construction the first term brings a new sheet and turns following off, so lerTermo
    // is not reached before somarTudo has set the readers it uses.
    if (!mAcompanhando) return;
    // The kept total takes the new term as it reads now.
    try {
        const Decimal x = lerTermo(mReferencias.size() - 1);
        if (x.abs() > limiteAcompanhado()) {
            mAcompanhando = false;
            return;
        }
        // While the total is followed, mValores has one value per term; the later difference
        // update relies on that.
        mValores.push_back(x);
        mTotal += x;
    } catch (const std::exception&) {
        // An unreadable term does not fail the append; the next evaluation sums everything again
        // and reports it there.
        mAcompanhando = false;
    }
}

void E_TransporteSoma::acrescentarTermo(const std::string& termo) {
    auto ref = termoDeSoma(termo);
    // Both checks come before any change, so a refused term leaves text and term list in step. The
    // blank is checked separately because the text must grow by exactly one term token, and
    // lerOperando can ignore characters after the column.
    if (!ref || termo.find(' ') != std::string::npos)
        throw std::invalid_argument("termo que não é uma célula de outra ficha: " + termo);
    acrescentarOrigem(" + " + termo);
    acrescentar(std::move(*ref));
}

// Starts a new round of wiring: call this first, then termoObservadoEm for the terms. Following
// resumes only when a later somarTudo finds all sources watched.
void E_TransporteSoma::observacaoReiniciada() {
    // Until the wiring has told again where every term is watched, nothing kept is trusted.
    mAcompanhando = false;
    for (auto& f : mFontes) {
        f.observada = 0;
        f.semObservador = false;
    }
}

void E_TransporteSoma::termoObservadoEm(const std::string& ficha, std::uint64_t identidadeLoja) {
    for (auto& f : mFontes) {
        if (f.ficha != ficha) continue;
        // One sheet must be watched in a single store. Identity 7 told twice is fine; 7 and then
        // 9, or a 0, marks the sheet as unwatched until observacaoReiniciada.
        if (identidadeLoja == 0 || (f.observada != 0 && f.observada != identidadeLoja)) {
            f.semObservador = true;
            mAcompanhando = false;
        }
        f.observada = identidadeLoja;
    }
}

// Reads term i in month mMes through the reader found by the last somarTudo, so both must be set
// beforehand. Non-numeric text throws, which the callers turn into "no value" or "stop following".
Decimal E_TransporteSoma::lerTermo(std::size_t i) const {
    const Fonte& f = mFontes[static_cast<std::size_t>(mFonteDoTermo[i])];
    const ReferenciaCelula& r = mReferencias[i];
    const std::string texto = static_cast<const ILeituraCelulas*>(f.leitor)->Valores(mMes, r.coluna, r.linha);
    auto v = E_FichaGenericoColunas::lerValorCelula(texto);
    if (!v)
        throw ErroFormula("célula F" + f.ficha + "/L" + std::to_string(r.linha) + "/C" + std::to_string(r.coluna) +
                          " não numérica: \"" + texto + "\"");
    return *v;
}

std::optional<Decimal> E_TransporteSoma::somarTudo(int mes, const IFichasDemonstrativo* demonstrativo) const {
    // Turned off first: if a sheet is absent or a term is unreadable, the exception leaves
    // half-updated fields that must not be taken for a kept total.
    mAcompanhando = false;
    if (!demonstrativo) throw ErroFormula("sem demonstrativo para ler " + LinhaOrigem());
    for (const auto& f : mFontes) {
        IConteudoValor* conteudo = demonstrativo->ConteudoFicha(f.ficha);
        const auto* leitor = dynamic_cast<const ILeituraCelulas*>(conteudo);
        if (!leitor) throw ErroFormula("folha " + f.ficha + " ausente do demonstrativo");
        f.conteudo = conteudo;
        f.leitor = leitor;
        f.loja = armazemDaFicha(conteudo);
        f.geracao = f.loja ? f.loja->Geracao() : 0;
    }
    // Set before the loop because lerTermo takes the month from this field.
    mMes = mes;
    mValores.resize(mReferencias.size());
    // Strictly left to right, as the formula evaluator adds the terms.
    Decimal v;
    bool dentro = true;
    for (std::size_t i = 0; i < mReferencias.size(); ++i) {
        const Decimal x = lerTermo(i);
        mValores[i] = x;
        v = i == 0 ? x : v + x;
        // A term beyond the limit only prevents keeping the total; the sum itself is still
        // returned. A value exactly at the limit is still followed.
        dentro = dentro && x.abs() <= limiteAcompanhado();
    }
    mTotal = v;
    mDemonstrativo = demonstrativo;
    // Kept only where every change of a term will be told.
    bool observadas = true;
    // The store just read must be the very one the wiring named. If one sheet fails this, the
    // total is not kept and the next evaluation reads all terms again.
    for (const auto& f : mFontes)
        observadas = observadas && !f.semObservador && f.loja && f.observada == f.loja->Identidade();
    mAcompanhando = dentro && observadas;
    return v;
}

// Not a mere check: when the sources are unchanged, it also brings mTotal up to date with the
// announced cells.
bool E_TransporteSoma::fontesComoLidas(int mes, const IFichasDemonstrativo* demonstrativo) const {
    // While following, mDemonstrativo is not null, since somarTudo throws without a statement;
    // passing this line therefore allows the calls below.
    if (!mAcompanhando || demonstrativo != mDemonstrativo || mes != mMes) return false;
    for (const auto& f : mFontes) {
        const IConteudoValor* conteudo = demonstrativo->ConteudoFicha(f.ficha);
        // f.loja can be dereferenced because a total is kept only when each source has a store. A
        // replaced content or store, or a new generation, means the readings are no longer
        // comparable.
        if (conteudo != f.conteudo || armazemDaFicha(conteudo) != f.loja || f.loja->Geracao() != f.geracao) return false;
    }
    // The cells being announced have changed; each of them that is a term is read again
    // (reading one already brought up to date changes nothing).
    for (const auto& a : E_FichaGenericoColunas::celulasEmAviso()) {
        if (a.mes != mMes) continue;
        for (std::size_t k = 0; k < mFontes.size(); ++k) {
            if (mFontes[k].loja != a.loja) continue;
            // A range rather than a single lookup, since a sum may name the same cell more than
            // once.
            const auto [inicio, fim] = mPorCelula.equal_range(chaveTermo(static_cast<int>(k), a.linha, a.coluna));
            for (auto it = inicio; it != fim; ++it) {
                const Decimal x = lerTermo(it->second);
                // Earlier terms may already be updated in mTotal; that does no harm because the
                // caller then runs somarTudo, which rebuilds it.
                if (x.abs() > limiteAcompanhado()) return false;
                // Only the difference is added: with a total of 150 and a term going from 50 to
                // 70, the total becomes 170. Announced again, the same cell adds 70 - 70 = 0.
                mTotal += x - mValores[it->second];
                mValores[it->second] = x;
            }
        }
    }
    return true;
}

// The column goes unused because each term names its own.
std::optional<Decimal> E_TransporteSoma::valorAcompanhado(int mes, int, const E_FichaGenericoColunas&,
                                                          const IFichasDemonstrativo* demonstrativo) const {
    try {
        std::optional<Decimal> v;
        if (fontesComoLidas(mes, demonstrativo))
            v = mTotal;
        else
            v = somarTudo(mes, demonstrativo);
        // Only the answer is cut to zero; mTotal keeps its sign. A sum of -30 answers 0, and when
        // a term then rises by 50 the answer is 20, not 50.
        if (Positivo() && v->negativo()) v = Decimal();
        return v;
    } catch (const std::exception& e) {
        // After a failure the next call has to start with a full reading; this one logs the reason
        // and answers no value.
        mAcompanhando = false;
        depurar(rotuloErro("E_TransporteSoma - valorAcompanhado", 13,
                           std::string(e.what()) + " em \"" + LinhaOrigem() + "\"", "E_TransporteSoma"));
    }
    return std::nullopt;
}

}  // namespace zezav
