/*
 * Opens an EGL display without a screen and keeps an OpenGL ES 3 context current, with no surface,
 * until destruction.
 */
#include "platform/render/window/headless_context.h"

#include <array>
#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

namespace Platform {

HeadlessContext::HeadlessContext() : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    constexpr std::array<EGLint, 3> kVersion = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display, nullptr, nullptr) == EGL_TRUE) {
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
    }
    // `context` is still null if initialising failed, so this one test covers all three steps.
    if (!context || eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
        throw std::runtime_error(fmt::format("cannot draw without a display (EGL error {:#x})", eglGetError()));
    }
}

// The display stays initialised: it belongs to the process, and the next run finds it ready.
HeadlessContext::~HeadlessContext() {
    // EGL puts off destroying a context that is still current, so it is released first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

}  // namespace Platform
