// An icon template: a UI picture of one catalogue sprite, kept in proportion, centred in
// whatever holds it and letting taps through. Flavour, machine and shop-item icons use it.
#pragma once
#include <string>

#include "engine/core/Math.h"

namespace popshop {

void RegisterIconTemplate(const std::string& path, const std::string& sprite, engine::Vector2 size);

}  // namespace popshop
