#pragma once
// The manager's part of races: a race with a pack member (a hover action) or, as a bond mission,
// with a wild animal; the course (RaceManager) finds the track and runs lights and checkpoints, the
// manager starts the opponent, points the guide arrow and decides the outcome.
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class MateBehaviorController;
class RaceManager;

class SimRaces : public SimFacet<SimRaces> {
public:
    static constexpr float kMateRaceSeconds = 180;  // a member race is lost by then
    static constexpr float kCountdownSeconds = 3;   // from the track to green
    static constexpr int kWinExperience = 250;
    static constexpr int kLossExperience = 50;

    pl::Ref<RaceManager> myRaceManager;
    pl::Ref<MateBehaviorController> curRaceMate;
    bool isRacing = false;
    bool isRacingMate = true;                   // false: the opponent is curInteractEnemy
    std::vector<std::string> raceSoundWinLose;  // clips: [0] win, [1] loss

    // The hover's Race button: a race with the member in mate spot mateTouchIndex.
    void RaceMate();
    // The Race bond mission with curInteractEnemy; no time limit.
    void RaceEnemy();
    // The course found its track: the opponent lines up and the countdown runs.
    void BeginRace(const std::vector<pl::Ref<pl::Transform>>& track);
    void CountdownFinished();
    // The player touched the checkpoint.
    void CheckPointReached();
    void TimeoutRace();
    // Ends a running race: forceLoss for a time-out, a lock-on change or a reset, which also clear
    // the course; otherwise the player has just reached the last checkpoint.
    void RaceFinished(bool forceLoss);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    // A race needs a player, a course with waypoints and no race running.
    bool CanStartRace() const;
    void StartSearch();
    void PointArrowAtCheckpoint();
    void PlayResultSound(bool won);
};
