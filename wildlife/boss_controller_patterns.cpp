// The boss's further attack patterns of fire and earth: the flamethrower, fire waves and tornadoes,
// the tossed and the dropped boulders, quicksand, bubbles, platforms and water geysers. Each runs
// its own chain of timers and routines; none checks whether the fight is still on.
#include "core/sim_manager.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/tween_system.h"
#include "player/player_controller.h"
#include "wildlife/boss_battle_manager.h"
#include "wildlife/boss_controller.h"
#include "wildlife/hazards/effect_pool.h"
#include "world/rotate_constantly.h"

namespace {
// Counted from FlameSpin's start, so it includes the charge: 8 - 2 leaves about 6 s of flames.
constexpr float kFlameSpinSeconds = 8;
constexpr float kFlameChargeSeconds = 2;
constexpr float kWaveRate = 3;
// Waves come at 3, 6, 9 and 12 s. The end at 14 s cancels the repeat before a fifth one at 15 s,
// so a change to either number changes the count.
constexpr float kWavesSeconds = 14;
const pl::Vector3 kWaveStartScale{0.1f, 0.1f, 0.1f};
constexpr float kTossDelay = 0.5f;
constexpr float kTossSeconds = 2;
constexpr float kTossFlight = 1.4f;  // the boulder covers the distance to the player in this many seconds
const pl::Vector3 kTossedScale{4, 4, 4};
constexpr float kDropHeight = 40;
const pl::Vector3 kDroppedScale{10, 10, 10};
const pl::Vector3 kShadowScale{2, 2, 2};
constexpr float kShadowGrowSeconds = 4;
constexpr float kDropInterval = 0.5f;
// Shadows appear and go off in the same 0.5 s steps, so this delay is also how long each one
// shows. With no empty entries in the list, the fifth point's shadow appears at 2 s and goes off
// at 5 s.
constexpr float kShadowsOffDelay = 3;
constexpr float kShadowOffInterval = 0.5f;
constexpr float kGeyserWaveOne = 2;
constexpr float kGeyserWaveTwo = 8;
// The second wave should be through by then: with 10 points it starts at 8 s and sets its last
// geyser at 8 + 9 * 0.4 = 11.6 s. With more than 15 points it would still be spawning while
// DisableGeysers runs.
constexpr float kGeysersOffDelay = 14;
constexpr float kCrackInterval = 0.2f;
constexpr float kGeyserInterval = 0.4f;
constexpr float kGeyserOffInterval = 0.2f;
const pl::Vector3 kNewGeyserAngles{270, 0, 0};

// An unset system counts as not playing, so it does not block a new start.
bool Playing(const pl::Ref<pl::ParticleSystem>& ps) {
    return ps && ps->isPlaying();
}

// The sound sits on the particle system's own object. The result may be null, so callers test it
// before use.
pl::AudioSource* SoundOf(const pl::Ref<pl::ParticleSystem>& ps) {
    return ps ? ps->GetComponent<pl::AudioSource>() : nullptr;
}
}  // namespace

// Death is tested when the attack ends, not when its timer was set, so a boss that died in between
// stays without attacks.
void BossController::AttacksBack() {
    if (!isDead) canAttack = true;
}

// The arena's points are copied into the boss's own list on first need. From then on the list is
// no longer empty, so later calls keep it, even if the arena's list has changed.
std::vector<pl::Ref<pl::Transform>>& BossController::SpreadPoints(std::vector<pl::Ref<pl::Transform>>& own) {
    if (own.empty() && myBattleManager) own = myBattleManager->obstacleSpawnTransforms;
    return own;
}

// --- the flamethrower ---

void BossController::FlameSpin() {
    canAttack = false;
    FlameThrowerAttack();
    Invoke("EndFlamethrower", kFlameSpinSeconds);
}

// Starts the charge and, 2 s later, the flames. It sets no end of its own: FlameSpin times that
// with EndFlamethrower.
void BossController::FlameThrowerAttack() {
    // A charge or flames already under way are not started over.
    if (Playing(powerGainParticles) || Playing(flamethrowerParticles)) return;
    if (myAnimator) myAnimator->SetBool("isBreathingFire", true);
    if (powerGainParticles) powerGainParticles->Play();
    if (myAudio && !powerChargeSound.empty()) myAudio->PlayOneShot(powerChargeSound);
    Invoke("BeginParticles", kFlameChargeSeconds);
}

