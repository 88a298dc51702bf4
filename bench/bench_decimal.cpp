/*
 * Times reading and formatting a decimal, and multiplying an amount by a rate.
 */
#include <benchmark/benchmark.h>

#include "core/Decimal.h"

using zezav::Decimal;

static void BM_DecimalLerFormatar(benchmark::State& estado) {
    for (auto _ : estado) {
        auto v = Decimal::ler("1.234.567,89");
        benchmark::DoNotOptimize(v->formatar(2));
    }
}
BENCHMARK(BM_DecimalLerFormatar);

static void BM_DecimalTaxa(benchmark::State& estado) {
    // Read before the loop; the exact product, 16296,29628, leaves rounding digits to drop.
    Decimal base = *Decimal::ler("987654,32"), taxa = *Decimal::ler("0,0165");
    for (auto _ : estado) benchmark::DoNotOptimize((base * taxa).arredondado(2));
}
BENCHMARK(BM_DecimalTaxa);
