#pragma once
// Trigger pairs need to know only whether the shapes overlap, not how deep: the dispatcher answers
// them with an overlap test of its own instead of Bullet's narrow phase, which would run its full
// penetration solver on every body standing in a trigger box. It tests them where Bullet would, in
// the step's collision pass, so enter, stay and exit come at the same step as before. Pairs with a
// shape that is not convex (a trigger on a terrain) still go to Bullet. Internal to the physics
// module.
#include <vector>

#include "platform/physics/physics_state.h"

namespace pl::physics_detail {

struct TriggerOverlap {
    ColliderState* a = nullptr;
    ColliderState* b = nullptr;
};

class TriggerAwareDispatcher : public btCollisionDispatcher {
public:
    explicit TriggerAwareDispatcher(btCollisionConfiguration* config);

    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;

    // The trigger pairs the last collision pass found overlapping, in the broadphase's pair order.
    const std::vector<TriggerOverlap>& overlaps() const { return overlaps_; }

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    // False when the pair is not ours to answer (no trigger in it, or a shape that is not convex).
    bool AnswerTriggerPair(btCollisionObject& o0, btCollisionObject& o1);

    std::vector<TriggerOverlap> overlaps_;
};

}  // namespace pl::physics_detail
