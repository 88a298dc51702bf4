// The line-sheet table and the frame routine that runs it.

#include "import/ChecagensFichaLinha.h"

#include <stdexcept>

#include "import/ChecagemRegistro.h"
#include "model/estrutura/S_Ficha.h"
#include "statement/LayoutsDemonstrativo.h"

namespace zezav {

namespace {

using namespace classificacao;
using D = ValoresDemonstrativo;
using L = LeiauteRegra;
using P = PassoFicha;
using V = RegraCamposFicha::Verificacao;

std::vector<int> faixa(int de, int ate) {
    std::vector<int> c;
    for (int i = de; i <= ate; ++i) c.push_back(i);
    return c;
}

// Refusal words of the admission stages.
bool foraNaoCumulativo(const D& d) { return !regimeNaoCumulativo(d); }
// In these predicates true means refused, so a sheet is admitted only when every stage of its row
// is false.
bool foraNaoCumulativoTotal(const D& d) { return !regimeNaoCumulativoTotal(d); }
bool foraNaoCumulativoParcial(const D& d) { return !regimeNaoCumulativoParcial(d); }
// Only the exact text "1" lets the import sheets in; a blank or any other option refuses them.
bool semOpcaoCreditosImportacao(const D& d) { return d.RegimeApuracaoCreditosImportacao != "1"; }
// Cumulative PIS/Pasep of the general regime: a legal entity in general outside the
// non-cumulative regimes, or an insurance broker.
bool semPisCumulativo(const D& d) {
    // The regime counts only in the last term, and only for a legal entity in general; the earlier
    // terms refuse under any regime.
    return d.QualificacaoPJ == "3" || d.QualificacaoPJ == "4" || imune(d) || isenta(d) ||
           (pjGeral(d) && regimeNaoCumulativo(d));
}
// The regime is left out because the 18A row names regimeNaoCumulativo as a stage of its own.
// There it refuses every statement, whereas on 08A it refuses only a legal entity in general.
bool semCofinsCumulativa(const D& d) {
    return d.QualificacaoPJ == "3" || d.QualificacaoPJ == "4" || isentaPrevidenciaPoupanca(d);
}
// Financial institutions and the exempt open-pension and savings entities pay on their own base.
bool semBaseInstituicoes(const D& d) {
    // Exempt entities are refused unless their entity number is 7 or 13. Number 8 passes
    // semResumoCumulativoIsenta but not this test, so the two lists are not interchangeable.
    return pjGeral(d) || d.QualificacaoPJ == "2" || imune(d) || (isenta(d) && !entidadeEm(d, {"7", "13"}));
}
bool semBaseEntidades(const D& d) { return !isentaFechadaPrevidencia(d); }
// The cumulative summaries: not for an exempt entity outside the cumulative regime that is no
// pension or savings entity, nor for a legal entity in general in a non-cumulative regime.
bool semResumoCumulativoIsenta(const D& d) {
    // All three parts must hold for a refusal: an exempt entity of the cumulative regime passes
    // with any number, and numbers 7, 8 and 13 pass under any regime.
    return isenta(d) && !entidadeEm(d, {"7", "8", "13"}) && !regimeCumulativo(d);
}
bool semResumoCumulativoPjGeral(const D& d) { return pjGeral(d) && regimeNaoCumulativo(d); }

// 15A and 25A rule conditions.
bool imuneOuIsentaListada(const D& d) { return imune(d) || isentaListada(d); }
// Selects the statements whose contribution line on 15A is compared with the amounts from 08A and
// 08B. Closed pension entities have separate rows that want zero there.
bool comparaValor08(const D& d) {
    return pjGeral(d) || corretoraFinanceiraSeguradora(d) || isentaAbertaPoupanca(d);
}
bool financeiraOuPrevidencia(const D& d) { return corretoraFinanceiraSeguradora(d) || isentaPrevidenciaPoupanca(d); }

// The usual order: admission, month, rest, column, zero rules, value fields.
const std::vector<PassoFichaLinha> cPassosRegrasAntes = {{P::Admissao}, {P::Mes},   {P::Resto},
                                                         {P::Coluna},   {P::Regras}, {P::Valores}};
// The summaries test their value fields before their rules.
const std::vector<PassoFichaLinha> cPassosRegrasDepois = {{P::Admissao}, {P::Mes},    {P::Resto},
                                                          {P::Coluna},   {P::Valores}, {P::Regras}};
// The import credits: the value fields common to both layouts, then the rest, the zero rule of
// line 14 and, from 200 on, the value field of line 18.
const std::vector<PassoFichaLinha> cPassosCreditosImportacao = {
    {P::Admissao}, {P::Mes}, {P::Coluna}, {P::Valores, 1, 17}, {P::Resto}, {P::Regras}, {P::Valores, 18, 0}};

// Built on the first call and constant afterwards, so pointers to its rows stay valid. Each row
// copies its step list but keeps its texts as views, which must therefore be literals or constants
// that live as long. Rules count by field order and Valores steps by value field: order 23 is
// value field 20.
const std::vector<FichaLinhaImportacao>& tabela() {
    static const std::vector<FichaLinhaImportacao> t = {
        // Credits on domestic acquisitions. Line 20 (field 23) only for taxed and non-taxed
        // domestic revenue.
        {S_Ficha::cApuracaoPISNaoCumulativoMercadoInterno, "|01|02|03|", 33, 33,
         {foraNaoCumulativo, naoPjGeral}, cPassosRegrasAntes,
         {{"|03|", sempre, L::Todos, "900140", {23}}}},
        {S_Ficha::cApuracaoCofinsNaoCumulativoMercadoInterno, "|01|02|03|", 33, 33,
         {foraNaoCumulativo, semCofinsNaoCumulativa}, cPassosRegrasAntes,
         {{"|03|", sempre, L::Todos, "900140", {23}}}},
        // Credits on imports: line 13 came in at layout 200 (line 14 is field 16 before it and
        // field 17 from it); line 14 holds nothing for export revenue.
        {S_Ficha::cApuracaoPISNaoCumulativoImportacao, "|01|02|03|", 17, 18,
         {semOpcaoCreditosImportacao, foraNaoCumulativo, naoPjGeral}, cPassosCreditosImportacao,
         {{"|03|", sempre, L::Antes200, "900140", {16}}, {"|03|", sempre, L::Desde200, "900140", {17}}}},
        {S_Ficha::cApuracaoCofinsNaoCumulativoImportacao, "|01|02|03|", 17, 18,
         {semOpcaoCreditosImportacao, regimeCumulativo, semCofinsNaoCumulativa}, cPassosCreditosImportacao,
         {{"|03|", sempre, L::Antes200, "900140", {16}}, {"|03|", sempre, L::Desde200, "900140", {17}}}},
        // Non-cumulative contributions: revenue (01), base (02), contribution (03). Line 3 has
        // only a contribution, lines 4 to 11 only a revenue, line 12 no revenue.
        {S_Ficha::cCalculoPISNaoCumulativoIncidenciaTotal, "|01|02|03|", 12, 12,
         {foraNaoCumulativoTotal, naoPjGeral}, cPassosRegrasAntes,
         {{"|01|02|", sempre, L::Todos, "900140", {6}},
          {"|02|03|", sempre, L::Todos, "900140", faixa(7, 14)},
          {"|01|", sempre, L::Todos, "900140", {15}}}},
        {S_Ficha::cCalculoCofinsNaoCumulativoIncidenciaTotal, "|01|02|03|", 11, 11,
         {foraNaoCumulativoTotal, semCofinsNaoCumulativa}, cPassosRegrasAntes,
         {{"|01|02|", sempre, L::Todos, "900140", {6}}, {"|02|03|", sempre, L::Todos, "900140", faixa(7, 14)}}},
        {S_Ficha::cCalculoPISNaoCumulativoIncidenciaParcial, "|01|02|03|", 16, 16,
         {foraNaoCumulativoParcial, naoPjGeral}, cPassosRegrasAntes,
         {{"|01|02|", sempre, L::Todos, "900140", {6}},
          {"|01|02|", sempre, L::Todos, "900140", {10}},
          {"|02|03|", sempre, L::Todos, "900140", faixa(11, 18)},
          {"|01|", sempre, L::Todos, "900140", {19}}}},
        {S_Ficha::cCalculoCofinsNaoCumulativoIncidenciaParcial, "|01|02|03|", 15, 15,
         {foraNaoCumulativoParcial, semCofinsNaoCumulativa}, cPassosRegrasAntes,
         {{"|01|02|", sempre, L::Todos, "900140", {6}},
          {"|01|02|", sempre, L::Todos, "900140", {10}},
          {"|02|03|", sempre, L::Todos, "900140", faixa(11, 18)}}},
        // Cumulative contributions: line 4 only a contribution, lines 5 to 12 only a revenue,
        // line 13 of 08A no revenue.
        {S_Ficha::cCalculoPISCumulativo, "|01|02|03|", 13, 13, {semPisCumulativo}, cPassosRegrasAntes,
         {{"|01|02|", sempre, L::Todos, "900140", {7}},
          {"|02|03|", sempre, L::Todos, "900140", faixa(8, 15)},
          {"|01|", sempre, L::Todos, "900140", {16}}}},
        {S_Ficha::cCalculoCofinsCumulativo, "|01|02|03|", 12, 12, {regimeNaoCumulativo, semCofinsCumulativa},
         cPassosRegrasAntes,
         {{"|01|02|", sempre, L::Todos, "900140", {7}}, {"|02|03|", sempre, L::Todos, "900140", faixa(8, 15)}}},
        // Financial institutions and entities: one column, no zero rule.
        {S_Ficha::cCalculoPISInstituicoes, "|01|", 28, 28, {semBaseInstituicoes}, cPassosRegrasAntes, {}},
        {S_Ficha::cCalculoCofinsInstituicoes, "|01|", 26, 26, {semBaseInstituicoes}, cPassosRegrasAntes, {}},
        {S_Ficha::cCalculoPISEntidades, "|01|", 17, 17, {semBaseEntidades}, cPassosRegrasAntes, {}},
        {S_Ficha::cCalculoCofinsEntidades, "|01|", 17, 17, {semBaseEntidades}, cPassosRegrasAntes, {}},
        // Cumulative summaries. Lines by layout: the fields of 200 and above, then below 200.
        {S_Ficha::cResumoPisCumulativo, "|01|", 24, 24, {semResumoCumulativoIsenta, semResumoCumulativoPjGeral},
         cPassosRegrasDepois,
         {{"", imuneOuIsentaListada, L::Todos, "900540", {4, 5, 7, 9}},  // lines 1, 2, 4, 6
          {"", imuneOuIsentaListada, L::Desde200, "900540", {10, 11}},   // lines 7, 8
          {"", imuneOuIsentaListada, L::Antes200, "900540", {6, 8}},     // lines 3, 5
          {"", naoPjGeral, L::Todos, "900545", {5}},                     // line 2
          {"", naoPjGeral, L::Desde200, "900545", {7}},                  // line 4
          {"", naoPjGeral, L::Antes200, "900545", {6}},                  // line 3
          // Line 22 (20 below 200): the contribution computed on sheet 08A or 08B.
          {"", comparaValor08, L::Desde200, "900550", {25}, V::IgualValor08},
          {"", comparaValor08, L::Antes200, "900550", {23}, V::IgualValor08},
          {"", isentaFechadaPrevidencia, L::Desde200, "900555", {25}},
          {"", isentaFechadaPrevidencia, L::Antes200, "900555", {23}},
          {"", financeiraOuPrevidencia, L::Desde200, "900548", {6, 8}},  // lines 3, 5
          {"", financeiraOuPrevidencia, L::Antes200, "900548", {24, 25}}}},  // lines 21, 22
        {S_Ficha::cResumoCofinsCumulativo, "|01|", 23, 23, {semResumoCumulativoIsenta, semResumoCumulativoPjGeral},
         cPassosRegrasDepois,
         {{"", financeiraOuPrevidencia, L::Todos, "900548", {5, 6}},     // lines 2, 3
          {"", financeiraOuPrevidencia, L::Desde200, "900548", {7, 8}},  // lines 4, 5
          {"", financeiraOuPrevidencia, L::Antes200, "900548", {23, 24}}}},  // lines 20, 21
        // Non-cumulative summaries: column 01 the non-cumulative regime, 02 the cumulative one.
        // Below 200 lines 3 and 5 were carried last (fields 32 and 33 of 15B, 31 and 32 of 25B).
        {S_Ficha::cResumoPisNaoCumulativo, "|01|02|", 32, 32, {foraNaoCumulativo}, cPassosRegrasDepois,
         {{"|01|", pjGeral, L::Desde200, "900560", {29}},
          {"|01|", pjGeral, L::Antes200, "900560", {27, 32, 33}},
          {"|01|", isentaListada, L::Todos, "900570", {4, 5, 7, 10, 12, 13, 14, 15, 16, 17}},
          {"|01|", isentaListada, L::Desde200, "900570", {9, 18, 19, 29}},
          {"|01|", isentaListada, L::Antes200, "900570", {6, 8, 11, 27, 32, 33}},
          {"|02|", pjGeral, L::Todos, "900560", faixa(12, 17)},
          {"|02|", pjGeral, L::Desde200, "900560", {7, 8, 18, 19, 33}},
          {"|02|", pjGeral, L::Antes200, "900560", {6, 10, 11, 31}},
          {"|02|", isentaListada, L::Todos, "900570", {4, 5, 7, 8, 10, 12, 13, 14, 15, 16, 17}},
          {"|02|", isentaListada, L::Desde200, "900570", {9, 18, 19, 33}},
          {"|02|", isentaListada, L::Antes200, "900570", {6, 11, 27, 31}}}},
        {S_Ficha::cResumoCofinsNaoCumulativo, "|01|02|", 31, 31, {foraNaoCumulativo}, cPassosRegrasDepois,
         {{"|01|", sempre, L::Desde200, "900565", {29}},
          {"|01|", sempre, L::Antes200, "900140", {27, 31, 32}},
          {"|02|", sempre, L::Todos, "900566", faixa(12, 17)},
          {"|02|", sempre, L::Desde200, "900566", {7, 8, 18, 19}},
          {"|02|", sempre, L::Antes200, "900140", {6, 10, 11}}}},
    };
    return t;
}

// The record-field description of the line sheets: month, column, the amounts and the end.
struct LeiauteLinha {
    // The offsets of the month, the column and the first amount, each with its width. fim is the
    // width of the whole record and serves as the offset where the rest stops.
    int mes, larguraMes, coluna, larguraColuna, valores, larguraValor, fim;
};
const LeiauteLinha& leiauteLinha() {
    static const LeiauteLinha l = [] {
        const LayoutRegistro& r = layoutRegistro(FamiliaRegistro::LinhaFicha);
        const CampoRegistro* mes = r.campo("Mes");
        const CampoRegistro* coluna = r.campo("Coluna");
        // Only the first amount is looked up. The others follow it end to end at the same width,
        // so valor() reaches them by arithmetic.
        const CampoRegistro* valor = r.campo(campoLinha(1));
        return LeiauteLinha{mes->posicao, mes->largura, coluna->posicao, coluna->largura,
                            valor->posicao, valor->largura, r.largura()};
    }();
    return l;
}

// Runs a sheet row against a record. versao is read (and converted) only when a step needs it.
class ChecagemFichaLinha {
public:
    // The object keeps references and a view, not copies, so the record check, the statement, the
    // version text and both amounts must outlive it. It serves one record.
    ChecagemFichaLinha(const FichaLinhaImportacao& ficha, ChecagemRegistro& c, const ValoresDemonstrativo& d,
                       std::string_view versao, const std::string& valor08A, const std::string& valor08B)
        : mFicha(ficha), mC(c), mD(d), mVersao(versao), mValor08A(valor08A), mValor08B(valor08B) {}

