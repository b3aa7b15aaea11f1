#pragma once
// The player's animal: one per scene, on the object tagged "Player", reached as SimManager::curPlayer.
// The object carries the models of every playable species under `modelHolder`; only the current
// species' model is active, and SetDog switches between them. The class spans many features; its
// fields are declared here whole, grouped by feature, and each feature's methods live in a file of
// their own (player_controller_<feature>.cpp), which also registers that feature's designer fields
// and by-name methods (RegisterLocomotion and the like); Register lists them.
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
#include "platform/media/audio_source.h"
#include "platform/media/camera.h"
#include "platform/media/floating_text.h"
#include "platform/media/grounder_ik.h"
#include "platform/media/material.h"
#include "platform/media/particle_system.h"
#include "platform/media/renderer.h"
#include "platform/media/smooth_look_at.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"
#include "platform/ui/tween_scale.h"
#include "player/skill_button.h"
#include "player/ui_joystick.h"

class BossController;         // an elemental boss
class SimBattle;              // the game manager's battle facet
class EnemyAggressiveScript;  // a wild animal's combat
class TouchFollowCamera;      // the third-person follow camera
class WebManager;             // the web line of web-spinning species

class PlayerController : public pl::Component {
public:
    PL_COMPONENT(PlayerController)

    // The species records, under the names the game uses for them.
    using BendableBones = ::BendableBones;
    using SizeableBones = ::SizeableBones;
    using AgeLevel = ::AgeLevel;
    using PlayableAnimal = ::PlayableAnimal;

    // --- own components ---
    pl::Ref<pl::Transform> myTransform;
    pl::Ref<pl::Rigidbody> myRigidbody;
    pl::Ref<pl::AudioSource> myAudio;
    pl::Ref<pl::Transform> modelHolder;
    pl::Ref<pl::CapsuleCollider> bodyCollider;
    pl::Ref<pl::ConstantForce> extraGravityForce;
    pl::Ref<pl::Transform> rayPosition;
    pl::Ref<pl::Transform> climbRayPosition;
    pl::Ref<UIJoystick> fullJoystick;
    pl::Ref<pl::GrounderIK> myGrounder;
    pl::Ref<pl::GameObject> levelUpParticleEffect;
    std::string shader1;                             // opaque body shader; empty until looked up
    std::string shader2;                             // transparent body shader
    std::vector<pl::Vector3> genderColorDifference;  // RGB taken off the tint, by gender

    // --- species and looks ---
    std::vector<PlayableAnimal> myPlayableAnimals;
    PlayableAnimal animal;  // the current entry, copied in by SetDog
    int curAnimalIndex = 0;
    int curAgeIndex = 0;
    int genderIndex = 0;  // 0 male, 1 female
    int curColorIndex = 0;
    int curColorManeIndex = 0;
    float heightMultiplier = 1;
    pl::Ref<pl::Animator> myAnimator;
    std::string swimSoundClip;
    std::string splashSoundClip;

    // --- stats ---
    int curLevel = 1;
    int attackDamage = 3;
    float attackDamageModifier = 1;
    float attackSpeedModifier = 1;
    float runSpeedModifier = 1;
    float critChanceModifier = 1;
    float dogSpeed = 1;  // any species; scene data writes this name
    float forceMultiplier = 1;
    bool lifeStealActive = false;
    int lifeStealEffectStrength = 0;

    // --- rage and stealth stats ---
    float rabidAttackModifier = 1;
    float nonRageAtkModifier = 1;
    float nonRageAtkSpeedModifier = 1;
    float nonRageRunSpeedModifier = 1;

    // --- action gates ---
    bool canAct = true;
    bool canMove = true;
    bool canAttack = true;
    bool canAttack2 = true;
    bool canJump = true;
    bool canRoar = true;
    bool canGrowl = true;
    bool canPee = true;
    bool canGoStealth = true;
    bool canGrab = true;
    bool isAlive = true;

