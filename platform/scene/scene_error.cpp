#include "platform/scene/scene_error.h"

#include "platform/core/input_quote.h"

namespace pl {

namespace {
// The pointer is made of the file's own keys, so it is quoted as any outside input is (with room for
// a deep place).
std::string Describe(const std::string& file, const std::string& pointer, const std::string& reason, int line,
                     int column) {
    std::string where = line > 0 ? "line " + std::to_string(line) + ", column " + std::to_string(column)
                                 : (pointer.empty() ? std::string("(document)") : InputExcerpt(pointer, 160));
    return file + ": " + where + ": " + reason;
}
}  // namespace

SceneError::SceneError(std::string file, std::string pointer, std::string reason, int line, int column)
    : std::runtime_error(Describe(file, pointer, reason, line, column)),
      file_(std::move(file)),
      pointer_(std::move(pointer)),
      reason_(std::move(reason)),
      line_(line),
      column_(column) {}

}  // namespace pl
