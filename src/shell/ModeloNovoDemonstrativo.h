#pragma once
// The new-statement dialog without its window: the state of every control, the rules that open
// and close the classification and option fields, the field checks, the period and the key.
//
// The dialog (FrmDemonstrativoNovo) shows this model and hands it each user event, one method
// per event; after every call it shows the state again. A value that a rule gives a control runs
// that control's own rule exactly as a user's change does (a check box when its tick changes, an
// option when it becomes chosen, a list when its choice changes, a masked field when its text
// changes), so the rules cascade here, never in the window.
//
// Messages go through the message service (scripted in tests). The model owns nothing but its
// state; the services are shared.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Depuracao.h"
#include "reference/Classificacao.h"
#include "reference/ListasFixas.h"

namespace zezav {

class S_CNPJ;
class S_Calendario;
class S_Mensagem;
class S_Meses;
class V_DemonstrativoChave;

// The dialog's controls, by their names in the form.
enum class ControleNovo {
    tdbmNumeroCNPJ,
    optSemestral,
    optMensal,
    cboMes,
    cboAnoApuracao,
    chkSituacaoEspecial,
    fraSituacaoEspecial,
    lblEvento,      // "Evento"
    lblDataEvento,  // "Data do Evento"
    tdbmDataSituacaoEspecial,
    cboSituacaoEspecial,
    picPeriodo,
    tdbmPeriodoInicial,
    tdbmPeriodoFinal,
    lblQualificacaoPJ,
    cboQualificacaoPJ,
    fraDesenquadramento,
    chkDesenquadramento,
    lblDataDesenquadramento,
    tdbmDataDesenquadramento,
    lblTipoEntidade,
    cboTipoEntidade,
    chkSimples,
    lblDataInclusao,
    tdbmDataInclusaoSimples,
    fraRegimeApuracaoPisCofins,
    optNaoCumulativo,
    optNaoCumulativoCumulativo,
    chkRegimeApuracaoCreditosImportacao,
    optCumulativo,
    fraApuracaoPisCofins,
    lblAliquotasDiferenciadas,
    lblAliquotasUnidProduto,
    chkAliquotasDiferenciadasContribuinte,
    chkAliquotasDiferenciadasSubstituto,
    chkAliquotasUnidadeProdutoContribuinte,
    chkAliquotasUnidadeProdutoSubstituto,
    fraCreditos,
    chkAdicaoContribuicaoDiferida,
    chkDiferimentoContribuicao,
    chkCreditosTransferidosSucedidas,
    chkContribuicoesCreditosDifSucedidas,
    chkDescontoCreditosSucedidas,
    cmdOK,
    cmdCancelar,
    cmdAjuda,
};
inline constexpr int cQUANTIDADE_CONTROLES_NOVO = static_cast<int>(ControleNovo::cmdAjuda) + 1;

// The state of one control. Each kind reads the members that concern it.
struct EstadoControleNovo {
    bool habilitado = true;  // the control's own flag (a disabled frame also blocks what it holds)
    bool visivel = true;
    bool marcado = false;   // check box ticked, option chosen
    int escolha = -1;       // list: 0-based item chosen, -1 none
    std::string valor;      // masked field: the typed characters, without the literals
    std::string mascara;    // masked field
    std::string legenda;    // caption, where a rule changes it
    int larguraTwips = 0;   // width, where a rule changes it
    bool realcado = false;  // list or date open (white) or label lit (dark blue); false: grey
};

// One entry of a list: the text shown and its code (item data).
struct ItemListaNovo {
    std::string texto;
    int codigo = 0;
};

class ModeloNovoDemonstrativo {
public:
    // Tells whether a valid stored statement of the key exists; when it does, cnpjEncontrado
    // receives the CNPJ of that statement (which may be another establishment of the same root).
    using ExisteDemonstrativo = std::function<bool(const V_DemonstrativoChave&, std::string& cnpjEncontrado)>;

