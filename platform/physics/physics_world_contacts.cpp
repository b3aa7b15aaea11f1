// Contacts: which colliders touch after a step, and the enter/stay/exit calls that follow. Calls go
// out after the step from a list made first, so a callback may disable, destroy or move anything.
#include <algorithm>
#include <unordered_map>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_state.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace pl {

using namespace physics_detail;

namespace {

std::uint64_t PairKey(std::uint64_t a, std::uint64_t b) {
    return (std::min(a, b) << 32) | std::max(a, b);
}

bool Involves(std::uint64_t key, std::uint64_t id) {
    return (key >> 32) == id || (key & 0xFFFFFFFFu) == id;
}

btVector3 VelocityOf(const ColliderState& c) {
    return c.body && c.body->body ? c.body->preStepVelocity : btVector3(0, 0, 0);
}

void AddContact(Collision& c, const btVector3& point, const btVector3& normal, float separation,
                float impulse) {
    c.impulse += FromBt(normal * impulse);
    if (c.contactCount >= Collision::kMaxContacts) return;
    c.contactBuffer[static_cast<size_t>(c.contactCount++)] = {FromBt(point), FromBt(normal), separation};
}

}  // namespace

PhysicsWorld::ContactEvent PhysicsWorld::ExitEvent(const PairRecord& p) const {
    ContactEvent e;
    e.phase = Phase::Exit;
    e.trigger = p.trigger;
    e.a = p.a;
    e.b = p.b;
    e.bodyA = p.bodyA;
    e.bodyB = p.bodyB;
    e.forA.collider = p.b;
    e.forB.collider = p.a;
    return e;
}

void PhysicsWorld::GatherContacts() {
    std::vector<ContactEvent> events;
    events.swap(eventPool_);
    events.clear();
    // The pairs touching now, each with both sides' view of the contact.
    struct Now {
        std::uint64_t key;
        ColliderState* a;
        ColliderState* b;
        bool trigger;
        Collision forA, forB;
    };
    std::vector<Now> now;
    std::unordered_map<std::uint64_t, size_t> index;
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* pm = dispatcher_->getManifoldByIndexInternal(m);
        for (int i = 0; i < pm->getNumContacts(); ++i) {
            const btManifoldPoint& pt = pm->getContactPoint(i);
            ColliderState* s0 = StateAt(pm->getBody0(), pt.m_index0);
            ColliderState* s1 = StateAt(pm->getBody1(), pt.m_index1);
            if (!s0 || !s1 || s0 == s1) continue;
            const bool trigger = s0->trigger || s1->trigger;
            if (pt.getDistance() > (trigger ? 0.0f : contactOffset)) continue;
            const std::uint64_t key = PairKey(s0->id, s1->id);
            auto [it, fresh] = index.try_emplace(key, now.size());
            if (fresh) {
                ColliderState* a = s0->id < s1->id ? s0 : s1;
                ColliderState* b = a == s0 ? s1 : s0;
                Now n{key, a, b, trigger, {}, {}};
                n.forA.collider = Ref<Collider>(b->collider);
                n.forB.collider = Ref<Collider>(a->collider);
                n.forA.relativeVelocity = FromBt(VelocityOf(*b) - VelocityOf(*a));
                n.forB.relativeVelocity = -n.forA.relativeVelocity;
                now.push_back(std::move(n));
            }
            if (trigger) continue;
            Now& n = now[it->second];
            // Bullet's normal points from body 1 toward body 0.
            const bool aIs0 = n.a == s0;
            const btVector3 towardA = aIs0 ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB;
            const btVector3& onA = aIs0 ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB();
            const btVector3& onB = aIs0 ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA();
            AddContact(n.forA, onB, towardA, pt.getDistance(), pt.getAppliedImpulse());
            AddContact(n.forB, onA, -towardA, pt.getDistance(), pt.getAppliedImpulse());
        }
    }
    // In key order, so the calls go out in the same order on every run.
    std::vector<size_t> order(now.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::sort(order.begin(), order.end(), [&](size_t x, size_t y) { return now[x].key < now[y].key; });

    // Merge with the pairs of the last step: new ones enter, kept ones stay, missing ones exit.
    std::vector<PairRecord> next;
    next.reserve(now.size());
    size_t i = 0, j = 0;
    while (i < order.size() || j < touching_.size()) {
        if (j < touching_.size() && (i >= order.size() || touching_[j].key < now[order[i]].key)) {
            events.push_back(ExitEvent(touching_[j++]));
            continue;
        }
        Now& n = now[order[i++]];
        Phase phase = Phase::Enter;
        if (j < touching_.size() && touching_[j].key == n.key) {
            // A pair that turned from solid to trigger (or back) is a new kind of contact.
            if (touching_[j].trigger == n.trigger)
                phase = Phase::Stay;
            else
                events.push_back(ExitEvent(touching_[j]));
            ++j;
        }
        PairRecord rec{n.key,
                       Ref<Collider>(n.a->collider),
                       Ref<Collider>(n.b->collider),
                       Ref<Rigidbody>(BodyOf(*n.a)),
                       Ref<Rigidbody>(BodyOf(*n.b)),
                       n.trigger};
        ContactEvent e;
        e.phase = phase;
        e.trigger = n.trigger;
        e.a = rec.a;
        e.b = rec.b;
        e.bodyA = rec.bodyA;
        e.bodyB = rec.bodyB;
        e.forA = std::move(n.forA);
        e.forB = std::move(n.forB);
        events.push_back(std::move(e));
        next.push_back(std::move(rec));
    }
    touching_ = std::move(next);
    Deliver(events);
    events.clear();
    eventPool_.swap(events);
}

