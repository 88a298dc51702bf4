#pragma once
// The window system's clock as the program can tell it from the times the window system's events
// carry, and how one of its times reads on the program's own steady clock.
//
// An event is read no sooner than it was stamped, so its time is a floor of the window system's
// clock as it is read. The estimate is the time of the read that tells the most (the latest read
// whose time is no earlier than the estimate as it was read), run on from it at the window
// system's own pace for no more than a second. Ahead of the window system's real time is the
// harmful direction: a question whose half second starts at an estimate ahead refuses every key the
// user meant for it until the real clock catches up. The window system's clock may run slower than
// the program's (a server under a slowed clock) or stand still (a remote display whose host
// sleeps): its pace is measured between reads that tell the most, a second or more apart (never
// faster than the program's clock), and the estimate runs on from a time told for no more than a
// second, so it is never ahead by more than a second's error in that pace, and comes back to the
// real time as soon as the window system's own times pass it. Behind is the mild direction: reads
// that are all late (a loaded program) bring the estimate down to them after a second, and it is
// then behind by their lateness, which only times the user's inputs a little late; within that
// second a late read tells less than the estimate and leaves it, so the events of a stall of up to
// a second are still timed when they were made. The estimate is never earlier than the latest time
// the window system has told.
//
// Times of the window system are in milliseconds and wrap around; the program's clock is
// relogioMs's, in milliseconds.

#include <cstdint>

namespace zezav {

// How much later a is than b on the window system's clock, which wraps around (negative: earlier).
inline std::int64_t quantoDepois(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b); }

// The program's clock when the window system stamped tempo, its clock reading agoraNoSistema as the
// program's reads agora: how long before now by the window system's clock, never later than now.
inline std::int64_t noRelogioDe(std::uint32_t tempo, std::uint32_t agoraNoSistema, std::int64_t agora) {
    const std::int64_t antes = quantoDepois(agoraNoSistema, tempo);
    return agora - (antes > 0 ? antes : 0);
}

class RelogioServidor {
public:
    // How long past the time of the read that tells the most the estimate runs on; the least
    // span of the program's clock the window system's pace is measured over.
    static constexpr std::int64_t cCONFIANCA_MS = 1000;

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
    // The estimate by the reads alone, when the program's clock reads agora.
    std::uint32_t pelasLeituras(std::int64_t agora) const;

    std::uint32_t mUltimo = 0;
    // The read that tells the most: its time, and the program's clock as it was read.
    bool mLido = false;
    std::uint32_t mTempo = 0;
    std::int64_t mLidoEm = 0;
    // Where the pace was last measured from (a read that told the most); the window system's
    // milliseconds in a thousand of the program's.
    std::uint32_t mMarcoTempo = 0;
    std::int64_t mMarcoEm = 0;
    std::int64_t mRitmo = cMIL;
    static constexpr std::int64_t cMIL = 1000;
};

}  // namespace zezav
