#pragma once
// Which open window the user works in: the window a message box belongs to and the help opened
// from it stays over. The desktop describes its open windows; the choice needs no display.
//
// A progress window is never it: it only shows an operation going on in the window it was
// opened from, and closes when the operation ends (often right after its last message).

#include <vector>

namespace zezav {

// A window on screen, as the choice sees it.
struct JanelaAberta {
    int pai = -1;            // the position, in the same list, of the window it was opened over; -1 for none
    bool modal = false;      // it blocks every window but itself and those opened over it
    bool progresso = false;  // a progress window
};

// The position in janelas of the window the user works in:
// - the topmost modal window (topo), unless it is a progress window;
// - under a progress window, the window it was opened over (through other progress windows),
//   else the modal window below that no other modal window blocks;
// - else principal (the main window), and with no modal window open, principal too.
// topo and principal are positions in janelas, or -1 for none.
int janelaDeTrabalho(const std::vector<JanelaAberta>& janelas, int topo, int principal);

}  // namespace zezav
