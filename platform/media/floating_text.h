#pragma once
// Floating numbers over an animal (damage, healing): each Spawn shows a text in a colour at a
// world point for a stay time, on real time. Every spawn is recorded, oldest first (bounded).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace pl {

struct FloatingTextEntry {
    std::string text;
    Color color = Color::white();
    Vector3 position;
    float stayTime = 1;
    double time = 0;  // real seconds when it appeared
};

class FloatingText : public Component {
public:
    PL_COMPONENT(FloatingText)

    float defaultStayTime = 1;
    Vector3 offset;  // added to the emitter's position by Add

    void Spawn(const std::string& text, const Color& color, const Vector3& position, float stayTime = -1);
    // At the emitter (plus `offset`).
    void Add(const std::string& text, const Color& color, float stayTime = -1);

    const std::vector<FloatingTextEntry>& entries() const { return entries_; }
    std::int64_t spawnCount() const { return spawnCount_; }
    // Entries whose stay time has not run out.
    std::vector<FloatingTextEntry> visible() const;

    static void Register(TypeBuilder<FloatingText>& t) {
        t.Field("defaultStayTime", &FloatingText::defaultStayTime);
        t.Field("offset", &FloatingText::offset);
        t.Method("Spawn", &FloatingText::Spawn);
        t.Method("Add", &FloatingText::Add);
    }

private:
    std::vector<FloatingTextEntry> entries_;
    std::int64_t spawnCount_ = 0;
};

}  // namespace pl
