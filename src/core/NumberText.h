// Writes floats the way the game's fixed-point number texts show them ("F" and "N" formats):
// at most 7 significant digits, halves rounded away from zero, en-US grouping by three.
#pragma once

#include <string>

namespace popshop {

// `decimals` digits after the point; `grouped` puts "," between groups of three integer digits.
std::string FormatFloatFixed(float value, int decimals, bool grouped);

}  // namespace popshop
