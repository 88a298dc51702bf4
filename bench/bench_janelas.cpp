// What the keyboard's watch costs over the X server: the round trips it makes (and the requests
// the program sends in all) to open a dialog over the main window and close it again, and to
// settle where the keyboard went when it left a window of the program with no event telling
// (the one decision that asks the server). Over a remote display (ssh -X) each round trip costs
// the link's latency, so the counters, per iteration, are what matters: "idas_e_voltas" (the
// watch's own) and "pedidos_X" (every request of the program, Qt's included).
//
// Runs on an X display with a window manager (QT_QPA_PLATFORM=xcb, DISPLAY set; Xvfb with
// openbox will do); elsewhere it says so and measures nothing.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <functional>

#include "comum/AplicacaoQt.h"
#include "core/teclado/ui/FocoSistema.h"
#include "core/teclado/ui/RetornoTeclado.h"

using namespace zezav;

namespace {

QApplication& aplicacao() { return teste::aplicacaoQt("bench_janelas"); }

xcb_connection_t* conexao() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The requests sent since the one numbered desde (a request of no effect numbers the moment).
unsigned marcarPedidos(xcb_connection_t* c) { return xcb_no_operation(c).sequence; }

bool esperar(const std::function<bool()>& condicao) {
    QElapsedTimer t;
    t.start();
    while (!condicao()) {
        if (t.elapsed() > 5000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The main window with the keyboard, the watch installed.
struct Janelas {
    Janelas() {
        principal.setGeometry(50, 50, 640, 480);
        new QLineEdit(&principal);
        principal.show();
        principal.activateWindow();
        pronta = esperar([this] { return QApplication::activeWindow() == &principal; });
    }
    QWidget principal;
    RetornoTeclado retorno{&principal};
    bool pronta = false;
};

void contar(benchmark::State& estado, const std::function<void()>& passo) {
    aplicacao();
    xcb_connection_t* c = conexao();
    if (!c) {
        estado.SkipWithError("sem servidor X (QT_QPA_PLATFORM=xcb e DISPLAY)");
        return;
    }
    Janelas janelas;
    if (!janelas.pronta) {
        estado.SkipWithError("a janela principal não recebeu o teclado (falta o gerenciador de janelas?)");
        return;
    }
    std::uint64_t idas = 0, pedidos = 0;
    for (auto _ : estado) {
        const std::uint64_t idasAntes = idasEVoltasX();
        const unsigned antes = marcarPedidos(c);
        passo();
        pedidos += marcarPedidos(c) - antes - 1;
        idas += idasEVoltasX() - idasAntes;
    }
    estado.counters["idas_e_voltas"] = benchmark::Counter(static_cast<double>(idas), benchmark::Counter::kAvgIterations);
    estado.counters["pedidos_X"] = benchmark::Counter(static_cast<double>(pedidos), benchmark::Counter::kAvgIterations);
}

// A dialog opened over the main window takes the keyboard; closed, it gives it back.
void BM_AbrirEFecharDialogo(benchmark::State& estado) {
    contar(estado, [] {
        QWidget* principal = QApplication::activeWindow();
        QDialog dialogo(principal);
        new QLineEdit(&dialogo);
        dialogo.setModal(true);
        dialogo.show();
        esperar([&] { return QApplication::activeWindow() == &dialogo; });
        dialogo.reject();
        esperar([&] { return QApplication::activeWindow() == principal; });
    });
}
BENCHMARK(BM_AbrirEFecharDialogo)->Iterations(20)->Unit(benchmark::kMillisecond);

// Where the keyboard went, asked of the server.
void BM_ConsultarTeclado(benchmark::State& estado) {
    contar(estado, [] { benchmark::DoNotOptimize(tecladoEmOutraAplicacao()); });
}
BENCHMARK(BM_ConsultarTeclado)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