    // --- movement ---
    float forceAmount = 0;
    float rotateAmount = 0;
    float tempForce = 0;
    float curAngle = 0;
    bool isGrounded = true;
    bool isClimbing = false;
    bool isWalking = false;
    bool isRunning = false;
    bool isLaying = false;
    bool isSleeping = false;  // asleep with the family: not alive until it wakes
    bool isTouchRotating = false;
    std::string curGroundTag = "Ground";
    int groundLayers = 0;
    pl::RaycastHit hit;  // the last ground ray hit
    float rayLength = 2;
    pl::Vector3 gustForces;
    pl::Ref<pl::TweenScale> runButtonScale;
    bool isRunButtonShown = true;
    pl::Ref<pl::GameObject> jumpButton;
    pl::Ref<SkillButton> jumpCooldownSprite;
    pl::Ref<pl::ParticleSystem> runWaterParticles;
    pl::Ref<pl::ParticleSystem> splashParticles;
    pl::Ref<pl::ParticleSystem> startFastSwimParticle;

    // --- camera ---
    pl::Ref<TouchFollowCamera> myCamController;
    pl::Ref<pl::Camera> playerCamera;
    pl::Ref<pl::Transform> camTransform;
    pl::Ref<pl::SmoothLookAt> camLookScript;
    pl::Ref<pl::Transform> cameraPanSpot;
    float targetCamFOV = 35;
    bool cameraIsLocked = true;
    bool isPOV = false;

    // --- combat ---
    pl::Ref<pl::CapsuleCollider> mouthCollider;
    pl::Ref<pl::SphereCollider> swipeCollider;
    bool lockedOnEnemy = false;
    bool enemyIsAttacking = false;
    bool forceCrit = false;
    bool isRiding = false;
    bool isChalleningMate = false;
    // The open mouth is a bite made in the air: it still leaps at what it meets once landed.
    bool isAirBite = false;
    pl::Ref<pl::Transform> curTarget;
    pl::Ref<pl::GameObject> toggleEnemyButton;
    pl::Ref<pl::GameObject> tempPounceObject;
    pl::Ref<pl::GameObject> perfectPounceEffect;
    pl::Ref<pl::FloatingText> floatingTextEmitter;  // damage and healing numbers above the player

    // --- hold actions ---
    pl::Ref<pl::Transform> dig_GUITransform;
    pl::Ref<pl::GameObject> eatButton;
    pl::Ref<pl::GameObject> digButton;
    pl::Ref<pl::GameObject> rockSmashButton;
    pl::Ref<pl::GameObject> geyserInteractButton;
    pl::Ref<pl::GameObject> fireInteractButton;
    pl::Ref<pl::Slider> eatSlider;
    pl::Ref<pl::Slider> digSlider;
    pl::Ref<pl::Slider> drinkSlider;
    pl::Ref<pl::Slider> rockSmashSlider;
    pl::Ref<pl::Label> digLabel;
    pl::Ref<pl::Sprite> digIcon;
    pl::Ref<pl::SphereCollider> eatCollider;
    pl::Ref<pl::GameObject> digParticleObject;
    pl::Ref<pl::AudioSource> diggingLoop;
    pl::Ref<pl::GameObject> curObjectToEat;
    pl::Ref<pl::GameObject> curDigObject;
    pl::Ref<pl::GameObject> curBreakObject;
    pl::Ref<pl::GameObject> curGeyserObject;
    pl::Ref<pl::GameObject> curFireObject;
    float eatCompletionAmount = 0;
    float digCompletionAmount = 0;
    float drinkCompletionAmount = 0;
    float breakCompletionAmount = 0;
    bool isEating = false;
    bool isDigging = false;
    bool isDrinking = false;
    bool isBreaking = false;

    // --- carrying and hazards ---
    pl::Ref<pl::GameObject> curPrey;
    bool carryingPrey = false;
    bool isDragging = false;
    bool isCarryingObject = false;
    pl::Ref<pl::GameObject> curCarryObject;
    std::string curCarryObjectTag;
    bool isBurning = false;
    bool isFreezing = false;

