/*
 * Runs a boss arena from approach to reset. SpawnBoss puts the bosses in place, the player's entry
 * calls ActivateSpawner, and a chain of named timers then leads through effects and howl to
 * ActivateAllBosses, which hands this manager to the bosses. Leaving the trigger or a killed
 * player schedules DeactivateSpawner, which parks the bosses and undoes the hazards. isActive
 * spans the time from the entry to the reset and blocks a second start. The boss copies stay in
 * myBoss and are reused in later fights.
 */
#include "wildlife/boss_battle_manager.h"

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "ui/gui_manager.h"
#include "wildlife/boss_controller.h"
#include "wildlife/hazards/falling_platform.h"
#include "wildlife/room_gate_script.h"
#include "wildlife/tresure_chest_script.h"
#include "world/rotate_constantly.h"

void BossBattleManager::Awake() {
    myTransform = &transform();
    myAudio = GetComponent<pl::AudioSource>();
    // An empty slot still gets an entry, so that pourHomes_[i] belongs to lavaPourObjects[i] when
    // ResetHazards walks both.
    for (const pl::Ref<pl::Transform>& pour : lavaPourObjects)
        pourHomes_.push_back(pour ? pour->position() : pl::Vector3::zero());
    if (lavaTransform) lavaHome_ = lavaTransform->position();
}

void BossBattleManager::OnTriggerEnter(pl::Collider& other) {
    if (other.CompareTag("Player")) ActivateSpawner();
}

void BossBattleManager::OnTriggerExit(pl::Collider& other) {
    if (other.CompareTag("Player")) BeginDeactivation(kLeftArenaReset);
}

void BossBattleManager::SetTriggerRadius(float radius) {
    if (bossBattleTriggerCollider) bossBattleTriggerCollider->radius = radius;
}

void BossBattleManager::SpawnBoss() {
    // A negative number becomes 0 here; cast straight to size_t it would be a huge count.
    const size_t count = numberOfBossesToSpawn > 0 ? size_t(numberOfBossesToSpawn) : 0;
    auto place = [&](BossController& boss, size_t i) {
        if (i >= bossSpawnPoints.size() || !bossSpawnPoints[i]) return;
        boss.transform().SetEulerAngles(bossSpawnPoints[i]->eulerAngles());
        boss.transform().SetPosition(bossSpawnPoints[i]->position());
    };
    if (myBoss.empty()) {
        if (!bossPrefab) return;
        for (size_t i = 0; i < count; ++i) {
            pl::GameObject& copy =
                world().Instantiate(*bossPrefab, transform().position(), pl::Quaternion::identity());
            copy.SetName(bossPrefab->name() + std::to_string(i));
            BossController* boss = copy.GetComponent<BossController>();
            // Stored even when the prefab has no BossController, so index i stays tied to spawn
            // point i; the loops over myBoss therefore test for null.
            myBoss.emplace_back(boss);
            if (boss) place(*boss, i);
        }
        if (bossBreakoutObject) bossBreakoutObject->SetActive(false);
        return;
    }
    for (size_t i = 0; i < count && i < myBoss.size(); ++i) {
        BossController* boss = myBoss[i].get();
        if (!boss) continue;
        // OnEnable refills the health and revives a defeated boss, so reuse needs no more than
        // this and a new place.
        boss->gameObject().SetActive(true);
        place(*boss, i);
    }
}

void BossBattleManager::ActivateSpawner() {
    // Stays set until DeactivateSpawner, so walking back in during a fight also ends here with the
    // tip.
    if (isActive) {
        if (GUIManager* gui = GUIManager::instance.get())
            gui->ShowTooltipPanel("Boss on Cooldown",
                                  "After a fight the bosses need time to recharge their energies!");
        return;
    }
    // Grown from initColliderSize, 20 by default, to 35, so the player has to go farther out to
    // leave than to enter.
    SetTriggerRadius(kActiveTriggerRadius);
    isActive = true;
    // The intro shot also fades the approach track out and the intro track in, and pauses the player.
    if (SimManager* sim = SimManager::instance.get())
        sim->CameraBossCinematics(
            introTween, kIntroSeconds,
            bossSpawnPoints.empty() || !bossSpawnPoints[0] ? nullptr : &bossSpawnPoints[0]->gameObject());
    // Counted from this call: effects at 2 s, howl at 2 + 1 = 3 s, fight at 2 + 12 = 14 s, which
    // is 2 s after the 12 s intro shot ends.
    Invoke("BeginEffects", kEffectsDelay);
}

void BossBattleManager::BeginEffects() {
    if (spawnParticles) spawnParticles->gameObject().SetActive(true);
    Invoke("BossHowl", kHowlDelay);
    Invoke("ActivateAllBosses", kFightDelay);
}

void BossBattleManager::BossHowl() {
    if (!myBoss.empty() && myBoss[0]) myBoss[0]->Howl();
}

void BossBattleManager::ActivateAllBosses() {
    if (spawnParticles) spawnParticles->gameObject().SetActive(false);
    if (SimManager* sim = SimManager::instance.get()) sim->BossFightStarted();
    for (const pl::Ref<BossController>& boss : myBoss)
        if (boss) boss->StartFight(this);
    if (obstacleHolder)
        for (const pl::Ref<pl::Transform>& spot : obstacleSpawnTransforms)
            if (spot) spot->LookAt(obstacleHolder->transform());
    if (bossGateScript) bossGateScript->CloseGate();
}

