#include "platform/store/sqlite_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/core/input_quote.h"

namespace pl {

namespace {

// Marks the file as a packlife save ("PKLF"), so a database of another program is never taken for one.
constexpr int kApplicationId = 0x504B4C46;
constexpr int kFormatVersion = 1;

// The kind of a value is its storage class: integer, real or text. A NaN float has no SQLite real
// (SQLite reads NaN as NULL), so it is kept as the four bytes of its binary32 pattern.
constexpr const char* kCreateTable =
    "CREATE TABLE kv (\n"
    "    key TEXT PRIMARY KEY NOT NULL,\n"
    "    value ANY NOT NULL CHECK (\n"
    "        (typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)\n"
    "        OR typeof(value) IN ('real', 'text')\n"
    "        OR (typeof(value) = 'blob' AND length(value) = 4))\n"
    ") STRICT, WITHOUT ROWID";

std::string Describe(sqlite3* db, int rc) {
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
            return "the file is not a packlife save (not an SQLite database)";
        case SQLITE_CORRUPT:
            return "the file is damaged (" + detail + ")";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "the file is in use by another process (is packlife already running on this save?)";
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return "cannot write the save file (" + detail + ")";
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_CANTOPEN:
            return "the file cannot be opened (" + detail + ")";
        default:
            return detail;
    }
}

// Runs `sql`, handing each row to `row` (which may stop the walk by returning false).
int Query(sqlite3* db, const char* sql, const std::function<bool(sqlite3_stmt*)>& row = {}) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        if (row && !row(raw)) {
            rc = SQLITE_DONE;
            break;
        }
    }
    sqlite3_finalize(raw);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

// Floats compare by bit pattern, so that -0 replaces 0 and a NaN is only the same as itself.
bool SameValue(const StoreValue& a, const StoreValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

std::array<unsigned char, 4> NanBytes(float f) {
    std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
    return {static_cast<unsigned char>(bits >> 24), static_cast<unsigned char>(bits >> 16),
            static_cast<unsigned char>(bits >> 8), static_cast<unsigned char>(bits)};
}

int Bind(sqlite3_stmt* statement, int index, const StoreValue& value) {
    if (const std::int32_t* i = std::get_if<std::int32_t>(&value))
        return sqlite3_bind_int(statement, index, *i);
    if (const float* f = std::get_if<float>(&value)) {
        if (!std::isnan(*f)) return sqlite3_bind_double(statement, index, static_cast<double>(*f));
        std::array<unsigned char, 4> bytes = NanBytes(*f);
        return sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()),
                                 SQLITE_TRANSIENT);
    }
    const std::string& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindKey(sqlite3_stmt* statement, const std::string& key) {
    return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// A row's value as the store wrote it; nullopt with the reason when no store writes such a value.
std::optional<StoreValue> Decode(sqlite3_stmt* statement, int column, std::string* why) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 i = sqlite3_column_int64(statement, column);
            if (i >= std::numeric_limits<std::int32_t>::min() &&
                i <= std::numeric_limits<std::int32_t>::max()) {
                return static_cast<std::int32_t>(i);
            }
            *why = "an integer out of range (" + std::to_string(i) + ")";
            return std::nullopt;
        }
        case SQLITE_FLOAT: {
            double d = sqlite3_column_double(statement, column);
            if (std::isinf(d) || std::fabs(d) <= static_cast<double>(FLT_MAX)) return static_cast<float>(d);
            *why = "a number out of the float range";
            return std::nullopt;
        }
        case SQLITE_TEXT:
            return Text(statement, column);
        case SQLITE_BLOB:
            if (sqlite3_column_bytes(statement, column) == 4) {
                const auto* b = static_cast<const unsigned char*>(sqlite3_column_blob(statement, column));
                float f = std::bit_cast<float>(std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 |
                                               std::uint32_t{b[2]} << 8 | std::uint32_t{b[3]});
                if (std::isnan(f)) return f;
            }
            *why = "bytes that are no value of the store";
            return std::nullopt;
        default:
            *why = "no value";
            return std::nullopt;
    }
}

