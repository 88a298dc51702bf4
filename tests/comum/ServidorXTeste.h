#pragma once
// The X server as the keyboard's watch (core/teclado/ui/VigiaX) sees it, for the desktop tests: the
// program's windows as the offscreen platform names them, two windows of one other application, a
// frame round the first, a task bar (a dock: the keyboard never goes there), and what lies under
// the pointer; what the translator asked of it; and the server's events as the tests send them to
// the translator.

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPoint>
#include <QWidget>
#include <QWindow>

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/teclado/ui/VigiaX.h"

namespace zezav::teste::x {

// The X server as the watch sees it, for the program's windows as the offscreen platform names
// them: two windows of one other application, a frame round the first, and what lies under the
// pointer.
class ServidorXTeste : public ServidorX {
public:
    static constexpr xcb_window_t cRAIZ = 0x7000000, cOUTRA = 0x7000001, cOUTRA_DIALOGO = 0x7000002,
                                  cMOLDURA_OUTRA = 0x7100001, cBARRA = 0x7200001,
                                  cMOLDURA_NOSSA = 0x7300001;
    // A window of the other application inside its top level (a text widget filling it), and the
    // window manager's own window that holds the keyboard where it focuses nothing (the frames'
    // client, listing none of its windows).
    static constexpr xcb_window_t cOUTRA_DENTRO = 0x7000005, cGERENCIADOR = 0x7100002;
    static constexpr std::uint8_t cSHIFT = 50;  // a modifier's key code
    static constexpr xcb_atom_t cNOTICIA = 77, cATIVAR = 78, cTEMPO_USUARIO = 79, cPROTOCOLOS = 80, cTOMAR_FOCO = 81,
                                cTEMPO = 82, cCLIENTES = 1, cVERIFICACAO = 83;
    xcb_window_t raiz() const override { return cRAIZ; }
    xcb_window_t pai(xcb_window_t janela) override {
        const auto p = pais.find(janela);
        return p != pais.end() ? p->second : cRAIZ;
    }
    std::optional<std::vector<xcb_window_t>> clientes() override { return listadas; }
    std::vector<xcb_window_t> filhosDaRaiz() override { return filhos; }
    std::vector<std::optional<bool>> mapeadas(const std::vector<xcb_window_t>& janelas) override {
        std::vector<std::optional<bool>> lista;
        for (xcb_window_t w : janelas)
            lista.push_back(idas.count(w) ? std::nullopt : std::optional(naTela.count(w) != 0));
        return lista;
    }
    // What the screen's property of the running window manager names (naRaiz, where the test sets
    // it apart from the running one: left behind, or set by a client), and what another window's
    // names (nomeiam; the running one's names itself); each window read after it was listened to,
    // or before.
    xcb_window_t verificacao(xcb_window_t janela) override {
        if (janela != cRAIZ) verificadas.emplace_back(janela, ouvidas.count(janela) != 0);
        if (janela == cRAIZ) return naRaiz ? *naRaiz : gerenciador;
        if (const auto n = nomeiam.find(janela); n != nomeiam.end()) return n->second;
        return janela == gerenciador ? gerenciador : XCB_NONE;
    }
    xcb_atom_t atomoClientes() const override { return cCLIENTES; }
    xcb_atom_t atomoGerenciador() const override { return cVERIFICACAO; }
    xcb_atom_t atomoAtivar() const override { return cATIVAR; }
    xcb_atom_t atomoTempoUsuario() const override { return cTEMPO_USUARIO; }
    xcb_atom_t atomoProtocolos() const override { return cPROTOCOLOS; }
    xcb_atom_t atomoTomarFoco() const override { return cTOMAR_FOCO; }
    xcb_window_t foco() override { return focada; }
    xcb_window_t sobOPonteiro() override { return sobPonteiro; }
    void ouvir(xcb_window_t janela) override { ouvidas.insert(janela); }
    void ouvirRaiz() override {}
    void ouvirCruzamentos(xcb_window_t janela) override { cruzamentosOuvidos.insert(janela); }
    void ouvirEntradas() override {}
    void ouvirTeclado(xcb_window_t janela) override { tecladosOuvidos.insert(janela); }
    void pedirTempo() override { ++temposPedidos; }
    bool ehTempo(const xcb_property_notify_event_t* e) const override { return e->atom == cTEMPO; }
    void enviarNoticia() override { ++noticias; }
    bool ehNoticia(const xcb_client_message_event_t* m) const override { return m->type == cNOTICIA; }
    bool doPrograma(xcb_window_t janela) const override {
        for (QWindow* w : QGuiApplication::allWindows())
            if (w->handle() && static_cast<xcb_window_t>(w->winId()) == janela) return true;
        return destruidas.count(janela) != 0;
    }
    // (A client's windows share all but the last eight bits.)
    std::uint32_t faixa(xcb_window_t janela) const override { return janela & ~0xffu; }
    std::uint8_t codigoEntradaX() const override { return 131; }
    std::vector<std::uint8_t> teclasModificadoras() override { return {cSHIFT}; }
    bool semTeclado(xcb_window_t janela) override {
        ++perguntasDeTipo;
        return docas.count(janela) != 0;
    }
    QRect acompanhar(xcb_window_t moldura) override {
        acompanhadas.insert(moldura);
        return moldura == cMOLDURA_OUTRA ? QRect(1000, 100, 240, 200) : QRect();
    }
    bool perdida(xcb_window_t janela) override {
        perguntadasSeNaTela.push_back(janela);
        return perdidas.count(janela) != 0;
    }
    void mapear(xcb_window_t janela, QRect area) override {
        remapeadas.push_back(janela);
        areasRemapeadas.push_back(area);
        perdidas.erase(janela);
    }
    void darTeclado(xcb_window_t janela, xcb_timestamp_t tempo) override {
        dados.push_back(janela);
        temposDados.push_back(tempo);
    }
    void ativarPeloUsuario(xcb_window_t janela, xcb_timestamp_t tempo) override {
        ativadas.push_back(janela);
        temposAtivadas.push_back(tempo);
    }
    void ativarPelaAplicacao(xcb_window_t janela, xcb_timestamp_t tempo, xcb_window_t) override {
        pedidasPelaAplicacao.push_back(janela);
        temposPedidosPelaAplicacao.push_back(tempo);
    }

