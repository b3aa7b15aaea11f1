#pragma once
// The manager's part of the map, minimap and radar: the map's scale and the radar blip colours.
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/math.h"

class SimMapState : public SimFacet<SimMapState> {
public:
    float mapBounds = 0.23f;
    float miniMapDistanceMultiplier = 3;
    std::vector<pl::Color> blipColors{pl::Color::red(), pl::Color::yellow(), pl::Color::blue()};

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
