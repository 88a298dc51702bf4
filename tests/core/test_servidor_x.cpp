// The X server as the keyboard's watch asks it (core/teclado/ui/ServidorXReal), against a real one:
// an Xvfb of the test's own, with no window manager, so the server carries out every configure and
// map at once. Whether a window the program shows is off the screen unmarked by any window manager,
// whether each window listed is mapped or gone, and a lost window put back where it was asked and
// on top.
#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#include <sys/uio.h>

#include <QRect>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "comum/XvfbTeste.h"
#include "core/teclado/ui/ServidorXReal.h"

void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace {

using namespace zezav;

using teste::Xvfb;

// The X Input extension's requests as a client makes them (its version 2), on a connection of the
// test's: the version announced, a selection of events at a window for a device, and the masks
// (their first word) the client selects at a window, by device.
std::uint8_t codigoEntradaX(xcb_connection_t* c) {
    static constexpr char cNOME[] = "XInputExtension";
    std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> r(
        xcb_query_extension_reply(c, xcb_query_extension(c, sizeof cNOME - 1, cNOME), nullptr), &std::free);
    return r && r->present ? r->major_opcode : 0;
}
template <std::size_t N>
unsigned int pedidoX(xcb_connection_t* c, std::array<std::uint8_t, N> p, bool semResposta) {
    iovec partes[3] = {};
    partes[2].iov_base = p.data();
    partes[2].iov_len = p.size();
    const xcb_protocol_request_t pedido{1, nullptr, p[1], semResposta ? std::uint8_t{1} : std::uint8_t{0}};
    return xcb_send_request(c, XCB_REQUEST_RAW | (semResposta ? XCB_REQUEST_CHECKED : 0), partes + 2, &pedido);
}
// A request's fields one after the other, in this machine's byte order, as the server reads them:
// its size is the sum of theirs, known where the request is written.
template <class... T>
auto bytes(T... campos) {
    std::array<std::uint8_t, (sizeof(T) + ...)> p{};
    std::size_t em = 0;
    ((std::memcpy(p.data() + em, &campos, sizeof campos), em += sizeof campos), ...);
    return p;
}
void anunciarVersaoX(xcb_connection_t* c) {
    const std::uint8_t x = codigoEntradaX(c);
    constexpr std::uint8_t cVERSAO = 47;
    std::free(xcb_wait_for_reply(c, pedidoX(c, bytes(x, cVERSAO, std::uint16_t{2}, std::uint16_t{2}, std::uint16_t{2}), false),
                                 nullptr));
}
void selecionarX(xcb_connection_t* c, xcb_window_t janela, std::uint16_t dispositivo, std::uint32_t mascara) {
    const std::uint8_t x = codigoEntradaX(c);
    constexpr std::uint8_t cSELECIONAR = 46;
    const unsigned int s = pedidoX(
        c, bytes(x, cSELECIONAR, std::uint16_t{5}, janela, std::uint16_t{1}, std::uint16_t{0}, dispositivo, std::uint16_t{1}, mascara),
        true);
    if (xcb_generic_error_t* e = xcb_request_check(c, {s})) {
        ADD_FAILURE() << "o servidor recusou a seleção: erro " << int{e->error_code};
        std::free(e);
    }
}
std::map<std::uint16_t, std::uint32_t> selecionadosX(xcb_connection_t* c, xcb_window_t janela) {
    const std::uint8_t x = codigoEntradaX(c);
    constexpr std::uint8_t cSELECIONADOS = 60;
    std::unique_ptr<std::uint8_t, decltype(&std::free)> r(
        static_cast<std::uint8_t*>(
            xcb_wait_for_reply(c, pedidoX(c, bytes(x, cSELECIONADOS, std::uint16_t{2}, janela), false), nullptr)),
        &std::free);
    std::map<std::uint16_t, std::uint32_t> mascaras;
    if (!r) return mascaras;
    std::uint16_t n = 0;
    std::memcpy(&n, r.get() + 8, 2);
    std::size_t em = 32;
    for (std::uint16_t i = 0; i < n; ++i) {
        std::uint16_t dispositivo = 0, palavras = 0;
        std::uint32_t primeira = 0;
        std::memcpy(&dispositivo, r.get() + em, 2);
        std::memcpy(&palavras, r.get() + em + 2, 2);
        if (palavras > 0) std::memcpy(&primeira, r.get() + em + 4, 4);
        mascaras[dispositivo] = primeira;
        em += 4 + 4 * std::size_t{palavras};
    }
    return mascaras;
}

// One server for the test program; each test connects to it anew, and its windows go with its
// connection.
class ServidorXRealTeste : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sXvfb = std::make_unique<Xvfb>(); }
    static void TearDownTestSuite() { sXvfb.reset(); }

    void SetUp() override {
        ASSERT_TRUE(sXvfb->erro().empty()) << sXvfb->erro();
        c = xcb_connect(sXvfb->exibicao().c_str(), nullptr);
        ASSERT_EQ(xcb_connection_has_error(c), 0) << "sem conexão com " << sXvfb->exibicao();
        servidor = servidorXReal(c);
        static constexpr char cESTADO[] = "WM_STATE";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof cESTADO - 1, cESTADO), nullptr), &std::free);
        ASSERT_TRUE(r);
        atomoEstado = r->atom;
    }
    void TearDown() override {
        servidor.reset();
        if (c) xcb_disconnect(c);
    }

    // (By another client, where one is given.)
    xcb_window_t criar(xcb_window_t pai, QRect area, bool mapeada, xcb_connection_t* cliente = nullptr) {
        if (!cliente) cliente = c;
        const xcb_window_t j = xcb_generate_id(cliente);
        xcb_create_window(cliente, XCB_COPY_FROM_PARENT, j, pai, static_cast<std::int16_t>(area.x()),
                          static_cast<std::int16_t>(area.y()), static_cast<std::uint16_t>(area.width()),
                          static_cast<std::uint16_t>(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        if (mapeada) xcb_map_window(cliente, j);
        return j;
    }
    // WM_STATE as a window manager writes it: the state, and the icon's window (none).
    void marcar(xcb_window_t janela, std::uint32_t estado) {
        const std::array<std::uint32_t, 2> palavras = {estado, XCB_NONE};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, janela, atomoEstado, atomoEstado, 32, 2, palavras.data());
    }
    std::uint8_t estadoDoMapa(xcb_window_t janela) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> r(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, janela), nullptr), &std::free);
        return r ? r->map_state : 0xff;
    }
    QRect area(xcb_window_t janela) {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> r(
            xcb_get_geometry_reply(c, xcb_get_geometry(c, janela), nullptr), &std::free);
        return r ? QRect(r->x, r->y, r->width, r->height) : QRect();
    }
    // The screen's top-level windows, the lowest first.
    std::vector<xcb_window_t> pilha() {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> r(
            xcb_query_tree_reply(c, xcb_query_tree(c, servidor->raiz()), nullptr), &std::free);
        if (!r) return {};
        const xcb_window_t* filhos = xcb_query_tree_children(r.get());
        return {filhos, filhos + xcb_query_tree_children_length(r.get())};
    }
    // The errors the server sent that wait among the events: no reader of the connection's events
    // (Qt, in the program) is to see the errors of a question asked past it.
    int errosEsperando() {
        xcb_flush(c);
        int erros = 0;
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            erros += e->response_type == 0;
            std::free(e);
        }
        return erros;
    }

    static inline std::unique_ptr<Xvfb> sXvfb;
    xcb_connection_t* c = nullptr;
    std::unique_ptr<ServidorX> servidor;
    xcb_atom_t atomoEstado = XCB_ATOM_NONE;
};

