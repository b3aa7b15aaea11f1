// Contacts: which colliders touch after a step, and the enter/stay/exit calls that follow. Calls go
// out after the step from a list made first, so a callback may disable, destroy or move anything.
#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_state.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/trigger_overlaps.h"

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

namespace {

// Takes a pooled buffer for the length of one pass and gives it back emptied but with its memory, so
// that the steady state allocates nothing; a nested pass finds the pool empty and makes its own.
template <class T>
struct Pooled {
    std::vector<T>& pool;
    std::vector<T> items;
    explicit Pooled(std::vector<T>& p) : pool(p) {
        items.swap(pool);
        items.clear();
    }
    ~Pooled() {
        items.clear();
        if (items.capacity() >= pool.capacity()) items.swap(pool);
    }
};

}  // namespace

void PhysicsWorld::AddTouch(std::vector<Touch>& now, ColliderState& s0, ColliderState& s1) const {
    Touch& n = now.emplace_back();
    n.key = PairKey(s0.id, s1.id);
    n.a = s0.id < s1.id ? &s0 : &s1;
    n.b = n.a == &s0 ? &s1 : &s0;
    n.trigger = s0.trigger || s1.trigger;
    if (n.trigger) return;  // a trigger call carries only the other collider
    n.forA.collider = Ref<Collider>(n.b->collider);
    n.forB.collider = Ref<Collider>(n.a->collider);
    n.forA.relativeVelocity = FromBt(VelocityOf(*n.b) - VelocityOf(*n.a));
    n.forB.relativeVelocity = -n.forA.relativeVelocity;
}

// The pairs Bullet's manifolds show touching, in manifold order, with their contact points.
void PhysicsWorld::CollectManifoldTouches(std::vector<Touch>& now) {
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
            // The points of one manifold are nearly always of one pair; pairs seen apart are merged
            // once sorted.
            if (now.empty() || now.back().key != key) AddTouch(now, *s0, *s1);
            Touch& n = now.back();
            if (n.trigger) continue;
            // Bullet's normal points from body 1 toward body 0.
            const bool aIs0 = n.a == s0;
            const btVector3 towardA = aIs0 ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB;
            const btVector3& onA = aIs0 ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB();
            const btVector3& onB = aIs0 ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA();
            AddContact(n.forA, onB, towardA, pt.getDistance(), pt.getAppliedImpulse());
            AddContact(n.forB, onA, -towardA, pt.getDistance(), pt.getAppliedImpulse());
        }
    }
}

// Sorts the touches by pair key, folding the entries of one pair into its first in the order seen.
void PhysicsWorld::MergeTouches(std::vector<Touch>& now) {
    Pooled<std::pair<std::uint64_t, std::uint32_t>> order(orderPool_);
    for (size_t k = 0; k < now.size(); ++k)
        order.items.emplace_back(now[k].key, static_cast<std::uint32_t>(k));
    if (std::is_sorted(order.items.begin(), order.items.end()) &&
        std::adjacent_find(order.items.begin(), order.items.end(), [](const auto& x, const auto& y) {
            return x.first == y.first;
        }) == order.items.end())
        return;
    std::sort(order.items.begin(), order.items.end());
    std::vector<Touch> merged;
    merged.reserve(now.size());
    for (const auto& [key, k] : order.items) {
        Touch& n = now[k];
        if (merged.empty() || merged.back().key != key) {
            merged.push_back(std::move(n));
            continue;
        }
        Touch& into = merged.back();
        for (const ContactPoint& c : n.forA.contacts())
            if (into.forA.contactCount < Collision::kMaxContacts)
                into.forA.contactBuffer[static_cast<size_t>(into.forA.contactCount++)] = c;
        for (const ContactPoint& c : n.forB.contacts())
            if (into.forB.contactCount < Collision::kMaxContacts)
                into.forB.contactBuffer[static_cast<size_t>(into.forB.contactCount++)] = c;
        into.forA.impulse += n.forA.impulse;
        into.forB.impulse += n.forB.impulse;
    }
    now.swap(merged);
}

