// The program on a screen of a scale of its own, away from the server's origin, as the offscreen
// platform makes one: the area a lost window is mapped again at, in the server's pixels. Qt
// scales a screen's positions from its top-left, which it keeps where the server has it; the
// platform's screens are set once per program, so this test program has its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <ostream>
#include <vector>

#include "comum/ServidorXTeste.h"
#include "comum/SistemaJanelasTeste.h"
#include "core/teclado/ui/RetornoTeclado.h"
#include "core/teclado/ui/VigiaX.h"

void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace {

using namespace zezav;
using namespace teste::x;

// One screen of 1600x1200 of the server's pixels at (1000, 200), at twice the usual dots per inch,
// which Qt scales by 2 as it does an X11 desktop's: to Qt, 800x600 at (1000, 200).
QApplication& aplicacao() {
    static QApplication* app = [] {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("telas.json"));
        if (QFile f(arquivo); f.open(QIODevice::WriteOnly))
            f.write(R"({"screens": [{"name": "direita", "x": 1000, "y": 200, "width": 1600, "height": 1200,
                                     "logicalDpi": 192, "logicalBaseDpi": 96}]})");
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + arquivo.toUtf8());
        static int argc = 1;
        static char nome[] = "test_tela_escalada";
        static char* argv[] = {nome, nullptr};
        // Never destroyed: the application must outlive every static of the test program.
        return new QApplication(argc, argv);
    }();
    return *app;
}

// A window the program shows, lost as a window manager died holding its map, is mapped again as
// the program hears the window manager go: at 100, 50 into the screen and 300x200 to Qt, which is
// 200, 100 into it and 600x400 in the server's pixels.
TEST(TelaEscalada, JanelaPerdidaRepostaNosPixelsDoServidor) {
    aplicacao();
    teste::SistemaJanelasTeste sistema;
    QWidget principal;
    principal.setGeometry(1100, 250, 300, 200);
    principal.show();
    ASSERT_EQ(principal.screen()->geometry(), QRect(1000, 200, 800, 600));
    ASSERT_EQ(principal.devicePixelRatio(), 2.0);
    RetornoTeclado retorno(&principal);
    ServidorXTeste servidor;
    TradutorX x(servidor, retorno);
    x.iniciar();
    servidor.perdidas = {idX(principal)};
    servidor.gerenciador = XCB_NONE;
    estrutura(x, XCB_DESTROY_NOTIFY, ServidorXTeste::cGERENCIADOR);
    EXPECT_EQ(servidor.areasRemapeadas, std::vector<QRect>{QRect(1200, 300, 600, 400)});
}

}  // namespace
