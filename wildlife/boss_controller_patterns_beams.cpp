// The boss's further attack patterns of beams, light and blades: the multi-beam and flower beam,
// the sunbeam, the light bullets, the pillar phase, the rock cleave and the wind slash.
#include "platform/core/world.h"
#include "ui/hud_follow_elements.h"
#include "wildlife/boss_controller.h"
#include "world/rotate_constantly.h"

namespace {
constexpr float kBeamSpinSeconds = 15;
constexpr float kSunbeamSeconds = 15;
// A fixed point, not one measured from the boss: the sunbeam is created at (0, 10, 0) wherever the
// boss stands.
const pl::Vector3 kSunbeamStart{0, 10, 0};
constexpr float kLightBulletSeconds = 1;
constexpr float kLightBulletSpinSeconds = 8;
constexpr float kCleaveRest = 2;
constexpr float kSlashRest = 3;
// Seconds between calls, not slashes per second: RepeatedWindSlash uses it as both first delay and
// interval, so a larger value means fewer calls.
constexpr float kSlashRate = 1;

// An empty reference is skipped, so a boss without that beam still runs the rest of its pattern.
// The whole game object is switched, not just its rotation.
void SetActive(const pl::Ref<RotateConstantly>& beam, bool on) {
    if (beam) beam->gameObject().SetActive(on);
}
}  // namespace

// --- beams ---

void BossController::MultiBeam() {
    SetActive(multiBeamObject, true);
}
void BossController::EndMultiBeam() {
    SetActive(multiBeamObject, false);
}

void BossController::MultiBeamSpin() {
    canAttack = false;
    MultiBeam();
    Invoke("EndMultiBeamSpin", kBeamSpinSeconds);
}

// Reached by name 15 s after MultiBeamSpin. It also switches off shieldPower, so a shield raised
// by StartNextPhase does not outlast the spin.
void BossController::EndMultiBeamSpin() {
    canAttack = true;
    EndMultiBeam();
    HideShield();
}

void BossController::FlowerBeam() {
    SetActive(waterBeamObject, true);
}

void BossController::FlowerBeamSpin() {
    canAttack = false;
    Invoke("EndFlowerBeamSpin", kBeamSpinSeconds);
}

void BossController::EndFlowerBeamSpin() {
    canAttack = true;
    EndFlowerBeam();
    HideShield();
}

// --- light ---

void BossController::ActivateSunbeam() {
    if (sunbeamPrefab)
        mySunbeam = &world().Instantiate(*sunbeamPrefab, kSunbeamStart, pl::Quaternion::identity());
    // Scheduled even without a prefab, because EndSunbeam also hides the shield and calls
    // AttacksBack.
    Invoke("EndSunbeam", kSunbeamSeconds);
}

void BossController::EndSunbeam() {
    if (mySunbeam) world().Destroy(*mySunbeam);
    HideShield();
    AttacksBack();
}

void BossController::LightBulletAttack() {
    canAttack = false;
    VolleyIceSpikes();
    // Restarts the 1 s wait instead of adding a second one: with volleys at 0 s and 0.6 s, the end
    // comes once, at 1.6 s.
    CancelInvoke("EndLightBulletAttack");
    Invoke("EndLightBulletAttack", kLightBulletSeconds);
}

void BossController::EndLightBulletAttack() {
    AttacksBack();
}

void BossController::LightBulletSpin() {
    canAttack = false;
    LightBulletAttack();
    Invoke("EndLightBulletSpin", kLightBulletSpinSeconds);
}

void BossController::EndLightBulletSpin() {
    // A volley fired less than 1 s ago still has its own end pending; dropping it keeps
    // AttacksBack from being called again after the spin.
    CancelInvoke("EndLightBulletAttack");
    AttacksBack();
}

// --- blades ---

void BossController::RockCleaveAttack() {
    // The gate comes before the sound and particles, so a call during the 2 s rest has no effect
    // at all.
    if (!canCleave) return;
    if (myAudio && !rockCleaveSound.empty()) myAudio->PlayOneShot(rockCleaveSound);
    if (rockCleaveParticles) rockCleaveParticles->Play();
    canCleave = false;
    Invoke("CanCleaveAgain", kCleaveRest);
}

void BossController::WindSlash() {
    if (!canWindSlash) return;
    if (myAnimator) myAnimator->Play("Attack3");
    if (windSlashParticles) windSlashParticles->Play();
    canWindSlash = false;
    Invoke("CanSlashAgain", kSlashRest);
}

void BossController::RepeatedWindSlash() {
    // WindSlash's own 3 s rest thins these calls out. After a slash at 1 s, the calls at 2 s and 3
    // s return at its gate; CanSlashAgain is due at 4 s, together with the next call, so their
    // order decides whether that call slashes or the one at 5 s does.
    InvokeRepeating("WindSlash", kSlashRate, kSlashRate);
}

void BossController::LoseHealthPanel() {
    if (!myElements) return;
    // The target is cleared while the panel is still reachable; once myElements is emptied below,
    // a repeated call returns at the first line.
    if (myElements->followScript) myElements->followScript->SetTarget(nullptr);
    myElements->gameObject().SetActive(false);
    myElements = nullptr;
}

// Invoke and CancelInvoke name their methods by string, so a renamed method needs the same change
// here and in those calls.
void BossController::RegisterBeamPatterns(pl::TypeBuilder<BossController>& t) {
    t.Method("MultiBeam", &BossController::MultiBeam);
    t.Method("EndMultiBeam", &BossController::EndMultiBeam);
    t.Method("MultiBeamSpin", &BossController::MultiBeamSpin);
    t.Method("EndMultiBeamSpin", &BossController::EndMultiBeamSpin);
    t.Method("FlowerBeam", &BossController::FlowerBeam);
    t.Method("FlowerBeamSpin", &BossController::FlowerBeamSpin);
    t.Method("EndFlowerBeamSpin", &BossController::EndFlowerBeamSpin);
    t.Method("ActivateSunbeam", &BossController::ActivateSunbeam);
    t.Method("EndSunbeam", &BossController::EndSunbeam);
    t.Method("LightBulletAttack", &BossController::LightBulletAttack);
    t.Method("EndLightBulletAttack", &BossController::EndLightBulletAttack);
    t.Method("LightBulletSpin", &BossController::LightBulletSpin);
    t.Method("EndLightBulletSpin", &BossController::EndLightBulletSpin);
    t.Method("StartPillarPhase", &BossController::StartPillarPhase);
    t.Method("EndPillarPhase", &BossController::EndPillarPhase);
    t.Method("RockCleaveAttack", &BossController::RockCleaveAttack);
    t.Method("CanCleaveAgain", &BossController::CanCleaveAgain);
    t.Method("WindSlash", &BossController::WindSlash);
    t.Method("CanSlashAgain", &BossController::CanSlashAgain);
    t.Method("RepeatedWindSlash", &BossController::RepeatedWindSlash);
    t.Method("LoseHealthPanel", &BossController::LoseHealthPanel);
}
