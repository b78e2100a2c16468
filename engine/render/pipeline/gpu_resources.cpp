#include "engine/render/pipeline/gpu_resources.h"

#include <GLES3/gl3.h>

namespace Daub {
namespace {

void Upload(const Mesh& mesh, GpuMesh& copy) {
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
    copy.radius = glm::length(bounds.Size()) / 2;
}

void Upload(const Texture& texture) {
    const bool single = texture.format == Texture::Format::SINGLE_CHANNEL;
    const bool complete =
        texture.pixels.size() >= static_cast<size_t>(texture.size.x) * texture.size.y * (single ? 1 : 4);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, texture.size.x, texture.size.y, 0,
                 single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, complete ? texture.pixels.data() : nullptr);
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two mipmaps would double the cost of every textured pixel in software rendering.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace

void SetFloatAttribute(unsigned location, int count, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset as a pointer.
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(offset));
}

bool GpuCopy::Adopt(const Tracked& original, int originalRevision) {
    // A dead source means that a new original has been given its address.
    if (source && revision == originalRevision) return false;
    source = original;
    revision = originalRevision;
    return true;
}

const GpuMesh& GpuResources::Get(const Mesh& mesh) {
    GpuMesh& copy = meshes[&mesh];
    if (copy.Adopt(mesh, mesh.revision)) Upload(mesh, copy);
    return copy;
}

void GpuResources::Bind(const Texture& texture, int unit) {
    GpuTexture& copy = textures[&texture];
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.texture.Id());
    if (copy.Adopt(texture, texture.revision)) Upload(texture);
}

void GpuResources::ReleaseDead() {
    const auto isDead = [](const auto& entry) { return !entry.second.source; };
    std::erase_if(meshes, isDead);
    std::erase_if(textures, isDead);
}

}  // namespace Daub
