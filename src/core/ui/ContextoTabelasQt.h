#pragma once
// What the shell calls once at start, before the start-up check of the tables:
//
//   zezav::Programa::pasta(<folder of the executable>);
//   zezav::prepararContextoTabelasQt(&janelaPrincipal, caixa, <INI DATAVERSAO>);
//   if (!zezav::verificarTabelasNaPartida()) return 1;   // the message was shown
//
// The table messages go to the given box, the caption of the main window follows a table
// update, and a damaged table at start-up ends the program at once.

#include <QWidget>
#include <memory>
#include <string>

#include "core/ICaixaMensagem.h"

namespace zezav {

void prepararContextoTabelasQt(QWidget* janelaPrincipal, std::shared_ptr<ICaixaMensagem> caixa,
                               const std::string& dataVersao);

}  // namespace zezav
