/*
 * Makes one GL name of the wanted kind when constructed and deletes it by the matching call when
 * destroyed, so the name lives as long as the object. Both ends switch on the same `kind`, and
 * both need a current GL context.
 */
#include "engine/render/pipeline/gl_object.h"

#include <GLES3/gl3.h>

namespace Daub {

GlObject::GlObject(Kind objectKind) : kind(objectKind) {
    switch (kind) {
        case Kind::BUFFER: glGenBuffers(1, &id); break;
        case Kind::VERTEX_ARRAY: glGenVertexArrays(1, &id); break;
        case Kind::TEXTURE: glGenTextures(1, &id); break;
        case Kind::RENDERBUFFER: glGenRenderbuffers(1, &id); break;
        case Kind::FRAMEBUFFER: glGenFramebuffers(1, &id); break;
        // A program is returned by its call, where the other kinds write a name through a pointer.
        case Kind::PROGRAM: id = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    switch (kind) {
        case Kind::BUFFER: glDeleteBuffers(1, &id); break;
        case Kind::VERTEX_ARRAY: glDeleteVertexArrays(1, &id); break;
        case Kind::TEXTURE: glDeleteTextures(1, &id); break;
        case Kind::RENDERBUFFER: glDeleteRenderbuffers(1, &id); break;
        case Kind::FRAMEBUFFER: glDeleteFramebuffers(1, &id); break;
        case Kind::PROGRAM: glDeleteProgram(id); break;
    }
}

}  // namespace Daub
