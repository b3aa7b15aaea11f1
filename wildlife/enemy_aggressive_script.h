#pragma once
// A wild animal's combat component: health, level-scaled stats, status effects and the fight
// against its current target while it is enabled (being enabled is what hunting means). The fields
// are declared whole here; the fight, the damage entry, death, the carcass and the status effects
// live in the files of the features that build them.
#include <deque>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

class AnimalSoundsScript;  // the species' voice and steps
class EnemyBehaviorController;
class HUDFollowElements;
class PlayerController;

class EnemyAggressiveScript : public pl::Component {
public:
    PL_COMPONENT(EnemyAggressiveScript)

    // The hunting target's kind.
    enum class TargetType { player = 0, mate = 1, enemy = 2 };
    // How far the target is, in bands around the attack distance.
    enum class Distance { tooclose = 0, close = 1, medium = 2, far = 3 };
    enum class Directions { forward = 0, backward = 1, left = 2, right = 3, still = 4 };

    // --- stats ---
    std::string enemyName;  // the species' kill-mission name
    int maxHealth = 100;
    int curHealth = 100;
    int attackDamage = 5;     // base
    int curAttackDamage = 5;  // level-scaled
    int myExperience = 150;   // level-scaled
    int myLevel = 1;
    float attackDistance = 3;  // metres
    float movementSpeed = 10;  // metres per second
    int maxEatLevel = 3;       // bites a carcass yields
    int eatenLevel = 3;        // bites left

    // --- base values, recorded once at creation ---
    int initHealth = 0;
    int initAttack = 0;
    int initExperience = 0;

    // --- kinds ---
    bool isBoss = false;  // boss-like: never stunned, frozen, paralysed, insta-killed or vaporised
    bool oneHitWonder = false;
    bool canInstaKill = true;
    bool canRide = false;
    pl::Ref<pl::Transform> rideTransform;
    bool isEvasiveAnimal = false;  // the controller's designed behaviour is Evasive

    // --- places on the body ---
    std::vector<pl::Ref<pl::Transform>> pounceTargets;
    pl::Ref<pl::Transform> myDamageTextPosition;  // where the HUD panel and the stun effect sit
    pl::Ref<pl::Transform> camZoomPosition;
    std::vector<pl::Ref<pl::Rigidbody>> ragdollRigidbodies;
    pl::Ref<pl::GameObject> myIceObject;  // shown while frozen
    pl::Ref<pl::GameObject> chargeParticles;
    pl::Ref<pl::SphereCollider> chargeCollider;  // trigger, on during a charge
    std::vector<std::string> rangedAttackSounds;

    // --- fight state ---
    pl::Ref<pl::Transform> targetTransform;
    TargetType myTargetType = TargetType::player;
    int mateTargetIndex = 0;
    pl::Ref<PlayerController> curPlayerScript;
    Distance playerDistance = Distance::far;
    Directions enemyMovementState = Directions::still;
    int curAttackDirection = 0;
    bool canDoAction = true;
    bool firstApproach = true;
    bool lockedOn = false;  // reactions suspended
    bool dead = false;

    // --- modifiers ---
    float moveSpeedMod = 1;
    float attackSpeedModifier = 1;
    bool defenseIsReduced = false;
    bool chargeSuccessful = false;

    // --- status ---
    bool isPoisoned = false;
    int bleedDamage = 1;
    bool isSlowed = false;
    bool stunned = false;
    bool isFrozen = false;
    bool isParalyzed = false;
    bool isStaticCharged = false;

    // --- references ---
    pl::Ref<pl::Animator> myAnimator;
    pl::Ref<pl::Transform> myTransform;
    pl::Ref<pl::Rigidbody> myRigidbody;
    pl::Ref<pl::AudioSource> myAudio;
    pl::Ref<AnimalSoundsScript> mySoundScript;
    pl::Ref<EnemyBehaviorController> myBehaviorController;
    pl::Ref<pl::Transform> playerTransform;
    pl::Ref<HUDFollowElements> myFollowElements;  // none when no panel is lent

    // How far the player may be for a carcass to stay, and how far a leaving carcass sinks.
    static constexpr float kCarcassKeepDistance = 25;
    static constexpr float kCarcassSinkDepth = 2;
    static constexpr float kCarcassSinkSeconds = 2;

    // ===== creation, level scaling, the fight and movement (enemy_aggressive_script_fight.cpp) =====
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Each physics step while hunting: forward or still (sideways steps have no movement).
    void FixedUpdate() override;
    // At every spawn: the level near the player's and the stats for it.
    void UpdateStatsForLevel(int playerLevel);
    // A boss-like animal always takes the player instead.
    void SetNewTarget(pl::Transform* newTarget);
    // Back to the base: reactions suspended, looking at `lookTarget`, giving up in 4 s.
    void ReturnToBase(pl::Transform* lookTarget);
    // Giving up the hunt: back to wandering.
    void ReturnToIdle();
    // Every 0.3 s: the distance band and what the animal does in it.
    void UpdateReactions();
    // The wind-up; the bite lands (or not) in AttackHitCheck 1 s later.
    void Attack();
    void AttackHitCheck();
    void PauseAction();
    void AllowAction();
    void SetStill();

