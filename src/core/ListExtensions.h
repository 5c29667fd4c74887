// ListExtensions: random choice from lists (uniform, n distinct, by weight), shuffling and the
// head/back/tail helpers. Without a generator argument the shared generator is used.
//
// Weighted items are pointer-like (raw or shared pointers to ChooseData records), so that "none"
// is a null item as callers expect.
#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/RandomExtensions.h"
#include "engine/base/Random.h"

namespace popshop {

// A generator object: a uniform int below n and a uniform double in [0, 1).
template <class R>
concept RandomSource = requires(R& r, int n) {
    { r.Next(n) } -> std::convertible_to<int>;
    { r.NextDouble() } -> std::convertible_to<double>;
};

// A pointer-like item of a weighted list: p->ratio is its weight, P{} is none.
template <class P>
concept ChooseDataPointer = requires(const P& p) {
    { p->ratio } -> std::convertible_to<float>;
    P{};
};

class ListExtensions {
public:
    ListExtensions() = delete;

    // The item at a uniform index; an empty list is an out-of-range error.
    template <class T, RandomSource R>
    static const T& RandomChoose(const std::vector<T>& list, R& random) {
        if (list.empty()) throw std::out_of_range("RandomChoose: the list is empty");
        return list[static_cast<std::size_t>(random.Next(Count(list)))];
    }
    template <class T>
    static const T& RandomChoose(const std::vector<T>& list) {
        return RandomChoose(list, RandomExtensions::Shared());
    }

    // count distinct positions in the order drawn; fewer items than count gives them all in order.
    template <class T, RandomSource R>
    static std::vector<T> RandomChoose(const std::vector<T>& list, int count, R& random) {
        if (count <= 0) return {};
        std::vector<T> rest = list;
        if (Count(list) < count) return rest;
        std::vector<T> result;
        result.reserve(static_cast<std::size_t>(count));
        for (int n = 0; n < count; ++n) {
            const auto i = static_cast<std::size_t>(random.Next(Count(rest)));
            result.push_back(rest[i]);
            RemoveFirstEqual(rest, i);
        }
        return result;
    }
    template <class T>
    static std::vector<T> RandomChoose(const std::vector<T>& list, int count) {
        return RandomChoose(list, count, RandomExtensions::Shared());
    }

    // Item i with probability ratio[i] / total; none only when no weight is positive.
    template <ChooseDataPointer P, RandomSource R>
    static P RandomChooseRatio(const std::vector<P>& items, R& random) {
        float total = 0;
        for (const P& item : items) total += item->ratio;
        const float threshold = total * static_cast<float>(random.NextDouble());
        float sum = 0;
        for (const P& item : items) {
            sum += item->ratio;
            if (threshold < sum) return item;
        }
        // Float sums can fall a hair short of the threshold drawn from them: the last item that
        // has any weight takes the remainder.
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if ((*it)->ratio > 0) return *it;
        return P{};
    }
    template <ChooseDataPointer P>
    static P RandomChooseRatio(const std::vector<P>& items) {
        return RandomChooseRatio(items, RandomExtensions::Shared());
    }

    // count items drawn by weight without putting one back; fewer items than count gives the list.
    template <ChooseDataPointer P, RandomSource R>
    static std::vector<P> RandomChooseRatio(const std::vector<P>& list, int count, R& random) {
        if (Count(list) < count) return list;
        std::vector<P> result;
        if (count <= 0) return result;
        std::vector<P> rest = list;
        for (int n = 0; n < count; ++n) {
            P chosen = RandomChooseRatio(rest, random);
            for (auto it = rest.begin(); it != rest.end(); ++it) {
                if (*it == chosen) {
                    rest.erase(it);
                    break;
                }
            }
            result.push_back(std::move(chosen));
        }
        return result;
    }
    template <ChooseDataPointer P>
    static std::vector<P> RandomChooseRatio(const std::vector<P>& list, int count) {
        return RandomChooseRatio(list, count, RandomExtensions::Shared());
    }

    // Fisher–Yates from the end, in place; a list of 0 or 1 items draws nothing.
    template <class T, RandomSource R>
    static std::vector<T>& Shuffle(std::vector<T>& list, R& random) {
        int i = Count(list);
        while (i > 1) {
            const int j = random.Next(i);
            --i;
            std::swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(i)]);
        }
        return list;
    }
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        return Shuffle(list, RandomExtensions::Shared());
    }

    template <class T>
    static const T& Head(const std::vector<T>& list) { return list.at(0); }
    template <class T>
    static const T& Front(const std::vector<T>& list) { return list.at(0); }
    template <class T>
    static const T& Back(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Back: the list is empty");
        return list.back();
    }
    template <class T>
    static std::vector<T> Tail(const std::vector<T>& list) {
        if (list.size() <= 1) return {};
        return std::vector<T>(list.begin() + 1, list.end());
    }
    template <class T>
    static bool Empty(const std::vector<T>& list) { return list.empty(); }

private:
    template <class T>
    static int Count(const std::vector<T>& list) { return static_cast<int>(list.size()); }

    // Removes the first item equal to rest[i] (rest[i] itself when items cannot be compared).
    template <class T>
    static void RemoveFirstEqual(std::vector<T>& rest, std::size_t i) {
        if constexpr (std::equality_comparable<T>) {
            for (std::size_t k = 0; k < rest.size(); ++k) {
                if (rest[k] == rest[i]) {
                    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(k));
                    return;
                }
            }
        } else {
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
};

}  // namespace popshop
