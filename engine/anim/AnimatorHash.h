// Ids of animator parameters and states: a CRC-32 of the name, as a signed int, so ids can be
// computed once and kept in statics ("Base Layer.SoilLight" and "SoilLight" differ).
#pragma once

#include <string_view>

namespace engine {

int AnimatorStringToHash(std::string_view name);

}  // namespace engine
