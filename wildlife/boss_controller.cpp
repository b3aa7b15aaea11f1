/*
 * Drives a boss through a fight. StartFight scales health and damage to the player's level and
 * sets the flags that let Update work; Update then turns the boss to the player and, when
 * canAttack is set, picks melee or the element's ranged attack by distance. An attack clears
 * canAttack and a named timer ends the pause. Damage to the player goes through AttackHitPlayer,
 * damage to the boss through BossHit, which leads to a phase check or to BossKilled. The object is
 * reused between fights, so OnEnable and OnDisable have to restore and clear its state.
 */
#include "wildlife/boss_controller.h"

#include <charconv>
#include <cmath>

#include "core/sim_manager.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "ui/hud_follow_elements.h"
#include "wildlife/boss_battle_manager.h"
#include "wildlife/hazards/electric_columns.h"
#include "wildlife/hazards/mud_bomb.h"
#include "world/rotate_constantly.h"

namespace {
constexpr float kHealthLevelDivider = 6;  // health grows by a sixth of the base per pack level
constexpr float kAttackLevelDivider = 5;  // damage by a fifth
constexpr float kTurnRate = 3;            // facing follows the player by 3 x frame time
constexpr float kHitCheckSeconds = 0.9f;
constexpr float kMeleeCooldown = 2;
constexpr float kAttackSoundDelay = 0.3f;
constexpr float kVolleyCooldown = 1.2f;
constexpr float kRangedCooldown = 2;
constexpr float kSpikeyFurShare = 0.25f;
constexpr float kDamageNumberSeconds = 0.5f;

// The shortest decimal that reads back as the same float ("350", "13.5").
std::string Decimal(float v) {
    char buf[32];
    // The fixed format rules out exponent notation, and to_chars writes no terminating zero, so
    // the string's length comes from r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

float ScaledCeil(float base, int level, float divider) {
    // Level 1 gives the bare base. At level 4 with divider 6 the factor is 1 + 3/6 = 1.5, so a
    // base of 300 becomes 450, and 25 becomes 37.5, rounded up to 38.
    const float factor = 1.0f + float(level - 1) / divider;
    const float scaled = base * factor;
    return std::ceil(scaled);
}
}  // namespace

void BossController::OnEnable() {
    phaseInt = 0;
    // The template's health is the base that every fight scales from.
    if (!activatedOnce_) {
        // StartFight overwrites maxHealth with the scaled value, so the base is taken only once.
        // Taken again at a later enable it would compound: at level 4, 300 to 450 to 675.
        initHealth = maxHealth;
        activatedOnce_ = true;
    }
    curHealth = maxHealth;
    myTransform = &transform();
    myAudio = GetComponent<pl::AudioSource>();
    // A defeated boss stands again at its next spawn.
    if (isDead) {
        // BossHit ignores a boss whose isDead is set, so it has to be cleared before the next
        // fight.
        isDead = false;
        if (myAnimator) myAnimator->Play("Idle");
    }
}

void BossController::OnDisable() {
    if (myElement == ElementType::swamp) EndRockwall();
    // With both flags off, a boss that is shown again stands still in Update until StartFight.
    lockedOnPlayer = false;
    canAttack = false;
    // A parked boss keeps no timer of the last fight: a late phase end would turn it on again.
    CancelInvoke();
}

void BossController::StartFight(BossBattleManager* newManager) {
    SimManager* sim = SimManager::instance.get();
    phaseInt = 0;
    // Refills the health too, so the full bar sent to the HUD next is true. Without a SimManager
    // the boss fights at level 1.
    UpdateStatsForLevel(sim ? sim->GetPlayerLevel() : 1);
    if (sim) sim->UpdateBossHealth(1);
    myBattleManager = newManager;
    // A boss without a holder of its own borrows the arena's and keeps it for later fights. Either
    // one is switched off, so the fight begins with it still.
    if (!tornadosHolder && newManager) tornadosHolder = newManager->obstacleHolder;
    if (tornadosHolder) tornadosHolder->SetEnabled(false);
    if (sim && sim->curPlayer) playerTransform = &sim->curPlayer->transform();
    lockedOnPlayer = canAttack = canCleave = true;
}

void BossController::UpdateStatsForLevel(int level) {
    // Scaled from initHealth and attackDamage, which stay as they are, so repeated calls do not
    // compound. The health is refilled as well, so a call in mid-fight would heal the boss.
    maxHealth = ScaledCeil(initHealth, level, kHealthLevelDivider);
    curAttackDamage = ScaledCeil(attackDamage, level, kAttackLevelDivider);
    curHealth = maxHealth;
}

void BossController::Update() {
    if (!lockedOnPlayer || !playerTransform || !myTransform) return;
    const pl::Vector3 from = myTransform->position();
    const pl::Vector3 to = playerTransform->position();
    pl::Vector3 angles = myTransform->eulerAngles();
    // x comes before z, so that 0 degrees is straight along +z and a player on the +x side gives
    // 90.
    const float yaw = std::atan2(to.x - from.x, to.z - from.z) * pl::Mathf::Rad2Deg;
    // A share of the remaining angle, not a fixed speed: at a frame of 0.02 s it is 3 x 0.02 = 6
    // %, so a gap of 90 degrees closes by 5.4.
    angles.y = pl::Mathf::LerpAngle(angles.y, yaw, kTurnRate * world().time().deltaTime());
    myTransform->SetEulerAngles(angles);
    // Below the turning, so the boss keeps facing the player between attacks.
    if (!canAttack) return;
    if (pl::Vector3::Distance(from, to) < attackDistance)
        MeleeAttack();
    else
        RangedAttack();
}

void BossController::MeleeAttack() {
    if (myElement == ElementType::electric) EndFlowerBeam();
    curAttackDirection = world().random().Range(0, 3);
    // Wraps the index into 0 to kAttackVariants - 1. C++ keeps the sign in %, so a negative index
    // needs the added kAttackVariants: -1 becomes the last variant. The result indexes
    // attackSounds below, where a negative one would read outside it.
    const int variant = ((attackIndex % kAttackVariants) + kAttackVariants) % kAttackVariants;
    if (myAnimator) {
        myAnimator->SetInteger("attackIndex", variant);
        myAnimator->SetTrigger("attack");
    }
    // Announced now, 0.9 s before AttackHitCheck reads didPlayerDodge; that gap is the player's
    // time to dodge.
    if (SimManager* sim = SimManager::instance.get())
        sim->EnemyAttacked(pl::SaturatingToInt(attackDamage), curAttackDirection);
    CancelInvoke("AttackHitCheck");
    Invoke("AttackHitCheck", kHitCheckSeconds);
    // Cancelled first so that one timer is pending under this name, which RangedAttack uses too; a
    // leftover one would end this pause early.
    CancelInvoke("CanAttackAgain");
    Invoke("CanAttackAgain", kMeleeCooldown);
    canAttack = false;
    world().log().Debug("Calling Melee Attack");
    StartRoutine(PlayAudioWithDelay(attackSounds[size_t(variant)], kAttackSoundDelay));
    // Stored already wrapped, so successive melee attacks go through the variants in turn.
    attackIndex = (variant + 1) % kAttackVariants;
}

void BossController::AttackHitCheck() {
    SimManager* sim = SimManager::instance.get();
    if (sim && sim->didPlayerDodge) return;
    AttackHitPlayer();
    PlayerController* player = sim ? sim->curPlayer.get() : nullptr;
    // A quarter of the blow returns to the boss: 40 damage costs it 10. It goes through BossHit,
    // so it can kill the boss.
    if (player && player->spikeyFurActive) BossHit(curAttackDamage * kSpikeyFurShare, false);
}

void BossController::AttackHitPlayer() {
    SimManager* sim = SimManager::instance.get();
    PlayerController* player = sim ? sim->curPlayer.get() : nullptr;
    if (!player) return;
    // Only the blow that kills ends the fight; a body already down is not killed twice.
    const bool wasAlive = player->isAlive;
    player->HurtPlayer(pl::SaturatingToInt(curAttackDamage), true);
    if (wasAlive && !player->isAlive) {
        Howl();
        // Stops Update altogether, so there is no turning and no attack while the manager's 5 s
        // reset runs down.
        lockedOnPlayer = false;
        if (myBattleManager) myBattleManager->BossFightEnded();
    }
}

void BossController::EndSpikeAttack() {
    // The timer may fire after the boss has died; a dead boss must not get canAttack back.
    if (!isDead) canAttack = true;
}

bool BossController::BossHit(float dmgTaken, bool isCrit) {
    if (isDead) return false;
    curHealth -= dmgTaken;
    SimManager* sim = SimManager::instance.get();
    if (sim) sim->UpdateBossHealth(curHealth / maxHealth);
    if (!myElements) {
        GetHealthPanel();
    } else if (myElements->damageLabel) {
        myElements->damageLabel->Add(Decimal(dmgTaken), isCrit ? pl::Color::yellow() : pl::Color::white(),
                                     kDamageNumberSeconds);
    }
    // Exactly 0 is a kill, and a killing hit starts no phase check.
    if (curHealth <= 0)
        BossKilled();
    else
        CheckPhaseStatus();
    return true;
}

void BossController::GetHealthPanel() {
    SimManager* sim = SimManager::instance.get();
    // If there is no panel the member stays null and the next hit tries again.
    myElements = sim ? sim->GetBossHUDPanel() : nullptr;
    if (!myElements) return;
    if (myElements->followScript) myElements->followScript->SetTarget(myDamageTextPosition.get());
    myElements->gameObject().SetActive(true);
}

void BossController::Howl() {
    if (myAnimator) myAnimator->SetTrigger("howl");
    if (myAudio && !howlSound.empty()) myAudio->PlayOneShot(howlSound);
}

void BossController::RangedAttack() {
    switch (myElement) {
        case ElementType::poison:
            // Returns instead of breaking because SpikeAttack sets its own pause, 1.2 s through
            // EndSpikeAttack; the timer below would add a second one.
            SpikeAttack();
            return;
        case ElementType::lava:
            ShootFireball();
            break;
        case ElementType::swamp:
            FireMudBomb();
            break;
        case ElementType::electric:
            ElectricColumnAttack();
            break;
    }
    CancelInvoke("CanAttackAgain");
    // These attacks clear canAttack and may then give up for want of a prefab or particles, so the
    // pause is ended from here whatever they did.
    Invoke("CanAttackAgain", kRangedCooldown);
}

void BossController::VolleyIceSpikes() {
    SimManager* sim = SimManager::instance.get();
    for (const pl::Ref<pl::Transform>& muzzle : spikeSpawns) {
        if (!muzzle || !sim) continue;
        pl::GameObject* spike = sim->GetIceSpike();
        // No spike to be had ends the volley, while an empty muzzle above is only passed over.
        if (!spike) break;
        spike->transform().SetPositionAndRotation(muzzle->position(), muzzle->rotation());
    }
}

void BossController::SpikeAttack() {
    canAttack = false;
    VolleyIceSpikes();
    CancelInvoke("EndSpikeAttack");
    Invoke("EndSpikeAttack", kVolleyCooldown);
}

void BossController::ShootFireball() {
    // Cleared before the early return, so a boss without particles waits out the pause too instead
    // of trying again every frame.
    canAttack = false;
    if (!fireballParticles) return;
    fireballParticles->Play();
    if (auto* sound = fireballParticles->gameObject().GetComponent<pl::AudioSource>()) sound->Play();
}

void BossController::FireMudBomb() {
    canAttack = false;
    if (!mudBombPrefab || spikeSpawns.empty() || !spikeSpawns[0]) return;
    pl::GameObject& bomb =
        world().Instantiate(*mudBombPrefab, spikeSpawns[0]->position(), spikeSpawns[0]->rotation());
    // The effect belongs to the arena, so a bomb is handed it after it is made; without a manager
    // it keeps what its prefab has.
    if (auto* homing = bomb.GetComponent<MudBomb>(); homing && myBattleManager)
        homing->explosionParicle = myBattleManager->mudBombExplosion;
}

void BossController::ElectricColumnAttack() {
    canAttack = false;
    // Made at the first use and kept; later attacks move and fire the same columns.
    if (!myElectricColumn) {
        if (!electricColumnPrefab) return;
        myElectricColumn = world().Instantiate(*electricColumnPrefab).GetComponent<ElectricColumns>();
        if (!myElectricColumn) return;
    }
    if (playerTransform) myElectricColumn->transform().SetPosition(playerTransform->position());
    myElectricColumn->Fire();
}

void BossController::EndFlowerBeam() {
    if (waterBeamObject) waterBeamObject->gameObject().SetActive(false);
    if (SimManager* sim = SimManager::instance.get(); sim && sim->curPlayer) sim->curPlayer->StopBurning();
}

// The clip is taken by value because the routine outlives the call: a reference could dangle after
// the wait.
pl::Routine BossController::PlayAudioWithDelay(std::string clip, float delay) {
    co_await pl::WaitForSeconds{delay};
    if (myAudio && !clip.empty()) myAudio->PlayOneShot(clip);
}

pl::Routine BossController::TurnOnObjectWithDelay(pl::Ref<pl::GameObject> ps, float delay) {
    co_await pl::WaitForSeconds{delay};
    if (ps) ps->SetActive(true);
}

pl::GameObject* BossController::ReuseOrCopy(pl::Ref<pl::GameObject>& kept,
                                            const pl::Ref<pl::GameObject>& prefab) {
    // The slot belongs to the caller; it is filled at the first call and its object switched on
    // again later, so no second copy is made while it is set. With neither a kept object nor a
    // prefab the caller gets null and has to test for it.
    if (kept) {
        kept->SetActive(true);
        return kept.get();
    }
    if (!prefab) return nullptr;
    kept = &world().Instantiate(*prefab);
    return kept.get();
}

void BossController::Register(pl::TypeBuilder<BossController>& t) {
    t.Field("bossName", &BossController::bossName);
    t.Field("bossIndex", &BossController::bossIndex);
    t.Field("myElement", &BossController::myElement);
    t.Field("maxHealth", &BossController::maxHealth);
    t.Field("curHealth", &BossController::curHealth);
    t.Field("initHealth", &BossController::initHealth);
    t.Field("attackDamage", &BossController::attackDamage);
    t.Field("curAttackDamage", &BossController::curAttackDamage);
    t.Field("attackDistance", &BossController::attackDistance);
    t.Field("phaseInt", &BossController::phaseInt);
    t.Field("isDead", &BossController::isDead);
    t.Field("canAttack", &BossController::canAttack);
    t.Field("lockedOnPlayer", &BossController::lockedOnPlayer);
    t.Field("attackIndex", &BossController::attackIndex);
    t.Field("curAttackDirection", &BossController::curAttackDirection);
    t.Field("canCleave", &BossController::canCleave);
    t.Field("canWindSlash", &BossController::canWindSlash);
    t.Field("myTransform", &BossController::myTransform);
    t.Field("myAudio", &BossController::myAudio);
    t.Field("myAnimator", &BossController::myAnimator);
    t.Field("myBattleManager", &BossController::myBattleManager);
    t.Field("playerTransform", &BossController::playerTransform);
    t.Field("attackSounds", &BossController::attackSounds);
    t.Field("howlSound", &BossController::howlSound);
    t.Field("deathSound", &BossController::deathSound);
    t.Field("shieldPower", &BossController::shieldPower);
    t.Field("myShieldCollider", &BossController::myShieldCollider);
    t.Field("spikeSpawns", &BossController::spikeSpawns);
    t.Field("fireballParticles", &BossController::fireballParticles);
    t.Field("mudBombPrefab", &BossController::mudBombPrefab);
    t.Field("electricColumnPrefab", &BossController::electricColumnPrefab);
    t.Field("myElectricColumn", &BossController::myElectricColumn);
    t.Field("rockWallPrefab", &BossController::rockWallPrefab);
    t.Field("rockwallOne", &BossController::rockwallOne);
    t.Field("rockwallTwo", &BossController::rockwallTwo);
    t.Field("waterBeamObject", &BossController::waterBeamObject);
    t.Field("tornadosHolder", &BossController::tornadosHolder);
    t.Field("myDamageTextPosition", &BossController::myDamageTextPosition);
    t.Field("myElements", &BossController::myElements);
    t.Field("flamethrowerParticles", &BossController::flamethrowerParticles);
    t.Field("flamethrowerCollider", &BossController::flamethrowerCollider);
    t.Field("powerGainParticles", &BossController::powerGainParticles);
    t.Field("powerChargeSound", &BossController::powerChargeSound);
    t.Field("fireWavesPrefab", &BossController::fireWavesPrefab);
    t.Field("fireWavesObjects", &BossController::fireWavesObjects);
    t.Field("fireTornadoPrefab", &BossController::fireTornadoPrefab);
    t.Field("myTornados", &BossController::myTornados);
    t.Field("fallingBoulderPrefab", &BossController::fallingBoulderPrefab);
    t.Field("fallingBoulderObjects", &BossController::fallingBoulderObjects);
    t.Field("boulderTossSound", &BossController::boulderTossSound);
    t.Field("boulderSpawnParticles", &BossController::boulderSpawnParticles);
    t.Field("boulderSpawns", &BossController::boulderSpawns);
    t.Field("geryserPrefab", &BossController::geryserPrefab);
    t.Field("geyserObjects", &BossController::geyserObjects);
    t.Field("geyserSpawns", &BossController::geyserSpawns);
    t.Field("geyserCracksParticles", &BossController::geyserCracksParticles);
    t.Field("multiBeamObject", &BossController::multiBeamObject);
    t.Field("sunbeamPrefab", &BossController::sunbeamPrefab);
    t.Field("mySunbeam", &BossController::mySunbeam);
    t.Field("rockCleaveSound", &BossController::rockCleaveSound);
    t.Field("rockCleaveParticles", &BossController::rockCleaveParticles);
    t.Field("windSlashParticles", &BossController::windSlashParticles);
    t.Method("StartFight", &BossController::StartFight);
    t.Method("AttackHitCheck", &BossController::AttackHitCheck);
    t.Method("AttackHitPlayer", &BossController::AttackHitPlayer);
    t.Method("CanAttackAgain", &BossController::CanAttackAgain);
    t.Method("EndSpikeAttack", &BossController::EndSpikeAttack);
    t.Method("GetHealthPanel", &BossController::GetHealthPanel);
    t.Method("Howl", &BossController::Howl);
    t.Method("SpikeAttack", &BossController::SpikeAttack);
    t.Method("EndFlowerBeam", &BossController::EndFlowerBeam);
    // Phase and pattern methods are registered apart from the core ones; a pattern that
    // BossAnimationEvents names can be called only if it is registered.
    RegisterPhases(t);
    RegisterPatterns(t);
    RegisterBeamPatterns(t);
}
