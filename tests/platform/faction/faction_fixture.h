#pragma once
// A small relationship database for the faction tests: three factions (the second with a name that
// needs the escape, the third a child of the first) and two deed tags.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/faction/faction_database.h"
#include "platform/faction/faction_model.h"

namespace pltest {

inline const char* kAwkwardName = "Ash, \"the\" bold\nsecond";

inline pl::FactionDatabase MakeFactionDatabase() {
    pl::FactionDatabase db;
    db.AddFaction(0, "Den");
    db.AddFaction(1, kAwkwardName);
    db.AddFaction(2, "Pup", {0});
    db.emotionSettlePerSecond = 0.0f;  // exact emotional values unless a test wants them to settle
    pl::FactionDatabase::DeedEffect greet;
    greet.tag = "Greet";
    greet.pleasure = 0.5f;
    greet.arousal = 0.25f;
    greet.shortTermSeconds = 60.0f;
    greet.longTermSeconds = 600.0f;
    db.SetDeedEffect(greet);
    pl::FactionDatabase::DeedEffect scold;
    scold.tag = "Scold";
    scold.pleasure = -0.5f;
    scold.dominance = -0.5f;
    scold.shortTermSeconds = 0.0f;
    scold.longTermSeconds = 30.0f;
    db.SetDeedEffect(scold);
    return db;
}

// Hands out the given 32-bit draws in turn, then zeros.
inline pl::FactionModel::IdSource ScriptedIds(std::initializer_list<std::uint32_t> draws) {
    return [values = std::vector<std::uint32_t>(draws), next = size_t{0}]() mutable {
        return next < values.size() ? values[next++] : 0u;
    };
}

// The text cut after each of its values from value `from` (1-based) up to the one before the last.
inline std::vector<std::string> TruncationsOf(const std::string& text, int from = 1) {
    std::vector<std::string> cuts;
    int value = 0;
    for (size_t comma = text.find(','); comma != std::string::npos && comma + 1 < text.size();
         comma = text.find(',', comma + 1))
        if (++value >= from) cuts.push_back(text.substr(0, comma + 1));
    return cuts;
}

}  // namespace pltest
