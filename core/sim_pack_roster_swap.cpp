// The body swap: the player goes on as the member of a mate spot, and the body the player leaves
// takes that member's place in the spot (and in its follow slot), with its level and health.
#include <utility>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "core/sim_pack_roster.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"

void SimPackRoster::SetDog(int dogSwapIndex, int followIndex) {
    SimManager& s = sim();
    if (dogSwapIndex < 0 || dogSwapIndex >= SimGameState::kMateSpotCount) return;
    const auto k = size_t(dogSwapIndex);
    pl::GameObject* mate = mateAnimals[k].get();
    if (!mate) return;
    s.HideMateHoverPanel();
    // TODO(family member body): every living member drops the prey it carries.
    const int leftId = s.curPackIndex;
    const int level = mateCurrentLevel[k];
    const int experience = mateCurExperience[k];
    const int health = mateCurrentHealth[k];
    const int healthMax = mateMaxHealth[k];
    const pl::Vector3 matePosition = mate->transform().position();
    const pl::Quaternion mateRotation = mate->transform().rotation();
    const MateBehaviorController* member = SpotMember(dogSwapIndex);
    const int mateAge = member ? member->curAgeIndex : SimPackLoading::kNoAgeIndex;

    if (followIndex >= 0 && followIndex < SimGameState::kFollowSlotCount) {
        mateFollowingIDs[size_t(followIndex)] = leftId;
        s.store().SetInt(s.RosterKey(followIndex, stems::kWolfFollowIndex), leftId);
    }
    PlayerController* player = s.curPlayer.get();
    if (player) {
        mate->transform().SetPosition(player->transform().position());
        mate->transform().SetRotation(player->transform().rotation());
    }
    std::swap(packIndexOrganization[0], packIndexOrganization[k + 1]);
    s.curPackIndex = packIndexOrganization[0];
    if (s.mateHoverScript)
        if (auto* m = SpotMember(dogSwapIndex)) s.mateHoverScript->SetTarget(m->panelFollowTarget.get());

    mateCurrentLevel[k] = s.curLevel;
    mateCurExperience[k] = s.curExperience;
    mateExperienceToNextLevel[k] = s.experienceToNextLevel;
    mateMaxHealth[k] = s.maxHealth;
    mateCurrentHealth[k] = s.curHealth;
    // The member's voice is on its model, below the member's own object.
    if (auto* voice = mate->GetComponentInChildren<pl::AudioSource>(true); voice && player && player->myAudio)
        voice->SetPitch(player->myAudio->pitch());
    if (player)
        s.DressMember(dogSwapIndex, leftId, s.curLevel,
                      s.ControlledAgeIndex(leftId, MateBehaviorController::kAdultAge), player->genderIndex,
                      player->curColorIndex, player->curColorManeIndex);
    s.UpdateMemberFightStats(dogSwapIndex, leftId, s.curLevel);

    s.curLevel = level;
    s.curExperience = experience;
    s.experienceToNextLevel = SimProgression::PlayerExperienceToNextLevel(level);
    s.DressControlledAnimal(mateAge);
    s.CalculateMaxHealth();
    // A member whose maximum was never set comes over at full health.
    s.curHealth = healthMax > 0 ? pl::SaturatingToInt(float(health) / float(healthMax) * float(s.maxHealth))
                                : s.maxHealth;
    if (player) {
        player->transform().SetPosition(matePosition);
        player->transform().SetRotation(mateRotation);
        if (player->myCamController) player->myCamController->SetNewRotationY(mateRotation.eulerAngles().y);
    }
    s.UpdateExperienceDisplay();
    s.RestoreStatPoints();
    s.RestoreSkillPoints();
    s.UpdateHealthSliders();
    WriteRoster();
    // The members' relationship states follow their animals: both are snapshot, then each body's
    // member is read back under its new pack ID.
    s.SaveFactionData();
    s.RestorePlayerFactionMember();
    s.RestoreMateFactionMember(dogSwapIndex, leftId);

    RefreshHuntersInfo();
    s.MakeAnnouncement((player ? player->GetAnimalName() : std::string()) + " Swapped!");
    if (s.hudPanel && s.hudPanel->activeSelf()) s.ShowAttributesPanel();
    s.UpdateStatsPanel();
}
