/*
 * The fixture starts the binary at PACKLIFE_BINARY as a child process, waits for it to end and
 * returns its exit status with both output streams as text. The streams pass through files in the
 * fixture's temporary folder. Scripts and the save live there too, so several runs in one test can
 * share a save.
 */
#pragma once
// Runs the packlife command as a player would, in a scratch folder, and keeps what it printed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/platform/store/store_test_util.h"

extern char** environ;

namespace packlife_test {

struct Result {
    // Stays -1 when the process could not be started, which no exit status equals.
    int status = -1;
    std::string out, err;
};

class PacklifeCommandTest : public ::testing::Test {
protected:
    pl_test::TempDir dir;

    Result Packlife(std::vector<std::string> args) {
        args.insert(args.begin(), PACKLIFE_BINARY);
        std::vector<char*> argv;
        // The pointers are taken after the program name is inserted, since inserting can move the
        // strings.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string outFile = dir.File("stdout"), errFile = dir.File("stderr");
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // O_TRUNC keeps a second run in the same test from showing leftovers of a longer first
        // one.
        posix_spawn_file_actions_addopen(&files, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        Result r;
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            // A run killed by a signal reports 128 plus its number, as shells do: signal 11 gives
            // 139.
            r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        posix_spawn_file_actions_destroy(&files);
        r.out = pl_test::ReadBytes(outFile);
        r.err = pl_test::ReadBytes(errFile);
        return r;
    }
    std::string Write(const std::string& name, const std::string& text) {
        pl_test::WriteBytes(dir.File(name), text);
        return dir.File(name);
    }
    std::string Save() const { return dir.File("save.db"); }
};

inline bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace packlife_test
