#pragma once
// A member's emotional state: pleasure, arousal and dominance move with deeds and settle back over
// time; happiness is the slower mood. Every value is kept within -1..1.
namespace pl {

struct EmotionalState {
    float happiness = 0.0f;
    float pleasure = 0.0f;
    float arousal = 0.0f;
    float dominance = 0.0f;

    // Within bounds; a value that is not a number becomes 0.
    EmotionalState Bounded() const;
    bool operator==(const EmotionalState&) const = default;
};

}  // namespace pl
