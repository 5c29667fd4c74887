/*
 * Writes a line's multiplier sign, checking the rank first, so a bad one throws even without a
 * sign; 2 gives "x3".
 */
#include "field/PlantLine.h"

#include <stdexcept>
#include <string>

#include "engine/base/CompositeFormat.h"

namespace popshop {

void PlantLine::SetFieldLevel(CornFieldRank rank) {
    const int value = static_cast<int>(rank);
    if (value < 0 || value > 2) throw std::out_of_range("rank: " + std::to_string(value) + " is not a field rank");
    if (auto* sign = board.get()) sign->text = engine::Format(boardFormat, value + 1);
}

}  // namespace popshop
