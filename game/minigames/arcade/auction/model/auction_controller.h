#pragma once

#include <optional>
#include <vector>

#include "game/minigames/arcade/auction/model/deck.h"
#include "game/minigames/arcade/auction/model/player.h"

namespace Vesk::MiniGames::Auction {

/// One game of the card auction. Every seat bids once for each card; the highest pays and scores it, and the others
/// get their stakes back. It never moves on by itself: the table does that, as its animations end.
class AuctionController {
public:
    AuctionController() = default;
    AuctionController(const AuctionController&) = delete;
    AuctionController& operator=(const AuctionController&) = delete;

    Event<> onNewGame;
    Event<CardPtr> onStageCard;
    /// All have bid. Whoever listens calls `EndRound` and then `NextRound`.
    Event<> onEndRound;
    Event<> onNewRound;
    Event<> onNewTurn;
    Event<Player&, CardPtr> onWinBid;
    Event<Player&> onWinGame;

    std::optional<Deck> deck;
    std::vector<std::unique_ptr<Player>> players;
    std::vector<int> cardValues = Deck::DefaultSourceCards();  ///< Each a red and a black card.
    int goalPoints = 30;
    int initialCoins = 10;
    int round = 0;
    int turn = 0;  ///< Bids and passes so far in this round.
    CardPtr stageCard;
    bool controlsActive = false;  ///< The boy's panel is listened to.

    int highestBid() const { return GetBidWinner().bidCoins; }
    int currentPlayerIndex() const { return (round + turn) % static_cast<int>(players.size()); }
    Player& currentPlayer() const { return *players.at(currentPlayerIndex()); }
    /// Null until someone has reached the goal.
    Player* winner() const;
    /// The first seat when nobody has staked anything.
    Player& GetBidWinner() const;

    void CreateGame();
    void NewGame();
    /// Throws for a seat whose turn it is not.
    void OnPlaceBid(Player& player, int bid);
    void AdvanceTurn(Player& player);
    void EndRound();
    void NextRound();
    void NewRound();
    void WinGame();
    void UnregisterEvents();

private:
    void StageCard();
};

}  // namespace Vesk::MiniGames::Auction
