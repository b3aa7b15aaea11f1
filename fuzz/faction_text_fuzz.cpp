// Fuzzes both relationship text readers with the same input. A text either reads (and then writes
// back to a text that reads again to the same text, every trait within bounds) or is refused and
// leaves the model or member exactly as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_require.h"
#include "platform/faction/faction_member.h"
#include "platform/faction/faction_model.h"
#include "platform/faction/faction_traits.h"
#include "tests/platform/faction/faction_fixture.h"

namespace {

using fuzzreq::Require;

bool InBounds(float v) {
    return v >= pl::kTraitMin && v <= pl::kTraitMax;
}

bool EmotionsInBounds(const pl::EmotionalState& s) {
    for (float v : {s.happiness, s.pleasure, s.arousal, s.dominance})
        if (!(v >= -1.0f && v <= 1.0f)) return false;
    return true;
}

void FuzzWholeModel(std::string_view text) {
    pl::FactionModel model;
    model.SetDatabase(pltest::MakeFactionDatabase());
    model.SetRelationshipTrait(0, 1, pl::RelationshipTrait::Trust, 42.0f);
    const std::string before = model.ToText();
    if (!model.FromText(text)) {
        Require(model.ToText() == before);
        return;
    }
    for (const auto& f : model.database()->factions()) {
        for (float v : f.personality) Require(InBounds(v));
        for (const auto& r : f.relationships)
            for (float v : r.traits) Require(InBounds(v));
    }
    const std::string written = model.ToText();
    pl::FactionModel again;
    again.SetDatabase(pltest::MakeFactionDatabase());
    Require(again.FromText(written));
    Require(again.ToText() == written);
}

void FuzzMember(std::string_view text) {
    pl::FactionModel model;
    model.SetDatabase(pltest::MakeFactionDatabase());
    pl::FactionMember member(model, 1);
    model.ReportDeed("Greet", member);
    const std::string before = member.ToText();
    if (!member.FromText(text)) {
        Require(member.ToText() == before && member.factionId() == 1 && member.memoryCleanupRunning());
        return;
    }
    Require(EmotionsInBounds(member.emotionalState()));
    Require(member.shortTermMemory().size() <= member.longTermMemory().size());
    const std::string written = member.ToText();
    pl::FactionMember again(model, 0);
    Require(again.FromText(written));
    Require(again.ToText() == written);
    // The restored memories go on working.
    model.Advance(30.0f);
    model.ReportDeed("Scold", member);
    member.RefreshEmotionalState();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FuzzWholeModel(text);
    FuzzMember(text);
    return 0;
}
