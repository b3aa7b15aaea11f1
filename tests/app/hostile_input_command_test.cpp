// Bad outside input to `packlife run` and `packlife play`, as a player or a damaged file brings it:
// numbers beyond any double, directories and devices named as files, a huge bad word, a save that
// cannot be written. Each is refused with its exit code and a short message, and none may hang.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/store/store_test_util.h"

extern char** environ;

namespace {

struct Outcome {
    int status = -1;  // the exit code; 128 + the signal when killed; -2 when it had to be stopped
    std::string err;
};

// The limit catches a hang, it does not time the game: the sanitizer build reads a 10 MB word
// several times slower, more so on a busy machine.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PACKLIFE_TEST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(PACKLIFE_TEST_SANITIZED)
constexpr auto kTimeLimit = std::chrono::seconds(60);
#else
constexpr auto kTimeLimit = std::chrono::seconds(10);
#endif

// Runs `argv` with stdout thrown away and stderr kept in `errFile`; stops it at the time limit.
Outcome RunWithTimeLimit(std::vector<std::string> argv, const std::string& errFile) {
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Outcome o;
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], &files, nullptr, args.data(), environ) == 0) {
        const auto until = std::chrono::steady_clock::now() + kTimeLimit;
        int status = 0;
        pid_t done = 0;
        while ((done = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (done == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            o.status = -2;
        } else {
            o.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
    }
    posix_spawn_file_actions_destroy(&files);
    o.err = pl_test::ReadBytes(errFile);
    return o;
}

class HostileInputCommandTest : public ::testing::Test {
protected:
    pl_test::TempDir dir;

    std::string Write(const std::string& name, const std::string& text) {
        pl_test::WriteBytes(dir.File(name), text);
        return dir.File(name);
    }
    Outcome Packlife(std::vector<std::string> args) {
        args.insert(args.begin(), PACKLIFE_BINARY);
        return RunWithTimeLimit(std::move(args), dir.File("stderr"));
    }
    static const std::vector<std::string>& AsNobody() {
        static const std::vector<std::string> prefix = {"setpriv", "--reuid=65534", "--regid=65534",
                                                        "--clear-groups"};
        return prefix;
    }
    // As a normal user: root writes read-only files, so as root the command runs as nobody.
    Outcome PacklifeAsUser(std::vector<std::string> args) {
        args.insert(args.begin(), PACKLIFE_BINARY);
        if (geteuid() == 0) args.insert(args.begin(), AsNobody().begin(), AsNobody().end());
        return RunWithTimeLimit(std::move(args), dir.File("stderr"));
    }
    // The normal user must reach the game and its assets: a checkout in root's home is out of its
    // reach, and there the case cannot be played.
    bool UserReachesTheGame() {
        if (geteuid() != 0) return true;
        const std::string assets = std::string(PACKLIFE_ASSETS_DIR) + "/resources.json";
        std::vector<std::string> args = AsNobody();
        args.insert(args.end(), {"test", "-r", assets, "-a", "-x", PACKLIFE_BINARY});
        return RunWithTimeLimit(std::move(args), dir.File("stderr")).status == 0;
    }
    bool HasWindow() {
        return Packlife({"play", "--scene", dir.File("none.json"), "--store", dir.File("w.db")})
                   .err.find("built without a window") == std::string::npos;
    }
};

struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string message;  // how stderr starts
};

void Check(const Case& c, const Outcome& o) {
    EXPECT_EQ(o.status, c.status) << c.name << ": " << o.err.substr(0, 300);
    EXPECT_EQ(o.err.substr(0, c.message.size()), c.message) << c.name;
    // Short: the offending input is quoted at most 80 characters long.
    EXPECT_LT(o.err.size(), 600u) << c.name;
}

TEST_F(HostileInputCommandTest, BadFilesAreRefusedWithTheirPlaceAndReason) {
    const std::string hugeScene =
        Write("huge.json", R"({"objects": [{"name": "A", "position": [1e999, 0, 0]}]})");
    const std::string hugeScript =
        Write("huge.txt", "log fine\nset GameManager SimManager loseDelay 1e999\n");
    const std::string hugeLayout =
        Write("layout.json", R"({"stick": "UI/Hud/Joystick", "stickReach": 1e999})");
    const std::string folder = dir.File("folder");
    std::filesystem::create_directory(folder);
    const std::string word(10 * 1024 * 1024, 'x');
    const std::string wordScript = Write("word.txt", "wait 1\n" + word + "\n");
    // A text with a raw control byte at its end: the parser's own message quotes the whole text.
    const std::string wordScene = Write("word.json", "{\"objects\": [\"" + word + "\x01\"]}");
    const std::string oversized = Write("big.txt", std::string(17 * 1024 * 1024, '\n'));
    const std::string pipe = dir.File("pipe");
    mkfifo(pipe.c_str(), 0644);  // no writer: reading it would wait for ever
    const std::string nanScript = Write("nan.txt", "call GameManager SimManager SetPackXPBoost nan\n");
    const std::string save = dir.File("save.db");
    const std::vector<std::string> run = {"run", "--seconds", "1", "--store", save};

    auto with = [&](std::vector<std::string> base, std::vector<std::string> more) {
        base.insert(base.end(), more.begin(), more.end());
        return base;
    };
    const std::vector<Case> cases = {
        {"1e999 in a scene", with(run, {"--scene", hugeScene}), 1,
         "packlife: " + hugeScene + ": /objects/0/position/0: a number out of range"},
        {"1e999 in a script", with(run, {"--script", hugeScript}), 2,
         "packlife: " + hugeScript + ":2: '1e999' holds a number out of range"},
        {"a directory as script", with(run, {"--script", folder}), 2,
         "packlife: " + folder + ": the path is a directory, not a file"},
        {"a device as script", with(run, {"--script", "/dev/zero"}), 2,
         "packlife: /dev/zero: the path is a device, not a file"},
        {"a pipe as script", with(run, {"--script", pipe}), 2,
         "packlife: " + pipe + ": the path is a pipe, not a file"},
        {"a directory as scene", with(run, {"--scene", folder}), 1,
         "packlife: " + folder + ": (document): the path is a directory, not a file"},
        {"a device as scene", with(run, {"--scene", "/dev/zero"}), 1,
         "packlife: /dev/zero: (document): the path is a device, not a file"},
        {"a script over 16 MB", with(run, {"--script", oversized}), 2,
         "packlife: " + oversized + ": the file is larger than 16 MB"},
        {"a 10 MB bad word in a script", with(run, {"--script", wordScript}), 2,
         "packlife: " + wordScript + ":2: unknown command 'xxxxxxxx"},
        {"a 10 MB bad word in a scene", with(run, {"--scene", wordScene}), 1,
         "packlife: " + wordScene + ": line 1, column "},
        {"nan as an amount", with(run, {"--script", nanScript}), 2,
         "packlife: " + nanScript + ":1: method 'SetPackXPBoost' takes a number, got 'nan'"},
        {"a 100 kB bad flag value", with(run, {"--seconds", std::string(100000, '9')}), 2,
         "packlife run: --seconds takes a number of seconds from 0 to 10000000, not '999"},
    };
    for (const Case& c : cases) Check(c, Packlife(c.args));

    if (!HasWindow()) GTEST_SKIP() << "packlife was built without a window; the play rows need one";
    const std::vector<std::string> play = {"play", "--seconds", "1", "--store", save};
    const std::vector<Case> playCases = {
        {"1e999 in the layout", with(play, {"--layout", hugeLayout}), 1,
         "packlife: " + hugeLayout + ": /stickReach: a number out of range"},
        {"a directory as layout", with(play, {"--layout", folder}), 1,
         "packlife: " + folder + ": (document): the path is a directory, not a file"},
        {"1e999 in a scene, in a window", with(play, {"--scene", hugeScene}), 1,
         "packlife: " + hugeScene + ": /objects/0/position/0: a number out of range"},
        {"a device as script, in a window", with(play, {"--script", "/dev/zero"}), 2,
         "packlife: /dev/zero: the path is a device, not a file"},
        {"a 10 MB bad word, in a window", with(play, {"--script", wordScript}), 2,
         "packlife: " + wordScript + ":2: unknown command 'xxxxxxxx"},
    };
    for (const Case& c : playCases) Check(c, Packlife(c.args));
}

TEST_F(HostileInputCommandTest, AnUnwritableSaveIsReportedAsSuch) {
    if (!UserReachesTheGame())
        GTEST_SKIP() << "a normal user cannot read the game's files here (a checkout in root's home?)";
    // A folder the normal user may enter and write, with a save in it made by a first run.
    const std::string folder = dir.File("saves");
    std::filesystem::create_directory(folder);
    chmod(dir.path().c_str(), 0755);
    chmod(folder.c_str(), 0777);
    const std::string save = folder + "/save.db";
    const std::vector<std::string> run = {"run", "--seconds", "0.1", "--quiet", "--store"};
    auto runOn = [&](const std::string& path) {
        std::vector<std::string> args = run;
        args.push_back(path);
        return PacklifeAsUser(args);
    };
    ASSERT_EQ(runOn(save).status, 0) << pl_test::ReadBytes(dir.File("stderr"));
    const std::string before = pl_test::ReadBytes(save);

    const std::string prefix = "packlife: cannot use the save: save store '";
    chmod(save.c_str(), 0444);
    Check({"a read-only save", {}, 1, prefix + save + "': cannot write the save file (Permission denied)"},
          runOn(save));
    chmod(save.c_str(), 0666);
    chmod(folder.c_str(), 0555);
    Check({"a read-only folder",
           {},
           1,
           prefix + save + "': cannot write the save file: its folder " + folder + " is not writable"},
          runOn(save));
    Check(
        {"a new save in a read-only folder",
         {},
         1,
         prefix + folder + "/new.db': cannot write the save file: its folder " + folder + " is not writable"},
        runOn(folder + "/new.db"));
    chmod(folder.c_str(), 0777);
    // The refused save is left as it was.
    EXPECT_EQ(pl_test::ReadBytes(save), before);
}

}  // namespace
