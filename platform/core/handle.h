#pragma once

#include <memory>

namespace Platform {

/// Owns a library's object that is let go by calling `release` on it, such as a font or a font pattern.
template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

}  // namespace Platform
