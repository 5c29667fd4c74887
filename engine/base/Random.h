// Random numbers: the engine's global generator (integer and float ranges, a value in [0, 1];
// tests seed it) and generator objects with their own seed (Next, Next(a, b), NextDouble).
// The global generator belongs to the main thread.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A seeded pseudo-random generator object. Same seed, same sequence.
class RandomGenerator {
public:
    RandomGenerator();  // seeded from the operating system's entropy
    explicit RandomGenerator(int seed);

    int Next();                            // [0, INT_MAX)
    int Next(int maxValue);                // [0, maxValue); a negative maximum is an argument error
    int Next(int minValue, int maxValue);  // [min, max); min > max is an argument error
    double NextDouble();                   // [0, 1)

private:
    std::mt19937_64 engine_;
};

// The engine's global generator.
class Random {
public:
    // [a, b) for a < b; a when a == b; (b, a] when a > b.
    static int Range(int a, int b);
    // Both ends included.
    static float Range(float a, float b);
    // [0, 1], both ends included.
    static float value();
    static void InitState(int seed);
};

}  // namespace engine
