// Random numbers on the standard Mersenne Twister; the mapping to ranges is our own so that a seed
// gives the same draws with every standard library.
#include "engine/base/Random.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Uniform integer in [0, span) without modulo bias.
uint64_t Below(std::mt19937_64& engine, uint64_t span) {
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do draw = engine();
    while (draw >= limit);
    return draw % span;
}

// Uniform double in [0, 1) from the top 53 bits.
double UnitDouble(std::mt19937_64& engine) { return static_cast<double>(engine() >> 11) * 0x1.0p-53; }

std::mt19937_64& GlobalEngine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

}  // namespace

RandomGenerator::RandomGenerator() : engine_(std::random_device{}()) {}

RandomGenerator::RandomGenerator(int seed) : engine_(static_cast<uint64_t>(static_cast<uint32_t>(seed))) {}

int RandomGenerator::Next() { return static_cast<int>(Below(engine_, INT_MAX)); }

int RandomGenerator::Next(int maxValue) {
    if (maxValue < 0) throw std::invalid_argument("Random.Next: maxValue is negative");
    return Next(0, maxValue);
}

int RandomGenerator::Next(int minValue, int maxValue) {
    if (minValue > maxValue)
        throw std::invalid_argument("Random.Next: minValue " + std::to_string(minValue) +
                                    " is greater than maxValue " + std::to_string(maxValue));
    if (minValue == maxValue) return minValue;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxValue) - minValue);
    return static_cast<int>(minValue + static_cast<int64_t>(Below(engine_, span)));
}

double RandomGenerator::NextDouble() { return UnitDouble(engine_); }

int Random::Range(int a, int b) {
    if (a == b) return a;
    auto& engine = GlobalEngine();
    if (a < b) {
        const auto span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
        return static_cast<int>(a + static_cast<int64_t>(Below(engine, span)));
    }
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(a) - b);
    return static_cast<int>(a - static_cast<int64_t>(Below(engine, span)));
}

float Random::Range(float a, float b) {
    // Rounding of a + (b - a) may step one ulp past an end; keep the draw inside.
    const float draw = a + (b - a) * value();
    return a <= b ? std::clamp(draw, a, b) : std::clamp(draw, b, a);
}

float Random::value() {
    // 2^24 + 1 equally likely steps so that both 0 and 1 can come out.
    constexpr uint64_t steps = (1u << 24) + 1;
    return static_cast<float>(Below(GlobalEngine(), steps)) / static_cast<float>(1u << 24);
}

void Random::InitState(int seed) { GlobalEngine().seed(static_cast<uint64_t>(static_cast<uint32_t>(seed))); }

}  // namespace engine
