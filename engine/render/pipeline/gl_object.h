// Owns one object of the graphics device.
#pragma once

namespace Daub {

class GlObject {
public:
    enum class Kind { BUFFER, VERTEX_ARRAY, TEXTURE, RENDERBUFFER, FRAMEBUFFER, PROGRAM };

    explicit GlObject(Kind objectKind);
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject();

    unsigned Id() const { return id; }

private:
    Kind kind;
    unsigned id = 0;
};

}  // namespace Daub