    // Runs the steps in the row's order, which is also the order their items are raised in. No
    // failed step ends the run: a record with the wrong month still has its column, rest and
    // amounts tested. Only an exception stops it early.
    void executar() {
        for (const auto& p : mFicha.passos) {
            switch (p.passo) {
            case PassoFicha::Admissao: admissao(); break;
            case PassoFicha::Mes: mes(); break;
            case PassoFicha::Resto: resto(); break;
            case PassoFicha::Coluna: coluna(); break;
            case PassoFicha::Regras: regras(); break;
            case PassoFicha::Valores: valores(p.de, p.ate == 0 ? campos() : p.ate); break;
            }
        }
    }

    std::string_view colunaRegistro() const { return mC.campo(leiauteLinha().coluna, leiauteLinha().larguraColuna); }
    // ordem is the field order used in the items, where the first amount is 4. With amounts of 14
    // characters, order 16 starts (16 - 4) * 14 = 168 characters after the first one.
    std::string_view valor(int ordem) const {
        const auto& l = leiauteLinha();
        return mC.campo(l.valores + l.larguraValor * (ordem - 4), l.larguraValor);
    }

private:
    // The text is converted at the first need and the number kept. Sheets whose row is the same
    // for every layout never get here, which is why 08A and 08B can run without a version.
    int versao() {
        if (!mVersaoLida) {
            mVersaoNumero = versaoLeiaute(mVersao);
            mVersaoLida = true;
        }
        return mVersaoNumero;
    }
    bool serve(LeiauteRegra l) {
        switch (l) {
        case LeiauteRegra::Todos: return true;
        case LeiauteRegra::Antes200: return versao() < 200;
        case LeiauteRegra::Desde200: return versao() >= 200;
        }
        return false;
    }
    // Equal counts answer without the version. Where they differ, as 17 and 18 do on the import
    // sheets, the answer sets both the end of the amounts and the start of the rest.
    int campos() {
        if (mFicha.camposAntes200 == mFicha.camposDesde200) return mFicha.camposDesde200;
        return versao() < 200 ? mFicha.camposAntes200 : mFicha.camposDesde200;
    }