// A window is lost where it is off the screen (unmapped) and no window manager has marked it:
// no WM_STATE, or Withdrawn. Iconified (Iconic) or held by a window manager (Normal), it is not,
// nor where it is on the screen, or mapped inside a window off it (Unviewable), nor where it is
// gone, whose errors the question takes itself.
TEST_F(ServidorXRealTeste, JanelaPerdidaForaDaTelaSemMarcaDeGerenciador) {
    enum class Onde { ForaDaTela, NaTela, DentroDeUmaForaDaTela, Destruida };
    constexpr std::uint32_t cRETIRADA = 0, cNORMAL = 1, cICONIZADA = 3;
    const struct {
        const char* nome;
        Onde onde;
        std::optional<std::uint32_t> estado;
        bool perdida;
    } casos[] = {
        {"fora da tela, sem WM_STATE", Onde::ForaDaTela, std::nullopt, true},
        {"fora da tela, retirada", Onde::ForaDaTela, cRETIRADA, true},
        {"iconizada", Onde::ForaDaTela, cICONIZADA, false},
        {"fora da tela, nas mãos de um gerenciador", Onde::ForaDaTela, cNORMAL, false},
        {"mapeada dentro de uma janela fora da tela", Onde::DentroDeUmaForaDaTela, std::nullopt, false},
        {"na tela, sem WM_STATE", Onde::NaTela, std::nullopt, false},
        {"destruída", Onde::Destruida, std::nullopt, false},
    };
    const QRect cAREA(10, 20, 200, 100);
    for (const auto& caso : casos) {
        xcb_window_t janela = XCB_NONE;
        switch (caso.onde) {
            case Onde::ForaDaTela: janela = criar(servidor->raiz(), cAREA, false); break;
            case Onde::NaTela: janela = criar(servidor->raiz(), cAREA, true); break;
            case Onde::DentroDeUmaForaDaTela: janela = criar(criar(servidor->raiz(), cAREA, false), cAREA, true); break;
            case Onde::Destruida:
                janela = criar(servidor->raiz(), cAREA, false);
                xcb_destroy_window(c, janela);
                break;
        }
        if (caso.estado) marcar(janela, *caso.estado);
        EXPECT_EQ(servidor->perdida(janela), caso.perdida) << caso.nome;
        EXPECT_EQ(errosEsperando(), 0) << caso.nome;
    }
    EXPECT_EQ(xcb_connection_has_error(c), 0);
}

