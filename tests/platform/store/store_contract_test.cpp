// What every store backend does the same way: value kinds, fallbacks, kind changes, deletes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"
#include "tests/platform/store/store_test_util.h"

namespace {

// One store implementation under test. open is handed the test's scratch folder, which the SQLite
// backend puts its file in and the memory backend ignores.
struct Backend {
    const char* name;
    std::function<std::unique_ptr<pl::KeyValueStore>(const pl_test::TempDir&)> open;
};

// GoogleTest finds this by argument type, so it has to stay in Backend's namespace; failures then
// show the name instead of raw bytes.
void PrintTo(const Backend& backend, std::ostream* os) {
    *os << backend.name;
}

class StoreContractTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        // If open returns null, the ASSERT below makes GoogleTest skip the test body, so the tests
        // can dereference store_ without a check.
        store_ = GetParam().open(dir_);
        ASSERT_NE(store_, nullptr);
    }
    pl_test::TempDir dir_;
    // Declared after dir_ so that it is destroyed first, closing the store before its folder is
    // removed.
    std::unique_ptr<pl::KeyValueStore> store_;
};

TEST_P(StoreContractTest, EachKindReadsBackAndOtherKindsReadAsFallback) {
    pl::KeyValueStore& s = *store_;
    s.SetInt("den.level", 7);
    s.SetFloat("hunger", 2.5f);
    s.SetString("name", "Ash");

    struct Case {
        const char* key;
        std::int32_t as_int;
        float as_float;
        const char* as_string;
        bool present;
    };
    // No kind is converted to another: the integer 7 reads as 0.0f through GetFloat and as ""
    // through GetString, yet HasKey is true because it ignores the kind.
    const Case cases[] = {
        {"den.level", 7, 0.0f, "", true},
        {"hunger", 0, 2.5f, "", true},
        {"name", 0, 0.0f, "Ash", true},
        {"missing", 0, 0.0f, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(s.HasKey(c.key), c.present);
        EXPECT_EQ(s.GetInt(c.key), c.as_int);
        EXPECT_EQ(s.GetFloat(c.key), c.as_float);
        EXPECT_EQ(s.GetString(c.key), c.as_string);
    }
    // A given fallback stands in for an absent key and for a key of another kind alike.
    EXPECT_EQ(s.GetInt("missing", -3), -3);
    EXPECT_EQ(s.GetInt("name", -3), -3);
    EXPECT_EQ(s.GetFloat("den.level", 9.5f), 9.5f);
    EXPECT_EQ(s.GetString("hunger", "none"), "none");
    EXPECT_EQ(s.GetInt("den.level", -3), 7);
}

TEST_P(StoreContractTest, WritingAnotherKindReplacesTheValue) {
    pl::KeyValueStore& s = *store_;
    s.SetInt("slot", 3);
    s.SetString("slot", "three");
    EXPECT_EQ(s.GetInt("slot"), 0);
    EXPECT_EQ(s.GetString("slot"), "three");
    s.SetFloat("slot", 3.0f);
    EXPECT_EQ(s.GetString("slot"), "");
    EXPECT_EQ(s.GetFloat("slot"), 3.0f);
    // Three writes of three kinds leave one key, so a backend may not keep a separate entry for
    // each kind.
    EXPECT_EQ(s.All().size(), 1u);
}

TEST_P(StoreContractTest, DeleteRemovesOnlyThatKey) {
    pl::KeyValueStore& s = *store_;
    s.SetInt("a", 1);
    s.SetString("b", "two");
    s.DeleteKey("a");
    s.DeleteKey("never.set");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("a", 5), 5);
    EXPECT_EQ(s.GetString("b"), "two");
    s.SetInt("a", 4);  // a deleted key can be written again
    EXPECT_EQ(s.GetInt("a"), 4);
}

TEST_P(StoreContractTest, AllListsEveryKeySorted) {
    pl::KeyValueStore& s = *store_;
    // wolf.b is written before wolf.a, so a list in order of insertion would fail the checks
    // below.
    s.SetInt("wolf.b", 2);
    s.SetString("deer", "x");
    s.SetFloat("wolf.a", 1.5f);
    s.DeleteKey("deer");
    auto all = s.All();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].first, "wolf.a");
    // StoreValue equality compares the kind as well as the content, so an integer or text in this
    // place would not match.
    EXPECT_EQ(all[0].second, pl::StoreValue(1.5f));
    EXPECT_EQ(all[1].first, "wolf.b");
    EXPECT_EQ(all[1].second, pl::StoreValue(std::int32_t{2}));
}

INSTANTIATE_TEST_SUITE_P(
    Backends, StoreContractTest,
    testing::Values(Backend{"Memory",
                            [](const pl_test::TempDir&) { return std::make_unique<pl::MemoryStore>(); }},
                    Backend{"Sqlite",
                            [](const pl_test::TempDir& dir) -> std::unique_ptr<pl::KeyValueStore> {
                                std::string error;
                                auto store = pl::SqliteStore::Open(dir.File("save.db"), &error);
                                // ASSERT cannot be used in a lambda that returns a value, so the
                                // reason is recorded here and the null store stops the test in
                                // SetUp.
                                EXPECT_NE(store, nullptr) << error;
                                return store;
                            }}),
    [](const testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });

}  // namespace
