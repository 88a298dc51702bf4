#pragma once
// Small pieces the identification forms share on the desktop.

#include <QObject>

#include <functional>

class QWidget;

namespace zezav {

// Runs acao whenever the control receives the focus.
void aoFocar(QWidget* controle, std::function<void()> acao);

}  // namespace zezav
