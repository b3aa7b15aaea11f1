// A session recorded with --record plays again from its script: the same frames, the same store key
// for key and value for value, the animal and the camera where they were.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "platform/store/sqlite_store.h"
#include "tests/app/packlife_process.h"

namespace {

using packlife_test::Has;
using packlife_test::PacklifeCommandTest;
using packlife_test::Result;

std::map<std::string, pl::StoreValue> StoreOf(const std::string& path) {
    std::string error;
    auto store = pl::SqliteStore::Open(path, &error);
    EXPECT_TRUE(store) << error;
    std::map<std::string, pl::StoreValue> all;
    if (store)
        for (const auto& [key, value] : store->All()) all[key] = value;
    return all;
}

// Where things stand at the end, printed by the last lines of both scripts.
constexpr const char* kWhereThingsStand =
    "dump field Player Transform position\n"
    "dump field Player Transform rotation\n"
    "dump field MainCamera Transform position\n"
    "dump field MainCamera Transform rotation\n";

// The dumped vectors: lines that are JSON arrays (notices begin "[1.5s] " and go on in words).
std::string DumpsOf(const std::string& out) {
    std::string dumps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.size() > 2 && line.front() == '[' && line.back() == ']' && !Has(line, "s] "))
            dumps += line + "\n";
    return dumps;
}

TEST_F(PacklifeCommandTest, ARecordedSessionReplaysToTheSameStoreAndPlaces) {
    // Walk on the stick, turn the camera with a drag, open and close the menu, eat, hold a key.
    const std::string session = Write("session.txt", std::string("wait 1\n"
                                                                 "touch down 0 200 200\n"
                                                                 "frames 1\n"
                                                                 "touch move 0 200 300\n"
                                                                 "key down w\n"
                                                                 "wait 2\n"
                                                                 "touch up 0 200 300\n"
                                                                 "key up w\n"
                                                                 "drag 1 1200 600 1500 640 0.5\n"
                                                                 "press UI/Hud/MenuButton\n"
                                                                 "wait 0.5\n"
                                                                 "press UI/Menu/GameMenu/Close\n"
                                                                 "call GameManager SimManager EatGrass\n"
                                                                 "stick 0.5 1\n"
                                                                 "wait 1\n") +
                                                         kWhereThingsStand);
    const std::string recording = dir.File("recording.txt");
    Result played = Packlife(
        {"run", "--seed", "9", "--store", dir.File("a.db"), "--script", session, "--record", recording});
    ASSERT_EQ(played.status, 0) << played.err;
    const std::string text = pl_test::ReadBytes(recording);
    for (const char* line :
         {"\nseed 9\n", "\ntouch down 0 200 200\n", "\ntouch move 0 200 300\n", "\nkey down w\n",
          "\npress UI/Hud/MenuButton\n", "\npress UI/Menu/GameMenu/Close\n",
          "\ncall GameManager SimManager EatGrass\n", "\naxis Horizontal 0.5\n", "\nframes "})
        EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
    EXPECT_FALSE(Has(text, "dump field")) << text;  // what the session printed is not its input

    const std::string replay = Write("replay.txt", text + kWhereThingsStand);
    Result replayed = Packlife({"run", "--store", dir.File("b.db"), "--script", replay});
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    const std::string where = DumpsOf(played.out);
    EXPECT_FALSE(where.empty()) << played.out;
    EXPECT_EQ(DumpsOf(replayed.out), where);
    EXPECT_TRUE(Has(replayed.out, "seed 9;")) << replayed.out;
    const auto a = StoreOf(dir.File("a.db")), b = StoreOf(dir.File("b.db"));
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    // The same number of frames.
    const auto frames = [](const std::string& out) {
        return out.substr(out.find(" frames, seed ") - 12, 12);
    };
    EXPECT_EQ(frames(replayed.out), frames(played.out));
}

TEST_F(PacklifeCommandTest, ARecordedRunWithoutAScriptReplaysItsFrames) {
    const std::string recording = dir.File("plain.txt");
    Result played = Packlife({"run", "--seconds", "2", "--seed", "5", "--store", dir.File("a.db"), "--record",
                              recording, "--quiet"});
    ASSERT_EQ(played.status, 0) << played.err;
    Result replayed = Packlife({"run", "--store", dir.File("b.db"), "--script", recording, "--quiet"});
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_TRUE(Has(replayed.out, "in 120 frames, seed 5;")) << replayed.out;
    EXPECT_EQ(StoreOf(dir.File("a.db")), StoreOf(dir.File("b.db")));
    // A seed the recording does not say is refused, rather than replaying something else.
    Result other = Packlife({"run", "--seed", "6", "--store", dir.File("c.db"), "--script", recording});
    EXPECT_EQ(other.status, 2);
    EXPECT_TRUE(Has(other.err, "the script seeds the run with 5, --seed says 6")) << other.err;
}

}  // namespace
