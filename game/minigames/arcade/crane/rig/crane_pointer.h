#pragma once

#include "game/minigames/arcade/crane/forward.h"

namespace Vesk::MiniGames::RopeMagnet {

/// Plays the crane with one finger: while it is down the magnet is on and heads for it, and lifting it lets go.
class CranePointer : public Component {
public:
    static void Describe(Type<CranePointer>& type);

    Ref<RopeController> controller;
    Ref<Camera> camera;
    float fullTiltDistance = 3;  ///< Nearer to the finger than this, the crane slows down.

protected:
    void OnFrame() override;

private:
    Vec2 Tilt() const;

    bool holding = false;
};

}  // namespace Vesk::MiniGames::RopeMagnet
