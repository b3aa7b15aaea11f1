// The care poses of a member: being cleaned, fed a treat, played with, snuggled and wrestled.
#include <algorithm>

#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "pack/mate_follow_behavior.h"
#include "pack/mate_idle_behavior.h"
#include "platform/core/world.h"
#include "platform/ui/tween_system.h"

namespace {
// Also the base that SetNewCleanLevel adds to, so level 0 looks the same as the start of the
// cleaning.
constexpr float kDirtStart = 0.4f;  // the dirt shown when cleaning begins
constexpr float kCleanSteps = 5;    // a clean level of 5 shows no dirt at all
constexpr float kCarePause = 60;    // a cleaning or a feeding holds the member this long at most
constexpr float kShortPause = 2;
constexpr float kBarkAfterClean = 1;
constexpr float kTreatWalkSpeed = 5;  // units per second, within the bounds below
constexpr float kTreatWalkMin = 0.5f, kTreatWalkMax = 2;
constexpr float kTreatEatSeconds = 3;
constexpr float kWrestleMove = 0.5f;
constexpr float kWrestleSeconds = 3;
constexpr float kWrestleMin = 2, kWrestleMax = 8;
const std::string kCutoff = "_Cutoff";
}  // namespace

void MateBehaviorController::StartCleaning() {
    // Sets a list of exactly two materials, the body first and the dirt second. Starting again
    // therefore does not stack a second overlay, and CleaningEnded can rely on the order.
    if (myRenderer) {
        pl::Material* body = myRenderer->material();
        myRenderer->SetMaterials({body, dirtyMaterial.get()});
    }
    // An earlier cleaning leaves the cutoff at its last level, so it is put back to the starting
    // dirt.
    if (dirtyMaterial) dirtyMaterial->SetFloat(kCutoff, kDirtStart);
    Sit();
    PauseIdle(kCarePause);
}

void MateBehaviorController::SetNewCleanLevel(float cleanAmount) {
    // Level 0 gives 0.4, level 2 gives 0.8 and level 5 gives 1.4. The result is not clamped.
    if (dirtyMaterial) dirtyMaterial->SetFloat(kCutoff, cleanAmount / kCleanSteps + kDirtStart);
}

// Barks twice, at once through the trigger and a second later through the Bark command. The
// two-second pause outlasts both.
void MateBehaviorController::GetCleaned() {
    if (!canAct) return;
    SetAnimTrigger("bark");
    Invoke("Bark", kBarkAfterClean);
    PauseIdle(kShortPause);
}

void MateBehaviorController::CleaningEnded() {
    // Does nothing when no overlay is on. The count check also makes sure that there is a front
    // material to keep, which is the body.
    if (myRenderer && myRenderer->materialCount() > 1)
        myRenderer->SetMaterials({myRenderer->materials.front()});
}

void MateBehaviorController::StartFeeding() {
    // Sitting first schedules the usual return to idle: a fed member gets up after 10 s.
    Sit();
    PauseIdle(kCarePause);
    // Lets Nibble run each frame, but that also needs a treat from FollowTreat.
    isFeeding = true;
    SetAnimBool("isFeeding", true);
}

// Only remembers the treat; null clears it and ends the nibbling. EatTreat does not set curTreat,
// so DestroyTreat removes the treat last given here.
void MateBehaviorController::FollowTreat(pl::GameObject* newTreat) {
    curTreat = newTreat ? &newTreat->transform() : nullptr;
}

pl::Vector3 MateBehaviorController::TreatStopPoint(const pl::Vector3& treat) const {
    // With a multiplier of 1 a grown member stops 1 unit short and one tagged "Puppy" 0.5,
    // measured back along its present forward direction.
    const float reach = interactDistanceMultiplier * (gameObject().CompareTag("Puppy") ? 0.5f : 1.0f);
    pl::Vector3 stop = treat - transform().forward() * reach;
    // Keeps the member's own height, so a treat held up or lying low does not lift or sink it.
    stop.y = transform().position().y;
    return stop;
}

