#include "platform/core/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pl {

namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "the path is a directory, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "the path is a device, not a file";
    if (S_ISFIFO(mode)) return "the path is a pipe, not a file";
    if (S_ISSOCK(mode)) return "the path is a socket, not a file";
    return "the path is not a regular file";
}

std::string TooLarge(std::uintmax_t maxBytes) {
    constexpr std::uintmax_t kMB = 1024 * 1024;
    return "the file is larger than " + (maxBytes % kMB == 0 ? std::to_string(maxBytes / kMB) + " MB"
                                                             : std::to_string(maxBytes) + " bytes");
}

struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::optional<std::string> ReadInputFile(const std::string& path, std::string& why, std::uintmax_t maxBytes) {
    // Looked at before it is opened, so a device is never opened at all; looked at again once open,
    // in case the name was swapped in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        why = KindOf(st.st_mode);
        return std::nullopt;
    }
    // O_NONBLOCK: opening a pipe with no writer must not hang before the check below refuses it.
    Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) {
        why = std::string("cannot open the file (") + std::strerror(errno) + ")";
        return std::nullopt;
    }
    if (::fstat(file.fd, &st) != 0) {
        why = std::string("cannot read the file (") + std::strerror(errno) + ")";
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        why = KindOf(st.st_mode);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        why = TooLarge(maxBytes);
        return std::nullopt;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    while (true) {
        const ssize_t n = ::read(file.fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            why = std::string("cannot read the file (") + std::strerror(errno) + ")";
            return std::nullopt;
        }
        // A file that grows while it is read is held to the same bound.
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
            why = TooLarge(maxBytes);
            return std::nullopt;
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    return text;
}

}  // namespace pl
