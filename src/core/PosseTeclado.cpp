#include "core/PosseTeclado.h"

#include <algorithm>
#include <utility>

namespace zezav {

namespace {

// How many times the window below a closing is asked for again as the window system hands the
// keyboard on elsewhere; a window manager that keeps refusing is not asked forever.
constexpr int cMAX_REENVIOS = 4;

bool contem(const std::vector<IdJanela>& lista, IdJanela janela) {
    return std::find(lista.begin(), lista.end(), janela) != lista.end();
}

void retirar(std::vector<IdJanela>& lista, IdJanela janela) { std::erase(lista, janela); }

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
    return j && j->retida;
}

bool PosseTeclado::naTela(IdJanela janela) const {
    const Janela* j = achar(janela);
    return j && !j->fechando && !j->retida;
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

void PosseTeclado::reter(IdJanela janela, Janela& j) {
    if (j.retida) return;
    j.retida = true;
    j.pedidaEm = 0;
    mRetidas.push_back(janela);
    if (mDestino == janela) mDestino = 0;
    mAcoes.reter(janela);
}

void PosseTeclado::pedirJanela(IdJanela janela, Janela& j) {
    // Once until the window system next moves the keyboard: a request repeated before it has
    // answered could only cross a click the user makes elsewhere meanwhile.
    if (j.enviadoEm != 0 && j.enviadoEm >= mUltimoFoco) return;
    j.pedidaEm = j.enviadoEm = mEvento;
    mAcoes.pedirTeclado(janela);
}

void PosseTeclado::mostrada(IdJanela janela, const DadosJanela& dados) {
    ++mEvento;
    Janela& j = mJanelas[janela];
    j = Janela{};
    j.dados = dados;
    retirar(mOrdem, janela);
    retirar(mRetidas, janela);
    mOrdem.push_back(janela);
    if (mFora && podeReter(j) && outraNaTela(janela)) {
        reter(janela, j);
    } else if (!dados.semAtivar) {
        // Qt asks the window manager to activate every modal window it maps, and window managers
        // give a new window the keyboard: as good as asked for.
        j.pedidaEm = mEvento;
        if (!mFora) {
            mDestino = janela;
            mReenvios = 0;
        }
    }
    atualizarAtencao();
}

void PosseTeclado::fechando(IdJanela janela) {
    ++mEvento;
    Janela* j = achar(janela);
    if (!j || j->fechando) return;
    j->fechando = true;
    // Only while the user works in the program, and only a window that had the keyboard or was
    // about to have it (the window the closing before it handed the keyboard to; or any, when
    // none of the program's has it).
    const bool tinhaTeclado = mFocada == janela || mFocada == 0 || j->pedidaEm != 0 || mDestino == janela;
    if (mDestino == janela) mDestino = 0;
    if (mFora || j->retida || !tinhaTeclado) return;
    // Asked for only once the window system has handed the keyboard elsewhere: a request sent
    // now could be granted after a click the user makes in another application meanwhile, and
    // most window managers give the keyboard to the window below by themselves.
    const IdJanela alvo = abaixo(janela);
    if (alvo == 0 || alvo == mFocada) return;
    mEntregando = true;
    mDestino = alvo;
    mReenvios = 0;
    // Without a word of the window system (one that moves no keyboard as windows close), asked
    // after a moment.
    mAcoes.aguardarNoticias();
}

void PosseTeclado::oculta(IdJanela janela) {
    ++mEvento;
    Janela* j = achar(janela);
    if (!j) return;
    j->fechando = true;
    retirar(mOrdem, janela);
    if (j->retida) {
        j->retida = false;
        retirar(mRetidas, janela);
    }
    if (mDestino == janela) mDestino = 0;
    // Kept until the window system has taken it off the screen: until then it may still get the
    // keyboard, and the keyboard leaving it then is the user's doing.
    if (!j->mapeada) mJanelas.erase(janela);
    atualizarAtencao();
}

void PosseTeclado::pedir(IdJanela janela) {
    ++mEvento;
    Janela* j = achar(janela);
    if (mFora || !j || !naTela(janela) || mFocada == janela) return;
    mDestino = janela;
    mReenvios = 0;
    // While a closing hands the keyboard on, it goes there once the window system has told
    // where it went.
    if (mEntregando)
        mAcoes.aguardarNoticias();
    else
        pedirJanela(janela, *j);
}

bool PosseTeclado::mapeada(IdJanela janela) {
    ++mEvento;
    Janela* j = achar(janela);
    if (!j) return true;
    const bool primeira = std::exchange(j->nova, false);
    j->mapeada = true;
    if (j->retida) return false;
    // Shown while the user was here, put on screen only after the user left (the program busy
    // meanwhile): held back before it takes the keyboard. Mapped again, it is no new window.
    if (primeira && mFora && !j->fechando && podeReter(*j) && outraNaTela(janela)) {
        reter(janela, *j);
        atualizarAtencao();
        return false;
    }
    return true;
}

void PosseTeclado::desmapeada(IdJanela janela) {
    ++mEvento;
    Janela* j = achar(janela);
    if (!j) return;
    j->mapeada = false;
    if (j->fechando) mJanelas.erase(janela);
}

bool PosseTeclado::focoEm(IdJanela janela) {
    ++mEvento;
    mUltimoFoco = mEvento;
    mEmQueda = false;
    mEntregando = false;
    const IdJanela anterior = std::exchange(mFocada, janela);
    Janela* j = achar(janela);
    const bool pedida = j && j->pedidaEm != 0;
    const bool concessaoTardia = mFora && pedida && j->pedidaEm < mUltimaSaida;
    if (j) j->pedidaEm = 0;
    if (mFora) {
        // While the user is away, the keyboard comes to a window of the program without the user:
        //  - a window held back, or closed: the window system gave it the keyboard just before it
        //    went off the screen;
        //  - the program's own request, made before the user left, granted after;
        //  - the window manager handing the keyboard on as a window of the program it had given
        //    it to goes off the screen.
        // Held back if it can be, and the keyboard goes back to the application the user went to.
        // (A window manager that refuses to give it back leaves it there: the user's next
        // focus on a window of the program counts.)
        if (!j || j->fechando || j->retida || concessaoTardia || (mDevolvendo && mDevolucoes < cMAX_REENVIOS)) {
            if (concessaoTardia && podeReter(*j)) reter(janela, *j);
            if (!mDevolvendo) mDevolucoes = 0;
            mDevolvendo = true;
            ++mDevolucoes;
            mAcoes.devolverAOutraAplicacao();
            atualizarAtencao();
            return false;
        }
    } else if (!j || j->fechando || j->retida) {
        // A window the program has closed: the keyboard is on its way on.
        return true;
    }
    if (mDestino == janela) mDestino = 0;
    const bool primeiroFoco = !std::exchange(j->teveFoco, true);
    usuarioVoltou();
    // A window shown without taking the keyboard that the window system gave it all the same as
    // it showed: the keyboard goes back to where it was going, or was. (Later, it is the user's
    // click.)
    if (j->dados.semAtivar && primeiroFoco && !pedida) {
        const IdJanela alvo = mDestino != 0 ? mDestino : anterior;
        if (alvo != janela && naTela(alvo)) pedirJanela(alvo, *achar(alvo));
    }
    return true;
}

void PosseTeclado::focoFora(ForaDoPrograma destino) {
    ++mEvento;
    mUltimoFoco = mEvento;
    const IdJanela antes = std::exchange(mFocada, 0);
    const Janela* j = antes ? achar(antes) : nullptr;
    // The window with the keyboard was closed by the program and has gone off the screen (or the
    // keyboard is still on its way from one that did): the window manager hands it on.
    const bool queda = antes ? (!j || (j->fechando && !j->mapeada)) : mEmQueda;
    if (!mFora && queda) {
        mEmQueda = true;
        if (mCliqueAlheio) {
            // Unless the user has clicked elsewhere: then it went where the user clicked (to no
            // window: nothing to do until it goes on somewhere).
            if (destino == ForaDoPrograma::Nenhuma) return;
        } else {
            if (mDestino != 0 && naTela(mDestino) && mReenvios < cMAX_REENVIOS) {
                // To no window: the window manager may give it to the window below by itself in a
                // moment (asked at once, a request granted after that could cross a click the
                // user makes in another application meanwhile); to another application's: asked
                // now.
                if (destino == ForaDoPrograma::Nenhuma) {
                    mAcoes.aguardarNoticias();
                } else {
                    ++mReenvios;
                    pedirJanela(mDestino, *achar(mDestino));
                }
            }
            return;
        }
    }
    // Nothing new: the keyboard was with no window of the program and goes to none.
    if (antes == 0 && destino == ForaDoPrograma::Nenhuma && !mFora) return;
    // Back where the user went.
    if (destino == ForaDoPrograma::OutraAplicacao) mDevolvendo = false;
    mEmQueda = false;
    mEntregando = false;
    mFora = true;
    mUltimaSaida = mEvento;
    mDestino = 0;
    // What was about to take the keyboard (asked for, not granted yet) is held back.
    for (IdJanela k : std::vector<IdJanela>(mOrdem))
        if (Janela* w = achar(k); w && w->pedidaEm != 0 && naTela(k) && podeReter(*w)) reter(k, *w);
    atualizarAtencao();
}

void PosseTeclado::semNoticias() {
    ++mEvento;
    if (mFora || !(mEmQueda || mEntregando) || mDestino == 0 || !naTela(mDestino) || mReenvios >= cMAX_REENVIOS ||
        mCliqueAlheio)
        return;
    ++mReenvios;
    pedirJanela(mDestino, *achar(mDestino));
}

void PosseTeclado::entrada(IdJanela janela) {
    ++mEvento;
    const Janela* j = achar(janela);
    if (j) mCliqueAlheio = false;
    if (!mFora || !j || j->retida) return;
    mEmQueda = false;
    mDevolvendo = false;
    usuarioVoltou();
}

void PosseTeclado::pressao() {
    ++mEvento;
    mCliqueAlheio = true;
}

void PosseTeclado::usuarioVoltou() {
    mFora = false;
    mDevolvendo = false;
    mCliqueAlheio = false;
    // The held windows show in the order they were held; Qt gives the last modal one the
    // keyboard as the window system maps it.
    for (IdJanela k : std::exchange(mRetidas, {})) {
        Janela* j = achar(k);
        if (!j) continue;
        j->retida = false;
        j->nova = true;
        mAcoes.liberar(k);
        if (!j->dados.semAtivar) {
            j->pedidaEm = mEvento;
            mDestino = k;
            mReenvios = 0;
        }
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
    if (!mRetidas.empty()) {
        IdJanela dono = mRetidas.back();
        for (int passos = 0; dono != 0 && !naTela(dono) && passos < 64; ++passos) {
            const Janela* j = achar(dono);
            dono = j ? j->dados.pai : 0;
        }
        incluir(dono);
        incluir(principal());
    } else if (mFora) {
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
