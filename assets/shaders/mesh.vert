// Instanced meshes. Diffuse light is worked out for each vertex; only highlights and rims cost anything per pixel.
// Variants: TEXTURED, SHINY, FOGGED.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;

uniform mat4 viewProjection;
// A point, or with w = 0 the direction towards the viewer.
uniform vec4 eye;
uniform vec3 lighting[7];
uniform vec4 textureTransform;
// Scale and offset from depth to the amount of fog.
uniform vec2 fogRamp;
// Whether it is lit, and whether it is opaque.
uniform vec2 surface;

#define SKY_DIRECTION lighting[0]
#define SKY_COLOR lighting[1]
#define GROUND_COLOR lighting[2]
#define LIGHT_DIRECTION(i) lighting[3 + 2 * i]
#define LIGHT_COLOR(i) lighting[4 + 2 * i]

// Lets light reach a little past the terminator, which keeps round shapes soft.
const float WRAP = 0.2;
const float SHADOW_LIFT = 0.35;
const float SHADOW_RICHNESS = 1.8;

// A faded body is drawn by two variants, whose depths must agree.
invariant gl_Position;
// Centroid sampling keeps the thin triangles along an outline from sparkling.
centroid out vec4 shade;
#ifdef TEXTURED
out vec2 texturePoint;
#endif
#ifdef SHINY
centroid out vec3 worldNormal;
out vec3 toEye;
#endif
#ifdef FOGGED
out float fogAmount;
#endif

float Diffuse(vec3 facing, vec3 toLight) {
    return max(dot(facing, toLight) + WRAP, 0.0) / (1.0 + WRAP);
}

// A colour that is only darkened turns muddy, so in shadow it grows richer and keeps more of its brightness.
vec3 Shaded(vec3 base, vec3 light) {
    vec3 hue = base / max(max(base.r, base.g), max(base.b, 1e-4));
    float saturation = 1.0 - min(hue.r, min(hue.g, hue.b));
    float shadow = clamp(1.0 - light.g, 0.0, 1.0);
    return base * (light + SHADOW_LIFT * shadow * saturation) * mix(vec3(1.0), hue, min(SHADOW_RICHNESS * shadow, 1.0));
}

void main() {
    vec3 world = vec4(position, 1.0) * rows;
    gl_Position = viewProjection * vec4(world, 1.0);

    // The cofactor matrix keeps normals upright under uneven scale; the determinant's sign undoes a mirroring.
    mat3 cofactors = mat3(cross(rows[1].xyz, rows[2].xyz), cross(rows[2].xyz, rows[0].xyz),
                          cross(rows[0].xyz, rows[1].xyz));
    vec3 facing = normal * cofactors * (dot(rows[0].xyz, cofactors[0]) < 0.0 ? -1.0 : 1.0);
    facing *= inversesqrt(max(dot(facing, facing), 1e-30));

    vec3 light = mix(GROUND_COLOR, SKY_COLOR, dot(facing, SKY_DIRECTION) * 0.5 + 0.5) +
                 LIGHT_COLOR(0) * Diffuse(facing, LIGHT_DIRECTION(0)) +
                 LIGHT_COLOR(1) * Diffuse(facing, LIGHT_DIRECTION(1));
    float alpha = max(color.a, surface.y) * tint.a;
    shade = vec4(Shaded(color.rgb * tint.rgb, mix(vec3(1.0), light, surface.x)), 1.0) * alpha;

#ifdef TEXTURED
    texturePoint = uv * textureTransform.xy + textureTransform.zw;
#endif
#ifdef SHINY
    worldNormal = facing;
    toEye = eye.xyz - world * eye.w;
#endif
#ifdef FOGGED
    fogAmount = gl_Position.w * fogRamp.x + fogRamp.y;
#endif
}
