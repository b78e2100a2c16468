// Colours are premultiplied by alpha; one with no alpha adds its light.

uniform sampler2D picture;
uniform sampler2D field;

in vec4 shade;
#if defined(TEXTURED) || defined(DISTANCE_FIELD)
in vec2 texturePoint;
flat in vec3 style;
#endif

out vec4 result;

const float MODE_GREY_TEXTURE = 1.0;
const float MODE_DISTANCE_FIELD = 2.0;
const vec3 LUMA = vec3(0.299, 0.587, 0.114);
// Prefers the sharper of two mipmaps.
const float MIPMAP_BIAS = -0.4;

void main() {
    vec4 color = shade;
#ifdef TEXTURED
    vec4 texel = texture(picture, texturePoint, MIPMAP_BIAS);
    if (style.x < MODE_DISTANCE_FIELD) color *= texel;
    if (style.x == MODE_GREY_TEXTURE) color.rgb = vec3(dot(color.rgb, LUMA));
#endif
#ifdef DISTANCE_FIELD
    float value = texture(field, texturePoint).r;
    float fade = max(style.z, length(vec2(dFdx(value), dFdy(value))));
    if (style.x == MODE_DISTANCE_FIELD) color *= clamp((value - style.y) / max(fade, 1e-4) + 0.5, 0.0, 1.0);
#endif
    result = color;
}
