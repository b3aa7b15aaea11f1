#pragma once
// One elemental boss: it stands where its arena placed it, turns toward the player and attacks, in
// melee when the player is close and with its element's ranged attack otherwise. Its health scales
// to the pack's highest level at each fight start and falls only through BossHit; below 60 % and
// 30 % it starts two shielded phases with its element's hazard; at zero it dies and reports the
// defeat. Fight core in boss_controller.cpp, phases and death in boss_controller_phases.cpp. The
// fields of the further attack patterns (flamethrower, waves, boulders, geysers, beams, ...) are
// declared here with the rest; no step of the fight starts those patterns.
#include <array>
#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/sphere_collider.h"
#include "world/rotate_constantly.h"

class BossBattleManager;
class ElectricColumns;
class HUDFollowElements;

class BossController : public pl::Component {
public:
    PL_COMPONENT(BossController)

    // Selects the ranged attack and the phase hazards. Scenes store the integer.
    enum class ElementType { poison = 0, lava = 1, swamp = 2, electric = 3 };

    static constexpr int kAttackVariants = 3;

    std::string bossName = "Boss";  // in the defeat messages
    int bossIndex = 0;              // the boss power a defeat grants, 0..3
    ElementType myElement = ElementType::poison;
    float maxHealth = 1000;   // scaled at each fight start
    float curHealth = 1000;   // may fall below 0 on the killing hit
    float initHealth = 1000;  // the template's health, taken at the first activation
    float attackDamage = 30;  // base melee damage
    float curAttackDamage = 30;
    float attackDistance = 7;  // melee needs the player strictly nearer
    int phaseInt = 0;          // phases started this fight, 0..2
    bool isDead = false;
    bool canAttack = true;
    bool lockedOnPlayer = false;  // facing the player and attacking
    int attackIndex = 0;          // the next melee variant, 0..2
    int curAttackDirection = 0;   // as the dodge arrows show it: 0 left, 1 right, 2 back
    bool canCleave = true;
    bool canWindSlash = true;

    pl::Ref<pl::Transform> myTransform;
    pl::Ref<pl::AudioSource> myAudio;
    pl::Ref<pl::Animator> myAnimator;  // trigger "attack", int "attackIndex", trigger "howl", state "Death"
    pl::Ref<BossBattleManager> myBattleManager;
    pl::Ref<pl::Transform> playerTransform;
    std::array<std::string, kAttackVariants> attackSounds{};  // by attackIndex
    std::string howlSound;
    std::string deathSound;
    pl::Ref<pl::GameObject> shieldPower;  // the phase shield, with a sphere collider
    pl::Ref<pl::SphereCollider> myShieldCollider;
    std::vector<pl::Ref<pl::Transform>>
        spikeSpawns;                                // the poison volley's muzzles; 0 also launches mud bombs
    pl::Ref<pl::ParticleSystem> fireballParticles;  // with its own audio source
    pl::Ref<pl::GameObject> mudBombPrefab;
    pl::Ref<pl::GameObject> electricColumnPrefab;
    pl::Ref<ElectricColumns> myElectricColumn;  // the one copy, reused
    pl::Ref<pl::GameObject> rockWallPrefab;
    pl::Ref<pl::GameObject> rockwallOne;
    pl::Ref<pl::GameObject> rockwallTwo;
    pl::Ref<RotateConstantly> waterBeamObject;
    pl::Ref<RotateConstantly> tornadosHolder;  // the arena's obstacle holder when the scene sets none
    pl::Ref<pl::Transform> myDamageTextPosition;
    pl::Ref<HUDFollowElements> myElements;  // the floating panel, once the first hit took it

    // --- the further attack patterns' fields ---
    pl::Ref<pl::ParticleSystem> flamethrowerParticles;
    pl::Ref<pl::Collider> flamethrowerCollider;
    pl::Ref<pl::ParticleSystem> powerGainParticles;
    std::string powerChargeSound;
    pl::Ref<pl::GameObject> fireWavesPrefab;
    std::vector<pl::Ref<pl::GameObject>> fireWavesObjects;
    pl::Ref<pl::GameObject> fireTornadoPrefab;
    std::vector<pl::Ref<pl::GameObject>> myTornados;
    pl::Ref<pl::GameObject> fallingBoulderPrefab;
    std::vector<pl::Ref<pl::GameObject>> fallingBoulderObjects;
    std::string boulderTossSound;
    pl::Ref<pl::GameObject> boulderSpawnParticles;
    std::vector<pl::Ref<pl::Transform>> boulderSpawns;
    pl::Ref<pl::GameObject> geryserPrefab;
    std::vector<pl::Ref<pl::GameObject>> geyserObjects;
    std::vector<pl::Ref<pl::Transform>> geyserSpawns;
    pl::Ref<pl::ParticleSystem> geyserCracksParticles;
    pl::Ref<RotateConstantly> multiBeamObject;
    pl::Ref<pl::GameObject> sunbeamPrefab;
    pl::Ref<pl::GameObject> mySunbeam;
    std::string rockCleaveSound;
    pl::Ref<pl::ParticleSystem> rockCleaveParticles;
    pl::Ref<pl::ParticleSystem> windSlashParticles;

