#include "pack/pack_faction_database.h"

#include <array>
#include <string>
#include <string_view>

#include "core/sim_game_state.h"

namespace {

// Per personality trait (loyalty, courage, cunning, kindness, sociability): how much a deed speaks to
// it. Then how it feels: pleasure, arousal, dominance. A bond or a kill is remembered longest.
struct DeedTuning {
    std::string_view tag;
    std::array<float, 5> traits;
    float pleasure, arousal, dominance;
    float longTermSeconds;
};

constexpr DeedTuning kDeeds[] = {
    {"Bond", {0.8f, 0.0f, 0.0f, 0.3f, 0.6f}, 0.6f, 0.3f, 0.1f, 3600.0f},
    {"Clean", {0.2f, 0.0f, 0.0f, 0.8f, 0.3f}, 0.5f, -0.3f, 0.0f, 1200.0f},
    {"Play", {0.1f, 0.1f, 0.2f, 0.2f, 0.8f}, 0.4f, 0.4f, 0.1f, 600.0f},
    {"Snuggle", {0.3f, 0.0f, 0.0f, 0.7f, 0.6f}, 0.5f, -0.4f, -0.1f, 600.0f},
    {"Wrestle", {0.0f, 0.8f, 0.3f, 0.0f, 0.4f}, 0.3f, 0.6f, 0.3f, 600.0f},
    {"Roar", {0.1f, 0.9f, 0.0f, -0.2f, 0.1f}, 0.2f, 0.6f, 0.5f, 1200.0f},
    {"Sing", {0.1f, 0.0f, 0.0f, 0.3f, 0.8f}, 0.5f, 0.2f, 0.0f, 1200.0f},
    {"Protect", {0.7f, 0.6f, 0.0f, 0.0f, 0.0f}, 0.3f, 0.4f, 0.4f, 3600.0f},
};

}  // namespace

pl::FactionDatabase MakePackFactionDatabase() {
    pl::FactionDatabase db;
    db.AddFaction(0, "Founder");
    for (int p = 1; p < SimGameState::kPackSize; ++p) db.AddFaction(p, "Pack Member " + std::to_string(p));
    for (const DeedTuning& d : kDeeds) {
        pl::FactionDatabase::DeedEffect e;
        e.tag = std::string(d.tag);
        e.traitValues.assign(d.traits.begin(), d.traits.end());
        e.pleasure = d.pleasure;
        e.arousal = d.arousal;
        e.dominance = d.dominance;
        e.longTermSeconds = d.longTermSeconds;
        db.SetDeedEffect(std::move(e));
    }
    return db;
}
