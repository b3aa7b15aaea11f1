// Fleeing: a run on a heading near the player's own, a fresh heading and pace now and then, and
// back to wandering once the player is far behind.
#include "wildlife/enemy_evasive_behavior.h"

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "player/animal_sounds_script.h"
#include "player/player_controller.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"
#include "wildlife/enemy_idle_behavior.h"

namespace {
constexpr float kFleeAnimatorSpeed = 2;
constexpr float kStartPaceMin = 1, kStartPaceMax = 1.3f;
constexpr float kPaceMin = 1, kPaceMax = 1.1f;
constexpr float kHeadingSpread = 20;  // degrees either side of the player's heading
constexpr float kChangeSeconds = 2;
constexpr float kChangeChance = 0.5f;
constexpr float kWaterPaceShare = 0.5f;
constexpr float kWaterMultiplier = 0.6f;
constexpr float kTurnDivider = 3;  // a third of the difference a second
constexpr float kInjuredMin = 0.85f, kInjuredSpan = 0.2f;
}  // namespace

// An animal without an aggressive script has no dead flag to read and counts as alive.
bool EnemyEvasiveBehavior::IsAlive() const {
    return !(myAggresiveScript && myAggresiveScript->dead);
}

// Prefers the player's model holder, then playerTransform, then a yaw of 0. With the player facing
// 90, the result lies between 70 and 110.
float EnemyEvasiveBehavior::HeadingNearPlayers() const {
    // The player's root keeps its heading; the model holder is what turns with the stick.
    const SimManager* sim = SimManager::instance.get();
    const PlayerController* player = sim ? sim->curPlayer.get() : nullptr;
    const pl::Transform* heading =
        player && player->modelHolder ? player->modelHolder.get() : playerTransform.get();
    const float yaw = heading ? heading->eulerAngles().y : 0;
    return yaw + world().random().Range(-kHeadingSpread, kHeadingSpread);
}

// Enabling the component is what starts the flight. A dead animal returns before anything is
// scheduled, so neither the return check nor the heading routine starts for it.
void EnemyEvasiveBehavior::OnEnable() {
    if (!playerTransform)
        if (SimManager* sim = SimManager::instance.get(); sim && sim->curPlayer)
            playerTransform = &sim->curPlayer->transform();
    if (!IsAlive()) return;
    EnemyBehaviorController* c = GetComponent<EnemyBehaviorController>();
    if (c && c->myAnimator) {
        c->myAnimator->SetTrigger("flee");
        c->myAnimator->SetFloat("moveSpeed", kFleeAnimatorSpeed);
    }
    // Read again at each start. Without an idle script moveSpeed keeps its earlier value.
    if (myIdleScript) moveSpeed = myIdleScript->GetRunSpeed();
    pl::Random& random = world().random();
    moveMultiplier = random.Range(kStartPaceMin, kStartPaceMax);
    targetRotation = HeadingNearPlayers();
    Invoke("ReturnToIdle", kReturnSeconds);
    if (!mySoundScript && myIdleScript) mySoundScript = myIdleScript->mySoundScript;
    if (mySoundScript) mySoundScript->SetRunState(true);
    // Stopping first keeps a repeated enable from leaving two routines changing the heading side
    // by side.
    StopRoutine("ChangeAngleRandomly");
    StartRoutine("ChangeAngleRandomly");
}

// Drops the pending ReturnToIdle, which could otherwise fire later and wake the idle behaviour
// while another one is in charge.
void EnemyEvasiveBehavior::OnDisable() {
    CancelInvoke();
}

// Every 2 seconds there is an even chance of a new heading and pace, so a change comes about every
// 4 seconds on average. In water the pace range of 1 to 1.1 is halved to 0.5 to 0.55.
pl::Routine EnemyEvasiveBehavior::ChangeAngleRandomly() {
    for (;;) {
        pl::Random& random = world().random();
        if (random.value() < kChangeChance) {
            targetRotation = HeadingNearPlayers();
            moveMultiplier = random.Range(kPaceMin, kPaceMax);
            if (isInWater) moveMultiplier *= kWaterPaceShare;
        }
        co_await pl::WaitForSeconds{kChangeSeconds};
    }
}

void EnemyEvasiveBehavior::Update() {
    if (!IsAlive()) return;  // a carcass runs nowhere
    const float dt = world().time().deltaTime();
    pl::Transform& t = transform();
    // The animal moves along its present facing, not straight along targetRotation. At speed 6 and
    // multiplier 1.2, a frame of 0.02 seconds covers 0.144 units.
    t.SetPosition(t.position() + t.forward() * (moveSpeed * moveMultiplier * dt));
    // Current minus target, as the animals have always turned.
    const float yaw = t.eulerAngles().y;
    if (yaw != targetRotation)
        t.Rotate(pl::Vector3::up(), dt * (yaw - targetRotation) / kTurnDivider, pl::Space::World);
}

// Checks again after kReturnSeconds for as long as the player is within kSafeDistance. With no
// player known, the animal counts as far enough away.
void EnemyEvasiveBehavior::ReturnToIdle() {
    const pl::Vector3 at = transform().position();
    if (playerTransform && pl::Vector3::Distance(at, playerTransform->position()) <= kSafeDistance) {
        Invoke("ReturnToIdle", kReturnSeconds);
        return;
    }
    // Idle resumes only if the animal lives and is not attacking, so two behaviours do not drive
    // it at once. The flight ends in either case.
    if (!(myAggresiveScript && myAggresiveScript->enabled()) && IsAlive()) {
        if (myIdleScript) myIdleScript->SetEnabled(true);
        if (auto* c = GetComponent<EnemyBehaviorController>()) c->ResetAlertLevels();
    }
    SetEnabled(false);
}

// Replaces the pace with one between 0.85 and 1.05. It holds until the heading routine or a change
// of water sets another.
void EnemyEvasiveBehavior::Injured() {
    moveMultiplier = kInjuredMin + world().random().Range(0.0f, kInjuredSpan);
}

// Takes effect at once: 0.6 on entering and 1 on leaving, replacing any rolled pace. The flag then
// makes later rolls use the water share.
void EnemyEvasiveBehavior::SetWaterState(bool isTrue) {
    isInWater = isTrue;
    moveMultiplier = isTrue ? kWaterMultiplier : 1;
}

// ReturnToIdle is invoked by name and ChangeAngleRandomly started by name, so both strings must
// match the ones used above.
void EnemyEvasiveBehavior::Register(pl::TypeBuilder<EnemyEvasiveBehavior>& t) {
    t.Field("moveSpeed", &EnemyEvasiveBehavior::moveSpeed);
    t.Field("moveMultiplier", &EnemyEvasiveBehavior::moveMultiplier);
    t.Field("targetRotation", &EnemyEvasiveBehavior::targetRotation);
    t.Field("isInWater", &EnemyEvasiveBehavior::isInWater);
    t.Field("playerTransform", &EnemyEvasiveBehavior::playerTransform);
    t.Field("myAggresiveScript", &EnemyEvasiveBehavior::myAggresiveScript);
    t.Field("myIdleScript", &EnemyEvasiveBehavior::myIdleScript);
    t.Field("mySoundScript", &EnemyEvasiveBehavior::mySoundScript);
    t.Method("ReturnToIdle", &EnemyEvasiveBehavior::ReturnToIdle);
    t.Method("Injured", &EnemyEvasiveBehavior::Injured);
    t.Method("SetWaterState", &EnemyEvasiveBehavior::SetWaterState);
    t.Routine("ChangeAngleRandomly", &EnemyEvasiveBehavior::ChangeAngleRandomly);
}
