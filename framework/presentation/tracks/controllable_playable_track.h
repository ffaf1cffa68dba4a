#pragma once

#include "framework/scene/controllables/controllable_command.h"
#include "platform/timeline/track.h"

namespace Tarnwick::Timeline::Controllable {

using PnC::Controllables::ControllableCommand;

class ControllablePlayableBehaviour : public CueBehaviour {
public:
    ControllableCommand command;
    bool setPriority = false;
    int priority = 0;
};

using ControllablePlayableClip = CueOf<ControllablePlayableBehaviour>;

/// Sends a character the command under the playhead, at every frame. Where there is none it parks the character.
class ControllablePlayableTrack : public Track {
public:
    std::vector<std::string_view> verbs() const override;
    std::unique_ptr<Cue> ReadCue(CueLine& line) const override;
    std::unique_ptr<TrackMixer> CreateMixer() override;
    bool exclusive() const override { return true; }
    /// Once a segment has spoken to a character, the character stays as it was left until the segment ends.
    std::unique_ptr<Cue> CreateFiller() const override;
};

}  // namespace Tarnwick::Timeline::Controllable
