#pragma once
// Reads a relationship snapshot text value by value. It never reads past the last value: a value
// asked for beyond it reads as 0 or empty and marks the reader as overrun, so that a truncated
// text can be told from a complete one.
#include <string>
#include <string_view>
#include <vector>

namespace pl {

class SnapshotReader {
public:
    // Every comma ends a value; text after the last comma is a value too when it is not empty.
    explicit SnapshotReader(std::string_view text);

    size_t size() const { return values_.size(); }
    size_t remaining() const { return values_.size() - next_; }
    bool atEnd() const { return next_ >= values_.size(); }
    bool overrun() const { return overrun_; }

    // A value that does not parse reads as 0.
    int Int();
    float Float();
    // The value as it stands, and a name through the reversed element escape.
    std::string Raw();
    std::string Name();

    // Identifiers are kept strict: a non-number would silently rebind an entry to ID 0.
    bool StrictInt(int& out);
    // A count of entries of at least `minValuesPerEntry` values each: a non-negative number that the
    // values left can hold. Anything else (negative, oversized, not a number) fails.
    bool Count(size_t minValuesPerEntry, int& out);

private:
    std::string_view Next();
    std::vector<std::string_view> values_;
    size_t next_ = 0;
    bool overrun_ = false;
};

}  // namespace pl
