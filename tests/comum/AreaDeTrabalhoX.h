#pragma once
// A real X desktop for the desktop tests that run the program on an X server of their own
// (comum/XvfbTeste): the user's hand on it (the pointer, its buttons and wheel, the keys), driven
// through the server's input-faking extension on a connection of the test's own, so that every
// input is the server's as a user's is, in the order sent; a window manager (openbox, click to
// focus, in folders of its own); and another application beside the program (a Tk window whose
// every key it gets is written to a file).

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QPoint>
#include <QRect>
#include <QSize>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "comum/XvfbTeste.h"

namespace zezav::teste {

// Whether cond holds within ms, asked every 20 ms (for what runs beside the test: nothing of the
// test's own event loop is needed).
inline bool aguardarFora(const std::function<bool()>& cond, int ms) {
    const auto prazo = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > prazo) return false;
        usleep(20000);
    }
    return true;
}

// The user at the X server: each input sent is carried out by the server before the call returns,
// and reaches the program as the server hands it on (late, on a loaded machine).
class UsuarioX {
public:
    // The keys' symbols the tests type besides letters and digits.
    static constexpr std::uint32_t cENTER = 0xff0d;
    // The wheel's notches as the server numbers its buttons.
    static constexpr std::uint8_t cRODA_ACIMA = 4, cRODA_ABAIXO = 5;

    explicit UsuarioX(const std::string& exibicao) {
        mC = xcb_connect(exibicao.c_str(), nullptr);
        if (xcb_connection_has_error(mC)) {
            mErro = "sem conexão com " + exibicao;
            return;
        }
        const xcb_query_extension_reply_t* teste = xcb_get_extension_data(mC, &xcb_test_id);
        if (!teste || !teste->present) {
            mErro = "o servidor X não tem a extensão XTEST";
            return;
        }
        mRaiz = xcb_setup_roots_iterator(xcb_get_setup(mC)).data->root;
    }
    ~UsuarioX() {
        if (mC) xcb_disconnect(mC);
    }
    UsuarioX(const UsuarioX&) = delete;
    UsuarioX& operator=(const UsuarioX&) = delete;

    const std::string& erro() const { return mErro; }

    // The pointer moved to a point of the screen.
    void mover(QPoint onde) {
        xcb_test_fake_input(mC, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, mRaiz, static_cast<std::int16_t>(onde.x()),
                            static_cast<std::int16_t>(onde.y()), XCB_NONE);
        sincronizar();
    }
    // A button pressed and let go where the pointer is (1: the left one).
    void clicar(std::uint8_t botao = 1) {
        botaoFalso(XCB_BUTTON_PRESS, botao);
        botaoFalso(XCB_BUTTON_RELEASE, botao);
        sincronizar();
    }
    // The wheel turned by notches where the pointer is (down, toward the user, unless acima).
    void girarRoda(int entalhes, bool acima = false) {
        for (int i = 0; i < entalhes; ++i) {
            const std::uint8_t botao = acima ? cRODA_ACIMA : cRODA_ABAIXO;
            botaoFalso(XCB_BUTTON_PRESS, botao);
            botaoFalso(XCB_BUTTON_RELEASE, botao);
        }
        sincronizar();
    }
    // A key pressed and let go, by its symbol (a lowercase letter or a digit is its own).
    void tecla(std::uint32_t simbolo) {
        const xcb_keycode_t codigo = codigoDe(simbolo);
        if (codigo == 0) {
            mErro = "nenhuma tecla dá o símbolo " + std::to_string(simbolo);
            return;
        }
        xcb_test_fake_input(mC, XCB_KEY_PRESS, codigo, XCB_CURRENT_TIME, XCB_NONE, 0, 0, XCB_NONE);
        xcb_test_fake_input(mC, XCB_KEY_RELEASE, codigo, XCB_CURRENT_TIME, XCB_NONE, 0, 0, XCB_NONE);
        sincronizar();
    }
    void digitar(const std::string& letras) {
        for (char c : letras) tecla(static_cast<unsigned char>(c));
    }
    // A round trip: the server has carried out everything sent before.
    void sincronizar() { std::free(xcb_get_input_focus_reply(mC, xcb_get_input_focus(mC), nullptr)); }

