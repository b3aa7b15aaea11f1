#pragma once
// A property a fuzz target checks: when it fails, the input is a finding, so stop at once.
namespace fuzzreq {

inline void Require(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace fuzzreq
