#include "core/PosseTeclado.h"

#include <algorithm>
#include <utility>

namespace zezav {

namespace {

// How many moments the window below a closing is waited for while the window manager hands the
// keyboard elsewhere (asked again whenever it moves on), and how many times the keyboard is given
// back to the application the user went to: a window manager that keeps refusing is not asked
// forever.
constexpr int cMAX_PEDIDOS = 4;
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

IdJanela PosseTeclado::bloqueadora(IdJanela janela) const {
    IdJanela topo = 0;
    for (auto it = mOrdem.rbegin(); it != mOrdem.rend() && topo == 0; ++it)
        if (naTela(*it) && achar(*it)->dados.modal) topo = *it;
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

void PosseTeclado::anotarEntrada(Onde onde) {
    mUltimaOnde = onde;
    mUltimaEntrada = agora();
}

bool PosseTeclado::pressionouFora() {
    // Where no press is heard outside the program, the pointer tells: outside the program's
    // windows the user may have clicked elsewhere, and holding back is the safe guess.
    if (!mEntradasOuvidas) return !mPonteiroNoPrograma;
    return (mUltimaOnde == Onde::NaOutra || mUltimaOnde == Onde::Alhures) && mUltimaEntrada.evento > mChegouEm &&
           recente(mUltimaEntrada);
}

bool PosseTeclado::saindo() {
    if (!mEntradasOuvidas) return false;
    return pressionouFora() || (mCapturado && mUltimaOnde == Onde::Troca && recente(mUltimaEntrada));
}

void PosseTeclado::entradasOuvidas(bool sim) { mEntradasOuvidas = sim; }

void PosseTeclado::ponteiroNoPrograma(bool sim) {
    ++mEvento;
    mPonteiroNoPrograma = sim;
}

bool PosseTeclado::semOUsuario() {
    // The application the user went to left the screen since the keyboard last reached a window:
    // the window manager hands the keyboard on as it goes, whatever the user pressed to close it.
    if (mOutraSaiu.evento > mChegouEm && recente(mOutraSaiu)) return true;
    // A switch the user began from the keyboard since then is the user's, whatever else is under
    // way.
    if (mUltimaOnde == Onde::Troca && mUltimaEntrada.evento > mChegouEm && recente(mUltimaEntrada)) return false;
    // The keyboard has not left the program since it came without the user (it is being given
    // back, or passed on to the modal window above a blocked one).
    if (mFase == Fase::Devolvendo || mFocoNaoContado) return true;
    // A late grant (of a request let out before the user left, granted already or not).
    for (const auto& [id, j] : mJanelas)
        if (j.pedidaEm != 0 && j.pedidaEm < mSaidaEm && recente({j.pedidaEm, j.pedidaMs})) return true;
    // The window manager handing the keyboard on as a window the program closed leaves the screen.
    if (mFechamento.evento > mChegouEm && recente(mFechamento)) return true;
    // A fallback after the user's press or key outside the program.
    const bool foraDoPrograma = mUltimaOnde == Onde::NaOutra || mUltimaOnde == Onde::TeclaFora ||
                                (mUltimaOnde == Onde::Alhures && mUltimoFoco > mUltimaEntrada.evento);
    return foraDoPrograma && mApontouEm < mUltimaEntrada.evento && recente(mUltimaEntrada);
}

void PosseTeclado::chegou() { mChegouEm = mEvento; }

void PosseTeclado::pedirJanela(IdJanela janela) {
    Janela* j = achar(janela);
    // Never a window the window system has not put on screen: the toolkit asks for a new window
    // itself as it maps it.
    if (!j || !j->mapeada || !naTela(janela)) return;
    // Once until the window system next moves the keyboard: a request repeated before it has
    // answered could only cross a click the user makes elsewhere meanwhile. Not while the user is
    // on the way elsewhere.
    if ((j->enviadoEm != 0 && j->enviadoEm >= mUltimoFoco) || saindo()) return;
    j->enviadoEm = mEvento;
    j->pedidaEm = mEvento;
    j->pedidaMs = mAcoes.agora();
    mAcoes.pedirTeclado(janela);
}

void PosseTeclado::pedirDestino() {
    if (!naTela(mDestino)) return;
    // Asked for in vain, moment after moment: the keyboard stays where it went, and the program
    // no longer counts on having it.
    if (mPedidos >= cMAX_PEDIDOS) {
        usuarioSaiu(mEmOutraAplicacao ? ForaDoPrograma::OutraAplicacao : ForaDoPrograma::Nenhuma);
        return;
    }
    ++mPedidos;
    pedirJanela(mDestino);
    mAcoes.aguardarNoticias();
}

void PosseTeclado::mostrada(IdJanela janela, const DadosJanela& dados) {
    ++mEvento;
    Janela& j = mJanelas[janela];
    j = Janela{};
    j.dados = dados;
    std::erase(mOrdem, janela);
    mOrdem.push_back(janela);
    if (fora() && podeReter(j) && outraNaTela(janela)) {
        j.retidaEm = mEvento;
        mAcoes.reter(janela);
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
    // Kept until the window system has taken it off the screen: until then it may still get the
    // keyboard.
    if (!j->mapeada) mJanelas.erase(janela);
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
    if (saindo()) return false;
    if (!temTeclado() && !(comOTeclado() && janela == bloqueadora(mFocada))) return false;
    Janela* j = achar(janela);
    if (!j) return true;
    // Since it was last shown (a window shown again is new, whatever the window system said of
    // it before).
    if (mFocada == janela && j->teveFoco) return false;
    j->pedidaEm = mEvento;
    j->pedidaMs = mAcoes.agora();
    return true;
}

void PosseTeclado::mapeada(IdJanela janela) {
    ++mEvento;
    if (Janela* j = achar(janela)) j->mapeada = true;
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

bool PosseTeclado::focoEm(IdJanela janela) {
    ++mEvento;
    // Whose doing it is, told by what came before it.
    const bool semUsuario = fora() && semOUsuario();
    mUltimoFoco = mEvento;
    chegou();
    const IdJanela anterior = std::exchange(mFocada, janela);
    mEmOutraAplicacao = false;
    Janela* j = achar(janela);
    // A request once granted is not done with: a window manager that focused a new window as it
    // mapped it grants the toolkit's request for it again, after a click the user made elsewhere
    // meanwhile. It names the cause for a moment.
    if (fora()) {
        if (semUsuario) return focoSemUsuario();
        usuarioVoltou();
    }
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
    return true;
}

void PosseTeclado::passarAoModal() {
    // A blocked window takes no key: the keyboard goes on to the modal window above it. While the
    // user is away that takes nothing from anyone only when the keyboard stays with the program.
    if (mFocada == 0 || !(temTeclado() || comOTeclado())) return;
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
    if (!mOutraPresente || mDevolucoes >= cMAX_DEVOLUCOES) {
        mFase = Fase::Fora;
        passarAoModal();
        return;
    }
    ++mDevolucoes;
    mFase = Fase::Devolvendo;
    mDevolucao = agora();
    mAcoes.devolverAOutraAplicacao();
    mAcoes.aguardarNoticias();
}

void PosseTeclado::focoFora(ForaDoPrograma destino) {
    ++mEvento;
    const bool saiuClicando = pressionouFora();
    const bool devolvido = destino == ForaDoPrograma::OutraAplicacao && recente(mDevolucao);
    mUltimoFoco = mEvento;
    const IdJanela antes = std::exchange(mFocada, 0);
    mEmOutraAplicacao = destino == ForaDoPrograma::OutraAplicacao;
    if (destino == ForaDoPrograma::OutraAplicacao) {
        chegou();
        mDevolucao = {};
    }
    if (fora()) {
        mFocoNaoContado = false;
        // Back where the user went, or on to another application.
        if (destino == ForaDoPrograma::OutraAplicacao) {
            mFase = Fase::Fora;
            mOutraPresente = true;
            mDevolucoes = 0;
        }
        return;
    }
    if (devolvido) {
        // The keyboard given back to the application the user had gone to reaches it after the
        // user came back: not the user's leaving. The window the user came back to is asked for
        // again, with the time of that return.
        pedirJanela(antes != 0 && naTela(antes) ? antes : abaixo(0));
        return;
    }
    // The window with the keyboard was closed by the program and has gone off the screen (or the
    // keyboard is still on its way from one that did): the window manager hands it on.
    const Janela* j = antes ? achar(antes) : nullptr;
    const bool queda = antes ? (!j || (j->fechando && !j->mapeada)) : mFase == Fase::Entregando;
    if (queda) {
        mFase = Fase::Entregando;
        if (saiuClicando) {
            // It goes where the user pressed (to no window first: nothing to do until it goes on).
            if (destino == ForaDoPrograma::OutraAplicacao) usuarioSaiu(destino);
            return;
        }
        // To no window: the window manager may give it to the window below by itself in a
        // moment. To another application's: asked for now.
        if (destino == ForaDoPrograma::Nenhuma)
            mAcoes.aguardarNoticias();
        else
            pedirDestino();
        return;
    }
    // To no window, with nothing of the user's elsewhere (a window manager restarting): no place
    // the user works in.
    if (destino == ForaDoPrograma::Nenhuma && !saiuClicando) return;
    usuarioSaiu(destino);
}

void PosseTeclado::semNoticias() {
    ++mEvento;
    switch (mFase) {
        case Fase::Entregando:
            if (!pressionouFora()) pedirDestino();
            return;
        case Fase::Devolvendo:
            // The keyboard stayed with the program: asked back again, then left there.
            devolver();
            return;
        case Fase::Aqui:
        case Fase::Fora: return;
    }
}

bool PosseTeclado::entrada(IdJanela janela, TipoEntrada tipo) {
    ++mEvento;
    if (!achar(janela)) return true;
    switch (mFase) {
        case Fase::Aqui:
        case Fase::Entregando: anotarEntrada(Onde::Programa); return true;
        case Fase::Devolvendo:
            // A key typed for the application the keyboard is going back to answers nothing here;
            // a click is aimed.
            if (tipo == TipoEntrada::Tecla) return false;
            anotarEntrada(Onde::Programa);
            usuarioVoltou();
            return true;
        case Fase::Fora: {
            // The return. The key that makes it answers nothing only when it would answer what
            // the user has not seen.
            const bool aguardava = aguardaOUsuario();
            anotarEntrada(Onde::Programa);
            usuarioVoltou();
            return tipo == TipoEntrada::Clique || !aguardava;
        }
    }
    return true;
}

void PosseTeclado::pressao(OndePressao onde) {
    ++mEvento;
    mUltimaFoiTecla = false;
    mUltimaFoiSoltura = false;
    switch (onde) {
        case OndePressao::Programa:
            // On a window of the program or its frame (the title bar of a window dragged): the
            // user is here.
            anotarEntrada(Onde::Programa);
            if (fora()) usuarioVoltou();
            return;
        case OndePressao::OutraAplicacao: anotarEntrada(Onde::NaOutra); return;
        case OndePressao::Alhures: anotarEntrada(Onde::Alhures); return;
    }
}

void PosseTeclado::tecla() {
    ++mEvento;
    mUltimaFoiTecla = true;
    mUltimaFoiSoltura = false;
    // The keys of a switch held open are the switch's.
    if (mCapturado && mUltimaOnde == Onde::Troca) {
        mUltimaEntrada = agora();
        return;
    }
    anotarEntrada(temTeclado() && mFocada != 0 ? Onde::Programa : Onde::TeclaFora);
}

void PosseTeclado::soltura() {
    ++mEvento;
    mUltimaFoiSoltura = true;
}

void PosseTeclado::ponteiroEntrou() {
    ++mEvento;
    mApontouEm = mEvento;
}

void PosseTeclado::captura(bool ativa) {
    ++mEvento;
    mCapturado = ativa;
    if (ativa) {
        // Begun by a key: a window manager's switcher (or a menu opened from the keyboard).
        if (mUltimaFoiTecla) anotarEntrada(Onde::Troca);
        return;
    }
    // A switcher ends as its modifier is let go; a grab ended by a press (Escape, Enter) was a
    // menu's, which switched nothing: its keys were typed where the keyboard was.
    if (mUltimaOnde == Onde::Troca && !mUltimaFoiSoltura) mUltimaOnde = temTeclado() ? Onde::Programa : Onde::TeclaFora;
}

void PosseTeclado::outraAplicacao(bool naTela) {
    ++mEvento;
    if (!fora()) return;
    mOutraPresente = naTela;
    if (naTela) return;
    // The window manager hands the keyboard on as it goes; nothing is to be given back to it.
    mOutraSaiu = agora();
    mDevolucao = {};
    if (mFase == Fase::Devolvendo) mFase = Fase::Fora;
}

void PosseTeclado::usuarioSaiu(ForaDoPrograma destino) {
    mFase = Fase::Fora;
    mSaidaEm = mEvento;
    mDestino = 0;
    mPedidos = 0;
    mOutraPresente = destino == ForaDoPrograma::OutraAplicacao;
    mDevolucoes = 0;
    mFocoNaoContado = false;
    atualizarAtencao();
}

void PosseTeclado::usuarioVoltou() {
    mFase = Fase::Aqui;
    mDevolucoes = 0;
    const bool contar = std::exchange(mFocoNaoContado, false);
    // The held windows show in the order they were held; the toolkit gives the last modal one the
    // keyboard as the window system maps it.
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
    if (contar && lista.empty() && mFocada != 0) {
        mAcoes.contarFoco(mFocada);
        passarAoModal();
    }
    atualizarAtencao();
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
