// The multisampled picture that is drawn into, and the plain one that it resolves to.
#pragma once

#include "engine/render/pipeline/gl_object.h"
#include "engine/render/texture.h"

namespace Daub {

class RenderTarget {
public:
    // Directs drawing here, at that size.
    void Bind(Vec2i wantedSize);
    // Brings the plain picture up to date and answers its texture. Drawing can go on afterwards.
    unsigned Resolve();
    // The same, but what follows is drawn straight on the plain picture: without depth, and one sample to a pixel.
    void ResolveAndGoOnPlain();
    // Draws on the plain picture as it stands.
    void GoOnPlain();
    Vec2i Size() const { return size; }
    // Whether drawing goes to the plain picture.
    bool IsPlain() const { return plain; }

    // Both take the picture as it was last resolved.
    void Present(Vec2i windowSize, Rect area) const;
    Texture Read() const;

private:
    void Allocate();

    Vec2i size{0};
    bool plain = false;
    GlObject sampledColor{GlObject::Kind::RENDERBUFFER};
    GlObject sampledDepth{GlObject::Kind::RENDERBUFFER};
    GlObject sampledFramebuffer{GlObject::Kind::FRAMEBUFFER};
    GlObject plainColor{GlObject::Kind::TEXTURE};
    GlObject plainFramebuffer{GlObject::Kind::FRAMEBUFFER};
};

}  // namespace Daub
