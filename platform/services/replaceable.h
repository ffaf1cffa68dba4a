#pragma once

#include <memory>

#include "platform/core/engine.h"

namespace Platform {

/// The base of a service that differs from one kind of device to the next. `Service` itself is the desktop's form; a
/// port, or a test, installs a subclass in its place.
template <class Service>
class Replaceable {
public:
    virtual ~Replaceable() = default;

    static Service& current() { return *Engine::Get<Slot>().service; }

    /// Holds until the end of the run.
    template <class Replacement>
    static Replacement& Install() {
        Engine::Get<Slot>().service = std::make_unique<Replacement>();
        return static_cast<Replacement&>(current());
    }

private:
    struct Slot {
        std::unique_ptr<Service> service = std::make_unique<Service>();
    };
};

}  // namespace Platform
