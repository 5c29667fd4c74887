// BoolExtensions: a flag as 1/0 or as +1/-1.
#pragma once

namespace popshop {

class BoolExtensions {
public:
    BoolExtensions() = delete;

    static constexpr int ToInt(bool b) { return b ? 1 : 0; }
    static constexpr int ToIntPlusMinus(bool b) { return b ? 1 : -1; }
};

}  // namespace popshop
