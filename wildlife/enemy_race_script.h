#pragma once
// Runs a wild animal along a race track of waypoints (the running is every racer's, TrackRacer);
// the animal's controller sets the track, starts the race and hears when the animal has finished.
#include "pack/track_racer.h"
#include "platform/core/ref.h"

class EnemyBehaviorController;

class EnemyRaceScript : public TrackRacer {
public:
    PL_COMPONENT(EnemyRaceScript)

    pl::Ref<EnemyBehaviorController> myBehaviorController;

    void Awake() override;

    static void Register(pl::TypeBuilder<EnemyRaceScript>& t);

protected:
    bool IsAvoidingObstacle() const override;
    void OnFinishedTrack() override;
};