void PhysicsWorld::EndPairsOf(const ColliderState& c) {
    std::vector<ContactEvent> events;
    for (const PairRecord& p : touching_)
        if (Involves(p.key, c.id)) events.push_back(ExitEvent(p));
    touching_.erase(std::remove_if(touching_.begin(), touching_.end(),
                                   [&](const PairRecord& p) { return Involves(p.key, c.id); }),
                    touching_.end());
    Deliver(events);
}

void PhysicsWorld::Deliver(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        // Enter and stay only while both are still simulated: an earlier call may have switched one
        // off, and its exit went out then.
        auto live = [&] { return e.a && e.b && (e.phase == Phase::Exit || (e.a->state_ && e.b->state_)); };
        if (!live()) continue;
        DeliverSide(e, *e.a, e.bodyA.get(), *e.b, e.forA);
        if (!live()) continue;
        DeliverSide(e, *e.b, e.bodyB.get(), *e.a, e.forB);
    }
}

void PhysicsWorld::DeliverSide(const ContactEvent& e, Collider& self, Rigidbody* body, Collider& other,
                               const Collision& c) {
    // The collider's own object, and the body's object when the collider sits on a child of it.
    GameObject* receivers[2] = {&self.gameObject(), nullptr};
    if (body && &body->gameObject() != receivers[0]) receivers[1] = &body->gameObject();
    std::vector<Ref<Component>> comps;
    for (GameObject* go : receivers) {
        if (!go || !go->activeInHierarchy() || go->IsDestroyPending()) continue;
        for (const auto& comp : go->components()) comps.emplace_back(comp.get());
    }
    // As the engine does, disabled components hear contacts too; inactive objects do not.
    Collider* const outer = contactSelf_;
    struct Restore {
        Collider*& slot;
        Collider* value;
        ~Restore() { slot = value; }
    } restore{contactSelf_, outer};
    for (const Ref<Component>& r : comps) {
        contactSelf_ = &self;
        Component* comp = r.get();
        if (!comp || comp->IsDestroyPending() || !comp->gameObject().activeInHierarchy()) continue;
        if (e.phase != Phase::Exit && (!self.state_ || !other.state_)) return;
        if (e.trigger) {
            if (e.phase == Phase::Enter)
                comp->OnTriggerEnter(other);
            else if (e.phase == Phase::Stay)
                comp->OnTriggerStay(other);
            else
                comp->OnTriggerExit(other);
        } else {
            if (e.phase == Phase::Enter)
                comp->OnCollisionEnter(c);
            else if (e.phase == Phase::Stay)
                comp->OnCollisionStay(c);
            else
                comp->OnCollisionExit(c);
        }
    }
}

}  // namespace pl
