#pragma once
// The last line of defence of a question, where the harm would be done: a window that asks the user
// to choose (a message box, a confirmation panel) answers only a key or click the user meant for
// it. Telling where the user is from the window system's moves fails where a window manager waits
// longer than the program expects, where the machine is loaded, and where the user types as the
// pointer arrives somewhere else; what a key was meant for does not depend on any of that. A key or
// click that reaches the question
//   - within half a second of the question getting the keyboard, or of its being asked anew (typed
//     before it could be read: keys typed before it appeared reach it late on a loaded machine,
//     and carry their own older time),
//   - within half a second of the user's previous key or click anywhere (one burst of typing,
//     begun before the question could be read), or
//   - made while the user was on the way to another application
// is dropped: it answers nothing, and goes nowhere else. (A window that asks nothing but stops the
// work under way counts a second from its getting the keyboard, not half.) Times are the window
// system's own, in milliseconds, and wrap around; so each key is judged by when it was pressed,
// not by when the program got to read it. A question asked anew starts its half second at the window system's own
// time of that renewal, which the program asks for (its estimate of the window system's clock may
// be ahead of it); the answer comes in the window system's order, after every input it had told
// by then, so until it comes no key or click answers the question: one read before it was pressed
// before the question was asked anew. An answer that has not come within a bound of the program's
// clock (the window system's watch taken down meanwhile) will not come: the half second then starts
// at the program's estimate of the renewal's time, and the question is not left deaf for ever.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

namespace zezav {

class GuardaPergunta {
public:
    static constexpr std::uint32_t cINTERVALO_MS = 500;
    // A window that asks nothing but whose button stops the work under way (a progress window's
    // Cancelar, focused, which takes Enter): who means to stop reads it first, while the second
    // Enter of a double one that started the work, or a key meant for the question the work is
    // about to ask, reaches it up to a second after it got the keyboard on a loaded machine (the
    // question comes late, the second press a little more than half a second after the first).
    static constexpr std::uint32_t cINTERVALO_GUARDADA_MS = 1000;
    // How long the program waits, by its own clock, for the window system's time of a renewal; it
    // comes in milliseconds, after the inputs the window system had told by then.
    static constexpr int cESPERA_RESPOSTA_MS = 2000;
    // What names an input besides its time: a key's code as the window system gives it, a pointer
    // button (any: the device's numbers and the toolkit's differ where the buttons are mapped),
    // nothing (an input not yet made).
    static constexpr std::uint32_t cBOTAO = 0x100;
    static constexpr std::uint32_t cNENHUM = 0;

    // The user pressed a key that types (not a modifier) or a pointer button, wherever, at tempo;
    // aCaminho, where known: whether the user was on the way to another application as it was
    // pressed (told in the order of the user's inputs, which times of one millisecond cannot
    // order). Each input is told once: two told in the same millisecond are two (a typing tool's
    // burst).
    void entrada(std::uint32_t tempo, std::uint32_t codigo, std::optional<bool> aCaminho = std::nullopt);
    // caixa, a question, got the keyboard at tempo (each time it gets it back, and each time it is
    // asked anew, too); with no time known (the window system has told none yet), at its first
    // key or click.
    void teclado(const void* caixa, std::optional<std::uint32_t> tempo);
    // caixa, which has the keyboard, is asked anew, the program's estimate of the window system's
    // time being estimado (none: it has told no time yet): the number of this renewal, whose time
    // the window system tells later (renovadaEm). Until then it takes nothing.
    std::uint64_t renovada(const void* caixa, std::optional<std::uint32_t> estimado);
    // The window system's time of caixa's renewal numero: its half second starts there (or where
    // it got the keyboard since, if later). A later renewal's, or a box gone since, is not this one.
    void renovadaEm(const void* caixa, std::uint64_t numero, std::uint32_t tempo);
    // The window system's time of caixa's renewal numero has not come within cESPERA_RESPOSTA_MS:
    // it starts at the estimate it was asked at, as if that were the answer (an answer coming
    // later is no longer awaited); with no estimate, at its first key or click. A later renewal, one
    // answered, or a box gone since: nothing.
    void semResposta(const void* caixa, std::uint64_t numero);
    // caixa asks nothing but stops the work under way: it takes nothing for cINTERVALO_GUARDADA_MS
    // after it gets the keyboard (told with each coming of the keyboard, until it is gone).
    void guardada(const void* caixa);
    // caixa is gone: a box later built at the same place is a new one.
    void fechada(const void* caixa);
    // Whether a key or click that reached caixa, pressed at tempo and named codigo, may answer it
    // (told already, or not: an input of its own time and name among those told is this one);
    // aCaminho: the user was on the way to another application as it was made (what was told with
    // the input itself, where it was, prevails). A box that has not got the keyboard takes none.
    bool aceita(const void* caixa, std::uint32_t tempo, std::uint32_t codigo, bool aCaminho) const;
    // The same for a key or click that has come: the first to reach a box whose keyboard time was
    // not known starts its half second.
    bool receber(const void* caixa, std::uint32_t tempo, std::uint32_t codigo, bool aCaminho);

private:
    struct Entrada {
        std::uint32_t tempo = 0;
        std::uint32_t codigo = cNENHUM;
        std::optional<bool> aCaminho;
    };
    // The latest inputs; inputs older than the interval tell nothing, so a few are enough.
    static constexpr std::size_t cGUARDADAS = 32;
    std::array<Entrada, cGUARDADAS> mEntradas{};
    std::size_t mQuantas = 0;
    std::size_t mProxima = 0;
    // Each box's time of its getting the keyboard (none: at its first input), how long it takes
    // nothing after that, its renewal whose time has not come (0: none), and the estimate of that
    // time.
    struct Caixa {
        std::optional<std::uint32_t> tempo;
        std::uint32_t intervalo = cINTERVALO_MS;
        std::uint64_t renovacao = 0;
        std::optional<std::uint32_t> estimado;
    };
    std::map<const void*, Caixa> mCaixas;
    std::uint64_t mRenovacoes = 0;
};

}  // namespace zezav
