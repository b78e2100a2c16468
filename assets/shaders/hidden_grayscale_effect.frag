// Turns the picture grey, by as much as _bwBlend says.

uniform sampler2D picture;
uniform float _bwBlend;

in vec2 texturePoint;
out vec4 result;

void main() {
    vec3 color = texture(picture, texturePoint).rgb;
    result = vec4(mix(color, vec3(dot(color, vec3(0.299, 0.587, 0.114))), _bwBlend), 1.0);
}
