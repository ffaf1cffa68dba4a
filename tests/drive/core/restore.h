#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/drive/core/findings.h"
#include "tests/drive/core/watch.h"
#include "tests/drive/core/words.h"

// Whether Continue shows the scene as the child left it.

namespace Platform {
class Scene;
}

namespace Drive {

/// After each autosave, at the next place where the script is about to act, waits until the scene is settled as
/// Continue would show it and notes what it shows; then quits, presses Continue and notes it again. Props, animals and
/// other characters, the HUD and the bag must be as they were; the children may stand elsewhere. The script then plays
/// on in the restored game. What differs is printed as it is found, once for each level and thing.
///
/// A puzzle that is won is also quit a moment later, in the scene that answers it: what the saves held then must bring
/// the child, after Continue, to the same scene as the one the scene came to rest in, not hand the puzzle back.
class RestoreWatch : public Watch {
public:
    explicit RestoreWatch(Driver& driver);

    /// Throws a `Failure` for what was found.
    void Verdict() const;

    /// One aspect of a thing: its text, and for a place, the point itself, which may move a little.
    struct Fact {
        std::string text;
        std::optional<Vec3> place;
        /// For a held picture, the corners that it is drawn with, from its node.
        std::vector<Vec2> corners;
        bool operator==(const Fact& other) const;
    };
    /// What the scene shows: for each thing ("STAGE/Bars", "the HUD's MapButton", "the bag"), its aspects ("active",
    /// "sequence").
    using View = std::map<std::string, std::map<std::string, Fact>>;

private:
    void Listen();
    void WatchGames(Platform::Scene& scene);
    void AfterFrame() override;
    void BeforeAct();
    /// Quits with the saves as they were a moment after the latest win, presses Continue and waits for the game to
    /// come to rest where it did without the quit.
    void ContinueFromTheWin();
    /// Runs the game until the scene is settled for a few frames on end, or `seconds` have gone by; false when it
    /// moved on from what was saved, or did not settle. With `sameAsSaved`, the game must be back where it saved.
    bool Settle(double seconds, bool sameAsSaved = true);
    /// Looks a moment apart, without what changed in between: what sways, loops or plays.
    View Look();
    void Compare(const View& before, const View& after, const std::string& level, const std::string& at);

    bool pending = false;  ///< A save has come that is not yet tried.
    bool restoring = false;
    std::string savedIn;  ///< The level, the active states and the running game at the latest save.
    std::string savedLevel;
    /// The saves as they stood a moment after a puzzle was won, and the level it was won in.
    std::optional<std::string> savesAfterWin;
    std::string wonIn;
    std::optional<double> wonAt;
    int pressesAfterWin = 0;
    Findings findings;
};

}  // namespace Drive
