/*
 * Builds the closing text from the live game objects, which it reaches through
 * SimManager::instance and not through the world passed in. It has to run while those objects
 * still exist, as RunSession does before its world is destroyed. A missing player or clock only
 * drops its own sentence.
 */
#include "app/run_summary.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "ui/gui_clock.h"

namespace {

// Clamped first, so a meter slightly out of range still reads sensibly: 0.456 gives 46%, 1.2 gives
// 100% and -0.1 gives 0%.
std::string Percent(float meter) {
    return std::to_string(std::lround(std::clamp(meter, 0.0f, 1.0f) * 100)) + "%";
}

// The way a flat direction points, in eight compass words (+z is north, +x east).
std::string Compass(const pl::Vector3& forward) {
    static constexpr std::array<const char*, 8> kWords{"north", "north-east", "east", "south-east",
                                                       "south", "south-west", "west", "north-west"};
    // With no flat part to speak of, atan2 would still return an angle, and (0, 0) would read as
    // north.
    if (std::fabs(forward.x) < 1e-4f && std::fabs(forward.z) < 1e-4f) return "straight up or down";
    // x comes first so that 0 degrees is +z (north) and angles grow towards +x (east).
    const double degrees = std::atan2(double(forward.x), double(forward.z)) * 180 / M_PI;
    // Each word covers 45 degrees centred on its direction. West is -90, which becomes 270 and
    // sector 6; 350 rounds to sector 8, and the remainder brings it back to 0, north.
    const long sector = std::lround((degrees < 0 ? degrees + 360 : degrees) / 45) % 8;
    return kWords[size_t(sector)];
}

// A tenth of a metre, without "-0.0" for a hair below zero.
double Tenths(float v) {
    // -0.04 rounds to negative zero, which compares equal to 0 and is replaced by a plain 0.0.
    const double d = std::round(double(v) * 10) / 10;
    return d == 0 ? 0.0 : d;
}

std::string Place(const pl::Vector3& p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "x %.1f, z %.1f, %.1f m up", Tenths(p.x), Tenths(p.z), Tenths(p.y));
    return buf;
}

}  // namespace

std::string SummaryInWords(pl::World& world, const std::string& storePath) {
    (void)world;
    SimManager* s = SimManager::instance.get();
    if (!s) return "";
    std::string out;
    const PlayerController* player = s->curPlayer.get();
    const std::string species =
        player && !player->GetAnimalName().empty() ? player->GetAnimalName() : "animal";
    out += "Your " + species + " is level " + std::to_string(s->curLevel) + " (" +
           SimSurvival::GetCommaString(s->curExperience) + "/" +
           SimSurvival::GetCommaString(s->experienceToNextLevel) + " experience), health " +
           std::to_string(s->curHealth) + "/" + std::to_string(s->maxHealth) + "; hunger " +
           Percent(s->hungerAmount) + ", thirst " + Percent(s->thirstAmount) + ", energy " +
           Percent(s->energyAmount) + ", warmth " + Percent(s->warmthAmount) + ", air " +
           Percent(s->oxygenAmount) + ".\n";
    if (player) {
        const pl::Transform& t = player->transform();
        // Zones, like the save slots below, are counted from 0 in the game and shown from 1.
        out += "It stands at " + Place(t.position()) + " in zone " + std::to_string(s->curZoneIndex + 1) +
               ", facing " + Compass(t.forward()) + ".\n";
    }
    if (const pl::SkyClock* clock = s->myTimeController.get())
        out += "The game's clock reads " + GuiClock::ClockText(*clock) + ".\n";
    out += "The game is saved in slot " + std::to_string(s->savedGameIndex + 1) + " of " + storePath + ".\n";
    return out;
}
