// The process-wide table of scene builders by name, behind SceneManager::RegisterScene.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/SceneManager.h"

namespace engine {

class SceneRegistry {
public:
    static void Register(std::string name, SceneBuilder builder);
    static void Unregister(std::string_view name);
    // The builder, or null. The pointer is good until the table next changes.
    static const SceneBuilder* Find(std::string_view name);
};

}  // namespace engine
