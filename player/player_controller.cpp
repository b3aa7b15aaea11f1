// Set-up of the player's animal when the scene starts, the switch of body (SetDog) and the getters
// the species chooser and the other features read.
#include "player/player_controller.h"

#include "platform/core/world.h"
#include "platform/ui/tween_system.h"
#include "player/animal_sounds_script.h"
#include "player/touch_follow_camera.h"

namespace {
constexpr float kGrounderSeconds = 2;  // the lying body settles over this time
// The first-person camera's pose relative to the species' povTransform. SetDog applies this one
// pair to whichever species it seats the camera in.
const pl::Vector3 kPovLocalPosition{0, 0.1f, 0};
const pl::Vector3 kPovLocalEuler{0, 270, 90};
constexpr const char* kStandardShader = "Standard";
constexpr const char* kTransparentShader = "Transparent/Diffuse";
}  // namespace

// Start, FreeCamera and SetDog don't look these components up again; FreeCamera and SetDog test
// myRigidbody and skip their physics settings when it is not set.
void PlayerController::Awake() {
    myTransform = &transform();
    myRigidbody = GetComponent<pl::Rigidbody>();
    myAudio = GetComponent<pl::AudioSource>();
}

// myAnimator can come from scene data, while `animal` is filled by SetDog, so the two animators
// are tested separately. After SetDog both name the same one.
void PlayerController::Start() {
    FreeCamera();
    // The animal starts the scene lying down.
    isLaying = true;
    if (myAnimator) myAnimator->SetBool("isLying", true);
    if (animal.animator) animal.animator->SetBool("isStanding", false);
    if (myAnimator) myAnimator->Play("Lying");
    if (myCamController) myCamController->SetYOffset(0.4f);
    if (myGrounder) {
        // Each 0.2 of height above 1 lowers the grounder by 0.1: a multiplier of 1.2 gives -0.1, 1
        // gives 0 and 0.8 gives +0.1.
        const float lowered = (heightMultiplier - 1) / 0.2f * -0.1f;
        world().Service<pl::TweenSystem>().Value(*this, myGrounder->heightOffset, lowered, kGrounderSeconds,
                                                 [this](float v) {
                                                     // This runs on later frames of the tween, so the
                                                     // reference is tested again rather than relying on
                                                     // the check made in Start.
                                                     if (myGrounder) myGrounder->SetHeightOffset(v);
                                                 });
    }
}

// Undoes first-person view: the follow script runs again, the camera leaves the model, and the
// renderer that SetDog hides in that view is shown. Each reference is optional, but both camera
// flags are cleared in every case.
void PlayerController::FreeCamera() {
    // The camera object is camTransform (the follow camera sits on it).
    if (myCamController) {
        myCamController->SetEnabled(true);
        myCamController->SetPOV(false);
    }
    if (camTransform) camTransform->SetParent(nullptr, true);
    cameraIsLocked = false;
    isPOV = false;
    if (animal.dogRenderer) animal.dogRenderer->SetEnabled(true);
    // The assignment replaces the whole constraint set, so a constraint set earlier is dropped.
    // Pitch and roll stay frozen to keep the body upright; yaw stays free for turning.
    if (myRigidbody)
        myRigidbody->constraints =
            pl::RigidbodyConstraints::FreezeRotationX | pl::RigidbodyConstraints::FreezeRotationZ;
}

// With a count of 5, index 4 passes, while 5 and -1 are logged and become 0. A count of 0 also
// gives 0, which is no valid entry, so the caller must handle an empty list itself: SetDog returns
// early for an empty roster, and CurrentAgeLevel gives none for a species without ages.
int PlayerController::CheckedIndex(const char* what, int index, size_t count) {
    if (index >= 0 && static_cast<size_t>(index) < count) return index;
    world().log().Debug(std::string("PlayerController: ") + what + " index " + std::to_string(index) +
                        " is out of range, using 0");
    return 0;
}

