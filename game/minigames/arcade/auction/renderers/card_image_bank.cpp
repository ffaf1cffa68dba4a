/*
 * Picks the sprite for a card or for a number of coins.
 */
#include "game/minigames/arcade/auction/renderers/card_image_bank.h"

#include "game/minigames/arcade/auction/model/deck.h"
#include "platform/render/sprite.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Auction::Renderers {

void CardImageBank::Describe(Type<CardImageBank>& type) {
    type.Field("cards", &CardImageBank::cards)
        .Field("backSprite", &CardImageBank::backSprite)
        .Field("coins", &CardImageBank::coins);
}

Asset<Sprite> CardImageBank::GetCardSprite(const Card* card) const {
    if (!card) return nullptr;
    return card->back ? backSprite : GetValueSprite(*card);
}

Asset<Sprite> CardImageBank::GetValueSprite(const Card& card) const {
    // The value is the index itself, so a deck that goes up to 13 needs at least 14 entries. at()
    // throws for a value beyond the list.
    return cards.at(card.value);
}

Asset<Sprite> CardImageBank::GetCoinSprite(int amount) const {
    if (amount <= 0) return nullptr;
    // One coin uses entry 0 and any larger amount entry 1, so 5 coins show the same picture as 2.
    return coins.at(amount == 1 ? 0 : 1);
}

}  // namespace Vesk::MiniGames::Auction::Renderers
