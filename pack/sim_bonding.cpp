#include "pack/sim_bonding.h"

#include "core/sim_manager.h"
#include "wildlife/enemy_behavior_controller.h"

bool SimBonding::CheckForOpenSpot() {
    SimManager& s = sim();
    s.CheckHighestWolfLevel();
    for (size_t spot = 0; spot < s.mateAnimals.size(); ++spot) {
        const bool unlocked =
            spot < s.mateunlockLevels.size() && s.highestWolfLevel >= s.mateunlockLevels[spot];
        const bool hasEgg = spot < s.eggObjects.size() && s.eggObjects[spot];
        if (unlocked && !s.mateAnimals[spot] && !hasEgg) return true;
    }
    return false;
}

void SimBonding::SetInteractEnemy(EnemyBehaviorController* enemy) {
    curInteractEnemy = enemy;
}

void SimBonding::ShowBondOutcome(const std::string& words, bool agreed) {
    if (enemyInteract_Panel) enemyInteract_Panel->SetActive(true);
    if (const EnemyBehaviorController* enemy = curInteractEnemy.get()) {
        const std::string age = std::to_string(enemy->ageIndex) + "_";
        if (enemyInteract_AnimalPic)
            enemyInteract_AnimalPic->SetSpriteName("cat" + age + std::to_string(enemy->myMatIndex));
        if (enemyInteract_ManePic)
            enemyInteract_ManePic->SetSpriteName("mane" + age + std::to_string(enemy->myManeMatIndex));
    }
    if (enemyInteract_NameLabel) enemyInteract_NameLabel->SetText(sim().tempEnemyInteractName);
    if (enemyInteract_DescriptionLabel) enemyInteract_DescriptionLabel->SetText(words);
    if (enemyInteract_FullButton) enemyInteract_FullButton->SetActive(!agreed);
    if (enemyInteract_StartButtons) enemyInteract_StartButtons->SetActive(false);
    if (enemyInteract_BondButtons) enemyInteract_BondButtons->SetActive(agreed);
}

void SimBonding::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("curInteractEnemy", &SimBonding::curInteractEnemy);
    t.Field("enemyInteract_Panel", &SimBonding::enemyInteract_Panel);
    t.Field("enemyInteract_StartButtons", &SimBonding::enemyInteract_StartButtons);
    t.Field("enemyInteract_FullButton", &SimBonding::enemyInteract_FullButton);
    t.Field("enemyInteract_BondButtons", &SimBonding::enemyInteract_BondButtons);
    t.Field("enemyInteract_AnimalPic", &SimBonding::enemyInteract_AnimalPic);
    t.Field("enemyInteract_ManePic", &SimBonding::enemyInteract_ManePic);
    t.Field("enemyInteract_NameLabel", &SimBonding::enemyInteract_NameLabel);
    t.Field("enemyInteract_DescriptionLabel", &SimBonding::enemyInteract_DescriptionLabel);
}
