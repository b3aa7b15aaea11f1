#pragma once
// The default world with a saved pack written to the store before it starts: members of slot 0,
// species 0 in the founding order (mate spot k holds pack ID k + 1), eggs and den keys.
#include <string>

#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "tests/core/sim_test_world.h"

namespace packtest {

class PackLoadWorld : public simtest::SimWorld {
public:
    // The sky's first day in the default world: members saved as joining today are their starting
    // age plus one month old.
    static constexpr const char* kToday = "05/12/2024 09:00:00";

    PackLoadWorld() : SimWorld(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json") {}

    static std::string SpeciesKey(const std::string& stem, int index = -1, int species = 0) {
        return "0" + std::to_string(species) + stem + (index >= 0 ? std::to_string(index) : std::string());
    }
    static std::string MemberKey(int packId, const std::string& stem, int species = 0) {
        return "0" + std::to_string(species) + std::to_string(packId) + stem;
    }
    // The founding order saved, so that follow slots are read back.
    void SaveRoster(int species = 0) {
        for (int o = 0; o < 10; ++o) store().SetInt(MemberKey(o, "WolfPackIndex", species), o);
    }
    // A member in mate spot `spot`, `ageMonths` old today.
    void SaveMember(int spot, int level, int ageMonths = 24, int species = 0) {
        const int p = spot + 1;
        store().SetInt(SpeciesKey("HasMate", spot, species), 1);
        store().SetInt(MemberKey(p, "WolfLevel", species), level);
        store().SetInt(MemberKey(p, "StartingAge", species), ageMonths - 1);
        store().SetString(MemberKey(p, "JoinDate", species), kToday);
    }
    void SaveEgg(int spot, int eggPosition, float secondsLeft, int species = 0) {
        store().SetInt(SpeciesKey("HasEgg", spot, species), 1);
        store().SetInt(SpeciesKey("EggSpotIndex", spot, species), eggPosition);
        store().SetFloat(SpeciesKey("EggTimer", spot, species), secondsLeft);
    }

    MateBehaviorController* Member(int spot) { return sim().SpotMember(spot); }
    bool Shown(const std::string& path) {
        pl::GameObject* go = world.Find(path);
        return go && go->activeInHierarchy();
    }
};

}  // namespace packtest
