// SPDX-FileCopyrightText: 2026 The Devinor developers
// SPDX-License-Identifier: MIT
// Start-up to the first frame and peak memory of the game against a bare Qt window holding
// the same stock controls, measured side by side: each iteration starts one of each, so both
// see the same machine state, and the ratios are what to read.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

struct Startup
{
    double ms = 0;
    double peakKb = 0;
};

Startup Start(const char *probe)
{
    const long long spawnNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::steady_clock::now().time_since_epoch())
                                  .count();
    const std::string command = std::string(probe) + " " + std::to_string(spawnNs);
    Startup result;
    if (FILE *out = popen(command.c_str(), "r")) {
        long long ns = 0;
        long kb = 0;
        if (std::fscanf(out, "%lld %ld", &ns, &kb) == 2) {
            result.ms = static_cast<double>(ns) / 1e6;
            result.peakKb = static_cast<double>(kb);
        }
        pclose(out);
    }
    return result;
}

void BM_StartupSideBySide(benchmark::State &state)
{
    Start(DEVINOR_PROBE); // warm the file cache for both before measuring
    Start(BARE_PROBE);
    Startup game, bare;
    int runs = 0;
    for (auto _ : state) {
        const Startup g = Start(DEVINOR_PROBE);
        const Startup b = Start(BARE_PROBE);
        game.ms += g.ms;
        game.peakKb += g.peakKb;
        bare.ms += b.ms;
        bare.peakKb += b.peakKb;
        ++runs;
        state.SetIterationTime(g.ms / 1e3);
    }
    state.counters["devinor_ms"] = game.ms / runs;
    state.counters["bare_ms"] = bare.ms / runs;
    state.counters["time_ratio"] = game.ms / bare.ms;
    state.counters["devinor_peak_kb"] = game.peakKb / runs;
    state.counters["bare_peak_kb"] = bare.peakKb / runs;
    state.counters["memory_ratio"] = game.peakKb / bare.peakKb;
}
BENCHMARK(BM_StartupSideBySide)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace
