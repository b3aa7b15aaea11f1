// A member's looks and growth stage: coat, mane mesh, size by level, age tag and collider, gender
// scale and tint, voice pitch and body-part sizes.
#include <algorithm>

#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "pack/mate_idle_behavior.h"
#include "player/animal_sounds_script.h"
#include "player/player_controller.h"

namespace {
// A member grows from its first level to this much bigger, by level 71.
constexpr float kLevelsPerGrowth = 175;
constexpr float kMaxGrowth = 1.4f;
constexpr float kSwimDropPerAge = 0.12f;  // the swim sphere sits lower on younger members
constexpr float kAdultCapsuleHeight = 0.5f;

void ScaleUniform(const pl::Ref<pl::Transform>& bone, float s) {
    if (bone) bone->SetLocalScale({s, s, s});
}
}  // namespace

void MateBehaviorController::SetMateDetails(int newColorIndex, const std::string& newTexture,
                                            pl::Material* myNewMat, int newColorManeIndex,
                                            const std::string& newManeTexture, pl::Material* myNewManeMat,
                                            int newAgeIndex, int newGenderIndex, int newLevel) {
    if (!myTransform) myTransform = &transform();
    // Saved ages and genders are outside input: they index the age levels and the gender tints.
    curAgeIndex = std::clamp(newAgeIndex, kAdultAge, kBabyAge);
    if (mySoundScript) mySoundScript->SetAgeIndex(curAgeIndex);
    mateColorIndex = newColorIndex;
    mateColorManeIndex = newColorManeIndex;
    myMat = myNewMat;
    myManeMat = myNewManeMat;
    if (myRenderer) {
        if (myNewMat) {
            myRenderer->SetMaterial(myNewMat);
            myNewMat->SetMainTexture(newTexture);
        }
        // The mane option is a whole body mesh, as on the player's animal.
        myRenderer->mesh = newManeTexture;
    }
    genderIndex = std::clamp(newGenderIndex, 0, 1);
    const AgeLevel* age = CurrentAgeLevel();
    if (myIdleBehavior && age) myIdleBehavior->speedCoefficient = age->runSpeed;
    const float growth = std::clamp((float(newLevel) - 1) / kLevelsPerGrowth + 1, 1.0f, kMaxGrowth);
    myTransform->SetLocalScale({growth, growth, growth});
    if (swimCollider) swimCollider->center = {0, -kSwimDropPerAge * float(curAgeIndex), 0};
    if (age) gameObject().SetTag(age->myTag);
    if (myCapsule) myCapsule->height = kAdultCapsuleHeight / float(curAgeIndex + 1);
    if (myModel && age) ScaleUniform(myModel, genderIndex != 0 ? age->femaleScale : age->maleScale);
    if (myCameraLooker) myCameraLooker->target = PlayerTransform();
}

void MateBehaviorController::HandleScaling(float earScale, float tailScale, float headScale,
                                           float /*snoutScale*/, float pawScale, float heightScale) {
    // The snout keeps its modelled size, as on the player's animal.
    ScaleUniform(animalsSizeBones.tailTransform, tailScale);
    if (const auto& head = animalsSizeBones.headTransform)
        head->SetLocalScale({head->localScale().x, headScale, pawScale});
    for (const auto& ear : animalsSizeBones.earTransforms) ScaleUniform(ear, earScale);
    for (const auto& paw : animalsSizeBones.pawTransforms) ScaleUniform(paw, pawScale);
    for (const auto& leg : animalsSizeBones.legTransforms) ScaleUniform(leg, heightScale);
}

void MateBehaviorController::SetPitch(float newPitch) {
    const AgeLevel* age = CurrentAgeLevel();
    const float pitch = (age ? age->audioPitch : 1.0f) - 1 + newPitch;
    if (myAnimator)
        if (auto* voice = myAnimator->GetComponent<pl::AudioSource>()) voice->SetPitch(pitch);
}

void MateBehaviorController::SetTinting(const pl::Color& newColor) {
    pl::Material* body = myRenderer ? myRenderer->material() : myMat.get();
    if (!body) return;
    pl::Vector3 d;
    if (genderIndex >= 0 && size_t(genderIndex) < genderColorDifference.size())
        d = genderColorDifference[size_t(genderIndex)];
    body->SetColor({newColor.r - d.x, newColor.g - d.y, newColor.b - d.z, 1});
}

void MateBehaviorController::SetNormalMat() {
    if (myRenderer) myRenderer->SetMaterial(myMat.get());
}

void MateBehaviorController::SetHeatMat(pl::Material* heatMapMat) {
    if (myRenderer) myRenderer->SetMaterial(heatMapMat);
}

void MateBehaviorController::RegisterLooks(pl::TypeBuilder<MateBehaviorController>& t) {
    t.Method("SetMateDetails", &MateBehaviorController::SetMateDetails);
    t.Method("HandleScaling", &MateBehaviorController::HandleScaling);
    t.Method("SetPitch", &MateBehaviorController::SetPitch);
    t.Method("SetTinting", &MateBehaviorController::SetTinting);
    t.Method("SetNormalMat", &MateBehaviorController::SetNormalMat);
    t.Method("SetHeatMat", &MateBehaviorController::SetHeatMat);
}
