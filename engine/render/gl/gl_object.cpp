/*
 * Wraps GL calls for compiling and linking programs, making textures, describing vertex inputs and
 * recognising a software driver. A program attaches a vertex and a fragment shader with the same
 * defines, then links them; failure at either step throws with the driver's log. The functions
 * work on the current context, and MakeTexture leaves its texture bound so that callers can go on
 * to set parameters.
 */
#include "engine/render/gl/gl_object.h"

#include <array>
#include <string>

#include "engine/base/error.h"

inline namespace engine {
namespace {

void AttachShader(GLuint program, GLenum kind, std::string_view defines, std::string_view source) {
    // GLSL ES wants the version line before all else, so the defines go after it.
    const std::string text =
        fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* const characters = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion, so it can still be queried below and goes
    // when the program does.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 1024> complaint{};
    glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
    throw Error("The graphics driver refused a shader: {}", complaint.data());
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
                     std::string_view defines)
    : id(glCreateProgram()) {
    AttachShader(id, GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(id, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(id);

    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> complaint{};
    glGetProgramInfoLog(id, complaint.size(), nullptr, complaint.data());
    throw Error("The graphics driver refused a program: {}", complaint.data());
}

GlTexture MakeTexture(GLenum format, int width, int height, int levels, GLint wrap) {
    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    // The storage has a fixed size from here on; a bigger texture has to be a new one.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    // Blending between two levels would double the cost of every pixel on a software driver.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride,
                  std::size_t offset) {
    // The bound vertex array records these settings together with the buffer bound to
    // GL_ARRAY_BUFFER, so both must be bound beforehand.
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE,
                          static_cast<GLsizei>(stride), BufferOffset(offset));
}

bool IsSoftwareDriver() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view driver = name ? name : "";
    return driver.find("llvmpipe") != driver.npos || driver.find("softpipe") != driver.npos;
}

}  // namespace engine
