// Tuple: the game's own immutable tuples of 2, 3 or 4 items (Item1..Item4), made with
// Tuple<>::Create and taken apart with Unpack. Equality is item by item; the hash is
// 17, then ×23 + each item's hash (0 for a null item) with 32-bit wrap-around.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace popshop {

template <class... Items>
class Tuple {
    static_assert(sizeof...(Items) >= 2 && sizeof...(Items) <= 4, "a tuple holds 2, 3 or 4 items");

public:
    explicit Tuple(Items... items) : items_(std::move(items)...) {}

    const auto& Item1() const { return std::get<0>(items_); }
    const auto& Item2() const { return std::get<1>(items_); }
    const auto& Item3() const requires(sizeof...(Items) >= 3) { return std::get<2>(items_); }
    const auto& Item4() const requires(sizeof...(Items) >= 4) { return std::get<3>(items_); }

    // Calls the callback with the items in order.
    template <class Callback>
    void Unpack(Callback&& callback) const { std::apply(std::forward<Callback>(callback), items_); }

    friend bool operator==(const Tuple& a, const Tuple& b) { return a.items_ == b.items_; }
    bool Equals(const Tuple& other) const { return *this == other; }

    int GetHashCode() const {
        uint32_t h = 17;
        std::apply([&h](const auto&... item) { ((h = h * 23u + ItemHash(item)), ...); }, items_);
        return static_cast<int>(h);
    }

    std::string ToString() const requires(sizeof...(Items) == 2) {
        std::ostringstream text;
        text << "Tuple(" << Item1() << ", " << Item2() << ")";
        return text.str();
    }

private:
    template <class T>
    static uint32_t ItemHash(const T& item) {
        if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
            if (item == nullptr) return 0;
        } else if constexpr (requires { item == nullptr; }) {
            if (item == nullptr) return 0;
        }
        return static_cast<uint32_t>(std::hash<T>{}(item));
    }

    std::tuple<Items...> items_;
};

// The factory side of the tuples: Tuple<>::Create(a, b) and Tuple<>::Unpack(t, a, b).
template <>
class Tuple<> {
public:
    Tuple() = delete;

    template <class... Items>
    static Tuple<std::decay_t<Items>...> Create(Items&&... items) {
        return Tuple<std::decay_t<Items>...>(std::forward<Items>(items)...);
    }

    // Copies the items into the variables.
    template <class... Items, class... Targets>
    static void Unpack(const Tuple<Items...>& tuple, Targets&... targets) {
        static_assert(sizeof...(Items) == sizeof...(Targets), "one variable per item");
        tuple.Unpack([&targets...](const auto&... items) { ((targets = items), ...); });
    }
};

}  // namespace popshop

template <class... Items>
struct std::hash<popshop::Tuple<Items...>> {
    std::size_t operator()(const popshop::Tuple<Items...>& t) const { return static_cast<std::size_t>(t.GetHashCode()); }
};
