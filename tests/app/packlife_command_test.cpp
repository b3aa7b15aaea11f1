// The packlife command as a player runs it: flags, help, a short headless run, scripts and the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/packlife_process.h"

namespace {

using packlife_test::Has;
using packlife_test::PacklifeCommandTest;
using packlife_test::Result;

// Help is an answer, not an error: status 0 and text on standard output. The top level has to name
// the run command, and the flags and script commands are looked for in the help of run itself.
TEST_F(PacklifeCommandTest, HelpExplainsTheCommandTheFlagsAndTheScriptCommands) {
    Result main = Packlife({"--help"});
    EXPECT_EQ(main.status, 0);
    EXPECT_TRUE(Has(main.out, "packlife run"));
    Result run = Packlife({"run", "--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* part :
         {"--seconds N", "--seed N", "--store PATH", "--script FILE", "--scene FILE", "--fps N", "--quiet",
          "tap-object PATH", "expect PATH TYPE FIELD JSON", "dump store [PREFIX]"})
        EXPECT_TRUE(Has(run.out, part)) << part;
}

// Status 2 marks a command line that cannot be used: no command, an unknown one, a flag without
// its value, a value that is no number or out of range (0 frames per second, seed -1), an empty
// path, a value given to a switch.
TEST_F(PacklifeCommandTest, WrongFlagsAreUsageErrors) {
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"fly"},
        {"run", "--bogus"},
        {"run", "--seconds"},
        {"run", "--seconds", "soon"},
        {"run", "--fps", "0"},
        {"run", "--seed", "-1"},
        {"run", "--store="},
        {"run", "--quiet=yes"},
    };
    for (const auto& args : wrong) {
        Result r = Packlife(args);
        // The last argument labels a failure; the empty list is handled first because back() on an
        // empty vector is undefined.
        EXPECT_EQ(r.status, 2) << (args.empty() ? "(none)" : args.back());
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(Save()));
}

TEST_F(PacklifeCommandTest, AShortRunPlaysTheDefaultWorldAndSumsUp) {
    Result r = Packlife({"run", "--seconds", "2", "--seed", "5", "--store", Save()});
    EXPECT_EQ(r.status, 0) << r.err;
    // With no --fps given, 120 frames in 2 seconds also pins the default rate at 60 frames a
    // second.
    EXPECT_TRUE(Has(r.out, "played 2.0 s (game clock 2.0 s) in 120 frames, seed 5;")) << r.out;
    EXPECT_TRUE(std::filesystem::exists(Save()));
    // Seconds and fps in their --name=value form, on the save the first run left: 1 second at 10
    // frames a second gives 10 frames.
    Result slow = Packlife({"run", "--seconds=1", "--fps=10", "--quiet", "--store", Save()});
    EXPECT_EQ(slow.status, 0) << slow.err;
    EXPECT_TRUE(Has(slow.out, "in 10 frames")) << slow.out;
}

TEST_F(PacklifeCommandTest, AScriptPrintsItsLogAndDumps) {
    const std::string script = Write("walk.txt",
                                     "log hello\n"
                                     "wait 0.5\n"
                                     "dump store nothing.saved.here.\n"
                                     "dump object World/SpawnPoint\n");
    Result r = Packlife({"run", "--seconds", "1", "--seed", "1", "--store", Save(), "--script", script});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "[0.0s] script: hello\n")) << r.out;
    // No saved key starts with the prefix the script asks for, so that dump is an empty object on
    // its own line.
    EXPECT_TRUE(Has(r.out, "\n{}\n")) << r.out;
    EXPECT_TRUE(Has(r.out, R"("name":"SpawnPoint")")) << r.out;
    // --quiet keeps the dumps and drops the notices.
    Result quiet = Packlife({"run", "--seconds", "1", "--quiet", "--store", Save(), "--script", script});
    EXPECT_FALSE(Has(quiet.out, "hello"));
    // Without the log line the braces may open the output with no newline before them; rfind with
    // position 0 matches only at the very start.
    EXPECT_TRUE(Has(quiet.out, "\n{}\n") || quiet.out.rfind("{}\n", 0) == 0) << quiet.out;
}

TEST_F(PacklifeCommandTest, ABadScriptLineStopsTheRunBeforeItStarts) {
    const std::string script = Write("bad.txt", "wait 1\n# fine\njump 3\n");
    Result r = Packlife({"run", "--store", Save(), "--script", script});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(Has(r.err, script + ":3: unknown command 'jump'")) << r.err;
    EXPECT_FALSE(std::filesystem::exists(Save()));  // nothing ran, not even the save's opening
}

TEST_F(PacklifeCommandTest, AScriptThatFailsWhilePlayingNamesTheLine) {
    const std::string script = Write("fail.txt", "wait 0.5\npress World/SpawnPoint\n");
    Result r = Packlife({"run", "--seconds", "2", "--store", Save(), "--script", script});
    // Status 1 rather than 2: the script was accepted and the run began, then the press failed
    // after the half-second wait.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Has(r.err, script + ":2: press: 'World/SpawnPoint' has no button")) << r.err;
}

TEST_F(PacklifeCommandTest, ADamagedSaveIsReportedAndLeftAlone) {
    const std::string junk = "this is not a save file, but it is someone's file";
    pl_test::WriteBytes(Save(), junk);
    Result r = Packlife({"run", "--seconds", "1", "--store", Save()});
    EXPECT_NE(r.status, 0);
    EXPECT_TRUE(Has(r.err, "cannot use the save")) << r.err;
    EXPECT_EQ(pl_test::ReadBytes(Save()), junk);
}

TEST_F(PacklifeCommandTest, ABadSceneFileNamesThePlaceAndFails) {
    const std::string scene =
        Write("scene.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    Result r = Packlife({"run", "--seconds", "1", "--store", Save(), "--scene", scene});
    // The place is a path into the JSON with indexes from 0: the first object, its first
    // component, that component's type.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Has(r.err, scene + ": /objects/0/components/0/type: unknown component type 'Nope'")) << r.err;
}

}  // namespace
