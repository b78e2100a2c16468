// Colours are premultiplied by alpha throughout.

uniform sampler2D picture;
uniform vec3 emission;
uniform vec3 highlightDirection;
// Gloss, shininess and rim.
uniform vec3 shine;
uniform vec3 fogColor;

centroid in vec4 shade;
#ifdef TEXTURED
in vec2 texturePoint;
#endif
#ifdef SHINY
centroid in vec3 worldNormal;
in vec3 toEye;
#endif
#ifdef FOGGED
in float fogAmount;
#endif

out vec4 result;

void main() {
    vec4 color = shade;
#ifdef TEXTURED
    color *= texture(picture, texturePoint);
#endif
    vec3 glow = emission;
#ifdef SHINY
    vec3 facing = normalize(worldNormal);
    vec3 view = normalize(toEye);
    float headOn = dot(facing, view);
    float mirrored = 2.0 * headOn * dot(facing, highlightDirection) - dot(view, highlightDirection);
    // Close to a power of `mirrored`, at a fraction of its cost.
    float highlight = max(1.0 - (1.0 - mirrored) * shine.y * 0.25, 0.0);
    highlight *= highlight;
    float edge = 1.0 - abs(headOn);
    glow += shine.x * highlight * highlight + shine.z * edge * edge * edge;
#endif
    color.rgb += glow * color.a;
#ifdef FOGGED
    color.rgb = mix(color.rgb, fogColor * color.a, clamp(fogAmount, 0.0, 1.0));
#endif
    result = color;
}
