// Touch effects at the finger.
#include "shell/presentation/TouchEffectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace popshop {

// Turns each press into an effect under this object. Awake keeps the result of CheckInstance so
// that Update can ignore presses on a duplicate, and Update then needs a camera and a press clear
// of the share button before it spawns anything.
void TouchEffectManager::Awake() { duplicate_ = CheckInstance(); }

engine::Camera* TouchEffectManager::EffectCamera() {
    // Also with a single camera: the touch camera may be the only one on a screen of UI alone,
    // which has no main camera to fall back on.
    engine::Camera* deepest = nullptr;
    // Both comparisons are strict: a camera at exactly -10 is passed over, and of two with equal
    // depth the first listed wins.
    for (engine::Camera* camera : engine::Camera::allCameras())
        if (camera->depth > CameraDepthFloor && (!deepest || camera->depth > deepest->depth)) deepest = camera;
    return deepest ? deepest : engine::Camera::main();
}

bool TouchEffectManager::OverShareButton() const {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // Every hit under the pointer is checked, not just the first, so a share button beneath
    // another object still blocks the effect.
    for (const engine::RaycastResult& hit : events->RaycastAll(engine::Vector2{pointer.x, pointer.y}))
        if (const engine::GameObject* object = hit.object(); object && object->name().find(ShareButtonName) != std::string::npos)
            return true;
    return false;
}

void TouchEffectManager::Update() {
    if (duplicate_ || !engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = EffectCamera();
    if (!camera || OverShareButton()) return;
    engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    // The converted point takes its depth from the camera, so z is set to the effects' own plane.
    world.z = 0.f;
    engine::Object::Instantiate(effectPrefab, world, engine::Quaternion::identity(), &transform());
}

void TouchEffectManager::AllDestroyEffects() {
    const engine::ObjectTemplate* effect = engine::ObjectTemplates::Find(effectPrefab);
    if (!effect) return;
    // Matches children whose name contains the template's name; others stay.
    for (engine::Transform* child : transform().children())
        if (child->gameObject().name().find(effect->name) != std::string::npos) engine::Object::Destroy(child->gameObject());
}

}  // namespace popshop
