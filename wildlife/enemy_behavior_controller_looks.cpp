// Looks, rolled each time the animal is enabled (its first creation and every time it leaves its
// pool): gender mesh and antlers, body-part sizes, and a coat where the rare ones seldom stay.
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "wildlife/enemy_behavior_controller.h"

namespace {
// Body-part size ranges, as factors of the designed size.
constexpr float kEarMin = 0.8f, kEarMax = 1.2f;
constexpr float kTailMin = 0.8f, kTailMax = 1.2f;
constexpr float kHeadMin = 0.9f, kHeadMax = 1.1f;
constexpr float kPawMin = 0.8f, kPawMax = 1.2f;
constexpr float kHeightMin = 1, kHeightMax = 1.2f;
// Coats 4 and 5 are rare, 6 and above very rare: a roll of one stays only with these chances, and
// is otherwise drawn again among the common half of the list.
constexpr int kFirstRareCoat = 4;
constexpr int kFirstVeryRareCoat = 6;
constexpr float kRareCoatStays = 0.1f;
constexpr float kVeryRareCoatStays = 0.03f;
constexpr float kPlacementSeconds = 0.1f;

void ScaleAll(const std::vector<pl::Ref<pl::Transform>>& bones, float factor) {
    for (const pl::Ref<pl::Transform>& bone : bones)
        if (bone) bone->SetLocalScale(pl::Vector3::one() * factor);
}
}  // namespace

void EnemyBehaviorController::RollLooks() {
    pl::Random& random = world().random();
    RollGender();
    const float ear = random.Range(kEarMin, kEarMax);
    const float tail = random.Range(kTailMin, kTailMax);
    const float head = random.Range(kHeadMin, kHeadMax);
    const float paw = random.Range(kPawMin, kPawMax);
    const float height = random.Range(kHeightMin, kHeightMax);
    HandleScaling(ear, tail, head, 1, paw, height);
    RollCoat();

    isInDen = false;
    initSpawnPos = transform().position();
    if (myAnimator) myAnimator->SetEnabled(true);
    CancelInvoke("HandleConstantPositioning");
    InvokeRepeating("HandleConstantPositioning", 0, kPlacementSeconds);
    if (!myLookIK && myAnimator) myLookIK = myAnimator->GetComponent<pl::LookAtIK>();
    ActivateRagdoll(false);
}

void EnemyBehaviorController::RollGender() {
    if (genderMeshes.empty()) return;
    genderIndex = world().random().Range(0, 2);
    ageIndex = 0;
    const size_t mesh = std::min(size_t(genderIndex), genderMeshes.size() - 1);
    if (myRenderer) myRenderer->mesh = genderMeshes[mesh];
    if (!antlerRenderer) return;
    const bool male = genderIndex == 0;
    antlerRenderer->gameObject().SetActive(male);
    if (male && !antlerMeshes.empty())
        antlerRenderer->mesh = antlerMeshes[size_t(world().random().Range(0, int(antlerMeshes.size())))];
}

void EnemyBehaviorController::RollCoat() {
    const int n = int(myMaterials.size());
    if (n < 2) return;
    pl::Random& random = world().random();
    if (myRenderer) curMat = myRenderer->material();
    myMatIndex = random.Range(0, n);
    if (myMatIndex >= kFirstVeryRareCoat) {
        if (random.value() >= kVeryRareCoatStays) myMatIndex = random.Range(0, n / 2);
    } else if (myMatIndex >= kFirstRareCoat) {
        if (random.value() >= kRareCoatStays) myMatIndex = random.Range(0, n / 2);
    }
    pl::Material* coat = myMaterials[size_t(myMatIndex)].get();
    if (myRenderer) myRenderer->SetMaterial(coat);
    curMat = coat;
}

void EnemyBehaviorController::HandleScaling(float earScale, float tailScale, float headScale,
                                            float snoutScale, float pawScale, float heightScale) {
    // Wild animals keep their designed snouts.
    (void)snoutScale;
    const SizeableBones& bones = animalsSizeBones;
    if (bones.tailTransform) bones.tailTransform->SetLocalScale(pl::Vector3::one() * tailScale);
    if (bones.headTransform) bones.headTransform->SetLocalScale(pl::Vector3::one() * headScale);
    ScaleAll(bones.earTransforms, earScale);
    ScaleAll(bones.pawTransforms, pawScale);
    ScaleAll(bones.legTransforms, heightScale);
    // Longer legs lift the body; the grounder's solver follows half as far the other way.
    const float lift = (heightScale - 1) * heightLegModifier;
    if (!bones.legTransforms.empty() && animationBody) animationBody->SetLocalPosition({0, lift, 0});
    if (myGrounder) myGrounder->transform().SetLocalPosition({0, lift * -0.5f, 0});
}

void EnemyBehaviorController::RegisterLooks(pl::TypeBuilder<EnemyBehaviorController>& t) {
    t.Field("genderMeshes", &EnemyBehaviorController::genderMeshes);
    t.Field("antlerMeshes", &EnemyBehaviorController::antlerMeshes);
    t.Field("antlerRenderer", &EnemyBehaviorController::antlerRenderer);
    t.Field("myMaterials", &EnemyBehaviorController::myMaterials);
    t.Field("myMatIndex", &EnemyBehaviorController::myMatIndex);
    t.Field("myManeMatIndex", &EnemyBehaviorController::myManeMatIndex);
    t.Field("curMat", &EnemyBehaviorController::curMat);
    t.Field("animalsSizeBones", &EnemyBehaviorController::animalsSizeBones);
    t.Field("heightLegModifier", &EnemyBehaviorController::heightLegModifier);
}
