#pragma once
// Builds a relationship snapshot text: a flat list of values, each followed by one comma.
#include <string>
#include <string_view>

namespace pl {

class SnapshotWriter {
public:
    void Int(int value);
    void Flag(bool value) { Int(value ? 1 : 0); }
    void Float(float value);
    // A name: through the element escape.
    void Name(std::string_view name);
    // A value that is already safe to write (holds no comma).
    void Raw(std::string_view value);

    const std::string& text() const { return text_; }
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};

}  // namespace pl
