/*
 * Runs one race at a time between the player and either a pack member or a wild animal. Both
 * starts check that a race can begin, choose the opponent through isRacingMate and hand the
 * player's position to the course. BeginRace then takes the track and starts the countdown, and
 * CountdownFinished releases the opponent. RaceFinished settles the result and clears isRacing,
 * the flag the later steps test so that a late call does nothing.
 */
#include "pack/sim_races.h"

#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "pack/quest_giver.h"
#include "pack/race_manager.h"
#include "player/player_controller.h"
#include "wildlife/enemy_behavior_controller.h"

// StartSearch uses the player and the course without testing them, so both starts must pass this
// check first.
bool SimRaces::CanStartRace() const {
    return !isRacing && sim().curPlayer && myRaceManager && myRaceManager->HasWaypoints();
}

void SimRaces::StartSearch() {
    // The flags first: the search may find its start at once and line the opponent up.
    isRacing = true;
    myRaceManager->SetupRace(sim().curPlayer->transform().position());
}

void SimRaces::RaceMate() {
    SimManager& s = sim();
    if (isRacing) return;
    s.HideMateHoverPanel();
    MateBehaviorController* mate = s.SpotMember(s.mateTouchIndex);
    if (!mate || !CanStartRace()) return;
    curRaceMate = mate;
    isRacingMate = true;
    // The limit runs from here, so the search and the 3 s countdown use up part of the 180 s.
    s.Invoke("TimeoutRace", kMateRaceSeconds);
    StartSearch();
}

void SimRaces::RaceEnemy() {
    SimManager& s = sim();
    // A second race would take over the course of the one running.
    if (!s.curInteractEnemy || !CanStartRace()) return;
    // Set before the search, because BeginRace picks the opponent by this flag and may run at
    // once.
    isRacingMate = false;
    StartSearch();
}

void SimRaces::BeginRace(const std::vector<pl::Ref<pl::Transform>>& track) {
    SimManager& s = sim();
    if (!isRacing) return;
    if (isRacingMate) {
        if (curRaceMate) curRaceMate->SetupRace(track);
    } else if (s.curInteractEnemy) {
        s.curInteractEnemy->SetupRace(track);
    }
    s.Invoke("CountdownFinished", kCountdownSeconds);
}

void SimRaces::PointArrowAtCheckpoint() {
    if (myRaceManager) sim().ShowArrowAt(myRaceManager->GetCurrentCheckpointTransform());
}

void SimRaces::CountdownFinished() {
    SimManager& s = sim();
    if (!isRacing) return;
    if (myRaceManager) myRaceManager->CountdownFinished();
    if (isRacingMate) {
        if (curRaceMate) curRaceMate->BeginRace();
    } else if (s.curInteractEnemy) {
        s.curInteractEnemy->BeginRace();
    }
    PointArrowAtCheckpoint();
}

void SimRaces::CheckPointReached() {
    if (myRaceManager) myRaceManager->CheckPointReached();
    // Tested after the course has handled the checkpoint: if that ended the race, the arrow is
    // already disabled and must not be pointed again.
    if (isRacing) PointArrowAtCheckpoint();
}

void SimRaces::TimeoutRace() {
    if (isRacing) RaceFinished(true);
}

void SimRaces::PlayResultSound(bool won) {
    SimManager& s = sim();
    // With a single clip in the list, a win plays it and a loss stays silent.
    const size_t clip = won ? 0 : 1;
    if (s.twoDimensionAudioSource && clip < raceSoundWinLose.size() && !raceSoundWinLose[clip].empty())
        s.twoDimensionAudioSource->PlayOneShot(raceSoundWinLose[clip]);
}

void SimRaces::RaceFinished(bool forceLoss) {
    SimManager& s = sim();
    if (!isRacing) return;
    MateBehaviorController* mate = isRacingMate ? curRaceMate.get() : nullptr;
    EnemyBehaviorController* animal = isRacingMate ? nullptr : s.curInteractEnemy.get();
    // Read before FinishedRacing is called on the opponent below, while its status still belongs
    // to this race.
    const bool opponentFinished = mate ? mate->GetFinishStatus() : animal && animal->GetFinishStatus();
    s.DisableArrowScript();
    isRacing = false;
    s.CancelInvoke("TimeoutRace");
    // An early end may come during the search or the countdown: the opponent never starts then.
    s.CancelInvoke("CountdownFinished");
    if (forceLoss && myRaceManager) myRaceManager->ClearCourse();
    // An opponent gone meanwhile has no outcome to hear.
    if (!mate && !animal) return;
    // The player wins only by ending the race before the opponent has finished; a forced loss
    // counts as lost even if the opponent is still running.
    const bool won = !opponentFinished && !forceLoss;
    PlayResultSound(won);
    if (mate) {
        const std::string name = s.GetAnimalName(s.GetPackID(mate->mateOrderIndex + 1));
        if (won)
            s.GainExperience(kWinExperience, " " + name + " bested in a race!");
        else
            s.GainExperience(kLossExperience, " " + name + " was faster!");
        mate->FinishedRacing(true);
        if (QuestGiver* giver = SimQuests::GiverOf(&mate->gameObject())) giver->CheckForRaceMatch(won);
        return;
    }
    if (won)
        s.BondRacingWon();
    else
        s.BondRacingLost();
    animal->FinishedRacing(true);
}

// Invoke and CancelInvoke use the strings "TimeoutRace" and "CountdownFinished", so a rename must
// change them here too.
void SimRaces::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("myRaceManager", &SimRaces::myRaceManager);
    t.Field("curRaceMate", &SimRaces::curRaceMate);
    t.Field("isRacing", &SimRaces::isRacing);
    t.Field("isRacingMate", &SimRaces::isRacingMate);
    t.Field("raceSoundWinLose", &SimRaces::raceSoundWinLose);
    t.Method("RaceMate", &SimRaces::RaceMate);
    t.Method("RaceEnemy", &SimRaces::RaceEnemy);
    t.Method("CountdownFinished", &SimRaces::CountdownFinished);
    t.Method("CheckPointReached", &SimRaces::CheckPointReached);
    t.Method("TimeoutRace", &SimRaces::TimeoutRace);
    t.Method("RaceFinished", &SimRaces::RaceFinished);
}
