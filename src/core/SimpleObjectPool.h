// SimpleObjectPool: a pool of clones of one object template under one parent. Renting takes a
// returned clone (shown again) or makes a new one; returning hides the clone for the next rent.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"

namespace popshop {

template <class T>
class SimpleObjectPool {
public:
    SimpleObjectPool(const engine::ObjectTemplate& prefab, engine::Transform* parentTransform)
        : prefab_(prefab), parentTransform_(parentTransform) {}

    // A clone of the template under the parent; its root must carry a T.
    T& CreateInstance() {
        engine::GameObject& clone = engine::Object::Instantiate(prefab_, parentTransform_.get());
        T* component = clone.GetComponent<T>();
        if (!component) {
            engine::Object::DestroyImmediate(&clone);
            throw std::logic_error("SimpleObjectPool: template " + prefab_.path + " has no component of the pooled type");
        }
        return *component;
    }

    T& Rent() {
        while (!pool_.empty()) {
            engine::Handle<T> pooled = pool_.front();
            pool_.pop_front();
            if (!pooled) continue;  // destroyed while it waited
            pooled->gameObject().SetActive(true);
            return *pooled;
        }
        return CreateInstance();
    }

    void Return(T& instance) {
        instance.gameObject().SetActive(false);
        pool_.push_back(engine::Handle<T>(instance));
    }

    // Destroys every clone waiting in the pool.
    void Clear() {
        for (const engine::Handle<T>& pooled : pool_)
            if (pooled) engine::Object::Destroy(&pooled->gameObject());
        pool_.clear();
    }

    int Count() const { return static_cast<int>(pool_.size()); }

    const engine::ObjectTemplate& prefab() const { return prefab_; }
    engine::Transform* parentTransform() const { return parentTransform_.get(); }

private:
    engine::ObjectTemplate prefab_;
    engine::Handle<engine::Transform> parentTransform_;
    std::deque<engine::Handle<T>> pool_;
};

}  // namespace popshop