    xcb_window_t focada = XCB_NONE;
    xcb_window_t sobPonteiro = XCB_NONE;
    // The running window manager's window, as the screen names it and it names itself (XCB_NONE:
    // none runs, or the one named has gone).
    xcb_window_t gerenciador = cGERENCIADOR;
    std::optional<xcb_window_t> naRaiz;
    std::map<xcb_window_t, xcb_window_t> nomeiam;
    std::vector<std::pair<xcb_window_t, bool>> verificadas;
    // The windows the window manager lists, each window's parent (else the screen), and the docks:
    // as the test changes them (a window closed, listed again, framed anew, its number come back as
    // another's).
    std::vector<xcb_window_t> listadas = {cOUTRA, cOUTRA_DIALOGO, cBARRA};
    // The screen's top-level windows, as read where no window manager lists the windows.
    std::vector<xcb_window_t> filhos;
    std::map<xcb_window_t, xcb_window_t> pais = {{cOUTRA, cMOLDURA_OUTRA}};
    std::set<xcb_window_t> docas = {cBARRA};
    // The other clients' windows mapped as the translator first hears of them (the other
    // application's dialog is not shown yet); those destroyed (gone, asked of).
    std::set<xcb_window_t> naTela = {cOUTRA, cBARRA};
    std::set<xcb_window_t> idas;
    std::set<xcb_window_t> ouvidas;
    std::set<xcb_window_t> cruzamentosOuvidos;
    // The program's windows whose keyboard's coming (with its time) is listened to; how often the
    // server's time was asked.
    std::set<xcb_window_t> tecladosOuvidos;
    // The other clients' frames whose moves are listened to (the first window's is at
    // (1000, 100), 240x200).
    std::set<xcb_window_t> acompanhadas;
    int temposPedidos = 0;
    // Windows of the program Qt has destroyed: their ids still name the program's.
    std::set<xcb_window_t> destruidas;
    int noticias = 0;
    // The windows the keyboard was given directly (and at what time), and asked for as by a task
    // bar; how often a window's type was asked.
    std::vector<xcb_window_t> dados;
    std::vector<xcb_timestamp_t> temposDados;
    std::vector<xcb_window_t> ativadas;
    std::vector<xcb_timestamp_t> temposAtivadas;
    // The program's windows the window manager was asked to activate, as an application asks, and
    // at what time.
    std::vector<xcb_window_t> pedidasPelaAplicacao;
    std::vector<xcb_timestamp_t> temposPedidosPelaAplicacao;
    int perguntasDeTipo = 0;
    // The program's windows off the screen with no window manager's mark (a map request that a
    // window manager dropped as it died); the windows asked about, and those mapped again (and
    // where), in order.
    std::set<xcb_window_t> perdidas;
    std::vector<xcb_window_t> perguntadasSeNaTela;
    std::vector<xcb_window_t> remapeadas;
    std::vector<QRect> areasRemapeadas;
};

inline xcb_window_t idX(const QWidget& janela) { return static_cast<xcb_window_t>(janela.window()->winId()); }

inline bool enviar(TradutorX& x, const void* e) { return x.evento(static_cast<const xcb_generic_event_t*>(e)); }

// A request to activate janela, as the desktop's conventions send one: asked by an application
// (origem 1) or by a task bar (2), at a time; or a message of another type.
inline xcb_client_message_event_t pedidoDeAtivacao(xcb_window_t janela, std::uint32_t origem = 1,
                                                   xcb_atom_t tipo = ServidorXTeste::cATIVAR) {
    xcb_client_message_event_t pedido{};
    pedido.response_type = XCB_CLIENT_MESSAGE;
    pedido.format = 32;
    pedido.type = tipo;
    pedido.window = janela;
    pedido.data.data32[0] = origem;
    pedido.data.data32[1] = 5000;
    return pedido;
}

// The window manager's word to janela that it hands it the keyboard, at its time (WM_TAKE_FOCUS).
inline bool tomarFoco(TradutorX& x, xcb_window_t janela, xcb_timestamp_t tempo) {
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = janela;
    m.type = ServidorXTeste::cPROTOCOLOS;
    m.data.data32[0] = ServidorXTeste::cTOMAR_FOCO;
    m.data.data32[1] = tempo;
    return enviar(x, &m);
}

// The keyboard coming to (XCB_FOCUS_IN) or leaving janela, from or to another top-level window
// (or in the mode of a grab; or with another detail).
inline bool foco(TradutorX& x, std::uint8_t tipo, xcb_window_t janela, std::uint8_t modo = XCB_NOTIFY_MODE_NORMAL,
                 std::uint8_t detalhe = XCB_NOTIFY_DETAIL_NONLINEAR) {
    std::array<char, 32> e{};
    auto* f = reinterpret_cast<xcb_focus_in_event_t*>(e.data());
    f->response_type = tipo;
    f->detail = detalhe;
    f->event = janela;
    f->mode = modo;
    return enviar(x, e.data());
}
inline bool focoEntra(TradutorX& x, xcb_window_t janela) { return foco(x, XCB_FOCUS_IN, janela); }
inline bool focoSai(TradutorX& x, xcb_window_t janela) { return foco(x, XCB_FOCUS_OUT, janela); }
// The screen itself hearing the keyboard come: to no window (XCB_NOTIFY_DETAIL_NONE), to PointerRoot
// (XCB_NOTIFY_DETAIL_POINTER_ROOT), to the root window from one of its own (XCB_NOTIFY_DETAIL_INFERIOR),
// or on its way to a window below it from elsewhere (XCB_NOTIFY_DETAIL_NONLINEAR_VIRTUAL).
inline bool telaEntra(TradutorX& x, std::uint8_t detalhe) {
    return foco(x, XCB_FOCUS_IN, ServidorXTeste::cRAIZ, XCB_NOTIFY_MODE_NORMAL, detalhe);
}

// A window put on or taken off the screen, or destroyed, as its own listeners hear it.
inline bool estrutura(TradutorX& x, std::uint8_t tipo, xcb_window_t janela) {
    std::array<char, 32> e{};
    auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e.data());
    m->response_type = tipo;
    m->event = m->window = janela;
    return enviar(x, e.data());
}
// The window manager puts janela, a window of the program, in a frame of its own.
inline bool emoldurar(TradutorX& x, xcb_window_t janela, xcb_window_t moldura) {
    std::array<char, 32> e{};
    auto* r = reinterpret_cast<xcb_reparent_notify_event_t*>(e.data());
    r->response_type = XCB_REPARENT_NOTIFY;
    r->event = r->window = janela;
    r->parent = moldura;
    return enviar(x, e.data());
}
inline bool mapa(TradutorX& x, xcb_window_t janela, bool mapeada) {
    return estrutura(x, mapeada ? XCB_MAP_NOTIFY : XCB_UNMAP_NOTIFY, janela);
}
// Another client's window destroyed: gone from the server too (asked of, it is gone).
inline bool destruir(TradutorX& x, ServidorXTeste& servidor, xcb_window_t janela) {
    servidor.naTela.erase(janela);
    servidor.idas.insert(janela);
    std::erase(servidor.filhos, janela);
    return estrutura(x, XCB_DESTROY_NOTIFY, janela);
}
// janela (a frame, or a window on the screen itself) moved or resized to area.
inline bool configurar(TradutorX& x, xcb_window_t janela, QRect area) {
    std::array<char, 32> e{};
    auto* c = reinterpret_cast<xcb_configure_notify_event_t*>(e.data());
    c->response_type = XCB_CONFIGURE_NOTIFY;
    c->event = c->window = janela;
    c->x = static_cast<std::int16_t>(area.x());
    c->y = static_cast<std::int16_t>(area.y());
    c->width = static_cast<std::uint16_t>(area.width());
    c->height = static_cast<std::uint16_t>(area.height());
    return enviar(x, e.data());
}

