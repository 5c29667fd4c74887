// One plant line of the field: its type, its row of seedlings as laid out in the scene, and
// the sign that shows the line's yield multiplier ("x1" to "x3").
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/TextMesh.h"
#include "field/CornSeedling.h"
#include "core/PlantLineData.h"

namespace popshop {

class PlantLine : public engine::Component {
public:
    static inline const std::string DefaultBoardFormat = "x{0}";

    PlantLineType lineName = PlantLineType::Top;
    std::vector<engine::Handle<CornSeedling>> seedlings;
    engine::Handle<engine::ui::TextMesh> board;
    std::string boardFormat = DefaultBoardFormat;

    PlantLineType LineName() const { return lineName; }
    const std::vector<engine::Handle<CornSeedling>>& Seedlings() const { return seedlings; }

    // The sign shows 1, 2 or 3 for Rank1 to Rank3; std::out_of_range naming "rank" otherwise.
    void SetFieldLevel(CornFieldRank rank);
};

}  // namespace popshop
