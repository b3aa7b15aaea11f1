// The bond missions' starts that run here (a treat, a cleaning), the close-up on the wild animal,
// and the missions' ends as the animal tells them on the interaction panel.
#include "core/sim_manager.h"
#include "pack/sim_bonding.h"
#include "ui/gui_manager.h"
#include "wildlife/enemy_behavior_controller.h"

// Treats are checked before the animal, so the player gets the hint even if the animal has gone.
// Both checks come before the first change, so a return from either leaves no feeding half begun.
void SimBonding::FeedEnemyTreat() {
    SimManager& s = sim();
    if (!s.HasTreatsAvailable()) {
        if (GUIManager* gui = GUIManager::instance.get())
            gui->ShowTooltipPanel(
                "Not Enough Treats",
                "Hunt for more prey! Each time you defeat an animal your gain more treats!");
        return;
    }
    EnemyBehaviorController* enemy = LiveInteractEnemy();
    if (!enemy) return;
    s.BeginTreatFeeding(false);
    enemy->StartFeeding();
    TweenCameraToEnemy(enemy);
    // Passes true where CleanEnemy passes false to leave the member actions alone.
    s.HoldForCloseUp(true);
}

void SimBonding::CleanEnemy() {
    EnemyBehaviorController* enemy = LiveInteractEnemy();
    if (!enemy) return;
    SimManager& s = sim();
    s.BeginCleaning(false);
    enemy->StartCleaning();
    TweenCameraToEnemy(enemy);
    // The member actions stay as they are: a wild animal's cleaning is no member's care scene.
    s.HoldForCloseUp(false);
}

// Does nothing on null, so a caller may pass an animal reference without testing it.
void SimBonding::TweenCameraToEnemy(EnemyBehaviorController* enemy) {
    if (!enemy) return;
    sim().TweenCameraTo(enemy->GetMiddleBodyBone(), enemy->ReturnMateCameraSpot());
}

// Agreement shows the bond buttons and refusal the leave button, never both; the start buttons
// stay hidden because the mission is over.
void SimBonding::ShowBondOffer(const std::string& words, bool agreed) {
    ShowInteractPanel(words, false, !agreed, agreed);
}

void SimBonding::ChallengeEnemySuccessful() {
    // The challenge is ended only on an animal still out in the world, but the offer opens either
    // way.
    if (EnemyBehaviorController* enemy = LiveInteractEnemy()) enemy->EndChallenge();
    ShowBondOffer("You are truly a strong leader, please let me join your pack!");
}

void SimBonding::ChallengeEnemyFailed() {
    ShowBondOffer("You are too weak to be my leader! This time we fight for REAL...", false);
}

// Winning does not add the member yet: the player still has to accept on the panel, and only then
// does MakeBond look for a spot.
void SimBonding::BondRacingWon() {
    ShowBondOffer("Your speed is truly incredible! I would be honored to join your pack!");
}

void SimBonding::BondRacingLost() {
    ShowBondOffer("I can't follow a wolf who is slower than me!", false);
}

void SimBonding::SingingWithEnemySucceeded() {
    ShowBondOffer("Your song has moved my heart and I want to be a part of your pack!");
}

void SimBonding::SingingWithEnemyFailed() {
    ShowBondOffer("That was out of tune and my ears have been insulted! Prepare to fight!", false);
}

// Both endings of the roar contest come through here, the caller having already decided who won.
void SimBonding::ShowRoarOutcome(bool won) {
    if (won)
        ShowBondOffer("Wow... that was truly a fearsome roar!");
    else
        ShowBondOffer("Your roar was far too weak to impress me!", false);
}

// The methods listed here take no arguments. TweenCameraToEnemy, ShowBondOffer and ShowRoarOutcome
// need some and are not registered here, so code calls them directly.
void SimBonding::RegisterPanel(pl::TypeBuilder<SimManager>& t) {
    t.Method("FeedEnemyTreat", &SimBonding::FeedEnemyTreat);
    t.Method("CleanEnemy", &SimBonding::CleanEnemy);
    t.Method("ChallengeEnemySuccessful", &SimBonding::ChallengeEnemySuccessful);
    t.Method("ChallengeEnemyFailed", &SimBonding::ChallengeEnemyFailed);
    t.Method("BondRacingWon", &SimBonding::BondRacingWon);
    t.Method("BondRacingLost", &SimBonding::BondRacingLost);
    t.Method("SingingWithEnemySucceeded", &SimBonding::SingingWithEnemySucceeded);
    t.Method("SingingWithEnemyFailed", &SimBonding::SingingWithEnemyFailed);
}
