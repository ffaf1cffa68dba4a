#pragma once

#include <string>

#include "framework/core/declarations.h"

namespace Tarnwick::Loader {

/// Boots the game: loads the first banks and the main menu, then lifts the cover.
class AutoLoader : public Component {
public:
    static void Describe(Type<AutoLoader>& type);

    static AutoLoader* S();

    std::string loadScene;
    Ref<Audio::AudioManager> audioManager;

protected:
    void OnFirstFrame() override;

private:
    Routine Boot();
};

}  // namespace Tarnwick::Loader
