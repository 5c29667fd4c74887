// Per-frame spin.
#include "shell/presentation/Rotate.h"

#include "engine/core/Transform.h"

namespace popshop {

void Rotate::Update() { transform().Rotate({0.f, 0.f, -static_cast<float>(speed)}); }

}  // namespace popshop
