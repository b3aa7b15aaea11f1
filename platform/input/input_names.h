#pragma once
// The names pl::Input knows: keys as a keyboard's keys are spelt in lower case ("a", "space",
// "left shift", "f5"), the virtual buttons of the input settings ("Jump", "Fire1") and the axes
// ("Horizontal", "Mouse X"). Scripts are checked against them, so a misspelt name fails at once
// rather than pressing nothing.
#include <string>
#include <string_view>
#include <vector>

namespace pl {

bool IsKeyName(std::string_view name);
bool IsVirtualButtonName(std::string_view name);
bool IsAxisName(std::string_view name);

const std::vector<std::string>& VirtualButtonNames();
const std::vector<std::string>& AxisNames();
// A few of the key names, for messages.
std::string KeyNameExamples();

}  // namespace pl
