// A wild animal's fight: creation, the level roll at each spawn, engaging and giving up, the
// reaction cycle by distance band, the wind-up and the hit check 1 s later, and the movement.
#include <algorithm>
#include <cmath>

#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "player/animal_sounds_script.h"
#include "player/player_controller.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"
#include "wildlife/enemy_evasive_behavior.h"
#include "wildlife/enemy_idle_behavior.h"

namespace {
constexpr float kReactionSeconds = 0.3f;
// Shorter than the 2 s minimum pause after an attack, so one attack is settled before the next can
// start.
constexpr float kHitCheckSeconds = 1;
constexpr float kBaseReturnSeconds = 4;
constexpr float kFarGiveUpSeconds = 10;
constexpr float kMediumPauseSeconds = 0.5f;
// Past these the hunt is given up at once; boss-like animals hold on much longer.
constexpr float kBossGiveUpDistance = 75;
// The margins are added to attackDistance. With an attackDistance of 3, too close reaches to 3,
// close to 4, medium to 18 and far to 28; beyond 28 an ordinary animal gives up.
constexpr float kGiveUpMargin = 25;
constexpr float kFarMargin = 15;
constexpr float kMediumMargin = 1;
constexpr int kLevelRollLow = -4;
constexpr int kLevelRollHigh = 2;
constexpr int kMaxLevel = 200;
constexpr int kYoungLevelLow = 5;
constexpr int kYoungLevelHigh = 14;
constexpr float kCloseAttackChance = 0.8f;
constexpr float kCallChance = 0.1f;  // a roar or growl with a reaction
constexpr float kParalyzeChance = 0.2f;
constexpr int kDodgeSkillLevel = 5;
constexpr int kDodgeHealthShare = 20;  // a dodged bite costs the attacker 1/20 of its health
constexpr int kSpikeyFurShare = 4;     // spiky fur bites back a quarter of the bite

// A scaled stat, rounded up; figures past an int stay at the largest one.
int CeilStat(float v) {
    return pl::SaturatingToInt(std::ceil(v));
}
}  // namespace

// The base figures must be saved before the first level roll, because UpdateStatsForLevel
// overwrites maxHealth and myExperience. Scaling from the saved ones keeps a reused animal from
// growing with each spawn. References that are already set are kept.
void EnemyAggressiveScript::Awake() {
    // Once per object: pooled animals keep their base values across spawns.
    initHealth = maxHealth;
    initAttack = attackDamage;
    initExperience = myExperience;
    if (!myTransform) myTransform = &transform();
    if (!myRigidbody) myRigidbody = GetComponent<pl::Rigidbody>();
    if (!myAudio) myAudio = GetComponent<pl::AudioSource>();
    if (!myBehaviorController) myBehaviorController = GetComponent<EnemyBehaviorController>();
    if (!mySoundScript && myAnimator) mySoundScript = myAnimator->GetComponent<AnimalSoundsScript>();
    if (myBehaviorController)
        isEvasiveAnimal = myBehaviorController->myBehavior == EnemyBehaviorController::BehaveType::Evasive;
    if (PlayerController* player = Player()) playerTransform = &player->transform();
}

// The player script bound to this fight wins over the SimManager's current player; the result can
// be null when neither exists.
PlayerController* EnemyAggressiveScript::Player() const {
    if (curPlayerScript) return curPlayerScript.get();
    SimManager* sim = SimManager::instance.get();
    return sim ? sim->curPlayer.get() : nullptr;
}

