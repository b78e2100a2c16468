/*
 * Holds a multisampled framebuffer to draw into and two plain ones for the result. Bind comes
 * first, giving the storage its size and directing drawing to the multisampled one; Resolve copies
 * that into the first plain picture. GoOnOtherPlain then swaps the two plain ones by `current`, so
 * that a pass reads one while it writes the other. Present and Read take the one that `current`
 * names.
 */
#include "engine/render/pipeline/render_target.h"

#include <GLES3/gl3.h>

#include "engine/math/color.h"

namespace Daub {
namespace {

constexpr int SAMPLES = 4;
constexpr Color BAR_COLOR = Color::Hex(0x15162E);

void Attach(const GlObject& renderbuffer, GLenum attachment, GLenum format, Vec2i size) {
    // Works on the framebuffer bound at the time. Colour and depth need the same number of samples
    // for it to be complete, so both get theirs here.
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Id());
}

}  // namespace

void RenderTarget::Bind(Vec2i wantedSize) {
    // A window without any area still gets a picture of one pixel, as a framebuffer without size
    // is not complete.
    wantedSize = glm::max(wantedSize, 1);
    if (size != wantedSize) {
        size = wantedSize;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer.Id());
    plain = false;
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::Allocate() {
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer.Id());
    Attach(sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    Attach(sampledDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    // The second plain picture keeps its old size until GoOnOtherPlain asks for it.
    Allocate(plains[0]);
}

void RenderTarget::Allocate(Plain& picture) const {
    if (picture.size == size) return;
    picture.size = size;
    glBindTexture(GL_TEXTURE_2D, picture.color.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter expects mipmaps, and with level 0 alone the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // This stays bound on return, so callers bind the framebuffer that they draw into afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.color.Id(), 0);
}

unsigned RenderTarget::Resolve() {
    // The result goes to the first plain picture, whichever one a pass has drawn last.
    current = 0;
    // The scissor also cuts a blit, so a clip left over from drawing would copy only a part.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFramebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plains[current].framebuffer.Id());
    // GL does not scale while it resolves samples, so both rectangles are the same.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer.Id());
    plain = false;
    return plains[current].color.Id();
}

void RenderTarget::ResolveAndGoOnPlain() {
    Resolve();
    GoOnPlain();
}

void RenderTarget::GoOnPlain() {
    glBindFramebuffer(GL_FRAMEBUFFER, plains[current].framebuffer.Id());
    plain = true;
}

unsigned RenderTarget::GoOnOtherPlain() {
    // Taken before the switch: the caller samples this texture while drawing to the other, since
    // GL leaves reading from the texture being drawn to undefined.
    const unsigned picture = plains[current].color.Id();
    current = 1 - current;
    Allocate(plains[current]);
    GoOnPlain();
    return picture;
}

void RenderTarget::Present(Vec2i windowSize, Rect area) const {
    const Vec2i min = glm::round(area.min);
    const Vec2i max = glm::round(area.Max());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // An area of 800 by 500 in a window of 1000 by 500 leaves bars, which the clear paints before
    // the picture lands on top.
    if (max - min != windowSize) {
        glClearColor(BAR_COLOR.r, BAR_COLOR.g, BAR_COLOR.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Only the read side is bound anew; the window stays the target of the blit.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plains[current].framebuffer.Id());
    glBlitFramebuffer(0, 0, size.x, size.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                      max - min == size ? GL_NEAREST : GL_LINEAR);
}

Texture RenderTarget::Read() const {
    const ptrdiff_t rowBytes = ptrdiff_t{size.x} * 4;
    Texture picture;
    picture.size = size;
    picture.pixels.resize(rowBytes * size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plains[current].framebuffer.Id());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());

    const auto row = [&](int y) { return picture.pixels.begin() + y * rowBytes; };
    // GL delivers the bottom row first, so rows trade places around the middle. With a height of
    // 5, row 0 swaps with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    // Alpha is every fourth byte from 3 on. Whatever blending has left there, the picture comes
    // out opaque.
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = UINT8_MAX;
    return picture;
}

}  // namespace Daub
