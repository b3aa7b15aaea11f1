/*
 * Tells whether the player is playing a pup, passes the player's running on to the pack, and binds
 * the facet's fields and methods to string names on SimManager's type. The two small methods read
 * the shared state through sim(). A handler bound here can also be called by its name: the hover
 * panel's timer is set and cancelled by the string "HideMateHoverPanel", so that spelling must
 * match in both places.
 */
#include "pack/sim_pack_commands.h"

#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "pack/mate_follow_behavior.h"

// Pack index 0 is exempt whatever its level: index 0 at level 1 gives false, index 3 at level 4
// gives true, index 3 at level 5 false.
bool SimPackCommands::PlayerIsBaby() const {
    const SimManager& s = sim();
    return s.curPackIndex != 0 && s.curLevel < kGrownLevel;
}

// Dead members and those at home are told too; only an empty spot or a missing follow component is
// skipped.
void SimPackCommands::SetPackRunStatus(bool isRun) {
    SimManager& s = sim();
    for (int k = 0; k < SimGameState::kMateSpotCount; ++k)
        if (MateBehaviorController* m = s.SpotMember(k); m && m->myFollowBehavior)
            m->myFollowBehavior->SetPlayRunStatus(isRun);
}

void SimPackCommands::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("touchTarget", &SimPackCommands::touchTarget);
    t.Field("mateTouchIndex", &SimPackCommands::mateTouchIndex);
    t.Field("curQuestGiver", &SimPackCommands::curQuestGiver);
    t.Field("mateHoverScript", &SimPackCommands::mateHoverScript);
    t.Field("mateHoveScaleScript", &SimPackCommands::mateHoveScaleScript);
    t.Field("hover_GrownActions", &SimPackCommands::hover_GrownActions);
    t.Field("hover_BabyActions", &SimPackCommands::hover_BabyActions);
    t.Field("questHoverIcon", &SimPackCommands::questHoverIcon);
    t.Field("touchActionsPanel", &SimPackCommands::touchActionsPanel);
    t.Field("surroundHolder", &SimPackCommands::surroundHolder);
    t.Field("surroundSpotTransforms", &SimPackCommands::surroundSpotTransforms);
    t.Method("HideMateHoverPanel", &SimPackCommands::HideMateHoverPanel);
    t.Method("HaveMateHold", &SimPackCommands::HaveMateHold);
    t.Method("MateDropPrey", &SimPackCommands::MateDropPrey);
    t.Method("AttackTouchTarget", &SimPackCommands::AttackTouchTarget);
    t.Method("SurroundTouchTarget", &SimPackCommands::SurroundTouchTarget);
    t.Method("LockOnToTarget", &SimPackCommands::LockOnToTarget);
    t.Method("StopPackAttack", &SimPackCommands::StopPackAttack);
    t.Method("SetFormation1", &SimPackCommands::SetFormation1);
    t.Method("SetFormation2", &SimPackCommands::SetFormation2);
    t.Method("SetFormation3", &SimPackCommands::SetFormation3);
    t.Method("SetFormation4", &SimPackCommands::SetFormation4);
    t.Method("NoFormation", &SimPackCommands::NoFormation);
}
