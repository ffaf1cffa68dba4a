#pragma once

// The auction's classes, declared for headers that only hold them.

#include <memory>

#include "framework/core/declarations.h"

namespace Platform {
class Image;
class SoundEmitter;
}  // namespace Platform

namespace Vesk::MiniGames::Auction {

class AuctionController;
class AuctionMiniGame;
class BidUI;
struct Card;
class Player;
class WinScreen;

using CardPtr = std::shared_ptr<Card>;

namespace Strategy {
class PlayerStrategy;
}

namespace Renderers {
class CardRenderer;
class CarpetAreaRenderer;
class MoneyStack;
class PlayerRenderer;
}  // namespace Renderers

}  // namespace Vesk::MiniGames::Auction
