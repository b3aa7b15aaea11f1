#pragma once
// A script that cannot run: the file, the line (0 for the file as a whole) and why.
#include <stdexcept>
#include <string>

namespace pl {

class ScriptError : public std::runtime_error {
public:
    ScriptError(std::string file, int line, std::string reason);

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    int line_;
    std::string reason_;
};

}  // namespace pl
