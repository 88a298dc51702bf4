#pragma once
// The rule for a key held down. While a key is held, the window system repeats it: as presses
// flagged as repeats, or, on some X servers, as a release and a press with one and the same time
// stamp and no flag. A repeat must not act as a new press where the user did not press again:
//   - a key that was already down when a window appeared (a question, a dialog) answers nothing
//     in it: only a fresh press (the key released and pressed again) does;
//   - a key held down presses a button once: Enter or Space repeating on a button, or a letter
//     with Alt (a button's mnemonic), does not press it again.
// Other repeats pass (a held arrow moves on in a list, a held Backspace goes on deleting), as
// long as they stay in the window where the key was pressed and that window is still open.

#include <map>

namespace zezav {

class TeclaPresa {
public:
    struct Evento {
        bool pressao = true;        // a press (or the shortcut check before it); false: a release
        int tecla = 0;              // the key's code
        bool repeticao = false;     // flagged as a repeat by the window system
        unsigned long tempo = 0;    // the window system's time stamp; 0: not known
        const void* janela = nullptr;  // the window that takes the key
        // The key presses a button: Enter or Space on a focused button, or a letter with Alt
        // (a mnemonic).
        bool pressionaBotao = false;
    };

    // True when the event must not reach the program (a repeat as above). A release always
    // passes: it only tells when the key went up.
    bool engolir(const Evento& e);
    // The window has closed. A key whose fresh press went to it is held since a window that is
    // gone: its repeats answer nothing, even in a new window that the system happens to place
    // at the same address (a caller asking two questions in a row builds both boxes in one place).
    void janelaFechada(const void* janela);

private:
    struct Estado {
        const void* janela = nullptr;  // where the key's fresh press went
        unsigned long soltaEm = 0;     // time stamp of its last release; 0: none known
    };
    std::map<int, Estado> mTeclas;
};

}  // namespace zezav
