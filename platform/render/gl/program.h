#pragma once

#include <string_view>

#include "platform/math/vector.h"

namespace Platform {

/// A compiled pair of shaders.
class Program {
public:
    /// The sources leave out the version and precision lines. Throws with the compiler's complaint.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;
    /// For the program in use. A name that its shaders lack is ignored.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    unsigned name;
};

}  // namespace Platform
