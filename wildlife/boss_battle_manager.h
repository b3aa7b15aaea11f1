#pragma once
// One boss arena: its approach makes the boss appear, its own trigger starts the 14 s intro and
// the fight, and it resets 5 s after the boss killed the player or 60 s after the player left. The
// fields of the arena-wide hazards (lava, pours, orbs, matrices, quicksand, walls, floor, obstacle
// holder, platforms) are declared here with the fight flow's.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/spline_path.h"
#include "world/rotate_constantly.h"

class BossController;
class FallingPlatform;
class RoomGateScript;
class TresureChestScript;

class BossBattleManager : public pl::Component {
public:
    PL_COMPONENT(BossBattleManager)

    static constexpr float kActiveTriggerRadius = 35;
    static constexpr float kIntroSeconds = 12;      // the cinematic
    static constexpr float kEffectsDelay = 2;       // intro start to the spawn effects
    static constexpr float kHowlDelay = 1;          // spawn effects to the howl
    static constexpr float kFightDelay = 12;        // spawn effects to the fight
    static constexpr float kLeftArenaReset = 60;    // after the player last left the trigger
    static constexpr float kPlayerKilledReset = 5;  // after the boss killed the player

    // --- the fight flow ---
    pl::Ref<pl::GameObject> bossPrefab;
    int numberOfBossesToSpawn = 1;
    std::vector<pl::Ref<BossController>> myBoss;          // made at the first approach, then reused
    std::vector<pl::Ref<pl::Transform>> bossSpawnPoints;  // one per boss; 0 is the intro's target
    bool isActive = false;  // a fight was started and the arena has not reset yet
    pl::Ref<pl::SphereCollider> bossBattleTriggerCollider;
    float initColliderSize = 20;
    pl::Ref<pl::SplinePath> introTween;
    pl::Ref<pl::ParticleSystem> spawnParticles;
    pl::Ref<RoomGateScript> bossGateScript;
    pl::Ref<TresureChestScript> bossTreasureChest;
    pl::Ref<pl::GameObject> bossBreakoutObject;  // hidden when the bosses are first made
    pl::Ref<pl::Transform> myTransform;
    pl::Ref<pl::AudioSource> myAudio;

    // --- the arena hazards ---
    pl::Ref<pl::Transform> lavaTransform;
    std::vector<pl::Ref<pl::BoxCollider>> lavaColliders;
    std::vector<pl::Ref<pl::Transform>> lavaPourObjects;
    pl::Ref<pl::ParticleSystem> lavaBurstParticles;
    pl::Ref<pl::GameObject> poisonOrbPrefabs;
    pl::Ref<pl::GameObject> electricMatrix1;
    pl::Ref<pl::GameObject> electricMatrix2;
    pl::Ref<pl::Transform> quicksandObject;
    pl::Ref<pl::ParticleSystem> bubbleParticleSystem;
    std::vector<pl::Ref<pl::Transform>> collapsingWalls;
    pl::Ref<RotateConstantly> bossFloor;
    pl::Ref<RotateConstantly> obstacleHolder;
    std::vector<pl::Ref<pl::Transform>> obstacleSpawnTransforms;
    std::vector<pl::Ref<pl::SplinePath>> obstaclesSplines;
    std::vector<pl::Ref<FallingPlatform>> fallingPlatforms;
    pl::Ref<pl::ParticleSystem> mudBombExplosion;  // handed to the swamp boss's mud bombs
    int curObeliskIndex = 0;                       // nothing sets it yet

    void Awake() override;
    // The player enters (the fight starts, or the cooldown tip) or leaves the arena's own trigger.
    void OnTriggerEnter(pl::Collider& other) override;
    void OnTriggerExit(pl::Collider& other) override;

    // At every approach: the bosses appear on their spawn points (copied the first time).
    void SpawnBoss();
    void ActivateSpawner();
    void BeginEffects();
    void BossHowl();
    void ActivateAllBosses();
    // The boss killed the player.
    void BossFightEnded() { BeginDeactivation(kPlayerKilledReset); }
    // The reset `delayTime` s from now, replacing a pending one.
    void BeginDeactivation(float delayTime);
    void DeactivateSpawner();
    // With two or more bosses, false unless every one is dead; then the chest and the gate open.
    bool CheckIfAllBosssesDead();
    std::vector<pl::Ref<pl::Transform>> GetObstacleSpawnTransforms() const { return obstacleSpawnTransforms; }
    RotateConstantly* GetObstacleHolder() const { return obstacleHolder.get(); }
    int GetCurrentObeliskIndex() const { return curObeliskIndex; }

    // --- the arena hazards (boss_battle_manager_hazards.cpp) ---
    static constexpr float kLavaRise = 0.7f;  // metres, over kLavaSeconds
    static constexpr float kLavaSeconds = 5;
    static constexpr float kPourDrop = 22;  // metres, over kPourSeconds
    static constexpr float kPourWithdrawDrop = 62;
    static constexpr float kPourSeconds = 2;
    static constexpr float kPourInterval = 0.5f;
    static constexpr float kOrbInterval = 0.5f;
    static constexpr float kQuicksandSeconds = 3;
    static constexpr float kBubbleSeconds = 15;
    static constexpr float kSplineSeconds = 5;
    static constexpr float kWallResetSeconds = 15;
    static constexpr float kWallTipSeconds = 1;

    void RaiseLava();
    void LowerLava();
    void SpawnLavaPours();
    void EndLavaPours();
    pl::Routine ActivateLavaPours();
    pl::Routine DeactivateLavaPours();
    // A boss is dead: its lava colliders stay off until the scene loads again.
    void BossDefeated();
    void SpawnPoisonOrbs();
    pl::Routine ActivatePoisonOrbs();
    void ActivateMatrixSingle();
    void ActivateMatrixDouble();
    void DeactivateMatrixes();
    void ActivateQuicksand();
    void DeactivateQuicksand();
    void HideQuicksandObject();
    void ActivateBubbleAttack();
    void StopBubbleAttack();
    void RandomlyRotateObstacleSpawnHolder();
    // Each spawn point i rides obstaclesSplines[i] back and forth; a point without a spline stays put.
    void ActivateObstacleSplines();
    void RotateObstacleHolder();
    void RotateFloor();
    void StopRotateFloor();
    void StartWallCollapse();
    void DropWall(int pillarIndex);
    void ResetWalls();
    void ActivateFallingPlatforms();
    void SpawnIceSpears() {}  // the spears were never made: nothing to spawn
    // The arena's reset puts back what its hazards moved: the platforms, the pours, the lava's colliders.
    void ResetHazards();

    static void Register(pl::TypeBuilder<BossBattleManager>& t);

private:
    static void RegisterHazards(pl::TypeBuilder<BossBattleManager>& t);
    // Where the scene placed each pour, taken when the arena wakes.
    std::vector<pl::Vector3> pourHomes_;
    pl::Vector3 lavaHome_;
    void SetTriggerRadius(float radius);
};
