// The shared generator of the list helpers.
#include "core/RandomExtensions.h"

namespace popshop {

namespace {
engine::RandomGenerator& Generator() {
    static engine::RandomGenerator generator;  // seeded from the system's entropy
    return generator;
}
}  // namespace

engine::RandomGenerator& RandomExtensions::Shared() { return Generator(); }

void RandomExtensions::Seed(int seed) { Generator() = engine::RandomGenerator(seed); }

}  // namespace popshop
