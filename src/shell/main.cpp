// Starts the program from its own folder: the Qt application, the services, the main window.
#include <QApplication>
#include <QMainWindow>

#include "core/Programa.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zezav::Programa::pasta(QCoreApplication::applicationDirPath().toStdString());
    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Demonstrativo Zezav"));
    janela.resize(1024, 720);
    janela.show();
    return app.exec();
}
