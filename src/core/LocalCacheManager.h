// The scene-parameter cache: a process-wide map from a text tag to a value of any type, used to
// hand input and callbacks to dialog scenes (the opener saves, the dialog loads and removes).
// Never written to storage. A stored null is an entry: Exists is true and loading it as a
// nullable type (callback, pointer, shared_ptr, optional) gives null. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace popshop {

// Loading a stored null as a type that cannot be null.
struct NullReferenceError : std::logic_error {
    using std::logic_error::logic_error;
};
// Loading a value as another type than it was stored with.
struct InvalidCastError : std::logic_error {
    using std::logic_error::logic_error;
};
// Loading a tag that was never saved (or was removed).
struct MissingKeyError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

namespace detail {
template <class T>
struct IsNullable : std::is_pointer<T> {};
template <class T>
struct IsNullable<std::function<T>> : std::true_type {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};
}  // namespace detail

class LocalCacheManager {
public:
    template <class T>
    static void Save(const std::string& tag, T value) {
        Map()[tag] = std::any(std::move(value));
    }
    static void Save(const std::string& tag, std::nullptr_t) { Map()[tag] = std::any(); }

    template <class T>
    static T Load(const std::string& tag) {
        auto found = Map().find(tag);
        if (found == Map().end()) throw MissingKeyError("The given key '" + tag + "' was not present in the cache.");
        if (!found->second.has_value()) {
            if constexpr (detail::IsNullable<T>::value) return T{};
            else throw NullReferenceError("The value under '" + tag + "' is null.");
        }
        if (const T* value = std::any_cast<T>(&found->second)) return *value;
        throw InvalidCastError("The value under '" + tag + "' is not of the requested type.");
    }
    template <class T>
    static T Load(const std::string& tag, T defaultValue) {
        return Exists(tag) ? Load<T>(tag) : std::move(defaultValue);
    }

    static bool Exists(const std::string& tag) { return Map().count(tag) != 0; }
    static bool Remove(const std::string& tag) { return Map().erase(tag) != 0; }
    // Forgets the action stored under `tag` and then runs it, when there is one (a dialog's
    // callback, run once).
    static void RunAndRemove(const std::string& tag) {
        auto callback = Load<std::function<void()>>(tag, {});
        Remove(tag);
        if (callback) callback();
    }
    static void Clear() { Map().clear(); }

private:
    static std::map<std::string, std::any>& Map();
};

}  // namespace popshop