// Read-only checks that the file is a packlife save in a format this build knows. Sets *fresh for a
// new or empty file, which Open then sets up.
bool Inspect(sqlite3* db, bool* fresh, std::string* reason) {
    int application_id = 0, version = 0;
    std::vector<std::string> objects;
    bool kv_matches = false;
    auto integer = [](int* out) {
        return [out](sqlite3_stmt* s) {
            *out = sqlite3_column_int(s, 0);
            return false;
        };
    };
    int rc = Query(db, "PRAGMA application_id", integer(&application_id));
    if (rc == SQLITE_OK) rc = Query(db, "PRAGMA user_version", integer(&version));
    if (rc == SQLITE_OK) {
        rc = Query(db, "SELECT type, name, sql FROM sqlite_schema", [&](sqlite3_stmt* s) {
            objects.push_back(Text(s, 0) + " " + Text(s, 1));
            kv_matches =
                kv_matches || (Text(s, 0) == "table" && Text(s, 1) == "kv" && Text(s, 2) == kCreateTable);
            return true;
        });
    }
    if (rc != SQLITE_OK) {
        *reason = Describe(db, rc);
        return false;
    }
    *fresh = objects.empty() && application_id == 0 && version == 0;
    if (*fresh) return true;
    if (application_id != kApplicationId) {
        *reason = "the file is an SQLite database of something else, not a packlife save";
        return false;
    }
    if (version != kFormatVersion) {
        *reason = version > kFormatVersion
                      ? "the save was written by a newer packlife (format " + std::to_string(version) + ")"
                      : "the save has an unknown format (" + std::to_string(version) + ")";
        return false;
    }
    if (objects.size() != 1 || !kv_matches) {
        *reason = "the save's tables are not the ones packlife writes";
        return false;
    }
    std::string integrity;
    rc = Query(db, "PRAGMA integrity_check(1)", [&](sqlite3_stmt* s) {
        integrity = Text(s, 0);
        return false;
    });
    if (rc != SQLITE_OK) {
        *reason = Describe(db, rc);
        return false;
    }
    if (integrity != "ok") {
        *reason = "the file is damaged (" + integrity + ")";
        return false;
    }
    return true;
}

bool CreateFolderOf(const std::string& path, std::string* reason) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!ec) return true;
    *reason = "cannot create the folder " + folder.string() + " (" + ec.message() + ")";
    return false;
}

// The save and its folder must be writable (the folder for the write-ahead log beside the file); said
// plainly here, where SQLite would only report a "disk I/O error" or a read-only database later.
bool CheckWritable(const std::string& path, std::string* reason) {
    const std::filesystem::path file(path);
    const std::filesystem::path parent = file.parent_path();
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), R_OK | W_OK) != 0) {
        *reason = std::string("cannot write the save file (") + std::strerror(errno) + ")";
        return false;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        *reason = "cannot write the save file: its folder " + folder + " is not writable (" +
                  std::strerror(errno) + ")";
        return false;
    }
    return true;
}

}  // namespace

void SqliteStore::Closer::operator()(sqlite3* db) const {
    sqlite3_close(db);
}
void SqliteStore::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStore::SqliteStore(std::string path, Database db) : path_(std::move(path)), db_(std::move(db)) {}

