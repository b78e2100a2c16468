// Compiles the shaders in the assets, each variant when it is first needed. A variant leaves out what its surface does
// not use, since in software rendering every instruction is paid for at every pixel.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/render/pipeline/gl_object.h"

namespace Daub {

class Shader {
public:
    enum Feature : unsigned { TEXTURED = 1, SHINY = 2, FOGGED = 4, DISTANCE_FIELD = 8 };
    enum Uniform {
        VIEW_PROJECTION,
        EYE,
        LIGHTING,
        TEXTURE_TRANSFORM,
        FOG_RAMP,
        SURFACE,
        EMISSION,
        HIGHLIGHT_DIRECTION,
        SHINE,
        FOG_COLOR,
        UNIFORM_COUNT
    };

    static constexpr unsigned VARIANT_COUNT = 16;
    static constexpr int PICTURE_UNIT = 0;
    static constexpr int FIELD_UNIT = 1;

    // Throws a StartupError when a file is missing or does not compile.
    Shader(const std::string& vertexName, const std::string& fragmentName, unsigned features);

    void Use() const;
    int Location(Uniform uniform) const { return locations[uniform]; }
    int Location(const std::string& name) const;

private:
    GlObject program{GlObject::Kind::PROGRAM};
    std::array<int, UNIFORM_COUNT> locations{};
};

class ShaderLibrary {
public:
    // Compiles the plainest variants at once, so that a fault shows at start-up.
    ShaderLibrary();

    const Shader& ForMesh(unsigned features);
    const Shader& ForTriangles(unsigned features);
    // Null, after one line in the log, when it is missing or broken.
    const Shader* ForScreenPass(const std::string& name);

private:
    std::array<std::unique_ptr<Shader>, Shader::VARIANT_COUNT> meshVariants;
    std::array<std::unique_ptr<Shader>, Shader::VARIANT_COUNT> triangleVariants;
    std::map<std::string, std::unique_ptr<Shader>> screenPasses;
};

}  // namespace Daub
