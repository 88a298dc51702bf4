#include "core/teclado/ui/FocoSistema.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputEvent>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <dlfcn.h>
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/teclado/ui/ServidorXReal.h"
#include "core/teclado/ui/VigiaX.h"

namespace zezav {

namespace {

std::atomic<std::uint64_t> gIdasEVoltas{0};

// A reply the program waits for: one round trip to the server.
template <class T>
std::unique_ptr<T, decltype(&std::free)> aguardar(T* resposta) {
    ++gIdasEVoltas;
    return {resposta, &std::free};
}

// The connection to the X server; nullptr when the program does not run on X11 (offscreen, the
// tests).
xcb_connection_t* conexaoX11() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atomo(xcb_connection_t* c, const std::string& nome) {
    static std::map<std::string, xcb_atom_t> conhecidos;
    if (auto it = conhecidos.find(nome); it != conhecidos.end()) return it->second;
    auto r = aguardar(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(nome.size()), nome.c_str()), nullptr));
    if (!r) return XCB_ATOM_NONE;
    return conhecidos[nome] = r->atom;
}

// The X library's own calls past the gate (see the end of this file): the program's own requests
// and moves of the keyboard, which the translator has let out.
xcb_void_cookie_t enviarSemPorta(xcb_connection_t* c, uint8_t propagar, xcb_window_t destino, uint32_t eventos,
                                 const char* evento) {
    using Enviar = xcb_void_cookie_t (*)(xcb_connection_t*, uint8_t, xcb_window_t, uint32_t, const char*);
    static const auto enviar = reinterpret_cast<Enviar>(dlsym(RTLD_NEXT, "xcb_send_event"));
    return enviar(c, propagar, destino, eventos, evento);
}

xcb_void_cookie_t focarSemPorta(xcb_connection_t* c, uint8_t reverter, xcb_window_t janela, xcb_timestamp_t tempo) {
    using Focar = xcb_void_cookie_t (*)(xcb_connection_t*, uint8_t, xcb_window_t, xcb_timestamp_t);
    static const auto focar = reinterpret_cast<Focar>(dlsym(RTLD_NEXT, "xcb_set_input_focus"));
    return focar(c, reverter, janela, tempo);
}

// A request to the window manager about janela, as the desktop's conventions send one: a message
// of the given type with its data, to the screen.
void pedirAoGerenciador(xcb_connection_t* c, xcb_window_t janela, const std::string& tipo,
                        const std::array<std::uint32_t, 5>& dados) {
    xcb_client_message_event_t mensagem{};
    mensagem.response_type = XCB_CLIENT_MESSAGE;
    mensagem.format = 32;
    mensagem.window = janela;
    mensagem.type = atomo(c, tipo);
    std::copy(dados.begin(), dados.end(), mensagem.data.data32);
    enviarSemPorta(c, 0, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&mensagem));
}

// The time of an input, or "now" when the program has seen none yet.
std::uint32_t tempoOuAgora(xcb_timestamp_t tempo) { return tempo != 0 ? tempo : XCB_CURRENT_TIME; }

// The X Input extension's requests the program makes (its version 2), and the devices they name:
// all master devices at once.
constexpr std::uint8_t cSELECIONAR_EVENTOS = 46;
constexpr std::uint8_t cSELECIONADOS = 60;
constexpr std::uint16_t cDISPOSITIVOS_MESTRES = 1;

