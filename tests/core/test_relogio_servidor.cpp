// The window system's clock as the program estimates it from the times its events carry, read on
// the program's own clock; and a time of the window system put on the program's clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/teclado/RelogioServidor.h"

namespace {

using zezav::RelogioServidor;

// An event stamped tempo by the window system, read when the program's clock was relogio.
struct Leitura {
    std::int64_t relogio;
    std::uint32_t tempo;
};

// n reads, the first at (relogio, tempo), each passo ms of the program's clock after the last,
// stamped passoTempo ms of the window system's later.
std::vector<Leitura> serie(std::int64_t relogio, std::uint32_t tempo, int n, std::int64_t passo,
                           std::uint32_t passoTempo) {
    std::vector<Leitura> l;
    for (int i = 0; i < n; ++i) l.push_back({relogio + i * passo, tempo + static_cast<std::uint32_t>(i) * passoTempo});
    return l;
}

std::vector<Leitura> operator+(std::vector<Leitura> a, const std::vector<Leitura>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The estimate runs on from the read that tells the most, at the window system's pace, for no
// more than a second: never far ahead of a clock that runs slow or stands still, a little behind
// where every read is late.
TEST(RelogioServidor, EstimativaPelasLeituras) {
    constexpr std::int64_t cHORA = 3600000;
    const struct {
        std::string nome;
        std::vector<Leitura> leituras;
        std::int64_t agora;     // the program's clock when the estimate is asked
        std::uint32_t estimado;
    } casos[] = {
        {"nada lido", {}, 5000, 0},
        {"lido na hora: anda com o relógio do programa", {{1000, 50000}}, 1500, 50500},
        {"lido 100 ms atrasado, depois 2 ms: a leitura que diz mais", {{1000, 49900}, {1100, 50098}}, 1500, 50498},
        {"nunca antes do último lido", {{1000, 50000}, {1100, 60000}}, 1100, 60000},
        {"uma leitura atrasada dentro do segundo não puxa para baixo", {{1000, 50000}, {1800, 50500}}, 1800, 50800},
        {"leituras todas 300 ms atrasadas: um pouco atrás",
         serie(1000, 50000, 1, 0, 0) + serie(1500, 50200, 20, 500, 500), 11000, 59700},
        {"sem leitura, anda no máximo um segundo", {{1000, 50000}}, 9000, 51000},
        {"o relógio do servidor parado: no máximo um segundo à frente", {{1000, 50000}}, 1000 + cHORA, 51000},
        {"recomeçado: de volta assim que seus tempos passam a estimativa",
         {{1000, 50000}, {1000 + cHORA, 50010}, {1500 + cHORA, 50510}, {2000 + cHORA, 51010}}, 2000 + cHORA, 51010},
        {"e segue com ele", serie(1000, 50000, 1, 0, 0) + serie(1000 + cHORA, 51000, 20, 1000, 1000), 20250 + cHORA,
         70250},
        {"o relógio que anda na metade do ritmo: acompanhado", serie(1000, 50000, 100, 100, 50), 11500, 55250},
        {"e uma leitura 10 ms depois da anterior que diz 10 ms a mais: o ritmo não se mede num trecho tão curto",
         serie(1000, 50000, 100, 100, 50) + std::vector<Leitura>{{10910, 54960}}, 11910, 55460},
        {"a primeira leitura um segundo atrasada: o ritmo medido, mais rápido que o do programa, não leva a "
         "estimativa de um relógio parado a mais de um segundo à frente",
         {{1000, 50000}, {2000, 52000}}, 2000 + cHORA, 53000},
        {"o relógio que dá a volta", {{1000, 0xFFFFFF00u}, {1300, 0x0000002Cu}}, 1400, 0x00000090u},
        {"o relógio lento que dá a volta", serie(1000, 0xFFFFFC00u, 40, 100, 50), 5500, 0x000004CAu},
    };
    for (const auto& c : casos) {
        RelogioServidor r;
        for (const Leitura& l : c.leituras) r.lido(l.tempo, l.relogio);
        EXPECT_EQ(r.agora(c.agora), c.estimado) << c.nome;
    }
}

// A time put on the program's clock: when it was stamped, never later than now, for an event
// read up to a second late; and a time the window system tells without reading (a window
// manager's message) moves only the latest known.
TEST(RelogioServidor, NoRelogioEUltimoConhecido) {
    RelogioServidor r;
    EXPECT_EQ(r.noRelogio(12345, 7000), 7000) << "nada lido: agora";
    r.lido(50000, 1000);
    EXPECT_EQ(r.noRelogio(50300, 1500), 1300);
    EXPECT_EQ(r.noRelogio(50700, 1500), 1500) << "depois do estimado: agora";
    EXPECT_EQ(r.noRelogio(50100, 1900), 1100) << "lido 0,8 s atrasado";
    EXPECT_EQ(r.noRelogio(50100, 2500), 1600) << "passado o segundo, só um pouco atrasado";
    r.conhecido(52000);
    EXPECT_EQ(r.ultimo(), 52000u);
    EXPECT_EQ(r.agora(1500), 52000u) << "nunca antes do último conhecido";
    r.conhecido(51000);
    EXPECT_EQ(r.ultimo(), 52000u);
    RelogioServidor s;
    s.conhecido(52000);
    EXPECT_EQ(s.agora(9000), 52000u) << "o tempo de uma mensagem não anda";
}

}  // namespace
