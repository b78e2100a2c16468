/*
 * Issues one tiny draw call for each state it is given, with textures and a material made to bring
 * that state about. The constructor prepares a triangle whose corners coincide; Perform first
 * chooses the target's picture and then sends the triangle through the painter, as flat triangles
 * or as a mesh with one instance. Sample textures are made once for each kind and kept for later
 * states.
 */
#include "engine/render/pipeline/draw_rehearsal.h"

#include <array>

#include <GLES3/gl3.h>

namespace Daub {
namespace {

// Mipmaps need a level below the first.
constexpr int POWER_OF_TWO_SIDE = 2;
constexpr int OTHER_SIDE = 3;

}  // namespace

DrawRehearsal::DrawRehearsal(Painter& contextPainter, GpuResources& contextResources, RenderTarget& paintersTarget)
    : painter(contextPainter), resources(contextResources), target(paintersTarget) {
    // One corner thrice: the triangle covers no pixel.
    const std::array<TriangleVertex, 3> corners{};
    const std::array<uint32_t, 3> indices{0, 1, 2};
    triangles.Upload(corners, indices);
    point.vertices.resize(3);
    point.indices = {0, 1, 2};
    fog.fog = true;
}

std::shared_ptr<const Texture> DrawRehearsal::SampleOf(const TextureKind& kind) {
    if (!kind.present) return nullptr;
    const auto known = std::ranges::find(samples, kind, &decltype(samples)::value_type::first);
    if (known != samples.end()) return known->second;

    auto sample = std::make_shared<Texture>();
    // A width that is a power of two with a height that is not gives 2 by 3, thus 6 pixels and,
    // with four channels, 24 values.
    sample->size = {kind.powerOfTwoWidth ? POWER_OF_TWO_SIDE : OTHER_SIDE,
                    kind.powerOfTwoHeight ? POWER_OF_TWO_SIDE : OTHER_SIDE};
    sample->format = kind.singleChannel ? Texture::Format::SINGLE_CHANNEL : Texture::Format::RGBA;
    sample->pixels.resize(static_cast<size_t>(sample->size.x) * sample->size.y * (kind.singleChannel ? 1 : 4));
    sample->mipmaps = kind.mipmaps;
    sample->repeat = kind.repeat;
    samples.emplace_back(kind, sample);
    return sample;
}

void DrawRehearsal::Perform(const DrawState& state) {
    if (state.plainTarget) {
        target.GoOnPlain();
    } else {
        target.Bind(target.Size());
    }
    if (state.program == DrawState::Program::FLAT) {
        // The batch holds bare pointers, which stay valid because samples keeps the textures.
        const TriangleBatch batch{SampleOf(state.picture).get(), SampleOf(state.field).get(), 0, 3};
        painter.DrawTriangles(Mat4(1), triangles, batch, state.mode);
        return;
    }
    Material material;
    material.texture = SampleOf(state.picture);
    // The feature bits are not passed on as such: texture, gloss and fog are set up here so that
    // the draw call needs those features.
    material.gloss = (state.features & Shader::SHINY) != 0 ? 1 : 0;
    material.fogged = (state.features & Shader::FOGGED) != 0;
    material.blend = state.additive ? Blend::ADDITIVE : Blend::TRANSPARENT;
    View view;
    view.fog = material.fogged ? &fog : nullptr;
    const std::array<MeshInstance, 1> instance{{{{Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)}, {}}}};
    painter.UseInstances(instance);
    painter.DrawMeshes(view, {&resources.Get(point), &material, false, 0, 1}, state.mode);
}

}  // namespace Daub