    // Where on the screen janela's origin stands (a client's window, in a frame or not); nothing
    // while it is not on the screen.
    std::optional<QPoint> origem(xcb_window_t janela) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> a(
            xcb_get_window_attributes_reply(mC, xcb_get_window_attributes(mC, janela), nullptr), &std::free);
        if (!a || a->map_state != XCB_MAP_STATE_VIEWABLE) return std::nullopt;
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> t(
            xcb_translate_coordinates_reply(mC, xcb_translate_coordinates(mC, janela, mRaiz, 0, 0), nullptr),
            &std::free);
        if (!t) return std::nullopt;
        return QPoint(t->dst_x, t->dst_y);
    }

    // Where on the screen the window titled so (its client window, in or out of a frame) stands;
    // nothing while there is none on the screen.
    std::optional<QRect> areaDaJanela(const std::string& titulo) {
        const xcb_window_t j = procurar(mRaiz, titulo, 3);
        if (j == XCB_NONE) return std::nullopt;
        const std::optional<QPoint> o = origem(j);
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
            xcb_get_geometry_reply(mC, xcb_get_geometry(mC, j), nullptr), &std::free);
        if (!o || !g) return std::nullopt;
        return QRect(*o, QSize(g->width, g->height));
    }

    // The running window manager's window, as the screen names it and it names itself (none: no
    // window manager runs).
    xcb_window_t gerenciador() {
        const xcb_atom_t verificacao = atomo("_NET_SUPPORTING_WM_CHECK");
        const xcb_window_t nomeada = janelaDe(mRaiz, verificacao);
        return nomeada != XCB_NONE && janelaDe(nomeada, verificacao) == nomeada ? nomeada : XCB_NONE;
    }

private:
    void botaoFalso(std::uint8_t tipo, std::uint8_t botao) {
        xcb_test_fake_input(mC, tipo, botao, XCB_CURRENT_TIME, XCB_NONE, 0, 0, XCB_NONE);
    }

    xcb_keycode_t codigoDe(std::uint32_t simbolo) {
        const xcb_setup_t* s = xcb_get_setup(mC);
        const auto n = static_cast<std::uint8_t>(s->max_keycode - s->min_keycode + 1);
        std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> m(
            xcb_get_keyboard_mapping_reply(mC, xcb_get_keyboard_mapping(mC, s->min_keycode, n), nullptr), &std::free);
        if (!m) return 0;
        const xcb_keysym_t* simbolos = xcb_get_keyboard_mapping_keysyms(m.get());
        // The key's first symbol, unshifted.
        for (int k = 0; k < n; ++k)
            if (simbolos[k * m->keysyms_per_keycode] == simbolo) return static_cast<xcb_keycode_t>(s->min_keycode + k);
        return 0;
    }

    xcb_atom_t atomo(const char* nome) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
            xcb_intern_atom_reply(mC, xcb_intern_atom(mC, 0, static_cast<std::uint16_t>(std::strlen(nome)), nome),
                                  nullptr),
            &std::free);
        return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // The window a property of janela names (none: no such property, or janela is gone).
    xcb_window_t janelaDe(xcb_window_t janela, xcb_atom_t nome) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
            xcb_get_property_reply(mC, xcb_get_property(mC, 0, janela, nome, XCB_ATOM_WINDOW, 0, 1), nullptr),
            &std::free);
        if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4) return XCB_NONE;
        return *static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
    }

    // A window below janela (at most niveis down) whose name is titulo.
    xcb_window_t procurar(xcb_window_t janela, const std::string& titulo, int niveis) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> r(
            xcb_query_tree_reply(mC, xcb_query_tree(mC, janela), nullptr), &std::free);
        if (!r) return XCB_NONE;
        const xcb_window_t* filhos = xcb_query_tree_children(r.get());
        const int n = xcb_query_tree_children_length(r.get());
        for (int i = 0; i < n; ++i) {
            std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> nome(
                xcb_get_property_reply(mC, xcb_get_property(mC, 0, filhos[i], XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256),
                                       nullptr),
                &std::free);
            if (nome && nome->format == 8 &&
                std::string(static_cast<const char*>(xcb_get_property_value(nome.get())),
                            static_cast<std::size_t>(xcb_get_property_value_length(nome.get()))) == titulo)
                return filhos[i];
        }
        if (niveis > 1)
            for (int i = 0; i < n; ++i)
                if (const xcb_window_t achada = procurar(filhos[i], titulo, niveis - 1)) return achada;
        return XCB_NONE;
    }

    xcb_connection_t* mC = nullptr;
    xcb_window_t mRaiz = XCB_NONE;
    std::string mErro;
};

