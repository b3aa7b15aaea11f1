#pragma once
// What the kill-test writer saves in frame N, shared by the writer and the test that checks the file.
#include <string>

#include "platform/store/key_value_store.h"

namespace pl_test {

constexpr int kKeysPerFrame = 9;

inline std::string FrameKey(int frame, int i) {
    return "frame." + std::to_string(frame) + "." + std::to_string(i);
}

// Every kind of value, different in each frame.
inline pl::StoreValue FrameValue(int frame, int i) {
    switch (i % 3) {
        case 0:
            return static_cast<std::int32_t>(frame * 31 + i);
        case 1:
            return static_cast<float>(frame) * 0.37f + static_cast<float>(i) / 7.0f;
        default:
            return "frame " + std::to_string(frame) + " value " + std::to_string(i);
    }
}

inline std::string GoneKey(int frame) {
    return "gone." + std::to_string(frame);
}

// Frame N adds its own keys, overwrites "last.frame", switches the kind of "shifty" and moves the
// single "gone.*" key along (a delete and a write in the same frame).
inline void WriteFrame(pl::KeyValueStore& store, int frame) {
    for (int i = 0; i < kKeysPerFrame; ++i) store.Put(FrameKey(frame, i), FrameValue(frame, i));
    store.SetInt("last.frame", frame);
    if (frame % 2 == 0) {
        store.SetInt("shifty", frame);
    } else {
        store.SetString("shifty", std::to_string(frame));
    }
    store.DeleteKey(GoneKey(frame - 1));
    store.SetInt(GoneKey(frame), frame);
}

}  // namespace pl_test
