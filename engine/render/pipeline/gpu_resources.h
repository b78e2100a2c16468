// The graphics device's copies of meshes and textures: made on first use, renewed after a change, and released once
// the original is gone.
#pragma once

#include <unordered_map>

#include "engine/mesh/mesh.h"
#include "engine/render/pipeline/gl_object.h"
#include "engine/render/texture.h"

namespace Daub {

// Which original a copy was made from, and in which state.
struct GpuCopy {
    Ref<const Tracked> source;
    int revision = 0;

    // Answers whether the copy has to be made anew.
    bool Adopt(const Tracked& original, int originalRevision);
};

struct GpuMesh : GpuCopy {
    GlObject vertexArray{GlObject::Kind::VERTEX_ARRAY};
    GlObject vertices{GlObject::Kind::BUFFER};
    GlObject indices{GlObject::Kind::BUFFER};
    int indexCount = 0;
    // A sphere around it.
    Vec3 center{0};
    float radius = 0;
};

class GpuResources {
public:
    const GpuMesh& Get(const Mesh& mesh);
    void Bind(const Texture& texture, int unit);

    void ReleaseDead();
    int Count() const { return static_cast<int>(meshes.size() + textures.size()); }

private:
    struct GpuTexture : GpuCopy {
        GlObject texture{GlObject::Kind::TEXTURE};
    };

    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::unordered_map<const Texture*, GpuTexture> textures;
};

// Feeds a shader input from floats in the bound buffer.
void SetFloatAttribute(unsigned location, int count, size_t stride, size_t offset);

}  // namespace Daub
