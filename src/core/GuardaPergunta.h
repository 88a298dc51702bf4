#pragma once
// The last line of defence of a question, where the harm would be done: a message box answers only
// a key or click the user meant for it. Telling where the user is from the window system's moves
// fails where a window manager waits longer than the program expects, where the machine is
// loaded, and where the user types as the pointer arrives somewhere else; what a key was meant for
// does not depend on any of that. A key or click that reaches the box
//   - within half a second of the box getting the keyboard (typed before it could be read: keys
//     typed before it appeared reach it late on a loaded machine, and carry their own older time),
//   - within half a second of the user's previous key or click anywhere (one burst of typing,
//     begun before the box could be read), or
//   - while the user is on the way to another application
// is dropped: it answers nothing, and goes nowhere else. Times are the window system's own, in
// milliseconds, and wrap around; so each key is judged by when it was pressed, not by when the
// program got to read it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

namespace zezav {

class GuardaPergunta {
public:
    static constexpr std::uint32_t cINTERVALO_MS = 500;

    // The user pressed a key that types (not a modifier) or a pointer button, wherever, at tempo.
    // Told more than once, the same input changes nothing.
    void entrada(std::uint32_t tempo);
    // caixa, a message box, got the keyboard at tempo (each time it gets it back, too); with no
    // time known (the window system has told none yet), at its first key or click.
    void teclado(const void* caixa, std::optional<std::uint32_t> tempo);
    // caixa is gone: a box later built at the same place is a new one.
    void fechada(const void* caixa);
    // Whether a key or click that reached caixa, pressed at tempo, may answer it; aCaminho: the
    // user is on the way to another application. A box that has not got the keyboard takes none.
    bool aceita(const void* caixa, std::uint32_t tempo, bool aCaminho) const;
    // The same for a key or click that has come: the first to reach a box whose keyboard time was
    // not known starts its half second.
    bool receber(const void* caixa, std::uint32_t tempo, bool aCaminho);

private:
    // The latest inputs; inputs older than the interval tell nothing, so a few are enough.
    static constexpr std::size_t cGUARDADAS = 16;
    std::array<std::uint32_t, cGUARDADAS> mEntradas{};
    std::size_t mQuantas = 0;
    std::size_t mProxima = 0;
    std::map<const void*, std::optional<std::uint32_t>> mCaixas;
};

}  // namespace zezav
