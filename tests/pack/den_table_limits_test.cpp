// The den table and each den's build sites are written into save keys one digit each: a scene with
// more than ten of either fails to load at that list, and a full table of ten loads.
#include <gtest/gtest.h>

#include <string>

#include "core/game_types.h"
#include "platform/scene/scene_loader.h"
#include "tests/support/test_world.h"

namespace {

// A game manager whose den table has `dens` dens, the first with `sites` build sites (none set).
std::string Scene(int dens, int sites) {
    std::string siteList;
    for (int j = 0; j < sites; ++j) siteList += std::string(j ? "," : "") + "null";
    std::string denList;
    for (int i = 0; i < dens; ++i)
        denList += std::string(i ? "," : "") + "{\"denZoneIndex\": 0" +
                   (i == 0 ? ", \"allBuildableObjects\": [" + siteList + "]" : std::string()) + "}";
    return R"({"objects": [{"name": "GameManager", "active": false, "components": [{"type": "SimManager", "fields": {"denList": [)" +
           denList + "]}}]}]}";
}

TEST(DenTableLimitsTest, MoreThanTenDensOrSitesFailToLoadAtTheirList) {
    struct Case {
        int dens, sites;
        const char* pointer;  // empty: it loads
    } cases[] = {
        {10, 10, ""},
        {11, 0, "/objects/0/components/0/fields/denList"},
        {1, 11, "/objects/0/components/0/fields/denList/0/allBuildableObjects"},
    };
    for (const Case& c : cases) {
        pltest::TestWorld tw;
        RegisterGameTypes(tw.world.types());
        const std::string text = Scene(c.dens, c.sites);
        if (*c.pointer == 0) {
            EXPECT_NO_THROW(pl::SceneLoader::LoadText(tw.world, text, "dens.json"))
                << c.dens << " " << c.sites;
            continue;
        }
        try {
            pl::SceneLoader::LoadText(tw.world, text, "dens.json");
            ADD_FAILURE() << c.dens << " dens, " << c.sites << " sites loaded";
        } catch (const pl::SceneError& e) {
            EXPECT_EQ(e.pointer(), c.pointer);
            EXPECT_NE(std::string(e.what()).find("dens.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("at most 10"), std::string::npos) << e.what();
        }
        EXPECT_EQ(tw.world.Find("GameManager"), nullptr) << "nothing of a bad file stays";
    }
}

}  // namespace
