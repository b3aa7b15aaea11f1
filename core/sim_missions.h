#pragma once
// Kill missions and achievements: the three current missions, the forest animals a mission may
// name, and the achievement table.
#include <array>
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/sprite.h"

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

    std::array<Mission, 3> currentMissions{};
    std::vector<int> availableAnimalIndexes;
    std::vector<CustomAchievement> gameAchievements;

    // The bookkeeping of a kill by the player's side: experience, a treat, the kill count, the pack's
    // trust. enemyType is the kind's name ("forestAnimal", "fish" or "critter").
    void KilledEnemy(int experienceToGain, pl::GameObject* killed, const std::string& enemyName,
                     int enemyIndex, const std::string& enemyType, int collectableMatIndex);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
