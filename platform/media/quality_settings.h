#pragma once
// Quality levels: a list of names, the current level, and the shadow setting the level carries.
// Held by the MediaWorld; levels persist across scene loads as the player's setting does.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/core/text_enum.h"

namespace pl {

enum class ShadowQuality { Disable, HardOnly, All };

template <>
struct EnumNames<ShadowQuality> {
    static constexpr std::array<std::pair<ShadowQuality, std::string_view>, 3> values{
        {{ShadowQuality::Disable, "disable"},
         {ShadowQuality::HardOnly, "hardOnly"},
         {ShadowQuality::All, "all"}}};
};
template <>
struct FieldCodec<ShadowQuality> : TextEnumCodec<ShadowQuality> {};

struct QualityLevel {
    std::string name;
    ShadowQuality shadows = ShadowQuality::All;
    float shadowDistance = 50;
    static void Describe(RecordBuilder<QualityLevel>& r) {
        r.Field("name", &QualityLevel::name);
        r.Field("shadows", &QualityLevel::shadows);
        r.Field("shadowDistance", &QualityLevel::shadowDistance);
    }
};

class QualitySettings {
public:
    QualitySettings();

    const std::vector<QualityLevel>& levels() const { return levels_; }
    std::vector<std::string> names() const;
    int levelCount() const { return static_cast<int>(levels_.size()); }
    // Replaces the list; the current level is kept when it still exists, else clamped.
    void SetLevels(std::vector<QualityLevel> levels);

    int GetQualityLevel() const { return level_; }
    // Out-of-range indexes are clamped (an empty list keeps level 0). Switching a level brings its
    // shadow setting; `applyExpensiveChanges` is recorded for readers (nothing is rebuilt headless).
    void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    bool lastChangeWasExpensive() const { return lastExpensive_; }
    int changeCount() const { return changes_; }

    ShadowQuality shadows = ShadowQuality::All;
    float shadowDistance = 50;

private:
    std::vector<QualityLevel> levels_;
    int level_ = 0;
    bool lastExpensive_ = false;
    int changes_ = 0;
};

}  // namespace pl