class ServidorXReal final : public ServidorX {
public:
    explicit ServidorXReal(xcb_connection_t* c) : mC(c) {
        const xcb_setup_t* setup = xcb_get_setup(c);
        mBase = setup->resource_id_base;
        mMascara = setup->resource_id_mask;
        mRaiz = xcb_setup_roots_iterator(setup).data->root;
        mAtomoClientes = atomo(c, "_NET_CLIENT_LIST");
        mAtomoGerenciador = atomo(c, "_NET_SUPPORTING_WM_CHECK");
        mAtomoAtivar = atomo(c, "_NET_ACTIVE_WINDOW");
        mAtomoTempoUsuario = atomo(c, "_NET_WM_USER_TIME");
        mAtomoProtocolos = atomo(c, "WM_PROTOCOLS");
        mAtomoTomarFoco = atomo(c, "WM_TAKE_FOCUS");
        mAtomoEstado = atomo(c, "WM_STATE");
        mAtomoNoticia = atomo(c, "_ZEZAV_NOTICIA");
        mAtomoTempo = atomo(c, "_ZEZAV_TEMPO");
        // A window of its own, never shown, that the word ending a moment's wait is sent to, and
        // whose change of nothing tells the server's time.
        mJanelaNoticia = xcb_generate_id(c);
        const std::uint32_t eventos = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, mJanelaNoticia, mRaiz, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &eventos);
        static constexpr char cNOME[] = "XInputExtension";
        if (auto r = aguardar(xcb_query_extension_reply(c, xcb_query_extension(c, sizeof cNOME - 1, cNOME), nullptr));
            r && r->present)
            mCodigoEntrada = r->major_opcode;
    }

    xcb_window_t raiz() const override { return mRaiz; }

    xcb_window_t pai(xcb_window_t janela) override {
        auto r = aguardar(xcb_query_tree_reply(mC, xcb_query_tree(mC, janela), nullptr));
        return r ? r->parent : XCB_NONE;
    }

    std::optional<std::vector<xcb_window_t>> clientes() override { return janelasDe(mRaiz, mAtomoClientes, 1u << 16); }

    xcb_window_t verificacao(xcb_window_t janela) override {
        const auto nomeada = janelasDe(janela, mAtomoGerenciador, 1);
        return nomeada && !nomeada->empty() ? nomeada->front() : XCB_NONE;
    }

    xcb_atom_t atomoClientes() const override { return mAtomoClientes; }
    xcb_atom_t atomoGerenciador() const override { return mAtomoGerenciador; }
    xcb_atom_t atomoAtivar() const override { return mAtomoAtivar; }
    xcb_atom_t atomoTempoUsuario() const override { return mAtomoTempoUsuario; }
    xcb_atom_t atomoProtocolos() const override { return mAtomoProtocolos; }
    xcb_atom_t atomoTomarFoco() const override { return mAtomoTomarFoco; }

    std::vector<xcb_window_t> filhosDaRaiz() override {
        auto r = aguardar(xcb_query_tree_reply(mC, xcb_query_tree(mC, mRaiz), nullptr));
        if (!r) return {};
        const xcb_window_t* filhos = xcb_query_tree_children(r.get());
        return {filhos, filhos + xcb_query_tree_children_length(r.get())};
    }

    std::vector<std::optional<bool>> mapeadas(const std::vector<xcb_window_t>& janelas) override {
        std::vector<xcb_get_window_attributes_cookie_t> pedidos;
        pedidos.reserve(janelas.size());
        for (xcb_window_t janela : janelas) pedidos.push_back(xcb_get_window_attributes(mC, janela));
        // The answers come in one round trip; a window gone answers an error, taken here: it is no
        // news for Qt.
        ++gIdasEVoltas;
        std::vector<std::optional<bool>> lista;
        lista.reserve(janelas.size());
        for (const auto& pedido : pedidos) {
            xcb_generic_error_t* erro = nullptr;
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> r(
                xcb_get_window_attributes_reply(mC, pedido, &erro), &std::free);
            std::free(erro);
            lista.push_back(r ? std::optional(r->map_state != XCB_MAP_STATE_UNMAPPED) : std::nullopt);
        }
        return lista;
    }

    xcb_window_t foco() override {
        auto r = aguardar(xcb_get_input_focus_reply(mC, xcb_get_input_focus(mC), nullptr));
        return r ? r->focus : XCB_NONE;
    }

    xcb_window_t sobOPonteiro() override {
        auto r = aguardar(xcb_query_pointer_reply(mC, xcb_query_pointer(mC, mRaiz), nullptr));
        return r ? r->child : XCB_NONE;
    }

    void ouvir(xcb_window_t janela) override {
        const std::uint32_t eventos =
            XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_ENTER_WINDOW;
        const xcb_void_cookie_t c = xcb_change_window_attributes_checked(mC, janela, XCB_CW_EVENT_MASK, &eventos);
        xcb_discard_reply(mC, c.sequence);
        xcb_flush(mC);
    }

    QRect acompanhar(xcb_window_t moldura) override {
        const std::uint32_t eventos = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        const xcb_void_cookie_t c = xcb_change_window_attributes_checked(mC, moldura, XCB_CW_EVENT_MASK, &eventos);
        xcb_discard_reply(mC, c.sequence);
        auto r = aguardar(xcb_get_geometry_reply(mC, xcb_get_geometry(mC, moldura), nullptr));
        return r ? QRect(r->x, r->y, r->width, r->height) : QRect();
    }

    void ouvirCruzamentos(xcb_window_t janela) override {
        const std::uint32_t eventos =
            XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        const xcb_void_cookie_t c = xcb_change_window_attributes_checked(mC, janela, XCB_CW_EVENT_MASK, &eventos);
        xcb_discard_reply(mC, c.sequence);
        xcb_flush(mC);
    }

    void ouvirRaiz() override {
        // Added to what Qt listens to at the screen.
        auto atual = aguardar(xcb_get_window_attributes_reply(mC, xcb_get_window_attributes(mC, mRaiz), nullptr));
        const std::uint32_t eventos = (atual ? atual->your_event_mask : 0) | XCB_EVENT_MASK_FOCUS_CHANGE;
        xcb_change_window_attributes(mC, mRaiz, XCB_CW_EVENT_MASK, &eventos);
        xcb_flush(mC);
    }

    void ouvirEntradas() override {
        // The raw key and button presses and releases, at the screen, of the master devices (Qt
        // selects the devices' changes there, for all devices).
        selecionarX(mRaiz, cDISPOSITIVOS_MESTRES, {0xfu << 13});
    }

    void ouvirTeclado(xcb_window_t janela) override {
        // The keyboard's coming, at the window, of every master keyboard. A selection replaces
        // the client's earlier one for the same devices at the window, and Qt makes its own there
        // as it creates the window: the buttons (its wheel among them), the motion, the crossings,
        // touch and gestures, for all devices on Qt 6.4, for the master devices on other versions.
        // So this one is for the master devices, with whatever Qt selected for them kept.
        std::vector<std::uint32_t> mascara = selecionadosX(janela, cDISPOSITIVOS_MESTRES);
        if (mascara.empty()) mascara.push_back(0);
        mascara[0] |= 1u << 9;
        selecionarX(janela, cDISPOSITIVOS_MESTRES, mascara);
    }

    void pedirTempo() override {
        xcb_change_property(mC, XCB_PROP_MODE_APPEND, mJanelaNoticia, mAtomoTempo, XCB_ATOM_INTEGER, 32, 0, nullptr);
        xcb_flush(mC);
    }

    bool ehTempo(const xcb_property_notify_event_t* evento) const override {
        return evento->window == mJanelaNoticia && evento->atom == mAtomoTempo;
    }

    // The windows (at most maximo) a property of janela lists (nothing: no such property, or
    // janela is gone). One round trip.
    std::optional<std::vector<xcb_window_t>> janelasDe(xcb_window_t janela, xcb_atom_t nome, std::uint32_t maximo) {
        if (nome == XCB_ATOM_NONE) return std::nullopt;
        // A window gone answers an error, taken here: it is no news for Qt.
        xcb_generic_error_t* erro = nullptr;
        auto r = aguardar(
            xcb_get_property_reply(mC, xcb_get_property(mC, 0, janela, nome, XCB_ATOM_WINDOW, 0, maximo), &erro));
        std::free(erro);
        if (!r || r->format != 32 || r->type != XCB_ATOM_WINDOW) return std::nullopt;
        const auto* janelas = static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
        return std::vector<xcb_window_t>(janelas, janelas + xcb_get_property_value_length(r.get()) / 4);
    }

    // The X Input extension's request to select events (its version 2) at janela for the devices
    // given, in words of mask. On a connection that did not announce that version the server
    // refuses it, and no such event comes.
    void selecionarX(xcb_window_t janela, std::uint16_t dispositivo, const std::vector<std::uint32_t>& mascara) {
        if (mCodigoEntrada == 0) return;
        struct Cabecalho {
            std::uint8_t extensao;
            std::uint8_t pedido;
            std::uint16_t tamanho;  // in words of four bytes
            std::uint32_t janela;
            std::uint16_t mascaras;
            std::uint16_t vazio;
            std::uint16_t dispositivo;
            std::uint16_t tamanhoMascara;  // in words
        };
        static_assert(sizeof(Cabecalho) == 16);
        const auto palavras = static_cast<std::uint16_t>(mascara.size());
        const Cabecalho c{mCodigoEntrada, cSELECIONAR_EVENTOS, static_cast<std::uint16_t>(sizeof(Cabecalho) / 4 + palavras),
                          janela, 1, 0, dispositivo, palavras};
        std::vector<std::uint8_t> p(sizeof c + 4 * mascara.size());
        std::memcpy(p.data(), &c, sizeof c);
        if (!mascara.empty()) std::memcpy(p.data() + sizeof c, mascara.data(), 4 * mascara.size());
        // A server that refuses it (no version 2 of the extension) tells nothing, and the errors
        // are dropped.
        xcb_discard_reply(mC, pedirX(p, cSELECIONAR_EVENTOS, XCB_REQUEST_CHECKED, true));
        xcb_flush(mC);
    }

    // The events this client selects at janela for the devices given (the X Input extension's
    // words of mask; none where it selects nothing for them, or where the server does not take
    // the request). One round trip.
    std::vector<std::uint32_t> selecionadosX(xcb_window_t janela, std::uint16_t dispositivo) {
        if (mCodigoEntrada == 0) return {};
        struct Pedido {
            std::uint8_t extensao;
            std::uint8_t pedido;
            std::uint16_t tamanho;
            std::uint32_t janela;
        };
        const Pedido pedido{mCodigoEntrada, cSELECIONADOS, sizeof(Pedido) / 4, janela};
        std::vector<std::uint8_t> p(sizeof pedido);
        std::memcpy(p.data(), &pedido, sizeof pedido);
        const unsigned int sequencia = pedirX(p, cSELECIONADOS, 0, false);
        xcb_generic_error_t* erro = nullptr;
        auto r = aguardar(static_cast<std::uint8_t*>(xcb_wait_for_reply(mC, sequencia, &erro)));
        std::free(erro);
        if (!r) return {};
        // After the reply's 32 bytes (the number of masks at 8): each mask's device, its length
        // in words and its words. The reply's own length (at 4, in words) bounds them.
        std::uint32_t comprimento = 0;
        std::uint16_t mascaras = 0;
        std::memcpy(&comprimento, r.get() + 4, 4);
        std::memcpy(&mascaras, r.get() + 8, 2);
        const std::size_t fim = 32 + 4 * static_cast<std::size_t>(comprimento);
        std::size_t em = 32;
        for (std::uint16_t i = 0; i < mascaras && em + 4 <= fim; ++i) {
            std::uint16_t deQual = 0, palavras = 0;
            std::memcpy(&deQual, r.get() + em, 2);
            std::memcpy(&palavras, r.get() + em + 2, 2);
            em += 4;
            if (em + 4 * std::size_t{palavras} > fim) break;
            if (deQual == dispositivo) {
                std::vector<std::uint32_t> mascara(palavras);
                if (palavras > 0) std::memcpy(mascara.data(), r.get() + em, 4 * std::size_t{palavras});
                return mascara;
            }
            em += 4 * std::size_t{palavras};
        }
        return {};
    }

    // Sends a request of the X Input extension, laid out whole in p; the sequence number it got.
    unsigned int pedirX(std::vector<std::uint8_t>& p, std::uint8_t numero, int bandeiras, bool semResposta) {
        // Two vectors before the request are the library's own.
        iovec partes[3] = {};
        partes[2].iov_base = p.data();
        partes[2].iov_len = p.size();
        const xcb_protocol_request_t pedido{1, nullptr, numero, semResposta ? std::uint8_t{1} : std::uint8_t{0}};
        return xcb_send_request(mC, bandeiras | XCB_REQUEST_RAW, partes + 2, &pedido);
    }

    void enviarNoticia() override {
        xcb_client_message_event_t mensagem{};
        mensagem.response_type = XCB_CLIENT_MESSAGE;
        mensagem.format = 32;
        mensagem.window = mJanelaNoticia;
        mensagem.type = mAtomoNoticia;
        // To no events: the server gives it to the client that made the window.
        xcb_send_event(mC, 0, mJanelaNoticia, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&mensagem));
        xcb_flush(mC);
    }

    bool ehNoticia(const xcb_client_message_event_t* mensagem) const override {
        return mensagem->window == mJanelaNoticia && mensagem->type == mAtomoNoticia;
    }

    std::vector<std::uint8_t> teclasModificadoras() override {
        auto r = aguardar(xcb_get_modifier_mapping_reply(mC, xcb_get_modifier_mapping(mC), nullptr));
        if (!r) return {};
        const xcb_keycode_t* teclas = xcb_get_modifier_mapping_keycodes(r.get());
        std::vector<std::uint8_t> lista;
        for (int i = 0; i < xcb_get_modifier_mapping_keycodes_length(r.get()); ++i)
            if (teclas[i] != 0) lista.push_back(teclas[i]);
        return lista;
    }

    bool semTeclado(xcb_window_t janela) override {
        auto r = aguardar(xcb_get_property_reply(
            mC, xcb_get_property(mC, 0, janela, atomo(mC, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 0, 32), nullptr));
        if (!r || r->format != 32) return false;
        const auto* tipos = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
        const auto n = static_cast<std::size_t>(xcb_get_property_value_length(r.get())) / 4;
        const xcb_atom_t doca = atomo(mC, "_NET_WM_WINDOW_TYPE_DOCK");
        const xcb_atom_t area = atomo(mC, "_NET_WM_WINDOW_TYPE_DESKTOP");
        return std::any_of(tipos, tipos + n, [&](xcb_atom_t t) { return t == doca || t == area; });
    }

    bool perdida(xcb_window_t janela) override {
        const auto atributos = xcb_get_window_attributes(mC, janela);
        const auto estado = xcb_get_property(mC, 0, janela, mAtomoEstado, mAtomoEstado, 0, 1);
        // A window gone answers errors, taken here: they are no news for Qt.
        xcb_generic_error_t* erro = nullptr;
        auto a = aguardar(xcb_get_window_attributes_reply(mC, atributos, &erro));
        std::free(std::exchange(erro, nullptr));
        auto e = aguardar(xcb_get_property_reply(mC, estado, &erro));
        std::free(erro);
        if (!a || a->map_state != XCB_MAP_STATE_UNMAPPED) return false;
        // The state is the property's first word: 0 Withdrawn, 1 Normal, 3 Iconic.
        constexpr std::uint32_t cRETIRADA = 0;
        if (!e || e->format != 32 || xcb_get_property_value_length(e.get()) < 4) return true;
        return *static_cast<const std::uint32_t*>(xcb_get_property_value(e.get())) == cRETIRADA;
    }

    void mapear(xcb_window_t janela, QRect area) override {
        const std::uint16_t campos = XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                     XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_STACK_MODE;
        const std::array<std::uint32_t, 5> valores = {
            static_cast<std::uint32_t>(area.x()), static_cast<std::uint32_t>(area.y()),
            static_cast<std::uint32_t>(std::max(area.width(), 1)), static_cast<std::uint32_t>(std::max(area.height(), 1)),
            XCB_STACK_MODE_ABOVE};
        xcb_configure_window(mC, janela, campos, valores.data());
        xcb_map_window(mC, janela);
        xcb_flush(mC);
    }

    void darTeclado(xcb_window_t janela, xcb_timestamp_t tempo) override {
        focarSemPorta(mC, XCB_INPUT_FOCUS_PARENT, janela, tempo);
        xcb_flush(mC);
    }

    void ativarPeloUsuario(xcb_window_t janela, xcb_timestamp_t tempo) override {
        // asked by a task bar or pager, at the time of the user's last input
        pedirAoGerenciador(mC, janela, "_NET_ACTIVE_WINDOW", {2, tempoOuAgora(tempo)});
        xcb_flush(mC);
    }

    void ativarPelaAplicacao(xcb_window_t janela, xcb_timestamp_t tempo, xcb_window_t atual) override {
        // asked by an application, at a time; the window of its own that has the keyboard
        pedirAoGerenciador(mC, janela, "_NET_ACTIVE_WINDOW", {1, tempoOuAgora(tempo), atual});
        xcb_flush(mC);
    }

    bool doPrograma(xcb_window_t janela) const override { return (janela & ~mMascara) == mBase; }
    std::uint32_t faixa(xcb_window_t janela) const override { return janela & ~mMascara; }
    std::uint8_t codigoEntradaX() const override { return mCodigoEntrada; }

private:
    xcb_connection_t* mC;
    std::uint32_t mBase = 0, mMascara = 0;
    xcb_window_t mRaiz = XCB_NONE;
    std::uint8_t mCodigoEntrada = 0;
    xcb_atom_t mAtomoClientes = XCB_ATOM_NONE;
    xcb_atom_t mAtomoGerenciador = XCB_ATOM_NONE;
    xcb_atom_t mAtomoAtivar = XCB_ATOM_NONE;
    xcb_atom_t mAtomoTempoUsuario = XCB_ATOM_NONE;
    xcb_atom_t mAtomoProtocolos = XCB_ATOM_NONE;
    xcb_atom_t mAtomoTomarFoco = XCB_ATOM_NONE;
    xcb_atom_t mAtomoEstado = XCB_ATOM_NONE;
    xcb_atom_t mAtomoNoticia = XCB_ATOM_NONE;
    xcb_atom_t mAtomoTempo = XCB_ATOM_NONE;
    xcb_window_t mJanelaNoticia = XCB_NONE;
};

