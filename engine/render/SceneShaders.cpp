/*
 * Holds the GLSL text of four vertex and fragment pairs: lit surfaces, depth alone, coloured lines
 * and the sky. In the lit pair the vertex stage places an instance and hands on its paint values,
 * then the fragment stage applies pattern, sunlight, shadow and fog in that order. The depth pair
 * reads position and instance matrix from the same attribute locations as the lit pair, so one
 * vertex layout can feed both. Each pair's out and in names must agree, or the program fails to
 * link.
 */
#include "engine/render/SceneShaders.h"

namespace engine::shaders {

// A mat4 attribute takes four locations, so iWorld fills 3 to 6 and iColor has to start at 7. The
// three iNormal vectors are the columns of the normal matrix, which spares the shader an inverse
// per vertex. iUv scales the texture coordinates by xy, then shifts them by zw. The pattern number
// travels as a float in iEmission.w; adding 0.5 before the cast rounds it, so 1.999 becomes 2 and
// not 1.
const std::string_view kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iWorld;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
layout(location = 9) in vec4 iUv;
layout(location = 10) in vec3 iNormal0;
layout(location = 11) in vec3 iNormal1;
layout(location = 12) in vec3 iNormal2;

uniform mat4 uViewProj;
uniform mat4 uLightViewProj;

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
// An instance's own values, the same at its every vertex: flat, so the software
// renderer neither sets them up for interpolation nor interpolates them per pixel.
flat out vec4 vColor;
flat out vec3 vEmission;
flat out int vPattern;
out vec4 vLightPos;

void main() {
    vec4 world = iWorld * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vUv = aUv * iUv.xy + iUv.zw;
    vColor = iColor;
    vEmission = iEmission.rgb;
    vPattern = int(iEmission.w + 0.5);
    vLightPos = uLightViewProj * world;
    gl_Position = uViewProj * world;
}
)";

// Stripes at v = 0.75 with a pixel width of 0.5 give (0.5 - 0) / 0.5 = 1, fully light; at width 1
// the result is 0.5 wherever the pixel lies. Points outside the shadow map count as lit. The depth
// bias grows from 0.0015 facing the sun to 0.0045 edge on, which keeps surfaces from shadowing
// themselves. Shadow dims only the sun's share: strength 0.6 leaves 0.4 of it in full shade.
// Emission is added after lighting, so shade does not touch it but fog does. Back faces turn their
// normal round to be lit from the side seen.
const std::string_view kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vEmission;
flat in int vPattern;
in vec4 vLightPos;

uniform vec3 uEye;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uFogStart;
uniform float uFogEnd;
uniform sampler2DShadow uShadowMap;
uniform int uShadowMode;
uniform float uShadowStrength;
uniform float uShadowTexel;

out vec4 fragColor;

float band(float x, float lo, float hi) { return step(lo, x) * (1.0 - step(hi, x)); }

// The light half of stripes of period 1 (light on the upper half of each), averaged
// over what the pixel covers: far or steeply seen stripes fade to their mean instead of
// beating against the pixel grid (moire). The integral of the wave from 0 to x is
// floor(x) / 2 + max(fract(x) - 1/2, 0).
float stripeIntegral(float x) { return floor(x) * 0.5 + max(fract(x) - 0.5, 0.0); }
float filteredStripes(float v) {
    float w = max(fwidth(v), 1e-4);
    return (stripeIntegral(v + 0.5 * w) - stripeIntegral(v - 0.5 * w)) / w;
}

// Markings drawn over the base colour, so no image files are needed.
vec3 patterned(vec3 base, vec2 uv) {
    vec2 cell = fract(uv);
    if (vPattern == 1) {  // arrows pointing along +v
        float chevron = fract(uv.y - abs(cell.x - 0.5) * 0.8);
        float inside = band(cell.x, 0.12, 0.88);
        return mix(base * 0.25, base, step(0.55, chevron) * inside);
    } else if (vPattern == 2) {  // stripes across v
        return base * mix(0.55, 1.0, filteredStripes(uv.y));
    } else if (vPattern == 3) {  // checker
        float c = mod(floor(uv.x) + floor(uv.y), 2.0);
        return base * mix(0.7, 1.0, c);
    } else if (vPattern == 4) {  // windows in a facade
        float pane = band(cell.x, 0.18, 0.82) * band(cell.y, 0.22, 0.78);
        return mix(base, vec3(0.18, 0.25, 0.34), pane);
    } else if (vPattern == 5) {  // bricks
        vec2 b = vec2(uv.x + 0.5 * step(0.5, fract(uv.y * 0.5)), uv.y);
        float mortar = max(1.0 - band(fract(b.x), 0.04, 1.0), 1.0 - band(fract(b.y), 0.08, 1.0));
        return mix(base, vec3(0.75), mortar * 0.8);
    } else if (vPattern == 6) {  // road: dashed centre line, solid edges
        float centre = band(cell.x, 0.485, 0.515) * step(0.5, fract(uv.y * 2.0));
        float edges = 1.0 - band(cell.x, 0.03, 0.97);
        vec3 c = mix(base, vec3(0.95, 0.8, 0.2), centre);
        return mix(c, vec3(0.9), edges);
    }
    return base;
}

