// The app's input: the window's mouse, touch and keys, or, with --script, the replayed script in
// their place (so a replay is not disturbed by a stray mouse). Made after the runtime and the
// renderer, dropped before them.
#pragma once

#include <memory>
#include <optional>

#include "engine/input/InputSource.h"
#include "engine/input/InputSystem.h"
#include "replay/InputScript.h"
#include "replay/ScriptPlayer.h"

namespace engine::render {
class SdlRenderBackend;
}

namespace popshop {

class AppInput {
public:
    AppInput(engine::render::SdlRenderBackend& backend, std::optional<InputScript> script);
    // A screenshot the script asked for was not written.
    bool scriptFailed() const { return player_ && player_->failed(); }

private:
    ScriptPlayer* player_ = nullptr;  // the source, when it is a script
    std::unique_ptr<engine::InputSource> source_;
    engine::InputSystem system_;
};

}  // namespace popshop
