// A hidden component that tells streams when their owner goes: it runs its watchers when its game
// object is destroyed, and when a watched component is destroyed on its own (noticed in the
// end-of-frame stream pass, before the deferred destroys). AddTo(component), TakeUntilDestroy and
// OnDestroyAsObservable use it; game code does not need to.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/rx/Disposable.h"

namespace engine {

class DestroyTrigger final : public Component {
public:
    ~DestroyTrigger() override;

    // Runs `onDestroy` once when `owner` (or its game object) is destroyed; at once when it already
    // is. The handle drops the watch.
    static Disposable Watch(Component& owner, std::function<void()> onDestroy);

protected:
    void OnDestroy() override;

private:
    struct Watcher {
        std::uint64_t id;
        Handle<Component> owner;
        std::function<void()> onDestroy;
    };

    static DestroyTrigger& On(GameObject& object);
    void CheckOwners();
    void FireAll();

    std::vector<Watcher> watchers_;
    std::uint64_t lastId_ = 0;
    Disposable ownerCheck_;
};

}  // namespace engine
