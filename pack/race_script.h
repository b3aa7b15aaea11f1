#pragma once
// A family member's racer: it runs the race track's waypoints with a speed that varies (the
// running is every racer's, TrackRacer). The member's controller loads the track, starts it and
// hears when the member has crossed the finish.
#include "pack/track_racer.h"
#include "platform/core/ref.h"

class MateBehaviorController;

class RaceScript : public TrackRacer {
public:
    PL_COMPONENT(RaceScript)

    pl::Ref<MateBehaviorController> myBehaviorController;

    void Start() override;

    static void Register(pl::TypeBuilder<RaceScript>& t);

protected:
    bool IsAvoidingObstacle() const override;
    void OnFinishedTrack() override;
};