    // --- water, flight and web ---
    pl::Ref<pl::SphereCollider> swimCollider;
    pl::Ref<pl::SphereCollider> submergedCollider;
    bool isSwimming = false;
    bool isSubmergedInWater = false;
    bool isInWater = false;
    float curWaterHeight = 0;
    pl::Ref<pl::GameObject> wakeParticles;
    bool isFlying = false;
    bool isFlyingUp = false;
    bool isFlyingDown = false;
    bool canGetGrounded = false;
    pl::Ref<pl::GameObject> landButton;
    pl::Ref<pl::GameObject> takeFlightButton;
    pl::Ref<pl::GameObject> flyUpButton;
    pl::Ref<pl::GameObject> flyDownButton;
    pl::Ref<pl::GameObject> flyModeIcon;
    pl::Ref<pl::AudioSource> wooshSoundSource;
    pl::Ref<WebManager> myWebManager;
    int webShootMask = 0;

    // --- skills ---
    int ability1Level = 0;
    int ability2Level = 0;
    int ability3Level = 0;
    std::array<pl::Ref<SkillButton>, 3> ability1CooldownSprites{};  // element k: ability k+1 of the tree
    std::array<pl::Ref<SkillButton>, 3> ability2CooldownSprites{};
    std::array<pl::Ref<SkillButton>, 3> ability3CooldownSprites{};
    bool isStealthed = false;
    pl::Ref<pl::GameObject> stealthParticles;
    std::string stealthSound;
    pl::Ref<pl::AudioSource> abilityAudiosource;
    bool spikeyFurActive = false;
    bool sharpFangsActive = false;
    bool autoDodgeEnabled = false;
    bool ability3_2IsActive = false;
    bool isTracking = false;
    bool isEnraged = false;

    // --- voice and social ---
    pl::Ref<pl::SphereCollider> roarCollider;
    pl::Ref<pl::SphereCollider> peeCollider;
    std::string peeSoundClip;
    pl::Ref<pl::GameObject> peeParticleEffect;  // the scent-marking effect
    pl::Ref<SkillButton> barkCooldownSprite;
    pl::Ref<pl::TweenScale> soundsScaleTween;
    bool soundPanelActive = false;

    // --- stored for the scene, read by nothing else ---
    int curElementIndex = 0;
    bool isDualJoysticks = false;

    // ===== set-up and species (player_controller.cpp) =====
    void Awake() override;
    void Start() override;
    // Third-person view.
    void FreeCamera();
    // Makes the species the player's body with those looks. Saved indexes out of range fall back
    // to entry 0. The pack ID is not read. Named for any species: the game's calls use this name.
    void SetDog(int animalIndex, int ageIndex, int gender, int colorIndex, const std::string& texture,
                int maneIndex, const std::string& maneMesh, int packId);
    void SetMale(int packId);
    void SetFemale(int packId);
    void SetElementIndex(int index) { curElementIndex = index; }
    void SetDualJoysticks(bool on) { isDualJoysticks = on; }

    // Preview and species getters (species chooser, other features).
    const std::string& GetAnimalName() const { return animal.name; }
    std::string GetAnimalName(int i) const;
    pl::Material* GetAnimalMaterial(int i) const;
    float GetAnimalSize(int i) const;
    pl::Vector3 GetAnimalOffset(int i) const;
    std::string GetAnimalMesh(int i) const;
    pl::GameObject* GetAnimalObject(int i);
    float GetAnimalCameraHeight() const;
    pl::Transform* GetHeadTransform() const;
    int GetAnimalTreatIndex() const { return animal.treatIndex; }
    const std::vector<bool>& GetAnimalDenList() const { return animal.denIndexes; }
    bool GetIsHanger() const { return animal.canHang; }
    bool GetIsEggLayer() const { return animal.doesLayEggs; }
    bool GetCanFly() const { return animal.canFly; }
    bool GetIsCarnivore() const { return animal.isCarnivore; }
    float GetHealthMod() const { return animal.healthModifier; }
    bool GetAnimalIsAlive() const { return isAlive; }
    bool GetIsWalking() const { return isWalking; }
    // 0..2: how loud the player's movement is to animals.
    float GetCurrentPlayerSpeed() const { return isRunning ? tempForce : tempForce / 2; }
    // Ability 2 is at `level` or above.
    bool CheckAbility2Equals(int level) const { return ability2Level >= level; }

