#pragma once
// The coordinator on every family member, grown mate or pup. The game manager dresses the member
// through it (looks, growth stage, voice, tint, part sizes) and every other feature changes the
// member only through its commands, which switch the idle, follow, fight and race components (at
// most one runs) and play animations. A command whose guard fails is ignored; none reports.
//
// The fields of every feature are declared here whole. The methods live in one file per feature:
// mate_behavior_controller.cpp (set-up, modes, accessors and registration),
// mate_behavior_controller_looks.cpp (looks and growth stage), mate_behavior_controller_commands.cpp
// (the command table) and mate_behavior_controller_care.cpp (treats, wrestling, cleaning and the
// other care poses). The per-frame body work, carrying and water handling add their own file.
#include <array>
#include <string>
#include <vector>

#include "core/species_records.h"
#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/media/grounder_ik.h"
#include "platform/media/material.h"
#include "platform/media/renderer.h"
#include "platform/media/smooth_follow.h"
#include "platform/media/smooth_look_at.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "player/look_at_followers.h"

class AnimalSoundsScript;
class MateAggressiveScript;
class MateFollowBehavior;
class MateIdleBehavior;
class RaceScript;

class MateBehaviorController : public pl::Component {
public:
    PL_COMPONENT(MateBehaviorController)

    using AgeLevel = MateAgeLevel;
    using SizeableBones = ::SizeableBones;
    using BendableBones = ::BendableBones;

    static constexpr int kAdultAge = 0, kYoungAge = 1, kBabyAge = 2;
    static constexpr int kBendHistory = 5;  // frames of the spine bending, newest first

    // --- references set on the template ---
    pl::Ref<pl::Transform> myTransform;  // fetched at start and on first set-up
    pl::Ref<pl::Rigidbody> myRigidbody;  // also fetched at start
    pl::Ref<pl::Animator> myAnimator;    // on the child model, with the voice
    pl::Ref<pl::Renderer> myRenderer;    // the skinned body
    pl::Ref<pl::CapsuleCollider> myCapsule;
    pl::Ref<pl::SphereCollider> swimCollider;
    pl::Ref<pl::Transform> myModel;  // the child model: its scale is the gender's
    pl::Ref<pl::Transform> mouthTreatPosition;
    pl::Ref<pl::Transform> povTransform;
    pl::Ref<pl::Transform> panelFollowTarget;  // above the member: hover panel and wrestle distance
    pl::Ref<pl::Transform> middleBodyBone;
    pl::Ref<pl::Transform> myCameraSpot;
    pl::Ref<MateIdleBehavior> myIdleBehavior;
    pl::Ref<MateFollowBehavior> myFollowBehavior;
    pl::Ref<MateAggressiveScript> myAggressiveBehavior;
    pl::Ref<RaceScript> myRaceScript;
    pl::Ref<pl::SmoothLookAt> myLookAt;              // turns the member toward a target
    pl::Ref<pl::SmoothFollow> mySmoothFollow;        // only switched off and aimed
    pl::Ref<SmoothLookAtHorizontal> myCameraLooker;  // aimed at the player
    pl::Ref<AnimalSoundsScript> mySoundScript;       // on the model
    SizeableBones animalsSizeBones;
    pl::Ref<pl::Material> dirtyMaterial;  // dirt overlay while being cleaned; "_Cutoff" sets how much
    std::vector<AgeLevel> myAgeLevels;    // by age index
    pl::Ref<pl::GrounderIK> myGrounder;
    std::vector<pl::Vector3> genderColorDifference;  // by gender index
    bool isHanging = false;                          // Sit also sets the animator's "isHanging"

    // --- state ---
    bool canAct = true;  // false while dead, carried, asleep, wrestling or walking to a treat or prey
    bool isBonded = false;
    bool isFollowing = false;  // only followers join pack attacks
    bool isHatched = false;    // grown enough to fight
    bool isFeeding = false;
    bool isRacing = false;
    bool isChalleging = false;
    bool isGrabbed = false;
    bool carryingPrey = false;
    bool isSwimming = false;
    bool isGrounded = true;
    bool isAvoidingObstacle = false;
    int mateOrderIndex = 0;  // mate spot
    int genderIndex = 0;     // 0 male, 1 female
    int curAgeIndex = 0;     // 0 adult, 1 young, 2 baby
    int mateColorIndex = 0;
    int mateColorManeIndex = 0;
    pl::Ref<pl::Material> myMat;
    pl::Ref<pl::Material> myManeMat;
    pl::Ref<pl::Transform> curTreat;
    float interactDistanceMultiplier = 1;

    // --- body: ground, avoidance, spine, carrying ---
    int rayLayerMask = 0;
    pl::Ref<pl::Transform> avoidanceRayTransform;
    pl::Ref<pl::Transform> leftAvoidRayTransform;
    pl::Ref<pl::Transform> rightAvoidRayTransform;
    float avoidanceRotateSpeed = 0;
    std::vector<BendableBones> animalsBendableBones;  // at most five are used
    std::array<float, kBendHistory> perBoneChange{};
    std::array<float, kBendHistory> prevAngles{};
    float curAngle = 0;
    pl::Ref<pl::Transform> myCarrier;
    pl::Ref<pl::GameObject> curPrey;
    pl::Ref<pl::GameObject> tempPrey;

