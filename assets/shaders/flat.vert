// Unlit triangles: the UI, sprites, particles, lines and text. Variants: TEXTURED, DISTANCE_FIELD.

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
// The mode, and a distance field's edge and softness.
layout(location = 3) in vec3 parameters;

uniform mat4 viewProjection;

out vec4 shade;
#if defined(TEXTURED) || defined(DISTANCE_FIELD)
out vec2 texturePoint;
flat out vec3 style;
#endif

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    shade = color;
#if defined(TEXTURED) || defined(DISTANCE_FIELD)
    texturePoint = uv;
    style = parameters;
#endif
}
