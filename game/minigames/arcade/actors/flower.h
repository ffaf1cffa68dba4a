#pragma once

#include <string>
#include <vector>

#include "framework/core/declarations.h"
#include "framework/core/prelude.h"

namespace Platform {
class SoundEmitter;
}

namespace Vesk::MiniGames::FlowerFish {

/// A flower that opens and shuts. A story flag holds which, and changes only when the movement has ended.
class Flower : public Component {
public:
    static void Describe(Type<Flower>& type);

    Ref<Tarnwick::PnC::GameEvents::GameEvent> gameEvent;
    Ref<Tarnwick::ClipRefs::ClipRef> movie;
    Ref<SoundEmitter> audioOn;
    Ref<SoundEmitter> audioOff;
    std::string idleOn;
    std::string onToOff;
    std::string idleOff;
    std::string offToOn;

    bool animating = false;

    std::vector<std::string> markerNames() const;

    void GoToIdle();
    /// Dropped while the flower moves, unlike the next two.
    void Toggle();
    void ToOn() { Start(Change(true)); }
    void ToOff() { Start(Change(false)); }

protected:
    void OnFirstFrame() override { GoToIdle(); }

private:
    Routine Change(bool on);
};

}  // namespace Vesk::MiniGames::FlowerFish
