#include "platform/window/caption.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <vector>

namespace pl {

namespace {

// Words that say what kind of widget something is, not what it does.
constexpr std::array<std::string_view, 8> kKindWords{"Button", "Icon",  "Toggle", "Bar",
                                                     "Meter",  "Image", "Sprite", "Fill"};
// DejaVu Sans averages a little over half an em a letter in mixed case; a caption is kept inside
// most of its rectangle's width.
constexpr float kAdvance = 0.62f;
constexpr float kWidthShare = 0.86f;
constexpr float kLineGap = 1.15f;
constexpr float kShortCaption = 16;

bool IsUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// "MoreGames2" -> More, Games, 2; "power_poison" -> power, poison.
std::vector<std::string> Words(std::string_view name) {
    std::vector<std::string> out;
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) out.push_back(cur);
        cur.clear();
    };
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (!IsAlnum(c)) {
            flush();
            continue;
        }
        if (!cur.empty()) {
            const char prev = cur.back();
            const bool upperAfterLower = IsUpper(c) && !IsUpper(prev) && !IsDigit(prev);
            // "HUDPanel": the last capital of a run starts the next word.
            const bool runEnds = IsUpper(c) && IsUpper(prev) && i + 1 < name.size() &&
                                 std::islower(static_cast<unsigned char>(name[i + 1]));
            if (upperAfterLower || runEnds || IsDigit(c) != IsDigit(prev)) flush();
        }
        cur += c;
    }
    flush();
    return out;
}

bool Meaningful(const std::vector<std::string>& words) {
    return std::any_of(words.begin(), words.end(), [](const std::string& w) { return !IsDigit(w[0]); });
}

std::string Join(const std::vector<std::string>& words) {
    std::string s;
    for (const std::string& w : words) {
        if (!s.empty()) s += ' ';
        s += w;
    }
    // Sprite names are lower case ("meter_enemy_health" reads "Enemy Health").
    for (size_t i = 0; i < s.size(); ++i)
        if (i == 0 || s[i - 1] == ' ')
            s[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
    return s;
}

float PixelsFor(size_t longestLine, int lines, Vector2 size, float heightShare) {
    const float byWidth =
        size.x * kWidthShare / (kAdvance * static_cast<float>(std::max<size_t>(longestLine, 1)));
    // More lines may take more of the height, never all of it.
    // A short control may give its caption up to half its height, so a slim button still reads.
    const float share = std::max(heightShare, std::min(0.5f, kShortCaption / std::max(size.y, 1e-3f)));
    const float n = static_cast<float>(lines);
    const float byHeight = lines == 1 ? size.y * share : size.y * std::min(share * n, 0.8f) / (kLineGap * n);
    return std::min(byWidth, byHeight);
}

}  // namespace

std::string Caption::Of(const std::string& objectName, const std::string& spriteName) {
    std::vector<std::string> words;
    for (std::string& w : Words(objectName))
        if (std::find(kKindWords.begin(), kKindWords.end(), w) == kKindWords.end())
            words.push_back(std::move(w));
    if (Meaningful(words)) return Join(words);
    // The sprite name's first word is its kind ("button", "power", "meter").
    std::vector<std::string> fromSprite = Words(spriteName);
    if (fromSprite.size() > 1) fromSprite.erase(fromSprite.begin());
    if (Meaningful(fromSprite)) return Join(fromSprite);
    return Join(words.empty() ? Words(objectName) : words);
}

CaptionFit Caption::Fit(const std::string& caption, Vector2 size, float heightShare) {
    if (caption.empty() || !(size.x > 0) || !(size.y > 0)) return {};
    const float one = PixelsFor(caption.size(), 1, size, heightShare);
    if (one >= kMinPixels) return {caption, one};
    // Two lines, broken at the space nearest the middle.
    size_t best = std::string::npos;
    for (size_t i = caption.find(' '); i != std::string::npos; i = caption.find(' ', i + 1))
        if (best == std::string::npos ||
            std::max(i, caption.size() - i - 1) < std::max(best, caption.size() - best - 1))
            best = i;
    if (best != std::string::npos) {
        const float two = PixelsFor(std::max(best, caption.size() - best - 1), 2, size, heightShare);
        if (two >= kMinPixels) return {caption.substr(0, best) + "\n" + caption.substr(best + 1), two};
    }
    const float letter = std::min(size.x, size.y) * 0.6f;
    if (letter >= kMinLetterPixels) return {caption.substr(0, 1), letter};
    return {};
}

}  // namespace pl
