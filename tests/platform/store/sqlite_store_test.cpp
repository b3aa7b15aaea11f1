// The save file: what survives a reopen, when writes reach the disk, and who may open it.
#include "platform/store/sqlite_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <bit>
#include <cfloat>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>

#include "platform/store/store_path.h"
#include "tests/platform/store/store_test_util.h"

namespace {

// Each test gets its own folder and save path. dir_ has to be declared before path_, because path_
// is initialised from it.
class SqliteStoreTest : public testing::Test {
protected:
    // Opens whatever path_ holds at the time of the call. A failed open is recorded but still
    // returns null, since ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<pl::SqliteStore> Open() {
        std::string error;
        auto store = pl::SqliteStore::Open(path_, &error);
        EXPECT_NE(store, nullptr) << error;
        return store;
    }

    pl_test::TempDir dir_;
    std::string path_ = dir_.File("save.db");
};

TEST_F(SqliteStoreTest, EveryValueSurvivesReopenExactly) {
    const std::pair<std::string, pl::StoreValue> values[] = {
        {"int.max", std::numeric_limits<std::int32_t>::max()},
        {"int.min", std::numeric_limits<std::int32_t>::min()},
        {"int.zero", std::int32_t{0}},
        {"float.tenth", 0.1f},
        {"float.negative.zero", -0.0f},
        {"float.max", FLT_MAX},
        {"float.lowest", -FLT_MAX},
        {"float.denormal", std::numeric_limits<float>::denorm_min()},
        {"float.inf", std::numeric_limits<float>::infinity()},
        {"float.minus.inf", -std::numeric_limits<float>::infinity()},
        {"float.nan.payload", std::bit_cast<float>(std::uint32_t{0x7fc01234})},
        {"float.negative.nan", std::bit_cast<float>(std::uint32_t{0xffc00001})},
        {"float.integral", 2.0f},  // must not come back as an integer
        {"text.empty", std::string()},
        {"text.digits", std::string("42")},  // must not come back as a number
        {"text.utf8", std::string("Wölfin \xE2\x98\xBE")},
        {"text.nul", std::string("a\0b", 3)},
        {"text.long", std::string(100000, 'x')},
        {"", std::string("empty key")},
        {"'; DROP TABLE kv; --", std::int32_t{1}},
        {std::string("key\0nul", 7), 2.5f},
    };
    {
        // The inner scope closes the store before the reopen, so the values compared below come
        // from the file and not from memory.
        auto store = Open();
        for (const auto& [key, value] : values) store->Put(key, value);
        EXPECT_TRUE(store->Commit());
    }
    auto reopened = Open();
    std::vector<std::pair<std::string, std::string>> expected;
    // Values are compared as Exact text because float equality would fail for NaN, which never
    // equals itself, and would take -0.0 for 0.0.
    for (const auto& [key, value] : values) expected.emplace_back(key, pl_test::Exact(value));
    // The table above is in no key order while the store lists its keys sorted, so the expected
    // list is sorted to match.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(pl_test::ExactAll(*reopened), expected);
}

TEST_F(SqliteStoreTest, KindChangesAndDeletesSurviveReopen) {
    {
        auto store = Open();
        store->SetInt("slot.kind", 1);
        store->SetString("slot.gone", "soon");
        store->SetFloat("slot.kept", 1.5f);
        store->Commit();
    }
    {
        auto store = Open();
        store->SetString("slot.kind", "one");
        store->DeleteKey("slot.gone");
        store->Commit();
    }
    auto store = Open();
    // Comparing the full list also shows that the integer once held by slot.kind left no second
    // entry and that slot.gone is absent.
    EXPECT_EQ(pl_test::ExactAll(*store),
              (std::vector<std::pair<std::string, std::string>>{{"slot.kept", pl_test::Exact(1.5f)},
                                                                {"slot.kind", "text 'one'"}}));
}

TEST_F(SqliteStoreTest, OnlyChangesWaitForTheCommit) {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetFloat("f", 0.0f);
    EXPECT_EQ(store->GetInt("a"), 1);  // reads see the write before any commit
    EXPECT_EQ(store->pending(), 2u);
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(store->pending(), 0u);

    store->SetInt("a", 1);      // what it already holds
    store->DeleteKey("never");  // nothing to delete
    EXPECT_EQ(store->pending(), 0u);
    store->SetFloat("f", -0.0f);  // another bit pattern is a change
    store->SetInt("a", 2);
    store->SetInt("a", 1);  // back to the saved value within the frame: written again, harmless
    // pending() counts changed keys, not calls: the two writes to "a" share one entry and "f" is
    // the other. "a" still counts although it ends at its saved value.
    EXPECT_EQ(store->pending(), 2u);
}

TEST_F(SqliteStoreTest, AKeyDeletedAndWrittenAgainInOneFrameSavesItsLastState) {
    {
        auto store = Open();
        store->SetInt("back", 1);
        store->SetInt("gone", 2);
        ASSERT_TRUE(store->Commit());
        store->DeleteKey("back");
        store->SetInt("back", 5);   // deleted, then written again
        store->SetInt("brief", 3);  // new, then deleted
        store->DeleteKey("brief");
        store->DeleteKey("gone");
        store->DeleteKey("gone");  // twice: one deletion
        EXPECT_FALSE(store->HasKey("gone"));
        EXPECT_FALSE(store->Get("brief").has_value());
        // The three are back, brief and gone. brief keeps its entry even though it was created and
        // deleted between two commits, and the second deletion of gone adds nothing.
        EXPECT_EQ(store->pending(), 3u);
        EXPECT_EQ(store->All().size(), 1u) << "deleted keys are not listed before the commit";
        ASSERT_TRUE(store->Commit());
        EXPECT_EQ(store->pending(), 0u);
        // This write is never committed by hand; the store closing at the end of the scope saves
        // it, and the reopen below finds 7.
        store->SetInt("gone", 7);  // a key whose deletion was saved comes back as a new one
        EXPECT_EQ(store->pending(), 1u);
    }
    auto store = Open();
    EXPECT_EQ(pl_test::ExactAll(*store),
              (std::vector<std::pair<std::string, std::string>>{{"back", "int 5"}, {"gone", "int 7"}}));
}

