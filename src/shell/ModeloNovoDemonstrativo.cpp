/*
 * Holds the state and the rules of the dialog that describes a new statement; the window only
 * reports events and shows the result. An event method passes its value to an atribuir method
 * (escolherOpcao for option buttons), which stores a real change and runs that control's rule, and
 * the rule may assign other controls in turn. CNPJ, periodicity, month and year are the key
 * fields: together they open stage 2 and set the period, and a change in one clears the
 * classification below. carregar must run first to fill the lists; ok checks the whole, builds the
 * key and closes the model to further events.
 */
#include "shell/ModeloNovoDemonstrativo.h"

#include <chrono>
#include <cstdio>

#include "core/ICaixaMensagem.h"
#include "core/MascaraCampo.h"
#include "core/S_Mensagem.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "reference/S_Meses.h"
#include "statement/S_Demonstrativo.h"
#include "statement/V_DemonstrativoChave.h"

namespace zezav {

namespace {

using C = ControleNovo;

// These groups are walked as a whole when their boxes are enabled, disabled or cleared, so a new
// box must join its group to follow the same rules.
constexpr C cCAIXAS_ALIQUOTAS[] = {C::chkAliquotasDiferenciadasContribuinte, C::chkAliquotasDiferenciadasSubstituto,
                                   C::chkAliquotasUnidadeProdutoContribuinte, C::chkAliquotasUnidadeProdutoSubstituto};
constexpr C cCAIXAS_CREDITOS[] = {C::chkAdicaoContribuicaoDiferida, C::chkDiferimentoContribuicao,
                                  C::chkCreditosTransferidosSucedidas, C::chkContribuicoesCreditosDifSucedidas,
                                  C::chkDescontoCreditosSucedidas};
// Two independent option groups: escolherOpcao clears only the group of the chosen option, so a
// regime and a periodicity can both be marked.
constexpr C cOPCOES_REGIME[] = {C::optNaoCumulativo, C::optNaoCumulativoCumulativo, C::optCumulativo};
constexpr C cOPCOES_PERIODICIDADE[] = {C::optSemestral, C::optMensal};

const std::string cLEGENDA_DESENQUADRAMENTO = "Desenquadramento";

// One filled place is enough; whether the field is complete or valid is asked separately.
bool algumPreenchido(const std::string& valor) { return MascaraCampo::preenchidos(valor) > 0; }

// The first four characters of a DDMM value, blanks where it is short.
std::string ddmm(const std::string& valor) {
    // The padding guarantees four characters, so that the year appended by the callers starts at
    // position 4 and dataAAAAMMDD can cut at position 2. A value of "15" becomes "15" and two
    // blanks.
    std::string v = valor.substr(0, 4);
    v.resize(4, MascaraCampo::cBRANCO);
    return v;
}

// Returns -1 for an empty text or one with a character that is not a digit, a value no written
// number can give. "07" gives 7, and a list without a choice, whose code is "", gives -1 and so
// matches none of the codes the rules test for.
int numero(std::string_view texto) {
    int n = 0;
    if (texto.empty()) return -1;
    for (char c : texto) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The day before a date DDMMAAAA, as DDMMAAAA; "" when the text is not a date.
std::string diaAnterior(const std::string& data) {
    using namespace std::chrono;
    // "01032024" gives "29022024" and "01012024" gives "31122023": the calendar conversion takes
    // care of month ends, leap years and the turn of the year.
    if (data.size() != 8) return "";
    int d = numero(data.substr(0, 2)), m = numero(data.substr(2, 2)), a = numero(data.substr(4, 4));
    if (d < 0 || m < 0 || a < 0) return "";
    year_month_day ymd{year{a}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    // Catches what the digit test lets through, such as day 00 or 31 of April, before the
    // conversion to a day count.
    if (!ymd.ok()) return "";
    year_month_day antes{sys_days{ymd} - days{1}};
    char r[16];
    std::snprintf(r, sizeof r, "%02u%02u%04d", static_cast<unsigned>(antes.day()), static_cast<unsigned>(antes.month()),
                  static_cast<int>(antes.year()));
    return r;
}

}  // namespace

ModeloNovoDemonstrativo::ModeloNovoDemonstrativo(std::shared_ptr<S_CNPJ> cnpj, std::shared_ptr<S_Calendario> calendario,
                                                 std::shared_ptr<S_Meses> meses, std::shared_ptr<S_Mensagem> mensagem,
                                                 ExisteDemonstrativo existe)
    : mServicoCNPJ(std::move(cnpj)),
      mServicoCalendario(std::move(calendario)),
      mServicoMeses(std::move(meses)),
      mServicoMensagem(std::move(mensagem)),
      mExisteDemonstrativo(std::move(existe)) {
    // The state as laid out, before the load sets the compact stage.
    e(C::tdbmNumeroCNPJ).mascara = std::string(MascaraCampo::cMASCARA_CNPJ);
    // Date fields begin with the whole-date mask; once the year is known, the rules replace it
    // with one built for that year, and only day and month are kept as the value.
    for (C c : {C::tdbmDataSituacaoEspecial, C::tdbmPeriodoInicial, C::tdbmPeriodoFinal, C::tdbmDataDesenquadramento,
                C::tdbmDataInclusaoSimples})
        e(c).mascara = std::string(MascaraCampo::cMASCARA_DATA);
    // Written straight into the state, without the atribuir methods, so no rule runs while the
    // lists are still empty.
    for (C c : {C::chkSituacaoEspecial, C::fraSituacaoEspecial, C::chkDesenquadramento, C::lblTipoEntidade,
                C::cboTipoEntidade, C::fraRegimeApuracaoPisCofins, C::chkRegimeApuracaoCreditosImportacao,
                C::fraApuracaoPisCofins, C::fraCreditos, C::cmdOK})
        e(c).habilitado = false;
    for (C c : cCAIXAS_ALIQUOTAS) e(c).habilitado = false;
    for (C c : cCAIXAS_CREDITOS) e(c).habilitado = false;
    // Hidden until there is a use for them: the period appears with stage 2, and each date appears
    // with its check box.
    for (C c : {C::picPeriodo, C::lblDataDesenquadramento, C::tdbmDataDesenquadramento, C::lblDataInclusao,
                C::tdbmDataInclusaoSimples})
        e(c).visivel = false;
    e(C::chkDesenquadramento).legenda = cLEGENDA_DESENQUADRAMENTO;
    e(C::chkDesenquadramento).larguraTwips = cLARGURA_DESENQUADRAMENTO;
    e(C::cboQualificacaoPJ).realcado = true;
    e(C::cboMes).realcado = true;
    e(C::cboAnoApuracao).realcado = true;
}

ModeloNovoDemonstrativo::~ModeloNovoDemonstrativo() = default;

// ==================================================================== state

const std::vector<ItemListaNovo>& ModeloNovoDemonstrativo::itens(ControleNovo lista) const {
    // A control that is not a list gets this shared empty vector, so the returned reference stays
    // valid and texto and codigoEscolhido find no item.
    static const std::vector<ItemListaNovo> nenhum;
    switch (lista) {
        case C::cboMes: return mMeses;
        case C::cboAnoApuracao: return mAnos;
        case C::cboSituacaoEspecial: return mSituacoes;
        case C::cboQualificacaoPJ: return mQualificacoes;
        case C::cboTipoEntidade: return mTiposEntidade;
        default: return nenhum;
    }
}

std::string ModeloNovoDemonstrativo::texto(ControleNovo c) const {
    // What counts as text depends on the control: the chosen item for a list ("" without a
    // choice), the value laid into its mask for a masked field, and the caption for the rest.
    if (ehLista(c)) {
        const auto& lista = itens(c);
        int i = e(c).escolha;
        return i >= 0 && i < static_cast<int>(lista.size()) ? lista[i].texto : std::string();
    }
    if (!e(c).mascara.empty()) return MascaraCampo(e(c).mascara).texto(e(c).valor);
    return e(c).legenda;
}

std::optional<ControleNovo> ModeloNovoDemonstrativo::focoSolicitado() {
    // Handed over once: the request is cleared on reading, so the window does not move the focus
    // again at its next refresh.
    auto f = mFoco;
    mFoco.reset();
    return f;
}

std::string ModeloNovoDemonstrativo::codigoEscolhido(ControleNovo lista) const {
    // The code as decimal text, or "" without a choice. Years are loaded with code 0, so the year
    // is read through anoApuracao and not from here.
    const auto& l = itens(lista);
    int i = e(lista).escolha;
    return i >= 0 && i < static_cast<int>(l.size()) ? std::to_string(l[i].codigo) : std::string();
}

std::string ModeloNovoDemonstrativo::anoApuracao() const { return texto(C::cboAnoApuracao); }

bool ModeloNovoDemonstrativo::ehLista(ControleNovo c) {
    // Must name the same controls as the cases of itens; a list left out here would show its
    // caption instead of its chosen item.
    return c == C::cboMes || c == C::cboAnoApuracao || c == C::cboSituacaoEspecial || c == C::cboQualificacaoPJ ||
           c == C::cboTipoEntidade;
}

bool ModeloNovoDemonstrativo::ehCampoData(ControleNovo c) {
    // tdbmPeriodoFinal is left out on purpose of the rules: it is computed, so alteraData refuses
    // it and regraCampoMascara runs nothing for it.
    return c == C::tdbmPeriodoInicial || c == C::tdbmDataSituacaoEspecial || c == C::tdbmDataDesenquadramento ||
           c == C::tdbmDataInclusaoSimples;
}

// ==================================================================== values given by the rules

void ModeloNovoDemonstrativo::atribuirValor(ControleNovo c, std::string valor) {
    // The value goes through the mask and back before the comparison, so that two spellings of the
    // same content count as equal.
    MascaraCampo mascara(e(c).mascara);
    // The field holds what its places hold.
    valor = mascara.valor(mascara.texto(valor));
    // An unchanged value runs no rule. This is what stops the chain when rules assign each other's
    // fields, and it holds for the other atribuir methods as well.
    if (valor == e(c).valor) return;
    e(c).valor = std::move(valor);
    regraCampoMascara(c);
}

void ModeloNovoDemonstrativo::atribuirMascara(ControleNovo c, std::string mascara) {
    if (mascara == e(c).mascara) return;
    // The text is taken under the old mask for the comparison below: a new mask can change what is
    // shown although the value is the same, and that also counts as a change of the field.
    const std::string antes = texto(c);
    e(c).mascara = std::move(mascara);
    MascaraCampo m(e(c).mascara);
    // The old value is read again through the new mask, so that places the new mask does not have
    // are dropped.
    e(c).valor = m.valor(m.texto(e(c).valor));
    if (texto(c) != antes) regraCampoMascara(c);
}

void ModeloNovoDemonstrativo::atribuirMarcado(ControleNovo c, bool marcado) {
    if (e(c).marcado == marcado) return;
    // Stored before the rule runs, since the rule reads the box to learn which way it went.
    e(c).marcado = marcado;
    regraCaixa(c);
}

void ModeloNovoDemonstrativo::escolherOpcao(ControleNovo c) {
    // An option cannot be unmarked by choosing it again; only choosing another of its group, or a
    // rule that clears the group, does that.
    if (e(c).marcado) return;
    const bool periodicidade = c == C::optMensal || c == C::optSemestral;
    if (periodicidade)
        for (C o : cOPCOES_PERIODICIDADE) e(o).marcado = false;
    else
        for (C o : cOPCOES_REGIME) e(o).marcado = false;
    // The siblings above are cleared without their rules, so the one rule that runs next sees
    // exactly one option marked.
    e(c).marcado = true;
    regraOpcao(c);
}

void ModeloNovoDemonstrativo::atribuirEscolha(ControleNovo c, int escolha) {
    // An index outside the list becomes "no choice": with 12 items, both 12 and -5 are stored as
    // -1.
    if (escolha < -1 || escolha >= static_cast<int>(itens(c).size())) escolha = -1;
    if (e(c).escolha == escolha) return;
    e(c).escolha = escolha;
    regraLista(c);
}

// ==================================================================== rules of each control

void ModeloNovoDemonstrativo::regraCampoMascara(ControleNovo c) {
    // The CNPJ is a key field, so each change of it, even an incomplete one, clears the
    // classification. Date fields stop here while restaurarValorAnterior puts the old value back,
    // which keeps a refused date from being checked twice.
    if (c == C::tdbmNumeroCNPJ) return campoChaveAlterado(c);
    if (!ehCampoData(c) || mRestaurando) return;
    // The check waits until day and month are complete. Until then OK is simply disabled, so no
    // message interrupts the typing.
    if (MascaraCampo::preenchidos(e(c).valor) == S_Calendario::TamanhoDataDDMM) {
        switch (c) {
            case C::tdbmPeriodoInicial: validaPreenchimentoPeriodoInicial(); break;
            case C::tdbmDataSituacaoEspecial: validaPreenchimentoDataSituacaoEspecial(); break;
            case C::tdbmDataDesenquadramento: validaPreenchimentoDataDesenquadramento(); break;
            default: validaPreenchimentoDataInclusaoSimples(); break;
        }
        atualizaBotaoOK();
    } else {
        habilitar(C::cmdOK, false);
    }
}

void ModeloNovoDemonstrativo::regraCaixa(ControleNovo c) {
    // Only these three boxes change other controls. The rate and credit boxes are just read when
    // the key is built.
    switch (c) {
        case C::chkSituacaoEspecial: regraSituacaoEspecial(); break;
        case C::chkDesenquadramento: regraDesenquadramento(); break;
        case C::chkSimples: regraSimples(); break;
        default: break;
    }
}

void ModeloNovoDemonstrativo::regraOpcao(ControleNovo c) {
    // Periodicity belongs to the key and clears the classification; the regime is part of the
    // classification and only adjusts the boxes that depend on it.
    if (c == C::optMensal || c == C::optSemestral)
        campoChaveAlterado(c);
    else
        alteraRegimeApuracao();
}

void ModeloNovoDemonstrativo::regraLista(ControleNovo c) {
    // Clearing a list runs no rule. Without this, limpaCamposDependentes, itself reached from a
    // list rule, would start the rules again with each list it empties.
    if (e(c).escolha < 0) return;
    switch (c) {
        case C::cboMes:
        case C::cboAnoApuracao: campoChaveAlterado(c); break;
        case C::cboSituacaoEspecial: atualizaBotaoOK(); break;
        case C::cboQualificacaoPJ: regraQualificacao(); break;
        case C::cboTipoEntidade: regraTipoEntidade(); break;
        default: break;
    }
}

// ==================================================================== events

void ModeloNovoDemonstrativo::carregar() {
    // Stage 1 is set before the lists are filled, so the classification stays closed until the key
    // fields are complete.
    alteraTamanhoTela(1);
    mMeses.clear();
    if (mServicoMeses)
        if (auto meses = mServicoMeses->obterTodosMeses())
            for (const auto& m : *meses) mMeses.push_back({m.valor->Mes(), m.valor->NumeroMes()});
    mAnos.clear();
    // The year is kept as text, with 0 as its code, because masks, dates and the key all use the
    // text.
    for (const auto& a : S_Calendario::obterTodosAnos()) mAnos.push_back({a.valor->ano(), 0});
    mSituacoes.clear();
    if (mServicoCNPJ)
        if (auto s = mServicoCNPJ->obterTodasSituacoesEspeciais())
            for (const auto& i : *s) mSituacoes.push_back({i.valor->situacaoEspecial(), i.valor->ID()});
    mQualificacoes.clear();
    // A contributor-type table that cannot be read leaves the list empty (the table service
    // has told the user); OK then never opens.
    mTiposContribuinte = mServicoCNPJ ? mServicoCNPJ->TiposContribuinte() : nullptr;
    if (mTiposContribuinte)
        for (const auto& t : *mTiposContribuinte) mQualificacoes.push_back({t.valor->Nome(), t.valor->codigo()});
}

void ModeloNovoDemonstrativo::alteraCNPJ(const std::string& valor) {
    // Once ok or cancelar has finished the dialog, events are ignored, so a late one cannot alter
    // the state behind the result.
    if (mConcluido) return;
    atribuirValor(C::tdbmNumeroCNPJ, valor);
}

void ModeloNovoDemonstrativo::alteraData(ControleNovo campo, const std::string& valor) {
    // The period end is the dialog's own: nothing typed reaches it.
    if (mConcluido || !ehCampoData(campo)) return;
    atribuirValor(campo, valor);
}

void ModeloNovoDemonstrativo::escolheOpcao(ControleNovo opcao) {
    if (mConcluido) return;
    escolherOpcao(opcao);
}

void ModeloNovoDemonstrativo::escolheLista(ControleNovo lista, int escolha) {
    if (mConcluido) return;
    atribuirEscolha(lista, escolha);
}

void ModeloNovoDemonstrativo::teclaPagina(ControleNovo lista, bool paginaAbaixo) {
    // Only these two lists follow the page keys: page down takes the last item and page up the
    // first, and the choice runs the list's rule as a click would.
    if (mConcluido || (lista != C::cboQualificacaoPJ && lista != C::cboTipoEntidade)) return;
    const int n = static_cast<int>(itens(lista).size());
    if (n == 0 || !e(lista).habilitado) return;
    atribuirEscolha(lista, paginaAbaixo ? n - 1 : 0);
}

void ModeloNovoDemonstrativo::marca(ControleNovo caixa, bool marcado) {
    if (mConcluido) return;
    atribuirMarcado(caixa, marcado);
}

void ModeloNovoDemonstrativo::entraCampo(ControleNovo campo) {
    // One value is remembered for all the date fields, so the window must call this on entering a
    // field, before its first change; otherwise a refused date would be replaced by another
    // field's value.
    if (ehCampoData(campo)) mValorAnterior = e(campo).valor;
}

bool ModeloNovoDemonstrativo::saiCampo(ControleNovo campo, ControleNovo destino) {
    // Leaving for Cancel is accepted unchecked, so a wrong field cannot hold the user in the
    // dialog.
    if (mConcluido || destino == C::cmdCancelar) return true;
    bool aceito = true;
    switch (campo) {
        case C::tdbmNumeroCNPJ: aceito = validaPreenchimentoCNPJ(); break;
        case C::tdbmPeriodoInicial: {
            // A notice only: a period start other than the first of the month is allowed.
            const std::string& v = e(campo).valor;
            // The notice needs a complete, real date and a known month; a broken date is left to
            // the check below, which has its own message.
            if (MascaraCampo::preenchidos(v) == S_Calendario::TamanhoDataDDMM &&
                S_Calendario::ValidaData(texto(campo)) && mMes &&
                v != S_Calendario::obterPorNumeroDDMM(mMes->NumeroMes()))
                mensagem("000080", Botao::cINFORMACAO);
            aceito = validaPreenchimentoPeriodoInicial();
            break;
        }
        case C::tdbmDataSituacaoEspecial: aceito = validaPreenchimentoDataSituacaoEspecial(); break;
        case C::tdbmDataDesenquadramento: aceito = validaPreenchimentoDataDesenquadramento(); break;
        case C::tdbmDataInclusaoSimples: aceito = validaPreenchimentoDataInclusaoSimples(); break;
        default: break;
    }
    // The refused field asks for the focus back; a date has by now been reset to its earlier
    // value, while a CNPJ keeps what was typed so that it can be corrected.
    if (!aceito) mFoco = campo;
    return aceito;
}

void ModeloNovoDemonstrativo::ok() {
    if (mConcluido || !e(C::cmdOK).habilitado) return;
    // The OK button asks only for some CNPJ, and the lists can still be reached after the CNPJ
    // check refused the field: a CNPJ incomplete or wrong never reaches the key, nor a month
    // chosen meanwhile, whose period was never set.
    const std::string& cnpj = e(C::tdbmNumeroCNPJ).valor;
    if (MascaraCampo::preenchidos(cnpj) != S_CNPJ::Tamanho || !S_CNPJ::Valida(cnpj)) {
        mensagem("000020", Botao::cCRITICO);
        mFoco = C::tdbmNumeroCNPJ;
        return;
    }
    // This first key serves the search; a fresh one is built for the result after the questions
    // are answered.
    auto chave = montarChaveDemonstrativo();
    std::string cnpjEncontrado;
    if (mExisteDemonstrativo && mExisteDemonstrativo(*chave, cnpjEncontrado)) {
        // The question names the statement found: the search leaves the establishment open, so
        // it may be another establishment of the same company.
        int resposta = Botao::cNAO;
        // Without the message service nobody can confirm, so the answer stays No and the dialog
        // remains open.
        if (mServicoMensagem)
            resposta = mServicoMensagem->exibeMensagemErro("000120", Botao::cSIM_NAO | Botao::cINFORMACAO, {},
                                                          S_CNPJ::formataCNPJ(cnpjEncontrado));
        // Anything but Yes keeps the dialog open with all its data, ready for another key.
        if (resposta != Botao::cSIM) return;
    } else if (e(C::optCumulativo).marcado && e(C::chkDescontoCreditosSucedidas).marcado) {
        mensagem("000130", Botao::cCRITICO);
        return;
    }
    mResultado = montarChaveDemonstrativo();
    mConcluido = true;
}

void ModeloNovoDemonstrativo::cancelar() {
    // After cancelling, the model is finished but has no result, which is how the caller tells it
    // from a successful ok.
    mResultado.reset();
    mConcluido = true;
}

bool ModeloNovoDemonstrativo::enterAvanca(ControleNovo c) {
    // Controls not listed return false, the period start and most rate and credit boxes among
    // them.
    switch (c) {
        case C::tdbmNumeroCNPJ:
        case C::optSemestral:
        case C::optMensal:
        case C::cboMes:
        case C::cboAnoApuracao:
        case C::chkSituacaoEspecial:
        case C::tdbmDataSituacaoEspecial:
        case C::cboSituacaoEspecial:
        case C::cboQualificacaoPJ:
        case C::cboTipoEntidade:
        case C::chkDesenquadramento:
        case C::tdbmDataDesenquadramento:
        case C::chkSimples:
        case C::tdbmDataInclusaoSimples:
        case C::optNaoCumulativo:
        case C::optNaoCumulativoCumulativo:
        case C::optCumulativo:
        case C::chkDescontoCreditosSucedidas: return true;
        default: return false;
    }
}

// ==================================================================== key fields, stages, period

void ModeloNovoDemonstrativo::campoChaveAlterado(ControleNovo c) {
    bool atualiza = true;
    if (c == C::tdbmNumeroCNPJ) {
        // The count is tested first, so validaPreenchimentoCNPJ, which shows a message, is called
        // only on a complete number and not at each digit typed.
        if (!(MascaraCampo::preenchidos(e(c).valor) == S_CNPJ::Tamanho && validaPreenchimentoCNPJ())) {
            habilitar(C::cmdOK, false);
            atualiza = false;
        }
    }
    // A refused CNPJ leaves period and month as they were, but the classification is cleared all
    // the same. The period comes first because the clearing recomputes the period end from the
    // month and year it sets.
    if (atualiza) atualizaPeriodoApuracao();
    limpaCamposDependentes();
    habilitaDesabilitaAliquotasSubstituto();
}

void ModeloNovoDemonstrativo::alteraTamanhoTela(int etapa) {
    mEtapa = etapa;
    // Stage 1 closes the classification. It hides nothing: the period panel is hidden by the
    // constructor and shown by stage 2.
    if (etapa == 1) {
        for (C c : {C::lblQualificacaoPJ, C::cboQualificacaoPJ, C::lblTipoEntidade, C::cboTipoEntidade,
                    C::fraDesenquadramento, C::chkDesenquadramento, C::lblAliquotasDiferenciadas,
                    C::lblAliquotasUnidProduto, C::fraApuracaoPisCofins, C::fraCreditos, C::fraRegimeApuracaoPisCofins,
                    C::optNaoCumulativo, C::optNaoCumulativoCumulativo, C::optCumulativo})
            habilitar(c, false);
        return;
    }
    for (C c : {C::chkSituacaoEspecial, C::lblQualificacaoPJ, C::cboQualificacaoPJ, C::fraDesenquadramento,
                C::fraCreditos, C::fraApuracaoPisCofins})
        habilitar(c, true);
    e(C::picPeriodo).visivel = true;
    // Asks for the focus once, on the way to stage 2; later changes of month or year do not pull
    // it away, since atualizaPeriodoApuracao calls this only from stage 1.
    mFoco = C::tdbmPeriodoInicial;
}

void ModeloNovoDemonstrativo::atualizaPeriodoApuracao() {
    // Month, year, a complete CNPJ and a periodicity are all needed, and they may come in any
    // order: the call made by the last of them gets through. Before that mMes is not set.
    if (e(C::cboMes).escolha < 0 || e(C::cboAnoApuracao).escolha < 0 ||
        MascaraCampo::preenchidos(e(C::tdbmNumeroCNPJ).valor) != S_CNPJ::Tamanho ||
        !(e(C::optMensal).marcado || e(C::optSemestral).marcado))
        return;
    if (mEtapa == 1) alteraTamanhoTela(2);
    // Must precede the period calculations below, which take the month from mMes and not from the
    // list.
    mMes = mServicoMeses ? mServicoMeses->ObterPorNome(texto(C::cboMes)) : nullptr;
    const std::string ano = anoApuracao();
    const std::pair<C, C> eventos[] = {{C::chkSituacaoEspecial, C::tdbmDataSituacaoEspecial},
                                       {C::chkDesenquadramento, C::tdbmDataDesenquadramento},
                                       {C::chkSimples, C::tdbmDataInclusaoSimples}};
    for (auto [caixa, data] : eventos) {
        // Dates typed for the former month or year are dropped, and the emptied field gets the new
        // year's mask. A box that is not marked gets its mask when it is marked.
        if (!e(caixa).marcado) continue;
        atribuirValor(data, "");
        atribuirMascara(data, MascaraCampo::formataMascaraAno(ano));
    }
    if (e(C::chkDesenquadramento).habilitado) e(C::chkDesenquadramento).legenda = "Desenquadramento em " + ano;
    // The end must be set before the start: giving the start its value runs the start's check,
    // which compares it with the end. In the other order the new start would be measured against
    // the former period's end.
    atualizaPeriodoFinal();
    inicializaPeriodoInicial();
    atualizaBotaoOK();
}

void ModeloNovoDemonstrativo::inicializaPeriodoInicial() {
    // Emptied before the mask changes, so that the old day and month are never checked against the
    // new year.
    atribuirValor(C::tdbmPeriodoInicial, "");
    atribuirMascara(C::tdbmPeriodoInicial, MascaraCampo::formataMascaraAno(anoApuracao()));
    // Filling in the first day of the month goes through the same check as a typed date, and
    // complete digits end in atualizaBotaoOK.
    if (mMes) atribuirValor(C::tdbmPeriodoInicial, S_Calendario::obterPorNumeroDDMM(mMes->NumeroMes()));
}

std::string ModeloNovoDemonstrativo::calculaPeriodoFinal() const {
    // The first marked event with a date decides, in the order special situation,
    // desenquadramento, Simples; with none, it is the last day of the month. For March 2024 that
    // gives "31032024", and a special situation on "1503" gives "15032024". The result is always
    // DDMMAAAA or "".
    const std::string ano = anoApuracao();
    if (e(C::chkSituacaoEspecial).marcado && algumPreenchido(e(C::tdbmDataSituacaoEspecial).valor))
        return ddmm(e(C::tdbmDataSituacaoEspecial).valor) + ano;
    if (e(C::chkDesenquadramento).marcado && algumPreenchido(e(C::tdbmDataDesenquadramento).valor))
        return ddmm(e(C::tdbmDataDesenquadramento).valor) + ano;
    if (e(C::chkSimples).marcado && algumPreenchido(e(C::tdbmDataInclusaoSimples).valor)) {
        // Under Simples the period ends the day before the inclusion: "1503" in 2024 gives
        // "14032024". An inclusion on the very first day of the period is returned as it is, since
        // one day back would end the period before it starts.
        const std::string inclusao = ddmm(e(C::tdbmDataInclusaoSimples).valor) + ano;
        const std::string inicio = ddmm(e(C::tdbmPeriodoInicial).valor) + ano;
        if (S_Calendario::ComparaData(inclusao, inicio, S_Calendario::TamanhoData, 0) == "0") return inclusao;
        // A date that cannot be read (only while it is being typed) stands as typed.
        const std::string antes = diaAnterior(inclusao);
        return antes.empty() ? inclusao : antes;
    }
    if (!mMes || ano.empty()) return "";
    const std::string mes = S_Calendario::transformarMes(mMes->NumeroMes());
    return S_Calendario::ObterUltimoDiaMes(mes, numero(ano)) + mes + ano;
}

// Storing the end runs no rule, because it is not one of the fields ehCampoData accepts, so this
// can be called from inside any rule.
void ModeloNovoDemonstrativo::atualizaPeriodoFinal() { atribuirValor(C::tdbmPeriodoFinal, calculaPeriodoFinal()); }

bool ModeloNovoDemonstrativo::habilitaBotaoOK() const {
    // Asks only whether the needed fields hold something; the correctness of dates and CNPJ
    // belongs to the field checks and to ok.
    if (!algumPreenchido(e(C::tdbmNumeroCNPJ).valor)) return false;
    if (!e(C::optMensal).marcado && !e(C::optSemestral).marcado) return false;
    if (texto(C::cboMes).empty() || texto(C::cboAnoApuracao).empty()) return false;
    if (!algumPreenchido(e(C::tdbmPeriodoInicial).valor)) return false;
    if (e(C::chkSituacaoEspecial).marcado &&
        (!algumPreenchido(e(C::tdbmDataSituacaoEspecial).valor) || texto(C::cboSituacaoEspecial).empty()))
        return false;
    if (texto(C::cboQualificacaoPJ).empty()) return false;
    if (e(C::chkDesenquadramento).marcado && !algumPreenchido(e(C::tdbmDataDesenquadramento).valor)) return false;
    // Boxes and lists that the rules have disabled ask for nothing: a qualification without entity
    // types, for example, must not keep OK closed for want of one.
    if (e(C::chkSimples).habilitado && e(C::chkSimples).marcado &&
        !algumPreenchido(e(C::tdbmDataInclusaoSimples).valor))
        return false;
    if (e(C::cboTipoEntidade).habilitado && texto(C::cboTipoEntidade).empty()) return false;
    // The regime is required exactly while its frame is enabled, so the rules that open and close
    // the frame also decide whether it is mandatory.
    if (e(C::fraRegimeApuracaoPisCofins).habilitado && !e(C::optNaoCumulativo).marcado &&
        !e(C::optNaoCumulativoCumulativo).marcado && !e(C::optCumulativo).marcado)
        return false;
    return true;
}

void ModeloNovoDemonstrativo::atualizaBotaoOK() { habilitar(C::cmdOK, habilitaBotaoOK()); }

// ==================================================================== classification rules

void ModeloNovoDemonstrativo::limpaCamposDependentes() {
    // Goes first because its rule still looks at the chosen qualification and may enable
    // chkSimples again; the lines below then clear the qualification and close chkSimples for
    // good.
    atribuirMarcado(C::chkSituacaoEspecial, false);
    atribuirValor(C::tdbmDataSituacaoEspecial, "");
    atribuirEscolha(C::cboSituacaoEspecial, -1);
    atribuirEscolha(C::cboQualificacaoPJ, -1);
    atribuirEscolha(C::cboTipoEntidade, -1);
    e(C::cboTipoEntidade).realcado = false;
    habilitar(C::cboTipoEntidade, false);
    atribuirMarcado(C::chkDesenquadramento, false);
    habilitar(C::chkDesenquadramento, false);
    atribuirMarcado(C::chkSimples, false);
    habilitar(C::chkSimples, false);
    for (C o : cOPCOES_REGIME) {
        // Cleared directly, since escolherOpcao can only mark an option, never leave the group
        // empty.
        e(o).marcado = false;
        habilitar(o, false);
    }
    atribuirMarcado(C::chkRegimeApuracaoCreditosImportacao, false);
    habilitar(C::chkRegimeApuracaoCreditosImportacao, false);
    // Unmarking alone would not do: an enabled, unmarked box enters the key as No, a disabled one
    // as not informed.
    for (C c : cCAIXAS_ALIQUOTAS) {
        atribuirMarcado(c, false);
        habilitar(c, false);
    }
    for (C c : cCAIXAS_CREDITOS) {
        atribuirMarcado(c, false);
        habilitar(c, false);
    }
    // With the qualification empty this closes OK, so after a change of any key field the
    // classification has to be given again.
    atualizaBotaoOK();
}

void ModeloNovoDemonstrativo::carregaListaTipoEntidade(int codigoQualificacao) {
    // The choice is dropped before the list is replaced, so the old index never points into the
    // new list.
    atribuirEscolha(C::cboTipoEntidade, -1);
    mTiposEntidade.clear();
    if (!mTiposContribuinte) return;
    for (const auto& t : *mTiposContribuinte) {
        // Only the first type with the code is used. A code of -1, meaning no choice, is expected
        // to match none and leaves the list empty.
        if (t.valor->codigo() != codigoQualificacao) continue;
        for (const auto& te : t.valor->TiposEntidade()) mTiposEntidade.push_back({te.valor->Nome(), numero(te.valor->codigo())});
        break;
    }
}

void ModeloNovoDemonstrativo::regraQualificacao() {
    const int q = numero(codigoEscolhido(C::cboQualificacaoPJ));
    carregaListaTipoEntidade(q);
    // Without entity types the qualification alone settles the rest, and the regime opens only for
    // code 1. With entity types, regime and credits stay closed until regraTipoEntidade learns
    // which one was chosen.
    if (mTiposEntidade.empty()) {
        e(C::cboTipoEntidade).realcado = false;
        habilitar(C::cboTipoEntidade, false);
        habilitar(C::lblTipoEntidade, false);
        habilitaDesabilitaRegimeApuracaoCreditosImportacao(q == 1);
        habilitaDesabilitaCreditos(true);
    } else {
        e(C::cboTipoEntidade).realcado = true;
        habilitar(C::cboTipoEntidade, true);
        habilitar(C::lblTipoEntidade, true);
        habilitaDesabilitaRegimeApuracaoCreditosImportacao(false);
        habilitaDesabilitaCreditos(false);
        habilitaDesabilitaApuracaoCreditos(false);
    }
    std::shared_ptr<TipoContribuinte> tipo;
    if (mTiposContribuinte)
        for (const auto& t : *mTiposContribuinte)
            if (t.valor->codigo() == q) tipo = t.valor;
    // The type table decides whether desenquadramento is offered. When it is not, unmarking the
    // box also removes its date and recomputes the period end, so nothing of it survives a change
    // of qualification.
    if (tipo && tipo->Desenquadravel()) {
        habilitar(C::chkDesenquadramento, true);
        e(C::chkDesenquadramento).larguraTwips = cLARGURA_DESENQUADRAMENTO_ANO;
        e(C::chkDesenquadramento).legenda = "Desenquadramento em " + anoApuracao();
    } else {
        atribuirMarcado(C::chkDesenquadramento, false);
        habilitar(C::chkDesenquadramento, false);
        e(C::chkDesenquadramento).larguraTwips = cLARGURA_DESENQUADRAMENTO;
        e(C::chkDesenquadramento).legenda = cLEGENDA_DESENQUADRAMENTO;
    }
    // Simples is closed for codes 5 and 6 and under a special situation; regraSituacaoEspecial
    // tests the same codes, so a change here must be made there too.
    if (q == 5 || q == 6 || e(C::chkSituacaoEspecial).marcado) {
        atribuirMarcado(C::chkSimples, false);
        habilitar(C::chkSimples, false);
    } else {
        habilitar(C::chkSimples, true);
    }
    // Must come after the entity type branch: for code 5 with entity types, the credits closed
    // there are opened again here.
    if (q == 1 || q == 5) {
        habilitaDesabilitaAliquotas(true);
        habilitaDesabilitaCreditos(true);
    } else {
        habilitaDesabilitaAliquotas(false);
    }
    atualizaBotaoOK();
}

void ModeloNovoDemonstrativo::regraTipoEntidade() {
    // Opens the regime first, and the cases below close it where it does not apply. Code 6 with
    // type 2 ends with regime and rates open; code 6 with type 7 ends with both closed; code 5
    // ends with the regime closed and the rates as regraQualificacao left them.
    habilitaDesabilitaRegimeApuracaoCreditosImportacao(true);
    const int q = numero(codigoEscolhido(C::cboQualificacaoPJ));
    if (q != 6) {
        if (q == 5) habilitaDesabilitaRegimeApuracaoCreditosImportacao(false);
    } else {
        const int t = numero(codigoEscolhido(C::cboTipoEntidade));
        // The same three types are excluded in verificaSelecaoTipoEntidade; the two tests must
        // agree, or the substitute boxes would open while the other rate boxes are closed.
        if (t != 13 && t != 7 && t != 8) {
            habilitaDesabilitaAliquotas(true);
        } else {
            habilitaDesabilitaAliquotas(false);
            habilitaDesabilitaRegimeApuracaoCreditosImportacao(false);
        }
    }
    habilitaDesabilitaCreditos(true);
    atualizaBotaoOK();
}

void ModeloNovoDemonstrativo::alteraRegimeApuracao() {
    // Import credits are offered only under the two non-cumulative options. The call unmarks that
    // box each time, so the answer has to be given again after each change of regime.
    habilitaDesabilitaApuracaoCreditos(e(C::optNaoCumulativo).marcado || e(C::optNaoCumulativoCumulativo).marcado);
    habilitaDesabilitaAliquotasSubstituto();
    atualizaBotaoOK();
}

void ModeloNovoDemonstrativo::regraSituacaoEspecial() {
    const int q = numero(codigoEscolhido(C::cboQualificacaoPJ));
    // True when chkSimples depends on this box: a qualification is chosen and it is not 5 or 6,
    // for which Simples stays closed whatever happens here.
    const bool simplesSegue = e(C::cboQualificacaoPJ).habilitado && q > 0 && q != 5 && q != 6;
    const bool marcado = e(C::chkSituacaoEspecial).marcado;
    if (marcado) {
        // Special situation and desenquadramento exclude each other. Each rule unmarks the other
        // box only in its marked branch, and the unmarked branches leave the other box alone, so
        // the two cannot call each other without end.
        if (e(C::chkDesenquadramento).marcado) atribuirMarcado(C::chkDesenquadramento, false);
        if (simplesSegue) {
            atribuirMarcado(C::chkSimples, false);
            habilitar(C::chkSimples, false);
        }
    } else if (simplesSegue) {
        // Also unmarks Simples, whose rule then removes the inclusion date, so the box reopens
        // empty.
        atribuirMarcado(C::chkSimples, false);
        habilitar(C::chkSimples, true);
    }
    habilitar(C::fraSituacaoEspecial, marcado);
    for (C c : {C::tdbmDataSituacaoEspecial, C::cboSituacaoEspecial, C::lblEvento, C::lblDataEvento})
        e(c).realcado = marcado;
    if (marcado) {
        atribuirMascara(C::tdbmDataSituacaoEspecial, MascaraCampo::formataMascaraAno(anoApuracao()));
    } else {
        // The date goes with its box, as the exclusion and inclusion dates do: left in the
        // field, four digits under the whole-date mask would read as a broken date, and checked
        // again they would end the period at a date the key no longer holds.
        atribuirValor(C::tdbmDataSituacaoEspecial, "");
        atribuirMascara(C::tdbmDataSituacaoEspecial, std::string(MascaraCampo::cMASCARA_DATA));
        atribuirEscolha(C::cboSituacaoEspecial, -1);
        // The period end may have come from the removed date, so it is recalculated from what is
        // left: another marked event or the end of the month.
        atualizaPeriodoFinal();
    }
    atualizaBotaoOK();
}

void ModeloNovoDemonstrativo::regraDesenquadramento() {
    if (e(C::chkDesenquadramento).marcado) {
        // Done before the date is shown, so that the special situation's rule has already cleared
        // its own date, which would otherwise take precedence in calculaPeriodoFinal.
        atribuirMarcado(C::chkSituacaoEspecial, false);
        e(C::lblDataDesenquadramento).visivel = true;
        e(C::tdbmDataDesenquadramento).visivel = true;
        atribuirMascara(C::tdbmDataDesenquadramento, MascaraCampo::formataMascaraAno(anoApuracao()));
    } else {
        // Emptied before the period end is recalculated; marking the box needs no recalculation,
        // since an event without a date has no effect on the period.
        atribuirValor(C::tdbmDataDesenquadramento, "");
        e(C::lblDataDesenquadramento).visivel = false;
        e(C::tdbmDataDesenquadramento).visivel = false;
        atualizaPeriodoFinal();
    }
    atualizaBotaoOK();
}

void ModeloNovoDemonstrativo::regraSimples() {
    if (e(C::chkSimples).marcado) {
        e(C::lblDataInclusao).visivel = true;
        e(C::tdbmDataInclusaoSimples).visivel = true;
        // The year is in the mask, so the user types day and month only. If the year changes
        // later, atualizaPeriodoApuracao replaces the mask.
        atribuirMascara(C::tdbmDataInclusaoSimples, MascaraCampo::formataMascaraAno(anoApuracao()));
    } else {
        e(C::lblDataInclusao).visivel = false;
        atribuirValor(C::tdbmDataInclusaoSimples, "");
        e(C::tdbmDataInclusaoSimples).visivel = false;
        atualizaPeriodoFinal();
    }
    atualizaBotaoOK();
}

// ==================================================================== building blocks

void ModeloNovoDemonstrativo::habilitaDesabilitaRegimeApuracaoCreditosImportacao(bool aberto) {
    habilitar(C::fraRegimeApuracaoPisCofins, aberto);
    for (C o : cOPCOES_REGIME) habilitar(o, aberto);
    // Opening keeps a regime already marked, so moving between two entity types that both allow it
    // does not lose the choice.
    if (aberto) return;
    // Clearing the options this way does not run alteraRegimeApuracao, so the import credits box,
    // which depends on them, is closed here as well.
    for (C o : cOPCOES_REGIME) e(o).marcado = false;
    atribuirMarcado(C::chkRegimeApuracaoCreditosImportacao, false);
    habilitar(C::chkRegimeApuracaoCreditosImportacao, false);
}

void ModeloNovoDemonstrativo::habilitaDesabilitaApuracaoCreditos(bool aberto) {
    habilitar(C::chkRegimeApuracaoCreditosImportacao, aberto);
    // Unmarked in both directions: after opening, the box starts blank instead of showing an
    // answer given under another regime.
    atribuirMarcado(C::chkRegimeApuracaoCreditosImportacao, false);
}

void ModeloNovoDemonstrativo::habilitaDesabilitaAliquotas(bool aberto) {
    for (C c : {C::fraApuracaoPisCofins, C::lblAliquotasDiferenciadas, C::lblAliquotasUnidProduto,
                C::chkAliquotasDiferenciadasContribuinte, C::chkAliquotasUnidadeProdutoContribuinte})
        habilitar(c, aberto);
    if (!aberto) {
        // Closed before the next call, which may open them again if qualification and entity type
        // allow it. When the callers pass false, the code is outside 1, 5 and 6, or it is 6 with
        // no type or an excluded one, so that call opens nothing.
        habilitar(C::chkAliquotasDiferenciadasSubstituto, false);
        habilitar(C::chkAliquotasUnidadeProdutoSubstituto, false);
    }
    habilitaDesabilitaAliquotasSubstituto();
    if (!aberto)
        for (C c : cCAIXAS_ALIQUOTAS) atribuirMarcado(c, false);
}

void ModeloNovoDemonstrativo::habilitaDesabilitaCreditos(bool aberto) {
    // Opening leaves the marks alone, while closing removes them, so a credit box cannot stay
    // marked behind a closed frame.
    habilitar(C::fraCreditos, aberto);
    for (C c : cCAIXAS_CREDITOS) habilitar(c, aberto);
    if (!aberto)
        for (C c : cCAIXAS_CREDITOS) atribuirMarcado(c, false);
}

void ModeloNovoDemonstrativo::habilitaDesabilitaAliquotasSubstituto() {
    // Does nothing unless the qualification is 1, 5 or 6 and, for 6, the entity type allows it. It
    // only ever opens the boxes; closing them is the work of habilitaDesabilitaAliquotas and
    // limpaCamposDependentes.
    if (e(C::cboQualificacaoPJ).escolha < 0) return;
    const int q = numero(codigoEscolhido(C::cboQualificacaoPJ));
    if (q != 1 && q != 5 && q != 6) return;
    if (!verificaSelecaoTipoEntidade()) return;
    for (C c : {C::chkAliquotasDiferenciadasSubstituto, C::chkAliquotasUnidadeProdutoSubstituto}) {
        // Unmarked on each call, so choosing a regime or an entity type also discards earlier
        // answers for the substitute rates.
        atribuirMarcado(c, false);
        habilitar(c, true);
    }
}

bool ModeloNovoDemonstrativo::verificaSelecaoTipoEntidade() const {
    // Only code 6 makes the rates depend on the entity type. Without a chosen type the answer is
    // no, which keeps the substitute boxes closed until the choice is made.
    if (numero(codigoEscolhido(C::cboQualificacaoPJ)) != 6) return true;
    if (e(C::cboTipoEntidade).escolha < 0) return false;
    const int t = numero(codigoEscolhido(C::cboTipoEntidade));
    return t != 13 && t != 7 && t != 8;
}

// ==================================================================== field checks

void ModeloNovoDemonstrativo::mensagem(const std::string& codigo, int estilo) {
    // Without the service the notice is dropped, but the caller's refusal stands.
    if (mServicoMensagem) mServicoMensagem->exibeMensagemErro(codigo, estilo);
}

void ModeloNovoDemonstrativo::restaurarValorAnterior(ControleNovo campo) {
    // While this is set, regraCampoMascara skips the date checks. Otherwise an earlier value that
    // is itself refused would bring up a second message.
    mRestaurando = true;
    atribuirValor(campo, mValorAnterior);
    mRestaurando = false;
    // Not checked again, but still a change of the field: OK follows what it now holds.
    if (MascaraCampo::preenchidos(e(campo).valor) == S_Calendario::TamanhoDataDDMM)
        atualizaBotaoOK();
    else
        habilitar(C::cmdOK, false);
}

bool ModeloNovoDemonstrativo::validaPreenchimentoCNPJ() {
    const std::string& v = e(C::tdbmNumeroCNPJ).valor;
    // An empty CNPJ passes, so the user can leave the field and return to it; OK stays closed
    // because habilitaBotaoOK wants it filled.
    if (algumPreenchido(v) && (MascaraCampo::preenchidos(v) != S_CNPJ::Tamanho || !S_CNPJ::Valida(v))) {
        mensagem("000020", Botao::cCRITICO);
        return false;
    }
    atualizaBotaoOK();
    return true;
}

bool ModeloNovoDemonstrativo::validaData(ControleNovo campo, const char* codigoIncompleta, const char* codigoForaDoMes,
                                         const char* codigoAntesDoInicio, RegraPeriodo regra) {
    const std::string& v = e(campo).valor;
    // The tests go from the date itself to its month and then to the period, and the first failure
    // chooses the message. An empty field is accepted, because OK separately demands the dates
    // that are needed.
    const char* recusa = nullptr;
    if (algumPreenchido(v)) {
        const std::string data = texto(campo);
        const std::string inicio = texto(C::tdbmPeriodoInicial);
        const std::string fim = texto(C::tdbmPeriodoFinal);
        const std::string mes = mMes ? std::to_string(mMes->NumeroMes()) : std::string();
        if (MascaraCampo::preenchidos(v) != S_Calendario::TamanhoDataDDMM || !S_Calendario::ValidaData(data)) {
            recusa = codigoIncompleta;
        } else if (!S_Calendario::ValidaDataNoMes(data, mes, anoApuracao())) {
            recusa = codigoForaDoMes;
        } else if (regra == RegraPeriodo::PeriodoInicial) {
            // The start is measured against the current end, which an event date may already have
            // shortened.
            if (!S_Calendario::ValidaPeriodo(inicio, fim)) recusa = codigoAntesDoInicio;
        } else if (S_Calendario::ValidaData(inicio) && S_Calendario::ValidaData(fim)) {
            // An event date is compared with the start only, since the end follows from the event.
            // With a start of 10/03, the date 05/03 is refused as too early; 10/03 is accepted for
            // an event, but refused for Simples, whose period must last at least until the day
            // before the inclusion.
            if (!S_Calendario::ValidaPeriodo(inicio, data))
                recusa = codigoAntesDoInicio;
            else if (regra == RegraPeriodo::InclusaoSimples && inicio == data)
                recusa = "000165";
        }
    }
    if (recusa) {
        mensagem(recusa, Botao::cCRITICO);
        // Comes after the message, so the user still sees the refused date while reading why.
        restaurarValorAnterior(campo);
        return false;
    }
    if (regra != RegraPeriodo::PeriodoInicial) {
        // An accepted event date becomes the value to return to, so a later wrong edit in the same
        // visit goes back to it and not to the value found on entering. The period end then
        // follows the new date.
        mValorAnterior = e(campo).valor;
        atualizaPeriodoFinal();
    }
    atualizaBotaoOK();
    return true;
}

bool ModeloNovoDemonstrativo::validaPreenchimentoPeriodoInicial() {
    return validaData(C::tdbmPeriodoInicial, "000050", "000060", "000070", RegraPeriodo::PeriodoInicial);
}

bool ModeloNovoDemonstrativo::validaPreenchimentoDataSituacaoEspecial() {
    return validaData(C::tdbmDataSituacaoEspecial, "000030", "000040", "000035", RegraPeriodo::Evento);
}

bool ModeloNovoDemonstrativo::validaPreenchimentoDataDesenquadramento() {
    return validaData(C::tdbmDataDesenquadramento, "000085", "000090", "000100", RegraPeriodo::Evento);
}

bool ModeloNovoDemonstrativo::validaPreenchimentoDataInclusaoSimples() {
    // InclusaoSimples adds one test to those of the other event dates: the inclusion may not fall
    // on the first day of the period.
    return validaData(C::tdbmDataInclusaoSimples, "000140", "000150", "000160", RegraPeriodo::InclusaoSimples);
}

// ==================================================================== the key

std::string ModeloNovoDemonstrativo::dataAAAAMMDD(ControleNovo campo) const {
    const std::string& v = e(campo).valor;
    if (!algumPreenchido(v)) return "";
    // Turns day and month around behind the year, so that "1503" in 2024 becomes "20240315"; an
    // empty field stays "" and gets no year.
    const std::string d = ddmm(v);
    return anoApuracao() + d.substr(2, 2) + d.substr(0, 2);
}

std::string ModeloNovoDemonstrativo::flag(ControleNovo caixa) const {
    // Three answers, not two: a disabled box is "not informed", an enabled one Yes or No. The
    // enabled state left by the rules is therefore part of the key and not just a matter of
    // display.
    if (!e(caixa).habilitado) return std::string(S_Demonstrativo::cNAO_INFORMADO);
    return std::string(e(caixa).marcado ? S_Demonstrativo::cSIM : S_Demonstrativo::cNAO);
}

std::shared_ptr<V_DemonstrativoChave> ModeloNovoDemonstrativo::montarChaveDemonstrativo() const {
    auto k = std::make_shared<V_DemonstrativoChave>();
    k->CNPJ(e(C::tdbmNumeroCNPJ).valor);
    if (e(C::optMensal).marcado) k->Periodicidade(std::string(S_Demonstrativo::cPeriodicidade_MENSAL));
    if (e(C::optSemestral).marcado) k->Periodicidade(std::string(S_Demonstrativo::cPeriodicidade_SEMESTRAL));
    // Year first, then month, so March 2024 is "202403". The month comes from mMes, the one the
    // period was computed for.
    k->MesAno(anoApuracao() + (mMes ? S_Calendario::transformarMes(mMes->NumeroMes()) : std::string()));
    if (e(C::chkSituacaoEspecial).marcado) {
        k->SituacaoEspecial(codigoEscolhido(C::cboSituacaoEspecial));
        k->DataSituacaoEspecial(dataAAAAMMDD(C::tdbmDataSituacaoEspecial));
    } else {
        // A normal statement carries an explicit code, not an empty one, and no date.
        k->SituacaoEspecial(std::string(S_Demonstrativo::cSITUACAO_NORMAL));
        k->DataSituacaoEspecial("");
    }
    k->PeriodoInicial(dataAAAAMMDD(C::tdbmPeriodoInicial));
    std::string fim = e(C::tdbmPeriodoFinal).valor;
    // An end that was never computed is shorter than eight characters, and substr would throw on
    // it; the padding prevents that. The cuts below then turn "31032024" into "20240331".
    fim.resize(8, MascaraCampo::cBRANCO);
    k->PeriodoFinal(fim.substr(4, 4) + fim.substr(2, 2) + fim.substr(0, 2));
    k->QualificacaoPJ(codigoEscolhido(C::cboQualificacaoPJ));
    k->TipoEntidade(e(C::cboTipoEntidade).escolha < 0 ? std::string(S_Demonstrativo::cNAO_INFORMADO)
                                                       : codigoEscolhido(C::cboTipoEntidade));
    k->Desenquadramento(flag(C::chkDesenquadramento));
    // Decided by the answer just stored, so a disabled or unmarked box never sends a date along.
    // The inclusion date below follows the same rule.
    k->DataDesenquadramento(k->Desenquadramento() == S_Demonstrativo::cSIM ? dataAAAAMMDD(C::tdbmDataDesenquadramento)
                                                                          : std::string());
    k->InclusaoSimples(flag(C::chkSimples));
    k->DataInclusao(k->InclusaoSimples() == S_Demonstrativo::cSIM ? dataAAAAMMDD(C::tdbmDataInclusaoSimples)
                                                                 : std::string());
    // Stays "not informed" when no option is marked, which is the normal case for a classification
    // whose regime frame is closed.
    std::string regime = std::string(S_Demonstrativo::cNAO_INFORMADO);
    if (e(C::optCumulativo).marcado)
        regime = std::to_string(S_CNPJ::cREGIME_INCIDENCIA_CUMULATIVO);
    else if (e(C::optNaoCumulativo).marcado)
        regime = std::to_string(S_CNPJ::cREGIME_INCIDENCIA_NAOCUMULATIVOTOTAL);
    else if (e(C::optNaoCumulativoCumulativo).marcado)
        regime = std::to_string(S_CNPJ::cREGIME_INCIDENCIA_NAOCUMULATIVOPARCIAL);
    k->RegimeApuracao(regime);
    k->RegimeApuracaoCreditosImportacao(flag(C::chkRegimeApuracaoCreditosImportacao));
    k->AliquotasDiferenciadasContribuinte(flag(C::chkAliquotasDiferenciadasContribuinte));
    k->AliquotasDiferenciadasSubstituto(flag(C::chkAliquotasDiferenciadasSubstituto));
    k->AliquotasUnidadeProdutoContribuinte(flag(C::chkAliquotasUnidadeProdutoContribuinte));
    k->AliquotasUnidadeProdutoSubstituto(flag(C::chkAliquotasUnidadeProdutoSubstituto));
    k->AdicaoContribuicaoDiferida(flag(C::chkAdicaoContribuicaoDiferida));
    k->DiferimentoContribuicao(flag(C::chkDiferimentoContribuicao));
    k->CreditosTransferidosSucedidas(flag(C::chkCreditosTransferidosSucedidas));
    k->ContribuicoesCreditosDifSucedidas(flag(C::chkContribuicoesCreditosDifSucedidas));
    k->DescontoCreditosTransferidosSucedidas(flag(C::chkDescontoCreditosSucedidas));
    return k;
}

}  // namespace zezav
