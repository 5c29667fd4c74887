// Plugs the stream scheduler into the engine runtime: its clock is the runtime's frame time, and
// its three passes run as frame-loop systems (after Update, after LateUpdate, after rendering).
// A runtime that goes away takes its streams with it.
#include <map>
#include <memory>

#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/rx/FrameScheduler.h"

namespace engine::detail {
namespace {

// Lives as long as the runtime's systems do; its end drops every pending frame check.
struct HookToken {
    ~HookToken() { FrameScheduler::Main().Reset(); }
};

std::map<const Runtime*, std::weak_ptr<HookToken>>& Installed() {
    static std::map<const Runtime*, std::weak_ptr<HookToken>> installed;
    return installed;
}

const TimeState* CurrentTime() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->time() : nullptr;
}

}  // namespace

FrameScheduler::Clock EngineFrameClock() {
    return {
        [] {
            auto* t = CurrentTime();
            return t ? t->time : 0.0;
        },
        [] {
            auto* t = CurrentTime();
            return t ? t->unscaledTime : 0.0;
        },
        []() -> std::int64_t {
            auto* t = CurrentTime();
            return t ? t->frameCount : 0;
        },
    };
}

void EnsureEngineHooks() {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return;
    auto& installed = Installed();
    if (!installed[runtime].expired()) return;
    std::erase_if(installed, [](const auto& entry) { return entry.second.expired(); });

    auto token = std::make_shared<HookToken>();
    installed[runtime] = token;
    const struct {
        FramePhase engine;
        StreamPhase stream;
        const char* name;
    } passes[] = {
        {FramePhase::Update, StreamPhase::Update, "streams after Update"},
        {FramePhase::LateUpdate, StreamPhase::LateUpdate, "streams after LateUpdate"},
        {FramePhase::AfterRender, StreamPhase::EndOfFrame, "streams at the end of the frame"},
    };
    for (const auto& pass : passes)
        runtime->AddSystem(pass.engine, pass.name, [token, phase = pass.stream] { FrameScheduler::Main().Run(phase); });
}

}  // namespace engine::detail
