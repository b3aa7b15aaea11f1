#pragma once
// The value rules of the relationship snapshot texts: invariant numbers (a period as decimal
// separator whatever the locale) and the element escape of names.
#include <optional>
#include <string>
#include <string_view>

namespace pl {

// Shortest text that reads back to the same float; never depends on the locale.
std::string FormatInvariantFloat(float value);

// Optional surrounding spaces, an optional sign, digits with an optional decimal part and exponent.
// Nothing (not 0) when the text is not such a number, is out of range, or is not finite.
std::optional<float> ParseInvariantFloat(std::string_view text);
// Optional surrounding spaces, an optional sign and decimal digits that fit an int.
std::optional<int> ParseInvariantInt(std::string_view text);

// A text holding a comma, a double quote or a line feed has every one of the three replaced by
// "%COMMA%", "%QUOTE%" and "%NEWLINE%"; any other text is written as it stands.
std::string EscapeElement(std::string_view text);
// Reverses the three replacements when a marker occurs.
std::string UnescapeElement(std::string_view text);

}  // namespace pl