// Rolls a level from 4 below to 2 above the player's and scales the stats from it. A player at
// level 10 meets levels 6 to 12; at level 7 the health factor is 1 + 6/6 = 2 and the attack factor
// 1 + 6 * 0.25 = 2.5, so base figures of 100 and 10 become 200 and 25.
void EnemyAggressiveScript::UpdateStatsForLevel(int playerLevel) {
    pl::Random& random = world().random();
    // Added as long long so that an extreme player level cannot overflow before the clamp to
    // 1..200.
    const long long rolled = (long long)playerLevel + random.Range(kLevelRollLow, kLevelRollHigh + 1);
    myLevel = int(std::clamp<long long>(rolled, 1, kMaxLevel));
    maxHealth = CeilStat((1 + float(myLevel - 1) / 6) * float(initHealth));
    // A hunting animal keeps the wounds and bites it has.
    if (!enabled()) {
        curHealth = maxHealth;
        eatenLevel = maxEatLevel;
    }
    // Scaled into a separate field, so attackDamage itself stays the base figure for the next
    // roll.
    curAttackDamage = CeilStat((1 + float(myLevel - 1) * 0.25f) * float(attackDamage));
    myExperience = CeilStat((1 + float(myLevel - 1) / 100) * float(initExperience));
    // A young animal shows a young level; its stats stay those of the roll above.
    if (myBehaviorController && myBehaviorController->ageIndex == 1)
        myLevel = random.Range(kYoungLevelLow, kYoungLevelHigh + 1);
    // Brings a pooled carcass back to life. Clearing the flag is also what makes a leftover
    // Dissappear or ReturnToPool call return at once.
    dead = false;
    SetRagdoll(false);
}

// Switches the bodies and their colliders together: off for a living animal, on for a carcass.
// SetRagdollDynamic changes just the bodies.
void EnemyAggressiveScript::SetRagdoll(bool on) {
    for (const pl::Ref<pl::Rigidbody>& body : ragdollRigidbodies) {
        if (!body) continue;
        body->isKinematic = !on;
        if (pl::Collider* c = body->GetComponent<pl::Collider>()) c->SetEnabled(on);
    }
}

// A null target keeps the one already set. So (nullptr, false) merely stops the looking, and
// (nullptr, true) resumes it at the earlier target.
void EnemyAggressiveScript::SetLookAt(pl::Transform* target, bool on) {
    pl::SmoothLookAt* look = myBehaviorController ? myBehaviorController->myLookAt.get() : nullptr;
    if (!look) return;
    if (target) look->target = target;
    look->SetEnabled(on);
}

// Starts a fight from a clean state: flags left from an earlier one are reset, the evasive and
// idle behaviours are switched off so they do not steer the animal as well, and the reaction cycle
// starts.
void EnemyAggressiveScript::OnEnable() {
    firstApproach = true;
    canDoAction = true;
    lockedOn = false;
    stunned = false;
    // UnfreezeEnemy returns early unless isFrozen is still set, so the flag must not be cleared
    // before this call.
    if (isFrozen) UnfreezeEnemy();
    isStaticCharged = false;
    isParalyzed = false;
    myTargetType = TargetType::player;
    if (myAudio) myAudio->Stop();
    moveSpeedMod = 1;
    if (myAnimator) myAnimator->SetBool("isFighting", true);
    if (myBehaviorController) {
        if (myBehaviorController->myEvasiveBehavior)
            myBehaviorController->myEvasiveBehavior->SetEnabled(false);
        if (myBehaviorController->myIdleBehavior) myBehaviorController->myIdleBehavior->SetEnabled(false);
    }
    InvokeRepeating("UpdateReactions", kReactionSeconds, kReactionSeconds);
}

// Stops the reaction cycle and any hit still winding up, so a calm animal cannot land a late bite.
void EnemyAggressiveScript::OnDisable() {
    if (myAnimator) myAnimator->SetBool("isFighting", false);
    CancelInvoke("UpdateReactions");
    CancelInvoke("AttackHitCheck");
    if (isSlowed) EndSlowEffect();
    if (isPoisoned) EndPoison();
}

// Sorts the target by its tag; AttackHitCheck later settles the hit by that type. A boss is turned
// back to the player whatever target is passed. A null target idles the reaction cycle, and the
// type keeps its old value.
void EnemyAggressiveScript::SetNewTarget(pl::Transform* newTarget) {
    if (isBoss) {
        PlayerController* player = Player();
        newTarget = player ? &player->transform() : nullptr;
    }
    targetTransform = newTarget;
    if (!newTarget) return;
    const pl::GameObject& target = newTarget->gameObject();
    if (target.CompareTag("Player")) {
        myTargetType = TargetType::player;
    } else if (target.CompareTag("Mate") || target.CompareTag("Puppy")) {
        myTargetType = TargetType::mate;
        // The index is what MateHit is given to identify the pack member that was bitten.
        if (auto* member = target.GetComponent<MateBehaviorController>())
            mateTargetIndex = member->mateOrderIndex;
    } else {
        myTargetType = TargetType::enemy;
    }
    SetLookAt(newTarget, true);
}