// Whether each window listed is mapped, asked of another client's windows once the list is read:
// one on the screen, one off it, and one its client destroyed between the listing and the asking,
// which is gone (not merely off the screen) and whose error the question takes itself. Each answer
// where its window was asked.
TEST_F(ServidorXRealTeste, MapeadasDizemAJanelaQueJaSeFoi) {
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> outro(
        xcb_connect(sXvfb->exibicao().c_str(), nullptr), &xcb_disconnect);
    ASSERT_EQ(xcb_connection_has_error(outro.get()), 0);
    // (A round trip on that connection: the server has carried out its requests.)
    const auto feito = [&] {
        std::free(xcb_get_input_focus_reply(outro.get(), xcb_get_input_focus(outro.get()), nullptr));
    };
    const QRect cAREA(10, 20, 200, 100);
    const xcb_window_t naTela = criar(servidor->raiz(), cAREA, true, outro.get()),
                       ida = criar(servidor->raiz(), cAREA, true, outro.get()),
                       foraDaTela = criar(servidor->raiz(), cAREA, false, outro.get());
    feito();
    const std::vector<xcb_window_t> listadas = servidor->filhosDaRaiz();
    for (const xcb_window_t j : {naTela, ida, foraDaTela})
        ASSERT_NE(std::find(listadas.begin(), listadas.end(), j), listadas.end()) << j;
    xcb_destroy_window(outro.get(), ida);
    feito();
    EXPECT_EQ(servidor->mapeadas({naTela, ida, foraDaTela}),
              (std::vector<std::optional<bool>>{true, std::nullopt, false}));
    EXPECT_EQ(errosEsperando(), 0);
    EXPECT_EQ(xcb_connection_has_error(c), 0);
}

