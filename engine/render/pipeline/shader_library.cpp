/*
 * Builds GL programs from shader assets and hands them out by feature bits or by name. The library
 * makes a Shader on first request and keeps it; the constructor compiles both stages through
 * AttachStage, links them, then looks up the uniforms and fixes the texture units. A fault throws
 * for the mesh and triangle shaders, but gives null for a screen pass.
 */
#include "engine/render/pipeline/shader_library.h"

#include <algorithm>
#include <cctype>

#include <GLES3/gl3.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/startup_error.h"

namespace Daub {
namespace {

// The position is the bit number in Shader::Feature: features 5 has bits 0 and 2, so it defines
// TEXTURED and FOGGED.
constexpr std::array FEATURE_NAMES{"TEXTURED", "SHINY", "FOGGED", "DISTANCE_FIELD"};
// In the order of Shader::Uniform, whose values index the locations.
constexpr std::array<const char*, Shader::UNIFORM_COUNT> UNIFORM_NAMES{
    "viewProjection",     "eye",   "lighting", "textureTransform", "fogRamp", "surface", "emission",
    "highlightDirection", "shine", "fogColor"};

void AttachStage(GLuint program, GLenum stage, const std::string& file, unsigned features) {
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    for (size_t bit = 0; bit < FEATURE_NAMES.size(); ++bit) {
        if (features >> bit & 1) source += fmt::format("#define {}\n", FEATURE_NAMES[bit]);
    }
    // Makes the compiler count lines from the asset's own first line, not from the added defines.
    source += "#line 1\n" + Assets::Read("shaders/" + file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 512> complaint{};
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    glAttachShader(program, shader);
    // Only marks it for deletion: the shader lives as long as it is attached to the program.
    glDeleteShader(shader);
    if (compiled) return;
    const std::string_view lines = complaint.data();
    throw StartupError(fmt::format("the shader {} does not compile: {}", file, lines.substr(0, lines.find('\n'))));
}

// "Hidden/GrayscaleEffect" becomes "hidden_grayscale_effect".
std::string FileNameOf(const std::string& name) {
    std::string file;
    for (const unsigned char letter : name) {
        const bool startsWord = std::isupper(letter) || !std::isalnum(letter);
        // The test for a last underscore keeps "/G" from giving two. Each capital starts a word,
        // so "HDRGlow" becomes "h_d_r_glow".
        if (startsWord && !file.empty() && file.back() != '_') file += '_';
        if (std::isalnum(letter)) file += static_cast<char>(std::tolower(letter));
    }
    return file;
}

const Shader& Variant(std::unique_ptr<Shader>& slot, const char* name, unsigned features) {
    if (!slot) slot = std::make_unique<Shader>(name, name, features);
    return *slot;
}

}  // namespace

Shader::Shader(const std::string& vertexName, const std::string& fragmentName, unsigned features) {
    AttachStage(program.Id(), GL_VERTEX_SHADER, vertexName + ".vert", features);
    AttachStage(program.Id(), GL_FRAGMENT_SHADER, fragmentName + ".frag", features);
    glLinkProgram(program.Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
    if (!linked) throw StartupError(fmt::format("the shader {} does not link", fragmentName));

    for (size_t i = 0; i < locations.size(); ++i) locations[i] = Location(UNIFORM_NAMES[i]);
    // glUniform1i acts on the program in use, so this comes first. The units stay with the
    // program, so they are set just once.
    Use();
    glUniform1i(Location("picture"), PICTURE_UNIT);
    glUniform1i(Location("field"), FIELD_UNIT);
}

void Shader::Use() const {
    glUseProgram(program.Id());
}

int Shader::Location(const std::string& name) const {
    return glGetUniformLocation(program.Id(), name.c_str());
}

ShaderLibrary::ShaderLibrary() {
    ForMesh(0);
    ForTriangles(0);
}

const Shader& ShaderLibrary::ForMesh(unsigned features) {
    // The bits index the array unchecked, so they must stay below VARIANT_COUNT.
    return Variant(meshVariants[features], "mesh", features);
}

const Shader& ShaderLibrary::ForTriangles(unsigned features) {
    return Variant(triangleVariants[features], "flat", features);
}

const Shader* ShaderLibrary::ForScreenPass(const std::string& name) {
    const auto [entry, isNew] = screenPasses.try_emplace(name);
    std::unique_ptr<Shader>& shader = entry->second;
    // The name is entered before the compile, so a failure leaves a null that later calls return
    // without another try.
    if (isNew) Log::Guarded([&] { shader = std::make_unique<Shader>("screen", FileNameOf(name), 0); });
    return shader.get();
}

}  // namespace Daub
