#include "platform/store/store_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace pl {

namespace {

std::string AbsoluteOrEmpty(const char* dir) {
    return dir && dir[0] == '/' ? std::string(dir) : std::string();
}

}  // namespace

std::string DefaultStorePath() {
    std::string data = AbsoluteOrEmpty(std::getenv("XDG_DATA_HOME"));
    if (data.empty()) {
        std::string home = AbsoluteOrEmpty(std::getenv("HOME"));
        if (home.empty()) {
            // A service started without HOME still has an entry in the user database.
            const passwd* entry = getpwuid(getuid());
            home = AbsoluteOrEmpty(entry ? entry->pw_dir : nullptr);
        }
        if (home.empty()) return {};
        data = home + "/.local/share";
    }
    return data + "/packlife/save.db";
}

}  // namespace pl