class FiltroVigia final : public QAbstractNativeEventFilter {
public:
    std::unique_ptr<TradutorX> tradutor;

    bool nativeEventFilter(const QByteArray& tipo, void* mensagem, qintptr*) override {
        if (!tradutor || tipo != "xcb_generic_event_t") return false;
        return tradutor->evento(static_cast<const xcb_generic_event_t*>(mensagem));
    }
};

// Lives as long as the program: the application keeps a plain pointer to the filter.
FiltroVigia* gFiltro = nullptr;

FiltroVigia* filtroVigia() {
    if (!gFiltro && conexaoX11()) {
        gFiltro = new FiltroVigia;
        qApp->installNativeEventFilter(gFiltro);
    }
    return gFiltro;
}

// The translator at work, if any.
TradutorX* tradutorX() { return gFiltro ? gFiltro->tradutor.get() : nullptr; }

class SistemaJanelasReal final : public SistemaJanelas {
public:
    std::optional<bool> tecladoEmOutraAplicacao() override {
        TradutorX* tradutor = tradutorX();
        return tradutor ? tradutor->tecladoEmOutraAplicacao() : std::nullopt;
    }

    // Both marks the desktops read: the window manager's state "demands attention" (task bars,
    // window lists) and the urgency flag of the window's hints (older window managers).
    void pedirAtencao(QWindow* janela, bool pedir) override {
        if (!janela || !janela->handle()) return;
        xcb_connection_t* c = conexaoX11();
        if (!c) {
            // Elsewhere Qt's own mark, which the window system takes away once the window is
            // active again.
            if (pedir) janela->alert(0);
            return;
        }
        const auto j = static_cast<xcb_window_t>(janela->winId());
        // add or remove; the state; none; asked by an application
        pedirAoGerenciador(c, j, "_NET_WM_STATE",
                           {pedir ? 1u : 0u, atomo(c, "_NET_WM_STATE_DEMANDS_ATTENTION"), 0, 1});

        // The hints as they stand (Qt keeps its own fields there), with the urgency flag.
        constexpr uint32_t cURGENCIA = 1u << 8;
        std::array<uint32_t, 9> dicas{};
        auto atual =
            aguardar(xcb_get_property_reply(c, xcb_get_property(c, 0, j, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9), nullptr));
        if (atual && atual->format == 32) {
            const auto n = std::min<std::size_t>(static_cast<std::size_t>(xcb_get_property_value_length(atual.get())) / 4,
                                                 dicas.size());
            std::memcpy(dicas.data(), xcb_get_property_value(atual.get()), n * 4);
        }
        dicas[0] = pedir ? (dicas[0] | cURGENCIA) : (dicas[0] & ~cURGENCIA);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, j, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                            static_cast<uint32_t>(dicas.size()), dicas.data());
        xcb_flush(c);
    }

    void devolverTecladoAOutraAplicacao(Devolucao como) override {
        if (TradutorX* tradutor = tradutorX()) tradutor->devolverTeclado(como);
    }

    bool outraEscolhidaAqui() override {
        TradutorX* tradutor = tradutorX();
        return tradutor ? tradutor->outraEscolhidaAqui() : SistemaJanelas::outraEscolhidaAqui();
    }

    void outraEsquecida() override {
        if (TradutorX* tradutor = tradutorX()) tradutor->outraEsquecida();
    }

    std::uint32_t tempoDe(const QInputEvent& evento) override {
        // The server's own stamp, where the program reads the server: else the program's clock.
        if (TradutorX* tradutor = tradutorX())
            return evento.timestamp() != 0 ? static_cast<std::uint32_t>(evento.timestamp()) : tradutor->agoraNoServidor();
        return SistemaJanelas::tempoDe(evento);
    }

    std::uint32_t agoraNoSistema() override {
        if (TradutorX* tradutor = tradutorX()) return tradutor->agoraNoServidor();
        return SistemaJanelas::agoraNoSistema();
    }

    std::int64_t noRelogio(std::uint32_t tempo) override {
        if (TradutorX* tradutor = tradutorX()) return tradutor->noRelogio(tempo);
        return SistemaJanelas::noRelogio(tempo);
    }

    void pedirTempo(std::function<void(std::uint32_t)> resposta) override {
        if (TradutorX* tradutor = tradutorX()) {
            tradutor->pedirTempo(std::move(resposta));
            return;
        }
        SistemaJanelas::pedirTempo(std::move(resposta));
    }

    bool entradasOuvidas() override {
        const TradutorX* tradutor = tradutorX();
        return tradutor && tradutor->entradasOuvidas();
    }

    void janelaMostrada(QWindow* janela) override {
        if (TradutorX* tradutor = tradutorX(); tradutor && janela && janela->handle())
            tradutor->ouvirTeclado(static_cast<xcb_window_t>(janela->winId()));
    }

    std::optional<std::uint32_t> tempoDoTeclado(QWindow* janela) override {
        TradutorX* tradutor = tradutorX();
        if (!tradutor || !janela || !janela->handle()) return std::nullopt;
        return tradutor->tempoDoTeclado(static_cast<xcb_window_t>(janela->winId()));
    }

    void pedirTeclado(QWindow* janela, bool paraNovoGerenciador) override {
        TradutorX* tradutor = tradutorX();
        xcb_connection_t* c = conexaoX11();
        // Without a window manager that takes requests, Qt gives it directly.
        if (!janela || !janela->handle() || !c || !tradutor || !tradutor->haGerenciador()) {
            SistemaJanelas::pedirTeclado(janela, paraNovoGerenciador);
            return;
        }
        const auto id = static_cast<xcb_window_t>(janela->winId());
        if (paraNovoGerenciador) {
            tradutor->pedirAoNovoGerenciador(id);
            return;
        }
        const QWindow* ativa = QGuiApplication::focusWindow();
        const auto atual = ativa && ativa != janela && ativa->handle() ? static_cast<xcb_window_t>(ativa->winId()) : 0u;
        tradutor->pedirTeclado(id, atual);
    }

    // The focus event the server would send, sent by the program to its own window.
    void contarFoco(QWindow* janela) override {
        xcb_connection_t* c = conexaoX11();
        if (!c || !janela || !janela->handle()) return;
        std::array<char, 32> evento{};
        auto* foco = reinterpret_cast<xcb_focus_in_event_t*>(evento.data());
        foco->response_type = XCB_FOCUS_IN;
        foco->detail = XCB_NOTIFY_DETAIL_NONLINEAR;
        foco->event = static_cast<xcb_window_t>(janela->winId());
        foco->mode = XCB_NOTIFY_MODE_NORMAL;
        xcb_send_event(c, 0, foco->event, XCB_EVENT_MASK_FOCUS_CHANGE, evento.data());
        xcb_flush(c);
    }
};