    static constexpr int cAJUDA = 13;
    static constexpr int cLARGURA_DESENQUADRAMENTO = 1965;
    static constexpr int cLARGURA_DESENQUADRAMENTO_ANO = 2745;

    ModeloNovoDemonstrativo(std::shared_ptr<S_CNPJ> cnpj, std::shared_ptr<S_Calendario> calendario,
                            std::shared_ptr<S_Meses> meses, std::shared_ptr<S_Mensagem> mensagem,
                            ExisteDemonstrativo existe);
    ~ModeloNovoDemonstrativo();

    // ---------------------------------------------------------------- state
    const EstadoControleNovo& estado(ControleNovo c) const { return mEstado[indice(c)]; }
    const std::vector<ItemListaNovo>& itens(ControleNovo lista) const;
    // A masked field's text: its value laid into its mask. A list's chosen text ("" for none).
    std::string texto(ControleNovo c) const;
    // 1 compact (key fields only), 2 full.
    int etapa() const { return mEtapa; }
    // The dialog is done (OK accepted or Cancel): it hides.
    bool concluido() const { return mConcluido; }
    // The control the dialog puts the focus on next, once; nothing when the focus stays.
    std::optional<ControleNovo> focoSolicitado();
    // The month of assessment, once the key fields are complete; nothing before.
    const std::shared_ptr<E_Mes>& mesApuracao() const { return mMes; }
    // The key stored by an accepted OK; nothing after Cancel or before the end.
    std::shared_ptr<V_DemonstrativoChave> obterDadosNovoDemonstrativo() const { return mResultado; }

    // ---------------------------------------------------------------- events
    // Load: compact stage, lists filled, nothing chosen.
    void carregar();
    // The CNPJ field's value after a change of its text.
    void alteraCNPJ(const std::string& valor);
    // A masked date field's value after a change of its text.
    void alteraData(ControleNovo campo, const std::string& valor);
    // An option chosen (periodicity or regime).
    void escolheOpcao(ControleNovo opcao);
    // A list's choice (0-based, -1 none).
    void escolheLista(ControleNovo lista, int escolha);
    // Page Up (first item) or Page Down (last item) in the qualification or entity-type list.
    void teclaPagina(ControleNovo lista, bool paginaAbaixo);
    // A check box ticked or unticked.
    void marca(ControleNovo caixa, bool marcado);
    // A field takes the focus.
    void entraCampo(ControleNovo campo);
    // A field is about to lose the focus to destino; false when its check refuses it (the focus
    // goes back to it). Nothing is checked when the focus goes to Cancelar.
    bool saiCampo(ControleNovo campo, ControleNovo destino);
    // OK: the key when accepted (the dialog then hides).
    void ok();
    // Cancel or Esc.
    void cancelar();
    // True when Enter in the control moves on to the next control in tab order.
    static bool enterAvanca(ControleNovo c);

    // ---------------------------------------------------------------- routines of the dialog
    // Each check shows its message and answers False; a refused date is put back to the saved
    // value. On passing, the field's pass actions run.
    bool validaPreenchimentoCNPJ();
    bool validaPreenchimentoPeriodoInicial();
    bool validaPreenchimentoDataSituacaoEspecial();
    bool validaPreenchimentoDataDesenquadramento();
    bool validaPreenchimentoDataInclusaoSimples();
    bool verificaSelecaoTipoEntidade() const;
    void habilitaDesabilitaAliquotasSubstituto();
    // The period end (DDMMAAAA) the state calls for; "" before the month is known.
    std::string calculaPeriodoFinal() const;
    // Whether the state allows OK.
    bool habilitaBotaoOK() const;
    // A new key from the state.
    std::shared_ptr<V_DemonstrativoChave> montarChaveDemonstrativo() const;
    // The dialog's saved value (the date field's value when it took the focus, or the last it passed).
    const std::string& valorAnterior() const { return mValorAnterior; }

private:
    static int indice(ControleNovo c) { return static_cast<int>(c); }
    EstadoControleNovo& e(ControleNovo c) { return mEstado[indice(c)]; }
    const EstadoControleNovo& e(ControleNovo c) const { return mEstado[indice(c)]; }