// A key or button pressed at janela, as a core event (the keys as Qt gets them; the buttons as the
// server tells them where the X Input extension does not).
inline bool pressaoEm(TradutorX& x, std::uint8_t tipo, xcb_window_t janela, std::uint8_t detalhe,
                      xcb_timestamp_t tempo) {
    std::array<char, 32> e{};
    auto* p = reinterpret_cast<xcb_key_press_event_t*>(e.data());
    p->response_type = tipo;
    p->detail = detalhe;
    p->time = tempo;
    p->event = janela;
    return enviar(x, e.data());
}
inline bool teclaEm(TradutorX& x, xcb_window_t janela, xcb_timestamp_t tempo = 1000) {
    return pressaoEm(x, XCB_KEY_PRESS, janela, 0, tempo);
}
inline bool botaoEm(TradutorX& x, xcb_window_t janela, std::uint8_t botao, xcb_timestamp_t tempo = 1000) {
    return pressaoEm(x, XCB_BUTTON_PRESS, janela, botao, tempo);
}

// An event of the X Input extension: its type, its time, its key or button.
inline bool entradaX(TradutorX& x, std::uint8_t extensao, std::uint16_t tipo, std::uint32_t detalhe,
                     xcb_timestamp_t tempo = 1000) {
    std::array<char, 48> e{};
    e[0] = XCB_GE_GENERIC;
    e[1] = static_cast<char>(extensao);
    std::memcpy(e.data() + 8, &tipo, sizeof tipo);
    std::memcpy(e.data() + 12, &tempo, sizeof tempo);
    std::memcpy(e.data() + 16, &detalhe, sizeof detalhe);
    return enviar(x, e.data());
}
// A property of janela changed, at the server's time.
inline bool propriedade(TradutorX& x, xcb_window_t janela, xcb_atom_t atomo, xcb_timestamp_t tempo) {
    std::array<char, 32> e{};
    auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e.data());
    p->response_type = XCB_PROPERTY_NOTIFY;
    p->window = janela;
    p->atom = atomo;
    p->time = tempo;
    return enviar(x, e.data());
}
// A property changed on the screen itself (nothing the translator acts on): an event that carries
// the server's time.
inline bool propriedadeMudou(TradutorX& x, xcb_timestamp_t tempo) {
    return propriedade(x, ServidorXTeste::cRAIZ, XCB_ATOM_NONE, tempo);
}
// The server's answer to the program's asking for its time.
inline bool tempoDoServidor(TradutorX& x, xcb_timestamp_t tempo) {
    return propriedade(x, XCB_NONE, ServidorXTeste::cTEMPO, tempo);
}

