// Drawing a customer look.
#include "market/CustomerData.h"

#include "core/ListExtensions.h"

namespace popshop {

const engine::ObjectTemplate* CustomerData::Choose(const std::vector<const engine::ObjectTemplate*>& list) {
    return list.empty() ? nullptr : ListExtensions::RandomChoose(list);
}

}  // namespace popshop
