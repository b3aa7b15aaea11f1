// Scripts are strict: what cannot work fails before the first frame, naming the line, and a run that
// stops before its script is a failure; without --seconds a run lasts as long as its script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/packlife_process.h"

namespace {

using packlife_test::Has;
using packlife_test::PacklifeCommandTest;
using packlife_test::Result;

// Two kinds of failure share the table. Status 2 is a script refused before play for its syntax,
// names, argument counts or value ranges; status 1 is the last case, where the script is sound but
// --seconds ends the run too early.
TEST_F(PacklifeCommandTest, BadScriptsFailWithTheirLineAndReason) {
    struct Case {
        const char* text;
        std::vector<std::string> flags;
        int status;
        std::string message;  // after "FILE:"
    };
    const Case cases[] = {
        {"wait 0.1\nkey down banana\n", {}, 2, "2: unknown key 'banana' (keys: a to z"},
        {"button down Nope\n", {}, 2, "1: unknown button 'Nope' (buttons: Jump, Fire1"},
        {"axis Sideways 1\n", {}, 2, "1: unknown axis 'Sideways'"},
        {"log \"never closed\n", {}, 2, "1: a quote is not closed"},
        {"wait 0.1\n\ndump field World/Nowhere Transform position\n",
         {},
         2,
         "3: no object at 'World/Nowhere' ('World' has no child named 'Nowhere') in the scene, nor anything "
         "named "
         "'Nowhere' that could be copied there"},
        {"press UI/Hud/NoSuchButton\n", {}, 2, "1: no object at 'UI/Hud/NoSuchButton'"},
        {"dump field Player Transform height\n",
         {},
         2,
         "1: Transform has no field 'height' (it has position,"},
        {"set Player Transform forward [0, 0, 1]\n", {}, 2, "1: Transform.forward can only be read"},
        {"call GameManager SimManager EatEnemy World/SpawnPoint\n",
         {},
         2,
         "1: SimManager.EatEnemy takes 2 arguments (an object path, a flag (true or false)), not 1"},
        {"call GameManager SimManager EatEnemy World/SpawnPoint maybe\n",
         {},
         2,
         "1: method 'EatEnemy' takes a flag (true or false), not 'maybe' (argument 2)"},
        {"call GameManager SimManager EatEnemy World/Gone true\n", {}, 2, "1: no object at 'World/Gone'"},
        {"store set 0Material0 true\n", {}, 2, "1: a saved value is a whole number, a number or a text"},
        {"store set 0Material0 3000000000\n", {}, 2, "1: a saved whole number is from -2147483648"},
        {"wait 5\ndump store\n", {"--seconds", "1"}, 1, "1"},
    };
    for (const Case& c : cases) {
        const std::string script = Write("bad.txt", c.text);
        std::vector<std::string> args = {"run", "--store", Save(), "--script", script};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        Result r = Packlife(args);
        EXPECT_EQ(r.status, c.status) << c.text << r.err;
        // The script path is joined to the message with a colon, so each message in the table
        // begins with its line number. Most are just the start of the full text, as with the list
        // of keys.
        EXPECT_TRUE(Has(r.err, script + ":" + c.message)) << c.text << r.err;
        // Nothing the script wanted after the point it failed at has run.
        EXPECT_FALSE(Has(r.out, "{")) << c.text << r.out;
    }
    // The cut-short case again, now for the whole sentence: it gives the game time at which the
    // run ended as well as the line it stopped on.
    const std::string cut = Write("cut.txt", "wait 5\ndump store\n");
    Result r = Packlife({"run", "--seconds", "1", "--store", Save(), "--script", cut});
    EXPECT_TRUE(
        Has(r.err, "packlife: the run ended at [1.0s] before the script did: it stopped at " + cut + ":1"))
        << r.err;
}

TEST_F(PacklifeCommandTest, AScriptWithoutSecondsEndsOneFrameAfterItsLastCommand) {
    struct Case {
        const char* text;
        const char* frames;
    };
    const Case cases[] = {
        {"wait 0.5\n", "in 31 frames"},
        {"frames 3\ndump store SavedGameIndex\n", "in 4 frames"},
        {"log at once\n", "in 1 frames"},
    };
    for (const Case& c : cases) {
        Result r = Packlife({"run", "--store", Save(), "--script", Write("s.txt", c.text)});
        EXPECT_EQ(r.status, 0) << c.text << r.err;
        // The word "in" before the number anchors the match, so "in 4 frames" cannot be found in a
        // run of 14 or 34.
        EXPECT_TRUE(Has(r.out, c.frames)) << c.text << r.out;
    }
}

}  // namespace
