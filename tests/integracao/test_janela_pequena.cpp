// Every kind of sheet in the program's main window made small, as a window manager makes it
// (offscreen): the identification forms, a product registration form, a monthly grid, a credit
// list sheet and a deferral sheet. The window keeps the size it is given, and every scroll bar a
// sheet shows lies in view or is brought there by the scroll bars around it; an image of the
// window with sheet 13A at each size in capturas/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>

#include <string>

#include "app/MontagemPrograma.h"
#include "comum/AlcanceJanela.h"
#include "comum/ChavesDemonstrativo.h"
#include "comum/DialogosQt.h"
#include "shell/ProgramaComFichas.h"
#include "shell/VUZ.h"
#include "shell/ui/mdiVUZ.h"

using namespace zezav;
using namespace zezav::teste;

namespace {

TEST(JanelaPequena, CadaTipoDeFichaAlcancaSuasBarras) {
    const char* fichas[] = {"01", "02", "03", "04A", "06A", "14", "13A", "11"};
    for (const QSize tamanho : {QSize(800, 560), QSize(500, 380)}) {
        const std::string medida = std::to_string(tamanho.width()) + "x" + std::to_string(tamanho.height());
        SCOPED_TRACE(medida);
        ProgramaComFichas p(registrarCamadasDoPrograma);
        EXPECT_TRUE(p.executar(chaveDemonstrativo(), [&](mdiVUZ& j, VUZ& vuz) {
            j.resize(tamanho);
            QApplication::processEvents();
            for (const char* numero : fichas) {
                SCOPED_TRACE(numero);
                vuz.abrirFicha(numero);
                QApplication::processEvents();
                ASSERT_EQ(vuz.NumeroFichaAtiva(), numero);
                QMdiSubWindow* janela = j.areaFichas()->activeSubWindow();
                ASSERT_NE(janela, nullptr);
                // No sheet asks the window to be larger; the window system's size holds.
                EXPECT_LE(j.minimumSize().width(), tamanho.width());
                EXPECT_LE(j.minimumSize().height(), tamanho.height());
                j.windowHandle()->resize(tamanho);
                QApplication::processEvents();
                EXPECT_EQ(j.size(), tamanho);
                for (const QString& b : barrasForaDaJanela(*janela, j, true)) ADD_FAILURE() << "barra fora: " << b.toStdString();
                if (std::string(numero) == "13A") {
                    std::filesystem::create_directories(pastaCapturas());
                    j.grab().save(QString::fromStdString((pastaCapturas() / ("janela_lista_13A_" + medida + ".png")).string()));
                }
            }
        }));
    }
}

}  // namespace
