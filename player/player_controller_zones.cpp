// The world's trigger zones meeting the animal's body (water, dens, shelters, the safe zone, cold,
// fire, sunlight, lava, the fall below the cliffs), burning and freezing, and particle hits.
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "pack/nest_script.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "player/animal_sounds_script.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"
#include "wildlife/shadow_portal.h"
#include "world/audio_manager.h"
#include "world/index_script.h"

namespace {
constexpr float kHazardTickSeconds = 0.5f;
constexpr float kSplashFallSpeed = 0.1f;  // metres a second downward
constexpr float kWaterVelocityDivider = 3;
constexpr int kColdProofPower = 3;
constexpr int kBubblesDamage = 100;
constexpr int kFireDamage = 20;

int IndexOf(const pl::Collider& c) {
    const auto* index = c.gameObject().GetComponent<IndexScript>();
    return index ? index->myIndex : 0;
}
}  // namespace

bool PlayerController::IsBodyContact() const {
    // The body's object hears the contacts of every collider under it (the detectors, the swim
    // sphere); zones answer only the body's own.
    const pl::Collider* self = world().Service<pl::PhysicsWorld>().contactSelf();
    return !self || !bodyCollider || self == bodyCollider.get();
}

void PlayerController::OnTriggerEnter(pl::Collider& other) {
    if (!IsBodyContact()) return;
    SimManager* sim = SimManager::instance.get();
    if (other.CompareTag("Water")) {
        if (!isSwimming && !isInWater) WadeIn(other);
    } else if (other.CompareTag("Den")) {
        EnterDenTrigger(other);
    } else if (other.CompareTag("WeatherBlocker")) {
        if (sim) sim->PauseWeather(IndexOf(other));
    } else if (other.CompareTag("SafeZone")) {
        if (sim) sim->CheckForSafeReward();
    } else if (other.CompareTag("FrozenZone")) {
        StartFreezing();
    } else if (other.CompareTag("Campfire")) {
        if (sim) sim->BeginGainingWarmth();
    } else if (other.CompareTag("PeeMarker")) {
        if (sim) sim->SetPeeButtonDisplay(true);
    } else if (other.CompareTag("Race Checkpoint")) {
        // TODO(races): the checkpoint's sphere collider off, SimManager::CheckPointReached().
    } else if (other.CompareTag("Sunray")) {
        EnterSunray();
    } else if (other.CompareTag("Lava")) {
        StartBurning();
    }
    if (other.CompareTag("DeathCollider") && isAlive) FallDeath();
}

bool PlayerController::IsNestBuilder() const {
    return GetCanFly() && !GetIsHanger();
}

bool PlayerController::IsUnbuiltNest(const pl::Collider& trigger) const {
    if (!IsNestBuilder()) return false;
    const auto* nest = trigger.gameObject().GetComponentInParent<NestScript>();
    return !nest || !nest->GetIsFullyBuilt();
}

void PlayerController::EnterDenTrigger(pl::Collider& trigger) {
    SimManager* sim = SimManager::instance.get();
    if (!sim) return;
    if (!IsNestBuilder()) {
        sim->EnteredDen(IndexOf(trigger));
        return;
    }
    // A flyer that cannot hang lives in a nest: what it carries in is a nest part, and only a built
    // nest is a den to it.
    auto* nest = trigger.gameObject().GetComponentInParent<NestScript>();
    if (!nest) return;
    // A built nest takes no more: the flyer keeps what it carries.
    if (isCarryingObject && curCarryObject && !nest->GetIsFullyBuilt()) {
        pl::GameObject* part = curCarryObject.get();
        curCarryObject = nullptr;
        isCarryingObject = false;
        curCarryObjectTag.clear();
        nest->AddPart(part);
    }
    if (nest->GetIsFullyBuilt()) sim->EnteredDen(IndexOf(trigger));
}

void PlayerController::WadeIn(pl::Collider& water) {
    isInWater = true;
    if (animal.animalsSounds) animal.animalsSounds->SetWaterState(true);
    curWaterHeight = water.transform().position().y;
    if (myCamController) myCamController->SetWaterState(true, curWaterHeight);
    if (!splashSoundClip.empty() && myTransform)
        pl::AudioSource::PlayClipAtPoint(world(), splashSoundClip, myTransform->position());
    if (AudioManager* audio = AudioManager::instance.get()) audio->StartWaterAmbience();
    if (myRigidbody && myRigidbody->velocity().y < -kSplashFallSpeed) PlayerSurfaceSplash();
    if (isRunning) SetRunningSplash(true);
    if (myRigidbody) myRigidbody->SetVelocity(myRigidbody->velocity() / kWaterVelocityDivider);
}

