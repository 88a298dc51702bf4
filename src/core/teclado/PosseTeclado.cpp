#include "core/teclado/PosseTeclado.h"

#include <algorithm>
#include <utility>

namespace zezav {

namespace {

// How many moments the window below a closing is waited for while the window manager hands the
// keyboard elsewhere (asked again whenever it moves on), and how many times the keyboard is given
// back to the application the user went to: a window manager that keeps refusing is not asked
// forever.
constexpr int cMAX_PEDIDOS_ENTREGA = 4;
constexpr int cMAX_DEVOLUCOES = 4;

bool contem(const std::vector<IdJanela>& lista, IdJanela janela) {
    return std::find(lista.begin(), lista.end(), janela) != lista.end();
}

}  // namespace

PosseTeclado::Janela* PosseTeclado::achar(IdJanela janela) {
    auto it = mJanelas.find(janela);
    return it == mJanelas.end() ? nullptr : &it->second;
}

const PosseTeclado::Janela* PosseTeclado::achar(IdJanela janela) const {
    auto it = mJanelas.find(janela);
    return it == mJanelas.end() ? nullptr : &it->second;
}

bool PosseTeclado::retida(IdJanela janela) const {
    const Janela* j = achar(janela);
    return j && j->retidaEm != 0;
}

bool PosseTeclado::naTela(IdJanela janela) const {
    const Janela* j = achar(janela);
    return j && !j->fechando && j->retidaEm == 0;
}

bool PosseTeclado::outraNaTela(IdJanela janela) const {
    return std::any_of(mOrdem.begin(), mOrdem.end(), [&](IdJanela k) { return k != janela && naTela(k); });
}

IdJanela PosseTeclado::abaixo(IdJanela janela) const {
    for (auto it = mOrdem.rbegin(); it != mOrdem.rend(); ++it)
        if (*it != janela && naTela(*it) && achar(*it)->dados.modal) return *it;
    for (IdJanela k : mOrdem)
        if (k != janela && naTela(k) && achar(k)->dados.principal) return k;
    return 0;
}

IdJanela PosseTeclado::modalNoTopo() const {
    for (auto it = mOrdem.rbegin(); it != mOrdem.rend(); ++it)
        if (naTela(*it) && achar(*it)->dados.modal) return *it;
    return 0;
}

IdJanela PosseTeclado::bloqueadora(IdJanela janela) const {
    const IdJanela topo = modalNoTopo();
    if (topo == 0 || topo == janela) return 0;
    // A window that belongs to the modal one (help opened from a dialog) is not blocked by it.
    IdJanela k = janela;
    for (int passos = 0; k != 0 && passos < 64; ++passos) {
        const Janela* j = achar(k);
        if (!j) break;
        if (j->dados.pai == topo) return 0;
        k = j->dados.pai;
    }
    return topo;
}

std::vector<IdJanela> PosseTeclado::retidas() const {
    std::vector<IdJanela> lista;
    for (IdJanela k : mOrdem)
        if (retida(k)) lista.push_back(k);
    std::sort(lista.begin(), lista.end(), [this](IdJanela a, IdJanela b) { return achar(a)->retidaEm < achar(b)->retidaEm; });
    return lista;
}

bool PosseTeclado::aguardaOUsuario() const {
    if (!retidas().empty()) return true;
    return fora() && std::any_of(mOrdem.begin(), mOrdem.end(),
                                 [this](IdJanela k) { return naTela(k) && achar(k)->dados.mensagem; });
}

void PosseTeclado::anotarEntrada(Onde onde, const Quando& quando) {
    mUltimaOnde = onde;
    mUltimaEntrada = agora(quando);
    // A press, a key or a switch is newer than any pointing: what the user meant by pointing, it
    // says now.
    julgar(Desfecho::Superado);
    mApontouPrograma = {};
    // Input of the user's in the program since: a later move of the keyboard is no fallback, and no
    // other application is the user's choice.
    if (onde == Onde::Programa) {
        mForaRespondida = {};
        esquecerOutra();
    }
}

PosseTeclado::Ato PosseTeclado::ultimoAto(std::uint64_t desde, IdJanela janela) const {
    Ato ato;
    auto considerar = [&](Onde onde, const Momento& m, bool vale) {
        if (vale && m.evento > ato.quando.evento) ato = {onde, m};
    };
    // The user's way into another application is answered only as the keyboard gets there: its
    // moves among the program's windows meanwhile (a closing's hand-on) answer nothing.
    const bool paraAOutra = mUltimaOnde == Onde::NaOutra;
    considerar(mUltimaOnde, mUltimaEntrada,
               recente(mUltimaEntrada) && (mUltimaEntrada.evento > (paraAOutra ? mOutraEm : desde) ||
                                           (mUltimaOnde == Onde::Troca && mCapturado)));
    considerar(Onde::ApontouPrograma, mApontouPrograma.quando,
               mApontouPrograma.pendente && mApontouPrograma.quando.evento > desde && (janela == 0 || apontadaPara(janela)));
    considerar(Onde::ApontouOutra, mApontouOutra.quando, mApontouOutra.pendente);
    return ato;
}

bool PosseTeclado::apontadaPara(IdJanela janela) const {
    const IdJanela apontada = mApontouPrograma.janela;
    if (!mApontouPrograma.pendente || apontada == 0) return false;
    if (janela == apontada) return true;
    // A window blocked by a modal one: the window manager gives the keyboard to the modal window
    // right above it (xfwm4), or to the one on top (openbox); any modal window above it will do.
    if (bloqueadora(apontada) == 0) return false;
    const Janela* j = achar(janela);
    const auto acima = std::find(mOrdem.begin(), mOrdem.end(), apontada);
    return j && j->dados.modal && naTela(janela) && std::find(acima, mOrdem.end(), janela) != mOrdem.end();
}

bool PosseTeclado::clicouFora() const {
    // Where no press is heard outside the program, the pointer tells: outside the program's
    // windows the user may have clicked elsewhere, and holding back is the safe guess.
    if (!mEntradasOuvidas) return !mPonteiroNoPrograma;
    const Onde onde = ultimoAto(mChegouEm).onde;
    return onde == Onde::NaOutra || onde == Onde::Alhures;
}

bool PosseTeclado::saindo() const {
    if (!mEntradasOuvidas) return false;
    return pressionouFora() || trocando();
}

bool PosseTeclado::aCaminhoDeOutra(std::int64_t quando) const {
    // Into another application's window at or before the input, and the input within the
    // pointing's moment, or the pointing not judged yet.
    const Apontamento& a = mApontouOutra;
    if (a.quando.evento != 0 && a.quando.ms <= quando && (a.pendente || quando - a.quando.ms < cAPONTAR_MS)) return true;
    // Pressed outside the program, or a switch begun from the keyboard held, at or before it.
    if (!mEntradasOuvidas || !(clicouFora() || trocando())) return false;
    return mUltimaEntrada.ms <= quando;
}

void PosseTeclado::entradasOuvidas(bool sim) { mEntradasOuvidas = sim; }

void PosseTeclado::ponteiroNoPrograma(bool sim) {
    ++mEvento;
    mPonteiroNoPrograma = sim;
}

CausasAchadas PosseTeclado::causas(std::uint64_t pedidasAntesDe) const {
    bool concessao = false;
    for (const auto& [id, j] : mJanelas)
        if (j.pedidaEm != 0 && j.pedidaEm < pedidasAntesDe && recente({j.pedidaEm, j.pedidaMs})) concessao = true;
    return {{
        {CausaMaquina::OutraSaiu, mOutraSaiu.evento > mChegouEm && recente(mOutraSaiu)},
        {CausaMaquina::Repasse, mFase == Fase::Devolvendo || mFocoNaoContado},
        {CausaMaquina::Concessao, concessao},
        {CausaMaquina::Fechamento, mFechamento.evento > mChegouEm && recente(mFechamento)},
        {CausaMaquina::Recuo, recente(mForaRespondida)},
    }};
}

QuemMoveu decidir(AtoUsuario ato, const CausasAchadas& achadas, const TabelaQuemMoveu& tabela) {
    QuemMoveu q;
    q.ato = ato;
    const auto& linha = tabela[static_cast<std::size_t>(ato)];
    q.veredito = linha[static_cast<std::size_t>(CausaMaquina::Nenhuma)];
    bool alguma = false;
    for (const auto& [causa, achada] : achadas) {
        if (!achada) continue;
        const Veredito v = linha[static_cast<std::size_t>(causa)];
        if (!alguma || v < q.veredito) {
            q.veredito = v;
            q.causa = causa;
        }
        alguma = true;
    }
    return q;
}

QuemMoveu PosseTeclado::quemMoveu(IdJanela janela) {
    AtoUsuario ato = AtoUsuario::Nenhum;
    switch (ultimoAto(mUltimoFoco, janela).onde) {
        case Onde::Troca: ato = AtoUsuario::Troca; break;
        case Onde::ApontouPrograma: ato = AtoUsuario::Apontou; break;
        case Onde::Alhures: ato = AtoUsuario::Painel; break;
        case Onde::NaOutra:
        case Onde::TeclaFora:
        case Onde::ApontouOutra: ato = AtoUsuario::NaOutra; break;
        case Onde::Nenhum:
        case Onde::Programa: ato = AtoUsuario::Nenhum; break;
    }
    // Where no press or key outside the program is heard, no act tells the user's return from a
    // script's activation: the benefit of the doubt goes to the user.
    if (ato == AtoUsuario::Nenhum && !mEntradasOuvidas) ato = AtoUsuario::NaoOuvido;
    mDecisao = decidir(ato, causas(mSaidaEm));
    return mDecisao;
}

void PosseTeclado::julgar(Desfecho desfecho) {
    if (!mApontouOutra.pendente) return;
    mApontouOutra.pendente = false;
    switch (desfecho) {
        case Desfecho::Seguiu:
            // The user left, as by a click there: focoFora takes it on from here.
        case Desfecho::Superado: return;
        case Desfecho::Ficou: {
            if (fora()) return;
            // The user stayed, with no input heard since the pointing (keys that landed meanwhile
            // were typed on the way): what shows or is asked for now, and a message on top already,
            // have not been seen, and a key typed for where the user was going would answer them.
            const bool mostrou = retomar();
            const IdJanela topo = modalNoTopo();
            if ((mostrou || (topo != 0 && achar(topo)->dados.mensagem)) && mEntradasOuvidas) mNaoVisto = true;
            // A closing's hand-on kept waiting by the pointing goes on (the window below asked for,
            // where the keyboard has not reached it). Else keys reaching no window, or a blocked
            // one: the modal window is asked for.
            if (mFase == Fase::Entregando)
                continuarEntrega();
            else
                passarAoModal();
            return;
        }
    }
}

void PosseTeclado::moveu(bool chegou) {
    // The first move after the user's press or key outside the program answers it; a later one
    // within its moment is a window manager's fallback.
    if (entradaForaDesde(mUltimoFoco) && recente(mUltimaEntrada))
        mForaRespondida = mUltimaEntrada;
    mUltimoFoco = mEvento;
    if (chegou) mChegouEm = mEvento;
}

void PosseTeclado::pedirJanela(IdJanela janela, bool outraVez, bool paraNovoGerenciador) {
    Janela* j = achar(janela);
    // Never a window the window system has not put on screen: the toolkit asks for a new window
    // itself as it maps it.
    if (!j || !j->mapeada || !naTela(janela)) return;
    // Once until the window system next moves the keyboard: a request repeated before it has
    // answered could only cross a click the user makes elsewhere meanwhile. (Unless the caller
    // knows the request moved nothing, with no input of the user's elsewhere since.)
    if (!outraVez && j->enviadoEm != 0 && j->enviadoEm >= mUltimoFoco) return;
    // Not while the user is on the way elsewhere: asked again if the user stays.
    if (saindo()) {
        reterPedido(janela);
        return;
    }
    j->enviadoEm = mEvento;
    j->pedidaEm = mEvento;
    j->pedidaMs = mAcoes.agora();
    mAcoes.pedirTeclado(janela, paraNovoGerenciador);
}

void PosseTeclado::reterPedido(IdJanela janela) {
    if (!temTeclado()) return;
    mPedidoRetido = janela;
    armarPrazo();
}

void PosseTeclado::armarPrazo() {
    std::int64_t fim = 0;
    auto considerar = [&](std::int64_t ms) {
        if (fim == 0 || ms < fim) fim = ms;
    };
    if (mApontouOutra.pendente) considerar(fimDoMomento(mApontouOutra));
    if (mApontouPrograma.pendente) considerar(fimDoMomento(mApontouPrograma));
    // What waits for the user's press elsewhere (or a switch) to be answered: until it gets old.
    if (!fora() && !apontandoFora() && saindo() && (mPedidoRetido != 0 || !retidas().empty())) {
        const Ato ato = ultimoAto(mChegouEm);
        considerar((ato.onde == Onde::Nenhum ? mAcoes.agora() : ato.quando.ms) + cMOMENTO_MS);
    }
    if (fim != 0) mAcoes.aguardarPrazo(std::max<std::int64_t>(fim - mAcoes.agora(), 1));
}

bool PosseTeclado::retomar() {
    if (fora() || saindo()) return false;
    bool mensagem = false;
    for (IdJanela k : retidas()) mensagem = mensagem || achar(k)->dados.mensagem;
    const bool mostrou = mostrarRetidas();
    // If its window is still where the keyboard should go.
    const IdJanela janela = std::exchange(mPedidoRetido, 0);
    const bool pediu = janela != 0 && janela != mFocada && naTela(janela) && bloqueadora(janela) == 0;
    if (pediu) {
        mensagem = mensagem || achar(janela)->dados.mensagem;
        pedirJanela(janela);
    }
    return (mostrou || pediu) && mensagem;
}

void PosseTeclado::prazo() {
    ++mEvento;
    if (vencido(mApontouPrograma)) mApontouPrograma = {};
    if (vencido(mApontouOutra)) {
        julgar(Desfecho::Ficou);
    } else if (!apontandoFora() && retomar() && mEntradasOuvidas) {
        // The user's press elsewhere got old with the keyboard still here, and no input heard: a
        // message that shows or is asked for now has not been seen.
        mNaoVisto = true;
    }
    armarPrazo();
}

void PosseTeclado::continuarEntrega() {
    // None named, or the one named has left the screen meanwhile (a progress window closed right
    // after the message over it): the window below them now, unless the keyboard is there.
    if (!naTela(mDestino)) mDestino = abaixo(mDestino);
    if (!naTela(mDestino) || mDestino == mFocada) return;
    // On no application's window (the window manager's own, where its request for the window
    // below failed as the program closed that one too), the keyboard reaches nobody: a request
    // that moved nothing is asked again, and the program keeps counting on the keyboard.
    const bool emNenhuma = mFocada == 0 && !mEmOutraAplicacao;
    if (mPedidos >= cMAX_PEDIDOS_ENTREGA) {
        // Asked for in vain, moment after moment: the keyboard stays where it went. In another
        // application the program no longer counts on having it.
        if (emNenhuma)
            mFase = Fase::Aqui;
        else
            usuarioSaiu();
        return;
    }
    ++mPedidos;
    pedirJanela(mDestino, emNenhuma);
    mAcoes.aguardarNoticias();
}

void PosseTeclado::mostrada(IdJanela janela, const DadosJanela& dados) {
    ++mEvento;
    Janela& j = mJanelas[janela];
    j = Janela{};
    j.dados = dados;
    std::erase(mOrdem, janela);
    mOrdem.push_back(janela);
    // While the user is on the way elsewhere too: mapped, most window managers would focus it.
    const bool aCaminho = !fora() && saindo();
    if ((fora() || aCaminho) && podeReter(j) && outraNaTela(janela)) {
        j.retidaEm = mEvento;
        mAcoes.reter(janela);
        if (aCaminho) armarPrazo();
    } else if (!fora() && !dados.semAtivar) {
        // The toolkit asks for a new window as it maps it: it is where the keyboard goes. The map
        // request itself asks for the keyboard too (window managers focus a new window, whatever
        // its time), and may be granted after a click the user makes elsewhere meanwhile.
        mDestino = janela;
        mPedidos = 0;
        j.pedidaEm = mEvento;
        j.pedidaMs = mAcoes.agora();
    }
    atualizarAtencao();
}

void PosseTeclado::fechando(IdJanela janela) {
    ++mEvento;
    Janela* j = achar(janela);
    if (!j || j->fechando) return;
    j->fechando = true;
    // Only a window that had the keyboard or was about to have it (a new one; the window a
    // closing before it handed the keyboard to; any, when none of the program's has it).
    const bool tinhaTeclado = mFocada == janela || mFocada == 0 || (!j->teveFoco && !j->dados.semAtivar) ||
                              mDestino == janela;
    if (mDestino == janela) mDestino = 0;
    if (fora() || j->retidaEm != 0 || !tinhaTeclado) return;
    const IdJanela alvo = abaixo(janela);
    if (alvo == 0 || alvo == mFocada) return;
    // Asked for once the window system has handed the keyboard elsewhere, or after a moment with
    // no word: most window managers give it to the window below by themselves.
    mFase = Fase::Entregando;
    mDestino = alvo;
    mPedidos = 0;
    mAcoes.aguardarNoticias();
}

void PosseTeclado::oculta(IdJanela janela) {
    ++mEvento;
    Janela* j = achar(janela);
    if (!j) return;
    j->fechando = true;
    j->retidaEm = 0;
    std::erase(mOrdem, janela);
    if (mDestino == janela) mDestino = 0;
    if (mApontouPrograma.janela == janela) mApontouPrograma = {};
    // Kept until the window system has taken it off the screen: until then it may still get the
    // keyboard.
    if (!j->mapeada) mJanelas.erase(janela);
    atualizarAtencao();
}

void PosseTeclado::pergunta(IdJanela janela, bool ativa) {
    ++mEvento;
    Janela* j = achar(janela);
    if (!j || j->dados.mensagem == ativa) return;
    j->dados.mensagem = ativa;
    atualizarAtencao();
}

void PosseTeclado::pedir(IdJanela janela) {
    ++mEvento;
    if (fora() || !naTela(janela) || mFocada == janela) return;
    mDestino = janela;
    mPedidos = 0;
    // While a closing hands the keyboard on, asked once the window system has told where it went.
    if (mFase == Fase::Entregando)
        mAcoes.aguardarNoticias();
    else
        pedirJanela(janela);
}

bool PosseTeclado::ativacaoPedida(IdJanela janela) {
    ++mEvento;
    if (saindo()) {
        reterPedido(janela);
        return false;
    }
    if (!temTeclado() && !(comOTeclado() && janela == bloqueadora(mFocada))) return false;
    Janela* j = achar(janela);
    if (!j) return true;
    // Since it was last shown (a window shown again is new, whatever the window system said of
    // it before).
    if (mFocada == janela && j->teveFoco && !mFocadaSobOPonteiro) return false;
    j->pedidaEm = mEvento;
    j->pedidaMs = mAcoes.agora();
    return true;
}

void PosseTeclado::mapeada(IdJanela janela) {
    ++mEvento;
    if (Janela* j = achar(janela)) j->mapeada = true;
    // The window asked of a window manager that has just come, back on the screen in a frame of its
    // own: the request before it had taken the window on went for nothing.
    if (janela != 0 && janela == mMomento.alvo()) pedirAoGerenciador(false);
}

void PosseTeclado::desmapeada(IdJanela janela) {
    ++mEvento;
    Janela* j = achar(janela);
    if (!j) return;
    j->mapeada = false;
    if (!j->fechando) return;
    // The window manager hands on the keyboard as it takes a closed window off the screen.
    mFechamento = agora();
    mJanelas.erase(janela);
}

bool PosseTeclado::focoEm(IdJanela janela, bool soSobOPonteiro) {
    ++mEvento;
    // Where keys reached the window under the pointer in a closing's hand-on, the hand-on has
    // landed here: the user stayed (the pointing elsewhere waits for its judgement still).
    mSobOPonteiro.reset();
    // Whose doing it is, told by what came before it: while the user is away, and while the user
    // is on the way to another application pressed on (the keyboard has not followed yet). A
    // pointing elsewhere is answered by the keyboard reaching that application, or by the end of
    // its moment (see prazo): a move among the program's windows meanwhile answers nothing.
    const Onde ato = ultimoAto(mUltimoFoco, janela).onde;
    const bool pesar = fora() || ato == Onde::NaOutra;
    const QuemMoveu quem = pesar ? quemMoveu(janela) : QuemMoveu{};
    // The keyboard followed the user's pointing into this window (or one it blocks): answered.
    const bool apontou = ato == Onde::ApontouPrograma;
    if (apontou) mApontouPrograma = {};
    moveu(true);
    const IdJanela anterior = std::exchange(mFocada, janela);
    mFocadaSobOPonteiro = soSobOPonteiro;
    mEmOutraAplicacao = false;
    Janela* j = achar(janela);
    if (pesar) {
        if (quem.veredito == Veredito::NaoVolta) {
            if (!fora()) usuarioSaiu();
            return focoSemUsuario();
        }
        if (fora()) usuarioVoltou();
    }
    // Pointed at and followed by the keyboard: whatever shows there has been seen.
    if (apontou) mNaoVisto = false;
    if (!j) return true;
    mFase = Fase::Aqui;
    if (mDestino == janela) mDestino = 0;
    const bool primeiroFoco = !std::exchange(j->teveFoco, true);
    // A window shown without taking the keyboard that the window system gave it all the same as
    // it showed: the keyboard goes back to where it was going, or was. (Later, it is the user's
    // click; and a window the program asked for keeps it.)
    if (j->dados.semAtivar && primeiroFoco && j->enviadoEm == 0) {
        const IdJanela alvo = mDestino != 0 ? mDestino : anterior;
        if (alvo != janela) pedirJanela(alvo);
    }
    passarAoModal();
    retomar();
    return true;
}

void PosseTeclado::voltarSobOPonteiro(IdJanela janela) {
    const IdJanela modal = bloqueadora(janela);
    const IdJanela alvo = modal != 0 ? modal : janela;
    if (!naTela(alvo)) return;
    mAcoes.contarFoco(alvo);
    pedirJanela(alvo);
}

void PosseTeclado::passarAoModal() {
    // A blocked window takes no key: the keyboard goes on to the modal window above it. While the
    // user is away that takes nothing from anyone only when the keyboard stays with the program.
    if (!(temTeclado() || comOTeclado())) return;
    // On no window with the user here (the server's focus on the screen itself, or on PointerRoot
    // with keys going to the blocked window under the pointer): the modal window on top.
    if (mFocada == 0) {
        if (temTeclado() && !mEmOutraAplicacao)
            if (const IdJanela modal = modalNoTopo()) pedirJanela(modal);
        return;
    }
    if (const IdJanela modal = bloqueadora(mFocada)) pedirJanela(modal);
}

bool PosseTeclado::focoSemUsuario() {
    // The toolkit does not hear of it: it would count the window active (and ask for the modal
    // window over it). It is told once the user is back, if the keyboard is still there.
    mFocoNaoContado = true;
    devolver();
    atualizarAtencao();
    return false;
}

void PosseTeclado::devolver() {
    // Only to the application the user's own press, key, switch or followed pointing chose, still
    // on the screen: never where the user only pointed and the keyboard did not follow, nor to an
    // application it went to by itself. A few times; then, asked in vain of a window manager that
    // has just come, with the keyboard left on no window, once more, directly.
    const auto ficar = [this] {
        mFase = Fase::Fora;
        passarAoModal();
    };
    if (!mOutraPresente || !mOutraEscolhida) return ficar();
    const bool direta = mDevolucoes == cMAX_DEVOLUCOES &&
                        mMomento.darDiretamente(tecladoParaODono(), mUltimaEntrada.evento, mAcoes.agora());
    if (mDevolucoes >= cMAX_DEVOLUCOES && !direta) return ficar();
    if (direta) mMomento.deuDiretamente();
    ++mDevolucoes;
    mFase = Fase::Devolvendo;
    mDevolucao = agora();
    mAcoes.devolverAOutraAplicacao(direta ? Devolucao::Direta
                                   : mMomento.semAtoDesde(mUltimaEntrada.evento, mAcoes.agora())
                                       ? Devolucao::AoNovoGerenciador
                                       : Devolucao::AoGerenciador);
    mAcoes.aguardarNoticias();
}

PosseTeclado::Saida PosseTeclado::lerSaida(const TecladoFora& movimento) const {
    Saida saida;
    const ForaDoPrograma destino = movimento.destino;
    saida.destino = destino;
    saida.naEscolhida = destino == ForaDoPrograma::OutraAplicacao && movimento.deVolta;
    saida.clicou = clicouFora();
    // The keyboard going to the window the pointer was moved into, in the moment after: the user
    // followed the pointing there. (To another application's window, the window manager moved it
    // for its own reasons: a closing's hand-on, an application's request.)
    saida.seguiu = movimento.ondeApontou && apontandoFora();
    // Sent there by the user's own press (or a switch), or by the user's pointing that it followed
    // (where the keyboard follows the pointer, pointing is how the user chooses a window), not by
    // itself; or to no window by a press on the desktop or a panel.
    saida.ultimo = ultimoAto(mUltimoFoco).onde;
    saida.respondeAto = saida.clicou || saida.ultimo == Onde::Troca || saida.seguiu;
    // Or back in the application the user's press or keys chose, with no input of the user's
    // elsewhere since: the window manager moved the keyboard out of it and back (KWin does, within
    // 2 ms of the click there), or the same move was told again (the server's focus read ahead of
    // its own event, which comes after), which leaves the user's choice as it was. No input since
    // the keyboard last reached another application: the press that sent it there may have been
    // placed elsewhere, before the keyboard had ever been in that application.
    const bool semEntradaDesde = mUltimaOnde == Onde::NaOutra || mUltimaOnde == Onde::TeclaFora ||
                                 mUltimaEntrada.evento < mOutraEm;
    const bool aindaEscolhida = saida.naEscolhida && mOutraEscolhida && semEntradaDesde;
    saida.doUsuario = saida.respondeAto || aindaEscolhida;
    // The user's own press outside the program after the keyboard was given back outranks it.
    const bool pressionouDepois = mUltimaEntrada.evento > mDevolucao.evento &&
                                  (mUltimaOnde == Onde::NaOutra || mUltimaOnde == Onde::Alhures);
    saida.devolvido = destino == ForaDoPrograma::OutraAplicacao && recente(mDevolucao) && !pressionouDepois;
    return saida;
}

IdJanela PosseTeclado::anotarSaida(const Saida& saida) {
    const bool paraOutra = saida.destino == ForaDoPrograma::OutraAplicacao;
    moveu(paraOutra);
    const IdJanela antes = std::exchange(mFocada, 0);
    mFocadaSobOPonteiro = false;
    mEmOutraAplicacao = paraOutra;
    // A move that answers the user's act chooses where it went: the application pressed on,
    // switched to or pointed at (and followed); no application, where a press on the bare desktop
    // or a panel sent it to no window. Any other move is the keyboard's own, and leaves the choice
    // as it was: it is in the application chosen only if the window system says so (given back,
    // it may land elsewhere: a window manager starting takes it to a window of its own).
    if (paraOutra) {
        if (saida.respondeAto)
            escolherOutra();
        else
            mNaEscolhida = saida.naEscolhida;
        mOutraEm = mEvento;
        mDevolucao = {};
    } else if (saida.ultimo == Onde::Alhures) {
        esquecerOutra();
    }
    return antes;
}

void PosseTeclado::focoFora(const TecladoFora& movimento) {
    ++mEvento;
    // The server's focus fell back on the pointer as the window with the keyboard closed, and the
    // window manager has not handed the keyboard on yet: keys reach the window the pointer went
    // into meanwhile, but that is where the user pointed, not a place the window manager or the
    // user gave the keyboard. The pointing is answered by where the hand-on lands (a window of the
    // program where the keyboard does not follow the pointer: the user stayed; the window pointed
    // at where it does: the user went), or by the user's key or press there.
    if (movimento.soSobOPonteiro && mFase == Fase::Entregando && mFocada == 0 && !mEmOutraAplicacao) {
        mSobOPonteiro = movimento;
        return;
    }
    mSobOPonteiro.reset();
    sair(movimento);
}

void PosseTeclado::seguirSobOPonteiro() {
    if (!mSobOPonteiro) return;
    const TecladoFora movimento = *std::exchange(mSobOPonteiro, std::nullopt);
    sair(movimento);
    // The user's input that follows comes after that move.
    ++mEvento;
}

void PosseTeclado::sair(const TecladoFora& movimento) {
    const ForaDoPrograma destino = movimento.destino;
    const Saida saida = lerSaida(movimento);
    if (saida.seguiu) julgar(Desfecho::Seguiu);
    const IdJanela antes = anotarSaida(saida);
    if (fora()) {
        mFocoNaoContado = false;
        // Back where the user went, or on to another application by itself (the one chosen is asked
        // for again where a window manager has just come, if it is still there: xfwm4 starting
        // activates the last application it finds).
        if (destino == ForaDoPrograma::OutraAplicacao) {
            mFase = Fase::Fora;
            mDevolucoes = 0;
            if (!mNaEscolhida) pedirAoGerenciador(false);
        } else {
            // Taken from there to no window by a window manager that has just come (xfwm4 and
            // metacity end their start so) or gone: given back again. (A press of the user's in
            // that application before it came, which the move may seem to answer, chose it.)
            pedirAoGerenciador(false);
        }
        return;
    }
    if (saida.devolvido) {
        // The keyboard given back to the application the user had gone to reaches it after the
        // user came back: not the user's leaving. The window the user came back to is asked for
        // again, with the time of that return.
        pedirJanela(antes != 0 && naTela(antes) ? antes : abaixo(0));
        return;
    }
    // A window manager that has just come moves the keyboard as it starts (xfwm4 to the last
    // application it finds), and one that has gone leaves it on no window: no act of the user's,
    // who is still here. The window the keyboard is to reach is asked for again, a few times at
    // most. (Where none runs, a client that takes the keyboard may be the next window manager
    // starting, which is asked once it has taken the screen.)
    if (mFase == Fase::Aqui && !saida.doUsuario && pedirAoGerenciador(false)) return;
    // To no window, with no press of the user's elsewhere (a window manager restarting, xfwm4
    // putting the server's focus on PointerRoot after a switch; a pointing elsewhere is answered
    // by the keyboard reaching that application only): no place the user works in.
    const bool aNenhuma = destino == ForaDoPrograma::Nenhuma && !saida.clicou;
    // The window with the keyboard was closed by the program and has gone off the screen (or the
    // keyboard is still on its way from one that did): the window manager hands it on. Or it went
    // to no window after a window of the program closed, with no window of the program reached
    // since: the window manager's hand-on went nowhere (its focus of the window below failed, the
    // program closing that one too), and the window below them now is asked for as after any
    // closing, again at each moment while nobody has it.
    const Janela* j = antes ? achar(antes) : nullptr;
    const bool deFechada = antes ? (!j || (j->fechando && !j->mapeada)) : mFase == Fase::Entregando;
    const bool entregaPerdida = !deFechada && aNenhuma && mFechamento.evento > mChegouEm && recente(mFechamento);
    if (deFechada || entregaPerdida) {
        if (entregaPerdida) {
            mDestino = 0;
            mPedidos = 0;
        }
        entregue(saida);
        return;
    }
    // Else, to no window: the modal window on top is asked for (once the user is no longer on the
    // way elsewhere): keys would reach no window, or a blocked one.
    if (aNenhuma) {
        passarAoModal();
        return;
    }
    usuarioSaiu();
}

void PosseTeclado::entregue(const Saida& saida) {
    mFase = Fase::Entregando;
    if (saida.clicou || saida.seguiu) {
        // It goes where the user pressed or pointed (to no window first: nothing to do until it
        // goes on).
        if (saida.destino == ForaDoPrograma::OutraAplicacao) usuarioSaiu();
        return;
    }
    // To no window: the window manager may give it to the window below by itself in a moment. To
    // another application's: asked for now.
    if (saida.destino == ForaDoPrograma::Nenhuma)
        mAcoes.aguardarNoticias();
    else
        continuarEntrega();
}

void PosseTeclado::semNoticias() {
    ++mEvento;
    switch (mFase) {
        case Fase::Entregando:
            if (!pressionouFora()) continuarEntrega();
            return;
        case Fase::Devolvendo:
            // The keyboard stayed with the program: asked back again, then left there.
            devolver();
            return;
        case Fase::Aqui:
        case Fase::Fora: return;
    }
}

void PosseTeclado::gerenciadorChegou(bool saidaAoGerenciador) {
    ++mEvento;
    // As it started it took the keyboard to a window of its own, told as another application's
    // (before a window manager names itself every window is an application's): the keyboard is on
    // no window. Like any move of the keyboard's own, that one chose nothing. Where it answered the
    // user's press elsewhere, the press chose no application, as one on the bare desktop does; the
    // user's press or keys there are the user working outside the program, in the application the
    // keyboard was in before, which the desktop layer counts it in now: that one is chosen.
    if (saidaAoGerenciador) {
        if (mOutraEscolhida && mEmOutraAplicacao && mNaEscolhida) {
            if (mUltimaOnde == Onde::NaOutra || mUltimaOnde == Onde::TeclaFora)
                mOutraPresente = mAcoes.outraEscolhidaAqui();
            else
                esquecerOutra();
        }
        mEmOutraAplicacao = false;
    }
    gerenciadorMudou(true);
}

void PosseTeclado::gerenciadorSaiu() {
    ++mEvento;
    gerenciadorMudou(false);
}

bool PosseTeclado::contadoForaSemAgir() const {
    return fora() && !mOutraEscolhida && !entradaForaDesde(0) && (mUltimaOnde == Onde::Programa || !mEmOutraAplicacao);
}

void PosseTeclado::gerenciadorMudou(bool haGerenciador) {
    if (contadoForaSemAgir()) {
        // The user is here, as where the keyboard fell back on PointerRoot: the toolkit is told
        // where the keyboard is, what was held meanwhile shows, unseen, and the window the keyboard
        // is to reach is asked for.
        mFase = Fase::Aqui;
        if (std::exchange(mFocoNaoContado, false) && mFocada != 0) mAcoes.contarFoco(mFocada);
        if (retomar() && mEntradasOuvidas) mNaoVisto = true;
        atualizarAtencao();
    }
    mMomento.mudou(haGerenciador, donoDoTeclado(), mEvento, mAcoes.agora());
    pedirAoGerenciador(true);
}

MomentoDoGerenciador::Dono PosseTeclado::donoDoTeclado() const {
    using enum MomentoDoGerenciador::Dono;
    // Where the latest press, key or switch sent it: not where the keyboard went by itself, nor
    // where the user has pressed elsewhere since it got there (the bare desktop chooses none; a
    // task bar or another application, what the new window manager makes of that press).
    if (fora()) return mOutraEscolhida && !pressionouAlhures() ? OutraAplicacao : Ninguem;
    // A press or key outside the program since the keyboard last reached a window, however long
    // ago: the user may be working elsewhere.
    return saindo() || entradaForaDesde(mChegouEm) ? Ninguem : Programa;
}

MomentoDoGerenciador::Teclado PosseTeclado::tecladoParaODono() const {
    using enum MomentoDoGerenciador::Teclado;
    const bool naOutra = mMomento.dono() == MomentoDoGerenciador::Dono::OutraAplicacao;
    if (mEmOutraAplicacao) return naOutra && mNaEscolhida ? NoDono : NaOutra;
    if (mFocada == 0) return EmNenhuma;
    return !naOutra && mMomento.alvo() == mFocada ? NoDono : NoPrograma;
}

bool PosseTeclado::pedirAoGerenciador(bool primeiro) {
    const auto pedir = [&] {
        const MomentoDoGerenciador::Teclado teclado = tecladoParaODono();
        return primeiro ? mMomento.pedirAgora(teclado)
                        : mMomento.pedirDeNovo(teclado, mUltimaEntrada.evento, mAcoes.agora());
    };
    switch (mMomento.dono()) {
        case MomentoDoGerenciador::Dono::Ninguem: return false;
        case MomentoDoGerenciador::Dono::Programa: {
            const IdJanela alvo = temTeclado() ? alvoDoGerenciador() : 0;
            if (alvo == 0) return false;
            mMomento.mirar(alvo);
            if (!pedir()) return false;
            // Off the screen for now (a window manager taking a window on takes it off the screen
            // and puts it back in its frame, and the keyboard falls from it): asked for as it comes
            // back.
            if (achar(alvo)->mapeada) {
                mMomento.pediu();
                pedirJanela(alvo, true, mMomento.haGerenciador());
            }
            return true;
        }
        case MomentoDoGerenciador::Dono::OutraAplicacao:
            // Given back while the user is still away (devolver() asks for it where that
            // application is still on the screen).
            if (!fora() || !pedir()) return false;
            mMomento.pediu();
            mDevolucoes = 0;
            devolver();
            return true;
    }
    return false;
}

IdJanela PosseTeclado::alvoDoGerenciador() const {
    IdJanela alvo = mFase == Fase::Entregando && naTela(mDestino) ? mDestino : 0;
    std::uint64_t ultimoPedido = mChegouEm;
    if (alvo == 0)
        for (const auto& [k, j] : mJanelas)
            if (naTela(k) && j.pedidaEm > ultimoPedido) {
                alvo = k;
                ultimoPedido = j.pedidaEm;
            }
    if (alvo == 0 && naTela(mFocada)) alvo = mFocada;
    if (alvo == 0) alvo = abaixo(0);
    if (const IdJanela modal = bloqueadora(alvo)) alvo = modal;
    return alvo;
}

void MomentoDoGerenciador::mudou(bool haGerenciador, Dono dono, std::uint64_t evento, std::int64_t ms) {
    *this = {};
    mHaGerenciador = haGerenciador;
    mDono = dono;
    mEvento = evento;
    mMs = ms;
}

bool MomentoDoGerenciador::semAtoDesde(std::uint64_t ultimaEntrada, std::int64_t agora) const {
    return mDono != Dono::Ninguem && agora - mMs < cDURACAO_MS && ultimaEntrada < mEvento;
}

bool MomentoDoGerenciador::pedir(Teclado teclado, bool primeiro) const {
    if (mDono == Dono::Ninguem) return false;
    // Where none runs: from no window, or from the program's to the application the user works in.
    if (!mHaGerenciador)
        return teclado == Teclado::EmNenhuma || (mDono == Dono::OutraAplicacao && teclado == Teclado::NoPrograma);
    // One that has just come is asked even where the keyboard is already; in the moment after, only
    // where it moved it away.
    return primeiro || teclado != Teclado::NoDono;
}

bool PosseTeclado::entrada(IdJanela janela, TipoEntrada tipo, Quando quando) {
    ++mEvento;
    if (!achar(janela)) return true;
    switch (mFase) {
        case Fase::Aqui:
        case Fase::Entregando:
            // Typed as the user was on the way to where the pointer went, before the keyboard got
            // there: not the user being here. It ends nothing; a question's own guard keeps it
            // from answering.
            if (tipo == TipoEntrada::Tecla && apontandoFora()) return true;
            {
                // Here by the keyboard's following the pointer into the window (the user's pointing
                // back, a window manager running): the toolkit has not been told, as at a return.
                const bool peloPonteiro = mFase == Fase::Aqui && mFocadaSobOPonteiro && sobOPonteiro(tipo);
                anotarEntrada(Onde::Programa, quando);
                if (peloPonteiro) voltarSobOPonteiro(janela);
            }
            // The first of a return that no act of the user's made answers nothing; but a key
            // typed with the pointer resting on the program's windows is typed looking at them,
            // whether or not its coming there was heard as a pointing (a crossing as a window
            // of the program opened or closed under it is taken for a still pointer).
            if (std::exchange(mNaoVisto, false) && !(tipo == TipoEntrada::Tecla && mPonteiroNoPrograma)) return false;
            retomar();
            return true;
        case Fase::Devolvendo:
            // A key typed for the application the keyboard is going back to answers nothing here;
            // a click is aimed.
            if (tipo == TipoEntrada::Tecla) return false;
            anotarEntrada(Onde::Programa, quando);
            usuarioVoltou();
            return true;
        case Fase::Fora: {
            // A key that reached the program only by following the pointer while the application
            // the user chose still stands was typed for that application, the pointer resting on
            // the program's window (a window manager replacing another drops the keyboard on
            // PointerRoot; without one keys go wherever the pointer is): no return. It answers
            // nothing and takes nothing; the user comes back by a click, a followed pointing or a
            // switch.
            if (tipo == TipoEntrada::Tecla && teclasSeguemOPonteiro() && escolhidaDePe()) return false;
            // The return. The key that makes it answers nothing only when it would answer what
            // the user has not seen.
            const bool aguardava = aguardaOUsuario();
            const bool peloPonteiro = sobOPonteiro(tipo);
            anotarEntrada(Onde::Programa, quando);
            // (The toolkit is told of the window the key reached.)
            if (peloPonteiro) mFocoNaoContado = false;
            usuarioVoltou();
            if (peloPonteiro) voltarSobOPonteiro(janela);
            return tipo == TipoEntrada::Clique || !aguardava;
        }
    }
    return true;
}

void PosseTeclado::pressao(OndePressao onde, Quando quando) {
    ++mEvento;
    mUltima = Ultima::Pressao;
    switch (onde) {
        case OndePressao::Programa:
            // On a window of the program or its frame (the title bar of a window dragged): the
            // user is here.
            anotarEntrada(Onde::Programa, quando);
            if (fora())
                usuarioVoltou();
            else
                retomar();
            return;
        case OndePressao::OutraAplicacao:
            // On the application the keyboard was last in: the user sends it there. Where the
            // keyboard is there already (a window manager handed it on as the program closed a
            // window, a moment before the press), no move will answer the press: the user works
            // there from now on.
            escolherOutra();
            anotarEntrada(Onde::NaOutra, quando);
            if (mEmOutraAplicacao && !fora()) usuarioSaiu();
            return;
        case OndePressao::Alhures:
            mPressaoAlhuresEm = mEvento;
            anotarEntrada(Onde::Alhures, quando);
            return;
    }
}

void PosseTeclado::tecla(Quando quando) {
    ++mEvento;
    mUltima = Ultima::Tecla;
    if (mCapturado) mTeclaNaCaptura = true;
    // The keys of a switch held open are the switch's.
    if (trocaSegurada()) {
        mUltimaEntrada = agora(quando);
        return;
    }
    // Typed where keys reached the window under the pointer in a closing's hand-on: in the
    // application pointed at, the user's choice.
    seguirSobOPonteiro();
    const bool noPrograma = temTeclado() && mFocada != 0;
    // Typed as the user is on the way to where the pointer went: not the user being here. And
    // typed where the keyboard still is as the user points back into the program, before the
    // window manager has moved it: not the user's act there (the keyboard coming to the window
    // pointed at is still the user's return, and is never given away).
    if (noPrograma ? apontandoFora() : mApontouPrograma.pendente) return;
    // Typed in the application the keyboard is in: the user works there.
    if (mEmOutraAplicacao && !temTeclado()) escolherOutra();
    anotarEntrada(noPrograma ? Onde::Programa : Onde::TeclaFora, quando);
}

void PosseTeclado::soltura() {
    ++mEvento;
    mUltima = Ultima::Soltura;
}

void PosseTeclado::ponteiroEntrou(IdJanela janela, Quando quando) {
    ++mEvento;
    if (trocaSegurada()) return;
    // Back before the keyboard left: the pointing elsewhere is answered by this one.
    julgar(Desfecho::Superado);
    mApontouPrograma = {agora(quando), mAcoes.agora(), janela, true};
    armarPrazo();
    if (!fora()) {
        // Onto the window with the keyboard (or one it blocks): what shows there is in sight.
        if (mFocada != 0 && apontadaPara(mFocada)) mNaoVisto = false;
        retomar();
        return;
    }
    // The keyboard is with the program already, on that window (given back in vain, or on its way
    // back): no move will come, and the pointing is weighed as the keyboard's coming.
    if (mFocada != 0 && apontadaPara(mFocada) && quemMoveu(mFocada).veredito != Veredito::NaoVolta) usuarioVoltou();
}

void PosseTeclado::ponteiroNaOutra(Quando quando) {
    ++mEvento;
    // The window manager's switcher leaving the screen under a still pointer, before it lets go
    // of the keyboard: the switch's, no pointing.
    if (trocaSegurada()) return;
    mApontouPrograma = {};
    mApontouOutra = {agora(quando), mAcoes.agora(), 0, true};
    armarPrazo();
}

void PosseTeclado::captura(bool ativa) {
    ++mEvento;
    mCapturado = ativa;
    if (ativa) {
        mTeclaNaCaptura = false;
        // Begun by a key: a window manager's switcher (or a menu opened from the keyboard).
        if (mUltima == Ultima::Tecla || mUltima == Ultima::Soltura) anotarEntrada(Onde::Troca);
        return;
    }
    // A switcher ends as its modifier is let go; a grab ended by a key pressed in it (Escape,
    // Enter) was a menu's, which switched nothing: its keys were typed where the keyboard was.
    // (KWin lets go of the keyboard and grabs it again as its switcher opens, with no key between.)
    if (mUltimaOnde == Onde::Troca && mUltima != Ultima::Soltura && mTeclaNaCaptura)
        mUltimaOnde = temTeclado() ? Onde::Programa : Onde::TeclaFora;
    retomar();
}

void PosseTeclado::outraAplicacao(bool naTela) {
    ++mEvento;
    mOutraPresente = naTela;
    if (!fora()) return;
    if (naTela) {
        pedirAoGerenciador(false);
        return;
    }
    // The window manager hands the keyboard on as it goes; nothing is to be given back to it.
    mOutraSaiu = agora();
    mDevolucao = {};
    if (mFase == Fase::Devolvendo) mFase = Fase::Fora;
}

void PosseTeclado::escolherOutra() {
    mEscolhidaEm = mEvento;
    mOutraEscolhida = true;
    mNaEscolhida = true;
    mOutraPresente = mAcoes.outraEscolhidaAqui();
}

void PosseTeclado::esquecerOutra() {
    if (std::exchange(mOutraEscolhida, false)) mAcoes.outraEsquecida();
}

void PosseTeclado::usuarioSaiu() {
    mFase = Fase::Fora;
    mSaidaEm = mEvento;
    mDestino = 0;
    mPedidos = 0;
    mPedidoRetido = 0;
    mNaoVisto = false;
    mDevolucoes = 0;
    mFocoNaoContado = false;
    atualizarAtencao();
}

void PosseTeclado::usuarioVoltou() {
    mFase = Fase::Aqui;
    mDevolucoes = 0;
    esquecerOutra();
    mNaoVisto = false;
    const bool contar = std::exchange(mFocoNaoContado, false);
    if (!mostrarRetidas()) {
        if (contar && mFocada != 0) mAcoes.contarFoco(mFocada);
        // On a blocked window, or on none (keys reaching the blocked window under the pointer):
        // the modal window on top.
        if (contar || mFocada == 0) passarAoModal();
    }
    atualizarAtencao();
}

bool PosseTeclado::mostrarRetidas() {
    const std::vector<IdJanela> lista = retidas();
    for (IdJanela k : lista) {
        Janela* j = achar(k);
        j->retidaEm = 0;
        mAcoes.liberar(k);
        if (!j->dados.semAtivar) {
            mDestino = k;
            mPedidos = 0;
        }
    }
    if (!lista.empty()) atualizarAtencao();
    return !lista.empty();
}

void PosseTeclado::atualizarAtencao() {
    // While a window is held: the window it belongs to, as the user sees it, and the main window
    // (the one task bars list). While the user is away from a message already on screen: that
    // message, and the main window.
    std::vector<IdJanela> marcar;
    auto incluir = [&](IdJanela k) {
        if (k != 0 && naTela(k) && !contem(marcar, k)) marcar.push_back(k);
    };
    auto principal = [&] {
        for (IdJanela k : mOrdem)
            if (naTela(k) && achar(k)->dados.principal) return k;
        return IdJanela{0};
    };
    const std::vector<IdJanela> lista = retidas();
    if (!lista.empty()) {
        IdJanela dono = lista.back();
        for (int passos = 0; dono != 0 && !naTela(dono) && passos < 64; ++passos) {
            const Janela* j = achar(dono);
            dono = j ? j->dados.pai : 0;
        }
        incluir(dono);
        incluir(principal());
    } else if (fora()) {
        for (auto it = mOrdem.rbegin(); it != mOrdem.rend(); ++it)
            if (naTela(*it) && achar(*it)->dados.mensagem) {
                incluir(*it);
                incluir(principal());
                break;
            }
    }
    for (IdJanela k : mAtencao)
        if (!contem(marcar, k)) mAcoes.marcarAtencao(k, false);
    for (IdJanela k : marcar)
        if (!contem(mAtencao, k)) mAcoes.marcarAtencao(k, true);
    mAtencao = std::move(marcar);
}

}  // namespace zezav
