#pragma once
// The manager's part of combat against wild animals: the battle panel and its dodge window, the
// pounce's tap targets and slow motion, the report of every hit on a wild animal, and whom a wild
// animal turns on when it goes for the player's side.
#include <array>
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/ui/follow_target.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_color.h"
#include "platform/ui/tween_scale.h"
#include "player/skill_button.h"

class HUDFollowElements;

class SimBattle : public SimFacet<SimBattle> {
public:
    // Family members below this level are left alone by wild animals.
    static constexpr int kTargetableMateLevel = 5;
    static constexpr int kArrowCount = 3;  // 0 left, 1 right, 2 back

    // --- battle panel and dodge window ---
    pl::Ref<pl::GameObject> battlePanel;
    std::array<pl::Ref<pl::Sprite>, kArrowCount> battleSprites{};
    std::array<pl::Ref<pl::TweenScale>, kArrowCount> battleSpriteScaleTweens{};  // taken once
    std::array<pl::Ref<pl::TweenColor>, kArrowCount> battleSpriteColorTweens{};
    bool battleTweensAssigned = false;
    pl::Color battleSpriteBaseColor = pl::Color::white();
    pl::Color battleSpriteHighlightColor = pl::Color::white();
    pl::Color battleSpriteAttackColor = pl::Color::red();
    pl::Color battleSpriteDodgeColor = pl::Color::green();
    int curEnemyAttackDirection = 0;
    bool didPlayerDodge = false;  // the current attack was dodged; read by the attackers' hit checks

    // --- pounce ---
    pl::Ref<pl::GameObject> pouncePanel;
    std::vector<pl::Ref<pl::FollowTarget>> pounceTargets;  // each carries a PounceSliderController
    pl::Ref<pl::Slider> pounceDamageSlider;
    int pounceAmount = 0;         // targets hit
    int pounceMaxAmount = 3;      // targets shown
    int pouncePoints = 0;         // accuracy points of the targets hit, 1..3 each
    float pounceDamageTotal = 0;  // the completion, 0..1
    pl::Ref<pl::ParticleSystem> slashEffect;
    pl::Ref<pl::ParticleSystem> slashBloodEffect;
    pl::Ref<pl::AudioSource> slashAudio;

    pl::Ref<pl::Transform> curTarget;
    pl::Ref<SkillButton> roarCooldownSprite;
    pl::Ref<SkillButton> growlCooldownSprite;

    // Shows or hides the battle panel; a running race is lost either way.
    void LockedOnToEnemy(bool isLocked);
    void AssignBattleTweens();
    // A melee attack on the player from `attackDirection` (0..2) opens the dodge window.
    void EnemyAttacked(int attackDamage, int attackDirection);
    // A flick of the stick toward `dodgeDirection` during the window.
    void PlayerReacted(int dodgeDirection);
    void ResetBattleSprites();
    bool CheckIfEnemysAttackDodged() const { return didPlayerDodge; }
    // Lights the arrow the stick points at while locked on.
    void SetHighlightSprite(float xSpeed, float zSpeed);

    // Tap targets on the pounced animal's body, in slow motion; they close after 0.2 s scaled.
    void ShowPounceTargets(const std::vector<pl::Ref<pl::Transform>>& spots);
    // A tap on target `index`; taps outside the shown targets and repeated taps are ignored.
    void HitPounceTarget(int index);
    void HitPounceTarget1() { HitPounceTarget(0); }
    void HitPounceTarget2() { HitPounceTarget(1); }
    void HitPounceTarget3() { HitPounceTarget(2); }
    void HitPounceTarget4() { HitPounceTarget(3); }
    void HitPounceTarget5() { HitPounceTarget(4); }
    void PounceFinished();
    // The tap targets shown one after another, 0.01 to 0.02 s apart; nothing starts it yet.
    pl::Routine RandomlyRevealTargets(std::vector<pl::Ref<pl::Transform>> spots);
    void PerfectPounce();
    void InstaKill();
    void SneakAttack();

    void SlowTime();
    void NormalTime();

    // Every hit by the player or a pack member: the target, the pack sent in, nearby animals react.
    void UpdateTargetEnemy(pl::GameObject* newTarget, const std::string& targetName, float targetHealth,
                           bool isBoss);
    void ReactNearbyEnemies(pl::Transform* target);
    void HideTouchActions();
    // Every hunting animal gives up; 500 experience once when any did.
    void CheckForSafeReward();
    HUDFollowElements* GetBossHUDPanel();

    void Roar(float coolTime);
    void Growl(float coolTime);
    void Bark(float coolTime) { Growl(coolTime); }

    // The player, or the nearest following, living family member of level 5 or more that is
    // strictly nearer to `position`. None only when there is no player.
    pl::Transform* GetClosestPackMember(const pl::Vector3& position);
    // The fight is over: no current target, and the pack stops attacking.
    void LoseTarget();

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    void SetArrowColor(int arrow, const pl::Color& color);
    void PlayArrowColor(int arrow, const pl::Color& color);
    void PlayArrowScale(int arrow);
    // The pounce's panel and effects on or off.
    void ShowPounceDisplay(bool on);
    // Tap target i follows spot i, or is hidden when there is no such spot.
    void ShowPounceTarget(size_t i, const std::vector<pl::Ref<pl::Transform>>& spots);
};
