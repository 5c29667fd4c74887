// Placement of a game object: parent, ordered children, local position / rotation / scale and
// the world values derived from the parent chain. Every game object has exactly one.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale, read through the parents' scales (exact without rotated non-uniform scales).
    Vector3 lossyScale() const;

    // Grows whenever the world placement may have changed: a local position, rotation or scale
    // set here or on a parent, or a new parent. Mirrors of the placement (physics bodies, their
    // shapes) compare it with the value they last saw instead of reading the placement again.
    std::uint64_t changeStamp() const;

    // The local position, rotation and scale as one matrix, worked out again only after one of
    // them changes (drawing and hit tests read it for every object every frame).
    const Matrix4x4& localMatrix() const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    void Translate(Vector3 offset, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);

    Transform* parent() const { return parent_; }
    // Keeps the world placement when asked (the default), else the local values. A null parent
    // makes the object a root of its scene. A parent in another scene moves it to that scene.
    // Parenting under itself or its own descendant is refused with std::invalid_argument.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    bool IsChildOf(const Transform& other) const;  // true for itself too

    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range for an index outside [0, childCount).
    Transform& GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or by a path of names ("Panel/Button"); null when none.
    Transform* Find(std::string_view nameOrPath) const;

    // Position among the siblings (or among the scene's roots for a root object).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

protected:
    // Called after the parent has changed (for rect layouts and the like).
    virtual void OnTransformParentChanged() {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Scene;
    friend class Runtime;
    std::vector<Transform*>& SiblingList() const;
    static std::uint64_t NextStamp();
    void Touch() { stamp_ = NextStamp(); }

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t stamp_ = NextStamp();  // when this transform's own values last changed
    mutable Matrix4x4 localMatrix_;
    mutable std::uint64_t localMatrixStamp_ = 0;  // the stamp localMatrix_ was made at; stamps start at 1
};

}  // namespace engine
