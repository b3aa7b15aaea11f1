#pragma once
// Kill missions and achievements: the three current missions, the forest animals a mission may
// name, and the achievement table.
#include <array>
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_alpha.h"

class SimMissions : public SimFacet<SimMissions> {
public:
    struct Mission {
        std::string animalName;
        int animalIndex = 0;
        int amountToKill = 0;
        int killCount = 0;
        int experienceGain = 250;
        int completionLevel = 0;
        static void Describe(pl::RecordBuilder<Mission>& r) {
            r.Field("animalName", &Mission::animalName);
            r.Field("animalIndex", &Mission::animalIndex);
            r.Field("amountToKill", &Mission::amountToKill);
            r.Field("killCount", &Mission::killCount);
            r.Field("experienceGain", &Mission::experienceGain);
            r.Field("completionLevel", &Mission::completionLevel);
        }
    };

    struct CustomAchievement {
        pl::Ref<pl::Sprite> starSprite;
        pl::Ref<pl::Sprite> backgroundSprite;
        int experienceGain = 0;
        bool isCompleted = false;
        static void Describe(pl::RecordBuilder<CustomAchievement>& r) {
            r.Field("starSprite", &CustomAchievement::starSprite);
            r.Field("backgroundSprite", &CustomAchievement::backgroundSprite);
            r.Field("experienceGain", &CustomAchievement::experienceGain);
            r.Field("isCompleted", &CustomAchievement::isCompleted);
        }
    };

    static constexpr int kMissionCount = 3;
    // A mission with no animal to ask for (the forest list ran out) holds this index.
    static constexpr int kNoMissionAnimal = -1;

    std::array<Mission, kMissionCount> currentMissions{};
    std::vector<int> availableAnimalIndexes;
    std::vector<CustomAchievement> gameAchievements;
    // The achievements panel's mission rows.
    std::array<pl::Ref<pl::Label>, kMissionCount> missionTextLabels{};
    std::array<pl::Ref<pl::Label>, kMissionCount> missionProgessLabels{};
    std::array<pl::Ref<pl::Label>, kMissionCount> missionExperienceLabels{};
    std::vector<pl::Ref<pl::TweenAlpha>> missionCompleteAlphaTweens;
    std::string missionSuccessSound;

    // --- kill missions (sim_missions.cpp) ---
    // The second start-up step: the saved missions, and a drawn animal for each mission without one.
    void InitializeMissions();
    // One kill more for mission i (amountToAdd is not used: a kill is a kill).
    void AddToMissionKillCount(int missionIndex, int amountToAdd);
    // Every mission naming this animal gains a kill.
    void CountMissionKill(const std::string& enemyName);
    void MissionCompleted(int missionIndex);
    void StopTrashMissionFlash();

    // The bookkeeping of a kill by the player's side: experience, a treat, the kill count, the pack's
    // trust. enemyType is the kind's name ("forestAnimal", "fish" or "critter").
    void KilledEnemy(int experienceToGain, pl::GameObject* killed, const std::string& enemyName,
                     int enemyIndex, const std::string& enemyType, int collectableMatIndex);

    // --- achievements (sim_missions_achievements.cpp) ---
    // Pays once per slot and species (the species key "Achievement" i) and marks the entry; an index
    // outside the table does nothing.
    void AchievementCompleted(int achieveIndex);
    // AchievementCompleted unless the entry is marked completed already.
    void CheckAchievement(int achieveIndex);
    // Achievements 0..4 at 1, 25, 50, 100 and 500 animals killed.
    void CheckAnimalKilledAchievement(int amountKilled);
    // After a load: marks the earned entries, one every 0.01 s.
    pl::Routine InitializeAchievements();

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    // Mission i asks for animal n at its saved level; the labels follow.
    void AssignMission(int missionIndex, int animalIndex);
    // An entry of the available list, drawn uniformly and taken out of it; kNoMissionAnimal when empty.
    int DrawAvailableAnimal();
    // The kill-mission name of forest animal n (its template's), or empty.
    std::string MissionAnimalName(int animalIndex) const;
    int MissionReward(const Mission& m) const;
    void ShowMission(int missionIndex);
    static void RegisterAchievements(pl::TypeBuilder<SimManager>& t);
};
