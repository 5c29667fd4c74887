// Which road a recipe travels from the list or the bulk-order dialog through the detail, the pan
// and the result: ordinary cooking, or one item of a bulk order. Kept in the scene-parameter cache
// under "ProductViewType".
#pragma once

namespace popshop {

enum class ProductViewType : int {
    Default = 1,
    BulkOrder = 2,
};

}  // namespace popshop
