#pragma once
// Colours in the save are text: 17 bytes (a 0 tag for a float array, then r, g, b and a as
// little-endian binary32) in standard Base64, always 24 characters. Reading is forgiving: an absent
// key and every malformed text give white, and the two known corruptions leave a line in the debug log.
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/store/key_value_store.h"

class ColorCodec {
public:
    static std::string Encode(const pl::Color& color);
    // `key` names the value in the log lines.
    static pl::Color Decode(std::string_view text, std::string_view key, pl::Log& log);

    static void Save(pl::KeyValueStore& store, const std::string& key, const pl::Color& color);
    static pl::Color Load(const pl::KeyValueStore& store, const std::string& key, pl::Log& log);
};