void BossController::BeginParticles() {
    if (flamethrowerParticles) flamethrowerParticles->Play();
    if (flamethrowerCollider) flamethrowerCollider->SetEnabled(true);
    if (pl::AudioSource* roar = SoundOf(flamethrowerParticles)) roar->Play();
}

void BossController::EndFlamethrower() {
    // The enabled collider marks that BeginParticles has run. Once the flames are off, a further
    // call skips this block, so it cannot give the attacks back a second time.
    if (flamethrowerCollider && flamethrowerCollider->enabled()) {
        if (myAnimator) myAnimator->SetBool("isBreathingFire", false);
        lockedOnPlayer = true;
        if (flamethrowerParticles) flamethrowerParticles->Stop();
        flamethrowerCollider->SetEnabled(false);
        if (pl::AudioSource* roar = SoundOf(flamethrowerParticles)) roar->Stop();
        AttacksBack();
        if (SimManager* sim = SimManager::instance.get(); sim && sim->curPlayer)
            sim->curPlayer->StopBurning();
    }
    // Outside the block on purpose of order: the floor is told to stop even when no flames were
    // burning.
    if (myBattleManager) myBattleManager->StopRotateFloor();
}

// --- fire waves and tornadoes ---

void BossController::FireWavesAttack() {
    InvokeRepeating("SpawnFireWave", kWaveRate, kWaveRate);
    Invoke("EndFireWaves", kWavesSeconds);
    canAttack = false;
}

void BossController::SpawnFireWave() {
    // Without a wave this tick is skipped, but the repeat goes on and tries again 3 s later.
    pl::GameObject* wave = hazard::TakeFromPool(world(), fireWavesObjects, fireWavesPrefab.get());
    if (!wave) return;
    wave->transform().SetPosition(transform().position());
    // Set on every take, because a reused wave can still have the scale its last use left.
    wave->transform().SetLocalScale(kWaveStartScale);
}

void BossController::EndFireWaves() {
    // A repeating timer runs until it is cancelled, so without this line waves would go on
    // spawning after the attack.
    CancelInvoke("SpawnFireWave");
    canAttack = true;
    HideShield();
}

void BossController::SpawnFireTornados() {
    if (!myBattleManager || !fireTornadoPrefab) return;
    for (const pl::Ref<pl::Transform>& spot : myBattleManager->obstacleSpawnTransforms) {
        if (!spot) continue;
        // Tornadoes are fresh copies and not pooled ones. They are collected in myTornados so that
        // EndFireTornadoes can destroy them; a second call before that adds another set.
        pl::GameObject& tornado =
            world().Instantiate(*fireTornadoPrefab, spot->position(), pl::Quaternion::identity());
        myTornados.emplace_back(&tornado);
        // As a child of its point, the tornado is carried along when the point moves.
        tornado.transform().SetParent(spot.get());
        if (tornadosHolder) tornado.transform().LookAt(tornadosHolder->transform());
    }
}

void BossController::MoveFireTornados() {
    if (myBattleManager) myBattleManager->ActivateObstacleSplines();
    if (tornadosHolder) tornadosHolder->SetEnabled(true);
}

void BossController::EndFireTornadoes() {
    // An entry may be empty if its tornado was destroyed elsewhere, hence the test before Destroy.
    for (const pl::Ref<pl::GameObject>& tornado : myTornados)
        if (tornado) world().Destroy(*tornado);
    myTornados.clear();
}

// --- boulders ---

void BossController::BoulderToss() {
    if (myAnimator) myAnimator->SetTrigger("rockthrow");
    canAttack = false;
    Invoke("SpawnTossedBoulder", kTossDelay);
}

