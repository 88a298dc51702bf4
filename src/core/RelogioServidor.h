#pragma once
// The window system's clock as the program can tell it from the times the window system's events
// carry, and how one of its times reads on the program's own steady clock. Each event is read no
// sooner than it was stamped, so the largest difference between an event's time and the
// program's clock as it is read is the nearest to the clocks' own (an event read late, the program
// busy, tells a smaller one). Where the window system's clock pauses (a remote display whose host
// sleeps), every difference it tells from then on is smaller: a whole stretch of the program's
// clock whose differences all fall short by more than a read can be late brings the estimate
// down. The estimate is never earlier than the latest time the window system has told.
//
// Times of the window system are in milliseconds and wrap around; the program's clock is
// relogioMs's, in milliseconds.

#include <cstdint>

namespace zezav {

class RelogioServidor {
public:
    static constexpr std::int64_t cTRECHO_MS = 5000;
    static constexpr std::int32_t cATRASO_MAXIMO_MS = 1000;

    // A time the window system stamped on an event as it happened, read when the program's clock
    // was agora (0: no time).
    void lido(std::uint32_t tempo, std::int64_t agora);
    // A time the window system stamped that tells nothing of when it was read (a window manager's
    // message, which carries the time of its making): it is the latest known, if later.
    void conhecido(std::uint32_t tempo);
    // The latest time known (0: none yet).
    std::uint32_t ultimo() const { return mUltimo; }
    // The window system's time when the program's clock reads agora (0: none known yet).
    std::uint32_t agora(std::int64_t agora) const;
    // The program's clock when the window system stamped tempo, its clock reading agora now: never
    // later than now.
    std::int64_t noRelogio(std::uint32_t tempo, std::int64_t agora) const;

private:
    struct Diferenca {
        bool conhecida = false;
        std::uint32_t valor = 0;
    };
    std::uint32_t mUltimo = 0;
    // The window system's clock less the program's; the largest difference in the current stretch
    // of the program's clock, and since when.
    Diferenca mDiferenca;
    Diferenca mTrecho;
    std::int64_t mTrechoDesde = 0;
};

}  // namespace zezav