void PlayerController::OnTriggerExit(pl::Collider& other) {
    if (!IsBodyContact()) return;
    SimManager* sim = SimManager::instance.get();
    if (other.CompareTag("Water")) {
        isInWater = isSwimming = false;
        if (animal.animalsSounds) animal.animalsSounds->SetWaterState(false);
        if (myCamController) myCamController->SetWaterState(false, curWaterHeight);
        DeactivateMovementSplash();
        if (AudioManager* audio = AudioManager::instance.get()) audio->StopWaterAmbience();
    } else if (other.CompareTag("Den")) {
        // An unbuilt nest was never entered as a den: leaving it leaves no den.
        if (sim && (sim->isInDen || !IsUnbuiltNest(other))) sim->ExitDen();
    } else if (other.CompareTag("WeatherBlocker")) {
        if (sim) sim->ResumeWeather(IndexOf(other));
    } else if (other.CompareTag("PeeMarker")) {
        if (sim) sim->SetPeeButtonDisplay(false);
    } else if (other.CompareTag("Campfire")) {
        if (sim) sim->StopGainingWarmth();
    } else if (other.CompareTag("FrozenZone")) {
        StopFreezing();
    } else if (other.CompareTag("Lava")) {
        StopBurning();
    } else if (other.CompareTag("ShadowPortal")) {
        if (auto* portal = other.gameObject().GetComponent<ShadowPortal>()) portal->Collected();
    } else if (other.CompareTag("Sunray")) {
        ExitSunray();
    }
}

// --- burning and freezing ---

void PlayerController::StartHazard(bool& flag, const char* tick) {
    // Two sources at once (lava under a boss beam) hurt as one: the ticks never stack.
    if (flag && IsInvoking(tick)) return;
    flag = true;
    InvokeRepeating(tick, 0, kHazardTickSeconds);
}

void PlayerController::StopHazard(bool& flag, const char* tick) {
    flag = false;
    CancelInvoke(tick);
}

void PlayerController::StartBurning() {
    StartHazard(isBurning, "TakeBurnDamage");
}

void PlayerController::StopBurning() {
    StopHazard(isBurning, "TakeBurnDamage");
}

void PlayerController::TakeBurnDamage() {
    if (isBurning) HurtPlayer(2 * (curLevel / 4), false);
}

void PlayerController::StartFreezing() {
    // Decided on entry: a lit torch carried in, or the last boss power, keeps the cold out.
    if (isCarryingObject && curCarryObjectTag == "Torch") return;
    if (SimManager* sim = SimManager::instance.get();
        sim && sim->store().GetInt(sim->SlotKey(stems::kBossPowers, kColdProofPower)) != 0)
        return;
    StartHazard(isFreezing, "TakeFreezeDamage");
}

void PlayerController::StopFreezing() {
    StopHazard(isFreezing, "TakeFreezeDamage");
}

void PlayerController::TakeFreezeDamage() {
    if (isFreezing) HurtPlayer(curLevel / 2, false);
}

void PlayerController::EnterSunray() {
    if (SimManager* sim = SimManager::instance.get()) {
        sim->GainHunger();
        sim->GainThirst();
    }
}

void PlayerController::ExitSunray() {
    if (SimManager* sim = SimManager::instance.get()) {
        sim->StopGainingHunger();
        sim->StopGainingThirst();
    }
}

// --- particles and splashes ---

void PlayerController::OnParticleCollision(pl::GameObject& effect) {
    if (effect.CompareTag("Bubbles"))
        HurtPlayer(kBubblesDamage, false);
    else if (effect.CompareTag("Fire"))
        HurtPlayer(kFireDamage, false);
}

void PlayerController::DeactivateSplashingEffects() {
    if (!isInWater && runWaterParticles) runWaterParticles->gameObject().SetActive(false);
}

void PlayerController::RegisterZones(pl::TypeBuilder<PlayerController>& t) {
    t.Field("isBurning", &PlayerController::isBurning);
    t.Field("isFreezing", &PlayerController::isFreezing);
    t.Method("StartBurning", &PlayerController::StartBurning);
    t.Method("StopBurning", &PlayerController::StopBurning);
    t.Method("StartFreezing", &PlayerController::StartFreezing);
    t.Method("StopFreezing", &PlayerController::StopFreezing);
    t.Method("TakeBurnDamage", &PlayerController::TakeBurnDamage);
    t.Method("TakeFreezeDamage", &PlayerController::TakeFreezeDamage);
    t.Method("EnterSunray", &PlayerController::EnterSunray);
    t.Method("ExitSunray", &PlayerController::ExitSunray);
    t.Method("DeactivateSplashingEffects", &PlayerController::DeactivateSplashingEffects);
}
