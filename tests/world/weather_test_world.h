#pragma once
// The weather fixture (the manager with its sky, weather effects, zones, music and ambience),
// started and settled, with the zone music in the resource table.
#include <string>

#include "platform/resources/resources.h"
#include "tests/core/sim_test_world.h"

namespace simtest {

class WeatherWorld : public SimWorld {
public:
    // `start` false leaves the scene unloaded, so a test may write the save first.
    explicit WeatherWorld(bool start = true) : SimWorld(Fixture("weather.json")) {
        world.Service<pl::Resources>().LoadTableText(
            R"({"resources": [
                {"path": "Music/Zone0", "kind": "audio", "clip": "music_zone0", "length": 100},
                {"path": "Music/Zone1", "kind": "audio", "clip": "music_zone1", "length": 100},
                {"path": "Music/Zone2", "kind": "audio", "clip": "music_zone2", "length": 100},
                {"path": "Music/Zone3", "kind": "audio", "clip": "music_zone3", "length": 100}]})",
            "resources.json");
        if (start) StartAndSettle();
    }
    // The next unit draws of the random generator, in order.
    void Draws(std::initializer_list<float> units) { world.random().Script(units); }
    pl::AudioSource& Audio(const std::string& path) { return Get<pl::AudioSource>(path); }
    static constexpr float kFrame = 1.0f / 60.0f;
};

}  // namespace simtest
