// Calls by name are outside input: a script's `call` may pass the integer limits, a negative damage
// or a huge factor. Every game method that takes an amount is played with such values in the
// default world; the game keeps running with finite meters (and the sanitizer build sees no
// overflow), and the three amounts named below keep their exact meaning at the limits.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <sstream>
#include <vector>

#include "platform/core/type_registry.h"
#include "platform/script/script_runner.h"
#include "tests/core/sim_test_world.h"

namespace {

std::string DefaultWorld() {
    return std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json";
}

class HostileWorld : public simtest::SimWorld {
public:
    HostileWorld() : SimWorld(DefaultWorld()) { StartAndSettle(); }
    // Plays a script as `packlife run --script` does; returns its output, or the error of a refused
    // script or a failing line.
    std::string Play(const std::string& text) {
        std::ostringstream out;
        try {
            pl::ScriptRunner runner(world, pl::Script::Parse(text, "hostile.txt", &world.types()), out);
            runner.RunToEnd();
        } catch (const pl::ScriptError& e) {
            return e.what();
        }
        return out.str();
    }
    void ExpectSane(const std::string& what) {
        SimManager& s = sim();
        for (float meter : {s.healthAmount, s.hungerAmount, s.thirstAmount, s.energyAmount, s.oxygenAmount,
                            s.warmthAmount, s.packXPBoost})
            EXPECT_FALSE(std::isnan(meter)) << what;
        EXPECT_GE(s.curLevel, 1) << what;
        EXPECT_LE(s.curLevel, 100) << what;
    }
};

// The first object (in tree order) that carries a component of `type`.
pl::GameObject* Carrier(pl::GameObject& go, const std::string& type) {
    for (const auto& c : go.components())
        if (c->typeName() == type) return &go;
    for (pl::Transform* child : go.transform().children())
        if (pl::GameObject* found = Carrier(child->gameObject(), type)) return found;
    return nullptr;
}

const char* const kIntegers[] = {"2147483647", "-2147483648", "-1", "0", "2147483646"};
const char* const kNumbers[] = {"1e30", "-1e30", "3.4e38", "-3.4e38", "2147483647", "-2147483648", "1e-45"};

TEST(HostileCallsTest, EveryAmountTakenByNameSurvivesTheLimits) {
    int played = 0;
    HostileWorld probe;
    const pl::TypeRegistry& types = probe.world.types();
    for (const std::string& typeName : types.Names()) {
        const pl::TypeInfo* type = types.Find(typeName);
        for (const auto& [method, info] : type->methods) {
            const bool integer = info.arg == pl::MethodInfo::ArgKind::Int;
            if (!integer && info.arg != pl::MethodInfo::ArgKind::Float) continue;
            HostileWorld w;
            pl::GameObject* at = nullptr;
            for (pl::GameObject* root : w.world.roots())
                if (!at) at = Carrier(*root, typeName);
            if (!at) continue;  // the default world has none of this type
            const std::string target = "\"" + at->path() + "\" " + typeName + " " + method + " ";
            std::vector<const char*> values(integer ? std::begin(kIntegers) : std::begin(kNumbers),
                                            integer ? std::end(kIntegers) : std::end(kNumbers));
            for (const char* value : values) {
                const std::string what = typeName + "." + method + " " + value;
                // After the call the world plays on, and the amounts that feed on what it set run too.
                w.Play("call " + target + value +
                       "\nframes 3\n"
                       "call GameManager SimManager ForceGainXP\n"
                       "call GameManager SimManager InstantHealthGain 10\n"
                       "call GameManager SimManager PlayerHit 10\n"
                       "frames 3\n");
                w.ExpectSane(what);
                ++played;
            }
        }
    }
    EXPECT_GT(played, 100);
}

TEST(HostileCallsTest, LimitsHoldTheirMeaning) {
    {
        HostileWorld w;
        SimManager& s = w.sim();
        w.Play("call GameManager SimManager InstantHealthGain 2147483647\n");
        EXPECT_EQ(s.curHealth, INT_MAX);  // no upper limit, but no wrap either
        w.Play("call GameManager SimManager InstantHealthGain 5\nframes 2\n");
        EXPECT_EQ(s.curHealth, INT_MAX);
        w.ExpectSane("heal at the limit");
    }
    {
        HostileWorld w;
        SimManager& s = w.sim();
        const int before = s.curHealth;
        // A negative hit heals, as the arithmetic says; at the limit it stops there.
        w.Play("call GameManager SimManager PlayerHit -2147483648\nframes 2\n");
        EXPECT_GE(s.curHealth, before);
        EXPECT_GT(s.healthAmount, 0);
        w.Play("call GameManager SimManager PlayerHit 2147483647\nframes 2\n");
        EXPECT_LE(s.curHealth, 0);
        w.ExpectSane("hits at the limits");
    }
    {
        HostileWorld w;
        SimManager& s = w.sim();
        const int level = s.curLevel;
        w.Play(
            "call GameManager SimManager SetPackXPBoost 1e30\n"
            "call GameManager SimManager ForceGainXP\nframes 2\n");
        EXPECT_EQ(s.curLevel, level + 1);  // one gain, one level, however large
        EXPECT_GE(s.curExperience, 0);
        w.Play(
            "call GameManager SimManager SetPackXPBoost -1e30\n"
            "call GameManager SimManager ForceGainXP\nframes 2\n");
        EXPECT_EQ(s.curLevel, level + 1);
        w.ExpectSane("boost at the limits");
    }
}

TEST(HostileCallsTest, ScriptsRefuseNumbersThatAreNoNumbers) {
    HostileWorld w;
    for (const char* word : {"nan", "-nan", "inf", "-inf", "infinity", "NAN", "1e39"}) {
        const std::string error = w.Play(std::string("call GameManager SimManager SetPackXPBoost ") + word);
        EXPECT_NE(error.find("hostile.txt:1: method 'SetPackXPBoost' takes a number"), std::string::npos)
            << word << ": " << error;
    }
    EXPECT_EQ(w.sim().packXPBoost, 1);
}

}  // namespace
