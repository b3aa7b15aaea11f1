/*
 * Holds the accepted names of keys, virtual buttons and axes, and answers whether a given name is
 * among them. A key can match in three ways: as a single character, as a function key by rule, or
 * in the list of longer names. Buttons and axes are checked against the same lists that their
 * accessors return, so the check and the list cannot drift apart. Matching is exact, including
 * case and inner spaces.
 */
#include "platform/input/input_names.h"

#include <algorithm>
#include <array>

namespace pl {

namespace {

// Named keys, as the desktop window spells them (its key names in lower case).
constexpr std::array<std::string_view, 62> kNamedKeys{
    "space",    "escape",      "return",      "tab",          "backspace",  "delete",      "insert",
    "home",     "end",         "page up",     "page down",    "up",         "down",        "left",
    "right",    "left shift",  "right shift", "left ctrl",    "right ctrl", "left alt",    "right alt",
    "left gui", "right gui",   "caps lock",   "numlock",      "scrolllock", "printscreen", "pause",
    "menu",     "application", "keypad 0",    "keypad 1",     "keypad 2",   "keypad 3",    "keypad 4",
    "keypad 5", "keypad 6",    "keypad 7",    "keypad 8",     "keypad 9",   "keypad .",    "keypad /",
    "keypad *", "keypad -",    "keypad +",    "keypad enter", "keypad =",   "enter",       "mute",
    "volumeup", "volumedown",  "audionext",   "audioprev",    "audioplay",  "audiostop",   "help",
    "select",   "stop",        "again",       "undo",         "cut",        "copy"};

// Printable keys that are one character: letters, digits and the punctuation of a US keyboard.
constexpr std::string_view kCharacterKeys = "abcdefghijklmnopqrstuvwxyz0123456789`-=[]\\;',./";

// Reads the digits after the f as a number: "f12" gives 1 and then 1 * 10 + 2 = 12. "f25" is out
// of range, and "f05" is refused for its leading zero, so each key has one spelling.
bool IsFunctionKey(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || name[0] != 'f') return false;
    int n = 0;
    for (char ch : name.substr(1)) {
        if (ch < '0' || ch > '9') return false;
        n = n * 10 + (ch - '0');
    }
    return name[1] != '0' && n >= 1 && n <= 24;
}

bool Contains(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

bool IsKeyName(std::string_view name) {
    // Single characters are settled here, so "f" is the letter key. An empty name goes on to the
    // next line and matches nothing there.
    if (name.size() == 1) return kCharacterKeys.find(name[0]) != std::string_view::npos;
    return IsFunctionKey(name) || std::find(kNamedKeys.begin(), kNamedKeys.end(), name) != kNamedKeys.end();
}

const std::vector<std::string>& VirtualButtonNames() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<std::string> names = {"Jump", "Fire1", "Fire2", "Fire3", "Submit", "Cancel"};
    return names;
}

const std::vector<std::string>& AxisNames() {
    static const std::vector<std::string> names = {"Horizontal", "Vertical", "Mouse X", "Mouse Y",
                                                   "Mouse ScrollWheel"};
    return names;
}

bool IsVirtualButtonName(std::string_view name) {
    return Contains(VirtualButtonNames(), name);
}

bool IsAxisName(std::string_view name) {
    return Contains(AxisNames(), name);
}

std::string KeyNameExamples() {
    // Written by hand rather than drawn from the tables above, so a change to the keys must be
    // repeated here.
    return "a to z, 0 to 9, space, escape, return, tab, up, down, left, right, left shift, f1 to f24";
}

}  // namespace pl
