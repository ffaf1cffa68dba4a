#pragma once

#include <string>
#include <vector>

#include "game/minigames/arcade/auction/forward.h"

namespace Vesk::MiniGames::Auction::Renderers {

/// One seat at the carpet. It asks its bidder, or the boy's panel, for a bid, shows it, and then moves the turn on.
class PlayerRenderer : public Component {
public:
    static void Describe(Type<PlayerRenderer>& type);

    Ref<AuctionMiniGame> miniGame;
    int id = 0;  ///< the seat's index
    Ref<MoneyStack> bank;
    Ref<MoneyStack> bid;
    Ref<Label> scoreText;  ///< Its parent shows once the seat has points.
    std::vector<Ref<CardRenderer>> cards;
    Ref<BidUI> bidUI;  ///< the boy's only
    Ref<Tarnwick::ClipRefs::ClipRef> playerClip;
    Ref<Tarnwick::ClipRefs::ClipRef> coinClip;      ///< the stake
    Ref<Tarnwick::ClipRefs::ClipRef> cardClipClip;  ///< the pile of cards won
    Ref<Node> vGO;                                  ///< Marks the round's winner.
    /// All optional.
    Ref<SoundEmitter> thinkInAudio;
    Ref<SoundEmitter> thinkOutAudio;
    std::vector<Ref<SoundEmitter>> placeBidAudio;  ///< by amount, from 0 to 4 and more
    Ref<SoundEmitter> winBidAudio;
    Ref<SoundEmitter> winBidVAudio;
    Ref<SoundEmitter> loseBidAudio;
    Ref<SoundEmitter> receiveCoinAudio;

    /// Both null before the first game.
    AuctionController* controller() const;
    Player* player() const;
    std::string prefix() const;
    std::string scoreString() const;

    std::string idleSequence() const { return prefix() + "_coin1_idle"; }
    std::string thinkIn() const { return prefix() + "_in"; }
    std::string thinkIdle() const { return prefix() + "_loop"; }
    std::string thinkOut() const { return prefix() + "_out"; }
    std::string placeBidSequence(int amount) const;
    std::string winBidSequence(const Card& card) const;
    std::string loseBidSequence(int amount) const;

    /// Does nothing for another seat.
    void WinBid(const Player& winner, CardPtr card);
    void OnPlayerBid(int amount);
    void Clear();

protected:
    void OnCreate() override;

private:
    void OnStartGame();
    void OnCloseGame();
    void OnTurnStart(Player& seat, bool first);
    void OnPlaceBid(Player& seat, int amount);
    void OnReceivedCoins(Player& seat, int amount);
    void OnLoseBid(Player& seat, int amount);

    Routine AskBoy();
    Routine AskBidder(bool first);
    Routine ShowBid(int amount);
    Routine ReturnStake(int amount);
    Routine TakeCard(CardPtr card);
};

}  // namespace Vesk::MiniGames::Auction::Renderers
