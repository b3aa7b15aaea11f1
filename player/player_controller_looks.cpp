// Customisation of the player's animal: coat, mane, body-part sizes, tint and voice pitch.
#include "player/player_controller.h"

namespace {
void ScaleUniform(const pl::Ref<pl::Transform>& bone, float s) {
    if (bone) bone->SetLocalScale({s, s, s});
}
}  // namespace

void PlayerController::SetColor(int colorIndex, const std::string& texture) {
    if (animal.dogMaterial) animal.dogMaterial->SetMainTexture(texture);
    curColorIndex = colorIndex;
}

void PlayerController::SetManeColor(int maneIndex, const std::string& maneMesh) {
    // The mane is a variant of the whole mesh.
    if (animal.dogRenderer) animal.dogRenderer->mesh = maneMesh;
    curColorManeIndex = maneIndex;
}

void PlayerController::SetTailSize(float size) {
    ScaleUniform(animal.animalsSizeBones.tailTransform, size);
}

void PlayerController::SetHeadSize(float size) {
    if (const auto& head = animal.animalsSizeBones.headTransform) {
        pl::Vector3 s = head->localScale();
        s.y = size;
        head->SetLocalScale(s);
    }
}

void PlayerController::SetEarSize(float size) {
    for (const auto& ear : animal.animalsSizeBones.earTransforms) ScaleUniform(ear, size);
}

void PlayerController::SetSnoutSize(float /*size*/) {
    // The player's own snout keeps its modelled size; only pack members scale theirs.
}

void PlayerController::SetPawSize(float size) {
    // The paw bones of the player's models do not take a scale well; the head's depth stands in.
    if (const auto& head = animal.animalsSizeBones.headTransform) {
        pl::Vector3 s = head->localScale();
        s.z = size;
        head->SetLocalScale(s);
    }
}

void PlayerController::SetHeightSize(float size) {
    for (const auto& leg : animal.animalsSizeBones.legTransforms) ScaleUniform(leg, size);
    heightMultiplier = size;
    // Longer legs lift the body: the grounder follows so the feet stay planted.
    if (myGrounder) myGrounder->transform().SetLocalPosition({0, (size - 1) * -0.95f, 0});
}

void PlayerController::SetTinting(const pl::Color& color) {
    if (!animal.dogMaterial) return;
    pl::Vector3 d;
    if (genderIndex >= 0 && static_cast<size_t>(genderIndex) < genderColorDifference.size())
        d = genderColorDifference[static_cast<size_t>(genderIndex)];
    animal.dogMaterial->SetColor({color.r - d.x, color.g - d.y, color.b - d.z, 1});
}

void PlayerController::SetPitch(float pitch) {
    const AgeLevel* age = CurrentAgeLevel();
    const float p = (age ? age->audioPitch : 1.0f) - 1 + pitch;
    if (myAudio) myAudio->SetPitch(p);
    if (animal.animator)
        if (auto* voice = animal.animator->GetComponent<pl::AudioSource>()) voice->SetPitch(p);
}

void PlayerController::SetNormalMat() {
    if (animal.dogRenderer) animal.dogRenderer->SetMaterial(animal.dogMaterial.get());
}

void PlayerController::SetHeatMat(pl::Material* heatMaterial) {
    if (animal.dogRenderer) animal.dogRenderer->SetMaterial(heatMaterial);
}

void PlayerController::RegisterLooks(pl::TypeBuilder<PlayerController>& t) {
    // by name
    t.Method("SetTailSize", &PlayerController::SetTailSize);
    t.Method("SetHeadSize", &PlayerController::SetHeadSize);
    t.Method("SetEarSize", &PlayerController::SetEarSize);
    t.Method("SetSnoutSize", &PlayerController::SetSnoutSize);
    t.Method("SetPawSize", &PlayerController::SetPawSize);
    t.Method("SetHeightSize", &PlayerController::SetHeightSize);
    t.Method("SetPitch", &PlayerController::SetPitch);
    t.Method("SetNormalMat", &PlayerController::SetNormalMat);
}
