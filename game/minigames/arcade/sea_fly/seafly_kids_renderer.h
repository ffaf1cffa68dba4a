#pragma once

#include "framework/core/declarations.h"

namespace Vesk::MiniGames::SeaFly {

class SeaFlyControl;

/// Leans the riding children into the push.
class SeaflyKidsRenderer : public Component {
public:
    enum class Direction { None, Idle, Up, Down, Animating };

    static void Describe(Type<SeaflyKidsRenderer>& type);

    Ref<SeaFlyControl> seaFlyControl;
    Ref<Tarnwick::ClipRefs::FlimmerClipRef> clip;
    std::string upSequence;
    std::string idleSequence;
    std::string downSequence;
    std::string toDownSequence;
    std::string toUpSequence;
    std::string upToIdleSequence;
    std::string downToIdleSequence;

    /// Set to `Animating`, it leaves the clip alone.
    Direction direction = Direction::None;

protected:
    void OnLateFrame() override;

private:
    Direction wantedDirection() const;
    /// Empty when there is nothing to play on the way to rest.
    std::string WayToIdle(Direction from) const;
    Routine Lean(Direction goal, std::string transition, std::string pose);
};

}  // namespace Vesk::MiniGames::SeaFly
