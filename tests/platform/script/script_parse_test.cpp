// Scripts are checked whole before they run: a bad line fails with its number and the reason.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/script/script.h"
#include "tests/platform/scene/scene_test_types.h"
#include "tests/support/test_world.h"

namespace {

// Parse passes the registry along, so component, field and method names are checked while parsing.
// No world is passed, so whether a path leads to an object is not checked at this stage.
struct ScriptParseTest : ::testing::Test {
    pltest::TestWorld tw;
    void SetUp() override { scenetest::RegisterSceneTestTypes(tw.world.types()); }
    pl::Script Parse(const std::string& text) {
        return pl::Script::Parse(text, "test.txt", &tw.world.types());
    }
};

TEST_F(ScriptParseTest, ReadsCommentsQuotesAndJsonValues) {
    const pl::Script s = Parse(
        "# a walk to the den\n"
        "\n"
        "   wait 1.5   # settle\n"
        "press \"UI/Play Button\"\n"
        "set World/Wolf Marker tint \"#ff0000\"  # a colour is not a comment\n"
        "set World/Wolf Marker drops [{\"item\": \"berry # 2\", \"amount\": 2}]\n"
        "call World/Wolf Marker Add 3\n"
        "log the wolf #1 wakes\n"
        "dump store pack.\n"
        "touch move 2 10 -20\r\n"
        "seed 18446744073709551615");
    const auto& c = s.commands();
    ASSERT_EQ(c.size(), 9u);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_FLOAT_EQ(c[0].numbers[0], 1.5f);
    // Quotes keep the blank inside one word and are themselves dropped.
    EXPECT_EQ(c[1].words[0], "UI/Play Button");
    EXPECT_EQ(c[2].value, "#ff0000");
    // A # inside a quoted JSON text belongs to the value; the comment rule applies outside quotes.
    EXPECT_EQ(c[3].value[0]["item"], "berry # 2");
    EXPECT_TRUE(c[4].hasArg);
    // words leaves out the command itself: World/Wolf, Marker, Add, and then the argument at index
    // 3, still as text.
    EXPECT_EQ(c[4].words[3], "3");
    // The log text is not quoted, so it is cut at the # and the blank before it is trimmed.
    EXPECT_EQ(c[5].words[0], "the wolf");
    EXPECT_EQ(c[6].op, pl::ScriptOp::DumpStore);
    EXPECT_EQ(c[6].words[0], "pack.");
    EXPECT_EQ(c[7].action, pl::ScriptAction::Move);
    // For a touch the finger number is kept in count and the position in numbers. This line ends
    // in \r\n, and the \r must not stick to the -20.
    EXPECT_EQ(c[7].count, 2);
    EXPECT_FLOAT_EQ(c[7].numbers[1], -20);
    // The largest unsigned 64-bit value, which a signed integer or a double could not hold
    // exactly. It also shows that a last line without a newline is read.
    EXPECT_EQ(c[8].seed, 18446744073709551615ull);
}

TEST_F(ScriptParseTest, ABadLineFailsWithItsNumberAndReason) {
    struct Case {
        // A whole script, which may have several lines; line is the one expected to fail, counted
        // from 1.
        std::string text;
        int line;
        const char* reason;
    };
    // Blank and comment lines count, so the four-line script fails at 4. "touch up" takes a path
    // in place of X and Y, which makes the 3 after UI/Eat one word too many. Argument numbers
    // count from 1: in Befriend A x the x is argument 2. 1e999 is well-formed JSON but beyond a
    // double. Names are matched by case, so Space, jump and Turn are refused.
    const Case cases[] = {
        {"wait", 1, "missing SECONDS"},
        {"wait -1", 1, "from 0"},
        {"wait abc", 1, "must be a number"},
        {"wait nan", 1, "must be a number"},
        {"wait inf", 1, "must be a number"},
        {"wait 1 2", 1, "unexpected '2'"},
        {"frames 10\n\n# fine so far\nframes 1.5", 4, "whole number"},
        {"jump 3", 1, "unknown command 'jump'"},
        {"stick 2 0", 1, "from -1 to 1"},
        {"touch press 0 1 1", 1, "expected down, move, up or cancel"},
        {"touch down 64 1 1", 1, "FINGER must be from 0 to 63"},
        {"touch cancel 1 2 3", 1, "unexpected '2'"},
        {"touch down 1 2", 1, "missing Y"},
        {"touch up 1 UI/Eat 3", 1, "unexpected '3'"},
        {"key down banana", 1, "unknown key 'banana'"},
        {"key down Space", 1, "unknown key 'Space'"},
        {"button down jump", 1, "unknown button 'jump'"},
        {"axis Turn 1", 1, "unknown axis 'Turn'"},
        {"mouse down 3", 1, "BUTTON must be from 0 to 2"},
        {"screen 1920", 1, "missing H"},
        {"screen 10 10", 1, "W must be from 64"},
        {"log \"a quote", 1, "a quote is not closed"},
        {"dump object A -1", 1, "DEPTH must be from 0"},
        {"dump field A Transform size", 1, "Transform has no field 'size'"},
        {"set A Transform up [0, 1, 0]", 1, "Transform.up can only be read"},
        {"call A Marker Befriend A 1 true hi B", 1, "takes 6 arguments"},
        {"call A Marker Befriend A x true hi B [0,0,0]", 1, "takes a whole number, not 'x' (argument 2)"},
        {"call A Marker Befriend A 1 true hi B [0,0]", 1, "argument 6"},
        {"call A Marker Add 1 2", 1, "takes one argument, not 2"},
        {"store set", 1, "missing KEY"},
        {"store get k", 1, "store takes set"},
        {"store set k [1]", 1, "a saved value is a whole number, a number or a text"},
        {"drag 0 0 0 10 10", 1, "missing SECONDS"},
        {"tap 1", 1, "missing Y"},
        {"tap 1 1e9", 1, "Y must be from"},
        {"key move space", 1, "expected down or up"},
        {"button down", 1, "missing NAME"},
        {"press \"UI/Play", 1, "a quote is not closed"},
        {"press \"UI\"Play", 1, "closing quote must end the word"},
        {"call UI/Play Nope OnClick", 1, "unknown component type 'Nope'"},
        {"call UI/Play Marker Jump", 1, "Marker has no method 'Jump'"},
        {"call UI/Play Marker Add", 1, "takes an integer"},
        {"call UI/Play Marker Add many", 1, "takes an integer"},
        {"call UI/Play Marker OnClick 3", 1, "takes no argument"},
        {"event UI/Play", 1, "missing NAME"},
        {"set A Marker sped 1", 1, "Marker has no field 'sped'"},
        {"set A Marker speed", 1, "missing the JSON value"},
        {"set A Marker label hello", 1, "not a JSON value"},
        {"expect A Marker speed [1,", 1, "not a JSON value"},
        {"set A Marker speed 1e999", 1, "a number out of range"},
        {"store set Key [1e999]", 1, "a number out of range"},
        {"store set \"\" 1", 1, "a saved key needs a name"},
        {"dump", 1, "missing what to dump"},
        {"dump everything", 1, "dump takes store, field or object"},
        {"dump field A Marker", 1, "missing FIELD"},
        {"dump object", 1, "missing PATH"},
        {"seed -3", 1, "whole number"},
        {"timescale 500", 1, "from 0 to 100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // The result is dropped, since the throw is what counts. ADD_FAILURE lets the
            // remaining rows run if there is none.
            Parse(c.text);
            ADD_FAILURE() << "parsed";
        } catch (const pl::ScriptError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
            // The message has to begin with file and line, such as "test.txt:4: ", whatever reason
            // follows.
            EXPECT_EQ(std::string(e.what()).rfind("test.txt:" + std::to_string(c.line) + ": ", 0), 0u)
                << e.what();
        }
    }
}

TEST_F(ScriptParseTest, NamedKeysAxesCallsAndTheirPathsAreRead) {
    const pl::Script s = Parse(
        "key down \"left shift\"\n"
        "axis \"Mouse X\" -3.5\n"
        "call A/B Marker Befriend A/C 2 true \"for good\" D [1,2,3]  # all kinds\n"
        "dump object A 0\n"
        "store set 0Mate \"Ash\"\n"
        "seed 7\n");
    const auto& c = s.commands();
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0].words[0], "left shift");
    EXPECT_FLOAT_EQ(c[1].numbers[0], -3.5f);
    // The command's own path comes first, then the arguments whose parameter is an object or
    // component reference. The text "for good" is not among them. ScriptRunner::CheckPaths is
    // expected to complain about such argument paths too.
    EXPECT_EQ(c[2].paths, (std::vector<std::string>{"A/B", "A/C", "D"}));
    // The command is kept as written, quotes included, with the trailing comment and the blanks
    // before it removed.
    EXPECT_EQ(c[2].text, "call A/B Marker Befriend A/C 2 true \"for good\" D [1,2,3]");
    // Here count holds the depth, and 0 is a valid one.
    EXPECT_EQ(c[3].count, 0);
    EXPECT_EQ(c[4].value, "Ash");
    // Only a seed that comes first is the run's.
    pl::Script first = Parse("seed 5\nwait 1\nseed 6\n");
    // Taking the seed also removes it: three commands become two. After that "wait 1" comes first,
    // so the second call returns nothing and "seed 6" stays in place as an ordinary command.
    EXPECT_EQ(first.TakeLeadingSeed()->seed, 5u);
    EXPECT_EQ(first.commands().size(), 2u);
    EXPECT_FALSE(first.TakeLeadingSeed());
}

TEST_F(ScriptParseTest, WithoutARegistryTypesAreLeftToRunTime) {
    // Without the registry argument neither the type Nope nor its method and field can be looked
    // up, so the same kind of line that fails above is accepted here.
    EXPECT_NO_THROW(pl::Script::Parse("call A Nope Jump 1\nset A Nope x 1", "t.txt"));
    EXPECT_THROW(pl::Script::ReadFile("/nonexistent/script.txt"), pl::ScriptError);
}

}  // namespace
