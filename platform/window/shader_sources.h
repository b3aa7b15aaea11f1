#pragma once
// The window's GLSL 3.30 programs: lit shapes with the scene's sun, point lights, ambient and fog;
// the sky gradient; particles as round points; the interface's flat and textured quads.
namespace pl::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kPointVertex;
extern const char* const kPointFragment;
extern const char* const kHudVertex;
extern const char* const kHudFragment;

// How many point lights the lit program takes.
inline constexpr int kMaxPointLights = 4;

}  // namespace pl::shaders
