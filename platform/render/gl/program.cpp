/*
 * Compiles two shaders, links them into a program that the object owns, and sets uniforms by name.
 * A failure at any stage surfaces as one exception from the constructor, so an existing object
 * holds a linked program.
 */
#include "platform/render/gl/program.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace Platform {
namespace {

constexpr int kLongestComplaint = 1024;

/// Answers the compiler's complaint, if it has one.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
    // A sampler is of low precision unless told otherwise, and its colours would be converted on every read.
    const std::string text =
        "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n" + std::string(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    // Zeroed, so that an empty log reads as an empty string; a longer one is cut to fit, with its
    // terminator.
    std::array<char, kLongestComplaint> complaint{};
    glGetShaderInfoLog(shader, kLongestComplaint, nullptr, complaint.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as the program.
    return complaint.data();
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : name(glCreateProgram()) {
    std::string complaints = Attach(name, GL_VERTEX_SHADER, vertexSource);
    complaints += Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    // Compile results are not asked for separately, as a shader that failed to compile makes the
    // link fail too.
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        // The destructor does not run when a constructor throws, so the program must be deleted
        // here.
        glDeleteProgram(name);
        throw std::runtime_error("a shader does not compile: " + complaints);
    }
}

Program::~Program() {
    glDeleteProgram(name);
}

void Program::Use() const {
    glUseProgram(name);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(name, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2f(glGetUniformLocation(name, uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4f(glGetUniformLocation(name, uniform), value.x, value.y, value.z, value.w);
}

// GL_FALSE means untransposed: sixteen floats are read in a row from the first, column by column.
void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace Platform