TEST_F(SqliteStoreTest, ClosingCommitsWhatIsPending) {
    // The store returned by Open() is a temporary destroyed at the end of the statement, so it is
    // closed, and the save free again, before the next line opens it.
    Open()->SetString("pending", "kept");
    EXPECT_EQ(Open()->GetString("pending"), "kept");
}

TEST_F(SqliteStoreTest, SecondOpenOfASaveInUseIsRefused) {
    auto first = Open();
    first->SetInt("owner", 1);
    ASSERT_TRUE(first->Commit());

    std::string error;
    // The second open comes from this same process, so the refusal has to work between two stores
    // in one process as well as between two processes.
    EXPECT_EQ(pl::SqliteStore::Open(path_, &error), nullptr);
    EXPECT_NE(error.find(path_), std::string::npos) << error;
    EXPECT_NE(error.find("in use by another process"), std::string::npos) << error;

    // The refused open took nothing from the first.
    first->SetInt("owner", 2);
    EXPECT_TRUE(first->Commit());
    // The first store has to be closed before the save can be opened again to read the value back.
    first.reset();
    EXPECT_EQ(Open()->GetInt("owner"), 2);
}

TEST_F(SqliteStoreTest, OpeningCreatesTheFolder) {
    // The helper reads path_ when called, so it is changed first. Neither deep nor er exists yet,
    // so two levels of folders have to be made.
    path_ = dir_.File("deep/er/save.db");
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(std::filesystem::is_regular_file(path_));
}

TEST_F(SqliteStoreTest, PathsThatCannotHoldAStoreAreRefused) {
    std::filesystem::create_directory(dir_.File("folder"));
    pl_test::WriteBytes(dir_.File("plain"), "x");
    struct Case {
        std::string path;
        const char* reason;
    };
    // The second path is itself a folder, and the third goes through the regular file "plain",
    // under which no folder can be made.
    const Case cases[] = {
        {"", "no path given"},
        {dir_.File("folder"), "cannot be opened"},
        {dir_.File("plain/save.db"), "cannot create the folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_EQ(pl::SqliteStore::Open(c.path, &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// A commit that fails (here: the file may not grow) leaves its writes pending, and the next commit
// that can write saves every one of them.
TEST_F(SqliteStoreTest, FailedCommitKeepsItsWritesForTheNext) {
    auto store = Open();
    store->SetInt("before", 1);
    ASSERT_TRUE(store->Commit());

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. Ignoring
    // it before the limit drops turns the overrun into a failed write that Commit can report.
    sighandler_t old_handler = signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    // Only the soft limit is lowered, so the process may raise it again without privileges. The 1
    // MiB string below cannot fit in a file held to 64 KiB.
    tight.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    store->SetInt("small", 2);
    store->SetString("large", std::string(1 << 20, 'w'));
    store->DeleteKey("before");
    // The result is kept in a variable so that the limit and the handler are restored before any
    // check runs; the limit covers every file this process writes.
    bool committed = store->Commit();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(committed);
    EXPECT_FALSE(store->CommitError().empty());
    // The two writes and the deletion of "before" all stay queued, so the failed commit kept no
    // part of them as done.
    EXPECT_EQ(store->pending(), 3u);
    EXPECT_EQ(store->GetInt("small"), 2);
    EXPECT_TRUE(store->Commit()) << store->CommitError();
    EXPECT_TRUE(store->CommitError().empty());
    store.reset();

    auto reopened = Open();
    EXPECT_FALSE(reopened->HasKey("before"));
    EXPECT_EQ(reopened->GetInt("small"), 2);
    EXPECT_EQ(reopened->GetString("large").size(), 1u << 20);
}

// Sets an environment variable for the length of a scope, or unsets it when value is null, and
// then restores the earlier state, including not being set at all. It keeps the name pointer, so
// the name has to outlive the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because setenv or unsetenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultStorePathTest, FollowsTheDataFolderRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, so the last three rows all fall back to
    // .local/share under HOME.
    const Case cases[] = {
        {"/data", "/home/ash", "/data/packlife/save.db"},
        {nullptr, "/home/ash", "/home/ash/.local/share/packlife/save.db"},
        {"", "/home/ash", "/home/ash/.local/share/packlife/save.db"},
        {"relative/data", "/home/ash", "/home/ash/.local/share/packlife/save.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(pl::DefaultStorePath(), c.expected);
    }
}

TEST(DefaultStorePathTest, ComputingThePathCreatesNothing) {
    pl_test::TempDir dir;
    // xdg is declared after dir, so the variable is restored before the folder it names is
    // removed.
    ScopedEnv xdg("XDG_DATA_HOME", dir.path().c_str());
    EXPECT_EQ(pl::DefaultStorePath(), dir.File("packlife/save.db"));
    EXPECT_FALSE(std::filesystem::exists(dir.File("packlife")));
}

}  // namespace
