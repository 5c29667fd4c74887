// RandomExtensions: float draws from a generator object, and the one shared generator that list
// helpers use when the caller brings none.
#pragma once

#include "engine/base/Random.h"

namespace popshop {

class RandomExtensions {
public:
    RandomExtensions() = delete;

    // The generator's uniform double in [0, 1) as a float.
    static float NextFloat(engine::RandomGenerator& random) { return static_cast<float>(random.NextDouble()); }

    // Seeded once, on first use: draws made close together do not repeat each other.
    static engine::RandomGenerator& Shared();
    // Starts the shared generator again from a seed, so that a run can be repeated.
    static void Seed(int seed);
};

}  // namespace popshop
