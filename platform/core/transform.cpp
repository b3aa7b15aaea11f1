/*
 * Works out world poses on request from the local position, rotation and scale of each node, going
 * up the parent chain for each query. No world value is cached, so a change to a parent shows in
 * its descendants at the next read. World setters go the other way: they convert the given value
 * into the current parent's space and store the result as local. Re-parenting and reordering edit
 * the parent pointer and the children list so that both directions of the tree agree.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace pl {

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    // Renormalized at each level so that rounding error does not grow along a deep chain.
    return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation, so below a rotated node with unequal scale it
    // only approximates the real world scale. Parent (2,1,1) and child (3,1,1) give (6,1,1)
    // however the child is turned.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

namespace {
Vector3 SafeDivide(const Vector3& v, const Vector3& s) {
    // A zero divisor gives 0 instead of infinity or NaN. What lay along a flattened axis is lost,
    // so converting there and back does not restore it.
    auto d = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}
}  // namespace

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

void Transform::SetRotation(const Quaternion& q) {
    // Solves parent * local = q for local, which is why the inverse stands on the left.
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q.normalized();
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotate, then move; InverseTransformPoint undoes these in the reverse order. With
    // scale 2, no rotation and local position (1,0,0), the point (3,0,0) becomes (7,0,0) in the
    // parent's space.
    Vector3 p = localRotation_ * Vector3::Scale(local, localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return SafeDivide(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(const Vector3& local) const {
    // As in TransformPoint but without the local position, since an offset between two points does
    // not move.
    Vector3 v = localRotation_ * Vector3::Scale(local, localScale_);
    return parent_ ? parent_->TransformVector(v) : v;
}

Vector3 Transform::InverseTransformVector(const Vector3& world) const {
    Vector3 v = parent_ ? parent_->InverseTransformVector(world) : world;
    return SafeDivide(Quaternion::Inverse(localRotation_) * v, localScale_);
}

void Transform::Translate(const Vector3& delta, Space space) {
    // A Self delta is turned but not scaled, so a delta of length 1 moves one world unit at any
    // scale.
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& e, Space space) {
    Quaternion q = Quaternion::Euler(e);
    // Multiplying on the right turns about the node's own axes and needs no parent. Multiplying on
    // the left turns about world axes, so it has to go through the world rotation.
    if (space == Space::Self)
        localRotation_ = (localRotation_ * q).normalized();
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    if (space == Space::Self)
        localRotation_ = (localRotation_ * Quaternion::AngleAxis(degrees, axis)).normalized();
    else
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 d = worldPoint - position();
    // Within about 1e-6 units there is no usable direction, and the rotation stays as it is.
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A parent inside our own subtree would make a loop.
    if (newParent && newParent->IsChildOf(*this)) return;
    // Read before parent_ changes, because these getters go through the parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // Undoes the new parent's scale: world scale 6 under a parent of scale 2 gives local scale
        // 3.
        localScale_ = parent_ ? SafeDivide(ws, parent_->lossyScale()) : ws;
    }
    owner_->OnParentChanged();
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

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    // Takes one name per turn. Empty parts are skipped, so "a//b/" reads as "a/b", and an empty
    // path returns this node.
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) continue;
        const Transform* next = nullptr;
        // The first child of that name is taken without backtracking: if it lacks the rest of the
        // path, a later sibling of the same name is not tried.
        for (Transform* c : cur->children_)
            if (c->owner_->name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after the removal, so the index counts places among the other siblings. Moving A to
    // 2 in [A,B,C] leaves [B,C] and then gives [B,C,A].
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

}  // namespace pl