void BossController::SpawnTossedBoulder() {
    if (boulderSpawnParticles) boulderSpawnParticles->SetActive(true);
    // Without a first muzzle or a pooled boulder nothing is thrown, but the end timer below is
    // still set. BoulderToss has already closed canAttack, and EndBoulderToss is what opens it
    // again.
    pl::GameObject* boulder =
        spikeSpawns.empty() || !spikeSpawns[0]
            ? nullptr
            : hazard::TakeFromPool(world(), fallingBoulderObjects, fallingBoulderPrefab.get());
    if (boulder) {
        boulder->transform().SetPositionAndRotation(spikeSpawns[0]->position(), spikeSpawns[0]->rotation());
        // Tossed and dropped boulders share one pool, so each use sets its own scale: 4 here, 10
        // in DropBouldersOverTime.
        boulder->transform().SetLocalScale(kTossedScale);
        if (auto* body = boulder->GetComponent<pl::Rigidbody>()) {
            const float d = playerTransform
                                ? pl::Vector3::Distance(transform().position(), playerTransform->position())
                                : 0;
            // A reused boulder may still be moving, and the push below adds to its velocity, so it
            // is zeroed first.
            body->SetVelocity(pl::Vector3::zero());
            // The push runs along the boulder's own z axis and ignores its mass. A player 14 units
            // away gives 14 / 1.4 = 10 units per second; with no player it is 0 and the boulder
            // just drops.
            body->AddRelativeForce({0, 0, d / kTossFlight}, pl::ForceMode::VelocityChange);
        }
    }
    // A timer left from an earlier toss would end this one too soon, so the 2 s are counted afresh
    // from the latest boulder.
    CancelInvoke("EndBoulderToss");
    Invoke("EndBoulderToss", kTossSeconds);
    if (myAudio && !boulderTossSound.empty()) myAudio->PlayOneShot(boulderTossSound);
}

void BossController::EndBoulderToss() {
    if (boulderSpawnParticles) boulderSpawnParticles->SetActive(false);
    canAttack = true;
}

void BossController::BoulderDrop() {
    // The points must be filled in before the routine starts, since it loops over boulderSpawns.
    // The holder is turned before that too, so that the drop positions are read afterwards.
    SpreadPoints(boulderSpawns);
    if (myBattleManager) myBattleManager->RandomlyRotateObstacleSpawnHolder();
    Invoke("StartTurningBoulderShadowsOff", kShadowsOffDelay);
    StartRoutine("DropBouldersOverTime");
}

pl::Routine BossController::DropBouldersOverTime() {
    // The loop goes by index and fetches the point anew on each pass, because the list may change
    // while the routine waits; iterators might not survive that. The other routines here do the
    // same.
    for (size_t i = 0; i < boulderSpawns.size(); ++i) {
        pl::Transform* spot = boulderSpawns[i].get();
        if (!spot) continue;
        if (pl::GameObject* boulder =
                hazard::TakeFromPool(world(), fallingBoulderObjects, fallingBoulderPrefab.get())) {
            boulder->transform().SetPosition(spot->position() + pl::Vector3{0, kDropHeight, 0});
            boulder->transform().SetLocalScale(kDroppedScale);
        }
        // The point's own object is the boulder's shadow, growing where it will land.
        spot->SetLocalScale(pl::Vector3::zero());
        // Shown after its scale is zero, so the shadow does not flash up at its old size.
        spot->gameObject().SetActive(true);
        world().Service<pl::TweenSystem>().Scale(spot->gameObject(), kShadowScale, kShadowGrowSeconds);
        co_await pl::WaitForSeconds{kDropInterval};
    }
}

void BossController::StartTurningBoulderShadowsOff() {
    // Started from the routine object itself, so DisableBoulderShadows needs no registered name.
    StartRoutine(DisableBoulderShadows());
}

pl::Routine BossController::DisableBoulderShadows() {
    for (size_t i = 0; i < boulderSpawns.size(); ++i) {
        if (boulderSpawns[i]) boulderSpawns[i]->gameObject().SetActive(false);
        co_await pl::WaitForSeconds{kShadowOffInterval};
    }
    // Reached when the last shadow is off: with 8 points that is 3 + 8 * 0.5 = 7 s after
    // BoulderDrop. An empty list comes straight here.
    HideShield();
    if (myBattleManager) myBattleManager->DeactivateQuicksand();
}

// --- the arena's quicksand, bubbles and platforms ---

void BossController::QuickSand() {
    // The arena does the work for this and the next three methods; the boss passes the call on,
    // leaves canAttack alone and does nothing without a manager.
    if (myBattleManager) myBattleManager->ActivateQuicksand();
}

void BossController::EndQuickSand() {
    if (myBattleManager) myBattleManager->DeactivateQuicksand();
}

void BossController::BubbleBombs() {
    if (myBattleManager) myBattleManager->ActivateBubbleAttack();
}

void BossController::FallingPlatforms() {
    if (myBattleManager) myBattleManager->ActivateFallingPlatforms();
}

// --- water geysers ---

void BossController::WaterGeysers() {
    SpreadPoints(geyserSpawns);
    if (myBattleManager) myBattleManager->RandomlyRotateObstacleSpawnHolder();
    Invoke("StartTurningGeysersOn", kGeyserWaveOne);
    Invoke("StartTurningGeysersOn", kGeyserWaveTwo);
    Invoke("StartTurningGeysersOff", kGeysersOffDelay);
    StartRoutine("SpawnGeyserCracksOverTime");
}

