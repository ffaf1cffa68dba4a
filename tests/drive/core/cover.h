#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/drive/core/findings.h"
#include "tests/drive/core/watch.h"
#include "tests/drive/core/words.h"

// Whether a child can see and reach what the game offers, checked wherever play pauses for a move.

namespace Drive {

/// Each time the player is free to act, again once those who walk have stopped, and at each autosave, looks at every
/// hotspot that an active state offers: the middle of its picture and most of its solid paint must be reached by a
/// press there, and no character may cover more than a third of it. Nor may a character cover more than a third of
/// another, nor a HUD button of a child, nor, once all stand, a quarter of someone to ask. A thought must be on the
/// screen whenever it shows. What it finds is printed as it is found, once for each level, thing and cover.
class CoverWatch : public Watch {
public:
    /// With `shots`, a picture of the screen is kept there for each finding, named after its level and number.
    explicit CoverWatch(Driver& driver, std::filesystem::path shots = {});

    /// Looks now.
    void Check(std::string_view when);
    /// Throws a `Failure` for what was found.
    void Verdict() const;

private:
    void AfterFrame() override;
    /// `cover` tells one finding about the thing from another: "middle", "reach" or the covering character.
    void Report(const std::string& thing, const std::string& cover, const std::string& what);
    /// A thought that is shown must be seen whole, wherever it shows.
    void LookAtThoughts();
    /// The boy may be walked to every end of the ground in sight, which must leave him clear of the HUD.
    void LookAtGroundEnds(const std::vector<Node*>& characters, const std::string& at);

    std::filesystem::path shots;
    Ref<Component> watched;  ///< A state machine of the level whose autosaves are heard.
    int freeFrames = 0;
    std::vector<const void*> where;  ///< The running game and the active states, a frame ago.
    std::vector<Vec2> shown;         ///< Where the cameras put two points of the world, a frame ago.
    bool saved = false;
    /// Someone walked while play was free, and the place is looked at again once all stand.
    bool walked = false;
    int standingFrames = 0;
    Findings findings;
};

}  // namespace Drive
