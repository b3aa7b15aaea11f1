#pragma once
// The designer records of a species, as the scene's species tables write them: the player's
// animal, family members and wild animals share these shapes. PlayerController keeps the names
// PlayerController::PlayableAnimal and the like, which the game uses.
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/field_codec.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/material.h"
#include "platform/media/renderer.h"

class AnimalSoundsScript;  // the species' voice and steps

// A bone a look-at or a cinematic bends; element 0 of a species' list is its head.
struct BendableBones {
    pl::Ref<pl::Transform> boneTransform;
    pl::Vector3 boneBendAmount;
    static void Describe(pl::RecordBuilder<BendableBones>& r) {
        r.Field("boneTransform", &BendableBones::boneTransform);
        r.Field("boneBendAmount", &BendableBones::boneBendAmount);
    }
};

// The bones customisation scales.
struct SizeableBones {
    pl::Ref<pl::Transform> tailTransform;
    pl::Ref<pl::Transform> headTransform;
    std::vector<pl::Ref<pl::Transform>> earTransforms;
    std::vector<pl::Ref<pl::Transform>> pawTransforms;
    std::vector<pl::Ref<pl::Transform>> snoutTransforms;
    std::vector<pl::Ref<pl::Transform>> legTransforms;
    static void Describe(pl::RecordBuilder<SizeableBones>& r) {
        r.Field("tailTransform", &SizeableBones::tailTransform);
        r.Field("headTransform", &SizeableBones::headTransform);
        r.Field("earTransforms", &SizeableBones::earTransforms);
        r.Field("pawTransforms", &SizeableBones::pawTransforms);
        r.Field("snoutTransforms", &SizeableBones::snoutTransforms);
        r.Field("legTransforms", &SizeableBones::legTransforms);
    }
};

// Values of one species at one age (0 adult, 1 young, 2 baby).
struct AgeLevel {
    std::string ageMesh;  // shown on the preview stage (adult entry only)
    float maleScale = 1;
    float femaleScale = 1;
    pl::Vector2 camZoomMinMax{1, 4};
    float runSpeed = 1;
    float cameraOffsetY = 0.6f;
    float swimColliderOffsetY = 0;  // also the swimming depth
    float submergedColliderOffsetY = 1;
    pl::Vector3 meshPosition;
    float colliderLength = 0.5f;
    float colliderRadius = 0.5f;
    float audioPitch = 1;
    static void Describe(pl::RecordBuilder<AgeLevel>& r) {
        r.Field("ageMesh", &AgeLevel::ageMesh);
        r.Field("maleScale", &AgeLevel::maleScale);
        r.Field("femaleScale", &AgeLevel::femaleScale);
        r.Field("camZoomMinMax", &AgeLevel::camZoomMinMax);
        r.Field("runSpeed", &AgeLevel::runSpeed);
        r.Field("cameraOffsetY", &AgeLevel::cameraOffsetY);
        r.Field("swimColliderOffsetY", &AgeLevel::swimColliderOffsetY);
        r.Field("submergedColliderOffsetY", &AgeLevel::submergedColliderOffsetY);
        r.Field("meshPosition", &AgeLevel::meshPosition);
        r.Field("colliderLength", &AgeLevel::colliderLength);
        r.Field("colliderRadius", &AgeLevel::colliderRadius);
        r.Field("audioPitch", &AgeLevel::audioPitch);
    }
};

// One playable species, indexed by the species index.
struct PlayableAnimal {
    std::string name;
    pl::Ref<pl::Transform> animalTransform;  // the model's root, a child of modelHolder
    pl::Ref<pl::Animator> animator;          // its object is the one shown for the species
    pl::Ref<AnimalSoundsScript> animalsSounds;
    std::vector<BendableBones> animalsBendableBones;
    SizeableBones animalsSizeBones;
    pl::Ref<pl::Transform> mouthTreatPosition;
    pl::Ref<pl::Transform> legTreatPosition;
    pl::Ref<pl::Renderer> dogRenderer;  // any species' ("dog" names stay: scene data uses them)
    pl::Ref<pl::Material> dogMaterial;
    pl::Ref<pl::Transform> povTransform;
    float healthModifier = 1;
    float attackModifier = 1;
    float jumpModifier = 1;
    bool canWalk = true;
    bool canFly = true;
    bool canSwim = true;
    bool canSwimUnderwater = true;
    bool canJump = true;
    bool canHang = false;
    bool canClimb = false;
    bool isCarnivore = true;
    bool eatsPlants = false;
    bool eatsFruit = false;
    bool eatsNuts = false;
    bool canKnockThingsDown = false;
    int treatIndex = 0;
    bool doesLayEggs = false;
    bool keepGrounded = true;
    bool knockbackPounce = false;
    std::vector<bool> denIndexes;  // per den index: the species uses that den
    float rigidbodyMass = 1;
    float rigidbodyDrag = 0;
    float previewScale = 0.02f;
    pl::Vector3 previewOffset;
    std::vector<AgeLevel> ageLevels;
    static void Describe(pl::RecordBuilder<PlayableAnimal>& r);
};

// Values of one family member's species at one age (0 adult, 1 young, 2 baby): the member
// controller's MateBehaviorController::AgeLevel.
struct MateAgeLevel {
    std::string animalMesh;
    std::string femaleMesh;
    std::vector<std::string> maneMeshes;
    float maleScale = 1;  // the model's uniform scale by gender
    float femaleScale = 1;
    float walkAnimationSpeed = 2;
    float runAnimationSpeed = 1.5f;
    float runSpeed = 1;  // the idle component's speed coefficient
    std::string myTag = "Mate";
    float audioPitch = 1;  // base voice pitch
    static void Describe(pl::RecordBuilder<MateAgeLevel>& r) {
        r.Field("animalMesh", &MateAgeLevel::animalMesh);
        r.Field("femaleMesh", &MateAgeLevel::femaleMesh);
        r.Field("maneMeshes", &MateAgeLevel::maneMeshes);
        r.Field("maleScale", &MateAgeLevel::maleScale);
        r.Field("femaleScale", &MateAgeLevel::femaleScale);
        r.Field("walkAnimationSpeed", &MateAgeLevel::walkAnimationSpeed);
        r.Field("runAnimationSpeed", &MateAgeLevel::runAnimationSpeed);
        r.Field("runSpeed", &MateAgeLevel::runSpeed);
        r.Field("myTag", &MateAgeLevel::myTag);
        r.Field("audioPitch", &MateAgeLevel::audioPitch);
    }
};
