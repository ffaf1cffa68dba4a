/*
 * Declares a remote control on which each press starts its own routine, showing a lever clip and
 * then the idle loop.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/declarations.h"

namespace Vesk::MiniGames::DriverMap {

/// The remote control, whose lever follows each press.
class RemoteRenderer : public Component {
public:
    static void Describe(Type<RemoteRenderer>& type);

    Ref<Tarnwick::ClipRefs::ClipRef> remoteClip;
    std::string idleSequence;
    std::string leftSequence;
    std::string rightSequence;
    std::string forwardSequence;

    std::vector<std::string> sequenceNames() const;

    void GoLeft() { Start(Press(leftSequence)); }
    void GoRight() { Start(Press(rightSequence)); }
    void GoForward() { Start(Press(forwardSequence)); }
    void PlayIdle();

private:
    Routine Press(std::string sequence);

    // Number of the latest press. A routine that holds a lower one must not touch the clip when it
    // ends.
    int serial = 0;
};

}  // namespace Vesk::MiniGames::DriverMap