    // Values given by the rules; each runs the control's own rule when it changes.
    void atribuirValor(ControleNovo c, std::string valor);
    void atribuirMascara(ControleNovo c, std::string mascara);
    void atribuirMarcado(ControleNovo c, bool marcado);
    void escolherOpcao(ControleNovo c);
    void atribuirEscolha(ControleNovo c, int escolha);
    void habilitar(ControleNovo c, bool habilitado) { e(c).habilitado = habilitado; }

    void regraCampoMascara(ControleNovo c);
    void regraCaixa(ControleNovo c);
    void regraOpcao(ControleNovo c);
    void regraLista(ControleNovo c);

    void campoChaveAlterado(ControleNovo c);
    void alteraTamanhoTela(int etapa);
    void atualizaPeriodoApuracao();
    void inicializaPeriodoInicial();
    void atualizaPeriodoFinal();
    void atualizaBotaoOK();
    void limpaCamposDependentes();
    void carregaListaTipoEntidade(int codigoQualificacao);
    void regraQualificacao();
    void regraTipoEntidade();
    void alteraRegimeApuracao();
    void regraSituacaoEspecial();
    void regraDesenquadramento();
    void regraSimples();

    void habilitaDesabilitaRegimeApuracaoCreditosImportacao(bool aberto);
    void habilitaDesabilitaApuracaoCreditos(bool aberto);
    void habilitaDesabilitaAliquotas(bool aberto);
    void habilitaDesabilitaCreditos(bool aberto);

    enum class RegraPeriodo { PeriodoInicial, Evento, InclusaoSimples };
    bool validaData(ControleNovo campo, const char* codigoIncompleta, const char* codigoForaDoMes,
                    const char* codigoAntesDoInicio, RegraPeriodo regra);
    void restaurarValorAnterior(ControleNovo campo);
    void mensagem(const std::string& codigo, int estilo);

    // Chosen list codes as decimal text ("" for none).
    std::string codigoEscolhido(ControleNovo lista) const;
    std::string anoApuracao() const;
    // A date field's DDMM value with the year of assessment, as AAAAMMDD ("" when blank).
    std::string dataAAAAMMDD(ControleNovo campo) const;
    // The key's flag of a check box: "0" disabled, "1" ticked, "2" not ticked.
    std::string flag(ControleNovo caixa) const;
    static bool ehCampoData(ControleNovo c);
    static bool ehLista(ControleNovo c);

    Rastro mRastro{"FrmDemonstrativoNovo"};
    std::shared_ptr<S_CNPJ> mServicoCNPJ;
    std::shared_ptr<S_Calendario> mServicoCalendario;
    std::shared_ptr<S_Meses> mServicoMeses;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    ExisteDemonstrativo mExisteDemonstrativo;

    std::array<EstadoControleNovo, cQUANTIDADE_CONTROLES_NOVO> mEstado{};
    std::vector<ItemListaNovo> mMeses, mAnos, mSituacoes, mQualificacoes, mTiposEntidade;
    // The contributor types as read at load; nothing when the table could not be read.
    std::shared_ptr<ColecaoTiposContribuinte> mTiposContribuinte;
    int mEtapa = 1;
    std::shared_ptr<E_Mes> mMes;
    // The value a date field held when it took the focus; replaced when an event date passes.
    std::string mValorAnterior;
    // True while a check writes the saved value back: the field's change then checks nothing
    // again (the saved value would be checked and, when it no longer passes, written back again
    // without end).
    bool mRestaurando = false;
    std::optional<ControleNovo> mFoco;
    std::shared_ptr<V_DemonstrativoChave> mResultado;
    bool mConcluido = false;
};

}  // namespace zezav