    // A refusal raises one item for the record as a whole, hence the empty field order.
    void admissao() {
        if (!admitida(mFicha.recusas, mD)) mC.pendencia("900080", "");
    }
    void mes() {
        if (mC.campo(leiauteLinha().mes, leiauteLinha().larguraMes) != mD.mes()) mC.pendencia("900120", "02");
    }
    // The rest begins where the sheet's last amount ends. Its item takes the next order: the 33
    // amounts of 06A fill orders 4 to 36, so its rest is 37. Changing a count in the table moves
    // both.
    void resto() {
        const auto& l = leiauteLinha();
        const int n = campos();
        const int inicio = l.valores + l.larguraValor * n;
        const int largura = l.fim - inicio;
        const std::string_view texto = mC.campo(inicio, largura);
        // The numeric test comes first, so the value is read only from numeric text. The trimmed
        // size must equal the full width, which refuses zeros with blanks at either end.
        if (!ehTextoNumerico(texto) || apararBrancos(texto).size() != static_cast<std::size_t>(largura) ||
            !lerValorNumerico(texto).zero())
            mC.pendencia("900130", ordemCampo(n + 4));
    }
    void coluna() {
        if (!pertenceLista(mFicha.colunas, colunaRegistro())) mC.pendencia("900140", "03");
    }
    void valores(int de, int ate) {
        // k counts value fields from 1, and adding 3 makes it a field order, so the first amount
        // is reported as "04". The numeric check raises its own items, so its result is not used
        // here.
        for (int k = de; k <= ate; ++k) mC.numerico(valor(k + 3), ordemCampo(k + 3));
    }
    // Each row is tried, even after another has raised an item. A field listed by two rows whose
    // conditions both hold gets both items: on 15A, order 5 stands under 900540 and 900545.
    void regras() {
        for (const auto& r : mFicha.regras) {
            if (!r.colunas.empty() && !pertenceLista(r.colunas, colunaRegistro())) continue;
            // The condition is asked before the layout, so this row has the version converted only
            // for a statement it concerns.
            if (!r.condicao(mD) || !serve(r.leiaute)) continue;
            for (int ordem : r.campos) {
                const ValorNumerico v = lerValorNumerico(valor(ordem));
                // Equality with either amount is enough. With 500 from 08A and 300 from 08B, a
                // line of 500 or 300 passes, and one of 800, their sum, fails.
                const bool falha = r.verificacao == RegraCamposFicha::Verificacao::Zero
                                       ? !v.zero()
                                       : v != lerValorNumerico(mValor08A) && v != lerValorNumerico(mValor08B);
                if (falha) mC.pendencia(std::string(r.codigo), ordemCampo(ordem));
            }
        }
    }

