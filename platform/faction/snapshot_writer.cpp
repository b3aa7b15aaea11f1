/*
 * Each typed value is turned into text first and then goes through Raw, the one place that appends
 * it with its closing comma.
 */
#include "platform/faction/snapshot_writer.h"

#include "platform/faction/snapshot_text.h"

namespace pl {

void SnapshotWriter::Int(int value) {
    Raw(std::to_string(value));
}

void SnapshotWriter::Float(float value) {
    Raw(FormatInvariantFloat(value));
}

void SnapshotWriter::Name(std::string_view name) {
    Raw(EscapeElement(name));
}

void SnapshotWriter::Raw(std::string_view value) {
    text_.append(value);
    text_.push_back(',');
}

}  // namespace pl
