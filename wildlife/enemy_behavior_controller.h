#pragma once
// The coordinator on every wild animal. It owns the animal's identity (species index, type,
// behaviour type, building material), rolls its looks each time it is enabled, rolls its behaviour
// at spawn, perceives bodies entering its perception trigger, runs the alert meter on a borrowed
// floating panel and, when the meter fills, reacts by its behaviour type. It switches the idle,
// evasive and aggressive components (at most one is on), the ragdoll's IK, and answers the pools'
// and spawners' questions.
//
// The fields of every feature are declared here whole. The methods live in one file per feature:
// enemy_behavior_controller.cpp (set-up, ragdoll, behaviour switches and queries),
// enemy_behavior_controller_looks.cpp (looks and body-part sizes) and
// enemy_behavior_controller_alert.cpp (perception and the alert meter),
// enemy_behavior_controller_bond.cpp (bond poses, missions, races and prey hooks),
// enemy_behavior_controller_body.cpp (ground, obstacles, heading, spine and water).
#include <array>
#include <string>
#include <vector>

#include "core/species_records.h"
#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/media/grounder_ik.h"
#include "platform/media/limb_ik.h"
#include "platform/media/look_at_ik.h"
#include "platform/media/material.h"
#include "platform/media/renderer.h"
#include "platform/media/smooth_look_at.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "player/look_at_followers.h"

class AlertUIController;
class EnemyAggressiveScript;
class EnemyEvasiveBehavior;
class EnemyIdleBehavior;
class EnemyRaceScript;  // runs the animal along a race track
class FishScript;       // a fish's swimming
class HUDFollowElements;
class PlayerController;
class ProximityEnemySpawner;

namespace pl {
class Collider;
}

class EnemyBehaviorController : public pl::Component {
public:
    PL_COMPONENT(EnemyBehaviorController)

    // The stored integers are also the alert colour indexes.
    enum class BehaveType { Aggressive = 0, Neutral = 1, Evasive = 2 };
    // Its name text goes to the kill report; it also selects the pool.
    enum class EnemyType { forestAnimal = 0, fish = 1, critter = 2 };

    // Wild animals share the player's shapes of scalable and bendable bones.
    using SizeableBones = ::SizeableBones;
    using BendableBones = ::BendableBones;

    // The alert meter's check period, seconds.
    static constexpr float kAlertCheckSeconds = 0.3f;
    // An animal this close to the player keeps its spawner's group alive.
    static constexpr float kActiveDistance = 25;

    // --- identity ---
    BehaveType myBehavior = BehaveType::Aggressive;
    int enemyIndex = 0;  // the species' index in its pool list; forest index 0 is bondable
    EnemyType myEnemyType = EnemyType::forestAnimal;
    int collectableMaterialIndex = 0;  // building material a kill and a carcass bite yield
    int genderIndex = 0;               // 0 male, 1 female
    int ageIndex = 0;                  // 0 adult, 1 young

    // --- components ---
    pl::Ref<pl::Transform> myTransform;  // cached when the animal first starts
    pl::Ref<pl::Rigidbody> myRigidbody;
    pl::Ref<EnemyIdleBehavior> myIdleBehavior;
    pl::Ref<EnemyAggressiveScript> myAgressiveBehavior;
    pl::Ref<EnemyEvasiveBehavior> myEvasiveBehavior;
    pl::Ref<FishScript> myFishScript;  // optional
    pl::Ref<pl::Animator> myAnimator;
    pl::Ref<pl::Renderer> myRenderer;    // the skinned body
    pl::Ref<pl::LookAtIK> myLookIK;      // fetched from the animator's object when missing
    pl::Ref<pl::GrounderIK> myGrounder;  // optional
    std::vector<pl::Ref<pl::LimbIK>> myLimbIKScripts;
    pl::Ref<SmoothLookAtHorizontal> myCameraLooker;  // aimed at the player at spawn
    pl::Ref<pl::SmoothLookAt> myLookAt;              // turns the body toward a hunting target
    pl::Ref<pl::Transform> animationBody;

