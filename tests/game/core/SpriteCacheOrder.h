// Test support: the engine's list of released textures must outlive the sprite cache, whose
// textures are released at exit. Releasing one texture before the cache is first touched makes
// the list first, so it is destroyed last.
#pragma once

#include "engine/render/Texture2D.h"

namespace popshop {

inline void ReleaseListBeforeSpriteCache() { engine::Texture2D(1, 1); }

}  // namespace popshop
