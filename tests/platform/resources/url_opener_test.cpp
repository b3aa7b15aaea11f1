// Opening links: which links pass, what headless runs record, and the system opener started with an
// argument vector so that no shell ever reads the link.
#include "platform/resources/url_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/core/world.h"
#include "tests/support/test_world.h"

namespace {

// IsValidUrl needs no world and no opener object: it judges the text alone and explains a refusal
// through `reason`.
TEST(UrlOpenerTest, OnlyPlainWebLinksPass) {
    struct Case {
        std::string url;
        bool ok;
    };
    // The explicit length 21 covers the 20 characters of the link and the NUL after them, which a
    // plain literal would lose. Port 99999 is above the highest port, 65535. The last accent case
    // is a letter in UTF-8, refused because its bytes are not ASCII.
    const Case cases[] = {
        {"https://example.com/games?id=com.example.packlife", true},
        {"http://example.com", true},
        {"HTTPS://Example.com:8443/path#top", true},
        {"https://example.com/search?q=a;b&c=$(id)", true},  // odd but harmless: no shell reads it
        {"ftp://example.com/file", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://example.com/\nrm -rf ~", false},
        {"https://example.com/\r", false},
        {std::string("https://example.com/\0x", 21), false},
        {"https://exa mple.com", false},
        {"", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user:pw@example.com", false},
        {"https://example.com:99999", false},
        {"https://example.com:", false},
        {"https://-oProxy=evil", false},
        {"https://example.com/\\..", false},
        {"https://example.com/caf\xc3\xa9", false},
        {" https://example.com", false},
        {"https:" + std::string(3000, 'a'), false},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_EQ(pl::UrlOpener::IsValidUrl(c.url, &reason), c.ok) << c.url << ": " << reason;
        if (!c.ok) {
            // A refusal has to say why, since callers have nothing else to report.
            EXPECT_FALSE(reason.empty()) << c.url;
        }
    }
}

// System opening is off by default, so an accepted link is recorded with `launched` false. Refused
// links are recorded too, giving three requests, while openedUrls() lists just the accepted one.
TEST(UrlOpenerTest, HeadlessRunsRecordEveryRequestAndLaunchNothing) {
    pltest::TestWorld tw;
    auto& opener = tw.world.Service<pl::UrlOpener>();
    EXPECT_FALSE(opener.systemOpenEnabled());
    EXPECT_TRUE(opener.Open("https://example.com/maker"));
    EXPECT_FALSE(opener.Open("javascript:alert(1)"));
    EXPECT_FALSE(opener.Open("https://example.com/\nx"));
    // The checks below index into the list, so a wrong size has to stop the test.
    ASSERT_EQ(opener.requests().size(), 3u);
    EXPECT_TRUE(opener.requests()[0].accepted);
    EXPECT_FALSE(opener.requests()[0].launched);
    EXPECT_FALSE(opener.requests()[1].accepted);
    EXPECT_EQ(opener.requests()[2].url, "https://example.com/%0Ax");  // kept escaped
    EXPECT_EQ(opener.openedUrls(), (std::vector<std::string>{"https://example.com/maker"}));
}

// Puts a stand-in xdg-open first on PATH for the test's life.
class FakeOpener {
public:
    // The process id in the folder name keeps test processes that run at the same time apart.
    FakeOpener() {
        dir_ = std::filesystem::temp_directory_path() / ("packlife_url_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        out_ = dir_ / "argv.txt";
        const auto script = dir_ / "xdg-open";
        // The script writes to a temporary name and then renames it, so Received() cannot see the
        // file half written. The stream is a temporary object that closes at the end of this
        // statement, before the script can be run.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << out_.string()
                              << ".tmp\"\nmv \"" << out_.string() << ".tmp\" \"" << out_.string() << "\"\n";
        // Without the execute bit the script could not be started as a program.
        chmod(script.c_str(), 0755);
        // The value is copied into `oldPath_` before setenv, because changing the variable may
        // invalidate the pointer that getenv returned.
        const char* old = std::getenv("PATH");
        oldPath_ = old ? old : "";
        // The old path stays behind the new folder because the script itself needs to find mv.
        setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
    }
    ~FakeOpener() {
        // PATH is put back before the folder it points to is deleted.
        setenv("PATH", oldPath_.c_str(), 1);
        std::filesystem::remove_all(dir_);
    }
    // What the opener was given: "argument count|first argument". The opener runs detached, so
    // this waits for its file (a bound, not a timing assertion).
    std::string Received() const {
        // At most 500 waits of 10 ms, about 5 seconds. If the file never appears, the stream fails
        // to open and the result is an empty string, which fails the caller's comparison.
        for (int i = 0; i < 500 && !std::filesystem::exists(out_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out_);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::filesystem::path dir() const { return dir_; }

private:
    std::filesystem::path dir_, out_;
    std::string oldPath_;
};

// The fake is built before anything is opened, so its folder already leads PATH when the opener
// looks for xdg-open.
TEST(UrlOpenerTest, TheSystemOpenerGetsTheLinkAsOneArgumentWithoutAShell) {
    FakeOpener fake;
    pltest::TestWorld tw;
    auto& opener = tw.world.Service<pl::UrlOpener>();
    opener.SetSystemOpenEnabled(true);
    // A shell would cut this text at the ';' and run touch, leaving a file named "pwned". $IFS
    // stands where a blank would be, as a link with a space is refused.
    const std::string url = "https://example.com/s?q=a;touch$IFS'pwned'&x=$(touch$IFS'pwned')";
    ASSERT_TRUE(opener.Open(url));
    EXPECT_TRUE(opener.requests().back().launched) << opener.requests().back().reason;
    // The leading 1 is the argument count, so the link was neither split nor changed. Received()
    // also waits for the opener, so the file checks below run after it has done its work.
    EXPECT_EQ(fake.Received(), "1|" + url);
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(fake.dir() / "pwned"));
    // A rejected link never reaches it.
    EXPECT_FALSE(opener.Open("javascript:alert(1)"));
    EXPECT_FALSE(opener.requests().back().launched);
}

}  // namespace