// A lost window is put at the area asked (to the left of and above the screen's origin too; an
// empty one as the smallest the server takes), over a window that covered it, and on the screen.
TEST_F(ServidorXRealTeste, JanelaMapeadaNaAreaPedidaPorCima) {
    const struct {
        const char* nome;
        QRect pedida, posta;
    } casos[] = {
        {"na tela", QRect(40, 50, 320, 200), QRect(40, 50, 320, 200)},
        {"à esquerda e acima da origem", QRect(-30, -20, 100, 80), QRect(-30, -20, 100, 80)},
        {"vazia", QRect(70, 60, 0, 0), QRect(70, 60, 1, 1)},
    };
    for (const auto& caso : casos) {
        const xcb_window_t perdida = criar(servidor->raiz(), QRect(0, 0, 10, 10), false);
        const xcb_window_t vizinha = criar(servidor->raiz(), QRect(-50, -50, 700, 600), true);
        servidor->mapear(perdida, caso.pedida);
        EXPECT_EQ(area(perdida), caso.posta) << caso.nome;
        EXPECT_EQ(estadoDoMapa(perdida), XCB_MAP_STATE_VIEWABLE) << caso.nome;
        const std::vector<xcb_window_t> ordem = pilha();
        const auto acima = std::find(ordem.begin(), ordem.end(), perdida);
        EXPECT_TRUE(acima != ordem.end() && std::find(acima, ordem.end(), vizinha) == ordem.end())
            << caso.nome << ": sob a janela que a cobria";
        EXPECT_EQ(errosEsperando(), 0) << caso.nome;
        xcb_destroy_window(c, perdida);
        xcb_destroy_window(c, vizinha);
    }
}

}  // namespace

// The keyboard's coming to a window of the program is selected for the master keyboards, added to
// whatever the toolkit selected at the window: Qt 6.4 selects its pointer's events (the wheel among
// them) for all devices and other versions for the master devices, and a selection replaces the
// client's earlier one for the same devices. Nothing the toolkit selected is lost.
TEST_F(ServidorXRealTeste, TecladoOuvidoSemTirarOQueOToolkitSeleciona) {
    anunciarVersaoX(c);
    servidor = servidorXReal(c);
    ASSERT_NE(servidor->codigoEntradaX(), 0);
    constexpr std::uint16_t cTODOS = 0, cMESTRES = 1;
    constexpr std::uint32_t cPONTEIRO = 0x1f0;  // buttons, motion, crossings
    constexpr std::uint32_t cFOCO = 1u << 9;
    const struct {
        const char* nome;
        std::map<std::uint16_t, std::uint32_t> doToolkit, depois;
    } casos[] = {
        {"nada selecionado na janela", {}, {{cMESTRES, cFOCO}}},
        {"o ponteiro de todos os dispositivos", {{cTODOS, cPONTEIRO}}, {{cTODOS, cPONTEIRO}, {cMESTRES, cFOCO}}},
        {"o ponteiro dos dispositivos mestres", {{cMESTRES, cPONTEIRO}}, {{cMESTRES, cPONTEIRO | cFOCO}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const xcb_window_t janela = criar(servidor->raiz(), QRect(10, 20, 200, 100), true);
        for (const auto& [dispositivo, mascara] : caso.doToolkit) selecionarX(c, janela, dispositivo, mascara);
        servidor->ouvirTeclado(janela);
        EXPECT_EQ(selecionadosX(c, janela), caso.depois);
        // Asked again (the window shown again), it changes nothing.
        servidor->ouvirTeclado(janela);
        EXPECT_EQ(selecionadosX(c, janela), caso.depois);
        EXPECT_EQ(errosEsperando(), 0);
    }
    EXPECT_EQ(xcb_connection_has_error(c), 0);
}
