/*
 * Holds the GLSL text of four vertex and fragment pairs that the window compiles at run time. The
 * C++ side is tied to it by uniform names, attribute locations and mode numbers, none of which the
 * C++ compiler checks, so both sides must change together. The lit pair works out light and fog at
 * the vertices and only blends them across pixels, with array sizes that must match
 * kMaxPointLights. A point light's fade is squared, so at half its range it gives a quarter of its
 * strength.
 */
#include "platform/window/shader_sources.h"

namespace pl::shaders {

// Lit per vertex: on a software renderer the pixels are what cost, and the ground's vertices are
// close enough together that the light between them reads the same.
// Fog as the render settings work it out (RenderSettings::FogAmount): mode 0 off, 1 linear,
// 2 exponential, 3 exponential squared; uFog is density, start, end.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uTint;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform float uExposure;
uniform vec3 uCameraPos;
uniform int uPointCount;
uniform vec3 uPointPos[4];
uniform vec3 uPointColor[4];
uniform float uPointRange[4];
uniform int uFogMode;
uniform vec3 uFog;
out vec3 vLocal;
out vec4 vColor;
out float vFog;
float fogAmount(float d) {
    if (uFogMode == 1) {
        if (uFog.z <= uFog.y) return d >= uFog.z ? 1.0 : 0.0;
        return clamp((d - uFog.y) / (uFog.z - uFog.y), 0.0, 1.0);
    }
    if (uFogMode == 2) return 1.0 - exp(-uFog.x * d);
    if (uFogMode == 3) { float e = uFog.x * d; return 1.0 - exp(-e * e); }
    return 0.0;
}
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vLocal = aPos;
    vec4 base = aColor * uTint;
    vec3 n = normalize(uNormalMat * aNormal);
    // The sky lights what faces up more than what faces sideways, so slopes and cliffs read even
    // with the sun behind the camera.
    vec3 light = uAmbient * (0.6 + 0.4 * max(n.y, 0.0)) + uSunColor * max(dot(n, -uSunDir), 0.0);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 l = uPointPos[i] - w.xyz;
        float d = max(length(l), 1e-4);
        float fade = clamp(1.0 - d / max(uPointRange[i], 1e-4), 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, l / d), 0.0) * fade * fade;
    }
    vColor = vec4(base.rgb * light * uExposure, base.a);
    vFog = fogAmount(length(w.xyz - uCameraPos));
    gl_Position = uViewProj * w;
}
)";

// The soft branch returns before the fog and takes uTint instead of the lit colour, so neither
// light nor fog changes a shadow. On the unit quad r reaches 1 at 0.5 from the centre; a pixel
// 0.3125 away has r = 0.625, midway through the smoothstep, and keeps half the alpha. Fog in the
// other branch shifts only the colour and leaves the alpha alone.
const char* const kLitFragment = R"(#version 330 core
in vec3 vLocal;
in vec4 vColor;
in float vFog;
uniform vec4 uTint;
uniform vec4 uFogColor;
uniform int uSoft;
out vec4 fragColor;
void main() {
    if (uSoft == 1) {
        // A shadow: its colour as it is, densest at the centre of its unit quad, gone at the rim.
        float r = length(vLocal.xz) * 2.0;
        fragColor = vec4(uTint.rgb, uTint.a * (1.0 - smoothstep(0.25, 1.0, r)));
        return;
    }
    fragColor = vec4(mix(vColor.rgb, uFogColor.rgb, vFog), vColor.a);
}
)";

// One triangle over the whole screen; each pixel's view ray picks its colour by elevation.
const char* const kSkyVertex = R"(#version 330 core
uniform vec3 uForward;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec2 uHalf;
out vec3 vRay;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vRay = uForward + p.x * uHalf.x * uRight + p.y * uHalf.y * uUp;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The ray is normalised per pixel because blending between corners does not keep its length, and y
// is then the sine of the elevation. The top colour is full from y = 0.45, about 27 degrees up,
// and the ground colour from about 9 degrees down. Both mixes start at uHorizon, so they meet
// without a seam.
const char* const kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    float y = normalize(vRay).y;
    vec3 c = y >= 0.0 ? mix(uHorizon, uTop, smoothstep(0.0, 0.45, y))
                      : mix(uHorizon, uGround, smoothstep(0.0, 0.15, -y));
    fragColor = vec4(c, 1.0);
}
)";

// Dividing by w shrinks points with distance in a perspective view; in an orthographic one w is 1
// and the size stays the same. The floor of 0.01 keeps the division finite at or behind the eye,
// and the clamp holds points between 1 and 64 pixels.
const char* const kPointVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aSize;
uniform mat4 uViewProj;
uniform float uPixelsPerUnit;
out vec4 vColor;
void main() {
    gl_Position = uViewProj * vec4(aPos, 1.0);
    gl_PointSize = clamp(aSize * uPixelsPerUnit / max(gl_Position.w, 0.01), 1.0, 64.0);
    vColor = aColor;
}
)";

// Cuts the square point to a disc: the coordinate (0.9, 0.9) maps to (0.8, 0.8), whose squared
// length 1.28 is over 1, so that pixel is dropped.
const char* const kPointFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec2 p = gl_PointCoord * 2.0 - 1.0;
    if (dot(p, p) > 1.0) discard;
    fragColor = vColor;
}
)";

// Positions are in whatever flat units uScreen maps to clip space.
const char* const kHudVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uScreen * vec4(aPos, 0.0, 1.0);
}
)";

// Text comes as white glyphs whose alpha is the coverage; the label's colour tints them.
const char* const kHudFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uTextured;
out vec4 fragColor;
void main() {
    fragColor = uTextured == 1 ? vColor * texture(uTexture, vUv) : vColor;
}
)";

}  // namespace pl::shaders
