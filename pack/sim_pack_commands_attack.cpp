// The pack's fight orders: every following member at an animal, or back from the fight; and the
// ring of grown followers round a tapped animal, each walking the ring to its own spot.
#include <cmath>

#include "core/sim_manager.h"
#include "pack/mate_aggressive_script.h"
#include "pack/mate_behavior_controller.h"
#include "pack/sim_pack_commands.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "player/player_controller.h"
#include "player/smooth_follow_horizontal.h"

namespace {
// With the ray length of 300 below, the search covers 50 above the target down to 250 under it.
constexpr float kRingRayHeight = 50;  // a ring spot's ground ray starts this far above the target
constexpr float kRingRayLength = 300;
}  // namespace

// Collects the members before any order goes out, so an order that changes a member's state cannot
// upset the walk. `keep` gets a reference and need not test for null. The template is defined in
// this source file, so only code here can use it.
template <class Keep>
std::vector<MateBehaviorController*> SimPackCommands::Members(Keep keep) const {
    const SimManager& s = sim();
    std::vector<MateBehaviorController*> out;
    for (int k = 0; k < SimGameState::kMateSpotCount; ++k) {
        if (!s.mateAliveStatus[size_t(k)]) continue;
        MateBehaviorController* member = s.SpotMember(k);
        if (member && keep(k, *member)) out.push_back(member);
    }
    return out;
}

// Reads the arrays unchecked, so `spot` must be a valid mate spot. It tests neither life nor an
// empty spot; callers do that themselves.
bool SimPackCommands::SpotIsGrownFollower(int spot) const {
    const SimManager& s = sim();
    return s.mateIsFollowing[size_t(spot)] && s.mateCurrentLevel[size_t(spot)] >= kGrownLevel;
}

// The filter is the member's own isFollowing flag, and no level is tested for the members here,
// only for the player.
void SimPackCommands::PackAttack(pl::Transform* newTarget, bool forceTargetChange) {
    if (!newTarget) return;
    SimManager& s = sim();
    // A pup the player plays cannot lead the pack into a fight.
    if (s.curPackIndex != 0 && s.curLevel < kGrownLevel) return;
    // An attack replaces a surround order, so the ring's holder is put away first.
    if (surroundHolder) surroundHolder->SetActive(false);
    for (MateBehaviorController* m : Members([](int, MateBehaviorController& c) { return c.isFollowing; }))
        m->StartFighting(newTarget, forceTargetChange);
}

// The pack ID indexes four arrays, so it is checked before any of them is read.
void SimPackCommands::UpdateMemberStatBoosters(int spot, int packId) {
    SimManager& s = sim();
    MateBehaviorController* member = s.SpotMember(spot);
    if (!member || !member->myAggressiveBehavior || !SimGameState::IsPackId(packId)) return;
    const auto p = size_t(packId);
    member->myAggressiveBehavior->UpdateStatBoosters(
        s.stat_1_EffectIncreaseAmount[p], s.stat_2_EffectIncreaseAmount[p], s.stat_3_EffectIncreaseAmount[p],
        s.stat_4_EffectIncreaseAmount[p]);
}

// An invalid pack ID still sets the level's stats; only the boosters are then left as they were.
void SimPackCommands::UpdateMemberFightStats(int spot, int packId, int level) {
    MateBehaviorController* member = sim().SpotMember(spot);
    if (!member || !member->myAggressiveBehavior) return;
    member->myAggressiveBehavior->UpdateStatsForLevel(level);
    UpdateMemberStatBoosters(spot, packId);
}

void SimPackCommands::StopPackAttack() {
    for (MateBehaviorController* m : Members([](int, MateBehaviorController& c) { return c.isFollowing; }))
        m->StopFighting();
}

// The angle is measured from +z towards +x, and n must be above 0 because it divides the circle.
// With yaw 0 and two members the angles are 90 and 270, so the spots lie at x + 15 and x - 15.
// With four they are 180, 270, 360 and 450: z - 15, x - 15, z + 15, x + 15.
pl::Vector3 SimPackCommands::RingSpot(const pl::Vector3& center, int i, int n, float playerYaw) {
    // One member stands behind the target as the player sees it; two stand at its sides.
    const float offset = n == 2 ? 90.0f : 180.0f;
    const float a = (360.0f / float(n) * float(i) + offset + playerYaw) * pl::Mathf::Deg2Rad;
    return {center.x + kRingRadius * std::sin(a), center.y, center.z + kRingRadius * std::cos(a)};
}

// One ray through the centre serves the whole ring. When it first meets something tagged neither
// Ground nor Wall, or nothing, the target's own height is used.
float SimPackCommands::RingHeight(const pl::Vector3& target) const {
    pl::RaycastHit hit;
    auto& physics = sim().world().Service<pl::PhysicsWorld>();
    if (physics.Raycast(target + pl::Vector3{0, kRingRayHeight, 0}, pl::Vector3::down(), hit, kRingRayLength,
                        std::uint32_t(sim().newMask))) {
        const pl::Collider* c = hit.collider();
        if (c && (c->CompareTag("Ground") || c->CompareTag("Wall"))) return hit.point.y;
    }
    return target.y;
}

void SimPackCommands::SurroundTouchTarget() {
    SimManager& s = sim();
    // Taken before CloseTouchActions, which clears touchTarget.
    pl::Transform* target = touchTarget.get();
    CloseTouchActions();
    if (!target) return;
    const pl::Vector3 center = target->position();
    if (surroundHolder) {
        surroundHolder->SetActive(true);
        surroundHolder->transform().SetPosition(center);
        if (auto* follow = surroundHolder->GetComponent<SmoothFollowHorizontal>()) follow->target = target;
    }
    // Here the manager's arrays decide who follows and who is grown, so pups stay out of the ring.
    std::vector<MateBehaviorController*> ring =
        Members([this](int k, MateBehaviorController&) { return SpotIsGrownFollower(k); });
    // Each ring member needs a marker of its own.
    if (ring.size() > surroundSpotTransforms.size()) ring.resize(surroundSpotTransforms.size());
    const int n = int(ring.size());
    // Also keeps RingSpot from dividing by zero.
    if (n == 0) return;
    const float yaw = s.curPlayer ? s.curPlayer->transform().eulerAngles().y : 0;
    const float height = RingHeight(center);
    // The path grows by one marker each pass, so a member is sent along the spots before its own
    // and ends at its own: the third of three gets spots 0, 1, 2. The markers must therefore be
    // placed in order, each before the call that uses it.
    std::vector<pl::Ref<pl::Transform>> path;
    for (int i = 0; i < n; ++i) {
        pl::Vector3 spot = RingSpot(center, i, n, yaw);
        spot.y = height;
        pl::Transform* marker = surroundSpotTransforms[size_t(i)].get();
        if (!marker) return;
        marker->SetPosition(spot);
        path.emplace_back(marker);
        ring[size_t(i)]->SurroundAnimal(path, target);
    }
}