    // --- looks ---
    std::vector<std::string> genderMeshes;  // male first
    std::vector<std::string> antlerMeshes;
    pl::Ref<pl::Renderer> antlerRenderer;            // optional antler object
    std::vector<pl::Ref<pl::Material>> myMaterials;  // coats, common ones first
    int myMatIndex = 0;
    int myManeMatIndex = 0;
    pl::Ref<pl::Material> curMat;
    SizeableBones animalsSizeBones;
    float heightLegModifier = 0.65f;

    // --- group and spawn ---
    std::vector<pl::Ref<pl::GameObject>> myPackDinos;  // the group spawned together, this one included
    pl::Vector3 initSpawnPos;
    // The spawner whose group it is; none once it went back to its pool or was left in a den, so
    // that the spawner never parks it again nor an animal of another group.
    pl::Ref<ProximityEnemySpawner> mySpawner;

    // --- alert ---
    float maxAlertDistance = 15;                  // metres
    pl::Ref<HUDFollowElements> myFollowElements;  // the panel in use
    pl::Ref<AlertUIController> myAlertController;
    bool alertActive = false;
    pl::Ref<pl::GameObject> alarmingObject;
    pl::Ref<PlayerController> playerScript;
    pl::Ref<pl::Transform> playerTransform;

    // --- ragdoll ---
    std::vector<pl::Ref<pl::Joint>> myRagdollJoints;  // taken once
    std::vector<pl::Vector3> initialRagdollAmounts;   // connected anchors as first recorded

    // --- bonding, races and prey ---
    bool isBonding = false;
    bool isRacing = false;
    bool isChallenging = false;
    bool isFeeding = false;
    bool isGrabbed = false;
    bool isInDen = false;
    pl::Ref<pl::GameObject> curTreat;
    pl::Ref<pl::Material> dirtyMaterial;  // its "_Cutoff" sets how much dirt shows
    pl::Ref<pl::Transform> myCameraSpot;  // camera position for close-ups
    pl::Ref<EnemyRaceScript> newRaceSript;
    pl::Ref<pl::GameObject> myCarrier;

    // --- body placement ---
    bool isGrounded = true;
    float rayLength = 1;
    int rayLayerMask = 0;
    pl::Ref<pl::Transform> avoidanceRayTransform;
    bool isWallCrawler = false;
    bool isAvoidingObstacle = false;
    float avoidanceRotateSpeed = 0;
    std::vector<BendableBones> animalsBendableBones;  // at most 5
    std::array<float, 5> perBoneChange{};             // index 0 newest
    std::array<float, 5> prevAngles{};
    float curAngle = 0;

    // ===== set-up, ragdoll, switches and queries (enemy_behavior_controller.cpp) =====
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Set-up at spawn by the pools: home point, group and the behaviour roll.
    void SetInitialParameters(const pl::Vector3& newPos,
                              const std::vector<pl::Ref<pl::GameObject>>& newPackDinos,
                              int nuetralBehaviorIndex);
    // A forest animal handed over by its pool: ragdoll anchors back, wandering again.
    void Spawned();
    void ActivateAgressiveBehavior(bool targetIsPlayer, pl::GameObject* newTarget);
    void Flee(bool isInjured);
    // A roar, growl or bark of the player, or a fight nearby.
    void React();
    void ActivateRagdoll(bool isActive);
    void ReturnToIdle();
    void TurnOffAllBehaviors();
    // Carried, near the player or bonding: the spawners keep the group.
    bool CheckIsActive() const;
    // Hunting the player.
    bool CheckAggressive() const;
    bool IsDead() const;

    // ===== looks (enemy_behavior_controller_looks.cpp) =====
    void HandleScaling(float earScale, float tailScale, float headScale, float snoutScale, float pawScale,
                       float heightScale);

    // ===== perception and alert (enemy_behavior_controller_alert.cpp) =====
    void PerimeterBreach(pl::Collider& other);
    void ActivateAlertSystem(pl::GameObject* alarming);
    void HideAlertSystem();
    void SetAnimalAlarmed(bool isA);
    void SetAnimalActivated();
    pl::Routine CheckAlertLevels();
    // How much one check adds to the meter for a player `distance` away moving at `playerSpeed`.
    float AlertChange(float playerSpeed, float distance) const;

