#pragma once
// Helpers of the store tests: a scratch folder, raw file bytes, and values shown bit for bit.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/key_value_store.h"

namespace pl_test {

// A scratch folder for store files, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "packlife-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The kind and exact content of a value: floats by their bit pattern, so -0 and NaN payloads count.
inline std::string Exact(const pl::StoreValue& value) {
    switch (value.index()) {
        case 0:
            return "int " + std::to_string(std::get<std::int32_t>(value));
        case 1:
            return "float bits " + std::to_string(std::bit_cast<std::uint32_t>(std::get<float>(value)));
        default:
            return "text '" + std::get<std::string>(value) + "'";
    }
}

inline std::vector<std::pair<std::string, std::string>> ExactAll(const pl::KeyValueStore& store) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [key, value] : store.All()) out.emplace_back(key, Exact(value));
    return out;
}

}  // namespace pl_test
