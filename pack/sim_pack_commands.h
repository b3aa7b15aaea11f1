#pragma once
// The manager's part of commanding pack members: the hover actions on a tapped member, the touch
// actions on a tapped wild animal, the pack attack and its stop, the surround ring and the
// formations. Hover actions and touch actions are in sim_pack_commands_hover.cpp, the fight orders
// and the ring in sim_pack_commands_attack.cpp, formations in sim_pack_commands_formations.cpp.
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/ui/follow_target.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_scale.h"

class MateBehaviorController;

class SimPackCommands : public SimFacet<SimPackCommands> {
public:
    // A member below this level is a pup to the pack's orders: it neither fights nor carries.
    static constexpr int kGrownLevel = 5;
    static constexpr float kHoverSeconds = 10;  // the hover panel closes itself after this
    static constexpr float kRingRadius = 15;

    pl::Ref<pl::Transform> touchTarget;  // what the player tapped last
    int mateTouchIndex = 0;              // mate spot of the tapped member (0..8)
    pl::Ref<pl::GameObject> curQuestGiver;
    pl::Ref<pl::FollowTarget> mateHoverScript;    // keeps the hover panel over the member
    pl::Ref<pl::TweenScale> mateHoveScaleScript;  // the hover panel's scale: open from half size up
    pl::Ref<pl::GameObject> hover_GrownActions;
    pl::Ref<pl::GameObject> hover_BabyActions;
    pl::Ref<pl::Sprite> questHoverIcon;
    pl::Ref<pl::FollowTarget> touchActionsPanel;  // attack, surround and lock on over a tapped animal
    pl::Ref<pl::GameObject> surroundHolder;
    std::vector<pl::Ref<pl::Transform>> surroundSpotTransforms;

    // --- hover and touch actions (sim_pack_commands_hover.cpp) ---
    // A tap on an animal's touch collider.
    void ShowTouchActions(pl::Transform* target);
    void DisplayMateHoverActions(pl::GameObject* mateObject);
    void HideMateHoverPanel();
    // The member whose quest the quest buttons reach; the hover's quest icon names its status.
    void ShowQuestStatus(pl::GameObject* member);
    bool HoverPanelOpen() const;
    void HaveMateHold();
    void MateDropPrey();
    void AttackTouchTarget();
    void SurroundTouchTarget();
    void LockOnToTarget();
    // The touch-actions panel off, its target and the touch target cleared.
    void CloseTouchActions();
    // Every member's follow component learns whether the player runs (a runner's pack keeps up).
    void SetPackRunStatus(bool isRun);
    // True when the player controls a member below level 5.
    bool PlayerIsBaby() const;

    // --- fight orders and the ring (sim_pack_commands_attack.cpp) ---
    void PackAttack(pl::Transform* newTarget, bool forceTargetChange);
    void StopPackAttack();
    // Where ring spot i of n stands round `center` for a player facing `playerYaw` degrees (the
    // height is the caller's).
    static pl::Vector3 RingSpot(const pl::Vector3& center, int i, int n, float playerYaw);
    // The spot's fight component takes the level and the stat levels of pack ID `packId`.
    void UpdateMemberFightStats(int spot, int packId, int level);
    void UpdateMemberStatBoosters(int spot, int packId);

    // --- formations (sim_pack_commands_formations.cpp) ---
    void ActivateFormation(int f);
    void SetFormation1() { ActivateFormation(0); }
    void SetFormation2() { ActivateFormation(1); }
    void SetFormation3() { ActivateFormation(2); }
    void SetFormation4() { ActivateFormation(3); }
    void NoFormation();

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    // Members in spot order that exist, live and pass `keep`.
    template <class Keep>
    std::vector<MateBehaviorController*> Members(Keep keep) const;
    bool SpotIsGrownFollower(int spot) const;
    float RingHeight(const pl::Vector3& target) const;
};
