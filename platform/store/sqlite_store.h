#pragma once
// The save on disk: one SQLite file. Every value also lives in memory, so reads never touch the disk
// and see writes at once; Commit() writes what changed since the last commit in one transaction.
//
// The file is held locked for the life of the store (one game per save), in write-ahead-log mode: a
// killed process loses at most the writes after its last commit and never leaves a damaged file. A
// file that is not a save, is damaged or is in use is refused, never rewritten.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/memory_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pl {

class SqliteStore final : public MemoryStore {
public:
    // Opens the save at `path`, creating the file and its folder when missing. On failure returns null
    // and puts the reason in *error (the path and what is wrong); the file is left as it was.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, std::string* error);
    // Commits what is still pending, so a clean shutdown loses nothing.
    ~SqliteStore() override;

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void DeleteKey(const std::string& key) override;
    void Put(const std::string& key, StoreValue value) override;
    bool Commit() override;
    std::string CommitError() const override { return last_error_; }

    const std::string& path() const { return path_; }
    // Keys written or deleted since the last successful commit.
    std::size_t pending() const { return dirty_.size(); }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, Closer>;
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    SqliteStore(std::string path, Database db);
    // Reads every row into memory; false with the reason when a row is not one this store writes.
    bool Load(std::string* reason);
    bool Prepare(std::string* reason);
    bool WriteRow(const std::string& key, const StoreValue* value);
    void MarkDirty(Slots::value_type& entry);

    std::string path_;
    Database db_;  // declared before the statements: they are finalized first
    Statement begin_, commit_, rollback_, upsert_, erase_;
    // The keys written or deleted since the last commit, in the order first touched. Pointers into
    // the slots stay valid while the map grows; a slot is only erased by the commit that saved it.
    std::vector<Slots::value_type*> dirty_;
    std::string last_error_;
};

}  // namespace pl
