#pragma once
// The manager's part of the world: weather chances, the season's direction, the zone in play with
// its music clips, and the day-night sky's clock.
#include <array>
#include <optional>
#include <string>

#include "core/sim_facet.h"
#include "platform/core/ref.h"
#include "platform/sky/sky_clock.h"

class SimWorldState : public SimFacet<SimWorldState> {
public:
    enum class WeatherType { normal = 0, clear = 1, storm = 2, foggy = 3, sandstorm = 4 };

    float rainChance = 0.5f;
    float snowChance = 0.8f;
    bool seasonForward = true;
    int curZoneIndex = 0;
    std::array<std::string, 3> zoneMusicClip{};
    pl::Ref<pl::SkyClock> myTimeController;

    // Back to the zone the scene started in, where the spawn point stands: the first call (the
    // animal set-up at scene start) remembers it, every later one returns to it.
    void ResetZone() {
        if (!startZoneIndex_)
            startZoneIndex_ = curZoneIndex;
        else
            curZoneIndex = *startZoneIndex_;
    }

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    std::optional<int> startZoneIndex_;
};
