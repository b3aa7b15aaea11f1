/*
 * Keeps a clamped level index into a replaceable list and copies the chosen level's shadow values
 * into public fields. Those copies can be changed without touching the list.
 */
#include "platform/media/quality_settings.h"

#include <algorithm>

namespace pl {

QualitySettings::QualitySettings() {
    // The engine's stock list until a scene gives its own.
    SetLevels({{"Very Low", ShadowQuality::Disable, 15},
               {"Low", ShadowQuality::Disable, 20},
               {"Medium", ShadowQuality::HardOnly, 20},
               {"High", ShadowQuality::All, 40},
               {"Very High", ShadowQuality::All, 70},
               {"Ultra", ShadowQuality::All, 150}});
    // SetLevels settles just the index, so the shadow values are copied here; going through
    // SetQualityLevel would count as a change.
    level_ = 3;
    shadows = levels_[3].shadows;
    shadowDistance = levels_[3].shadowDistance;
}

std::vector<std::string> QualitySettings::names() const {
    std::vector<std::string> out;
    for (const auto& l : levels_) out.push_back(l.name);
    return out;
}

void QualitySettings::SetLevels(std::vector<QualityLevel> levels) {
    levels_ = std::move(levels);
    level_ = levels_.empty() ? 0 : std::clamp(level_, 0, levelCount() - 1);
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    // Counted before the empty test, so a call with no levels still registers.
    ++changes_;
    lastExpensive_ = applyExpensiveChanges;
    if (levels_.empty()) {
        level_ = 0;
        return;
    }
    level_ = std::clamp(index, 0, levelCount() - 1);
    shadows = levels_[static_cast<size_t>(level_)].shadows;
    shadowDistance = levels_[static_cast<size_t>(level_)].shadowDistance;
}

}  // namespace pl