// Ends the hunt and hands over to the idle behaviour. A dead animal is left alone, since the
// blanket cancel below would also drop its carcass timer.
void EnemyAggressiveScript::ReturnToIdle() {
    if (dead) return;
    lockedOn = false;
    CancelInvoke();
    poisonEnds_.clear();
    // Their ends were just cancelled with the rest: the states end here instead.
    EndAllStates();
    if (SimManager* sim = SimManager::instance.get()) sim->LoseTarget();
    firstApproach = true;
    if (myBehaviorController && myBehaviorController->myIdleBehavior)
        myBehaviorController->myIdleBehavior->SetEnabled(true);
    // Disabling comes after the states are reset. isPoisoned is not among those EndAllStates
    // clears; OnDisable ends it, with the list of ends already empty.
    SetEnabled(false);
    SetLookAt(nullptr, false);
}

// lockedOn makes UpdateReactions return at once, so the animal picks no new action for 4 s, until
// ReturnToIdle releases the lock. Setting the band to far makes a hit check still pending count as
// a miss.
void EnemyAggressiveScript::ReturnToBase(pl::Transform* lookTarget) {
    if (dead) return;
    lockedOn = true;
    playerDistance = Distance::far;
    SetLookAt(lookTarget, true);
    CancelInvoke("ReturnToIdle");
    Invoke("ReturnToIdle", kBaseReturnSeconds);
}

// Runs every 0.3 s during a fight: measures the distance, stores the band in playerDistance and
// acts on it. AttackHitCheck reads the stored band later instead of measuring again.
void EnemyAggressiveScript::UpdateReactions() {
    if (dead || lockedOn || stunned || isFrozen || !targetTransform) return;
    const float d = pl::Vector3::Distance(transform().position(), targetTransform->position());
    const float a = attackDistance;
    if ((isBoss && d > kBossGiveUpDistance) || (!isBoss && d > a + kGiveUpMargin)) {
        CancelInvoke("ReturnToIdle");
        ReturnToIdle();
    } else if (d > a + kFarMargin) {
        // The countdown starts on entering the far band, not on each pass through it; restarting
        // it every 0.3 s would keep the 10 s from running out. Bosses get no countdown.
        if (!isBoss && playerDistance != Distance::far) {
            CancelInvoke("ReturnToIdle");
            Invoke("ReturnToIdle", kFarGiveUpSeconds);
            if (myBehaviorController &&
                myBehaviorController->myBehavior == EnemyBehaviorController::BehaveType::Evasive)
                myBehaviorController->Flee(false);
        }
        playerDistance = Distance::far;
    } else {
        playerDistance = d > a + kMediumMargin ? Distance::medium
                         : d > a               ? Distance::close
                                               : Distance::tooclose;
        // Coming back within reach calls off a running countdown.
        CancelInvoke("ReturnToIdle");
    }
    switch (playerDistance) {
        case Distance::tooclose:
            ReactTooClose();
            break;
        case Distance::close:
            ReactClose();
            break;
        case Distance::medium:
            ReactMedium();
            break;
        case Distance::far:
            ReactFar();
            break;
    }
}

void EnemyAggressiveScript::ReactTooClose() {
    if (mySoundScript) mySoundScript->SetRunState(false);
    if (canDoAction) Attack();
}

// The first contact attacks without a roll. After that each cycle attacks with a chance of 80% if
// no pause is running; otherwise the animal stands, with a roar in one of ten such cases.
void EnemyAggressiveScript::ReactClose() {
    if (firstApproach) {
        Attack();
        firstApproach = false;
    } else {
        enemyMovementState = Directions::still;
        const float u = world().random().value();
        if (u <= kCloseAttackChance) {
            if (canDoAction) Attack();
        } else if (canDoAction) {
            SetStill();
            if (world().random().value() < kCallChance && myAnimator) myAnimator->SetTrigger("roar");
        }
    }
    if (mySoundScript) mySoundScript->SetRunState(false);
}

