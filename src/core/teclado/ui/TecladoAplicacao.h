#pragma once
// The program's application-wide key filters. Every key first meets the guard against held
// keys (core/teclado/TeclaPresa): a repeat of a key held down never answers a question or dialog
// that appeared while it was down, nor presses a button a second time. Right behind it comes the
// guard of the questions (core/teclado/ui/GuardaPerguntaQt): what it keeps from a question's window
// reaches no other filter, not even the one that presses a dialog's focused button on Enter. Qt
// asks the filter installed last first, so the program's other application-wide filters are
// installed through instalarFiltroTeclado, which keeps both guards in front of them, in that
// order, whichever was installed first.

#include <QObject>

namespace zezav {

// Installs the guard on the application, once.
void instalarGuardaTeclaPresa();
// Installs filtro on the application, behind the guards.
void instalarFiltroTeclado(QObject* filtro);
// Installs filtro, the guard of the questions, right behind the guard against held keys.
void instalarGuardaPergunta(QObject* filtro);

}  // namespace zezav
