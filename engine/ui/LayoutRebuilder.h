// Runs the automatic layouts: widths for a whole tree first (children report before their
// parents, then parents place children), then heights. Every live layout root is rebuilt once
// a frame (before the first scroll view, raycast or drawing that needs it); a caller that
// has just changed a list can rebuild it at once.
//   LayoutRebuilder::ForceRebuildLayoutImmediate(content);  // sizes are right from here on
#pragma once

namespace engine {
class Component;
}

namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Asks for a rebuild of every layout before the next use, even within this frame.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds every layout root now.
    static void RebuildAll();
    // Rebuilds every layout root unless that already happened in this frame and nothing was
    // marked since.
    static void RebuildIfStale();
    // Rebuilds every layout root when a rebuild was asked for since the last one.
    static void RebuildIfMarked();

    // Layout controllers (groups and fitters) register while enabled.
    static void Register(Component& controller);
    static void Unregister(Component& controller);
};

}  // namespace engine::ui
