#include "player/sim_battle.h"

#include <limits>
#include <utility>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "player/pounce_slider_controller.h"
#include "ui/hud_follow_elements.h"
#include "wildlife/enemy_behavior_controller.h"
#include "world/audio_manager.h"

namespace {
constexpr float kAttackResetSeconds = 1;
constexpr float kReactionResetSeconds = 0.5f;
constexpr float kHighlightTurn = 0.5f;
constexpr float kHighlightBack = -0.75f;
constexpr float kPounceSeconds = 0.2f;  // scaled: 10 s of real time in the pounce's slow motion
constexpr float kPounceDoneSeconds = 0.002f;
constexpr float kRevealGapMin = 0.01f, kRevealGapMax = 0.02f;
constexpr float kPerfectPounce = 0.95f;
constexpr int kBestAccuracy = 3;
constexpr float kSlashPitchLow = 0.85f;
constexpr float kSlashPitchHigh = 1.15f;
constexpr float kSlowTimeScale = 0.02f;
constexpr float kSlowFixedStep = 0.0004f;
constexpr float kNormalFixedStep = 0.02f;
constexpr float kReactDistance = 15;
constexpr float kPackLeavesHealth = 0.5f;
constexpr int kSafeRewardExperience = 500;
constexpr int kSneakAttackExperience = 100;
// Achievements 20..24 at the 1st, 25th, 50th, 100th and 250th perfect pounce (the count before it).
constexpr std::pair<int, int> kPounceAchievements[] = {{0, 20}, {24, 21}, {49, 22}, {99, 23}, {249, 24}};
constexpr int kSneakAttackAchievement = 19;
constexpr int kInstaKillAchievement = 25;
}  // namespace

// --- battle panel and dodge window ---

void SimBattle::LockedOnToEnemy(bool isLocked) {
    if (battlePanel) battlePanel->SetActive(isLocked);
    // Turning to a fight (or from one) gives up a race.
    sim().RaceFinished(true);
    if (!battleTweensAssigned) AssignBattleTweens();
}

void SimBattle::AssignBattleTweens() {
    for (int i = 0; i < kArrowCount; ++i) {
        pl::Sprite* arrow = battleSprites[size_t(i)].get();
        battleSpriteScaleTweens[size_t(i)] =
            arrow ? arrow->gameObject().GetComponent<pl::TweenScale>() : nullptr;
        battleSpriteColorTweens[size_t(i)] =
            arrow ? arrow->gameObject().GetComponent<pl::TweenColor>() : nullptr;
    }
    battleTweensAssigned = true;
}

