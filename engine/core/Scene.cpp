// Scene: its roots and making objects in it.
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (Transform* t : roots_) roots.push_back(&t->gameObject());
    return roots;
}

GameObject& Scene::CreateObject(std::string name) { return GameObject::CreateIn(*this, std::move(name), nullptr); }

}  // namespace engine
