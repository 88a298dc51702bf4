#pragma once
// The identification sheets on the desktop: registers with the sheet dispatcher the controllers
// of sheets "01", "02" and "03" (type codes 1, 2 and 3) with their forms, and sets the maker of
// the message-only sheet window (criarFichaMensagem). The executable calls it before it starts.

namespace zezav {

void registrarFichasIdentificacao();

}  // namespace zezav
