#pragma once
// A scene file that cannot be loaded: the file, where in it (a JSON pointer, or a line and column
// when the text is not JSON at all) and why.
#include <stdexcept>
#include <string>

namespace pl {

class SceneError : public std::runtime_error {
public:
    SceneError(std::string file, std::string pointer, std::string reason, int line = 0, int column = 0);

    const std::string& file() const { return file_; }
    const std::string& pointer() const { return pointer_; }  // "" for the whole document
    const std::string& reason() const { return reason_; }
    int line() const { return line_; }  // 0 unless the text is malformed JSON
    int column() const { return column_; }

private:
    std::string file_, pointer_, reason_;
    int line_, column_;
};

}  // namespace pl