    const FichaLinhaImportacao& mFicha;
    ChecagemRegistro& mC;
    const ValoresDemonstrativo& mD;
    std::string_view mVersao;
    const std::string& mValor08A;
    const std::string& mValor08B;
    // Guards mVersaoNumero, whose 0 means nothing until versao() has run; read directly, it would
    // count as a layout below 200.
    bool mVersaoLida = false;
    int mVersaoNumero = 0;
};

}  // namespace

// Turns the version text into the number that the rows compare with 200, ignoring blanks around
// it. It has no default: text it cannot accept ends in an exception.
int versaoLeiaute(std::string_view versao) {
    const std::string_view t = apararBrancos(versao);
    // Six characters always fit an int, so std::stoi cannot overflow. A text of seven digits is
    // refused here, before the range is looked at.
    if (!ehTextoNumerico(t) || t.size() > 6) throw std::invalid_argument("versão de leiaute não numérica");
    const int v = std::stoi(std::string(t));
    if (v < -32768 || v > 32767) throw std::out_of_range("versão de leiaute fora do intervalo");
    return v;
}

const std::vector<FichaLinhaImportacao>& fichasLinhaImportacao() { return tabela(); }

const FichaLinhaImportacao* fichaLinhaImportacao(std::string_view ficha) { return linhaDaFicha(tabela(), ficha); }

// Reads the same refusal stages as the admission step, so a listed sheet answered False here is
// one whose record would get 900080.
bool fichaLinhaAdmitida(std::string_view ficha, const ValoresDemonstrativo& d) {
    const FichaLinhaImportacao* f = fichaLinhaImportacao(ficha);
    return f && admitida(f->recusas, d);
}

// One frame for the line sheets: it finds the row and runs its steps under executarChecagem.
// Either amount pointer may be null. The amounts are written for 08A and 08B and read by the 15A
// rules, so those two sheets have to be checked before the statement's 15A record.
bool P_DemonstrativoImportacao::validarImportacaoFichaLinha(std::string_view ficha, std::string_view registro,
                                                            const ValoresDemonstrativo& d, int numero,
                                                            const std::string& tipoRegistro,
                                                            E_ListaPendenciasImportacao& lista,
                                                            std::string_view versao, std::string* valor08A,
                                                            std::string* valor08B) const {
    ChecagemRegistro c(*this, registro, numero, tipoRegistro, lista);
    return executarChecagem(c, ficha, [&] {
        const FichaLinhaImportacao* f = fichaLinhaImportacao(ficha);
        if (!f) throw std::invalid_argument("ficha sem checagem de importação");
        // The checker stores references to the amounts, so a missing one needs a string that
        // outlives it; a temporary would already be gone when the rules run.
        static const std::string vazio;
        ChecagemFichaLinha checagem(*f, c, d, versao, valor08A ? *valor08A : vazio, valor08B ? *valor08B : vazio);
        checagem.executar();
        // The amounts handed to the 15A check come only from records that will be loaded.
        if (c.resultado()) {
            // Records of the other two columns leave the amount untouched. Order 16 is the last of
            // the 13 value fields, 13 + 3.
            if (valor08A && ficha == S_Ficha::cCalculoPISCumulativo && checagem.colunaRegistro() == S_Ficha::cColContribuicao)
                *valor08A = std::string(checagem.valor(16));  // line 13, the contribution
            // Order 31 is the last of the 28 value fields. The column needs no test, because 08B
            // has only column 01 and the column step refuses others.
            if (valor08B && ficha == S_Ficha::cCalculoPISInstituicoes) *valor08B = std::string(checagem.valor(31));  // line 28
        }
    });
}

// ---------------------------------------------------------------- the line sheets by name

#define ZEZAV_CHECAGEM_LINHA(sufixo, ficha)                                                                    \
    bool P_DemonstrativoImportacao::validarImportacaoFicha##sufixo(std::string_view registro,                  \
                                                                   const ValoresDemonstrativo& d, int numero,  \
                                                                   const std::string& tipoRegistro,            \
                                                                   E_ListaPendenciasImportacao& lista) const { \
        return validarImportacaoFichaLinha(ficha, registro, d, numero, tipoRegistro, lista);                   \
    }
