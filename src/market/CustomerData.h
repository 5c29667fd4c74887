// The customer looks a scene can give its walkers: ordinary and special ones, drawn at random.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
struct ObjectTemplate;
}

namespace popshop {

class CustomerData : public engine::Component {
public:
    std::vector<const engine::ObjectTemplate*> normalCustomerList;
    std::vector<const engine::ObjectTemplate*> specialCustomerList;

    // A look chosen uniformly; null when the list is empty.
    const engine::ObjectTemplate* ChooseNormalPrefab() const { return Choose(normalCustomerList); }
    const engine::ObjectTemplate* ChooseSpecialPrefab() const { return Choose(specialCustomerList); }

private:
    static const engine::ObjectTemplate* Choose(const std::vector<const engine::ObjectTemplate*>& list);
};

}  // namespace popshop
