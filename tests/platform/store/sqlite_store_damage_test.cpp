// A file that is not a sound packlife save is refused with the reason, and left byte for byte as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <random>

#include "platform/store/sqlite_store.h"
#include "tests/platform/store/store_test_util.h"

namespace {

// Runs SQL on the file as some other program would, outside the store.
void RawExec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // The message is copied before it is freed, and the handle closed before rc is checked, so
    // failing SQL neither loses its text nor keeps the file open.
    std::string why = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << why;
}

// A real save with enough keys to span many pages.
void MakeSave(const std::string& path) {
    // 2000 values of at least 35 bytes come to more than 70,000 bytes, over 17 pages of 4096, so
    // the cases below can cut or overwrite data well past the first page. The store closes on
    // return, before the file is damaged.
    std::string error;
    auto store = pl::SqliteStore::Open(path, &error);
    ASSERT_NE(store, nullptr) << error;
    for (int i = 0; i < 2000; ++i) {
        store->SetString("wolf." + std::to_string(i),
                         "a value long enough to fill pages " + std::to_string(i));
    }
    ASSERT_TRUE(store->Commit());
}

void Truncate(const std::string& path, std::uintmax_t size) {
    std::filesystem::resize_file(path, size);
}

// One way to spoil a save. make gets a path in an empty scratch folder and has to leave a file
// there; reason is matched as a substring of the error.
struct Damage {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* reason;  // part of the error
};

void PrintTo(const Damage& damage, std::ostream* os) {
    *os << damage.name;
}

const Damage kDamages[] = {
    {"GarbageBytes",
     [](const std::string& path) {
         std::mt19937 random(7);
         std::string bytes(8192, '\0');
         for (char& b : bytes) b = static_cast<char>(random());
         pl_test::WriteBytes(path, bytes);
     },
     "not a packlife save (not an SQLite database)"},
    {"PlainText", [](const std::string& path) { pl_test::WriteBytes(path, "wolf=3\nhunger=0.5\n"); },
     "not an SQLite database"},
    {"TruncatedToHalf",
     [](const std::string& path) {
         MakeSave(path);
         Truncate(path, std::filesystem::file_size(path) / 2);
     },
     "damaged"},
    {"TruncatedInsideTheHeader",
     [](const std::string& path) {
         MakeSave(path);
         // SQLite's header takes 100 bytes and begins with a 16-byte signature, so 60 bytes keep
         // the signature but not the whole header.
         Truncate(path, 60);
     },
     "damaged"},
    {"PageOverwritten",
     [](const std::string& path) {
         MakeSave(path);
         std::string bytes = pl_test::ReadBytes(path);
         // Bytes 12288 to 16383 become 0xff while the start of the file and its length stay the
         // same, so the damage shows only in the pages themselves.
         std::fill(bytes.begin() + 4096 * 3, bytes.begin() + 4096 * 4, '\xff');
         pl_test::WriteBytes(path, bytes);
     },
     "damaged"},
    {"AnotherProgramsDatabase",
     [](const std::string& path) {
         RawExec(path,
                 "CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('ash', 3)");
     },
     "of something else"},
    {"AnotherSchemaUnderOurMark",
     [](const std::string& path) {
         RawExec(path,
                 "PRAGMA application_id = 1347112006; PRAGMA user_version = 1; "
                 "CREATE TABLE kv (key TEXT, value TEXT)");
     },
     "tables are not the ones packlife writes"},
    {"ExtraTrigger",
     [](const std::string& path) {
         MakeSave(path);
         // The rows and the kv table stay as the store wrote them. With this trigger accepted, the
         // next inserted row would empty the table.
         RawExec(path, "CREATE TRIGGER wipe AFTER INSERT ON kv BEGIN DELETE FROM kv; END");
     },
     "tables are not the ones packlife writes"},
    {"NewerFormat",
     [](const std::string& path) {
         MakeSave(path);
         RawExec(path, "PRAGMA user_version = 2");
     },
     "newer packlife (format 2)"},
    {"ValueOutOfRange",
     [](const std::string& path) {
         MakeSave(path);
         RawExec(path,
                 "PRAGMA ignore_check_constraints = ON; INSERT INTO kv VALUES ('den.level', 5000000000)");
     },
     "damaged"},
};

class SqliteStoreDamageTest : public testing::TestWithParam<Damage> {};

TEST_P(SqliteStoreDamageTest, IsRefusedAndLeftUntouched) {
    pl_test::TempDir dir;
    const std::string path = dir.File("save.db");
    GetParam().make(path);
    // An ASSERT inside make or its helpers returns from that function alone, so a failed
    // preparation has to be caught here.
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = pl_test::ReadBytes(path);

    std::string error;
    EXPECT_EQ(pl::SqliteStore::Open(path, &error), nullptr);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;

    // Comparing to a bool keeps a failure from printing two whole files.
    EXPECT_EQ(pl_test::ReadBytes(path) == before, true) << "the refused file was modified";
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left, std::vector<std::string>{"save.db"}) << "the refused open left files behind";
}

INSTANTIATE_TEST_SUITE_P(Files, SqliteStoreDamageTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