// Works in a fixed order: check the indexes, let go of what the old body holds, swap the models,
// copy the roster entry into `animal`, then apply looks, sizes, physics, camera and buttons from
// that copy. Steps that read `animal` or CurrentAgeLevel belong after the copy; those meant for
// the old body belong before it.
void PlayerController::SetDog(int animalIndex, int ageIndex, int gender, int colorIndex,
                              const std::string& texture, int maneIndex, const std::string& maneMesh,
                              int packId) {
    // Leaves before anything has changed, so the present body, its cargo and the camera stay as
    // they were.
    if (myPlayableAnimals.empty()) {
        world().log().Debug("PlayerController: the scene gives no playable species");
        return;
    }
    animalIndex = CheckedIndex("species", animalIndex, myPlayableAnimals.size());
    const PlayableAnimal& entry = myPlayableAnimals[static_cast<size_t>(animalIndex)];
    ageIndex = CheckedIndex("age", ageIndex, entry.ageLevels.size());
    gender = CheckedIndex("gender", gender, 2);

    ReleasePhysicsObject();
    ReleasePrey();
    // `animal` is still the outgoing species here. Its renderer is off in first-person view and
    // would stay off after the switch, since the later steps touch only the new species' renderer.
    if (isPOV && animal.dogRenderer) animal.dogRenderer->SetEnabled(true);

    // Show the new species' model, hide the old one; the same species stays shown.
    if (entry.animator) entry.animator->gameObject().SetActive(true);
    if (entry.animalsSounds) {
        swimSoundClip = entry.animalsSounds->swimSoundClip;
        splashSoundClip = entry.animalsSounds->splashSoundClip;
    }
    // Must run before curAnimalIndex is overwritten, as it still names the old species. Going from
    // 2 to 5 hides 2; going from 5 to 5 skips this, or the model just activated would vanish.
    // Entry gives none when the stored index is outside the roster.
    if (animalIndex != curAnimalIndex)
        if (const PlayableAnimal* previous = Entry(curAnimalIndex); previous && previous->animator)
            previous->animator->gameObject().SetActive(false);

    curAnimalIndex = animalIndex;
    curAgeIndex = ageIndex;
    // Copies the record, so a change made to `animal` does not reach the roster. The copy also
    // replaces the age list, which makes any AgeLevel pointer taken earlier unusable; `age` is
    // therefore fetched below.
    animal = entry;
    if (animal.animalsSounds) animal.animalsSounds->SetAgeIndex(ageIndex);
    genderIndex = gender;
    myAnimator = animal.animator;

    SetColor(colorIndex, texture);
    SetManeColor(maneIndex, maneMesh);
    SetNormalMat();

    // None when the species lists no ages. The blocks that depend on it are then skipped, and the
    // zoom limits, colliders and mesh position keep the values they had.
    const AgeLevel* age = CurrentAgeLevel();
    dogSpeed = NormalRunSpeed();
    if (age && myCamController) {
        myCamController->minDistance = age->camZoomMinMax.x;
        myCamController->maxDistance = age->camZoomMinMax.y;
    }
    if (age) {
        if (animal.animalTransform) animal.animalTransform->SetLocalPosition(age->meshPosition);
        if (bodyCollider) {
            bodyCollider->height = age->colliderLength;
            bodyCollider->radius = age->colliderRadius;
            // The centre is raised by the radius: at 0.4 it sits at y 0.4, so a capsule lying
            // along the body has its underside at y 0.
            bodyCollider->center = {0, age->colliderRadius, 0};
        }
    }
    if (gender != 0)
        SetFemale(packId);
    else
        SetMale(packId);
    if (extraGravityForce) extraGravityForce->SetEnabled(animal.keepGrounded);
    if (age) {
        if (swimCollider) swimCollider->center = {0, age->swimColliderOffsetY, 0};
        // Placed at a third of the swim sphere's height: an offset of 0.6 puts the effect at y
        // 0.2.
        if (peeParticleEffect)
            peeParticleEffect->transform().SetLocalPosition({0, age->swimColliderOffsetY / 3, -0.1f});
        if (submergedCollider) submergedCollider->center = {0, age->submergedColliderOffsetY, 0};
    }
    // shader1 alone decides for the pair: when scene data names it, shader2 is left as given too.
    // Once filled, later calls skip this.
    if (shader1.empty()) {
        shader1 = kStandardShader;
        shader2 = kTransparentShader;
    }
    if (animal.dogMaterial) animal.dogMaterial->shader = shader1;
    if (myRigidbody) {
        myRigidbody->mass = animal.rigidbodyMass;
        myRigidbody->drag = animal.rigidbodyDrag;
    }
    StopRunning();

    // The camera may still hang on the old species' model, which is now inactive, so it is moved
    // to the new one. The local pose is set after the parent because it is relative to it.
    if (isPOV) {
        if (animal.dogRenderer) animal.dogRenderer->SetEnabled(false);
        if (camTransform && animal.povTransform) {
            camTransform->SetParent(animal.povTransform.get(), false);
            camTransform->SetLocalPosition(kPovLocalPosition);
            camTransform->SetLocalEulerAngles(kPovLocalEuler);
        }
    } else {
        if (animal.dogRenderer) animal.dogRenderer->SetEnabled(true);
        if (myCamController) myCamController->SetYOffset(GetAnimalCameraHeight());
    }

    // The HUD offers what the body can do.
    if (jumpButton) jumpButton->SetActive(animal.canJump);
    // At most one of the two buttons shows: take-off for a flyer on the ground, landing for one in
    // the air, neither for other species. isGrounded is read once, at the moment of the switch.
    if (takeFlightButton) takeFlightButton->SetActive(animal.canFly && isGrounded);
    if (landButton) landButton->SetActive(animal.canFly && !isGrounded);
}

