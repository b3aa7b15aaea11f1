#pragma once
// What the desktop window needs to know about a scene that the scene itself does not say: where the
// on-screen stick, the action buttons and the menu button are (so keys can reach them through touches),
// what the default view looks at when the scene has no main camera, and the average colour of each
// texture, sprite and terrain layer name (the window draws flat colours, not images).
//
// Read from a JSON file (assets/window.json by default):
//   {"stick": "UI/Hud/Joystick", "stickReach": 80, "actions": "UI/Hud/Actions",
//    "menu": ["UI/Hud/MenuButton", "UI/Menu/GameMenu/Close"],
//    "focus": "World/SpawnPoint", "jump": "UI/Hud/Actions/Jump",
//    "swatches": {"Grass": "#5d8a3a", "spider_coat0": [0.4, 0.3, 0.2]},
//    "uncaptioned": ["joystick_ring", "button_cooldown"]}
// Sprites are drawn as flat icons with a caption from their name, except those whose sprite name is
// listed as uncaptioned (rings, overlays, backdrops: shapes that are not controls).
// Every key may be left out; an empty or missing path turns that control off. A bad file is refused
// with its name, the JSON pointer and the reason (pl::SceneError), never half-read.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/core/math.h"

namespace pl {

struct WindowLayout {
    std::string stick;      // the widget a finger drags to steer
    float stickReach = 80;  // how far the keys drag that finger, in interface units
    std::string actions;    // the buttons under it are the number keys' 1, 2, 3, ... in tree order
    // Esc taps the first of these buttons that is shown (the one that opens the menu, the one that
    // closes it); one path may stand alone.
    std::vector<std::string> menu;
    std::string focus;  // the default view looks at this object
    std::string jump;   // the button space taps
    std::unordered_map<std::string, Color> swatches;
    std::vector<std::string> uncaptioned;

    // The colour a texture or sprite name stands for: its swatch, else a muted colour of its own
    // worked out from the name (so unnamed things still differ), else white for an empty name.
    Color Swatch(std::string_view name) const;
    bool HasSwatch(std::string_view name) const { return swatches.count(std::string(name)) > 0; }
    bool Uncaptioned(std::string_view spriteName) const;

    static WindowLayout Parse(std::string_view text, const std::string& fileName);
    static WindowLayout ReadFile(const std::string& path);

private:
    static WindowLayout FromJson(const Json& doc, const std::string& fileName);
};

}  // namespace pl
