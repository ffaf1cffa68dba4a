/*
 * Gives a scene's buttons named operations to quit, play a sound once or change the scene.
 * `Describe` ties the names to the methods, and scene names given as text pass through
 * `ContinueTo`, which chooses between loading by number and by name. The class adds no state of
 * its own.
 */
#include "framework/core/utils/events_functionality_extended.h"

#include "framework/core/utils/collections.h"
#include "platform/audio/sound_emitter.h"
#include "platform/audio/sounds.h"
#include "platform/core/application.h"
#include "platform/scene/type.h"

namespace Tarnwick::Utils {
namespace {

/// A scene gives either a built-in scene's number or a name.
void ContinueTo(EventsFunctionalityExtended& self, const std::string& scene) {
    // Text made only of digits counts as a number, so "12" loads scene 12, and a scene named "12"
    // cannot be reached by name here. The empty text is ruled out first because `std::stoi` would
    // throw on it.
    if (!scene.empty() && scene.find_first_not_of("0123456789") == std::string::npos) {
        self.ContinueToScene(std::stoi(scene));
    } else {
        self.ContinueToScene(scene);
    }
}

}  // namespace

PLATFORM_TYPE(EventsFunctionalityExtended, Component);

void EventsFunctionalityExtended::Describe(Type<EventsFunctionalityExtended>& type) {
    using Self = EventsFunctionalityExtended;
    Singleton::Describe(type);
    // The sound operation needs its lambda to pick the overload that takes text; the bare method
    // name would be ambiguous.
    type.Operation("Quit", &Self::Quit)
        .Operation("PlayOneShotSound", [](Self& self, const std::string& clip) { self.PlayOneShotSound(clip); })
        .Operation("ContinueToNextScene", &Self::ContinueToNextScene)
        .Operation("ContinueToNextSceneAsync", &Self::ContinueToNextSceneAsync)
        .Operation("ContinueToScene", &ContinueTo)
        .Operation("ContinueToSceneAsync", &ContinueTo);
}

void EventsFunctionalityExtended::Quit() {
    Application::current().Quit();
}

void EventsFunctionalityExtended::PlayOneShotSound(const SoundEmitter& reference) {
    Sounds::PlayOnce(reference.sound, &reference.node(), reference.volume);
}

void EventsFunctionalityExtended::PlayOneShotSound(const std::string& clip) {
    Sounds::PlayOnce(clip);
}

void EventsFunctionalityExtended::ContinueToNextScene() {
    const auto builtIn = Scenes::builtIn();
    const int current = SequenceExt::IndexOf(builtIn, [](const auto& name) { return name == Scenes::active().name(); });
    // It wraps at the number of loaded scenes, so with just one it always leads to the first.
    const int loaded = static_cast<int>(Scenes::all().size()) - 1;
    // The last remainder keeps the index below the number of built-in scenes.
    ContinueToScene((current + 1) % loaded % static_cast<int>(builtIn.size()));
}

void EventsFunctionalityExtended::ContinueToScene(int buildIndex) {
    Scenes::Load(buildIndex);
}
void EventsFunctionalityExtended::ContinueToScene(const std::string& name) {
    Scenes::Load(name);
}

}  // namespace Tarnwick::Utils
