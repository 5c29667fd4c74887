// The process-wide preference store behind PlayerPrefs.
#include "engine/platform/PlayerPrefs.h"

#include <utility>

namespace engine {
namespace {

// One shared pointer, created on first use, holds the store behind all the static calls, and Use
// swaps it while handing the old one back to the caller.
std::shared_ptr<PreferenceStore>& Current() {
    static std::shared_ptr<PreferenceStore> store = std::make_shared<PreferenceStore>();
    return store;
}

}  // namespace

PreferenceStore& PlayerPrefs::Store() { return *Current(); }

std::shared_ptr<PreferenceStore> PlayerPrefs::Use(std::shared_ptr<PreferenceStore> store) {
    if (!store) store = std::make_shared<PreferenceStore>();
    return std::exchange(Current(), std::move(store));
}

}  // namespace engine
