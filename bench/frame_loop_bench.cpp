// Placeholder until the frame loop lands: keeps the bench target wired.
#include <benchmark/benchmark.h>

#include "engine/base/Version.h"

static void BM_Version(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::EngineVersion());
}
BENCHMARK(BM_Version);
