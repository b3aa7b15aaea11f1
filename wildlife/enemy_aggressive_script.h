#pragma once
// A wild animal's combat component: health, level-scaled stats, status effects and the fight
// against its current target while it is enabled (being enabled is what hunting means). The fields
// are declared whole here; the fight, the damage entry, death, the carcass and the status effects
// live in the files of the features that build them.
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

    // The joint of each ragdoll body, in body order; none where a body has no joint.
    std::vector<pl::Ref<pl::Joint>> GetRagdollRigidbodies() const;
    pl::Transform* GetDamageTextTransform() const { return myDamageTextPosition.get(); }

    // The methods of combat, damage, death, the carcass and the status effects are declared here by
    // the features that build them.

    static void Register(pl::TypeBuilder<EnemyAggressiveScript>& t);
};
