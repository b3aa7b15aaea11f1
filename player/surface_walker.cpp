/*
 * Gives derived controllers a ground probe and the alignment that follows it. ProbeGround stores
 * the surface normal, then AlignToSurface eases myNormal toward it and turns the body. The new
 * myNormal aims the next probe, so Start has to seed it from the transform.
 */
#include "player/surface_walker.h"

#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"

void SurfaceWalker::Start() {
    body_ = GetComponent<pl::Rigidbody>();
    if (body_) body_->constraints |= pl::RigidbodyConstraints::FreezeRotation;
    // How far the box's base lies below the origin: height 2 with centre 0.5 gives 0.5.
    if (const auto* box = GetComponent<pl::BoxCollider>()) distGround = box->size.y / 2 - box->center.y;
    myNormal = transform().up();
}

bool SurfaceWalker::SolidRay(const pl::Vector3& origin, const pl::Vector3& direction, float range,
                             pl::RaycastHit& hit) {
    return world().Service<pl::PhysicsWorld>().Raycast(
        origin, direction, hit, range, pl::kDefaultRaycastLayers, pl::QueryTriggerInteraction::Ignore);
}

void SurfaceWalker::ProbeGround() {
    pl::RaycastHit hit;
    if (SolidRay(transform().position(), -myNormal, jumpRange / 2, hit)) {
        const pl::GameObject* ground = hit.gameObject();
        isGrounded = hit.distance <= distGround + deltaGround && ground && ground->layer() == groundLayer;
        surfaceNormal = hit.normal;
    } else {
        isGrounded = false;
        surfaceNormal = pl::Vector3::up();
    }
}

void SurfaceWalker::AlignToSurface(float dt) {
    myNormal = pl::Vector3::Lerp(myNormal, surfaceNormal, lerpSpeed * dt).normalized();
    const pl::Vector3 forward = pl::Vector3::ProjectOnPlane(transform().forward(), myNormal);
    // A heading parallel to the new up projects to almost nothing, so the old rotation stays.
    if (forward.sqrMagnitude() > 1e-8f)
        transform().SetRotation(pl::Quaternion::LookRotation(forward, myNormal));
}
