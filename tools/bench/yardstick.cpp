/*
 * Times a fixed amount of drawing with a shader program and a cube mesh of its own. The
 * constructor prepares these once and needs a current GL context. RunFrame then binds and clears
 * the target, draws the cubes and the quads over them, and waits for the GPU. DrawCubes and
 * DrawQuads rely on the program and vertex array that RunFrame has bound, and each sets the depth
 * and blend state it needs.
 */
#include "tools/bench/yardstick.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/mesh/meshes.h"
#include "engine/render/pipeline/gpu_resources.h"
#include "tools/driver/frame_profile.h"

namespace Daub {
namespace {

const Vec2i CUBE_GRID{15, 20};
const Vec2i QUAD_GRID{10, 20};
constexpr float QUAD_PIXELS = 40;
constexpr int CUBE_VERTICES = 36;
// The cube's first face looks at the camera, and serves as the quad.
constexpr int QUAD_VERTICES = 6;

constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 transform;
out vec3 facing;
void main() {
    facing = normal;
    gl_Position = transform * vec4(position, 1.0);
})";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform vec4 color;
in vec3 facing;
out vec4 result;
void main() {
    result = vec4(color.rgb * (0.5 + 0.5 * max(dot(normalize(facing), vec3(0.3, 0.9, -0.3)), 0.0)), color.a);
})";

// Counts row by row, with the grid's middle at the origin: index 16 in the 15 by 20 grid is column
// 1, row 1, so (-6, -8.5).
Vec2 CellCenter(int index, Vec2i grid) {
    return Vec2(index % grid.x, index / grid.x) + 0.5F - Vec2(grid) * 0.5F;
}

}  // namespace

Yardstick::Yardstick() {
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, VERTEX_SHADER}, {GL_FRAGMENT_SHADER, FRAGMENT_SHADER}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program.Id(), shader);
        // GL keeps an attached shader until its program lets go of it, so this only gives up our
        // own hold.
        glDeleteShader(shader);
    }
    glLinkProgram(program.Id());
    transformLocation = glGetUniformLocation(program.Id(), "transform");
    colorLocation = glGetUniformLocation(program.Id(), "color");

    // Drawn without indices, so each of the 12 triangles needs three vertices of its own, 36 in
    // all. The upload below reads exactly that many.
    const Mesh cube = Meshes::Faceted(Meshes::Box());
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, CUBE_VERTICES * sizeof(MeshVertex), cube.vertices.data(), GL_STATIC_DRAW);
    SetFloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetFloatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
}

double Yardstick::RunFrame() {
    const double start = NowMs();
    target.Bind(BENCH_SIZE);
    glUseProgram(program.Id());
    glBindVertexArray(vertexArray.Id());
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    // glClear leaves the depth buffer alone while depth writes are off, so this has to come before
    // it.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawCubes();
    DrawQuads();
    target.Resolve();
    // Without this the clock would stop once the commands were handed over, not when they were
    // done.
    glFinish();
    return NowMs() - start;
}

void Yardstick::DrawCubes() const {
    const Vec2 size = BENCH_SIZE;
    const Mat4 camera = glm::perspectiveLH_NO(Radians(60), size.x / size.y, 0.3F, 100.0F) *
                        ComposeMatrix({0, 0, 25}, FromEuler({-78, 0, 0}), Vec3(1));
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUniform4f(colorLocation, 0.9F, 0.8F, 0.7F, 1);
    for (int i = 0; i < CUBE_GRID.x * CUBE_GRID.y; ++i) {
        const Vec2 cell = CellCenter(i, CUBE_GRID);
        const Mat4 transform = camera * ComposeMatrix({cell.x, 0, cell.y}, NO_ROTATION, Vec3(1));
        // One upload and one draw call for each cube. Batching them would change the unit that the
        // budgets are counted in.
        glUniformMatrix4fv(transformLocation, 1, GL_FALSE, &transform[0].x);
        glDrawArrays(GL_TRIANGLES, 0, CUBE_VERTICES);
    }
}

void Yardstick::DrawQuads() const {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUniform4f(colorLocation, 0.2F, 0.6F, 1, 0.5F);
    for (int i = 0; i < QUAD_GRID.x * QUAD_GRID.y; ++i) {
        // Placed straight in clip space, which is 2 wide: the first cell's centre is at (-0.9,
        // -0.95), and 2 * 40 / 540 makes a quad 40 pixels wide. Cells are 54 by 48 pixels, so
        // quads do not overlap.
        const Mat4 transform = ComposeMatrix({CellCenter(i, QUAD_GRID) * 2.0F / Vec2(QUAD_GRID), 0}, NO_ROTATION,
                                             {2 * QUAD_PIXELS / Vec2(BENCH_SIZE), 1});
        glUniformMatrix4fv(transformLocation, 1, GL_FALSE, &transform[0].x);
        glDrawArrays(GL_TRIANGLES, 0, QUAD_VERTICES);
    }
}

}  // namespace Daub
