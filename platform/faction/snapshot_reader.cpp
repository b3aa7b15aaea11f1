/*
 * Splits a comma-separated text into values and hands them out in order. Reading past the end sets
 * a lasting overrun flag, so callers can read many values and check once. The values are views, so
 * the text must outlive the reader.
 */
#include "platform/faction/snapshot_reader.h"

#include "platform/faction/snapshot_text.h"

namespace pl {

SnapshotReader::SnapshotReader(std::string_view text) {
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string_view::npos; start = comma + 1)
        values_.push_back(text.substr(start, comma - start));
    // An empty value between commas is kept, but a trailing comma adds none: "1,,2," gives three
    // values.
    if (start < text.size()) values_.push_back(text.substr(start));
}

std::string_view SnapshotReader::Next() {
    if (atEnd()) {
        overrun_ = true;
        return {};
    }
    return values_[next_++];
}

int SnapshotReader::Int() {
    return ParseInvariantInt(Next()).value_or(0);
}

float SnapshotReader::Float() {
    return ParseInvariantFloat(Next()).value_or(0.0f);
}

std::string SnapshotReader::Raw() {
    return std::string(Next());
}

std::string SnapshotReader::Name() {
    return UnescapeElement(Next());
}

bool SnapshotReader::StrictInt(int& out) {
    if (atEnd()) {
        overrun_ = true;
        return false;
    }
    auto v = ParseInvariantInt(Next());
    if (!v) return false;
    out = *v;
    return true;
}

bool SnapshotReader::Count(size_t minValuesPerEntry, int& out) {
    int n = 0;
    if (!StrictInt(n) || n < 0) return false;
    // Dividing avoids overflow and refuses impossible counts before callers allocate: with 10
    // values left and 5 per entry, 3 fails.
    if (minValuesPerEntry > 0 && static_cast<size_t>(n) > remaining() / minValuesPerEntry) return false;
    out = n;
    return true;
}

}  // namespace pl