// openbox as a user starts it, with its default settings (click to focus), in home and settings
// folders of its own under pasta; up once it names its window at the screen. It ends with the
// object, and the window it named is gone then.
class OpenboxTeste {
public:
    OpenboxTeste(const std::string& exibicao, const std::filesystem::path& pasta) : mUsuario(exibicao) {
        if (!mUsuario.erro().empty()) {
            mErro = mUsuario.erro();
            return;
        }
        for (const char* p : {"home", "config", "cache", "data", "run"})
            std::filesystem::create_directories(pasta / p);
        std::filesystem::permissions(pasta / "run", std::filesystem::perms::owner_all);
        mProcesso = ProcessoTeste("openbox", {"--sm-disable"},
                                  {"DISPLAY=" + exibicao, "HOME=" + (pasta / "home").string(),
                                   "XDG_CONFIG_HOME=" + (pasta / "config").string(),
                                   "XDG_CACHE_HOME=" + (pasta / "cache").string(),
                                   "XDG_DATA_HOME=" + (pasta / "data").string(),
                                   "XDG_RUNTIME_DIR=" + (pasta / "run").string()});
        if (!aguardarFora([this] { return mProcesso.terminou() || (mJanela = mUsuario.gerenciador()) != XCB_NONE; },
                          15000) ||
            mJanela == XCB_NONE)
            mErro = "o openbox não tomou a tela em 15 s (pacote openbox, que scripts/setup.sh instala)";
    }
    ~OpenboxTeste() {
        mProcesso.encerrar();
        if (mJanela != XCB_NONE) aguardarFora([this] { return mUsuario.gerenciador() != mJanela; }, 15000);
    }
    OpenboxTeste(const OpenboxTeste&) = delete;
    OpenboxTeste& operator=(const OpenboxTeste&) = delete;

    const std::string& erro() const { return mErro; }

private:
    UsuarioX mUsuario;
    ProcessoTeste mProcesso;
    xcb_window_t mJanela = XCB_NONE;
    std::string mErro;
};

// Another application: a Tk window (wish) titled cTITULO, a text field filling it that has its
// keyboard, every key it gets written to a file as "tecla <symbol>".
class AplicacaoTk {
public:
    static constexpr const char* cTITULO = "Outro programa";

    AplicacaoTk(const std::string& exibicao, const std::filesystem::path& pasta, QRect area)
        : mRegistro(pasta / "teclas-tk.txt") {
        std::filesystem::create_directories(pasta);
        const std::filesystem::path roteiro = pasta / "outro.tcl";
        std::ofstream(roteiro) << "set registro [open [lindex $argv 0] a]\n"
                                  "fconfigure $registro -buffering line\n"
                                  "wm title . {" << cTITULO << "}\n"
                                  "wm geometry . " << area.width() << "x" << area.height() << "+" << area.x() << "+"
                               << area.y() << "\n"
                                  "text .t\n"
                                  "pack .t -fill both -expand 1\n"
                                  "bind all <KeyPress> {puts $registro \"tecla %K\"}\n"
                                  "focus .t\n";
        std::ofstream(mRegistro, std::ios::trunc);
        mProcesso = ProcessoTeste("wish", {roteiro.string(), mRegistro.string()}, {"DISPLAY=" + exibicao});
    }
    AplicacaoTk(const AplicacaoTk&) = delete;
    AplicacaoTk& operator=(const AplicacaoTk&) = delete;

    // The symbols of the keys it got, in order, separated by spaces.
    std::string teclas() const {
        std::ifstream f(mRegistro);
        std::string linha, r;
        while (std::getline(f, linha))
            if (linha.rfind("tecla ", 0) == 0) r += (r.empty() ? "" : " ") + linha.substr(6);
        return r;
    }

private:
    std::filesystem::path mRegistro;
    ProcessoTeste mProcesso;
};

}  // namespace zezav::teste
