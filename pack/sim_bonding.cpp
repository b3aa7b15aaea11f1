/*
 * Runs the meeting with a wild animal on the interaction panel, from the first offer to the
 * buttons that close it. InteractWithEnemy names the animal, checks for room, seats it and stores
 * the offered mission; StartBondMission then dispatches on that stored index. A finished mission
 * reopens the same panel, where the player either bonds, which leads to MakeBond, or leaves. The
 * steps share curInteractEnemy, curBondTypeIndex and the manager's tempEnemyInteractName, so the
 * animal must be set before the panel opens. It may go back to its pool between two clicks, which
 * is why the handlers fetch it through LiveInteractEnemy before acting on it.
 */
#include "pack/sim_bonding.h"

#include "core/sim_manager.h"
#include "player/player_controller.h"
#include "wildlife/enemy_behavior_controller.h"
#include "wildlife/enemy_bond_script.h"

namespace {
void SetShown(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// With unlock levels 1, 5 and 10, a highest level of 7 and spot 0 taken, the result is spot 1. A
// spot without an unlock level counts as locked, and one past the end of eggObjects counts as
// having no egg.
int SimBonding::LowestOpenSpot() {
    SimManager& s = sim();
    s.CheckHighestWolfLevel();
    for (size_t spot = 0; spot < s.mateAnimals.size(); ++spot) {
        const bool unlocked =
            spot < s.mateunlockLevels.size() && s.highestWolfLevel >= s.mateunlockLevels[spot];
        const bool hasEgg = spot < s.eggObjects.size() && s.eggObjects[spot];
        if (unlocked && !s.mateAnimals[spot] && !hasEgg) return int(spot);
    }
    return kNoBondSpot;
}

bool SimBonding::CheckForOpenSpot() {
    return LowestOpenSpot() != kNoBondSpot;
}

// Changes only the panel's animal; curBondTarget, which MakeBond reads, keeps its value.
void SimBonding::SetInteractEnemy(EnemyBehaviorController* enemy) {
    curInteractEnemy = enemy;
}

// Sets both references together, so the panel and the bond are about the same animal; null clears
// both. A target without an EnemyBehaviorController leaves no animal to interact with, and
// MakeBond turns it down too.
void SimBonding::SetCurrentBondTarget(pl::GameObject* target) {
    curInteractEnemy = target ? target->GetComponent<EnemyBehaviorController>() : nullptr;
    curBondTarget = target ? &target->transform() : nullptr;
}

EnemyBehaviorController* SimBonding::LiveInteractEnemy() const {
    EnemyBehaviorController* enemy = curInteractEnemy.get();
    // A parked animal waits in its pool for its next life: nothing may be offered to it.
    return enemy && enemy->gameObject().activeInHierarchy() ? enemy : nullptr;
}

std::string SimBonding::SpeciesName() const {
    const SimManager& s = sim();
    return s.curPlayer ? s.curPlayer->GetAnimalName() : std::string();
}

void SimBonding::ShowInteractPanel(const std::string& words, bool start, bool leave, bool bond) {
    SetShown(enemyInteract_Panel, true);
    if (const EnemyBehaviorController* enemy = curInteractEnemy.get()) {
        // Age 2 with coat 3 and mane 1 gives the sprites cat2_3 and mane2_1.
        const std::string age = std::to_string(enemy->ageIndex) + "_";
        if (enemyInteract_AnimalPic)
            enemyInteract_AnimalPic->SetSpriteName("cat" + age + std::to_string(enemy->myMatIndex));
        if (enemyInteract_ManePic)
            enemyInteract_ManePic->SetSpriteName("mane" + age + std::to_string(enemy->myManeMatIndex));
    }
    if (enemyInteract_NameLabel) enemyInteract_NameLabel->SetText(sim().tempEnemyInteractName);
    if (enemyInteract_DescriptionLabel) enemyInteract_DescriptionLabel->SetText(words);
    // Each group is switched on or off at every opening, so buttons from the previous stage cannot
    // linger.
    SetShown(enemyInteract_StartButtons, start);
    SetShown(enemyInteract_FullButton, leave);
    SetShown(enemyInteract_BondButtons, bond);
}

void SimBonding::ShowNoRoom() {
    ShowInteractPanel("Looks like you dont have any room in your brood...", false, true, false);
}

void SimBonding::InteractWithEnemy() {
    EnemyBehaviorController* enemy = LiveInteractEnemy();
    if (!enemy) return;
    SimManager& s = sim();
    const auto& names = s.randomNameList;
    // Drawn before the room check, so the panel has a name even when the family is full. MakeBond
    // later gives this same name to the animal that joins.
    s.tempEnemyInteractName =
        names.empty() ? SpeciesName() : names[size_t(s.world().random().Range(0, int(names.size())))];
    // Returns before the animal sits down; LeaveEnemyInteraction then has no seated animal to
    // raise.
    if (!CheckForOpenSpot()) {
        ShowNoRoom();
        return;
    }
    EnemyBondScript* bond = enemy->GetComponent<EnemyBondScript>();
    std::string words;
    if (bond) {
        words = bond->GetBondDescription();
        curBondTypeIndex = bond->GetBondTypeIndex();
    }
    enemy->Sit();
    ShowInteractPanel(words, true, false, false);
}

void SimBonding::StartBondMission() {
    using BondType = EnemyBondScript::BondType;
    // An offer of no mission we know leaves the panel open: hiding it would strand the seated animal.
    if (curBondTypeIndex < 0 || curBondTypeIndex >= EnemyBondScript::kBondTypes) return;
    SetShown(enemyInteract_Panel, false);
    // The range check above makes this cast valid. Fight, race and roar are started through the
    // manager, while feeding and cleaning are methods of this class.
    switch (BondType(curBondTypeIndex)) {
        case BondType::Fight:
            sim().ChallengeEnemy();
            break;
        case BondType::Race:
            sim().RaceEnemy();
            break;
        case BondType::Roar:
            sim().RoarWithEnemy();
            break;
        case BondType::Feed:
            FeedEnemyTreat();
            break;
        case BondType::Clean:
            CleanEnemy();
            break;
    }
}

void SimBonding::CancelBondMission() {
    SetShown(enemyInteract_Panel, false);
    // An animal already back in its pool is not told of the refusal; the panel closes all the
    // same.
    if (EnemyBehaviorController* enemy = LiveInteractEnemy()) enemy->BondingCancelled();
}

// The panel is hidden first because MakeBond may open it again to say there is no room; the other
// order would hide that message.
void SimBonding::BondWithCurrentEnemy() {
    SetShown(enemyInteract_Panel, false);
    MakeBond();
}

void SimBonding::LeaveEnemyInteraction() {
    SetShown(enemyInteract_Panel, false);
    EnemyBehaviorController* enemy = LiveInteractEnemy();
    // Only a seated animal is sent back to idle, so one that never sat, or is doing something else
    // by now, is not interrupted.
    if (!enemy || !enemy->myAnimator || !enemy->myAnimator->GetBool("isSitting")) return;
    enemy->EndSitting();
    enemy->ReturnToIdle();
}

void SimBonding::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("currentBondIndex", &SimBonding::currentBondIndex);
    t.Field("curInteractEnemy", &SimBonding::curInteractEnemy);
    t.Field("curBondTypeIndex", &SimBonding::curBondTypeIndex);
    t.Field("curBondTarget", &SimBonding::curBondTarget);
    t.Field("enemyInteract_Panel", &SimBonding::enemyInteract_Panel);
    t.Field("enemyInteract_StartButtons", &SimBonding::enemyInteract_StartButtons);
    t.Field("enemyInteract_FullButton", &SimBonding::enemyInteract_FullButton);
    t.Field("enemyInteract_BondButtons", &SimBonding::enemyInteract_BondButtons);
    t.Field("enemyInteract_AnimalPic", &SimBonding::enemyInteract_AnimalPic);
    t.Field("enemyInteract_ManePic", &SimBonding::enemyInteract_ManePic);
    t.Field("enemyInteract_NameLabel", &SimBonding::enemyInteract_NameLabel);
    t.Field("enemyInteract_DescriptionLabel", &SimBonding::enemyInteract_DescriptionLabel);
    t.Method("InteractWithEnemy", &SimBonding::InteractWithEnemy);
    t.Method("StartBondMission", &SimBonding::StartBondMission);
    t.Method("CancelBondMission", &SimBonding::CancelBondMission);
    t.Method("BondWithCurrentEnemy", &SimBonding::BondWithCurrentEnemy);
    t.Method("LeaveEnemyInteraction", &SimBonding::LeaveEnemyInteraction);
    t.Method("MakeBond", &SimBonding::MakeBond);
    // These two add the panel and bond action entries of the same class, which are listed next to
    // their code in the class's other source files.
    RegisterPanel(t);
    RegisterActions(t);
}
