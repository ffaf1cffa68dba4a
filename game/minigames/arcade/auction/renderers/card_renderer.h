#pragma once

#include <functional>

#include "game/minigames/arcade/auction/forward.h"

namespace Vesk::MiniGames::Auction::Renderers {

/// A card token, which flies to whoever has won it and then is back in its place.
class CardRenderer : public Component {
public:
    static void Describe(Type<CardRenderer>& type);

    Ref<Tarnwick::ClipRefs::ClipRef> clipRef;

    Vec3 initialPosition;
    Quat initialRotation;
    Ref<AuctionMiniGame> miniGame;
    CardPtr card;
    Ref<Node> goalTransform;

    void WinBid(Node& goal, std::function<void()> onDone);
    void CardIn(CardPtr staged) { card = std::move(staged); }
    bool IsCard(const CardPtr& other) const { return card == other; }
    void Clear() { StopAllRoutines(); }
    void Restart() { StopAllRoutines(); }

protected:
    void OnCreate() override;

private:
    void MoveToGoal();
    Routine Fly(std::function<void()> onDone);
};

}  // namespace Vesk::MiniGames::Auction::Renderers
