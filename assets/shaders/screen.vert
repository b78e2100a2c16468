// One triangle that covers the picture, for full-screen passes.

out vec2 texturePoint;

void main() {
    texturePoint = vec2(gl_VertexID & 2, (gl_VertexID << 1) & 2);
    gl_Position = vec4(texturePoint * 2.0 - 1.0, 0.0, 1.0);
}