    // ===== looks (player_controller_looks.cpp) =====
    void SetColor(int colorIndex, const std::string& texture);
    void SetManeColor(int maneIndex, const std::string& maneMesh);
    void SetTailSize(float size);
    void SetHeadSize(float size);
    void SetEarSize(float size);
    void SetSnoutSize(float size);
    void SetPawSize(float size);
    void SetHeightSize(float size);
    void SetTinting(const pl::Color& color);
    void SetPitch(float pitch);
    void SetNormalMat();
    void SetHeatMat(pl::Material* heatMaterial);

    // ===== stats (player_controller_stats.cpp) =====
    void SetStatsForLevel(int level);
    void CalculateRunSpeed();
    void CalculateAttackDamage();
    void UpdateStatBoosters(int stat1, int stat2, int stat3, int stat4);
    void SetAttackDamageModifier(float level, float divider);
    void SetRunSpeedModifier(float level, float divider);
    void SetAttackSpeed(float level, float divider);
    void SetCritChance(float level, float divider);
    void SetLifeSteal(bool on, int strength);
    void SetAbilityLevels(int skill1Level, int skill2Level, int skill3Level);
    void LeveledUp();
    void ShutOffLevelUpParticles();

    // ===== combat (player_controller_combat.cpp: attacks and hits; player_controller_lock_on.cpp:
    // the lock-on; player_controller_pounce.cpp: pounce, ride and the dodge) =====
    // The attack button: a bite through the mouth trigger.
    void Attack();
    // The swipe button.
    void Attack2();
    void CanAttack() { canAttack = true; }
    void CanAttack2();
    void ResetRabidAttack() { rabidAttackModifier = 1; }
    void DisableMouthCollider();
    // A landing leaves an air bite open for a grounded bite's time.
    void LandAirBite();
    void DisableSwipeCollider();
    // The mouth trigger touched a wild animal.
    void BiteEnemy(EnemyAggressiveScript* enemy);
    void SwipeEnemy(EnemyAggressiveScript* enemy);
    void NovaBlastHit(EnemyAggressiveScript* enemy);
    // The mouth trigger touched a boss: a bite without poison or the tracking bonus.
    void AttackBoss(BossController* boss);
    // The roar sphere touched a wild animal.
    void StunEnemy(EnemyAggressiveScript* enemy);
    // The one entry of damage to the player's animal. Dodging is decided before the call, so
    // isDodgeable changes nothing here.
    void HurtPlayer(int dmgAmount, bool isDodgeable);
    // A hit for a share p (0..1) of the maximum health.
    void HitForHealthPercentage(float p);
    // A charging animal's hit: the camera pans to cameraPanSpot in slow motion for 0.03 s.
    void GetSlowMotionAttacked();
    void EndSlowMotionAttacked();

    void LockOnToEnemy(pl::GameObject* enemy);
    // The lock holds unless killedEnemy is the target or forceUnlock.
    void UnlockFromEnemy(pl::GameObject* killedEnemy, bool forceUnlock);
    void ManualUnlockFromEnemy() { UnlockFromEnemy(nullptr, true); }
    // The target-switch button: the next animal, once a kill has released the lock.
    void ToggleEnemy();

    void BeginPounce(EnemyAggressiveScript* enemy);
    // completion 0..1 from the tap targets; 1 or more is a perfect pounce (an instant kill).
    void PounceFinished(float completion);
    void DisablePounceParticles();
    void BeginRiding(EnemyAggressiveScript* enemy);
    void EndRiding(float damagePercent);
    void PlayBiteAnimation();
    void ToggleGrounder(bool) {}  // kept for the ride's calls by name; it has no effect

    void CheckForDodge() { enemyIsAttacking = true; }
    void DodgePeriodEnded() { enemyIsAttacking = false; }
    void SuccessfulDodge(int maxHealth);

    // ===== water (player_controller_water.cpp): the swim and submerged spheres' relays =====
    // Swimming starts (a species that cannot swim only wades): gravity off, run and jump hidden.
    void EnterWater();
    void LeaveWater();
    // Diving or surfacing: the oxygen meter follows.
    void Submerged(bool isSubmerged);

