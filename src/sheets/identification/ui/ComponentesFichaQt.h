#pragma once
// Small pieces the identification forms share on the desktop.

#include <QObject>

#include <functional>

#include <string>

class QWidget;

namespace zezav {

class CampoMascara;

// Runs acao whenever the control receives the focus.
void aoFocar(QWidget* controle, std::function<void()> acao);
// Puts a refused masked field back to its last accepted value, selected, so that what the user
// types next replaces it from the first place.
void restaurarValor(CampoMascara* campo, const std::string& valor);

}  // namespace zezav