SistemaJanelas* gSubstituto = nullptr;

}  // namespace

std::unique_ptr<ServidorX> servidorXReal(xcb_connection_t* c) { return std::make_unique<ServidorXReal>(c); }

SistemaJanelas& sistemaJanelas() {
    static SistemaJanelasReal real;
    return gSubstituto ? *gSubstituto : real;
}

void substituirSistemaJanelas(SistemaJanelas* substituto) { gSubstituto = substituto; }

bool vigiarJanelas(VigiaJanelas* vigia) {
    FiltroVigia* filtro = filtroVigia();
    if (!filtro) return false;
    filtro->tradutor.reset();
    if (!vigia) return false;
    static ServidorXReal servidor(conexaoX11());
    filtro->tradutor = std::make_unique<TradutorX>(servidor, *vigia);
    filtro->tradutor->iniciar();
    return true;
}

bool pedirNoticias() {
    FiltroVigia* filtro = filtroVigia();
    if (!filtro || !filtro->tradutor) return false;
    filtro->tradutor->pedirNoticias();
    return true;
}

void verificarPassagem(QWindow* janela) {
    TradutorX* tradutor = tradutorX();
    xcb_connection_t* c = conexaoX11();
    if (!tradutor || !c || !janela || !janela->handle() || !tradutor->haGerenciador()) return;
    // Qt sends its request only to a window manager that says it takes them.
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto r = aguardar(xcb_get_property_reply(
        c, xcb_get_property(c, 0, raiz, atomo(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1u << 12), nullptr));
    if (!r || r->format != 32) return;
    const auto* suportados = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
    const auto n = static_cast<std::size_t>(xcb_get_property_value_length(r.get())) / 4;
    if (std::find(suportados, suportados + n, atomo(c, "_NET_ACTIVE_WINDOW")) == suportados + n) return;
    // Qt asks for the window that has the keyboard already: the gate, if Qt's calls pass it, keeps
    // the request in (it would change nothing) and lets Qt's time of the user's last input out.
    const TradutorX::Passagem passagem = tradutor->conferirPassagem([janela] { janela->requestActivate(); });
    if (!passagem.pedidos)
        std::fputs("zezav: os pedidos de teclado do Qt não passam pelo programa: com o usuário em outra "
                   "aplicação, uma janela do programa pode tomar o teclado.\n",
                   stderr);
    if (!passagem.tempos)
        std::fputs("zezav: o tempo da última entrada que o Qt grava nas janelas não passa pelo programa: "
                   "gerenciadores de janelas podem recusar os pedidos de teclado do programa.\n",
                   stderr);
}

void SistemaJanelas::pedirTeclado(QWindow* janela, bool) {
    if (janela) janela->requestActivate();
}

std::uint32_t SistemaJanelas::tempoDe(const QInputEvent&) { return agoraNoSistema(); }

std::uint32_t SistemaJanelas::agoraNoSistema() { return static_cast<std::uint32_t>(relogioMs()); }

void SistemaJanelas::pedirTempo(std::function<void(std::uint32_t)> resposta) {
    if (resposta) resposta(agoraNoSistema());
}

std::int64_t SistemaJanelas::noRelogio(std::uint32_t tempo) {
    // The times are the program's clock itself, as agoraNoSistema tells it.
    return noRelogioDe(tempo, agoraNoSistema(), relogioMs());
}

std::uint64_t idasEVoltasX() { return gIdasEVoltas; }

std::int64_t relogioMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace zezav

// The gate (see FocoSistema.h). Qt's X11 side asks the window manager for the keyboard itself
// (for every modal window it maps, for the modal window over a window of the program that gets the
// keyboard), with the latest time it has read, which may be later than the user's last click in
// another application: a window manager that weighs the time then grants it after the user has
// left. Every event the program sends passes here: a request to activate a window of the program
// leaves only when the keyboard's watch lets it, with the time of the program's requests.
extern "C" xcb_void_cookie_t xcb_send_event(xcb_connection_t* c, uint8_t propagar, xcb_window_t destino,
                                            uint32_t eventos, const char* evento) {
    zezav::TradutorX* tradutor = zezav::tradutorX();
    if (!tradutor || (evento[0] & 0x7f) != XCB_CLIENT_MESSAGE)
        return zezav::enviarSemPorta(c, propagar, destino, eventos, evento);
    xcb_client_message_event_t pedido;
    static_assert(sizeof pedido == 32);
    std::memcpy(&pedido, evento, sizeof pedido);
    if (!tradutor->pedidoDeAtivacao(pedido)) return {0};
    return zezav::enviarSemPorta(c, propagar, destino, eventos, reinterpret_cast<const char*>(&pedido));
}

// Every property the program writes passes the translator too: the time of the user's last input
// on a window of the program (Qt writes it as it shows a window and as it asks to activate one).
extern "C" xcb_void_cookie_t xcb_change_property(xcb_connection_t* c, uint8_t modo, xcb_window_t janela,
                                                 xcb_atom_t nome, xcb_atom_t tipo, uint8_t formato, uint32_t tamanho,
                                                 const void* dados) {
    using Mudar = xcb_void_cookie_t (*)(xcb_connection_t*, uint8_t, xcb_window_t, xcb_atom_t, xcb_atom_t, uint8_t,
                                        uint32_t, const void*);
    static const auto mudar = reinterpret_cast<Mudar>(dlsym(RTLD_NEXT, "xcb_change_property"));
    zezav::TradutorX* tradutor = zezav::tradutorX();
    if (!tradutor || modo != XCB_PROP_MODE_REPLACE || formato != 32 || tamanho != 1 || !dados)
        return mudar(c, modo, janela, nome, tipo, formato, tamanho, dados);
    std::uint32_t valor;
    std::memcpy(&valor, dados, sizeof valor);
    tradutor->propriedade(janela, nome, valor);
    return mudar(c, modo, janela, nome, tipo, formato, tamanho, &valor);
}

// Without a window manager Qt gives a window of the program the keyboard itself, as it maps a modal
// one or hears that a blocked one got it: the same gate holds for that.
extern "C" xcb_void_cookie_t xcb_set_input_focus(xcb_connection_t* c, uint8_t reverter, xcb_window_t janela,
                                                 xcb_timestamp_t tempo) {
    zezav::TradutorX* tradutor = zezav::tradutorX();
    if (tradutor && !tradutor->focoPedido(janela)) return {0};
    return zezav::focarSemPorta(c, reverter, janela, tempo);
}
