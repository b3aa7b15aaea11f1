// Formations: each following member takes its point of the chosen formation as its follow point.
#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "pack/mate_follow_behavior.h"
#include "pack/sim_pack_commands.h"
#include "player/player_controller.h"

void SimPackCommands::ActivateFormation(int f) {
    SimManager& s = sim();
    // A saved index from another build, or a fifth button, names no formation.
    if (f < 0 || size_t(f) >= s.flightFormations.size()) return;
    const auto& points = s.flightFormations[size_t(f)].formationPoints;
    for (int k = 0; k < SimGameState::kMateSpotCount; ++k) {
        MateBehaviorController* member = s.SpotMember(k);
        if (!member || !member->myFollowBehavior || size_t(k) >= points.size() || !points[size_t(k)])
            continue;
        MateFollowBehavior& follow = *member->myFollowBehavior;
        // A member at home or dead takes the point for later; only a living follower sets off for it.
        if (s.mateIsFollowing[size_t(k)] && s.mateAliveStatus[size_t(k)] && member->canAct)
            follow.SetFollowPoint(points[size_t(k)].get());
        else
            follow.SetNoFormation(points[size_t(k)].get());
    }
    s.store().SetInt(SaveKey::Global(stems::kFormationIndex), f);
}

void SimPackCommands::NoFormation() {
    SimManager& s = sim();
    if (!s.curPlayer) return;
    for (int k = 0; k < SimGameState::kMateSpotCount; ++k)
        if (MateBehaviorController* member = s.SpotMember(k); member && member->myFollowBehavior)
            member->myFollowBehavior->SetNoFormation(&s.curPlayer->transform());
}
