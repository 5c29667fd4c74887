// Base of the publisher's singleton components: Instance() is the held one, else the first T in
// the loaded scenes, else a new object named after T with a T on it, kept across scene loads.
// The pointer is good for this frame; the instance itself is held as a weak handle.
#pragma once

#include "core/SingletonBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace popshop {

template <class T>
class QuenlorSingleBehaviour : public engine::Component {
public:
    static T& Instance() {
        if (T* held = instance_.get()) return *held;
        if (T* found = engine::Object::FindObjectOfType<T>()) {
            instance_ = found;
            return *found;
        }
        engine::GameObject& object = engine::GameObject::Create(SingletonTypeName<T>());
        engine::Object::DontDestroyOnLoad(object);
        T& made = object.AddComponent<T>();
        instance_ = &made;
        return made;
    }
    static bool ExistsInstance() { return instance_.get() || engine::Object::FindObjectOfType<T>(); }

private:
    static inline engine::Handle<T> instance_;
};

}  // namespace popshop
