// Transform: local and world placement, and the parent/child/sibling structure.
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

namespace engine {

// Keeps local position, rotation and scale as the stored truth and derives world values by walking
// up parent_ when asked. Setters for world values convert into the parent's space and go through
// the local setters, which stamp the change from one shared counter. Those stamps tell the matrix
// cache and outside mirrors when to refresh. The hierarchy is held twice, as parent_ and as the
// ordered sibling list, and the structural methods must keep both in step.
std::uint64_t Transform::NextStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

// Takes the newest stamp on the parent chain. Since one counter serves all transforms, a later
// change to an ancestor outranks older ones: own stamp 7 under a parent stamped 12 gives 12.
std::uint64_t Transform::changeStamp() const {
    std::uint64_t stamp = stamp_;
    for (const Transform* t = parent_; t; t = t->parent_) stamp = std::max(stamp, t->stamp_);
    return stamp;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touch();
}
void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = Quaternion::Normalize(q);
    Touch();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Touch();
}

const Matrix4x4& Transform::localMatrix() const {
    if (localMatrixStamp_ != stamp_) {
        localMatrix_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        localMatrixStamp_ = stamp_;
    }
    return localMatrix_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
}

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
    // For Space::Self the offset is rotated but not scaled, so its length stays in world units.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes; multiplying on the left turns
    // about the world axes.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * rotation());
}

// The result depends on parent_, so SetParent must call this once before changing parent_, to
// leave the old list, and again after, to join the new one.
std::vector<Transform*>& Transform::SiblingList() const {
    return parent_ ? parent_->children_ : gameObject().scene_->roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf counts the object itself, so this one test covers both self-parenting and cycles,
    // which would make the walks up parent_ endless.
    if (parent && parent->IsChildOf(*this))
        throw std::invalid_argument("cannot parent " + gameObject().name() + " under itself or its own child");
    // The world values must be read before parent_ changes, as they are computed through the old
    // parent.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    std::erase(SiblingList(), this);
    parent_ = parent;
    Scene* scene = parent ? parent->gameObject().scene_ : gameObject().scene_;
    Lifecycle::ForEachInTree(gameObject(), [&](GameObject& g) { g.scene_ = scene; });
    SiblingList().push_back(this);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        // Local scale is the old world scale over the new parent's: 2 under a parent of 4 becomes
        // 0.5. An axis where the parent's scale is 0 gets 0 rather than a division by zero.
        auto divide = [](float a, float b) { return b != 0.f ? a / b : 0.f; };
        localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
    }
    // Needed even when the local values are kept, because the new parent alone moves the object;
    // it also covers the direct write to localScale_ above.
    Touch();
    Lifecycle::RefreshActive(gameObject());
    OnTransformParentChanged();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("child index " + std::to_string(index) + " out of range for " + gameObject().name());
    return *children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    // Takes one name per pass: "Panel/Button" finds the child Panel, then looks for Button among
    // its children. The first match in sibling order wins, with no return to a later sibling of
    // the same name. An empty path yields null.
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->children_)
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    auto& siblings = SiblingList();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = SiblingList();
    std::erase(siblings, this);
    // The object is already out of the list, so the index counts the others: in A, B, C, moving A
    // to 1 gives B, A, C, and 5 is clamped to 2, the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    auto& siblings = SiblingList();
    std::erase(siblings, this);
    siblings.push_back(this);
}

void Transform::DetachChildren() {
    // Loops over a copy because SetParent erases the child from children_.
    for (Transform* child : std::vector<Transform*>(children_)) child->SetParent(nullptr, true);
}

}  // namespace engine
