/*
 * Statements the user selects are backed up or restored one row at a time. A command shows its
 * dialog, which calls it back with the selection; the loop displays the row, has the VUZ object do
 * the work, counts the successes and ends in a closing notice. The loops share the inherited
 * mCancelar flag, which can change whenever the bar is set, because events run then. A stop
 * request makes the backup ask whether to go on, while the restore ends without asking.
 */
#include "import/A_CopiasSeguranca.h"

#include "core/IJanelaProgresso.h"
#include "core/S_Mensagem.h"
#include "reference/ListasFixas.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "servicos/F_Servicos.h"
#include "shell/VUZ.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace {

constexpr int cESTILO_INTERROMPER = Botao::cSIM_NAO | Botao::cEXCLAMACAO;

// False for an empty text too, which matters because std::stoi throws on a text without digits.
bool somenteDigitos(std::string_view t) {
    return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

// Each part is checked before it is converted, and one that fails its check stays empty instead of
// stopping the display: a month needs exactly six digits, and a date needs something other than
// blanks.
TextosCopia textosCopia(const V_DemonstrativoLista& linha, S_CNPJ& cnpj, S_Calendario& calendario) {
    TextosCopia t;
    t.nome = linha.NomeEmpresarial();
    std::string mes;
    if (linha.MesAno().size() == 6 && somenteDigitos(linha.MesAno()))
        mes = calendario.formataMesAno(S_Calendario::converteAAAAMMemMMAAAA(linha.MesAno()),
                                       std::stoi(std::string(S_Calendario::cFORMATO_M_Mes_AAAA)));
    std::string situacao;
    const std::string& id = linha.SituacaoEspecial();
    // At most three digits keeps the number at 999 or less, so std::stoi cannot overflow; an id
    // that is not found leaves the situation empty.
    if (somenteDigitos(id) && id.size() <= 3)
        if (auto s = cnpj.obterSituacaoEspecialPorID(std::stoi(id))) situacao = s->situacaoEspecial();
    std::string data;
    if (linha.DataSituacaoEspecial().find_first_not_of(' ') != std::string::npos)
        data = S_Calendario::formataDataAAAAMMDD(linha.DataSituacaoEspecial(),
                                                 std::stoi(std::string(S_Calendario::cFORMATO_DDMMAAAA)));
    // Parts without a value leave no gap.
    auto juntar = [](std::initializer_list<std::string> partes) {
        // Three spaces go before each part except the first one present: "A", "" and "B" give "A
        // B".
        std::string r;
        for (const auto& p : partes)
            if (!p.empty()) r += (r.empty() ? "" : "   ") + p;
        return r;
    };
    // The line break is added even when there is neither situation nor date, so the text then ends
    // in an empty second line.
    t.dados = juntar({S_CNPJ::formataCNPJ(linha.CNPJ()), mes, S_Demonstrativo::obterPeriodicidadePorID(linha.Periodicidade()),
                      S_Demonstrativo::obterTipoDemonstrativoPorID(linha.Tipo())}) +
              "\n" + juntar({situacao, data});
    return t;
}

// ==================================================================== shared

AcaoCopias::AcaoCopias(std::string nome, VUZ& vuz, std::shared_ptr<IFabricaDialogosUtilitarios> fabrica)
    : AcaoBase(std::move(nome), true, true), mVUZ(vuz), mFabrica(std::move(fabrica)) {
    // The services are fetched once and held by shared pointers, so they outlast this local
    // object.
    F_Servicos servicos;
    mServicoMensagem = servicos.Mensagem();
    mServicoCNPJ = servicos.CNPJ();
    mServicoCalendario = servicos.Calendario();
}

// Since events run here, mCancelar may differ before and after a call; the loops depend on this
// and test it after setting the bar.
void AcaoCopias::barra(IJanelaProgresso& janela, int valor) {
    janela.progresso(valor, 100);
    janela.processarEventos();
}

void AcaoCopias::exibir(const V_DemonstrativoLista& linha, IJanelaProgresso& janela) {
    const TextosCopia t = textosCopia(linha, *mServicoCNPJ, *mServicoCalendario);
    janela.mensagem(t.nome);
    janela.mensagemSecundaria(t.dados);
}

void AcaoCopias::encerrar(IJanelaProgresso& janela, int n, const char* umaCopia, const char* variasCopias) {
    // The progress window goes before the notice shows, so that the notice, as it closes, hands
    // the keyboard straight to the dialog. Closed after it, a window manager's hand-on to the
    // progress window could fail as that one went too, leaving the keyboard on no window.
    janela.fechar();
    if (n == 1)
        mServicoMensagem->exibeMensagemErro(umaCopia, Botao::cINFORMACAO);
    else if (n >= 2)
        mServicoMensagem->exibeMensagemErro(variasCopias, Botao::cINFORMACAO);
}

// ==================================================================== backup

A_GravarCopiaSegDemonstrativo::A_GravarCopiaSegDemonstrativo(VUZ& vuz,
                                                             std::shared_ptr<IFabricaDialogosUtilitarios> fabrica)
    : AcaoCopias("A_GravarCopiaSegDemonstrativo", vuz, std::move(fabrica)) {}

void A_GravarCopiaSegDemonstrativo::executa() {
    mDialogo = mFabrica ? mFabrica->criarGravarCopia() : nullptr;
    if (!mDialogo) return;
    auto lista = F_Servicos().Demonstrativo()->obtemVisaoListaDemonstrativos(
        S_Demonstrativo::cTipoListaDemonstrativoArmazenado, "", false, "");
    // A missing list becomes an empty one, so the dialog still opens, with no rows.
    mDialogo->AtribuirLista(lista ? *lista : ColecaoDemonstrativosLista{});
    mDialogo->InicializarDiretorioDestino();
    mDialogo->Acao(this, this);
    mDialogo->exibirModal();
    mDialogo.reset();
}

// With three rows and a Cancelar clicked during the first copy, the event pass at 50 sees it and
// the question appears. No goes on to the second row with the flag cleared; Yes leaves the loop
// with one copy counted.
void A_GravarCopiaSegDemonstrativo::executaOperacao(const ColecaoDemonstrativosLista& selecao, IJanelaProgresso& janela) {
    const int quantidade = selecao.Count();
    if (quantidade == 0) return;
    const std::string destino = mDialogo ? mDialogo->caminhoDestino() : mDestino;
    // Yes to "005180" ends the run; No goes on, and the user's Cancelar has had its answer.
    auto continuar = [&] {
        if (mServicoMensagem->exibeMensagemErro("005180", cESTILO_INTERROMPER) == Botao::cSIM) return false;
        // Without this, the request just answered would bring the same question back at the next
        // test.
        mCancelar = false;
        return true;
    };
    int gravadas = 0;
    for (int i = 1; i <= quantidade; ++i) {
        const auto& linha = selecao.Item(i);
        // A Cancelar seen after the last question (while the bar reached 100) is answered before
        // anything more is copied.
        if (i > 1 && mCancelar && !continuar()) break;
        // Starts false for each row, so a refusal at one copy does not count against the next.
        bool canceladoServico = false;
        barra(janela, 0);
        if (linha) exibir(*linha, janela);
        barra(janela, 30);
        // An empty row or a failed copy is not counted, but the run goes on to the next row.
        if (linha && mVUZ.gravarCopiaSegurancaDemonstrativo(*linha, destino, canceladoServico)) ++gravadas;
        barra(janela, 50);
        // The position is tested before continuar is called, so the last row never brings up a
        // question about going on when nothing is left.
        if ((canceladoServico || mCancelar) && i < quantidade && !continuar()) break;
        barra(janela, 100);
    }
    // A stopped run comes through here too, so the notice covers the copies made before the stop.
    encerrar(janela, gravadas, "005170", "005250");
    // A request left over from this run does not reach the next one.
    mCancelar = false;
}

// ==================================================================== restore

A_RestaurarCopiaSegDemons::A_RestaurarCopiaSegDemons(VUZ& vuz, std::shared_ptr<IFabricaDialogosUtilitarios> fabrica)
    : AcaoCopias("A_RestaurarCopiaSegDemons", vuz, std::move(fabrica)) {}

void A_RestaurarCopiaSegDemons::executa() {
    mDialogo = mFabrica ? mFabrica->criarRestaurarCopia() : nullptr;
    if (!mDialogo) return;
    mDialogo->InicializarDiretorioOrigem();
    mDialogo->Acao(this, this);
    mDialogo->exibirModal();
    mDialogo.reset();
}

// A click seen while the bar goes to 0, 10 or 30 does not spare the current row: it is restored,
// counted if it succeeds, and only then does the loop end.
void A_RestaurarCopiaSegDemons::executaOperacao(const ColecaoDemonstrativosLista& selecao, IJanelaProgresso& janela) {
    const int quantidade = selecao.Count();
    if (quantidade == 0) return;
    int restauradas = 0;
    bool interrompido = false;
    for (int i = 1; i <= quantidade; ++i) {
        const auto& linha = selecao.Item(i);
        // Catches a Cancelar that arrived while the previous row's bar went to 100. After the last
        // row there is no such test, so a click then does not count as a stop.
        if (i > 1 && mCancelar) {
            barra(janela, 50);
            interrompido = true;
            break;
        }
        bool canceladoServico = false;
        barra(janela, 0);
        if (linha) exibir(*linha, janela);
        barra(janela, 10);
        barra(janela, 30);
        if (linha && mVUZ.restaurarCopiaSegurancaDemonstrativo(*linha, canceladoServico)) ++restauradas;
        if (canceladoServico || mCancelar) {
            barra(janela, 50);
            interrompido = true;
            break;
        }
        barra(janela, 100);
    }
    encerrar(janela, restauradas, "005200", "005280");
    mCancelar = false;
    // Comes after the closing notice. A run that reached its end leaves the dialog open for
    // another selection.
    if (interrompido && mDialogo) mDialogo->fechar();
}

}  // namespace zezav