    // ===== web and flight buttons (player_controller_web.cpp) =====
    // Zips to where the camera looks, 2 to 80 units off, standing on "Wall" or "Ground": an eighth
    // of a second per unit with the gates closed.
    void FireWeb();
    void WebRunFinished();
    // Pressing one direction clears the other.
    void StartFlyUp();
    void StopFlyUp() { isFlyingUp = false; }
    void StartFlyDown();
    void StopFlyDown() { isFlyingDown = false; }
    void ShowGroundButton();
    // Hides a shown land button; the eat state clears only when no food is current.
    void HideGroundButton();
    void CanGroundAgain() { canGetGrounded = true; }
    void LandOnTree() {}  // kept for the calls by name; it has no effect
    void TakeFlight() {}  // kept for the calls by name; it has no effect

    // ===== voice (player_controller_voice.cpp): the calls, the sound panel, scent marking =====
    // Each call needs the act gate open and the animal alive; roar and growl keep gates of their own
    // for 3 s, while acting is back after 0.5 s (both divided by attack speed).
    void Roar();
    void Growl();
    void Bark();
    // The sound button: opens the panel for 5 s, or closes it when open.
    void ShowSoundButtons();
    void HideSoundButtons();
    void SetCanRoar() { canRoar = true; }
    void SetCanGrowl() { canGrowl = true; }
    void DisableRoarCollider();
    // Scent marking: grounded, dry, with energy; every gate closed for 1.5 s.
    void Pee();
    void CanPeeAgain();
    void Whimper();

    // ===== social scenes (player_controller_social.cpp) =====
    // Frozen for pauseTime: no acting, no moving, no flying up or down.
    void PauseMovement(float pauseTime);
    // The gates open again and the idle lie-down is re-armed.
    void AllowAct();
    void PrepareRoarChallenge();
    void RoarChallengeFinished();
    void Sing();
    void SingNote();
    void BeginChallenge(pl::GameObject* challengeMate);
    void EndChallenge();
    // Asleep the animal counts as not alive, so movement and actions refuse it until WakeUp.
    void Sleep();
    void WakeUp();
    void PawMate();
    void SnuggleMate();
    // Kinematic at the member's place for 1 s (a baby player sits on top of it, by the member's age).
    void WrestleMate(pl::GameObject* mateToWrestle, int mateAgeIndex);
    void FinishedWrestling();
    // Turns to face lookTarget and walks 2 units toward it over 1 s.
    void BossIntroAnimations(pl::Transform* lookTarget);
    void RippleWater() {}    // kept for the calls by name; it has no effect
    void PlayYawnSound() {}  // kept for the calls by name; it has no effect

    // ===== locomotion (player_controller_locomotion.cpp: the frame; player_controller_motion.cpp:
    // the physics step, running, jumping, views and splashes) =====
    // The stick, the surface rays, the animator and walking and idling.
    void Update() override;
    // The rigid body's velocity from this frame's input.
    void FixedUpdate() override;
    // The run button: toggles running.
    void Run();
    void StopRunning();
    void OutOfEnergy();
    void DonePanting();
    void Jump();
    void CanJumpAgain();
    void CheckIfGrounded() {}  // kept for the delayed call a jump schedules; it has no effect
    void PlayIdle();
    void LayDown();
    // Every frame with stick input: ends lying.
    void InterruptIdles();
    void LerpGrounderValues(float v);
    void ShowRunButton();
    void HideRunButton();
    void ChangeCameraFOV(float v);
    void GrowCameraFOV(float v);    // only while running
    void ShrinkCameraFOV(float v);  // only while not running
    // First-person view; LockCamera is its first half (the camera back on the follow script).
    void POVCamera();
    void LockCamera();
    void FinishedCameraTween();
    void FallDeath();
    void UpdateAnimatorVariables();
    void PlayRoarAnimation();
    void AllowMove() { canMove = true; }
    void SetGustForces(pl::Vector3 v) { gustForces = v * 6; }
    void SetIsTouchRotating(bool b) { isTouchRotating = b; }
    void PlayerSurfaceSplash();
    void DisableSplashParticles();
    void DeactivateMovementSplash();
    // atan2(yPos, xPos) in degrees, in (0, 360]: 0 and below get 360 added.
    static float ConvertTo360(float yPos, float xPos);
    // atan2(y, x) in radians.
    static float CalculateAngle(float y, float x);
    static float DegreeToRadian(float a);
    // The dodge the stick flicks toward this frame: 0 left, 1 right, 2 back (turns first), -1 none.
    int DodgeFlickDirection() const;