    // ===== bond poses, missions, races and prey (enemy_behavior_controller_bond.cpp) =====
    static constexpr float kCleanCutoffStart = 0.4f;  // the dirt shown when cleaning starts
    void LookAtPlayer();
    void Sit();
    void EndSitting();
    void Roar();
    void PauseBehaviors();
    // The bond was refused: the animal goes for the player's side.
    void BondingCancelled();
    void ResetAlertLevels();
    void BeginChallenge();
    void EndChallenge();
    void PrepareRoarChallenge();
    void RoarChallengeFinished();
    void SetupRace(const std::vector<pl::Ref<pl::Transform>>& raceWaypoints);
    void BeginRace();
    void FinishedRacing(bool isFromPlayer);
    // An animal without a race component has nothing left to run.
    bool GetFinishStatus() const;
    void StartFeeding();
    void FollowTreat(pl::GameObject* treat);
    // Walks up to the treat and eats it (never during a race); destroyTreat has no effect.
    void EatTreat(pl::GameObject* treat, bool destroyTreat);
    void EatTheTreat();
    void DestroyTreat();
    void StartCleaning();
    // cleanAmount is the cleaning progress, 0 to 3.
    void SetNewCleanLevel(float cleanAmount);
    void CleaningEnded();
    // The close-up camera aims at the middle of the body.
    pl::Transform* GetMiddleBodyBone() const { return animationBody.get(); }
    pl::Transform* ReturnMateCameraSpot() const { return myCameraSpot.get(); }
    HUDFollowElements* GetMyFollowPanel() const;
    // The point x metres from A toward B (A itself when they coincide).
    static pl::Vector3 LerpByDistance(const pl::Vector3& a, const pl::Vector3& b, float x);
    // Picked up as prey: returns the body the carrier holds.
    pl::Transform* Grabbed(pl::GameObject* newCarrier);
    void Released();

    // ===== body placement (enemy_behavior_controller_body.cpp) =====
    static constexpr size_t kMaxBendableBones = 5;  // the length of the turn histories
    // Each frame: the avoidance turn.
    void Update() override;
    // After each frame's updates: the heading history and the spine's bend.
    void LateUpdate() override;
    void OnTriggerEnter(pl::Collider& other) override;
    void OnTriggerExit(pl::Collider& other) override;
    // Every 0.1 s: on the ground, level, and clear of obstacles.
    void HandleConstantPositioning();
    // -1 or +1: which way to turn from an obstacle hit at `hit`.
    float DecidedAvoidanceDirection(const pl::Vector3& hit) const;
    void StopAvoidance() { isAvoidingObstacle = false; }
    bool GetCanFly() const;
    void SetIsFlying();
    // While hunting and alive: the hunt's return to its base.
    void ReturnToBase(pl::Transform* lookTarget);

    static void Register(pl::TypeBuilder<EnemyBehaviorController>& t);

private:
    static void RegisterLooks(pl::TypeBuilder<EnemyBehaviorController>& t);
    static void RegisterBody(pl::TypeBuilder<EnemyBehaviorController>& t);
    void PlaceOnGround(bool canFly);
    void AvoidObstacles();
    void SetWater(bool inWater);
    void BendSpine();
    static void RegisterAlert(pl::TypeBuilder<EnemyBehaviorController>& t);
    static void RegisterBond(pl::TypeBuilder<EnemyBehaviorController>& t);
    void HideFollowPanel();

    void RollLooks();
    void RollGender();
    void RollCoat();
    void RecordRagdollAnchors();
    // Each bendable bone's local rotation before any bend, taken at start.
    std::vector<pl::Quaternion> restBoneRotations_;
    // Each bone's bend now, Euler degrees on top of its rest rotation.
    std::vector<pl::Vector3> boneBends_;
    // Itself, then every other member of its group that is still there and active.
    template <class F>
    void ForEachGroupMember(F&& f);
    PlayerController* Player();
    bool PlayerIsCarnivore();
    // The floating panel for this animal (its own, else a free one from the manager's set).
    HUDFollowElements* TakePanel();
    void ReleasePanel();
};

template <class F>
void EnemyBehaviorController::ForEachGroupMember(F&& f) {
    f(*this);
    for (const pl::Ref<pl::GameObject>& member : myPackDinos) {
        if (!member || !member->activeInHierarchy()) continue;
        EnemyBehaviorController* other = member->GetComponent<EnemyBehaviorController>();
        if (other && other != this) f(*other);
    }
}