// An event of the X Input extension reported at janela (a key or button at a window, a crossing,
// the keyboard's coming): its type and time, and the mode and detail where it has them. It is told
// for the master device (2), made by a slave (4).
using EventoX = std::array<char, 64>;
inline EventoX eventoXEm(std::uint16_t tipo, xcb_window_t janela, xcb_timestamp_t tempo = 0,
                         std::uint8_t modo = XCB_NOTIFY_MODE_NORMAL,
                         std::uint8_t detalhe = XCB_NOTIFY_DETAIL_NONLINEAR) {
    EventoX e{};
    e[0] = XCB_GE_GENERIC;
    e[1] = static_cast<char>(131);
    std::memcpy(e.data() + 8, &tipo, sizeof tipo);
    const std::uint16_t mestre = 2, escravo = 4;
    std::memcpy(e.data() + 10, &mestre, sizeof mestre);
    std::memcpy(e.data() + 12, &tempo, sizeof tempo);
    e[18] = static_cast<char>(modo);
    e[19] = static_cast<char>(detalhe);
    std::memcpy(e.data() + 24, &janela, sizeof janela);
    std::memcpy(e.data() + 56, &escravo, sizeof escravo);
    return e;
}

// A button pressed at janela, a window of the program's, as the X Input extension tells it: the
// master pointer's event, or the slave device's own copy of it.
inline EventoX botaoXEm(xcb_window_t janela, std::uint32_t botao, bool doEscravo = false, xcb_timestamp_t tempo = 1000) {
    EventoX e = eventoXEm(4, janela, tempo);
    std::memcpy(e.data() + 16, &botao, sizeof botao);
    if (doEscravo) std::memcpy(e.data() + 10, e.data() + 56, 2);
    return e;
}