    // ===== set-up, modes and accessors (mate_behavior_controller.cpp) =====
    void Start() override;
    // Load and growing up: in the pack, following or not, grown or not, in mate spot newIndex.
    void SetBondedMode(bool isGrown, int newIndex, bool followStatus);
    // Respawn: in the pack and walking after the player.
    void SetDenMode(bool shouldFollow);
    // The stand-status animation event: the idle component may move again.
    void SetStandStatus(bool isTrue);
    pl::Transform* GetMiddleBodyBone() const { return middleBodyBone.get(); }
    pl::Transform* ReturnMateCameraSpot() const { return myCameraSpot.get(); }
    bool GetFinishStatus() const;
    // The age level of the current age index, or none when the template has none for it.
    const AgeLevel* CurrentAgeLevel() const;

    // ===== looks (mate_behavior_controller_looks.cpp) =====
    void SetMateDetails(int newColorIndex, const std::string& newTexture, pl::Material* myNewMat,
                        int newColorManeIndex, const std::string& newManeTexture, pl::Material* myNewManeMat,
                        int newAgeIndex, int newGenderIndex, int newLevel);
    void HandleScaling(float earScale, float tailScale, float headScale, float snoutScale, float pawScale,
                       float heightScale);
    void SetPitch(float newPitch);
    void SetTinting(const pl::Color& newColor);
    void SetNormalMat();
    void SetHeatMat(pl::Material* heatMapMat);

    // ===== commands (mate_behavior_controller_commands.cpp) =====
    void FollowPlayer();
    void ReturnHome();
    void Idle();
    void Sit();
    void PauseIdle(float pauseTime);
    void Killed();
    void DeactiveMate();
    void Reactivate();
    void HatchEgg(bool showEffects);
    void Hatch();
    void SurroundAnimal(const std::vector<pl::Ref<pl::Transform>>& mySurroundTargetPath,
                        pl::Transform* newTarget);
    void StartFighting(pl::Transform* newTarget, bool forceTargetChange);
    void StopFighting();
    void BeginChallenge();
    void EndChallenge();
    void SetupRace(const std::vector<pl::Ref<pl::Transform>>& raceWaypoints);
    void BeginRace();
    void FinishedRacing(bool isFromPlayer);
    void PauseFollowing();
    void ResumeFollowing();
    void GoToSleep();
    void PlaySleepAnimation();
    void WakeUp();
    void EatObject(pl::GameObject* curObjectToEat);
    void ReturnToIdle();
    void PrepareRoarChallenge();
    void RoarChallengeFinished();
    void Howl();
    void PlayHowl();
    void Bark();
    void GetLoved();
    void LookAtTarget(pl::Transform* newLookTarget);
    void StopLookingAtTarget();
    // Members of the shipped species neither fly nor climb: landing and entering a den change nothing.
    void LandOnGround(const pl::Vector3& /*posToLand*/) {}
    void LandOnTree(const pl::Vector3& /*posToLand*/, const pl::Vector3& /*anglesToLand*/) {}
    void FinalizeLanding() {}
    void EnteredDen() {}

    // ===== care (mate_behavior_controller_care.cpp) =====
    void StartCleaning();
    void SetNewCleanLevel(float cleanAmount);
    void GetCleaned();
    void CleaningEnded();
    void StartFeeding();
    void FollowTreat(pl::GameObject* newTreat);
    void EatTreat(pl::GameObject* newTreat, bool destroyTreat);
    void EatTheTreat();
    void DestroyTreat();
    void Play();
    void Snuggle(pl::Transform* playerTransform);
    void Wrestle(pl::Transform* playerTransform);
    void FinishedWrestling();
    // Where a wrestle with the player at `player` brings the member: on the line from the player
    // toward the member, 2..8 units from the player by the member's size.
    pl::Vector3 WrestlePoint(const pl::Vector3& player) const;
    // Where the member stops before a treat at `treat`.
    pl::Vector3 TreatStopPoint(const pl::Vector3& treat) const;

    static void Register(pl::TypeBuilder<MateBehaviorController>& t);

private:
    // Physics on: the body moves by its forces; off: kinematic, moved by its transform.
    void SetPhysics(bool on);
    void SetAnimBool(const std::string& name, bool value);
    void SetAnimTrigger(const std::string& name);
    void SetAnimFloat(const std::string& name, float value);
    // Switches the behaviour components; a missing one is skipped.
    void SetIdleOn(bool on);
    void SetFollowOn(bool on);
    void SetFightOn(bool on);
    void SetRaceOn(bool on);
    void SetLookAtOn(bool on);
    void SetGrounderOn(bool on);
    // Turns about the vertical to face `point`.
    void Face(const pl::Vector3& point);
    pl::Transform* PlayerTransform() const;
    static void RegisterLooks(pl::TypeBuilder<MateBehaviorController>& t);
    static void RegisterCommands(pl::TypeBuilder<MateBehaviorController>& t);
    static void RegisterCare(pl::TypeBuilder<MateBehaviorController>& t);
};
