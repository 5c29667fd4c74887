// Draws one screen-space canvas into the renderer's draw list: its graphics in hierarchy order
// (children over parents), images as simple, nine-sliced or filled quads, raw images with their
// uv rectangle, texts as their rasterised pictures, clipped by masks, and the tutorial cut-out
// (a backdrop with a sprite-shaped hole). Canvas units map to target pixels by the canvas's
// screen (origin bottom-left, y up) scaled to the target (y down).
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"

namespace engine::ui {

class Canvas;

void DrawCanvas(Canvas& canvas, render::DrawList& list, const OverlayContext& context);

}  // namespace engine::ui