    // ===== abilities (player_controller_abilities.cpp) =====
    // The nine ability buttons of the HUD, three per skill tree. Each acts only off its cooldown,
    // while the animal may act and has energy.
    void Ability1_1();  // defences of the animals near by lowered
    void Ability1_2();  // spiky fur
    void Ability1_3();  // sharp fangs
    void Ability2_1();  // stealth on or off
    void Ability2_2();  // the animals near by stunned
    void Ability2_3();  // auto-dodge
    void Ability3_1();  // a heal over 20 s
    void Ability3_2();  // damage heals instead
    void Ability3_3();  // the pack healed in full
    void ToggleStealthMode();
    void CanStealthAgain();
    // Roaring, jumping, being hurt and the like leave stealth when it is on.
    void EndStealth();
    void Enrage();
    void EndRage();
    void BeginTracking();
    void DoneTracking();
    // The species' running speed at its age times `percentage`.
    void IncreaseRunSpeed(float percentage);
    // The species' running speed at its age, 5 % more from skill tree 2 level 1.
    void SetNormalSpeed();
    void EndSpikeyFur() { spikeyFurActive = false; }
    void EndSharpFangs() { sharpFangsActive = false; }
    void EndAutoDodge() { autoDodgeEnabled = false; }
    void DeactivateAbility3_2();
    bool IsSpikeyFurActive() const { return spikeyFurActive; }
    bool CheckAutoDodge() const { return autoDodgeEnabled; }

    // ===== death (player_controller_death.cpp) =====
    // Once: every pending call cancelled, the death animation.
    void PlayerKilled();
    // The respawn's fresh animal: standing gates open, lying idle, follow camera on.
    void ResetState();

    // ===== detectors and hold actions (player_controller_detectors.cpp: the prompts and getters;
    // player_controller_actions.cpp: the holds, the bars of the physics step and the completions) =====
    void ShowEatAction(pl::GameObject* objectToEat);
    // actionLabelText: "Dig", "Break" or "Shake".
    void ShowDigAction(pl::GameObject* newDigObject, const std::string& actionLabelText);
    void ShowBreakAction(pl::GameObject* newBreakObject);
    void ShowGeyserAction(pl::GameObject* newGeyserObject);
    void ShowFireAction(pl::GameObject* newFireObject);
    // Acts only when objectToEat is the food of the eat prompt.
    void HideEatAction(pl::GameObject* objectToEat);
    void HideDigAction();
    void HideBreakAction();
    void HideGeyserAction();
    void HideFireAction();
    void StartEating();
    void StopEating();
    void CancelEating();
    void StartDigging();
    void StopDigging();
    void CancelDigging();
    void StartDrinking();
    void StopDrinking();
    void CancelDrinking();
    void StartBreakingRock();
    void StopBreakingRock();
    void EatingComplete();
    void DiggingComplete();
    void DrinkingComplete();
    void RockSmashingComplete();
    // The GUI manager's hold-to-interact meter is full on a geyser or a fire.
    void ActivateGeyser();
    void ActivateFire();
    void EatFoodObject(pl::GameObject* eatObject);
    void EatCrop(pl::GameObject* eatObject);
    void FinishedFruit(pl::GameObject* eatObject);
    void ToggleEatCollider();
    void EatColliderOn();
    void PositionInteractGUI(pl::Vector3 position);
    // A + x * normalised(B - A).
    static pl::Vector3 LerpByDistance(pl::Vector3 A, pl::Vector3 B, float x);
    bool GetIsNutEater() const { return animal.eatsNuts; }
    bool GetIsFruitEater() const { return animal.eatsFruit; }
    bool GetIsPlantEater() const { return animal.eatsPlants; }
    bool GetCanKnockThingsDown() const { return animal.canKnockThingsDown; }