// Starts a chain: the walk ends in EatTheTreat, which schedules DestroyTreat, which frees the
// member again. Clearing canAct makes a second call during the chain return at the guard.
void MateBehaviorController::EatTreat(pl::GameObject* newTreat, bool /*destroyTreat*/) {
    if (isRacing || !canAct) return;
    if (!newTreat) return;
    SetIdleOn(false);
    SetFollowOn(false);
    const pl::Vector3 treat = newTreat->transform().position();
    if (myLookAt) myLookAt->target = &newTreat->transform();
    SetLookAtOn(true);
    SetPhysics(false);
    // At 1 unit the 0.2 s is raised to 0.5, 5 units take 1 s, and at 20 units the 4 s is cut to 2,
    // so a far treat is reached faster than the walking speed.
    const float seconds = std::clamp(pl::Vector3::Distance(transform().position(), treat) / kTreatWalkSpeed,
                                     kTreatWalkMin, kTreatWalkMax);
    world()
        .Service<pl::TweenSystem>()
        .Move(gameObject(), TreatStopPoint(treat), seconds)
        .OnCompleteCall(*this, "EatTheTreat");
    SetAnimBool("isMoving", true);
    canAct = false;
    isFollowing = false;
    // Stops Nibble, which would otherwise set off bites and barks during the walk.
    isFeeding = false;
    SetAnimBool("isFeeding", false);
}

void MateBehaviorController::EatTheTreat() {
    // Prey still being carried is let go before the eating animation starts.
    if (carryingPrey) ReleasePrey();
    SetLookAtOn(false);
    SetAnimTrigger("eat");
    Invoke("DestroyTreat", kTreatEatSeconds);
}

void MateBehaviorController::DestroyTreat() {
    // The treat may have been cleared or never set; the member is freed all the same.
    if (curTreat) world().Destroy(curTreat->gameObject());
    // Given back before Idle, so that Idle finds a member that can act.
    canAct = true;
    Idle();
}

void MateBehaviorController::Play() {
    if (!canAct) return;
    SetAnimTrigger("play");
    PauseIdle(kShortPause);
}

// Leaves canAct alone, unlike Wrestle, so other commands are still accepted meanwhile. Without a
// player it plays the animation and skips the turn.
void MateBehaviorController::Snuggle(pl::Transform* playerTransform) {
    if (!canAct) return;
    if (playerTransform) Face(playerTransform->position());
    SetAnimTrigger("snuggle");
}

pl::Vector3 MateBehaviorController::WrestlePoint(const pl::Vector3& player) const {
    const float height = panelFollowTarget ? panelFollowTarget->localPosition().y : 0;
    // With a multiplier of 1, a height of 2 gives 3 units, 0.5 gives 1.5 raised to 2, and 10 gives
    // 11 cut to 8. A missing panel target counts as height 0 and gives 2.
    const float reach = std::clamp(height * interactDistanceMultiplier + 1, kWrestleMin, kWrestleMax);
    pl::Vector3 toward = transform().position() - player;
    if (toward.sqrMagnitude() < 1e-8f) toward = transform().forward();  // standing on the player
    return player + toward.normalized() * reach;
}

void MateBehaviorController::Wrestle(pl::Transform* playerTransform) {
    if (!canAct) return;
    canAct = false;
    SetAnimTrigger("wrestle");
    if (playerTransform)
        world().Service<pl::TweenSystem>().Move(gameObject(), WrestlePoint(playerTransform->position()),
                                                kWrestleMove);
    SetPhysics(false);
    // The tween's goal lies on the line between the two, so this heading stays right while the
    // member moves.
    if (playerTransform) Face(playerTransform->position());
    // Three seconds outlast the half-second move, so physics returns only after the tween is done.
    Invoke("FinishedWrestling", kWrestleSeconds);
}

void MateBehaviorController::FinishedWrestling() {
    SetPhysics(true);
    canAct = true;
}

// EatTheTreat, DestroyTreat and FinishedWrestling are called by these names from the tween and the
// timers above, so the strings must match.
void MateBehaviorController::RegisterCare(pl::TypeBuilder<MateBehaviorController>& t) {
    t.Method("StartCleaning", &MateBehaviorController::StartCleaning);
    t.Method("SetNewCleanLevel", &MateBehaviorController::SetNewCleanLevel);
    t.Method("GetCleaned", &MateBehaviorController::GetCleaned);
    t.Method("CleaningEnded", &MateBehaviorController::CleaningEnded);
    t.Method("StartFeeding", &MateBehaviorController::StartFeeding);
    t.Method("FollowTreat", &MateBehaviorController::FollowTreat);
    t.Method("EatTreat", &MateBehaviorController::EatTreat);
    t.Method("EatTheTreat", &MateBehaviorController::EatTheTreat);
    t.Method("DestroyTreat", &MateBehaviorController::DestroyTreat);
    t.Method("Play", &MateBehaviorController::Play);
    t.Method("FinishedWrestling", &MateBehaviorController::FinishedWrestling);
}
