#pragma once

#include <functional>
#include <string>

#include "game/minigames/arcade/auction/forward.h"

namespace Vesk::MiniGames::Auction::Renderers {

/// The card that is up for auction: it is dealt onto the carpet, and taken from it.
class CarpetAreaRenderer : public Component {
public:
    static void Describe(Type<CarpetAreaRenderer>& type);

    Ref<AuctionMiniGame> miniGame;
    Ref<Tarnwick::ClipRefs::ClipRef> cardClip;
    Ref<SoundEmitter> stageCardAudio;  ///< optional
    Ref<SoundEmitter> takeCardAudio;   ///< optional
    std::string inSequenceTemplate = "card_#V_in_#S";
    std::string idleSequenceTemplate = "card_#V_idle_#S";
    std::string takeSequenceTemplate = "#P_take_card#V_#S";

    CardPtr card;

    AuctionController* controller() const;
    /// Fills in "#V", the card's value, "#S", its sign in lower case, and with a player "#P", the seat's name.
    static std::string FormatSequence(std::string pattern, const Card& card, const Player* player);

    void OnStageCard(CardPtr staged);
    Routine WinBidDo(const Player* player, CardPtr taken, std::function<void()> onDone);
    /// Leaves the carpet empty.
    void Restart();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStartGame();
    Routine Deal(CardPtr staged);
};

}  // namespace Vesk::MiniGames::Auction::Renderers
