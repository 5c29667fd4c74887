// Base of the game's scene managers: T::Instance() finds the one active T among the loaded
// scenes on first use and remembers it (as a weak handle, so a destroyed manager reads as none
// and the next call searches again). A missing manager logs "<T> is nothing." and throws
// MissingSingletonError rather than handing back a null. Managers that may be created while
// another is registered call CheckInstance first thing and skip their set-up when it is true.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace popshop {

struct MissingSingletonError : std::logic_error {
    using std::logic_error::logic_error;
};

// The type's name as the log shows it ("SoundManager" for popshop::SoundManager).
template <class T>
std::string SingletonTypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    const std::string gamePrefix = "popshop::";
    if (name.rfind(gamePrefix, 0) == 0) name.erase(0, gamePrefix.size());
    return name;
}

template <class T>
class SingletonBehaviour : public engine::Component {
public:
    static T& Instance() {
        if (T* found = Find()) return *found;
        const std::string message = SingletonTypeName<T>() + " is nothing.";
        engine::Log::Error(message);
        throw MissingSingletonError(message);
    }
    static bool ExistsInstance() { return Find() != nullptr; }

protected:
    // True when another T is registered: this component is destroyed and the caller stops.
    bool CheckInstance() {
        T* registered = Find();
        if (registered && registered != static_cast<T*>(this)) {
            engine::Object::Destroy(this);
            return true;
        }
        return false;
    }

    void OnDestroy() override {
        if (instance_.get() == static_cast<T*>(this)) instance_.reset();
    }

private:
    static T* Find() {
        if (T* registered = instance_.get()) return registered;
        instance_ = engine::Object::FindObjectOfType<T>();
        return instance_.get();
    }

    static inline engine::Handle<T> instance_;
};

}  // namespace popshop
