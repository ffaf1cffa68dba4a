#pragma once

#include "game/boardgame/forward.h"

namespace Vesk::MiniGames::GraphGame {

/// Marks the square that a monster is heading for.
class GORedMark : public Component {
public:
    static void Describe(Type<GORedMark>& type);

    Ref<Tarnwick::ClipRefs::FlimmerClipRef> markerClip;
    std::string inClip = "in";
    std::string outClip = "out";
    std::string idleClip = "idle";

    bool showing = false;

    std::vector<std::string> clipNames() const;

    void Show();
    /// Also calls off a move that has not happened yet.
    void Hide();
    /// Goes there in the next frame, and shows.
    void SetLocalPosition(Vec3 position);

private:
    Routine DoShow();
    Routine DoHide();
    Routine SetLocalPositionDo(Vec3 position);

    int serial = 0;
    RoutineHandle placing;
};

}  // namespace Vesk::MiniGames::GraphGame
