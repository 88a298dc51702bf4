#pragma once
// The program's application-wide key filters. Every key first meets the guard against held
// keys (core/TeclaPresa): a repeat of a key held down never answers a question or dialog that
// appeared while it was down, nor presses a button a second time. Qt asks the filter installed
// last first, so the program's other application-wide filters are installed through
// instalarFiltroTeclado, which keeps the guard in front of them.

#include <QObject>

namespace zezav {

// Installs the guard on the application, once.
void instalarGuardaTeclaPresa();
// Installs filtro on the application, behind the guard.
void instalarFiltroTeclado(QObject* filtro);

}  // namespace zezav
