// The shared generator of the list helpers.
#include "core/RandomExtensions.h"

namespace popshop {

engine::RandomGenerator& RandomExtensions::Shared() {
    static engine::RandomGenerator generator;  // seeded from the system's entropy
    return generator;
}

}  // namespace popshop