    // ===== damage, poison and death (enemy_aggressive_script_damage.cpp) =====
    // The one damage entry of every wild animal. False only when it was already dead.
    bool Bitten(int dmgTaken, bool isCrit, bool isInstaKill, bool getSlowed, bool getPoisoned,
                bool launchIntoAir, bool getFrozen, bool getStaticCharge, bool getParalyze, bool isNPC,
                pl::GameObject* attackerObj);
    void PoisonEnemy(int damage);
    void DamagedByPoison();
    void EndPoison();
    void Killed(bool killedByPlayer);
    // Burnt to nothing by flame breath: killed and parked at once.
    void Vaporize();
    // The player's fight with it is over.
    void LoseTarget();

    // ===== the carcass, the HUD panel and accessors (enemy_aggressive_script_carcass.cpp) =====
    // One bite of the carcass eaten.
    void LoseEatLevel();
    void Dissappear();
    void DelayedDissapear();
    void ReturnToPool();
    void GetHealthPanel();
    void LoseHealthPanel();
    // curHealth / maxHealth; 0 when there is no maximum.
    float GetCurHealthPercentage() const;
    int GetCurHealth() const { return curHealth; }
    void SetCurHealth(int newHealth) { curHealth = newHealth; }
    pl::Transform* GetDamageTextTransform() const { return myDamageTextPosition.get(); }
    pl::Transform* GetRideTransform() const { return rideTransform.get(); }
    bool GetCanRide() const { return canRide; }
    // The joint of each ragdoll body, in body order; none where a body has no joint.
    std::vector<pl::Ref<pl::Joint>> GetRagdollRigidbodies() const;
    // Every ragdoll body's collider on or off (cleaning the animal reaches its body parts).
    void ToggleCollidersForCleaning(bool isActive);
    // Kept for the calls by name that reach every animal; they have no effect.
    void RangedAttack() {}
    void PlayIdle() {}

    // ===== status effects and the charge (enemy_aggressive_script_status.cpp) =====
    // How long each timed state lasts, seconds.
    static constexpr float kStateSeconds = 3;
    static constexpr float kReducedDefenseSeconds = 20;
    void StunEnemy();
    void UnstunEnemy();
    void ParalyzeEnemy();
    void UnparalyzeEnemy();
    void FreezeEnemy();
    void UnfreezeEnemy();
    void SlowEnemy();
    void EndSlowEffect();
    void ReduceDefense();
    void ResumeNormalDefense() { defenseIsReduced = false; }
    // Thrown up tumbling, a ragdoll for 3 s.
    void LaunchIntoTheAir();
    void RegainFooting();
    void StartFalling();
    void StopFalling();
    void ApplyStaticCharge() { isStaticCharged = true; }
    // A build-up of 3 s, then a run of 2 s that hits the player it touches in slow motion.
    void ChargePlayer();
    void BeginChargeAttack();
    void ChargeLanded();
    void FinishCharge();
    void DisableCharge();

    static void Register(pl::TypeBuilder<EnemyAggressiveScript>& t);

private:
    static void RegisterStatus(pl::TypeBuilder<EnemyAggressiveScript>& t);
    // Every timed state over at once, as its end would leave it (giving up drops the pending ends).
    void EndAllStates();
    // The ragdoll's bodies thrown about by physics, or carried by the animation again.
    void SetRagdollDynamic(bool dynamic);
    void HideIceShell();
    // Stopped where it stands: the common start of a stun, a paralysis and a freeze.
    void Immobilise(float animatorSpeed);
    // Free again after a paralysis or a freeze: it acts, reacts and looks at its target.
    void Recover();
    static void RegisterFight(pl::TypeBuilder<EnemyAggressiveScript>& t);
    static void RegisterDamage(pl::TypeBuilder<EnemyAggressiveScript>& t);
    static void RegisterCarcass(pl::TypeBuilder<EnemyAggressiveScript>& t);

    // The reaction of one band.
    void ReactTooClose();
    void ReactClose();
    void ReactMedium();
    void ReactFar();
    void MoveForward();
    // Every ragdoll body dynamic with its collider on, or kinematic with it off.
    void SetRagdoll(bool on);
    void SetLookAt(pl::Transform* target, bool on);
    // Health down by `amount`, stopping at the int limits.
    void LoseHealth(int amount);
    // A number on the lent panel and its health bar.
    void ShowDamage(int amount, const pl::Color& color);
    // The slot holds the first boss power (its poison and paralysis).
    bool HasBossPower0() const;
    // The player's animal as the carcass and the hit check see it, or none.
    PlayerController* Player() const;

    // Scaled times of the pending poison ends, earliest first.
    std::deque<double> poisonEnds_;
};
