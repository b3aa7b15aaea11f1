#pragma once
// The manager's part of combat against wild animals: the current combat target, whether the
// latest attack on the player was dodged, and whom a wild animal turns on when it goes for the
// player's side.
#include "core/sim_facet.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class SimBattle : public SimFacet<SimBattle> {
public:
    // Family members below this level are left alone by wild animals.
    static constexpr int kTargetableMateLevel = 5;

    bool didPlayerDodge = false;  // the current attack was dodged; read by the attackers' hit checks
    pl::Ref<pl::Transform> curTarget;

    // The player, or the nearest following, living family member of level 5 or more that is
    // strictly nearer to `position`. None only when there is no player.
    pl::Transform* GetClosestPackMember(const pl::Vector3& position);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
