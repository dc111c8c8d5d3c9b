// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
#include "rules/draw.h"
#include "rules/scoring.h"

#include <benchmark/benchmark.h>

using namespace devinor::rules;

namespace {

TCode Cycle(int start)
{
    TCode code;
    for (int i = 1; i <= 6; ++i)
        code[i] = static_cast<std::uint8_t>((start + i) % 7 + 1);
    return code;
}

void BM_CountBlacks(benchmark::State &state)
{
    const TCode a = Cycle(0), b = Cycle(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(CountBlacks(a, b, 6));
}
BENCHMARK(BM_CountBlacks);

void BM_CountWhites(benchmark::State &state)
{
    const TCode a = Cycle(0), b = Cycle(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(CountWhites(a, b, 6, 7));
}
BENCHMARK(BM_CountWhites);

void BM_DrawCode(benchmark::State &state)
{
    std::mt19937 generator(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawCode(generator, 6, 7));
}
BENCHMARK(BM_DrawCode);

} // namespace
