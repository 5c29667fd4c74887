// Cost of one InfiniteFloat operation: the count-up text runs a lerp and a text form per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/InfiniteFloat.h"

namespace {

using popshop::InfiniteFloat;

// A spread of magnitudes, so that additions take every index branch.
std::vector<InfiniteFloat> Operands() {
    std::vector<InfiniteFloat> v;
    // The first argument runs from 1 to about 87.3 and the second from -4 to 35; i = 6 gives 9.22
    // and 42 % 40 - 4 = -2.
    for (int i = 0; i < 64; ++i) v.emplace_back(1.f + static_cast<float>(i % 997) * 1.37f, (i * 7) % 40 - 4);
    return v;
}

void BM_Add(benchmark::State& state) {
    // Built ahead of the loop, so making the operands is not timed.
    const auto v = Operands();
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index only because there are 64 operands, a power of two. The offset
        // of 17 pairs unlike ones: i = 0 meets 17, second arguments -4 and 35, while i = 1 meets
        // 18, with 3 and 2.
        benchmark::DoNotOptimize(v[i & 63] + v[(i + 17) & 63]);
        ++i;
    }
}
BENCHMARK(BM_Add);

void BM_Multiply(benchmark::State& state) {
    const auto v = Operands();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(v[i & 63] * v[(i + 17) & 63]);
        ++i;
    }
}
BENCHMARK(BM_Multiply);

void BM_Compare(benchmark::State& state) {
    const auto v = Operands();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(v[i & 63] > v[(i + 17) & 63]);
        ++i;
    }
}
BENCHMARK(BM_Compare);

void BM_CompareFloat(benchmark::State& state) {
    const auto v = Operands();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(v[i & 63] > 12345.f);
        ++i;
    }
}
BENCHMARK(BM_CompareFloat);

void BM_Lerp(benchmark::State& state) {
    const InfiniteFloat a(1.5f, 6), b(2.5f, 9);
    float t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(InfiniteFloat::Lerp(a, b, t));
        // The test comes before the addition, so t can pass 1 by less than one step before it
        // restarts at 0.
        t = t >= 1 ? 0 : t + 0.01f;
    }
}
BENCHMARK(BM_Lerp);

void BM_ToString(benchmark::State& state) {
    const auto v = Operands();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(v[i & 63].ToString());
        ++i;
    }
}
BENCHMARK(BM_ToString);

void BM_ToChineseNumerals(benchmark::State& state) {
    const auto v = Operands();
    std::size_t i = 0;
    for (auto _ : state) {
        // Walks the same operands as BM_ToString, so the two timings compare directly.
        benchmark::DoNotOptimize(v[i & 63].ToChineseNumerals());
        ++i;
    }
}
BENCHMARK(BM_ToChineseNumerals);

}  // namespace