    // ===== carrying (player_controller_carrying.cpp) =====
    // Picks up or drags a killed wild animal of size level dinoSizeLevel.
    void GrabPrey(pl::GameObject* preyObj, bool needDrag, int dinoSizeLevel);
    void DragPrey(pl::GameObject* preyObj);
    void GrabBaby(pl::GameObject* babyToCarry);
    void GrabPhysicsObject(pl::GameObject* carryObj);
    void ReleasePrey();
    void ReleasePhysicsObject();
    // Killed prey (tagged "Enemy") is carried or dragged.
    bool CheckForCarryingPrey() const;
    void EatFish(pl::GameObject* eatObject);
    void SetCanGrab(bool b) { canGrab = b; }
    void LandOnGround() {}  // kept for the calls by name; it has no effect

    // ===== body zones and hazards (player_controller_zones.cpp) =====
    // The zone triggers the body enters and leaves; the detectors' own contacts are theirs.
    void OnTriggerEnter(pl::Collider& other) override;
    void OnTriggerExit(pl::Collider& other) override;
    // Particles of an effect tagged "Bubbles" or "Fire" hit the body.
    void OnParticleCollision(pl::GameObject& effect) override;
    void StartBurning();
    void StopBurning();
    void StartFreezing();
    void StopFreezing();
    void TakeBurnDamage();
    void TakeFreezeDamage();
    void EnterSunray();
    void ExitSunray();
    void DeactivateSplashingEffects();

    static void Register(pl::TypeBuilder<PlayerController>& t);

private:
    // Each feature's designer fields and by-name methods, in that feature's file.
    static void RegisterSetUp(pl::TypeBuilder<PlayerController>& t);
    static void RegisterLooks(pl::TypeBuilder<PlayerController>& t);
    static void RegisterStats(pl::TypeBuilder<PlayerController>& t);
    static void RegisterLocomotion(pl::TypeBuilder<PlayerController>& t);
    static void RegisterCombat(pl::TypeBuilder<PlayerController>& t);
    static void RegisterLockOn(pl::TypeBuilder<PlayerController>& t);
    static void RegisterPounce(pl::TypeBuilder<PlayerController>& t);
    static void RegisterDeath(pl::TypeBuilder<PlayerController>& t);
    static void RegisterDetectors(pl::TypeBuilder<PlayerController>& t);
    static void RegisterActions(pl::TypeBuilder<PlayerController>& t);
    static void RegisterCarrying(pl::TypeBuilder<PlayerController>& t);
    static void RegisterZones(pl::TypeBuilder<PlayerController>& t);
    static void RegisterWater(pl::TypeBuilder<PlayerController>& t);
    static void RegisterWeb(pl::TypeBuilder<PlayerController>& t);
    static void RegisterAbilities(pl::TypeBuilder<PlayerController>& t);
    static void RegisterVoice(pl::TypeBuilder<PlayerController>& t);
    static void RegisterSocial(pl::TypeBuilder<PlayerController>& t);

    // The current species' values at the current age, or none when the scene gives none.
    const AgeLevel* CurrentAgeLevel() const;
    // Roster entry i, or none.
    const PlayableAnimal* Entry(int i) const;
    // A species, age or gender index from the save, brought into 0..count-1 (0 when it is not).
    int CheckedIndex(const char* what, int index, size_t count);
    // The species' own running speed at its age, with the skill-tree-2 bonus.
    float NormalRunSpeed() const;
    void ApplyGender(int gender);

    // --- locomotion helpers ---
    void ReadStick(float dt);
    // Moves toward tempForce 0, snapping to 0 below 0.001 so that lying down can follow.
    void EaseTempForce(float dt);
    void CastSurfaceRays();
    void GroundRay();
    // The body moves toward the hit point and tilts toward its normal by these fractions.
    void SettleOnSurface(const pl::RaycastHit& surface, float moveFraction, float turnFraction);
    // A set "isJumping" is cleared and the animal stands idle: the jump has landed.
    void LandJump();
    void DriveAnimator();
    void WalkOrIdle();
    // The same test as the halving of backing up in first-person view.
    bool IsBackingUpInFirstPerson() const;
    void StepLockedOn();
    void StepMoving();
    // The walking speed: clamp(force, 0.3, 2) x (forceMultiplier + 1) / divider.
    float StepSpeed(float force, float divider) const;
    void SetRunningSplash(bool on);
    // The camera's yaw the heading is relative to.
    float CameraYaw() const;
    void SetCameraYOffset(float v);
    void TweenGrounder(float to);
    pl::Tween grounderTween_;

