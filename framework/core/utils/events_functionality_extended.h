#pragma once

#include <string>

#include "framework/core/singleton.h"

namespace Platform {
class SoundEmitter;
}

namespace Tarnwick::Utils {

/// Odd jobs for a scene's buttons to call. Its scene changes go straight to the engine: no cover, no saving.
class EventsFunctionalityExtended : public Singleton<EventsFunctionalityExtended> {
public:
    static void Describe(Type<EventsFunctionalityExtended>& type);

    void Quit();
    void PlayOneShotSound(const SoundEmitter& reference);
    void PlayOneShotSound(const std::string& clip);

    /// Every scene is read in the background, so the forms that say so are the same as the others.
    void ContinueToNextScene();
    void ContinueToNextSceneAsync() { ContinueToNextScene(); }
    void ContinueToScene(int buildIndex);
    void ContinueToScene(const std::string& name);
    void ContinueToSceneAsync(int number) { ContinueToScene(number); }
    void ContinueToSceneAsync(const std::string& name) { ContinueToScene(name); }
};

}  // namespace Tarnwick::Utils