    // --- the fight (boss_controller.cpp) ---
    // Each activation (the first copy and every re-spawn): phase and health reset; a defeated boss
    // stands again and can be fought once more.
    void OnEnable() override;
    void OnDisable() override;
    // The arena starts the fight: stats scaled to the pack's highest level, facing and attacks on.
    void StartFight(BossBattleManager* newManager);
    void UpdateStatsForLevel(int level);
    void Update() override;
    void MeleeAttack();
    void AttackHitCheck();
    // The melee hit on the player; the boss that killed the player howls and leaves.
    void AttackHitPlayer();
    void CanAttackAgain() { canAttack = true; }
    void EndSpikeAttack();
    // The one damage entry; false only for a dead boss.
    bool BossHit(float dmgTaken, bool isCrit);
    void GetHealthPanel();
    void Howl();
    void SpikeAttack();
    void ShootFireball();
    void FireMudBomb();
    void ElectricColumnAttack();
    void EndFlowerBeam();
    pl::Routine PlayAudioWithDelay(std::string clip, float delay);
    pl::Routine TurnOnObjectWithDelay(pl::Ref<pl::GameObject> ps, float delay);

    // --- phases and death (boss_controller_phases.cpp) ---
    void CheckPhaseStatus();
    void StartNextPhase();
    pl::Routine IncreaseColliderSize();
    void SpikeSpin();
    void SpinCircle();
    void EndSpikeSpin();
    void EndLavaPhase();
    void RockwallPhaseOne();
    void RockwallPhaseTwo();
    void EndRockwall();
    void EndMatrixPhase();
    void HideShield();
    void BossKilled();

    // --- the further attack patterns: fire and earth (boss_controller_patterns.cpp) ---
    // No step of the fight starts them: animation events and scene set-up do. Each ends by its own
    // timer and gives the attacks back.
    void FlameSpin();
    void FlameThrowerAttack();
    void BeginParticles();
    void EndFlamethrower();
    void FireWavesAttack();
    void SpawnFireWave();
    void EndFireWaves();
    void SpawnFireTornados();
    void MoveFireTornados();
    void EndFireTornadoes();
    void BoulderToss();
    void SpawnTossedBoulder();
    void EndBoulderToss();
    void BoulderDrop();
    pl::Routine DropBouldersOverTime();
    void StartTurningBoulderShadowsOff();
    pl::Routine DisableBoulderShadows();
    void QuickSand();
    void EndQuickSand();
    void BubbleBombs();
    void FallingPlatforms();
    void WaterGeysers();
    pl::Routine SpawnGeyserCracksOverTime();
    void StartTurningGeysersOn();
    pl::Routine SpawnGeysersOverTime();
    void StartTurningGeysersOff();
    pl::Routine DisableGeysers();

    // --- the further attack patterns: beams, light and blades (boss_controller_patterns_beams.cpp) ---
    void MultiBeam();
    void EndMultiBeam();
    void MultiBeamSpin();
    void EndMultiBeamSpin();
    void FlowerBeam();
    void FlowerBeamSpin();
    void EndFlowerBeamSpin();
    void ActivateSunbeam();
    void EndSunbeam();
    void LightBulletAttack();
    void EndLightBulletAttack();
    void LightBulletSpin();
    void EndLightBulletSpin();
    void StartPillarPhase() {}  // the pillar phase shows nothing of its own: its end hides the shield
    void EndPillarPhase() { HideShield(); }
    void RockCleaveAttack();
    void CanCleaveAgain() { canCleave = true; }
    void WindSlash();
    void CanSlashAgain() { canWindSlash = true; }
    // A slash every second while the gate allows: one every 3 to 4 s, for as long as the boss stands.
    void RepeatedWindSlash();
    bool GetDeathStatus() const { return isDead; }
    void LoseHealthPanel();

    static void Register(pl::TypeBuilder<BossController>& t);

private:
    static void RegisterPhases(pl::TypeBuilder<BossController>& t);
    static void RegisterPatterns(pl::TypeBuilder<BossController>& t);
    static void RegisterBeamPatterns(pl::TypeBuilder<BossController>& t);
    // The attacks back, unless the boss is dead.
    void AttacksBack();
    // The boss's transforms that spread an attack: its own points, else the arena's spawn points.
    std::vector<pl::Ref<pl::Transform>>& SpreadPoints(std::vector<pl::Ref<pl::Transform>>& own);
    // Copies the template on first use, else activates the kept copy; none without a template.
    pl::GameObject* ReuseOrCopy(pl::Ref<pl::GameObject>& kept, const pl::Ref<pl::GameObject>& prefab);
    void RangedAttack();
    // One ice spike from the manager's pool at each muzzle, on its pose.
    void VolleyIceSpikes();
    bool activatedOnce_ = false;
};
