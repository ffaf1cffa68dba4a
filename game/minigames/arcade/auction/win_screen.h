#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/minigames/arcade/auction/forward.h"

namespace Vesk::MiniGames::Auction {

/// Celebrates the winner. When that is not the boy, it asks whether to play again.
class WinScreen : public Component {
public:
    PLATFORM_MEMBER_ENUM(Result, Restart, Exit, Win);

    static void Describe(Type<WinScreen>& type);

    /// With "win_boy", and "win_NAME_in", "_loop" and "_out" for the others.
    Ref<Tarnwick::ClipRefs::ClipRef> winClip;
    Ref<Node> canvas;  ///< Holds the two buttons.
    Ref<Tarnwick::UI::Fader> fader;
    std::vector<Ref<SoundEmitter>> winScreenAudio;  ///< By seat; may be empty.

    const Player* player = nullptr;  ///< The winner, while the screen shows.
    bool hiding = false;
    std::function<void(Result)> onDone;

    void PlayWinner(const Player& winner, std::function<void(Result)> done);
    /// On a screen that is no longer shown it only takes the screen away.
    void RestartClick();
    void ExitClick();
    /// Takes the screen away at once, without an answer.
    void Dismiss();

private:
    Routine Celebrate();
    Routine Leave(Result result);
    void Finish(Result result);
    void Hide();
    std::string Sequence(std::string_view ending) const;
};

}  // namespace Vesk::MiniGames::Auction