// For sheets whose row changes at layout 200, in its field count or its rules. A sheet that gains
// such a difference has to move here from the plain macro, which passes no version.
#define ZEZAV_CHECAGEM_LINHA_VERSAO(sufixo, ficha)                                                              \
    bool P_DemonstrativoImportacao::validarImportacaoFicha##sufixo(                                             \
        std::string_view registro, const ValoresDemonstrativo& d, int numero, const std::string& tipoRegistro,  \
        E_ListaPendenciasImportacao& lista, std::string_view versao) const {                                    \
        return validarImportacaoFichaLinha(ficha, registro, d, numero, tipoRegistro, lista, versao);           \
    }

// These lines only define the methods; the class must declare each with matching parameters. 08A,
// 08B and 15A are written out below because they also pass amounts between sheets.
ZEZAV_CHECAGEM_LINHA(06A, S_Ficha::cApuracaoPISNaoCumulativoMercadoInterno)
ZEZAV_CHECAGEM_LINHA_VERSAO(06B, S_Ficha::cApuracaoPISNaoCumulativoImportacao)
ZEZAV_CHECAGEM_LINHA(07A, S_Ficha::cCalculoPISNaoCumulativoIncidenciaTotal)
ZEZAV_CHECAGEM_LINHA(07B, S_Ficha::cCalculoPISNaoCumulativoIncidenciaParcial)
ZEZAV_CHECAGEM_LINHA(08C, S_Ficha::cCalculoPISEntidades)
ZEZAV_CHECAGEM_LINHA_VERSAO(15B, S_Ficha::cResumoPisNaoCumulativo)
ZEZAV_CHECAGEM_LINHA(16A, S_Ficha::cApuracaoCofinsNaoCumulativoMercadoInterno)
ZEZAV_CHECAGEM_LINHA_VERSAO(16B, S_Ficha::cApuracaoCofinsNaoCumulativoImportacao)
ZEZAV_CHECAGEM_LINHA(17A, S_Ficha::cCalculoCofinsNaoCumulativoIncidenciaTotal)
ZEZAV_CHECAGEM_LINHA(17B, S_Ficha::cCalculoCofinsNaoCumulativoIncidenciaParcial)
ZEZAV_CHECAGEM_LINHA(18A, S_Ficha::cCalculoCofinsCumulativo)
ZEZAV_CHECAGEM_LINHA(18B, S_Ficha::cCalculoCofinsInstituicoes)
ZEZAV_CHECAGEM_LINHA(18C, S_Ficha::cCalculoCofinsEntidades)
ZEZAV_CHECAGEM_LINHA_VERSAO(25A, S_Ficha::cResumoCofinsCumulativo)
ZEZAV_CHECAGEM_LINHA_VERSAO(25B, S_Ficha::cResumoCofinsNaoCumulativo)

