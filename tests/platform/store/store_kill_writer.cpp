// Writes frame after frame into a save until it is killed; the kill test runs it.
// Usage: store_kill_writer PATH. After each commit it prints the frame number on a line of its own;
// it carries on from the "last.frame" already in the file.
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/store/sqlite_store.h"
#include "tests/platform/store/kill_frames.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_kill_writer PATH\n");
        return 2;
    }
    std::string error;
    std::unique_ptr<pl::SqliteStore> store = pl::SqliteStore::Open(argv[1], &error);
    if (!store) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (int frame = store->GetInt("last.frame") + 1;; ++frame) {
        pl_test::WriteFrame(*store, frame);
        if (!store->Commit()) {
            std::fprintf(stderr, "%s\n", store->CommitError().c_str());
            return 1;
        }
        // One write per line, straight to the pipe: the parent reads the last committed frame.
        std::string line = std::to_string(frame) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 1;
    }
}
