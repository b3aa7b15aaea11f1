// Writing a loaded world back out keeps everything the file said.
#include "platform/scene/scene_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/scene/scene_loader.h"
#include "tests/platform/scene/scene_test_types.h"
#include "tests/support/test_world.h"

namespace {

// Equal, with numbers compared to single precision (rotations pass through quaternions).
bool Near(const pl::Json& a, const pl::Json& b, std::string& where) {
    if (a.is_number() && b.is_number()) {
        const double x = a.get<double>(), y = b.get<double>();
        return std::fabs(x - y) <= 1e-4 * std::max({1.0, std::fabs(x), std::fabs(y)});
    }
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!Near(a[i], b[i], where)) return where = "/" + std::to_string(i) + where, false;
        return true;
    }
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!b.contains(it.key()) || !Near(it.value(), b[it.key()], where))
                return where = "/" + it.key() + where, false;
        return true;
    }
    return a == b;
}

TEST(SceneWriterTest, LoadWriteLoadKeepsEveryObjectFieldAndReference) {
    const std::string file = std::string(PACKLIFE_FIXTURES_DIR) + "/scene_basic.json";
    pltest::TestWorld first, second;
    scenetest::RegisterSceneTestTypes(first.world.types());
    scenetest::RegisterSceneTestTypes(second.world.types());
    pl::SceneLoader::LoadFile(first.world, file);
    const pl::Json written = pl::SceneWriter::WriteWorld(first.world);

    // What the file said is in the written form, references as paths.
    const pl::Json& world = written["objects"][0];
    EXPECT_EQ(world["layer"], "Ground");
    EXPECT_EQ(world["components"][0]["fields"]["target"], "World/Den");
    EXPECT_EQ(world["components"][0]["fields"]["drops"][0]["item"], "berry");
    EXPECT_EQ(world["children"][0]["components"][0]["enabled"], false);
    EXPECT_EQ(written["objects"][1]["active"], false);
    EXPECT_EQ(written["layers"]["9"], "Player");

    pl::SceneLoader::LoadText(second.world, pl::SceneWriter::Text(written, 2), "written.json");
    const pl::Json again = pl::SceneWriter::WriteWorld(second.world);
    std::string where;
    EXPECT_TRUE(Near(written, again, where)) << "differs at " << where;
    auto* m = second.world.Find("World")->GetComponent<scenetest::Marker>();
    EXPECT_EQ(m->buddy.get(), second.world.Find("World/Den")->GetComponent<scenetest::Marker>());
}

TEST(SceneWriterTest, TextReplacesBytesThatAreNotUtf8) {
    // A text read from an old save may hold any bytes; a dump of it must not throw.
    EXPECT_EQ(pl::SceneWriter::Text(pl::Json("ok\xff")), "\"ok\xEF\xBF\xBD\"");
}

}  // namespace
