/*
 * Holds the one cache map, built on the first call.
 */
#include "core/LocalCacheManager.h"

namespace popshop {

std::map<std::string, std::any>& LocalCacheManager::Map() {
    static std::map<std::string, std::any> map;
    return map;
}

}  // namespace popshop
