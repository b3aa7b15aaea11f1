#pragma once
// Files of outside input that the game reads whole (scene files, scripts, tables, layouts): only a
// regular file of a sane size is read. A directory, a device such as /dev/zero or a pipe would read
// as empty or never end, and a huge file would only exhaust memory.
#include <cstdint>
#include <optional>
#include <string>

namespace pl {

// Far above any designer's file or script; far below what would hurt.
inline constexpr std::uintmax_t kMaxInputFileBytes = 16u * 1024u * 1024u;

// The whole file, or nullopt with why it is refused, as a reason a message can
// give after the path ("the path is a directory, not a file").
std::optional<std::string> ReadInputFile(const std::string& path, std::string& why,
                                         std::uintmax_t maxBytes = kMaxInputFileBytes);

}  // namespace pl
