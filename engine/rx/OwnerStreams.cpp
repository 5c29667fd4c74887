// Streams tied to an owner's life. Each owner gets one engine destroy listener, which runs the
// owner's current watches; dropping a watch takes it off the owner's list, so an owner that lives
// long while many short subscriptions come and go keeps no trace of them.
#include "engine/rx/OwnerStreams.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/rx/StreamErrors.h"

namespace engine {
namespace detail {
namespace {

struct WatchList {
    std::vector<std::pair<std::uint64_t, std::function<void()>>> watches;
    std::uint64_t lastId = 0;
};

// Ids are unique for the whole process, so a key never names two objects.
std::uint64_t Key(ObjectId id) { return (std::uint64_t{id.index} << 32) | id.generation; }

std::unordered_map<std::uint64_t, std::shared_ptr<WatchList>>& Lists() {
    static std::unordered_map<std::uint64_t, std::shared_ptr<WatchList>> lists;
    return lists;
}

void RunWatches(std::uint64_t key) {
    auto it = Lists().find(key);
    if (it == Lists().end()) return;
    std::shared_ptr<WatchList> list = std::move(it->second);
    Lists().erase(it);
    for (auto& [id, onDestroy] : list->watches) Guarded("destroy notice", onDestroy);
}

}  // namespace

Disposable WatchDestroy(Object& owner, std::function<void()> onDestroy) {
    if (owner.IsDestroying()) {
        Guarded("destroy notice", onDestroy);
        return Disposable();
    }
    const std::uint64_t key = Key(owner.instanceId());
    auto& list = Lists()[key];
    if (!list) {
        list = std::make_shared<WatchList>();
        owner.AddDestroyListener([key] { RunWatches(key); });
    }
    const std::uint64_t id = ++list->lastId;
    list->watches.emplace_back(id, std::move(onDestroy));
    return Disposable::Create([key, id] {
        auto it = Lists().find(key);
        if (it != Lists().end()) std::erase_if(it->second->watches, [id](const auto& w) { return w.first == id; });
    });
}

void DisposeWithOwner(Object& owner, Disposable d) {
    WatchDestroy(owner, [d] { d.Dispose(); });
}

}  // namespace detail

namespace rx {

Observable<Unit> OnDestroyAsObservable(Object& owner) {
    return Observable<Unit>([owner = Handle<Object>(owner)](const Observer<Unit>& down) {
        auto notify = [down] {
            down.OnNext(Unit{});
            down.OnCompleted();
        };
        Object* o = owner.get();
        if (!o) {
            notify();
            return Disposable();
        }
        return detail::WatchDestroy(*o, notify);
    });
}

}  // namespace rx
}  // namespace engine
