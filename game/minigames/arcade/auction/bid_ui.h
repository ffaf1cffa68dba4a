#pragma once

#include <functional>

#include "game/minigames/arcade/auction/forward.h"

namespace Vesk::MiniGames::Auction {

/// The boy's panel. Its amount steps through 0, which passes, and `min` to `max`. The scene binds its buttons.
class BidUI : public Component {
public:
    static void Describe(Type<BidUI>& type);

    Ref<AuctionMiniGame> miniGame;
    Ref<Node> xText;  ///< Shown in place of a 0.
    Ref<Label> amountText;
    /// Optional: shown on the raise button while the amount cannot go up, as when the boy has too few coins to beat
    /// the highest stake.
    Ref<Node> cannotRaise;
    /// Optional: shown on the lower button while the amount is 0 and cannot go lower.
    Ref<Node> cannotLower;
    /// All optional.
    Ref<SoundEmitter> placeBidAudio;
    Ref<SoundEmitter> passAudio;
    Ref<SoundEmitter> raiseAudio;
    Ref<SoundEmitter> lowerAudio;

    int min = 0;
    int max = 0;
    int amount = 0;
    std::function<void(int)> onBid;

    /// Opens the panel.
    void GetBid(int least, int most, std::function<void(int)> answer);
    void Hide() { node().SetActive(false); }
    void Clear() { Hide(); }

    void OnRaise();
    void OnLower();
    void OnDo();
    void OnPass();
    bool canRaise() const { return min <= max && amount < max; }

private:
    void ShowAmount(int value);
};

}  // namespace Vesk::MiniGames::Auction