SqliteStore::~SqliteStore() {
    if (!dirty_.empty()) Commit();
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, std::string* error) {
    std::string reason;
    auto fail = [&](const std::string& why) {
        if (error) *error = "save store '" + path + "': " + why;
        return nullptr;
    };
    if (path.empty()) return fail("no path given");
    if (!CreateFolderOf(path, &reason) || !CheckWritable(path, &reason)) return fail(reason);

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    if (rc != SQLITE_OK) return fail(Describe(db.get(), rc));
    sqlite3_busy_timeout(db.get(), 250);
    // The file is outside input: no schema code (triggers, views) runs, and no write may damage it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Held from the first read until close: a second game on the same save is refused, and the
    // write-ahead log keeps its index in memory instead of a shared-memory file.
    if ((rc = Query(db.get(), "PRAGMA locking_mode = EXCLUSIVE")) != SQLITE_OK)
        return fail(Describe(db.get(), rc));

    bool fresh = false;
    if (!Inspect(db.get(), &fresh, &reason)) return fail(reason);
    std::unique_ptr<SqliteStore> store(new SqliteStore(path, std::move(db)));
    if (!fresh && !store->Load(&reason)) return fail(reason);

    // Nothing has been written so far. From here on the file is known to be a sound save.
    // synchronous=NORMAL: a killed process loses nothing committed (the log is in the system's
    // hands); only a power cut can drop the last commits, and it still leaves a sound file.
    sqlite3* handle = store->db_.get();
    std::string mode;
    rc = Query(handle, "PRAGMA journal_mode = WAL", [&](sqlite3_stmt* s) {
        mode = Text(s, 0);
        return false;
    });
    if (rc != SQLITE_OK) return fail(Describe(handle, rc));
    if (mode != "wal") return fail("cannot keep a write-ahead log for this file (journal mode " + mode + ")");
    if ((rc = Query(handle, "PRAGMA synchronous = NORMAL")) != SQLITE_OK) return fail(Describe(handle, rc));
    if (fresh) {
        std::string setup = std::string("BEGIN; PRAGMA application_id = ") + std::to_string(kApplicationId) +
                            "; PRAGMA user_version = " + std::to_string(kFormatVersion) + "; " +
                            kCreateTable + "; COMMIT;";
        rc = sqlite3_exec(handle, setup.c_str(), nullptr, nullptr, nullptr);
    } else {
        // An empty write transaction takes the write lock now, and shows a read-only file at once
        // rather than at the end of the first frame.
        rc = sqlite3_exec(handle, "BEGIN IMMEDIATE; COMMIT;", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) return fail(Describe(handle, rc));
    if (!store->Prepare(&reason)) return fail(reason);
    return store;
}

bool SqliteStore::Load(std::string* reason) {
    std::string why;
    int rc = Query(db_.get(), "SELECT key, value FROM kv", [&](sqlite3_stmt* s) {
        std::string key = Text(s, 0);
        std::optional<StoreValue> value = Decode(s, 1, &why);
        if (!value) {
            why = "the value of key " + QuoteInput(key) + " is " + why;
            return false;
        }
        MemoryStore::Put(key, std::move(*value));
        return true;
    });
    if (rc != SQLITE_OK) why = Describe(db_.get(), rc);
    if (why.empty()) return true;
    *reason = why;
    return false;
}

bool SqliteStore::Prepare(std::string* reason) {
    auto prepare = [&](Statement* out, const char* sql) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out->reset(raw);
        if (rc != SQLITE_OK) *reason = Describe(db_.get(), rc);
        return rc == SQLITE_OK;
    };
    return prepare(&begin_, "BEGIN") && prepare(&commit_, "COMMIT") && prepare(&rollback_, "ROLLBACK") &&
           prepare(&upsert_,
                   "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
                   "excluded.value") &&
           prepare(&erase_, "DELETE FROM kv WHERE key = ?1");
}

void SqliteStore::Put(const std::string& key, StoreValue value) {
    auto [it, added] = slots_.try_emplace(key);
    Slot& slot = it->second;
    // The game sets many keys every frame to what they already hold; those are no change to write.
    if (!added && slot.live && SameValue(slot.value, value)) return;
    slot.value = std::move(value);
    slot.live = true;
    MarkDirty(*it);
}

void SqliteStore::DeleteKey(const std::string& key) {
    auto it = slots_.find(key);
    if (it == slots_.end() || !it->second.live) return;
    it->second.live = false;
    MarkDirty(*it);
}

void SqliteStore::MarkDirty(Slots::value_type& entry) {
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    dirty_.push_back(&entry);
}

bool SqliteStore::WriteRow(const std::string& key, const StoreValue* value) {
    sqlite3_stmt* statement = value ? upsert_.get() : erase_.get();
    int rc = BindKey(statement, key);
    if (rc == SQLITE_OK && value) rc = Bind(statement, 2, *value);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db_.get());
    sqlite3_reset(statement);
    if (rc != SQLITE_OK)
        last_error_ = "cannot save key " + QuoteInput(key) + " to " + path_ + ": " + Describe(db_.get(), rc);
    return rc == SQLITE_OK;
}

bool SqliteStore::Commit() {
    if (dirty_.empty()) {
        last_error_.clear();
        return true;
    }
    auto run = [&](Statement& statement) {
        int rc = sqlite3_step(statement.get());
        sqlite3_reset(statement.get());
        if (rc != SQLITE_DONE) last_error_ = "cannot save to " + path_ + ": " + Describe(db_.get(), rc);
        return rc == SQLITE_DONE;
    };
    if (!run(begin_)) return false;
    bool written = true;
    for (const Slots::value_type* entry : dirty_) {
        const Slot& slot = entry->second;
        if (!(written = WriteRow(entry->first, slot.live ? &slot.value : nullptr))) break;
    }
    if (written && run(commit_)) {
        for (Slots::value_type* entry : dirty_) {
            entry->second.dirty = false;
            if (!entry->second.live) slots_.erase(slots_.find(entry->first));
        }
        dirty_.clear();
        last_error_.clear();
        return true;
    }
    // Nothing of this frame reaches the file; the writes stay pending for the next commit.
    if (!sqlite3_get_autocommit(db_.get())) {
        std::string why = last_error_;
        run(rollback_);
        last_error_ = why;
    }
    return false;
}

}  // namespace pl
