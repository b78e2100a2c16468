// The multisampled picture that is drawn into, and the plain one that it resolves to. A pass over the whole resolved
// picture draws it into a second plain one, and a further pass back into the first.
#pragma once

#include <array>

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
    // Directs drawing to the other plain picture, which is the picture from now on, and answers the texture of the one
    // that was. For a pass that covers the whole picture.
    unsigned GoOnOtherPlain();
    Vec2i Size() const { return size; }
    // Whether drawing goes to the plain picture.
    bool IsPlain() const { return plain; }

    // Both take the plain picture that was drawn last: as it was resolved, or as the passes after that left it.
    void Present(Vec2i windowSize, Rect area) const;
    Texture Read() const;

private:
    struct Plain {
        GlObject color{GlObject::Kind::TEXTURE};
        GlObject framebuffer{GlObject::Kind::FRAMEBUFFER};
        Vec2i size{0};
    };

    void Allocate();
    // At the target's size, unless it has that already.
    void Allocate(Plain& picture) const;

    Vec2i size{0};
    bool plain = false;
    GlObject sampledColor{GlObject::Kind::RENDERBUFFER};
    GlObject sampledDepth{GlObject::Kind::RENDERBUFFER};
    GlObject sampledFramebuffer{GlObject::Kind::FRAMEBUFFER};
    // The first is what the multisampled picture resolves to. The second has its storage once a pass needs it.
    std::array<Plain, 2> plains;
    // Which of them holds the picture.
    size_t current = 0;
};

}  // namespace Daub
