// The arena-wide hazards the boss calls on: the rising lava and its pours, the poison orbs, the
// electric matrices, quicksand and bubbles, the walls that tip over, the turning floor, the holder
// of obstacle spawn points with their splines, and the shaking platforms.
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/ui/tween_system.h"
#include "wildlife/boss_battle_manager.h"
#include "wildlife/hazards/collapsing_wall.h"
#include "wildlife/hazards/falling_platform.h"
#include "wildlife/hazards/hazard_contact.h"
#include "world/rotate_constantly.h"

namespace {
// Both are local targets rather than offsets: raised, the quicksand lies 0.2 below its parent's
// origin, and sunk it lies 1 below.
const pl::Vector3 kQuicksandUp{0, -0.2f, 0};
const pl::Vector3 kQuicksandDown{0, -1, 0};
constexpr float kWallTipDegrees = 90;
constexpr float kWallDelayMin = 1;
constexpr float kWallDelayMax = 12;

// Lets an arena leave a hazard's slot empty; the call then does nothing.
void SetActive(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// --- lava ---

void BossBattleManager::RaiseLava() {
    // The move is relative, so raises add up: two calls without a LowerLava leave the lava 1.4 m
    // up, until ResetHazards sets the stored height.
    if (lavaTransform) hazard::MoveBy(*this, *lavaTransform, {0, kLavaRise, 0}, kLavaSeconds);
}

void BossBattleManager::LowerLava() {
    // Undoes one RaiseLava; without one before it, the lava sinks 0.7 m below where it was.
    if (lavaTransform) hazard::MoveBy(*this, *lavaTransform, {0, -kLavaRise, 0}, kLavaSeconds);
}

void BossBattleManager::SpawnLavaPours() {
    // Started by name because ResetHazards stops it by the same name.
    StartRoutine("ActivateLavaPours");
}

void BossBattleManager::EndLavaPours() {
    StartRoutine("DeactivateLavaPours");
}

pl::Routine BossBattleManager::ActivateLavaPours() {
    for (size_t i = 0; i < lavaPourObjects.size(); ++i) {
        if (pl::Transform* pour = lavaPourObjects[i].get()) {
            // The loop does not wait for the move, so the falls overlap: four pours start at 0,
            // 0.5, 1 and 1.5 s, and the last one ends at 3.5 s.
            hazard::MoveBy(*this, *pour, {0, -kPourDrop, 0}, kPourSeconds);
            if (lavaBurstParticles) {
                pl::Transform& burst = lavaBurstParticles->transform();
                // One burst effect serves the pours in turn: it takes the current one's x and z
                // and keeps its own height.
                burst.SetPosition({pour->position().x, burst.position().y, pour->position().z});
                lavaBurstParticles->Play();
                if (auto* roar = lavaBurstParticles->GetComponent<pl::AudioSource>()) roar->Play();
            }
        }
        co_await pl::WaitForSeconds{kPourInterval};
    }
}

pl::Routine BossBattleManager::DeactivateLavaPours() {
    for (size_t i = 0; i < lavaPourObjects.size(); ++i) {
        // The pour goes on down instead of back up: 22 + 62 = 84 m below its home after both
        // moves. ResetHazards returns it to the stored position.
        if (pl::Transform* pour = lavaPourObjects[i].get())
            hazard::MoveBy(*this, *pour, {0, -kPourWithdrawDrop, 0}, kPourSeconds);
        co_await pl::WaitForSeconds{kPourInterval};
    }
}

void BossBattleManager::BossDefeated() {
    // ResetHazards switches these colliders on again when the arena resets.
    for (const pl::Ref<pl::BoxCollider>& c : lavaColliders)
        if (c) c->SetEnabled(false);
}

// --- poison orbs ---

void BossBattleManager::SpawnPoisonOrbs() {
    // Turned first, so that spots hanging below the holder already stand at their new places when
    // the routine reads them.
    RandomlyRotateObstacleSpawnHolder();
    StartRoutine("ActivatePoisonOrbs");
}

pl::Routine BossBattleManager::ActivatePoisonOrbs() {
    for (size_t i = 0; i < obstacleSpawnTransforms.size(); ++i) {
        // The position is read when the orb is due, so a spot that has moved in the meantime gets
        // its orb where it is then. With eight spots the last orb comes at 7 x 0.5 = 3.5 s.
        const pl::Transform* spot = obstacleSpawnTransforms[i].get();
        if (spot && poisonOrbPrefabs)
            world().Instantiate(*poisonOrbPrefabs, spot->position(), pl::Quaternion::identity());
        co_await pl::WaitForSeconds{kOrbInterval};
    }
}

// --- matrices, quicksand, bubbles ---

void BossBattleManager::ActivateMatrixSingle() {
    SetActive(electricMatrix1, true);
}

void BossBattleManager::ActivateMatrixDouble() {
    // Switches on the first as well, so it works whether or not ActivateMatrixSingle came before.
    SetActive(electricMatrix1, true);
    SetActive(electricMatrix2, true);
}

void BossBattleManager::DeactivateMatrixes() {
    SetActive(electricMatrix1, false);
    SetActive(electricMatrix2, false);
}

void BossBattleManager::ActivateQuicksand() {
    if (!quicksandObject) return;
    quicksandObject->gameObject().SetActive(true);
    world().Service<pl::TweenSystem>().MoveLocal(quicksandObject->gameObject(), kQuicksandUp,
                                                 kQuicksandSeconds);
}

void BossBattleManager::DeactivateQuicksand() {
    if (!quicksandObject) return;
    world().Service<pl::TweenSystem>().MoveLocal(quicksandObject->gameObject(), kQuicksandDown,
                                                 kQuicksandSeconds);
    // Hidden only after the same 3 s that the sinking takes; hidden at once, it would vanish from
    // the surface.
    Invoke("HideQuicksandObject", kQuicksandSeconds);
}

void BossBattleManager::HideQuicksandObject() {
    if (quicksandObject) quicksandObject->gameObject().SetActive(false);
}

void BossBattleManager::ActivateBubbleAttack() {
    if (bubbleParticleSystem) bubbleParticleSystem->Play();
    Invoke("StopBubbleAttack", kBubbleSeconds);
}

void BossBattleManager::StopBubbleAttack() {
    if (bubbleParticleSystem) bubbleParticleSystem->Stop();
}

// --- the obstacle holder and the floor ---

void BossBattleManager::RandomlyRotateObstacleSpawnHolder() {
    // Sets the whole rotation: a random heading, with any tilt in x and z put to 0.
    if (obstacleHolder)
        obstacleHolder->transform().SetEulerAngles({0, world().random().Range(0.0f, 360.0f), 0});
}

void BossBattleManager::ActivateObstacleSplines() {
    pl::TweenSystem& tweens = world().Service<pl::TweenSystem>();
    // Stops at the shorter list: with four spots and three splines, the fourth spot stays still.
    // One pass takes 5 s, so a spot is back at its start after 10 s.
    for (size_t i = 0; i < obstacleSpawnTransforms.size() && i < obstaclesSplines.size(); ++i) {
        if (!obstacleSpawnTransforms[i] || !obstaclesSplines[i]) continue;
        tweens
            .MoveSpline(obstacleSpawnTransforms[i]->gameObject(), *obstaclesSplines[i], kSplineSeconds, false)
            .SetEase(pl::Ease::InOutSine)
            .SetLoop(pl::LoopStyle::PingPong);
    }
}

void BossBattleManager::RotateObstacleHolder() {
    // StartFight switches off the boss's tornadosHolder, which is this same component when the
    // boss had none of its own; this turns it back on.
    if (obstacleHolder) obstacleHolder->SetEnabled(true);
}

void BossBattleManager::RotateFloor() {
    if (!bossFloor) return;
    bossFloor->SetEnabled(true);
    bossFloor->RandomlyChangeDirection();
}

void BossBattleManager::StopRotateFloor() {
    if (bossFloor) bossFloor->SetEnabled(false);
}

// --- walls and platforms ---

void BossBattleManager::StartWallCollapse() {
    for (size_t i = 0; i < collapsingWalls.size(); ++i) DropWall(int(i));
    // Late enough for the slowest wall: the longest delay of 12 s plus the 1 s tip ends at 13 s, 2
    // s before the walls are stood up again.
    Invoke("ResetWalls", kWallResetSeconds);
}

void BossBattleManager::DropWall(int pillarIndex) {
    // Also registered by name, so the index may come from outside StartWallCollapse; a bad one or
    // an empty slot is ignored.
    if (pillarIndex < 0 || size_t(pillarIndex) >= collapsingWalls.size() ||
        !collapsingWalls[size_t(pillarIndex)])
        return;
    pl::Transform& wall = *collapsingWalls[size_t(pillarIndex)];
    // Armed at once, before the random delay of 1 to 12 s has passed.
    if (auto* hurt = wall.gameObject().GetComponent<CollapsingWall>()) hurt->isActivated = true;
    // The wall's own heading is passed on as y, so a wall facing 45 degrees tips to {90, 45, 0}
    // and keeps its direction.
    world()
        .Service<pl::TweenSystem>()
        .RotateLocal(wall.gameObject(), {kWallTipDegrees, wall.localEulerAngles().y, 0}, kWallTipSeconds)
        .SetDelay(world().random().Range(kWallDelayMin, kWallDelayMax));
}

void BossBattleManager::ResetWalls() {
    for (const pl::Ref<pl::Transform>& wall : collapsingWalls) {
        if (!wall) continue;
        world().Service<pl::TweenSystem>().RotateLocal(wall->gameObject(), {0, wall->localEulerAngles().y, 0},
                                                       kWallTipSeconds);
        if (auto* hurt = wall->gameObject().GetComponent<CollapsingWall>()) hurt->isActivated = false;
    }
}

void BossBattleManager::ActivateFallingPlatforms() {
    for (const pl::Ref<FallingPlatform>& platform : fallingPlatforms)
        if (platform) platform->StartShaking();
}

void BossBattleManager::ResetHazards() {
    for (const pl::Ref<FallingPlatform>& platform : fallingPlatforms)
        if (platform) platform->Reposition();
    // A fight cut short leaves no lava risen, no pour half way down and no matrix buzzing: the
    // boss's own timers that would end them stop with the parked boss.
    StopRoutine("ActivateLavaPours");
    StopRoutine("DeactivateLavaPours");
    // The order counts: a routine still running would start new moves, and a tween still running
    // would carry a pour or the lava off the position set below. MoveBy was given *this, the owner
    // that is cancelled here.
    world().Service<pl::TweenSystem>().Cancel(*this);
    for (size_t i = 0; i < lavaPourObjects.size() && i < pourHomes_.size(); ++i)
        if (lavaPourObjects[i]) lavaPourObjects[i]->SetPosition(pourHomes_[i]);
    // Set outright, since a rise that was cut short may have covered any part of the 0.7 m.
    if (lavaTransform) lavaTransform->SetPosition(lavaHome_);
    for (const pl::Ref<pl::BoxCollider>& c : lavaColliders)
        if (c) c->SetEnabled(true);
    DeactivateMatrixes();
}

void BossBattleManager::RegisterHazards(pl::TypeBuilder<BossBattleManager>& t) {
    t.Method("RaiseLava", &BossBattleManager::RaiseLava);
    t.Method("LowerLava", &BossBattleManager::LowerLava);
    t.Method("SpawnLavaPours", &BossBattleManager::SpawnLavaPours);
    t.Method("EndLavaPours", &BossBattleManager::EndLavaPours);
    // Routines are registered apart from plain methods; StartRoutine and StopRoutine use these
    // names.
    t.Routine("ActivateLavaPours", &BossBattleManager::ActivateLavaPours);
    t.Routine("DeactivateLavaPours", &BossBattleManager::DeactivateLavaPours);
    t.Method("BossDefeated", &BossBattleManager::BossDefeated);
    t.Method("SpawnPoisonOrbs", &BossBattleManager::SpawnPoisonOrbs);
    t.Routine("ActivatePoisonOrbs", &BossBattleManager::ActivatePoisonOrbs);
    t.Method("ActivateMatrixSingle", &BossBattleManager::ActivateMatrixSingle);
    t.Method("ActivateMatrixDouble", &BossBattleManager::ActivateMatrixDouble);
    t.Method("DeactivateMatrixes", &BossBattleManager::DeactivateMatrixes);
    t.Method("ActivateQuicksand", &BossBattleManager::ActivateQuicksand);
    t.Method("DeactivateQuicksand", &BossBattleManager::DeactivateQuicksand);
    t.Method("HideQuicksandObject", &BossBattleManager::HideQuicksandObject);
    t.Method("ActivateBubbleAttack", &BossBattleManager::ActivateBubbleAttack);
    t.Method("StopBubbleAttack", &BossBattleManager::StopBubbleAttack);
    t.Method("RandomlyRotateObstacleSpawnHolder", &BossBattleManager::RandomlyRotateObstacleSpawnHolder);
    t.Method("ActivateObstacleSplines", &BossBattleManager::ActivateObstacleSplines);
    t.Method("RotateObstacleHolder", &BossBattleManager::RotateObstacleHolder);
    t.Method("RotateFloor", &BossBattleManager::RotateFloor);
    t.Method("StopRotateFloor", &BossBattleManager::StopRotateFloor);
    t.Method("StartWallCollapse", &BossBattleManager::StartWallCollapse);
    t.Method("DropWall", &BossBattleManager::DropWall);
    t.Method("ResetWalls", &BossBattleManager::ResetWalls);
    t.Method("ActivateFallingPlatforms", &BossBattleManager::ActivateFallingPlatforms);
    t.Method("SpawnIceSpears", &BossBattleManager::SpawnIceSpears);
}
