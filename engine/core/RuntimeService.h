// One instance of an engine service (the physics world, the animator driver, the audio player)
// per runtime. The service is made on first use and owned by the runtime through the frame
// systems it installs, so it goes away with the runtime and a later runtime gets a fresh one.
//   struct MyService { explicit MyService(Runtime&); static void Install(std::shared_ptr<MyService>); };
//   MyService& s = RuntimeService<MyService>::Get();
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Runtime.h"

namespace engine {

template <class T>
class RuntimeService {
public:
    static T& Get() { return *Shared(); }

    // The service of the current runtime, made and installed when there is none yet.
    static std::shared_ptr<T> Shared() {
        Runtime& runtime = Runtime::Current();
        std::weak_ptr<T>& slot = Slots()[&runtime];
        if (auto existing = slot.lock()) return existing;
        auto made = std::make_shared<T>(runtime);
        slot = made;
        T::Install(made);  // hands ownership to the runtime's frame systems
        return made;
    }

    // The service if the current runtime has one; never makes one.
    static std::shared_ptr<T> Existing() {
        Runtime* runtime = Runtime::TryCurrent();
        if (!runtime) return nullptr;
        auto it = Slots().find(runtime);
        return it == Slots().end() ? nullptr : it->second.lock();
    }

private:
    static std::unordered_map<Runtime*, std::weak_ptr<T>>& Slots() {
        static std::unordered_map<Runtime*, std::weak_ptr<T>> slots;
        return slots;
    }
};

}  // namespace engine
