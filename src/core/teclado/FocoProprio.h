#pragma once
// The program's own move of the keyboard to a window of its own, checked. The program moves the
// keyboard itself at a time of its own (the latest the window system has told it); the window
// system ignores such a move when another client has moved the keyboard since that time (Tk does,
// at the current time, as the pointer leaves a window of it that it counts focused). So after each
// move the program asks the window system for its time, whose answer comes after the move has
// been carried out or ignored, and decides then: the move is made again, at the answer's time
// (which the window system takes), only where
//   - the keyboard has not come to the window since,
//   - the window is still on the screen,
//   - the user has made no key, click or pointing since (where the keyboard goes is then the
//     user's),
//   - no window has the keyboard (none, or keys going to whatever window is under the pointer): a
//     window that has it, another client's or the program's own (one the toolkit or the window
//     manager gave it since), keeps it, and
//   - it has been tried fewer than three times.
// Moves made again before the first answer (one change of the keyboard heard as several focus
// events, each deciding anew, all with the same stale time) are one try, checked by the last
// answer: each is decided after what the user did up to it. Windows are the window system's ids.

#include <cstdint>
#include <functional>
#include <optional>

namespace zezav {

class FocoProprio {
public:
    using Janela = std::uint32_t;
    static constexpr int cMAX_VEZES = 3;

    // The program has just moved the keyboard to janela itself, the user's inputs counted so far
    // being entradas: the window system's time is to be asked.
    void feito(Janela janela, std::uint64_t entradas);
    // The keyboard came to janela.
    void veio(Janela janela);
    // janela left the screen (or is gone): nothing of it to check.
    void saiu(Janela janela);
    // The window system's answer to a time asked after a move; entradas, the user's inputs counted
    // now; semTeclado asks the window system whether no window has the keyboard (asked only where
    // the answer decides). The window to give the keyboard again, at the answer's time: the move
    // is then counted as made (its time is to be asked again). None: nothing to do.
    std::optional<Janela> resposta(std::uint64_t entradas, const std::function<bool()>& semTeclado);

private:
    Janela mJanela = 0;
    std::uint64_t mEntradas = 0;  // the user's inputs counted when it was last made
    int mVezes = 0;               // how many times it was tried
    int mPedidos = 0;             // times asked whose answer has not come
    bool mChegou = false;
};

}  // namespace zezav
