#pragma once
// Who has the keyboard, as the window system says it now. On X11 Qt learns that another
// application took the keyboard only a moment after (it waits for a focus that may come back at
// once), and not at all while the program is busy with work that does not read its events: a
// message shown right after such work would take the keys typed in the other application. The
// window system is asked directly instead.

#include <optional>

namespace zezav {

// True when a window of another application has the keyboard, false when one of the program's
// windows has it, nothing when the window system cannot tell (no window has it, it returns to
// the screen, the platform is not X11).
std::optional<bool> tecladoEmOutraAplicacao();

}  // namespace zezav
