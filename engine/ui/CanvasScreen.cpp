// Canvas screen size: a stored size or a provider.
#include "engine/ui/CanvasScreen.h"

namespace engine::ui {

namespace {
struct ScreenState {
    Vector2 size{540.f, 960.f};
    std::function<Vector2()> provider;
};
ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

Vector2 CanvasScreen::size() { return State().provider ? State().provider() : State().size; }
void CanvasScreen::SetSize(Vector2 pixels) {
    State().provider = nullptr;
    State().size = pixels;
}
void CanvasScreen::SetSizeProvider(std::function<Vector2()> provider) { State().provider = std::move(provider); }

}  // namespace engine::ui
