#pragma once
// The keyboard's return: the desktop side of core/teclado/PosseTeclado. It tells the model what the
// program does with its windows (Qt's show and hide) and what the window system says, in the
// window system's order (core/teclado/ui/VigiaX on X11; elsewhere Qt's activation events), and
// carries out what the model decides:
//  - a window shown while the user works in another application is shown to the program (its
//    event loop runs, the work behind it goes on, and as a modal window it blocks the others, so
//    the click that brings the user back presses nothing) but kept off the screen from its show,
//    before the window system is asked to map it, and put on the screen where it was placed once
//    the user is back;
//  - the keyboard is asked for a window of the program's (the window below the last of the
//    program's closings, a window the program gives the keyboard back to);
//  - the windows the user's attention is drawn to carry the desktop's mark.
// One per program.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <map>

#include "core/teclado/PosseTeclado.h"
#include "core/teclado/ui/FocoSistema.h"

namespace zezav {

class RetornoTeclado : public QObject, public VigiaJanelas, private AcoesTeclado {
    Q_OBJECT
public:
    explicit RetornoTeclado(QWidget* principal);
    ~RetornoTeclado() override;
    RetornoTeclado(const RetornoTeclado&) = delete;
    RetornoTeclado& operator=(const RetornoTeclado&) = delete;

    // The program's one, while it lives; nullptr without one.
    static RetornoTeclado* atual();

    QWidget* principal() const { return mPrincipal; }
    bool temTeclado() const { return mPosse.temTeclado(); }
    bool retida(const QWidget* janela) const;
    // Gives janela (a window on screen) the keyboard, while the user works in the program.
    void pedir(QWidget* janela);
    // janela, a question's window, asks the user now, or asks nothing for now.
    void pergunta(QWidget* janela, bool ativa);
    // The window system tells the keyboard's moves itself (on X11, as the program starts; the
    // tests of the X watch): Qt's activation events then tell nothing.
    void focoPeloSistema(bool sim) { mFocoPeloSistema = sim; }

    // What the window system tells (VigiaJanelas).
    void mapeada(WId janela) override;
    void desmapeada(WId janela) override;
    bool focoEm(WId janela) override;
    void focoSobOPonteiro(WId janela) override;
    bool focoSaiu(WId janela) override;
    void focoFora(const TecladoFora& movimento) override { mPosse.focoFora(movimento); }
    bool entrada(WId janela, TipoEntrada tipo, std::int64_t quando) override;
    void pressao(OndePressao onde, std::int64_t quando) override { mPosse.pressao(onde, quando); }
    void tecla(std::int64_t quando) override { mPosse.tecla(quando); }
    void soltura() override;
    void entradaEm(std::uint32_t tempo, std::uint32_t codigo, bool aCaminho) override;
    void ponteiroEntrou(WId janela, std::int64_t quando) override;
    void ponteiroNaOutra(std::int64_t quando) override { mPosse.ponteiroNaOutra(quando); }
    void ponteiroNoPrograma(bool sim) override { mPosse.ponteiroNoPrograma(sim); }
    void entradasOuvidas(bool sim) override { mPosse.entradasOuvidas(sim); }
    void captura(bool ativa) override;
    void outraAplicacao(bool naTela) override;
    void semNoticias() override;
    void gerenciadorChegou(bool saidaAoGerenciador) override { mPosse.gerenciadorChegou(saidaAoGerenciador); }
    void gerenciadorSaiu() override { mPosse.gerenciadorSaiu(); }
    bool usuarioNoPrograma() const override { return mPosse.temTeclado(); }
    // The user was on the way to another application as an input made at quando (the program's
    // clock) was made, or is now: what reached the program then was not meant for it.
    bool aCaminhoDeOutra(std::int64_t quando) const override { return mPosse.aCaminhoDeOutra(quando); }
    bool aCaminhoDeOutra() const { return mPosse.aCaminhoDeOutra(); }
    bool pedidoDeAtivacao(WId janela) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // What the model decides (AcoesTeclado).
    void reter(IdJanela janela) override;
    void liberar(IdJanela janela) override;
    void pedirTeclado(IdJanela janela, bool paraNovoGerenciador) override;
    void marcarAtencao(IdJanela janela, bool marcar) override;
    void devolverAOutraAplicacao(Devolucao como) override;
    bool outraEscolhidaAqui() override;
    void outraEsquecida() override;
    void aguardarNoticias() override;
    void aguardarPrazo(std::int64_t ms) override;
    void contarFoco(IdJanela janela) override;
    std::int64_t agora() const override;

    // The window's name for the model; 0 for a window the model does not know.
    IdJanela idDe(const QWidget* janela) const;
    IdJanela idDe(WId janela) const;
    // The window of the program that holds janela: itself, or the one a native window inside it
    // belongs to (0: none the model knows).
    IdJanela idDaJanelaDe(WId janela) const;
    QWidget* janela(IdJanela id) const;
    void aoMostrar(QWidget* janela);
    void aoDesativar(QWidget* janela);
    void aoOcultar(QWidget* janela);

    QPointer<QWidget> mPrincipal;
    PosseTeclado mPosse{*this};
    std::map<IdJanela, QPointer<QWidget>> mJanelas;
    std::map<WId, IdJanela> mNativas;  // the windows' native ids, kept after they are gone
    IdJanela mProxima = 1;
    bool mFocoPeloSistema = false;
    // How long the window manager has to hand the keyboard on by itself (then the window system's
    // waiting events are read before the model hears that nothing came).
    QTimer mNoticias;
    // When what waits on time is due (a pointing's moment, a press's): it is told once the window
    // system's events waiting by then have been read, so that a move of the keyboard that came in
    // time is not taken for its absence.
    QTimer mPrazo;
    bool mPrazoVencido = false;
    bool mNoticiasAguardadas = false;
    // Carrying out a decision: what Qt says of it is the program's own doing, not news.
    bool mAgindo = false;
    // Whether the gate in front of Qt's requests has been checked.
    bool mPassagemVerificada = false;
};

}  // namespace zezav
