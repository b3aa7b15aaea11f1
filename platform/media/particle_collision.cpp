/*
 * Gathers the objects a live effect reaches and tells them in a second pass, so receivers cannot
 * disturb the gathering. Update runs the timer, one overlap query and a list without duplicates,
 * then hands each target to SendParticleCollision, which passes the effect's object to the
 * target's components. The timer stands still while no particles are alive.
 */
#include "platform/media/particle_collision.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/media/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace pl {

void SendParticleCollision(GameObject& effect, GameObject& target) {
    if (!target.activeInHierarchy()) return;
    // A list first: a receiver may add, remove or deactivate anything.
    std::vector<Ref<Component>> comps;
    for (const auto& c : target.components()) comps.emplace_back(c.get());
    for (const Ref<Component>& r : comps) {
        Component* c = r.get();
        // Checked again at each step, since an earlier receiver may have destroyed this component
        // or deactivated its object.
        if (c && !c->IsDestroyPending() && c->gameObject().activeInHierarchy())
            c->OnParticleCollision(effect);
    }
}

void ParticleCollision::Update() {
    const ParticleSystem* particles = GetComponent<ParticleSystem>();
    if (!particles || particles->particleCount() == 0) return;
    sinceReport_ += world().time().deltaTime();
    // The first report goes out at once. Later ones wait, and time past the interval is dropped:
    // with 0.2 s frames, an interval of 0.5 reports after 0.6 s.
    if (reported_ && sinceReport_ < reportInterval) return;
    sinceReport_ = 0;
    reported_ = true;
    const Vector3 at = transform().TransformPoint(center);
    const auto hits = world().Service<PhysicsWorld>().OverlapSphere(
        at, radius, static_cast<std::uint32_t>(collidesWith),
        collidesWithTriggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore);
    std::vector<Ref<GameObject>> told;
    auto tell = [&](GameObject* go) {
        if (!go || go == &gameObject()) return;
        if (std::any_of(told.begin(), told.end(), [&](const Ref<GameObject>& t) { return t.get() == go; }))
            return;
        told.emplace_back(go);
    };
    for (Collider* c : hits) {
        tell(&c->gameObject());
        if (Rigidbody* body = c->attachedRigidbody()) tell(&body->gameObject());
    }
    ++reportCount_;
    for (const Ref<GameObject>& go : told)
        if (go) SendParticleCollision(gameObject(), *go);
}

}  // namespace pl