float sunShadow(vec3 n) {
    if (uShadowMode == 0) return 1.0;
    vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - max(dot(n, -uSunDir), 0.0);
    p.z -= 0.0015 + 0.003 * slope;
    float lit;
    if (uShadowMode == 1) {
        lit = texture(uShadowMap, p);
    } else {
        // Four filtered taps half a texel out: each already blends four depth tests.
        lit = 0.25 * (texture(uShadowMap, p + vec3(-0.5, -0.5, 0) * uShadowTexel) +
                      texture(uShadowMap, p + vec3(0.5, -0.5, 0) * uShadowTexel) +
                      texture(uShadowMap, p + vec3(-0.5, 0.5, 0) * uShadowTexel) +
                      texture(uShadowMap, p + vec3(0.5, 0.5, 0) * uShadowTexel));
    }
    return mix(1.0, lit, uShadowStrength);
}

float fogVisibility(float d) {
    if (uFogMode == 1) return clamp((uFogEnd - d) / max(uFogEnd - uFogStart, 0.0001), 0.0, 1.0);
    if (uFogMode == 2) return clamp(exp(-uFogDensity * d), 0.0, 1.0);
    if (uFogMode == 3) { float k = uFogDensity * d; return clamp(exp(-k * k), 0.0, 1.0); }
    return 1.0;
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 base = patterned(vColor.rgb, vUv);
    float diffuse = max(dot(n, -uSunDir), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 lit = base * (ambient + uSunColor * diffuse * sunShadow(n)) + vEmission;
    float visibility = fogVisibility(length(vWorld - uEye));
    fragColor = vec4(mix(uFogColor, lit, visibility), vColor.a);
}
)";

// Locations 0 and 3 must stay equal to those in kLitVertex; the other attributes are left out
// because depth needs only the position.
const std::string_view kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 3) in mat4 iWorld;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * iWorld * vec4(aPos, 1.0); }
)";

// The empty main is enough: the rasteriser supplies the depth by itself, and no colour output is
// declared.
const std::string_view kDepthFragment = R"(#version 330 core
void main() {}
)";

// Line points arrive in world space already, so there is no instance matrix, and the position
// passes on unchanged for the fog distance.
const std::string_view kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vColor = aColor;
    vWorld = aPos;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Lines are unlit but fade by the same fog formulas as kLitFragment; change both together or lines
// will stand out from the surfaces beside them. With density 0.01 at distance 50, mode 2 keeps
// about 0.78 * 0.78 = 0.61 of the colour and mode 3 about 0.78. Fog leaves alpha alone.
const std::string_view kLineFragment = R"(#version 330 core
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uEye;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uFogStart;
uniform float uFogEnd;
out vec4 fragColor;
void main() {
    float d = length(vWorld - uEye);
    float v = 1.0;
    if (uFogMode == 1) v = clamp((uFogEnd - d) / max(uFogEnd - uFogStart, 0.0001), 0.0, 1.0);
    else if (uFogMode == 2) v = clamp(exp(-uFogDensity * d), 0.0, 1.0);
    else if (uFogMode == 3) { float k = uFogDensity * d; v = clamp(exp(-k * k), 0.0, 1.0); }
    fragColor = vec4(mix(uFogColor, vColor.rgb, v), vColor.a);
}
)";

// A full-screen triangle whose colour runs from the horizon to the zenith by the
// direction each pixel looks in.
const std::string_view kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel at the near and far planes and takes the difference as the view direction;
// each point needs its own divide by w before subtracting. Testing dir.y first keeps pow away from
// negative bases, where GLSL leaves it undefined. Below the horizon the ground colour is reached
// in full at dir.y = -0.25.
const std::string_view kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec4 a = uInverseViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    vec3 c = dir.y >= 0.0 ? mix(uHorizon, uZenith, pow(dir.y, 0.6)) : mix(uHorizon, uGround, min(-dir.y * 4.0, 1.0));
    fragColor = vec4(c, 1.0);
}
)";

}  // namespace engine::shaders
