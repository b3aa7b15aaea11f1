#include "core/sim_missions.h"

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "player/player_controller.h"

void SimMissions::KilledEnemy(int experienceToGain, pl::GameObject* killed, const std::string& enemyName,
                              int enemyIndex, const std::string& enemyType, int collectableMatIndex) {
    SimManager& s = sim();
    // TODO(kill missions): AddToMissionKillCount for every mission whose animalName is enemyName.
    (void)enemyName;
    s.GainExperience(experienceToGain, "");
    s.RemoveLiveAnimal(killed);
    s.GainTreat(s.world().random().Range(0, SimGameState::kTreatKindCount));
    // TODO(pack commands): StopPackAttack(), the pack stops fighting.
    if (s.curPlayer) s.curPlayer->UnlockFromEnemy(killed, false);
    if (enemyIndex == s.curAnimalIndex) s.HideBondPanel();
    s.HideTouchActions();
    // TODO(building materials): CollectMaterial(collectableMatIndex, 1).
    (void)collectableMatIndex;
    s.CountAnimalKilled();
    // TODO(quests): every pack member's QuestGiver::CheckForEnemyMatch(enemyIndex, enemyType).
    (void)enemyType;
    if (s.playerFactionMember) s.ReportDeed("Protect", *s.playerFactionMember);
    s.IncreasePackTrust(1);
}

void SimMissions::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("currentMissions", &SimMissions::currentMissions);
    t.Field("availableAnimalIndexes", &SimMissions::availableAnimalIndexes);
    t.Field("gameAchievements", &SimMissions::gameAchievements);
}
