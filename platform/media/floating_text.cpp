/*
 * Records each text with its real start time; visible() then filters by age at the moment of the
 * call and erases nothing, so entries() may also hold texts that have run out.
 */
#include "platform/media/floating_text.h"

#include "platform/core/world.h"
#include "platform/media/bounded_log.h"

namespace pl {

namespace {
constexpr size_t kEntriesKept = 256;
}

void FloatingText::Spawn(const std::string& text, const Color& color, const Vector3& position,
                         float stayTime) {
    // A negative stay time, as in the default argument, selects defaultStayTime; zero is kept as
    // given and never shows.
    AppendBounded(entries_,
                  {text, color, position, stayTime < 0 ? defaultStayTime : stayTime,
                   world().time().unscaledTimeAsDouble()},
                  kEntriesKept);
    ++spawnCount_;
}

void FloatingText::Add(const std::string& text, const Color& color, float stayTime) {
    Spawn(text, color, transform().position() + offset, stayTime);
}

std::vector<FloatingTextEntry> FloatingText::visible() const {
    const double now = world().time().unscaledTimeAsDouble();
    std::vector<FloatingTextEntry> out;
    for (const auto& e : entries_)
        if (now - e.time < e.stayTime) out.push_back(e);
    return out;
}

}  // namespace pl