// Scales the model evenly on all axes from the current age level, so `animal` and curAgeIndex must
// be set first. Without an age level or a model the size stays, but genderIndex still changes.
void PlayerController::ApplyGender(int gender) {
    if (const AgeLevel* age = CurrentAgeLevel(); age && animal.animalTransform) {
        const float s = gender == 0 ? age->maleScale : age->femaleScale;
        animal.animalTransform->SetLocalScale({s, s, s});
    }
    genderIndex = gender;
}

void PlayerController::SetMale(int /*packId*/) {
    ApplyGender(0);
}

void PlayerController::SetFemale(int /*packId*/) {
    ApplyGender(1);
}

// The pointer leads into `animal` and is good only until the next SetDog; fetch it anew rather
// than storing it.
const PlayerController::AgeLevel* PlayerController::CurrentAgeLevel() const {
    if (curAgeIndex < 0 || static_cast<size_t>(curAgeIndex) >= animal.ageLevels.size()) return nullptr;
    return &animal.ageLevels[static_cast<size_t>(curAgeIndex)];
}

const PlayerController::PlayableAnimal* PlayerController::Entry(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= myPlayableAnimals.size()) return nullptr;
    return &myPlayableAnimals[static_cast<size_t>(i)];
}

float PlayerController::NormalRunSpeed() const {
    const AgeLevel* age = CurrentAgeLevel();
    const float speed = age ? age->runSpeed : 1.0f;
    // A single step, not one per level: a run speed of 8 becomes 8.4 at level 1 and stays 8.4 at
    // level 3. Without an age level the base is 1.
    return ability2Level >= 1 ? speed * 1.05f : speed;
}

std::string PlayerController::GetAnimalName(int i) const {
    const PlayableAnimal* e = Entry(i);
    return e ? e->name : std::string();
}

pl::Material* PlayerController::GetAnimalMaterial(int i) const {
    const PlayableAnimal* e = Entry(i);
    return e ? e->dogMaterial.get() : nullptr;
}

float PlayerController::GetAnimalSize(int i) const {
    const PlayableAnimal* e = Entry(i);
    // A bad index gets the record's own default scale, so the fallback follows any change to that
    // default.
    return e ? e->previewScale : PlayableAnimal{}.previewScale;
}

pl::Vector3 PlayerController::GetAnimalOffset(int i) const {
    const PlayableAnimal* e = Entry(i);
    return e ? e->previewOffset : pl::Vector3::zero();
}

std::string PlayerController::GetAnimalMesh(int i) const {
    const PlayableAnimal* e = Entry(i);
    // Uses the first age level, whatever age the player's animal has now.
    return e && !e->ageLevels.empty() ? e->ageLevels[0].ageMesh : std::string();
}

