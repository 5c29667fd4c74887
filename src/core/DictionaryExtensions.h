// DictionaryExtensions: a lookup with a fallback that never adds the key.
#pragma once

namespace popshop {

class DictionaryExtensions {
public:
    DictionaryExtensions() = delete;

    template <class Map, class Key, class Value>
    static typename Map::mapped_type GetOrDefault(const Map& map, const Key& key, const Value& defaultValue) {
        const auto it = map.find(key);
        return it != map.end() ? it->second : typename Map::mapped_type(defaultValue);
    }
};

}  // namespace popshop