pl::Routine BossController::SpawnGeyserCracksOverTime() {
    for (size_t i = 0; i < geyserSpawns.size(); ++i) {
        if (geyserSpawns[i] && geyserCracksParticles) {
            // One particle system serves all the points, moved and replayed at each in turn.
            geyserCracksParticles->transform().SetPosition(geyserSpawns[i]->position());
            geyserCracksParticles->Play();
        }
        // Empty points wait as well, so point i is reached at i * 0.2 s, the sixth at 1 s.
        co_await pl::WaitForSeconds{kCrackInterval};
    }
}

void BossController::StartTurningGeysersOn() {
    // Invoke calls a plain method, so this step stands between the timer and the routine.
    StartRoutine("SpawnGeysersOverTime");
}

pl::Routine BossController::SpawnGeysersOverTime() {
    for (size_t i = 0; i < geyserSpawns.size(); ++i) {
        pl::Transform* spot = geyserSpawns[i].get();
        if (!spot) continue;
        pl::GameObject* geyser = hazard::TakeFromPool(
            world(), geyserObjects, geryserPrefab.get(),
            [](pl::GameObject& copy) { copy.transform().SetEulerAngles(kNewGeyserAngles); });
        if (geyser) geyser->transform().SetPosition(spot->position());
        spot->gameObject().SetActive(true);
        co_await pl::WaitForSeconds{kGeyserInterval};
    }
}

void BossController::StartTurningGeysersOff() {
    StartRoutine("DisableGeysers");
}

pl::Routine BossController::DisableGeysers() {
    // Walks the pool and not the points, so geysers of both waves are covered. Ten entries take 2
    // s to go through.
    for (size_t i = 0; i < geyserObjects.size(); ++i) {
        if (geyserObjects[i]) geyserObjects[i]->SetActive(false);
        co_await pl::WaitForSeconds{kGeyserOffInterval};
    }
}

// Invoke, InvokeRepeating and StartRoutine find their targets by these names. When renaming a
// method, change its string here and in those calls together; the compiler will not notice a
// mismatch.
void BossController::RegisterPatterns(pl::TypeBuilder<BossController>& t) {
    t.Method("FlameSpin", &BossController::FlameSpin);
    t.Method("FlameThrowerAttack", &BossController::FlameThrowerAttack);
    t.Method("BeginParticles", &BossController::BeginParticles);
    t.Method("EndFlamethrower", &BossController::EndFlamethrower);
    t.Method("FireWavesAttack", &BossController::FireWavesAttack);
    t.Method("SpawnFireWave", &BossController::SpawnFireWave);
    t.Method("EndFireWaves", &BossController::EndFireWaves);
    t.Method("SpawnFireTornados", &BossController::SpawnFireTornados);
    t.Method("MoveFireTornados", &BossController::MoveFireTornados);
    t.Method("EndFireTornadoes", &BossController::EndFireTornadoes);
    t.Method("BoulderToss", &BossController::BoulderToss);
    t.Method("SpawnTossedBoulder", &BossController::SpawnTossedBoulder);
    t.Method("EndBoulderToss", &BossController::EndBoulderToss);
    t.Method("BoulderDrop", &BossController::BoulderDrop);
    t.Routine("DropBouldersOverTime", &BossController::DropBouldersOverTime);
    t.Method("StartTurningBoulderShadowsOff", &BossController::StartTurningBoulderShadowsOff);
    t.Method("QuickSand", &BossController::QuickSand);
    t.Method("EndQuickSand", &BossController::EndQuickSand);
    t.Method("BubbleBombs", &BossController::BubbleBombs);
    t.Method("FallingPlatforms", &BossController::FallingPlatforms);
    t.Method("WaterGeysers", &BossController::WaterGeysers);
    t.Routine("SpawnGeyserCracksOverTime", &BossController::SpawnGeyserCracksOverTime);
    t.Method("StartTurningGeysersOn", &BossController::StartTurningGeysersOn);
    t.Routine("SpawnGeysersOverTime", &BossController::SpawnGeysersOverTime);
    t.Method("StartTurningGeysersOff", &BossController::StartTurningGeysersOff);
    t.Routine("DisableGeysers", &BossController::DisableGeysers);
}
