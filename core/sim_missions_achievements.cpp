// Achievements: one-time rewards kept per slot and species. The species key says an achievement was
// earned (and paid); the entry's mark on the achievements panel lives in the scene and is rebuilt
// from the keys after each load.
#include <array>
#include <utility>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "core/sim_missions.h"

namespace {

// Achievements 0..4 at these numbers of animals killed.
constexpr std::array<std::pair<int, int>, 5> kKillAchievements = {
    {{1, 0}, {25, 1}, {50, 2}, {100, 3}, {500, 4}}};
constexpr float kRestoreStepSeconds = 0.01f;

}  // namespace

void SimMissions::AchievementCompleted(int achieveIndex) {
    if (achieveIndex < 0 || size_t(achieveIndex) >= gameAchievements.size()) return;
    SimManager& s = sim();
    CustomAchievement& a = gameAchievements[size_t(achieveIndex)];
    const std::string key = s.SpeciesKey(stems::kAchievement, achieveIndex);
    if (!s.store().HasKey(key)) {
        s.GainExperience(a.experienceGain, " Achievement Earned!");
        s.store().SetInt(key, 1);
    }
    if (a.backgroundSprite) a.backgroundSprite->SetColor(pl::Color::grey());
    if (a.starSprite) a.starSprite->SetSpriteName("Star");
    a.isCompleted = true;
}

void SimMissions::CheckAchievement(int achieveIndex) {
    if (achieveIndex < 0 || size_t(achieveIndex) >= gameAchievements.size()) return;
    if (!gameAchievements[size_t(achieveIndex)].isCompleted) AchievementCompleted(achieveIndex);
}

void SimMissions::CheckAnimalKilledAchievement(int amountKilled) {
    for (const auto& [kills, achievement] : kKillAchievements)
        if (amountKilled == kills) CheckAchievement(achievement);
}

pl::Routine SimMissions::InitializeAchievements() {
    SimManager& s = sim();
    // The table may be changed from a script meanwhile: its size is read at every step.
    for (size_t i = 0; i < gameAchievements.size(); ++i) {
        if (s.store().HasKey(s.SpeciesKey(stems::kAchievement, int(i)))) AchievementCompleted(int(i));
        co_await pl::WaitForSeconds{kRestoreStepSeconds};
    }
}

void SimMissions::RegisterAchievements(pl::TypeBuilder<SimManager>& t) {
    t.Method("AchievementCompleted", &SimMissions::AchievementCompleted);
    t.Method("CheckAchievement", &SimMissions::CheckAchievement);
    t.Method("CheckAnimalKilledAchievement", &SimMissions::CheckAnimalKilledAchievement);
    t.Routine("InitializeAchievements", &SimMissions::InitializeAchievements);
}