void BossBattleManager::BeginDeactivation(float delayTime) {
    // One reset is pending at most and the latest call decides: a player who leaves is due a reset
    // in 60 s, but if the boss kills the player 10 s later, it comes 5 s after that, at 15 s.
    CancelInvoke("DeactivateSpawner");
    Invoke("DeactivateSpawner", delayTime);
}

void BossBattleManager::DeactivateSpawner() {
    // A timer that fires after the arena has already reset changes nothing.
    if (!isActive) return;
    isActive = false;
    ResetHazards();
    // Deactivating a boss runs its OnDisable, which clears its attack flags and timers.
    for (const pl::Ref<BossController>& boss : myBoss)
        if (boss) boss->gameObject().SetActive(false);
    if (bossBreakoutObject) bossBreakoutObject->SetActive(true);
    SetTriggerRadius(initColliderSize);
    // A player who walked out mid-fight leaves no boss HUD or fight music behind, nor a shut gate.
    SimManager* sim = SimManager::instance.get();
    if (sim && sim->bossUIPanel && sim->bossUIPanel->activeSelf()) sim->EndBossFightUI();
    if (bossGateScript) bossGateScript->OpenGate();
}

bool BossBattleManager::CheckIfAllBosssesDead() {
    // With fewer than two entries the call itself is taken as word of the death, without a look at
    // isDead. With two, one dead and one alive gives false and leaves chest and gate alone; an
    // empty slot counts as dead.
    if (myBoss.size() >= 2)
        for (const pl::Ref<BossController>& boss : myBoss)
            if (boss && !boss->isDead) return false;
    if (bossTreasureChest) bossTreasureChest->OpenTreasureChest();
    if (bossGateScript) bossGateScript->OpenGate();
    return true;
}

void BossBattleManager::Register(pl::TypeBuilder<BossBattleManager>& t) {
    t.Field("bossPrefab", &BossBattleManager::bossPrefab);
    t.Field("numberOfBossesToSpawn", &BossBattleManager::numberOfBossesToSpawn);
    t.Field("myBoss", &BossBattleManager::myBoss);
    t.Field("bossSpawnPoints", &BossBattleManager::bossSpawnPoints);
    t.Field("isActive", &BossBattleManager::isActive);
    t.Field("bossBattleTriggerCollider", &BossBattleManager::bossBattleTriggerCollider);
    t.Field("initColliderSize", &BossBattleManager::initColliderSize);
    t.Field("introTween", &BossBattleManager::introTween);
    t.Field("spawnParticles", &BossBattleManager::spawnParticles);
    t.Field("bossGateScript", &BossBattleManager::bossGateScript);
    t.Field("bossTreasureChest", &BossBattleManager::bossTreasureChest);
    t.Field("bossBreakoutObject", &BossBattleManager::bossBreakoutObject);
    t.Field("myTransform", &BossBattleManager::myTransform);
    t.Field("myAudio", &BossBattleManager::myAudio);
    t.Field("lavaTransform", &BossBattleManager::lavaTransform);
    t.Field("lavaColliders", &BossBattleManager::lavaColliders);
    t.Field("lavaPourObjects", &BossBattleManager::lavaPourObjects);
    t.Field("lavaBurstParticles", &BossBattleManager::lavaBurstParticles);
    t.Field("poisonOrbPrefabs", &BossBattleManager::poisonOrbPrefabs);
    t.Field("electricMatrix1", &BossBattleManager::electricMatrix1);
    t.Field("electricMatrix2", &BossBattleManager::electricMatrix2);
    t.Field("quicksandObject", &BossBattleManager::quicksandObject);
    t.Field("bubbleParticleSystem", &BossBattleManager::bubbleParticleSystem);
    t.Field("collapsingWalls", &BossBattleManager::collapsingWalls);
    t.Field("bossFloor", &BossBattleManager::bossFloor);
    t.Field("obstacleHolder", &BossBattleManager::obstacleHolder);
    t.Field("obstacleSpawnTransforms", &BossBattleManager::obstacleSpawnTransforms);
    t.Field("obstaclesSplines", &BossBattleManager::obstaclesSplines);
    t.Field("fallingPlatforms", &BossBattleManager::fallingPlatforms);
    t.Field("mudBombExplosion", &BossBattleManager::mudBombExplosion);
    t.Field("curObeliskIndex", &BossBattleManager::curObeliskIndex);
    t.Method("SpawnBoss", &BossBattleManager::SpawnBoss);
    t.Method("ActivateSpawner", &BossBattleManager::ActivateSpawner);
    // Invoke finds its targets by name, so these names and the strings passed to it have to change
    // together.
    t.Method("BeginEffects", &BossBattleManager::BeginEffects);
    t.Method("BossHowl", &BossBattleManager::BossHowl);
    t.Method("ActivateAllBosses", &BossBattleManager::ActivateAllBosses);
    t.Method("BossFightEnded", &BossBattleManager::BossFightEnded);
    t.Method("BeginDeactivation", &BossBattleManager::BeginDeactivation);
    t.Method("DeactivateSpawner", &BossBattleManager::DeactivateSpawner);
    RegisterHazards(t);
}
