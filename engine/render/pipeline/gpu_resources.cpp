/*
 * Keeps device copies in two maps keyed by the address of the original. Get and Bind look up the
 * entry, whose GL objects are made along with it, and Adopt compares its source and revision with
 * the original; a mismatch leads to a new Upload into the same GL objects. ReleaseDead erases
 * entries whose source is gone, and their GlObject members delete the GL names.
 */
#include "engine/render/pipeline/gpu_resources.h"

#include <GLES3/gl3.h>

namespace Daub {
namespace {

void Upload(const Mesh& mesh, GpuMesh& copy) {
    // The vertex array has to be bound first, since it records the attribute layouts and the index
    // buffer that are set below.
    glBindVertexArray(copy.vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    SetFloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetFloatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetFloatAttribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    SetFloatAttribute(3, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);

    const Bounds bounds = mesh.ComputeBounds();
    copy.indexCount = static_cast<int>(mesh.indices.size());
    copy.center = bounds.Center();
    // Half the diagonal of the box, so the sphere encloses it: a box of 2 by 2 by 1 has a diagonal
    // of 3 and a radius of 1.5.
    copy.radius = glm::length(bounds.Size()) / 2;
}

// Each texel of the result is the mean of four.
template <size_t CHANNELS>
std::vector<uint8_t> Halved(const uint8_t* pixels, Vec2i size) {
    // Odd sizes round down, so a width of 5 gives 2 and the last column is left out. A side of 1
    // stays 1.
    const Vec2i half = glm::max(size / 2, 1);
    const size_t rowLength = size.x * CHANNELS;
    // Along a side of one texel the offset is 0, which counts the same texel twice instead of
    // reading past the end.
    const size_t right = size.x > 1 ? CHANNELS : 0;
    const size_t below = size.y > 1 ? rowLength : 0;
    std::vector<uint8_t> result(CHANNELS * half.x * half.y);
    uint8_t* to = result.data();
    for (int y = 0; y < half.y; ++y) {
        const uint8_t* from = pixels + rowLength * 2 * y;
        for (int x = 0; x < half.x; ++x, from += 2 * CHANNELS) {
            // Adding 2 before the division rounds to the nearest: 1, 1, 2 and 2 sum to 6, and 8 /
            // 4 gives 2.
            for (size_t i = 0; i < CHANNELS; ++i) {
                *to++ = (from[i] + from[i + right] + from[i + below] + from[i + below + right] + 2) / 4;
            }
        }
    }
    return result;
}

void Upload(const Texture& texture) {
    const bool single = texture.format == Texture::Format::SINGLE_CHANNEL;
    const bool complete =
        texture.pixels.size() >= static_cast<size_t>(texture.size.x) * texture.size.y * (single ? 1 : 4);
    // Rows are packed without padding. The default alignment of 4 would misread single-channel
    // rows whose width is no multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A software driver would compile shaders to make the mipmaps, which stalls the frame for far longer than this.
    const uint8_t* pixels = complete ? texture.pixels.data() : nullptr;
    std::vector<uint8_t> mipmap;
    Vec2i size = texture.size;
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, single ? GL_R8 : GL_RGBA8, size.x, size.y, 0, single ? GL_RED : GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels);
        // A mipmap filter needs the chain down to one texel: 8 by 2 goes on with 4 by 1, 2 by 1
        // and 1 by 1.
        if (!texture.mipmaps || !pixels || std::max(size.x, size.y) <= 1) break;
        // Halved has read the old buffer before the assignment replaces it. It needs the size of
        // the source, so `size` is halved only afterwards.
        mipmap = single ? Halved<1>(pixels, size) : Halved<4>(pixels, size);
        pixels = mipmap.data();
        size = glm::max(size / 2, 1);
    }
    // Blending two mipmaps would double the cost of every textured pixel in software rendering.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace

// Describes the buffer bound to GL_ARRAY_BUFFER and records that in the bound vertex array, so
// both must be bound before the call.
void SetFloatAttribute(unsigned location, int count, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset as a pointer.
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(offset));
}

bool GpuCopy::Adopt(const Tracked& original, int originalRevision) {
    // A dead source means that a new original has been given its address.
    if (source && revision == originalRevision) return false;
    // From here on the copy counts as current, so a caller that gets true has to upload at once.
    source = original;
    revision = originalRevision;
    return true;
}

const GpuMesh& GpuResources::Get(const Mesh& mesh) {
    // A new entry has no source, which makes Adopt answer true. Adding further meshes does not
    // move the entry, so the reference holds until the entry is erased.
    GpuMesh& copy = meshes[&mesh];
    if (copy.Adopt(mesh, mesh.revision)) Upload(mesh, copy);
    return copy;
}

void GpuResources::Bind(const Texture& texture, int unit) {
    GpuTexture& copy = textures[&texture];
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.texture.Id());
    // Upload writes to the texture bound on the active unit, so this has to follow the binding.
    if (copy.Adopt(texture, texture.revision)) Upload(texture);
}

void GpuResources::ReleaseDead() {
    const auto isDead = [](const auto& entry) { return !entry.second.source; };
    std::erase_if(meshes, isDead);
    std::erase_if(textures, isDead);
}

}  // namespace Daub