    // Idle time before lying down, re-armed whenever the animal stops or may act again.
    static constexpr float kLayDownDelay = 10;
    // --- voice helpers ---
    // A call's start: the act gate closed for a moment, stealth ended, prey dropped, panel closed.
    void BeginVoice(const char* trigger);
    void LoudCall(bool& gate, const char* trigger, const char* reopen, void (SimBattle::*react)(float));

    // --- hold-action helpers ---
    // One bar's physics step: filling while held (velocity pinned, completion at 1), else draining.
    void StepActionBar(bool held, float& fill, float rate, pl::Slider* slider,
                       void (PlayerController::*complete)());
    void StepActionBars();
    // The prompt's anchor over `at`, its object and button shown, the grid re-laid.
    void OfferPrompt(pl::Ref<pl::GameObject>& current, pl::GameObject* object, pl::GameObject* button,
                     pl::Vector3 at);
    // A prompt withdrawn: the gates opened, its button hidden, the grid re-laid.
    void WithdrawPrompt(pl::GameObject* button);
    // A hold's flag and its animator bool off.
    void ClearHold(bool& flag, const char* animatorBool);
    // A bar emptied and shown so.
    static void EmptyBar(float& fill, pl::Slider* slider);
    // A held pose ends: the gates open and the animal stands idle.
    void EndHoldPose();
    // Into a hold: the gates closed, running stopped, the body still, prey dropped.
    void BeginHoldPose();
    // --- carrying helpers ---
    // Running and jumping let go of prey; a carried pup stays in the mouth.
    void DropPreyToMove();
    // While running, a carried pup's anchor is kinematic (when the anchor has a body).
    void SetPupAnchorKinematic(bool on);

    // --- zone helpers ---
    // Outside a contact call, or the contact is the body collider's own.
    bool IsBodyContact() const;
    // The body wades into water (swimming is the swim sphere's).
    void WadeIn(pl::Collider& water);
    void StopSwimLoop();
    void SetGravity(bool on);
    // A damage tick by name at once and every 0.5 s while the flag is set.
    void StartHazard(bool& flag, const char* tick);
    void StopHazard(bool& flag, const char* tick);
    // The slot key "BossPowersN" holds 1.
    bool HasBossPower(int n) const;
    // The prey's body and collider as carrying needs them: kinematic and off, or dynamic and on.
    static void SetCarried(pl::GameObject& prey, bool carried);

    // --- ability helpers ---
    // The button's cooldown is over, the animal may act and has energy (else the out-of-energy
    // sound); then the cooldown starts.
    bool UseAbility(SkillButton* cooldown, float seconds);
    pl::Routine HealOverTime();
    // The body's shader and colour alpha for stealth on or off.
    void SetStealthLook(bool stealthed);

    // --- combat helpers ---
    // Fallback bite of Attack: no rabid bonus.
    void PlainBite();
    void OpenMouth(float seconds);
    // The bite's damage and flags from the stats; withTrackingAndPoison off for a boss.
    struct Bite {
        int damage = 0;
        bool isCrit = false;
        bool poisons = false;
    };
    Bite RollBite(bool withTrackingAndPoison);
    // A heal shown above the player as "+N" in green.
    void HealShown(int amount);
    // Skill tree 3's heal on a dealt bite or a dodge: 5 % of `base` (levels 8..; 1.2 x from 9).
    void SkillTree3Heal(int base, int fromLevel);
    void LifeStealHeal(int damage);
    void ReportHit(EnemyAggressiveScript& enemy);
    // Back from a pounce or a charge's slow motion: the look-at off, the field of view to `fov`.
    void RestoreCameraAfterSlowMotion(float fov, float seconds);
    float grounderTweenTarget_ = 0;
};