void SimBattle::PlayArrowScale(int arrow) {
    if (arrow < 0 || arrow >= kArrowCount) return;
    if (pl::TweenScale* tween = battleSpriteScaleTweens[size_t(arrow)].get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void SimBattle::PlayArrowColor(int arrow, const pl::Color& color) {
    if (arrow < 0 || arrow >= kArrowCount) return;
    if (pl::TweenColor* tween = battleSpriteColorTweens[size_t(arrow)].get()) {
        tween->to = color;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void SimBattle::SetArrowColor(int arrow, const pl::Color& color) {
    if (arrow < 0 || arrow >= kArrowCount) return;
    if (pl::Sprite* sprite = battleSprites[size_t(arrow)].get()) sprite->SetColor(color);
}

void SimBattle::EnemyAttacked(int /*attackDamage*/, int attackDirection) {
    SimManager& s = sim();
    if (!battleTweensAssigned) AssignBattleTweens();
    curEnemyAttackDirection = attackDirection;
    didPlayerDodge = false;
    s.CancelInvoke("ResetBattleSprites");
    s.Invoke("ResetBattleSprites", kAttackResetSeconds);
    PlayArrowScale(attackDirection);
    PlayArrowColor(attackDirection, battleSpriteAttackColor);
    if (s.curPlayer) s.curPlayer->CheckForDodge();
}

void SimBattle::PlayerReacted(int dodgeDirection) {
    SimManager& s = sim();
    PlayArrowScale(dodgeDirection);
    PlayerController* player = s.curPlayer.get();
    if (dodgeDirection == curEnemyAttackDirection || (player && player->autoDodgeEnabled)) {
        didPlayerDodge = true;
        PlayArrowColor(dodgeDirection, battleSpriteDodgeColor);
        if (player) player->SuccessfulDodge(s.maxHealth);
    } else {
        didPlayerDodge = false;
    }
    s.CancelInvoke("ResetBattleSprites");
    s.Invoke("ResetBattleSprites", kReactionResetSeconds);
}

void SimBattle::ResetBattleSprites() {
    SimManager& s = sim();
    if (pl::TweenColor* tween = curEnemyAttackDirection >= 0 && curEnemyAttackDirection < kArrowCount
                                    ? battleSpriteColorTweens[size_t(curEnemyAttackDirection)].get()
                                    : nullptr)
        tween->SetEnabled(false);
    SetArrowColor(curEnemyAttackDirection, battleSpriteBaseColor);
    if (s.curPlayer) s.curPlayer->DodgePeriodEnded();
}

void SimBattle::SetHighlightSprite(float xSpeed, float zSpeed) {
    int lit = -1;
    if (xSpeed < -kHighlightTurn)
        lit = 0;
    else if (xSpeed > kHighlightTurn)
        lit = 1;
    else if (zSpeed < kHighlightBack)
        lit = 2;
    for (int i = 0; i < kArrowCount; ++i)
        SetArrowColor(i, i == lit ? battleSpriteHighlightColor : battleSpriteBaseColor);
}

// --- pounce ---

void SimBattle::ShowPounceDisplay(bool on) {
    if (pouncePanel) pouncePanel->SetActive(on);
    if (slashEffect) slashEffect->gameObject().SetActive(on);
    if (slashBloodEffect) slashBloodEffect->gameObject().SetActive(on);
}

void SimBattle::ShowPounceTargets(const std::vector<pl::Ref<pl::Transform>>& spots) {
    SimManager& s = sim();
    pounceAmount = 0;
    pouncePoints = 0;
    pounceDamageTotal = 0;
    if (pounceDamageSlider) pounceDamageSlider->SetValue(0);
    // Only as many targets count as can be shown: a spot without a tap target cannot be hit.
    pounceMaxAmount = int(std::min(spots.size(), pounceTargets.size()));
    ShowPounceDisplay(true);
    for (size_t i = 0; i < pounceTargets.size(); ++i) ShowPounceTarget(i, spots);
    s.CancelInvoke("PounceFinished");
    s.Invoke("PounceFinished", kPounceSeconds);
    HideTouchActions();
}

void SimBattle::ShowPounceTarget(size_t i, const std::vector<pl::Ref<pl::Transform>>& spots) {
    pl::FollowTarget* target = i < pounceTargets.size() ? pounceTargets[i].get() : nullptr;
    if (!target) return;
    const bool shown = i < spots.size();
    target->SetTarget(shown ? spots[i].get() : nullptr);
    target->gameObject().SetActive(shown);
}

pl::Routine SimBattle::RandomlyRevealTargets(std::vector<pl::Ref<pl::Transform>> spots) {
    for (size_t i = 0; i < pounceTargets.size(); ++i) {
        if (i > 0) co_await pl::WaitForSeconds{sim().world().random().Range(kRevealGapMin, kRevealGapMax)};
        ShowPounceTarget(i, spots);
    }
}

void SimBattle::HitPounceTarget(int index) {
    SimManager& s = sim();
    if (index < 0 || index >= pounceMaxAmount || size_t(index) >= pounceTargets.size()) return;
    pl::FollowTarget* target = pounceTargets[size_t(index)].get();
    if (!target || !target->gameObject().activeSelf()) return;  // already hit
    auto* slider = target->gameObject().GetComponent<PounceSliderController>();
    const int accuracy = slider ? slider->GetAccuracyInt() : 1;
    const pl::Vector3 at = target->target ? target->target->position() : target->transform().position();
    target->gameObject().SetActive(false);
    ++pounceAmount;
    // Summed as whole points, so four best taps make exactly 1.
    pouncePoints += accuracy;
    pounceDamageTotal = float(pouncePoints) / float(kBestAccuracy * pounceMaxAmount);
    if (pounceDamageSlider) pounceDamageSlider->SetValue(pounceDamageTotal);
    if (slashEffect) {
        slashEffect->transform().SetPosition(at);
        slashEffect->Clear();
        slashEffect->Play();
    }
    if (slashAudio) {
        slashAudio->SetPitch(s.world().random().Range(kSlashPitchLow, kSlashPitchHigh));
        slashAudio->Play();
    }
    if (s.isBloodOn && slashBloodEffect) {
        slashBloodEffect->transform().SetPosition(at);
        slashBloodEffect->Clear();
        slashBloodEffect->Play();
    }
    if (pounceAmount >= pounceMaxAmount) {
        s.CancelInvoke("PounceFinished");
        s.Invoke("PounceFinished", kPounceDoneSeconds);
    }
}

void SimBattle::PounceFinished() {
    SimManager& s = sim();
    s.CancelInvoke("PounceFinished");
    ShowPounceDisplay(false);
    for (auto& target : pounceTargets)
        if (target) target->SetTarget(nullptr);
    if (s.curPlayer)
        s.curPlayer->PounceFinished(pounceDamageTotal);
    else
        NormalTime();
    if (pounceDamageTotal > kPerfectPounce) PerfectPounce();
    if (AudioManager* audio = s.myAudioManager.get()) audio->NormalTime();
}

void SimBattle::PerfectPounce() {
    SimManager& s = sim();
    const int before = s.statsPounceCount;
    s.statsPounceCount = before + 1;
    for (const auto& [countBefore, achievement] : kPounceAchievements)
        if (before == countBefore) s.CheckAchievement(achievement);
    s.store().SetInt(s.SpeciesKey(stems::kPounceCount), s.statsPounceCount);
    s.MakeAnnouncement("Perfect Pounce!");
}

void SimBattle::InstaKill() {
    sim().MakeAnnouncement("InstaKill!");
    sim().CheckAchievement(kInstaKillAchievement);
}

void SimBattle::SneakAttack() {
    sim().GainExperience(kSneakAttackExperience, " Sneak Attack!");
    sim().CheckAchievement(kSneakAttackAchievement);
}

// --- time ---

void SimBattle::SlowTime() {
    pl::Time& time = sim().world().time();
    time.timeScale = kSlowTimeScale;
    time.fixedDeltaTime = kSlowFixedStep;
    if (AudioManager* audio = sim().myAudioManager.get()) audio->SlowTime();
}

void SimBattle::NormalTime() {
    pl::Time& time = sim().world().time();
    time.timeScale = 1;
    time.fixedDeltaTime = kNormalFixedStep;
    if (AudioManager* audio = sim().myAudioManager.get()) audio->NormalTime();
}

// --- hit report ---

void SimBattle::UpdateTargetEnemy(pl::GameObject* newTarget, const std::string& /*targetName*/,
                                  float targetHealth, bool isBoss) {
    SimManager& s = sim();
    if (!newTarget) return;
    curTarget = &newTarget->transform();
    if (s.touchTarget.get() == curTarget.get()) s.CloseTouchActions();
    auto* animal = newTarget->GetComponent<EnemyBehaviorController>();
    const bool otherSpecies = !animal || animal->enemyIndex != s.curAnimalIndex;
    const bool fish = animal && animal->myEnemyType == EnemyBehaviorController::EnemyType::fish;
    // A same-species animal at half health or less is left to the player: it may be bonded.
    if (isBoss || targetHealth > kPackLeavesHealth || otherSpecies || fish) {
        s.PackAttack(curTarget.get(), false);
        s.HideBondPanel();
    }
    ReactNearbyEnemies(curTarget.get());
}

void SimBattle::ReactNearbyEnemies(pl::Transform* target) {
    SimManager& s = sim();
    if (!target || !s.curPlayer) return;
    auto* targetAnimal = target->gameObject().GetComponent<EnemyBehaviorController>();
    const pl::Vector3 at = s.curPlayer->transform().position();
    for (auto& ref : s.allEnemiesList) {
        pl::GameObject* go = ref.get();
        auto* animal = go ? go->GetComponent<EnemyBehaviorController>() : nullptr;
        if (!animal || pl::Vector3::Distance(go->transform().position(), at) > kReactDistance) continue;
        const bool sameSpecies = targetAnimal && animal->enemyIndex == targetAnimal->enemyIndex &&
                                 animal->myEnemyType == targetAnimal->myEnemyType;
        if (sameSpecies || animal->myBehavior == EnemyBehaviorController::BehaveType::Evasive)
            animal->React();
    }
}

void SimBattle::HideTouchActions() {
    sim().CloseTouchActions();
}

void SimBattle::CheckForSafeReward() {
    SimManager& s = sim();
    bool escaped = false;
    for (auto& ref : s.allEnemiesList) {
        auto* animal = ref ? ref->GetComponent<EnemyBehaviorController>() : nullptr;
        if (!animal || !animal->CheckAggressive()) continue;
        animal->ReturnToIdle();
        escaped = true;
    }
    if (escaped) s.GainExperience(kSafeRewardExperience, "Danger Escaped!");
}

HUDFollowElements* SimBattle::GetBossHUDPanel() {
    return sim().bossHUDElements.get();
}

// --- voice cooldowns ---

void SimBattle::Roar(float coolTime) {
    sim().MakeAllEnemiesReact();
    if (roarCooldownSprite) roarCooldownSprite->Fire(coolTime);
    sim().PackHowl();
}

void SimBattle::Growl(float coolTime) {
    sim().MakeAllEnemiesReact();
    if (growlCooldownSprite) growlCooldownSprite->Fire(coolTime);
}

pl::Transform* SimBattle::GetClosestPackMember(const pl::Vector3& position) {
    SimManager& s = sim();
    pl::Transform* best = s.curPlayer ? &s.curPlayer->transform() : nullptr;
    float bestDistance =
        best ? pl::Vector3::Distance(best->position(), position) : std::numeric_limits<float>::infinity();
    for (size_t spot = 0; spot < s.mateAnimals.size(); ++spot) {
        pl::GameObject* mate = s.mateAnimals[spot].get();
        if (!mate || !s.mateIsFollowing[spot] || !s.mateAliveStatus[spot]) continue;
        if (s.mateCurrentLevel[spot] < kTargetableMateLevel) continue;
        const float d = pl::Vector3::Distance(mate->transform().position(), position);
        if (d < bestDistance) {
            best = &mate->transform();
            bestDistance = d;
        }
    }
    return best;
}

void SimBattle::LoseTarget() {
    curTarget = nullptr;
    sim().StopPackAttack();
}

void SimBattle::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("battlePanel", &SimBattle::battlePanel);
    t.Field("battleSprites", &SimBattle::battleSprites);
    t.Field("battleSpriteBaseColor", &SimBattle::battleSpriteBaseColor);
    t.Field("battleSpriteHighlightColor", &SimBattle::battleSpriteHighlightColor);
    t.Field("battleSpriteAttackColor", &SimBattle::battleSpriteAttackColor);
    t.Field("battleSpriteDodgeColor", &SimBattle::battleSpriteDodgeColor);
    t.Field("curEnemyAttackDirection", &SimBattle::curEnemyAttackDirection);
    t.Field("didPlayerDodge", &SimBattle::didPlayerDodge);
    t.Field("pouncePanel", &SimBattle::pouncePanel);
    t.Field("pounceTargets", &SimBattle::pounceTargets);
    t.Field("pounceDamageSlider", &SimBattle::pounceDamageSlider);
    t.Field("pounceAmount", &SimBattle::pounceAmount);
    t.Field("pounceMaxAmount", &SimBattle::pounceMaxAmount);
    t.Field("pounceDamageTotal", &SimBattle::pounceDamageTotal);
    t.Field("slashEffect", &SimBattle::slashEffect);
    t.Field("slashBloodEffect", &SimBattle::slashBloodEffect);
    t.Field("slashAudio", &SimBattle::slashAudio);
    t.Field("curTarget", &SimBattle::curTarget);
    t.Method("LoseTarget", &SimBattle::LoseTarget);
    t.Field("roarCooldownSprite", &SimBattle::roarCooldownSprite);
    t.Field("growlCooldownSprite", &SimBattle::growlCooldownSprite);
    t.Method("ResetBattleSprites", &SimBattle::ResetBattleSprites);
    t.Method("PounceFinished", &SimBattle::PounceFinished);
    t.Method("HitPounceTarget1", &SimBattle::HitPounceTarget1);
    t.Method("HitPounceTarget2", &SimBattle::HitPounceTarget2);
    t.Method("HitPounceTarget3", &SimBattle::HitPounceTarget3);
    t.Method("HitPounceTarget4", &SimBattle::HitPounceTarget4);
    t.Method("HitPounceTarget5", &SimBattle::HitPounceTarget5);
    t.Method("PerfectPounce", &SimBattle::PerfectPounce);
    t.Method("InstaKill", &SimBattle::InstaKill);
    t.Method("SneakAttack", &SimBattle::SneakAttack);
    t.Method("SlowTime", &SimBattle::SlowTime);
    t.Method("NormalTime", &SimBattle::NormalTime);
    t.Method("CheckForSafeReward", &SimBattle::CheckForSafeReward);
    t.Method("Roar", &SimBattle::Roar);
    t.Method("Growl", &SimBattle::Growl);
    t.Method("Bark", &SimBattle::Bark);
}
