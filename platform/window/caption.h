#pragma once
// What a sprite says when the window has no picture for it: a short caption from its object's name
// ("MoreGames" reads "More Games", "TakeFlight" "Take Flight"), leaving out words that only name
// the kind of widget ("MenuButton" reads "Menu"); a name with nothing else in it ("Icon0", "Toggle",
// "Bar") takes its words from the sprite name after its first underscore ("power_poison" reads
// "Poison"). Fitting it to a rectangle picks a font size from the text's estimated width: one line,
// else two, else its first letter alone, else nothing.
#include <string>

#include "platform/core/math.h"

namespace pl {

struct CaptionFit {
    std::string text;  // empty: nothing fits
    float pixels = 0;
};

class Caption {
public:
    // Smallest caption drawn whole; below it the first letter stands in.
    static constexpr float kMinPixels = 10;
    // Smallest letter drawn at all.
    static constexpr float kMinLetterPixels = 7;

    static std::string Of(const std::string& objectName, const std::string& spriteName);
    // `heightShare`: the most of the rectangle's height one line may take.
    static CaptionFit Fit(const std::string& caption, Vector2 size, float heightShare);
};

}  // namespace pl