#undef ZEZAV_CHECAGEM_LINHA
#undef ZEZAV_CHECAGEM_LINHA_VERSAO

bool P_DemonstrativoImportacao::validarImportacaoFicha08A(std::string_view registro, const ValoresDemonstrativo& d,
                                                          int numero, const std::string& tipoRegistro,
                                                          E_ListaPendenciasImportacao& lista,
                                                          std::string& valor08A) const {
    // Passing no version holds while the 08A row has equal field counts and no rule tied to a
    // layout. valor08A changes only when a contribution record passes.
    return validarImportacaoFichaLinha(S_Ficha::cCalculoPISCumulativo, registro, d, numero, tipoRegistro, lista, {},
                                       &valor08A, nullptr);
}

bool P_DemonstrativoImportacao::validarImportacaoFicha08B(std::string_view registro, const ValoresDemonstrativo& d,
                                                          int numero, const std::string& tipoRegistro,
                                                          E_ListaPendenciasImportacao& lista,
                                                          std::string& valor08B) const {
    return validarImportacaoFichaLinha(S_Ficha::cCalculoPISInstituicoes, registro, d, numero, tipoRegistro, lista, {},
                                       nullptr, &valor08B);
}

bool P_DemonstrativoImportacao::validarImportacaoFicha15A(std::string_view registro, const ValoresDemonstrativo& d,
                                                          int numero, const std::string& tipoRegistro,
                                                          E_ListaPendenciasImportacao& lista,
                                                          const std::string& valor08A, const std::string& valor08B,
                                                          std::string_view versao) const {
    // The 15A check only reads the amounts.
    std::string a = valor08A, b = valor08B;
    // The frame takes pointers to strings it may change, so it gets copies; it writes to them only
    // for 08A and 08B.
    return validarImportacaoFichaLinha(S_Ficha::cResumoPisCumulativo, registro, d, numero, tipoRegistro, lista, versao,
                                       &a, &b);
}

}  // namespace zezav