void PhysicsWorld::GatherContacts() {
    Pooled<ContactEvent> events(eventPool_);
    Pooled<Touch> now(touchPool_);
    Pooled<PairRecord> next(nextPool_);
    CollectManifoldTouches(now.items);
    for (const TriggerOverlap& o : static_cast<const TriggerAwareDispatcher&>(*dispatcher_).overlaps())
        AddTouch(now.items, *o.a, *o.b);
    MergeTouches(now.items);

    // Merge with the pairs of the last step: new ones enter, kept ones stay, missing ones exit. In
    // key order, so the calls go out in the same order on every run.
    auto exit = [&](const PairRecord& p) { events.items.push_back({Phase::Exit, p, nullptr}); };
    size_t i = 0, j = 0;
    while (i < now.items.size() || j < touching_.size()) {
        if (j < touching_.size() && (i >= now.items.size() || touching_[j].key < now.items[i].key)) {
            exit(touching_[j++]);
            continue;
        }
        const Touch& n = now.items[i++];
        Phase phase = Phase::Enter;
        if (j < touching_.size() && touching_[j].key == n.key) {
            // A pair that turned from solid to trigger (or back) is a new kind of contact.
            if (touching_[j].trigger == n.trigger)
                phase = Phase::Stay;
            else
                exit(touching_[j]);
            ++j;
        }
        const PairRecord rec{n.key, n.a->collider, n.b->collider, BodyOf(*n.a), BodyOf(*n.b), n.trigger};
        events.items.push_back({phase, rec, n.trigger ? nullptr : &n});
        next.items.push_back(rec);
    }
    touching_.swap(next.items);
    Deliver(events.items);
}

void PhysicsWorld::EndPairsOf(const ColliderState& c) {
    std::vector<ContactEvent> events;
    for (const PairRecord& p : touching_)
        if (Involves(p.key, c.id)) events.push_back({Phase::Exit, p, nullptr});
    if (events.empty()) return;
    DropPairsOf(c.id);
    Deliver(events);
}

void PhysicsWorld::DropPairsOf(std::uint64_t id) {
    touching_.erase(std::remove_if(touching_.begin(), touching_.end(),
                                   [&](const PairRecord& p) { return Involves(p.key, id); }),
                    touching_.end());
}

void PhysicsWorld::Deliver(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        // Enter and stay only while both are still simulated: an earlier call may have switched one
        // off, and its exit went out then.
        const PairRecord& p = e.pair;
        auto live = [&] { return e.phase == Phase::Exit || (p.a->state_ && p.b->state_); };
        if (!live()) continue;
        DeliverSide(e, *p.a, p.bodyA, *p.b, e.touch ? &e.touch->forA : nullptr);
        if (!live()) continue;
        DeliverSide(e, *p.b, p.bodyB, *p.a, e.touch ? &e.touch->forB : nullptr);
    }
}

void PhysicsWorld::DeliverSide(const ContactEvent& e, Collider& self, Rigidbody* body, Collider& other,
                               const Collision* c) {
    // The collider's own object, and the body's object when the collider sits on a child of it.
    GameObject* receivers[2] = {&self.gameObject(), nullptr};
    if (body && &body->gameObject() != receivers[0]) receivers[1] = &body->gameObject();
    // A list made first: a callback may add components. None is freed before the frame ends.
    Pooled<Component*> comps(receiverPool_);
    for (GameObject* go : receivers) {
        if (!go || !go->activeInHierarchy() || go->IsDestroyPending()) continue;
        for (const auto& comp : go->components()) comps.items.push_back(comp.get());
    }
    // The exit of a solid pair carries only the other collider.
    Collision exitView;
    if (!e.pair.trigger && !c) {
        exitView.collider = Ref<Collider>(&other);
        c = &exitView;
    }
    // As the engine does, disabled components hear contacts too; inactive objects do not.
    Collider* const outer = contactSelf_;
    struct Restore {
        Collider*& slot;
        Collider* value;
        ~Restore() { slot = value; }
    } restore{contactSelf_, outer};
    for (Component* comp : comps.items) {
        contactSelf_ = &self;
        if (comp->IsDestroyPending() || !comp->gameObject().activeInHierarchy()) continue;
        if (e.phase != Phase::Exit && (!self.state_ || !other.state_)) return;
        if (e.pair.trigger) {
            if (e.phase == Phase::Enter)
                comp->OnTriggerEnter(other);
            else if (e.phase == Phase::Stay)
                comp->OnTriggerStay(other);
            else
                comp->OnTriggerExit(other);
        } else {
            if (e.phase == Phase::Enter)
                comp->OnCollisionEnter(*c);
            else if (e.phase == Phase::Stay)
                comp->OnCollisionStay(*c);
            else
                comp->OnCollisionExit(*c);
        }
    }
}

}  // namespace pl
