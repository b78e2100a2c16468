/*
 * Turns batches into GL calls. A draw sets the mode, picks a shader by feature bits, binds
 * textures through the resources, which may upload them on the way, and counts itself. DrawMeshes
 * cuts its instances out of the span given to UseInstances, which therefore comes first and must
 * outlive the draws. Two flags remember which half of the depth range is untouched: clearing sets
 * them, SetMode takes them back, and ClearDepth uses them to skip work.
 */
#include "engine/render/pipeline/painter.h"

#include <GLES3/gl3.h>

#include "engine/core/display.h"

namespace Daub {
namespace {

// Locations 0 to 3 are taken by the mesh's position, normal, uv and colour.
constexpr unsigned FIRST_INSTANCE_ATTRIBUTE = 4;
// Three matrix rows and the tint make 4, so instances use locations 4 to 7. A new MeshInstance
// field has to keep the struct a plain sequence of four floats each.
constexpr unsigned INSTANCE_ATTRIBUTE_COUNT = sizeof(MeshInstance) / sizeof(Vec4);

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

template <class T>
void Stream(GLenum target, const GlObject& buffer, std::span<const T> data) {
    glBindBuffer(target, buffer.Id());
    // Replacing the whole store lets the driver hand out fresh memory while earlier calls still
    // read the old contents.
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

}  // namespace

TriangleBatch TriangleBatch::Of(const Texture* texture, uint32_t firstIndex, uint32_t indexCount) {
    // A single-channel texture is taken as a distance field, other formats as a picture. Without a
    // texture both slots stay null and the batch is plain colour.
    const bool isField = texture && texture->format == Texture::Format::SINGLE_CHANNEL;
    return {isField ? nullptr : texture, isField ? texture : nullptr, firstIndex, indexCount};
}

bool TriangleBatch::TryAppend(const TriangleBatch& next) {
    const auto agree = [](const Texture* a, const Texture* b) { return !a || !b || a == b; };
    // A batch with first 0 and count 6 accepts only one that starts at 6. An empty texture slot
    // agrees with any texture and takes it over below; a refusal leaves the batch unchanged.
    if (next.first != first + count || !agree(picture, next.picture) || !agree(field, next.field)) return false;
    if (next.picture) picture = next.picture;
    if (next.field) field = next.field;
    count += next.count;
    return true;
}

void TriangleBuffer::Bind() const {
    glBindVertexArray(vertexArray.Id());
}

void TriangleBuffer::Upload(std::span<const TriangleVertex> vertices, std::span<const uint32_t> indices) const {
    // The index buffer binding and the attributes are stored in the vertex array, so it is bound
    // before them.
    Bind();
    Stream(GL_ARRAY_BUFFER, vertexBuffer, vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices);
    SetFloatAttribute(0, 3, sizeof(TriangleVertex), offsetof(TriangleVertex, position));
    SetFloatAttribute(1, 2, sizeof(TriangleVertex), offsetof(TriangleVertex, uv));
    SetFloatAttribute(2, 4, sizeof(TriangleVertex), offsetof(TriangleVertex, color));
    SetFloatAttribute(3, 3, sizeof(TriangleVertex), offsetof(TriangleVertex, parameters));
}

void Painter::BeginFrame() {
    // Only the count starts over with a frame. The states in `statesUsed` go on collecting.
    drawCalls = 0;
    glDisable(GL_DITHER);
    // Equal depth passes too, so a mesh can be painted over the depth that it has itself laid down
    // before.
    glDepthFunc(GL_LEQUAL);
}

void Painter::Clear(Color color) {
    // glClear obeys the scissor and the write masks, so the clip goes first and SOLID opens the
    // masks for colour and depth. SetMode also marks the current half as used, which is why the
    // flags are set after the clear.
    RemoveClip();
    SetMode(Mode::SOLID);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    nearIsClear = farIsClear = true;
}

void Painter::UseDepth(DepthHalf half) {
    depthHalf = half;
    // The near half maps to 0 to 0.5, the far half to 0.5 to 1.
    const float start = half == DepthHalf::NEAR ? 0 : 0.5F;
    glDepthRangef(start, start + 0.5F);
}

void Painter::ClearDepth() {
    // Depth left in the near half would hide what is drawn in the far half, so the far half needs
    // both clear. Leftovers in the far half do not hinder the near one, whose values are no
    // greater.
    if (nearIsClear && (farIsClear || depthHalf == DepthHalf::NEAR)) return;
    RemoveClip();
    glDepthMask(GL_TRUE);
    // A clear is not limited by the depth range, so both halves are clear afterwards.
    glClear(GL_DEPTH_BUFFER_BIT);
    nearIsClear = farIsClear = true;
}

void Painter::SetClip(const Rect& clip) {
    const Vec2 picture = Display::Current().size;
    const Vec2i min = glm::round(glm::clamp(clip.min, Vec2(0), picture));
    // Both edges are rounded before subtracting, so clips that share an edge neither overlap nor
    // leave a gap: 10.4 to 20.6 becomes 10 to 21, a width of 11. A clip outside the picture gets
    // size 0, as GL refuses negative sizes.
    const Vec2i size = glm::max(Vec2i(glm::round(glm::clamp(clip.Max(), Vec2(0), picture))) - min, 0);
    // Comparing the size is enough: after the clamping, only a clip that starts at the origin can
    // be as large as the picture.
    Switch(GL_SCISSOR_TEST, size != Vec2i(picture));
    glScissor(min.x, min.y, size.x, size.y);
}

void Painter::RemoveClip() {
    glDisable(GL_SCISSOR_TEST);
}

void Painter::SetMode(Mode mode) {
    const bool writesDepth = mode == Mode::SOLID || mode == Mode::DEPTH_ONLY;
    const bool writesColor = mode != Mode::DEPTH_ONLY;
    // With the depth test off GL writes no depth either, so these two modes leave the buffer as it
    // is.
    Switch(GL_DEPTH_TEST, mode != Mode::ON_TOP && mode != Mode::COVERING);
    Switch(GL_BLEND, !writesDepth && mode != Mode::COVERING);
    // Colours come premultiplied by alpha, hence the source factor of one. It is set each time
    // because an additive batch may have changed it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(writesDepth);
    glColorMask(writesColor, writesColor, writesColor, writesColor);
    // The half counts as used before anything is drawn, which at worst costs one clear too many.
    if (writesDepth) (depthHalf == DepthHalf::NEAR ? nearIsClear : farIsClear) = false;
}

unsigned Painter::UseMaterial(const View& view, const Material& material) {
    const float gloss = view.highlights ? material.gloss : 0;
    // Rim light alone also needs the shiny shader, even in a view without highlights, where gloss
    // is 0.
    const bool shiny = material.lit && (gloss > 0 || material.rim > 0);
    const bool fogged = view.fog && material.fogged;
    const unsigned features =
        (material.texture ? Shader::TEXTURED : 0) | (shiny ? Shader::SHINY : 0) | (fogged ? Shader::FOGGED : 0);
    const Shader& shader = shaders.ForMesh(features);
    shader.Use();
    glUniformMatrix4fv(shader.Location(Shader::VIEW_PROJECTION), 1, GL_FALSE, &view.viewProjection[0].x);
    // The whole struct goes up as one array of vectors that starts at `skyDirection`. It must keep
    // that field first and hold nothing but tightly packed groups of three floats.
    glUniform3fv(shader.Location(Shader::LIGHTING), sizeof(View::Lighting) / sizeof(Vec3),
                 &view.lighting.skyDirection.x);
    glUniform2f(shader.Location(Shader::SURFACE), material.lit ? 1 : 0, material.blend == Blend::OPAQUE ? 1 : 0);
    glUniform3fv(shader.Location(Shader::EMISSION), 1, &material.emission.r);
    if (material.texture) {
        resources.Bind(*material.texture, Shader::PICTURE_UNIT);
        const Vec4 transform{material.textureScale, material.textureOffset};
        glUniform4fv(shader.Location(Shader::TEXTURE_TRANSFORM), 1, &transform.x);
    }
    if (shiny) {
        glUniform4fv(shader.Location(Shader::EYE), 1, &view.eye.x);
        glUniform3fv(shader.Location(Shader::HIGHLIGHT_DIRECTION), 1, &view.lighting.suns[0].direction.x);
        glUniform3f(shader.Location(Shader::SHINE), gloss, material.shininess, material.rim);
    }
    if (fogged) {
        // Turns the range into a factor and an offset: fog from 20 to 60 gives 0.025 and -0.5,
        // which maps 20 to 0 and 60 to 1.
        const float slope = 1 / (view.fog->fogEnd - view.fog->fogStart);
        glUniform2f(shader.Location(Shader::FOG_RAMP), slope, -view.fog->fogStart * slope);
        // Additive colour is added to a background that has its own fog, so it fades to black; the
        // fog's colour would be added a second time.
        const Color color = material.blend == Blend::ADDITIVE ? Colors::BLACK : view.fog->fogColor;
        glUniform3fv(shader.Location(Shader::FOG_COLOR), 1, &color.r);
    }
    return features;
}

void Painter::Note(const DrawState& state) {
    // Keeps one entry for each distinct state, however often it is drawn in.
    if (std::ranges::find(statesUsed, state) == statesUsed.end()) statesUsed.push_back(state);
}

void Painter::DrawMeshes(const View& view, const MeshBatch& batch, Mode mode) {
    SetMode(mode);
    const bool additive = batch.material->blend == Blend::ADDITIVE;
    // Has to follow SetMode, which sets the ordinary blend function.
    if (additive) glBlendFunc(GL_ONE, GL_ONE);
    // Depth needs neither texture nor highlights.
    const Material& material = mode == Mode::DEPTH_ONLY ? plainMaterial : *batch.material;
    // UseMaterial does more than answer the features: it makes the shader current and sets its
    // uniforms and texture for the call below.
    Note({.program = DrawState::Program::MESH,
          .features = UseMaterial(view, material),
          .mode = mode,
          .additive = additive,
          .plainTarget = target.IsPlain(),
          .picture = TextureKind::Of(material.texture.get())});
    // Culling follows the batch's own material even when only depth is drawn, so that depth covers
    // the same faces as the colour.
    Switch(GL_CULL_FACE, !batch.material->doubleSided);
    // Front faces are wound clockwise. Mirroring reverses the winding, and without the switch the
    // wrong side would be culled.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);

    // The instance attributes set below are recorded in this mesh's vertex array, so it has to be
    // bound by then.
    glBindVertexArray(batch.mesh->vertexArray.Id());
    // Each batch's own, from the start of the buffer: a software driver compiles its vertex code anew for every other
    // place in a buffer that an attribute starts at.
    Stream(GL_ARRAY_BUFFER, instanceBuffer, instances.subspan(batch.first, batch.count));
    for (unsigned i = 0; i < INSTANCE_ATTRIBUTE_COUNT; ++i) {
        SetFloatAttribute(FIRST_INSTANCE_ATTRIBUTE + i, 4, sizeof(MeshInstance), i * sizeof(Vec4));
        // A divisor of 1 moves the attribute on once for each instance instead of once for each
        // vertex.
        glVertexAttribDivisor(FIRST_INSTANCE_ATTRIBUTE + i, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.count));
    ++drawCalls;
}

void Painter::DrawTriangles(const Mat4& viewProjection, const TriangleBuffer& buffer, const TriangleBatch& batch,
                            Mode mode) {
    SetMode(mode);
    glDisable(GL_CULL_FACE);
    const unsigned features = (batch.picture ? Shader::TEXTURED : 0) | (batch.field ? Shader::DISTANCE_FIELD : 0);
    const Shader& shader = shaders.ForTriangles(features);
    shader.Use();
    Note({.program = DrawState::Program::FLAT,
          .features = features,
          .mode = mode,
          .plainTarget = target.IsPlain(),
          .picture = TextureKind::Of(batch.picture),
          .field = TextureKind::Of(batch.field)});
    glUniformMatrix4fv(shader.Location(Shader::VIEW_PROJECTION), 1, GL_FALSE, &viewProjection[0].x);
    // Picture and field have units of their own, so one call can sample both.
    if (batch.picture) resources.Bind(*batch.picture, Shader::PICTURE_UNIT);
    if (batch.field) resources.Bind(*batch.field, Shader::FIELD_UNIT);
    buffer.Bind();
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset as a pointer.
    const auto* offset = reinterpret_cast<void*>(batch.first * sizeof(uint32_t));
    // `first` counts indices while GL wants bytes: 6 becomes an offset of 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT, offset);
    ++drawCalls;
}

void Painter::DrawScreenPass(const ScreenPass& pass, unsigned picture) {
    // Looked up before any state is touched, so a pass without a shader leaves clip and mode as
    // they were.
    const Shader* shader = shaders.ForScreenPass(pass.shader);
    if (!shader) return;
    RemoveClip();
    SetMode(Mode::COVERING);
    glDisable(GL_CULL_FACE);
    shader->Use();
    // glUniform1f acts on the program in use, so this has to come after Use.
    for (const auto& [name, value] : pass.floats) glUniform1f(shader->Location(name), value);
    glActiveTexture(GL_TEXTURE0 + Shader::PICTURE_UNIT);
    glBindTexture(GL_TEXTURE_2D, picture);
    // No attributes feed the three vertices, so the vertex shader has to work out their positions
    // from the vertex index.
    glBindVertexArray(emptyVertexArray.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
}

void Painter::Submit() {
    glFlush();
}

void Painter::WarmUp(const std::string& shader) {
    if (shader == "mesh") {
        constexpr unsigned ALL_FEATURES = Shader::TEXTURED | Shader::SHINY | Shader::FOGGED;
        // No combination of these bits is a greater number than all of them together, so the loop
        // reaches each one, including none.
        for (unsigned features = 0; features <= ALL_FEATURES; ++features) shaders.ForMesh(features);
    } else if (shader == "flat") {
        // Makes four shaders: plain colour, picture, field, and both together.
        for (const unsigned picture : {0U, +Shader::TEXTURED}) {
            shaders.ForTriangles(picture);
            shaders.ForTriangles(picture | Shader::DISTANCE_FIELD);
        }
    } else {
        // Any other name is taken for that of a screen pass.
        shaders.ForScreenPass(shader);
    }
}

}  // namespace Daub
