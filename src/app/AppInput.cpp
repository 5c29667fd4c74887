// App input: picks the source and runs the input system on it.
#include "AppInput.h"

#include "engine/input/SdlInputSource.h"
#include "engine/render/SdlRenderBackend.h"

namespace popshop {

namespace {
std::unique_ptr<engine::InputSource> MakeSource(engine::render::SdlRenderBackend& backend,
                                                std::optional<InputScript>& script) {
    // No script leaves the window as the source. Otherwise the script is moved out of the caller's
    // optional, so it must not be read again afterwards.
    if (!script) return std::make_unique<engine::SdlInputSource>(backend);
    return std::make_unique<ScriptPlayer>(std::move(*script), FrameSize{backend.frameWidth(), backend.frameHeight()});
}
}  // namespace

AppInput::AppInput(engine::render::SdlRenderBackend& backend, std::optional<InputScript> script)
    : player_(nullptr), source_(MakeSource(backend, script)), system_(*source_) {
    // Null for a window source, which is how scriptFailed() knows there is no replay to ask.
    player_ = dynamic_cast<ScriptPlayer*>(source_.get());
}

}  // namespace popshop
