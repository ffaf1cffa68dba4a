#pragma once

// The places of the PC stores' clients. This build talks to no store.

#include <memory>
#include <string>

#include "framework/core/prelude.h"

namespace Tarnwick::GOG::GalaxyManager {

/// The client's credentials. They come from the scene that holds it; none are built in.
class GalaxyManager : public Component {
public:
    static void Describe(Type<GalaxyManager>& type);

    std::string clientID;
    std::string clientSecret;
};

namespace Listener {

template <class T>
void Create(std::unique_ptr<T>& listener) {
    if (!listener) listener = std::make_unique<T>();
}

template <class T>
void Dispose(std::unique_ptr<T>& listener) {
    listener.reset();
}

}  // namespace Listener

namespace Features {
class StatsAndAchievements : public Component {};
}  // namespace Features

}  // namespace Tarnwick::GOG::GalaxyManager

namespace Tarnwick::Utils::Steam {

constexpr bool Initialized() {
    return false;
}

}  // namespace Tarnwick::Utils::Steam
