#include "core/teclado/ui/FocoDoQt.h"

#include <QWindow>
#include <QtGlobal>
#include <qpa/qwindowsysteminterface.h>

namespace zezav {

void contarFocoNoQt(QWindow* janela) {
    // Qt's platform interface, what a window system's own plugin calls as it hears the keyboard
    // move. No public call does it: QWindow::requestActivate() only asks the window system, whose
    // answer comes after the key being handled, and QApplication::setActiveWindow() (deprecated
    // since Qt 6.5) leaves the window Qt counts as focused, QGuiApplication::focusWindow(), as it
    // was. Later releases renamed the call.
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    QWindowSystemInterface::handleFocusWindowChanged<QWindowSystemInterface::SynchronousDelivery>(
        janela, Qt::ActiveWindowFocusReason);
#else
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
        janela, Qt::ActiveWindowFocusReason);
#endif
}

}  // namespace zezav
