#pragma once
// The manager's part of the world that several world features share: weather chances, the season's
// direction, the zone in play with its music clips, the day-night sky with its clock, the background
// sphere and the terrain's shader materials. The zones set the zone, the seasons the rain chance,
// through the setters below.
#include <optional>
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/material.h"
#include "platform/media/terrain_shader_sync.h"
#include "platform/media/vector4.h"
#include "platform/sky/sky.h"
#include "platform/sky/sky_clock.h"

class SimWorldState : public SimFacet<SimWorldState> {
public:
    enum class WeatherType { normal = 0, clear = 1, storm = 2, foggy = 3, sandstorm = 4 };

    float rainChance = 0.5f;
    float snowChance = 0.8f;
    bool seasonForward = true;
    int curZoneIndex = 0;
    // The zone music loaded so far, by zone; it grows to whatever zone asks.
    std::vector<std::string> zoneMusicClip = std::vector<std::string>(3);
    pl::Ref<pl::SkyClock> myTimeController;
    pl::Ref<pl::Sky> mySkyController;
    pl::Ref<pl::Transform> backgroundSphereTransform;
    // The terrain's shader materials: rain and puddles on all of them, snow on the first four.
    std::vector<pl::Ref<pl::Material>> terrainMaterials;
    pl::Ref<pl::TerrainShaderSync> terrainShaderSync;

    // The calendar clock: the one named, else the sky's own.
    pl::SkyClock* SkyTime() const;

    void SetZone(int zone) { curZoneIndex = zone; }
    void SetRainChance(float chance) { rainChance = chance; }

    // One vector parameter on every terrain material, then the shader is resynchronised.
    void SetTerrainVector(const std::string& parameter, const pl::Vector4& value);
    void ResyncTerrainShader();

    // Back to the zone the scene started in, where the spawn point stands: the first call (the
    // animal set-up at scene start) remembers it, every later one returns to it.
    void ResetZone() {
        if (!startZoneIndex_)
            startZoneIndex_ = curZoneIndex;
        else
            curZoneIndex = *startZoneIndex_;
    }

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    std::optional<int> startZoneIndex_;
};
