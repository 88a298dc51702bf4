#pragma once
// What the desktop tests share: an image of a window into capturas/ under the build folder, and
// a step that runs on a modal dialog once it shows (the dialog's own event loop is running).

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>

namespace zezav::teste {

inline const std::filesystem::path& pastaCapturas() {
    static const std::filesystem::path pasta = std::filesystem::path(ZEZAV_PROGRAMA).parent_path() / "capturas";
    return pasta;
}

// Saves an image of the window as capturas/<nome>.png.
inline void capturar(QWidget& w, const std::string& nome) {
    std::filesystem::create_directories(pastaCapturas());
    w.grab().save(QString::fromStdString((pastaCapturas() / (nome + ".png")).string()));
}

// Runs f on the first modal dialog of type T once it shows.
template <class T>
void quandoModal(std::function<void(T*)> f) {
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, t, [t, f] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible()) return;
        t->stop();
        t->deleteLater();
        f(w);
    });
    t->start(20);
}

}  // namespace zezav::teste