// More than a getter: asking for the current species in first-person view detaches the camera and
// shows the model. Gives null for a bad index or an entry without a model transform.
pl::GameObject* PlayerController::GetAnimalObject(int i) {
    if (isPOV && i == curAnimalIndex) {
        // The preview shows the very model the first-person camera sits in: take the camera out first.
        if (camTransform) camTransform->SetParent(nullptr, true);
        if (animal.dogRenderer) animal.dogRenderer->SetEnabled(true);
        // The delay gives the caller a moment with the camera out of the model. isPOV stays true
        // meanwhile. The method is found by its name, so renaming it means changing this string.
        Invoke("POVCamera", 0.01f);  // back to first-person view
    }
    const PlayableAnimal* e = Entry(i);
    return e && e->animalTransform ? &e->animalTransform->gameObject() : nullptr;
}

float PlayerController::GetAnimalCameraHeight() const {
    const AgeLevel* age = CurrentAgeLevel();
    return age ? age->cameraOffsetY : AgeLevel{}.cameraOffsetY;
}

pl::Transform* PlayerController::GetHeadTransform() const {
    // The first bendable bone is taken as the head, so the order of that list in the species data
    // matters.
    return animal.animalsBendableBones.empty() ? nullptr : animal.animalsBendableBones[0].boneTransform.get();
}

void PlayerController::RegisterSetUp(pl::TypeBuilder<PlayerController>& t) {
    // own components
    // myTransform, myRigidbody and myAudio are found on the object when it wakes up.
    t.Field("modelHolder", &PlayerController::modelHolder);
    t.Field("bodyCollider", &PlayerController::bodyCollider);
    t.Field("extraGravityForce", &PlayerController::extraGravityForce);
    t.Field("rayPosition", &PlayerController::rayPosition);
    t.Field("climbRayPosition", &PlayerController::climbRayPosition);
    t.Field("fullJoystick", &PlayerController::fullJoystick);
    t.Field("myGrounder", &PlayerController::myGrounder);
    t.Field("levelUpParticleEffect", &PlayerController::levelUpParticleEffect);
    t.Field("shader1", &PlayerController::shader1);
    t.Field("shader2", &PlayerController::shader2);
    t.Field("genderColorDifference", &PlayerController::genderColorDifference);

    // species and looks
    t.Field("myPlayableAnimals", &PlayerController::myPlayableAnimals);
    // `animal` and `hit` are runtime state, set by SetDog and the ground rays.
    t.Field("curAnimalIndex", &PlayerController::curAnimalIndex);
    // Scene data can set the indexes before SetDog has checked them, which is why Entry and
    // CurrentAgeLevel test the range on each read.
    t.Field("curAgeIndex", &PlayerController::curAgeIndex);
    t.Field("genderIndex", &PlayerController::genderIndex);
    t.Field("curColorIndex", &PlayerController::curColorIndex);
    t.Field("curColorManeIndex", &PlayerController::curColorManeIndex);
    t.Field("heightMultiplier", &PlayerController::heightMultiplier);
    t.Field("myAnimator", &PlayerController::myAnimator);
    t.Field("swimSoundClip", &PlayerController::swimSoundClip);
    t.Field("splashSoundClip", &PlayerController::splashSoundClip);

    // action gates
    t.Field("canAct", &PlayerController::canAct);
    t.Field("canMove", &PlayerController::canMove);
    t.Field("canAttack", &PlayerController::canAttack);
    t.Field("canAttack2", &PlayerController::canAttack2);
    t.Field("canJump", &PlayerController::canJump);
    t.Field("canRoar", &PlayerController::canRoar);
    t.Field("canGrowl", &PlayerController::canGrowl);
    t.Field("canPee", &PlayerController::canPee);
    t.Field("canGoStealth", &PlayerController::canGoStealth);
    t.Field("canGrab", &PlayerController::canGrab);
    t.Field("isAlive", &PlayerController::isAlive);

    // stored for the scene, read by nothing else
    t.Field("curElementIndex", &PlayerController::curElementIndex);
    t.Field("isDualJoysticks", &PlayerController::isDualJoysticks);

    // by name
    t.Method("FreeCamera", &PlayerController::FreeCamera);
    // Called by name, these two change only the model's scale and genderIndex; the colour, mane
    // and collider steps of SetDog do not run.
    t.Method("SetMale", &PlayerController::SetMale);
    t.Method("SetFemale", &PlayerController::SetFemale);
    t.Method("SetElementIndex", &PlayerController::SetElementIndex);
    t.Method("SetDualJoysticks", &PlayerController::SetDualJoysticks);
}