// The first approach is an unbroken run. Later ones go in steps: the 0.5 s pause blocks the cycle
// 0.3 s later, so the animal decides again at 0.6 s, every second cycle.
void EnemyAggressiveScript::ReactMedium() {
    if (firstApproach && rangedAttackSounds.empty()) {
        MoveForward();
        return;
    }
    // An animal with a ranged attack waits here; the ranged attack itself does nothing.
    if (!canDoAction || !rangedAttackSounds.empty()) return;
    MoveForward();
    PauseAction();
    Invoke("AllowAction", kMediumPauseSeconds);
    if (world().random().value() < kCallChance && myAnimator) myAnimator->SetTrigger("growl");
}

// Does not look at canDoAction, so the chase goes on while the pause after an attack is still
// running.
void EnemyAggressiveScript::ReactFar() {
    MoveForward();
    if (world().random().value() < kCallChance && myAnimator) myAnimator->SetTrigger("roar");
}

// Sets the direction and the running sound; FixedUpdate does the actual moving on later physics
// steps.
void EnemyAggressiveScript::MoveForward() {
    enemyMovementState = Directions::forward;
    if (mySoundScript) mySoundScript->SetRunState(true);
}

// Starts the wind-up; the damage is settled by AttackHitCheck 1 s later. The next attack waits 2
// to 3 s divided by attackSpeedModifier, so an animal slowed to 0.3 waits about 6.7 to 10 s.
void EnemyAggressiveScript::Attack() {
    if (!canDoAction) return;
    pl::Random& random = world().random();
    curAttackDirection = random.Range(0, 3);
    if (myAnimator) myAnimator->SetTrigger("attack");
    Invoke("AttackHitCheck", kHitCheckSeconds);
    // Must come before the new AllowAction is scheduled, because PauseAction cancels any pending
    // one.
    PauseAction();
    Invoke("AllowAction", random.Range(2.0f, 3.0f) / attackSpeedModifier);
    enemyMovementState = Directions::still;
    // The SimManager hears of the attack at the start of the wind-up, and didPlayerDodge is read
    // when the hit is checked, which leaves the player the second between.
    if (myTargetType == TargetType::player)
        if (SimManager* sim = SimManager::instance.get())
            sim->EnemyAttacked(curAttackDamage, curAttackDirection);
}

// Cancelling the older AllowAction keeps it from cutting a newer pause short.
void EnemyAggressiveScript::PauseAction() {
    canDoAction = false;
    CancelInvoke("AllowAction");
}

// Also lifts isFrozen, which a charge uses to hold off the reactions; this call is what ends that
// hold after a charge.
void EnemyAggressiveScript::AllowAction() {
    if (dead) return;
    isFrozen = false;
    canDoAction = true;
}

// The body is made non-kinematic so that velocities set on it take effect.
void EnemyAggressiveScript::SetStill() {
    if (myRigidbody) myRigidbody->isKinematic = false;
    enemyMovementState = Directions::still;
    if (myAnimator) myAnimator->Play("Idle");
}

