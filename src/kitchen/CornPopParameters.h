// The two timing tables of the kernels, indexed by a kernel's slot 0..99: grow units until it pops,
// and grow units a popped kernel may add before it burns. A play deals the first cornSpawnCount
// slots out in a fresh random order.
#pragma once

#include <array>

namespace popshop {

class CornPopParameters {
public:
    CornPopParameters() = delete;

    static constexpr int Length = 100;
    // Rises steeply, then flattens towards 20.9.
    static const std::array<float, Length> CornPopTimeArray;
    // 6.0 down to 3.0 over the first slots, then 3.0.
    static const std::array<float, Length> CornBurntTimeArray;
};

}  // namespace popshop
