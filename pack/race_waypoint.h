#pragma once
// A point of the race course: the designers join waypoints into looping, forking trails, and the
// course builds each race's track by walking from one to a connected one.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class RaceWaypoint : public pl::Component {
public:
    PL_COMPONENT(RaceWaypoint)

    std::vector<pl::Ref<RaceWaypoint>> connectedWaypoints;

    const std::vector<pl::Ref<RaceWaypoint>>& GetConnectedWaypoints() const { return connectedWaypoints; }

    static void Register(pl::TypeBuilder<RaceWaypoint>& t) {
        t.Field("connectedWaypoints", &RaceWaypoint::connectedWaypoints);
    }
};