// Settles an attack begun 1 s earlier against the target of this moment, which may have changed
// since. A mate's hit goes through the SimManager, another animal takes it through Bitten, and the
// player can still dodge.
void EnemyAggressiveScript::AttackHitCheck() {
    SimManager* sim = SimManager::instance.get();
    if (myTargetType == TargetType::player && !curPlayerScript && targetTransform)
        curPlayerScript = targetTransform->gameObject().GetComponent<PlayerController>();
    if (playerDistance == Distance::far || !targetTransform) return;  // the target got away
    switch (myTargetType) {
        case TargetType::mate:
            // A member that is down is left for the closest one still standing (or the player).
            if (sim && sim->MateHit(&gameObject(), curAttackDamage, mateTargetIndex)) {
                SetNewTarget(sim->GetClosestPackMember(transform().position()));
                CancelInvoke("AttackHitCheck");
            }
            return;
        case TargetType::enemy: {
            // Passed as an NPC bite, so the player gets no kill credit or damage number. False
            // means the prey was already dead, and the hunt ends.
            EnemyAggressiveScript* prey = targetTransform->gameObject().GetComponent<EnemyAggressiveScript>();
            if (prey && !prey->Bitten(curAttackDamage, false, false, false, false, false, false, false, false,
                                      true, &gameObject()))
                ReturnToIdle();
            return;
        }
        case TargetType::player:
            break;
    }
    if (sim && sim->didPlayerDodge) {
        // Whole-number division: 200 health costs the attacker 10, and below 20 it costs 0. The
        // bite-back is not marked as NPC, so dying from it counts as the player's kill.
        if (sim->skillLevel1 >= kDodgeSkillLevel)
            Bitten(maxHealth / kDodgeHealthShare, false, false, false, false, false, false, false, false,
                   false, nullptr);
        return;
    }
    if (myBehaviorController && myBehaviorController->isChallenging) {
        // TODO(contests): SimManager::MateChallengeHitSuccessful() scores the bond fight's hit.
        return;
    }
    PlayerController* player = curPlayerScript.get();
    // curPlayerScript stays set once found, so the tag confirms that the present target is still
    // the player.
    if (!player || !targetTransform->gameObject().CompareTag("Player")) return;
    player->HurtPlayer(curAttackDamage, true);
    // A bite of 30 returns 7, the quarter cut to a whole number.
    if (player->spikeyFurActive)
        Bitten(curAttackDamage / kSpikeyFurShare, false, false, false, false, false, false, false, false,
               false, nullptr);
    // Boss power 0 (not 3) gives the bite-back its paralysing chance.
    if (HasBossPower0() && world().random().value() < kParalyzeChance) ParalyzeEnemy();
}

// Carries out the movement state chosen by the reactions. A stunned animal is skipped, which also
// leaves a thrown body's velocity untouched.
void EnemyAggressiveScript::FixedUpdate() {
    if (dead || stunned) return;
    switch (enemyMovementState) {
        case Directions::still:
            if (myAnimator) myAnimator->SetFloat("moveSpeed", 0);
            if (myRigidbody) {
                const pl::Vector3 v = myRigidbody->velocity();
                // The vertical speed is kept so that gravity still pulls a standing animal down.
                myRigidbody->SetVelocity({0, v.y, 0});
            }
            break;
        case Directions::forward:
        case Directions::backward: {
            const bool forward = enemyMovementState == Directions::forward;
            if (myAnimator) myAnimator->SetFloat("moveSpeed", forward ? 2.0f : -1.0f);
            // Speed is per second, scaled to the physics step. At speed 4, slowed to 0.3, a 0.02 s
            // step moves it 0.024 forward, or half that backward.
            const float step = movementSpeed * moveSpeedMod * world().time().fixedDeltaTime;
            pl::Transform& t = transform();
            t.SetPosition(t.position() + t.forward() * (forward ? step : -step / 2));
            break;
        }
        case Directions::left:
        case Directions::right:
            break;
    }
}

// The delayed and repeating calls use these names as strings, so UpdateReactions, AttackHitCheck,
// AllowAction and ReturnToIdle must match them exactly.
void EnemyAggressiveScript::RegisterFight(pl::TypeBuilder<EnemyAggressiveScript>& t) {
    t.Method("UpdateReactions", &EnemyAggressiveScript::UpdateReactions);
    t.Method("Attack", &EnemyAggressiveScript::Attack);
    t.Method("AttackHitCheck", &EnemyAggressiveScript::AttackHitCheck);
    t.Method("AllowAction", &EnemyAggressiveScript::AllowAction);
    t.Method("PauseAction", &EnemyAggressiveScript::PauseAction);
    t.Method("SetStill", &EnemyAggressiveScript::SetStill);
    t.Method("ReturnToIdle", &EnemyAggressiveScript::ReturnToIdle);
    t.Method("UpdateStatsForLevel", &EnemyAggressiveScript::UpdateStatsForLevel);
}
