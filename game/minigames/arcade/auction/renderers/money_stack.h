#pragma once

#include "game/minigames/arcade/auction/renderers/card_image_bank.h"

namespace Vesk::MiniGames::Auction::Renderers {

/// A pile of coins with its number. Only `text` is needed, and `imageBank` with `bgStack`.
class MoneyStack : public Component {
public:
    static void Describe(Type<MoneyStack>& type);

    Ref<Node> bg;
    Ref<Label> text;
    Ref<Label> glowText;
    Ref<Image> bgStack;  ///< the coins
    Asset<CardImageBank> imageBank;
    Ref<Node> x;        ///< The mark for no coins.
    Ref<Node> plusOne;  ///< Only ever shown: it hides itself.

    int amount() const { return _amount; }
    void setAmount(int value);
    /// Shows nothing at all, not even the mark.
    void Clear();
    void Glow();
    void PlusOne();

private:
    void ShowCoins(int count);

    int _amount = 0;
};

}  // namespace Vesk::MiniGames::Auction::Renderers