// The X Input extension's word of the keyboard coming to janela, with its time.
inline bool focoX(TradutorX& x, xcb_window_t janela, xcb_timestamp_t tempo) {
    return enviar(x, eventoXEm(9, janela, tempo).data());
}

// A raw press of the left button, wherever the pointer is.
inline bool cliqueBruto(TradutorX& x, xcb_timestamp_t tempo = 1000) { return entradaX(x, 131, 15, 1, tempo); }

// The pointer crossing into (or out of) janela: a core event, or the X Input extension's, in a
// mode and with a detail, at a point of the screen (and at a time of the server's, where given).
inline bool cruza(TradutorX& x, xcb_window_t janela, bool entra, std::uint8_t modo = XCB_NOTIFY_MODE_NORMAL,
                  std::uint8_t detalhe = XCB_NOTIFY_DETAIL_NONLINEAR, std::int16_t rx = 0, std::int16_t ry = 0,
                  xcb_timestamp_t tempo = 0) {
    std::array<char, 32> e{};
    auto* c = reinterpret_cast<xcb_enter_notify_event_t*>(e.data());
    c->response_type = entra ? XCB_ENTER_NOTIFY : XCB_LEAVE_NOTIFY;
    c->detail = detalhe;
    c->time = tempo;
    c->event = janela;
    c->mode = modo;
    c->root_x = rx;
    c->root_y = ry;
    return enviar(x, e.data());
}
inline bool cruzaX(TradutorX& x, xcb_window_t janela, bool entra, std::uint8_t modo = XCB_NOTIFY_MODE_NORMAL,
                   QPoint onde = {}, xcb_timestamp_t tempo = 0, std::uint8_t detalhe = XCB_NOTIFY_DETAIL_NONLINEAR) {
    EventoX e = eventoXEm(entra ? 7 : 8, janela, tempo, modo, detalhe);
    // Where, in fixed point with 16 bits of fraction, as the library lays the event out (its full
    // sequence number ahead, at 32).
    const std::int32_t rx = onde.x() * 65536, ry = onde.y() * 65536;
    std::memcpy(e.data() + 36, &rx, sizeof rx);
    std::memcpy(e.data() + 40, &ry, sizeof ry);
    return enviar(x, e.data());
}

// The pointer moved onto janela (XCB_NONE: the screen), crossing out of the program's window it
// was in and into janela if it is the program's.
inline void apontar(TradutorX& x, ServidorXTeste& servidor, xcb_window_t janela) {
    if (servidor.sobPonteiro == janela) return;
    if (servidor.doPrograma(servidor.sobPonteiro)) cruza(x, servidor.sobPonteiro, false);
    servidor.sobPonteiro = janela;
    if (servidor.doPrograma(janela)) cruza(x, janela, true);
}

// The user's click on janela, a window of the program: pressed at 1000, let go at 1100.
inline void cliqueNoPrograma(TradutorX& x, ServidorXTeste& servidor, xcb_window_t janela) {
    apontar(x, servidor, janela);
    cliqueBruto(x, 1000);
    entradaX(x, 131, 16, 1, 1100);
}

}  // namespace zezav::teste::x
