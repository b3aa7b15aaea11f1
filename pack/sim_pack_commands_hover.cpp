// A tap on an animal: over a pack member the hover panel of its actions (the grown set or the
// pup's), over a living wild animal the touch actions (attack, surround, lock on).
#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "pack/sim_pack_commands.h"
#include "player/player_controller.h"
#include "wildlife/enemy_aggressive_script.h"

namespace {
// A panel that is switched on under a hidden parent counts as not shown.
bool Shown(const pl::Ref<pl::GameObject>& go) {
    return go && go->activeInHierarchy();
}
void SetShown(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// A panel that has just begun to grow still reads as closed here, which is why HideMateHoverPanel
// also asks the tween for its direction.
bool SimPackCommands::HoverPanelOpen() const {
    return mateHoveScaleScript && mateHoveScaleScript->transform().localScale().x >= 0.5f;
}

void SimPackCommands::ShowTouchActions(pl::Transform* target) {
    SimManager& s = sim();
    if (!target) return;
    // Neither kind of tap is taken while the pounce or boss panel is up.
    if (Shown(s.pouncePanel) || Shown(s.bossUIPanel)) return;
    const std::string& tag = target->gameObject().tag();
    if (tag == "Enemy") {
        // A living wild animal offers the pack's orders against it.
        auto* animal = target->gameObject().GetComponent<EnemyAggressiveScript>();
        if (!animal || animal->dead || !touchActionsPanel) return;
        touchTarget = target;
        touchActionsPanel->gameObject().SetActive(true);
        touchActionsPanel->SetTarget(target);
        return;
    }
    if (tag != "Mate" && tag != "Puppy") return;
    // Recorded even when the hover panel does not open, since HaveMateHold and MateDropPrey work
    // on it.
    touchTarget = target;
    if (s.isCleaning || HoverPanelOpen()) return;
    const bool grown = tag == "Mate";
    SetShown(hover_GrownActions, grown);
    SetShown(hover_BabyActions, !grown);
    DisplayMateHoverActions(&target->gameObject());
}

// All refusals come before the first change, so a tap that is turned down neither seats the member
// nor moves mateTouchIndex.
void SimPackCommands::DisplayMateHoverActions(pl::GameObject* mateObject) {
    SimManager& s = sim();
    auto* member = mateObject ? mateObject->GetComponent<MateBehaviorController>() : nullptr;
    if (!member) return;
    if (s.curPlayer && s.curPlayer->lockedOnEnemy) return;
    if (s.isCleaning || s.isRacing || s.ContestRunning()) return;
    if (s.allGUIObjects && !s.allGUIObjects->activeInHierarchy()) return;
    member->Sit();
    mateTouchIndex = member->mateOrderIndex;
    if (mateHoverScript) mateHoverScript->SetTarget(member->panelFollowTarget.get());
    if (mateHoveScaleScript) mateHoveScaleScript->PlayForward();
    ShowQuestStatus(mateObject);
    // Restarts the countdown: shown at second 0 and again at second 7, the panel closes at 17,
    // where the first call left pending would close it at 10.
    s.CancelInvoke("HideMateHoverPanel");
    s.Invoke("HideMateHoverPanel", kHoverSeconds);
}

// The giver is recorded before the early return, so the quest buttons reach this member even when
// there is no icon to set.
void SimPackCommands::ShowQuestStatus(pl::GameObject* member) {
    curQuestGiver = member;
    const QuestGiver* giver = SimQuests::GiverOf(member);
    if (!questHoverIcon || !giver) return;
    // A giver with no quest set up (a pup's) offers nothing, as an idle one.
    const auto status = giver->isInitialized ? giver->myQuestStatus : QuestGiver::QuestStatus::idle;
    questHoverIcon->SetSpriteName(std::string(QuestGiver::StatusName(status)));
}

void SimPackCommands::HideMateHoverPanel() {
    SimManager& s = sim();
    // Without this, a panel closed by hand would leave its timer running, and that could close the
    // next one too early.
    s.CancelInvoke("HideMateHoverPanel");
    // Played back when open or opening: a closed panel stays closed rather than growing back in reverse.
    pl::TweenScale* scale = mateHoveScaleScript.get();
    if (scale && (HoverPanelOpen() || (scale->isRunning() && scale->isForward()))) scale->PlayReverse();
}

void SimPackCommands::HaveMateHold() {
    SimManager& s = sim();
    MateBehaviorController* carrier = nullptr;
    // The tapped pup is never its own carrier, whatever its level.
    const pl::GameObject* pup = touchTarget ? &touchTarget->gameObject() : nullptr;
    // Walks from the last spot down and stops at the first fit: if spots 2 and 6 both qualify, 6
    // carries.
    for (int k = SimGameState::kMateSpotCount - 1; k >= 0 && !carrier; --k)
        if (s.mateAliveStatus[size_t(k)] && SpotIsGrownFollower(k))
            if (MateBehaviorController* m = s.SpotMember(k); m && &m->gameObject() != pup) carrier = m;
    // The announcement is only for a missing carrier; with a carrier but no touch target nothing
    // is carried, and the panel closes either way.
    if (!carrier)
        s.MakeAnnouncement("No mates available!");
    else if (touchTarget)
        carrier->InitiateCarryPrey(&touchTarget->gameObject());
    HideMateHoverPanel();
}

// Finds carriers by what they hold, not by spot, life or following, so each member whose prey is
// the tapped animal lets go. Any other tag only closes the panel.
void SimPackCommands::MateDropPrey() {
    SimManager& s = sim();
    pl::GameObject* target = touchTarget ? &touchTarget->gameObject() : nullptr;
    if (target && (target->CompareTag("Enemy") || target->CompareTag("Puppy")))
        for (int k = 0; k < SimGameState::kMateSpotCount; ++k)
            if (MateBehaviorController* carrier = s.SpotMember(k);
                carrier && carrier->curPrey.get() == target)
                carrier->ReleasePrey();
    HideMateHoverPanel();
}

// Callers that still need the target must copy it out first, as the attack, surround and lock-on
// orders do.
void SimPackCommands::CloseTouchActions() {
    if (touchActionsPanel) {
        touchActionsPanel->SetTarget(nullptr);
        touchActionsPanel->gameObject().SetActive(false);
    }
    touchTarget = nullptr;
}

void SimPackCommands::AttackTouchTarget() {
    pl::Transform* target = touchTarget.get();
    CloseTouchActions();
    // PackAttack may still refuse, as when the player is a pup; the touch panel is closed by then.
    if (target) PackAttack(target, true);
}

void SimPackCommands::LockOnToTarget() {
    SimManager& s = sim();
    // Copied before the panel closes, because closing clears touchTarget.
    pl::Transform* target = touchTarget.get();
    CloseTouchActions();
    if (target && s.curPlayer) s.curPlayer->LockOnToEnemy(&target->gameObject());
}
