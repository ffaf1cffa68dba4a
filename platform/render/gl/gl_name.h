#pragma once

#include <utility>

namespace Platform {

/// Owns one OpenGL object. Its context must outlive it.
class GlName {
public:
    using Deleter = void (*)(int count, const unsigned* names);

    GlName() = default;
    /// Takes a pair such as `glGenTextures, glDeleteTextures`.
    GlName(void (*generate)(int count, unsigned* names), Deleter deleter) : deleter(deleter) { generate(1, &name); }
    GlName(GlName&& other) noexcept { *this = std::move(other); }
    GlName& operator=(GlName&& other) noexcept {
        std::swap(name, other.name);
        std::swap(deleter, other.deleter);
        return *this;
    }
    ~GlName() {
        if (deleter) deleter(1, &name);
    }

    unsigned get() const { return name; }

private:
    unsigned name = 0;
    Deleter deleter = nullptr;
};

}  // namespace Platform
