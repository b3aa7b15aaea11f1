/*
 * Stores just the local pose and the tree links, and derives world values from them through the
 * parents. Local setters are therefore plain stores with nothing to update below, while world
 * reads cost more the deeper the node sits. A world setter fits the local value to the parent's
 * pose at that moment, so pose the parent first when both change. World is a friend and links and
 * unlinks nodes directly when it creates and destroys objects.
 */
#pragma once
// Position, rotation and scale of a game object relative to its parent, and the tree of objects.
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace pl {

class GameObject;

// Tells whether a delta or an axis is given along the world's axes or the node's own.
enum class Space { World, Self };

class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    // Local pose.
    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
    // Normalized on the way in, as in SetRotation, so that products and inverses built on it stay
    // pure rotations.
    void SetLocalRotation(const Quaternion& q) { localRotation_ = q.normalized(); }
    void SetLocalScale(const Vector3& s) { localScale_ = s; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { localRotation_ = Quaternion::Euler(e); }

    // World pose.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    // The two calls do not affect each other: each converts against the parent alone, not against
    // this node's own pose.
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    // Computed from f alone, so any roll the old rotation had about that direction is not kept.
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }

    // Conversions between this object's space and the world.
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    // Rotation only, so the length is kept; TransformVector applies scale as well. For an
    // unrotated root of scale 2, (1,0,0) stays (1,0,0) here and becomes (2,0,0) there.
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const {
        return Quaternion::Inverse(rotation()) * world;
    }
    Vector3 TransformVector(const Vector3& local) const;
    Vector3 InverseTransformVector(const Vector3& world) const;

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) {
        LookAt(target.position(), worldUp);
    }

    // The tree.
    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world pose is kept, else the local pose is.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // Null for an index out of range, negative ones included.
    Transform* GetChild(int i) const { return (i >= 0 && i < childCount()) ? children_[i] : nullptr; }
    // This is the live list: re-parenting or reordering a child while looping over it changes it,
    // so copy it first in such a loop.
    const std::vector<Transform*>& children() const { return children_; }
    Transform& root();
    bool IsChildOf(const Transform& other) const;  // true for itself too
    // Finds a descendant by a '/'-separated path of names.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // The huge index is clamped to the end of the list by SetSiblingIndex.
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_;
    // Null for a root.
    Transform* parent_ = nullptr;
    // Not owned here. The order is the sibling order, and each child's parent_ points back to this
    // node.
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    // Starts at one, since a zero scale would collapse the whole subtree to a point.
    Vector3 localScale_ = Vector3::one();
};

}  // namespace pl
