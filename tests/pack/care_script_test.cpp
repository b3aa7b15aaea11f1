// The default world played from tests/scripts/care_clean.txt as `packlife run --script` plays it: a
// finger rubs the one member clean, and the saved relationships rise both ways.
#include <gtest/gtest.h>

#include <string>

#include "pack/pack_faction_database.h"
#include "platform/faction/faction_traits.h"
#include "tests/wildlife/default_world_script.h"

namespace {

namespace RT = pl::RelationshipTrait;

TEST(CareScriptTest, RubbingFernCleanRaisesAffinityAndTrustBothWays) {
    wildtest::ScriptedWorld w;
    const std::vector<pl::Json> dumps = wildtest::Dumps(w.Play("care_clean.txt"));
    ASSERT_EQ(dumps.size(), 4u);
    pl::FactionDatabase before = MakePackFactionDatabase(), after = MakePackFactionDatabase();
    ASSERT_TRUE(before.FromText(dumps[0]["0FactionData"].get<std::string>()));
    ASSERT_TRUE(after.FromText(dumps[1]["0FactionData"].get<std::string>()));
    for (auto [judge, subject] : {std::pair{0, 1}, std::pair{1, 0}}) {
        SCOPED_TRACE(judge);
        EXPECT_EQ(after.GetRelationshipTrait(judge, subject, RT::Affinity),
                  before.GetRelationshipTrait(judge, subject, RT::Affinity) + 2);
        EXPECT_EQ(after.GetRelationshipTrait(judge, subject, RT::Trust),
                  before.GetRelationshipTrait(judge, subject, RT::Trust) + 1);
    }
    EXPECT_TRUE(dumps[2].get<std::string>().ends_with(" Fern Cleaned!")) << dumps[2];
    EXPECT_EQ(dumps[3], true) << "the camera is back with the player";
    // Done by rubbing, well before the 60 s would have run out.
    EXPECT_FALSE(w.sim().isCleaning);
    EXPECT_GT(w.sim().curCleanAmount, 1.0f);
}

}  // namespace
