// The store benchmark's frame of 1,000 writes on SQLite alone: the same table, pragmas and values,
// one prepared upsert a write and one transaction a frame, as a careful user of SQLite would write it.
// Built into store_bench, so the two run side by side in one program.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "bench/store_bench_frames.h"
#include "tests/platform/store/store_test_util.h"

namespace {

using bench_frames::kWritesPerFrame;

// The save's table as the store makes it.
constexpr const char* kSetup =
    "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL CHECK ("
    "(typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)"
    " OR typeof(value) IN ('real', 'text') OR (typeof(value) = 'blob' AND length(value) = 4))"
    ") STRICT, WITHOUT ROWID;";

// Owns one connection and its three prepared statements: the constructor makes them, Frame uses
// them and the destructor releases them. A copy would release the same handles twice, so hand it
// on by reference.
struct RawSave {
    sqlite3* db = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* upsert = nullptr;

    explicit RawSave(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Must run before the upsert is prepared, because SQLite looks up kv while preparing. The
        // plain CREATE TABLE also expects a file that has no kv yet.
        sqlite3_exec(db, kSetup, nullptr, nullptr, nullptr);
        sqlite3_prepare_v3(db, "BEGIN", -1, SQLITE_PREPARE_PERSISTENT, &begin, nullptr);
        sqlite3_prepare_v3(db, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &commit, nullptr);
        sqlite3_prepare_v3(
            db,
            "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value "
            "= excluded.value",
            -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    }
    ~RawSave() {
        // Statements go before the connection: sqlite3_close refuses with SQLITE_BUSY while one is
        // still unfinalized. Finalizing a null statement does nothing.
        sqlite3_finalize(begin);
        sqlite3_finalize(commit);
        sqlite3_finalize(upsert);
        sqlite3_close(db);
    }
    // Steps once and rewinds the statement for its next use. The result is kept from before the
    // reset, and only SQLITE_DONE is success, which fits statements that return no rows.
    bool Run(sqlite3_stmt* s) {
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        return rc == SQLITE_DONE;
    }
    // The store benchmark's frame: a third each of ints, floats and texts.
    bool Frame(const std::vector<std::string>& keys, int frame) {
        if (!Run(begin)) return false;
        for (int i = 0; i < kWritesPerFrame; ++i) {
            const std::string& key = keys[static_cast<size_t>(i)];
            // SQLITE_STATIC makes SQLite keep the pointer and copy nothing, so the key must stay
            // alive until Run has stepped.
            sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            // Declared outside the switch so that its characters outlive the case that fills it
            // and are still there when Run steps.
            std::string text;
            // Of 1,000 writes 334 are ints, 333 floats and 333 texts. In frame 2, i = 0 writes 2,
            // i = 1 writes 2 * 0.5 + 1 = 2.0 and i = 2 writes "value 2".
            switch (i % 3) {
                case 0:
                    sqlite3_bind_int(upsert, 2, frame + i);
                    break;
                case 1:
                    sqlite3_bind_double(
                        upsert, 2,
                        static_cast<double>(static_cast<float>(frame) * 0.5f + static_cast<float>(i)));
                    break;
                default:
                    text = "value " + std::to_string(frame);
                    sqlite3_bind_text64(upsert, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
            if (!Run(upsert)) return false;
        }
        return Run(commit);
    }
};

void BM_RawSqliteFrameOf1000WritesWithCommit(benchmark::State& state, bool new_keys) {
    // Declared before save, so the database is closed before the directory object is destroyed.
    pl_test::TempDir dir;
    RawSave save(dir.File("raw.db"));
    bench_frames::RunFrames(state, new_keys,
                            [&](const std::vector<std::string>& keys, int frame, std::string& error) {
                                if (save.Frame(keys, frame)) return true;
                                error = sqlite3_errmsg(save.db);
                                return false;
                            });
}
BENCHMARK_CAPTURE(BM_RawSqliteFrameOf1000WritesWithCommit, overwrites, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RawSqliteFrameOf1000WritesWithCommit, new_keys, true)->Unit(benchmark::kMillisecond);

}  // namespace
