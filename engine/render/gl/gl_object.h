#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

inline namespace engine {

/// Owns one object of the current GL context.
template <auto Create, auto Delete>
class GlObject {
public:
    GlObject() { Create(1, &id); }
    GlObject(GlObject&& other) noexcept : id(std::exchange(other.id, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~GlObject() { Delete(1, &id); }

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

class GlProgram {
public:
    /// `defines` goes before both sources. Throws Error with the driver's complaint.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
              std::string_view defines = {});
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(id); }

    void Use() const { glUseProgram(id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

private:
    GLuint id;
};

/// A bound, linearly filtered texture whose pixels are yet to be given.
GlTexture MakeTexture(GLenum format, int width, int height, int levels = 1,
                      GLint wrap = GL_CLAMP_TO_EDGE);

/// Binds a buffer and replaces its content.
template <class List>
void FillBuffer(GLenum kind, GLuint buffer, const List& list, GLenum usage) {
    const auto bytes = std::as_bytes(std::span(list));
    glBindBuffer(kind, buffer);
    glBufferData(kind, std::ssize(bytes), bytes.data(), usage);
}

/// GL takes an offset into a bound buffer in the place of a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Feeds a shader input from the bound buffer. Bytes are read as fractions of 255.
void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride,
                  std::size_t offset);

/// Whether the current context draws on the processor, where multisampling costs too much.
bool IsSoftwareDriver();

}  // namespace engine
