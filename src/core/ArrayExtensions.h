// ArrayExtensions: one random item of a fixed array (a std::array, a C array or a vector), drawn
// from the engine's global generator or from a given generator object.
#pragma once

#include <cstddef>
#include <iterator>
#include <stdexcept>

#include "core/ListExtensions.h"
#include "engine/base/Random.h"

namespace popshop {

class ArrayExtensions {
public:
    ArrayExtensions() = delete;

    template <class Array>
    static const auto& RandomChoose(const Array& array) {
        const int length = Length(array);
        return array[static_cast<std::size_t>(engine::Random::Range(0, length))];
    }

    template <class Array, RandomSource R>
    static const auto& RandomChoose(const Array& array, R& random) {
        const int length = Length(array);
        return array[static_cast<std::size_t>(random.Next(length))];
    }

private:
    // The array's length; an empty array is an out-of-range error for a choice.
    template <class Array>
    static int Length(const Array& array) {
        const auto n = static_cast<int>(std::size(array));
        if (n == 0) throw std::out_of_range("RandomChoose: the array is empty");
        return n;
    }
};

}  // namespace popshop
