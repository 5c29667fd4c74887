// Sprites by resource path ("UI/Common/ButtonGreen"): a PNG at that path under the resource root
// wins; otherwise the art catalogue's recipe is drawn into a texture the first time the path is
// asked for. Loaded sprites are cached until Clear() or a change of resource root.
// A missing sprite is none; LoadOrPlaceholder gives the engine's question-mark placeholder
// instead (the picture a failed image load leaves) and logs the path once.
#pragma once

#include <string_view>

#include "engine/render/ArtCatalogue.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteLibrary {
public:
    // Throws ResourcePathError for a path that may not be used (see Resources).
    static SpritePtr Load(std::string_view path);
    static SpritePtr LoadOrPlaceholder(std::string_view path);
    // A white card with a red question mark, 64 x 64 pixels.
    static SpritePtr Placeholder();
    static const render::ArtCatalogue& catalogue();
    // Forgets every loaded sprite and reads the catalogue again on the next load.
    static void Clear();
};

}  // namespace engine
