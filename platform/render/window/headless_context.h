#pragma once

namespace Platform {

/// An OpenGL ES 3 context that needs no display, current for as long as it lives. It draws only into render targets.
class HeadlessContext {
public:
    /// Throws when there is none to be had.
    HeadlessContext();
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

private:
    void* display;
    void* context = nullptr;
};

}  // namespace Platform
