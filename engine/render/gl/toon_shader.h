/*
 * Holds the GLSL for shading models in two tones. The vertex stage fetches its node's three matrix
 * rows from a texture, places the vertex, and works accent, rim, greyness, tint and flash into one
 * colour, with the light it receives in the fourth component. The fragment stage turns that light
 * into a step plus a slope and multiplies the colour by it. TEXTURED must be defined for both
 * stages or for neither, since it adds outputs to one that the other reads.
 */
#pragma once

#include <string_view>

// The node texture holds 256 nodes to a row, three texels each: node 300 starts at x 132 in row 1.
// The shade's edge runs from light 0.26 to about 0.34. At light 0.8, shade, step and slope add up
// to 1 in each channel (red: 0.65 + 0.206 + 0.144), so glow and flash blend towards NeutralLight
// to show a colour unchanged.
inline namespace engine {

/// Everything that can be is worked out for each vertex; only the edge of the shade needs pixels.
inline constexpr std::string_view ToonVertexShader = R"(
layout(location = 0) in vec4 positionAndNode;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 colorAndTeam;
layout(location = 3) in vec2 vertexUv;
layout(location = 4) in vec4 accentAndFirstNode;
layout(location = 5) in vec4 tint;
layout(location = 6) in vec4 offsetGreyAndFlash;

uniform highp sampler2D nodes;
uniform mat4 worldToClip;
uniform vec3 eye;
uniform vec3 toLight;

out vec4 colorAndLight;
#ifdef TEXTURED
out vec2 uv;
flat out vec2 greyAndAlpha;
#endif

const vec3 Rim = vec3(0.58, 0.55, 0.66);
const float NeutralLight = 0.8;

void main() {
    int node = int(accentAndFirstNode.w + positionAndNode.w);
    ivec2 at = ivec2((node & 255) * 3, node >> 8);
    mat3x4 rows = mat3x4(texelFetch(nodes, at, 0), texelFetch(nodes, at + ivec2(1, 0), 0),
                         texelFetch(nodes, at + ivec2(2, 0), 0));
    vec3 position = vec4(positionAndNode.xyz, 1.0) * rows;
    vec3 normal = normalize(vec4(normalAndGlow.xyz, 0.0) * rows);
    gl_Position = worldToClip * vec4(position, 1.0);

    float glow = normalAndGlow.w;
    float flash = offsetGreyAndFlash.w;
    // An inky rim parts the figures of a crowd. Level ground has none, however low the camera.
    float facing = dot(normal, normalize(eye - position)) + smoothstep(0.9, 1.0, normal.y) + glow;
    vec3 color = colorAndTeam.rgb * mix(vec3(1.0), accentAndFirstNode.rgb, colorAndTeam.a);
    color *= mix(Rim, vec3(1.0), clamp((facing - 0.15) * 4.0, 0.0, 1.0));
    color = mix(color, vec3(dot(color, vec3(0.3, 0.59, 0.11))), offsetGreyAndFlash.z) * tint.rgb;
    colorAndLight = vec4(mix(color, vec3(1.0), flash),
                         mix(dot(normal, toLight), NeutralLight, max(glow, flash)));
#ifdef TEXTURED
    uv = vertexUv + offsetGreyAndFlash.xy;
    greyAndAlpha = vec2(offsetGreyAndFlash.z, tint.a);
#endif
})";

/// A crisp step from cool shade to warm light, over a gentle slope that keeps facets apart. Level
/// ground under the usual sun shows exactly the colour it was painted in.
inline constexpr std::string_view ToonFragmentShader = R"(
in vec4 colorAndLight;
#ifdef TEXTURED
uniform sampler2D picture;
in vec2 uv;
flat in vec2 greyAndAlpha;
#endif
out vec4 result;

const vec3 Shade = vec3(0.65, 0.67, 0.82);
const vec3 Step = vec3(0.206, 0.194, 0.084);
const vec3 Slope = vec3(0.18, 0.17, 0.12);

void main() {
    float light = colorAndLight.w;
    float lit = clamp((light - 0.26) * 12.0, 0.0, 1.0);
    result = vec4(colorAndLight.rgb * (Shade + Step * lit + Slope * light), 1.0);
#ifdef TEXTURED
    vec4 texel = texture(picture, uv);
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), greyAndAlpha.x);
    result *= texel * greyAndAlpha.y;
#endif
})";

}  // namespace engine
