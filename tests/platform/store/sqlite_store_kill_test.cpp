// A writer killed at a random moment, round after round on the same save: after each kill the file
// opens, and holds every frame the writer reported committed and no part of any later frame.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>

#include "platform/store/sqlite_store.h"
#include "tests/platform/store/kill_frames.h"
#include "tests/platform/store/store_test_util.h"

extern char** environ;

namespace {

struct Killed {
    int last_reported = 0;  // the last frame the writer said it had committed
    int status = 0;         // from waitpid
    std::string errors;     // what the writer wrote to stderr, if it stopped by itself
};

// Reads whole lines off the writer's pipe; returns false at end of file.
bool ReadLines(int fd, int timeout_ms, std::string* pending, int* last) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) <= 0) return true;
    char buffer[4096];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    pending->append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending->find('\n')) != std::string::npos; pending->erase(0, end + 1)) {
        *last = std::stoi(pending->substr(0, end));
    }
    return true;
}

// Starts the writer, lets it run `run_for` past its first commit, kills it and reads what it
// reported up to its death.
Killed RunAndKill(const std::string& store_path, std::chrono::microseconds run_for) {
    Killed result;
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe";
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    std::string program = PACKLIFE_STORE_KILL_WRITER;
    char* argv[] = {program.data(), const_cast<char*>(store_path.c_str()), nullptr};
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        close(out[0]);
        close(err[0]);
        return result;
    }

    std::string pending;
    bool open = true;
    // Waits for the first commit (or the writer's end); the bound only keeps a hung writer from
    // hanging the suite.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (open && result.last_reported == 0 && std::chrono::steady_clock::now() < give_up) {
        open = ReadLines(out[0], 100, &pending, &result.last_reported);
    }
    auto kill_at = std::chrono::steady_clock::now() + run_for;
    while (open && std::chrono::steady_clock::now() < kill_at) {
        open = ReadLines(out[0], 1, &pending, &result.last_reported);
    }
    kill(pid, SIGKILL);
    while (open) open = ReadLines(out[0], -1, &pending, &result.last_reported);
    waitpid(pid, &result.status, 0);
    char buffer[4096];
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) result.errors.append(buffer, n);
    close(out[0]);
    close(err[0]);
    return result;
}

// Every frame up to the last committed one, exactly, and nothing of the frame after it.
void ExpectWholeFrames(const pl::KeyValueStore& store, int last_reported) {
    int last = store.GetInt("last.frame");
    // A kill between the commit and its report leaves one frame more than reported.
    ASSERT_TRUE(last == last_reported || last == last_reported + 1)
        << "saved frame " << last << ", reported " << last_reported;
    int wrong_frames = 0, first_wrong = 0;
    for (int frame = 1; frame <= last; ++frame) {
        bool whole = true;
        for (int i = 0; i < pl_test::kKeysPerFrame; ++i) {
            std::optional<pl::StoreValue> value = store.Get(pl_test::FrameKey(frame, i));
            whole = whole && value && pl_test::Exact(*value) == pl_test::Exact(pl_test::FrameValue(frame, i));
        }
        if (!whole && wrong_frames++ == 0) first_wrong = frame;
    }
    EXPECT_EQ(wrong_frames, 0) << "first wrong frame: " << first_wrong;
    if (last % 2 == 0) {
        EXPECT_EQ(store.GetInt("shifty"), last);
    } else {
        EXPECT_EQ(store.GetString("shifty"), std::to_string(last));
    }
    EXPECT_EQ(store.GetInt(pl_test::GoneKey(last)), last);
    // Frame keys of every saved frame, "last.frame", "shifty" and one "gone.*": nothing else, so
    // no write of a later frame and no undone delete reached the file.
    EXPECT_EQ(store.All().size(), static_cast<std::size_t>(last * pl_test::kKeysPerFrame + 3));
}

TEST(SqliteStoreKillTest, KilledWriterLeavesEveryCommittedFrame) {
    pl_test::TempDir dir;
    const std::string path = dir.File("save.db");
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> moment_us(0, 100000);

    int previous = 0;
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Killed killed = RunAndKill(path, std::chrono::microseconds(moment_us(random)));
        ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL)
            << "the writer stopped by itself: " << killed.errors;
        ASSERT_GT(killed.last_reported, previous) << "the writer committed nothing this round";

        std::string error;
        auto store = pl::SqliteStore::Open(path, &error);
        ASSERT_NE(store, nullptr) << error;
        ExpectWholeFrames(*store, killed.last_reported);
        previous = store->GetInt("last.frame");
    }
}

}  // namespace
