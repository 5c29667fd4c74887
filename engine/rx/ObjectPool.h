// A pool of scene objects of one component type, for things made and dropped often (flying corn,
// effects). Rent hands out a pooled instance, activated, or a new one from CreateInstance; Return
// deactivates an instance and keeps it for the next Rent; Clear destroys what the pool holds.
// Instances destroyed by someone else while pooled (a scene unload) are skipped, never handed out.
#pragma once

#include <cstddef>
#include <deque>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

template <class T>
class ObjectPool {
public:
    virtual ~ObjectPool() = default;
    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T& Rent() {
        while (!pooled_.empty()) {
            T* instance = pooled_.front().get();
            pooled_.pop_front();
            if (!instance || instance->IsDestroying() || instance->gameObject().IsDestroying()) continue;
            OnBeforeRent(*instance);
            return *instance;
        }
        T& instance = CreateInstance();
        OnBeforeRent(instance);
        return instance;
    }

    void Return(T& instance) {
        OnBeforeReturn(instance);
        pooled_.push_back(Handle<T>(instance));
    }

    // Destroys every pooled instance (rented ones are the renter's).
    void Clear() {
        while (!pooled_.empty()) {
            T* instance = pooled_.front().get();
            pooled_.pop_front();
            if (instance) OnClear(*instance);
        }
    }

    // Pooled instances still alive.
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& h : pooled_)
            if (h) ++n;
        return n;
    }

protected:
    virtual T& CreateInstance() = 0;
    virtual void OnBeforeRent(T& instance) { instance.gameObject().SetActive(true); }
    virtual void OnBeforeReturn(T& instance) { instance.gameObject().SetActive(false); }
    virtual void OnClear(T& instance) { Object::Destroy(instance.gameObject()); }

private:
    std::deque<Handle<T>> pooled_;
};

}  // namespace engine
