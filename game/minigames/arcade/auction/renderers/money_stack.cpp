/*
 * Shows a coin amount as a number on a pile picture, or as a separate mark when there are no
 * coins. Setting an amount rewrites the label first, then one helper switches number, background
 * and pile together. Clearing goes through the same helper with 0.
 */
#include "game/minigames/arcade/auction/renderers/money_stack.h"

#include "platform/render/sprite.h"
#include "platform/scene/type.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Vesk::MiniGames::Auction::Renderers {

PLATFORM_TYPE(MoneyStack, Component);

void MoneyStack::Describe(Type<MoneyStack>& type) {
    type.Field("bg", &MoneyStack::bg)
        .Field("text", &MoneyStack::text)
        .Field("glowText", &MoneyStack::glowText)
        .Field("bgStack", &MoneyStack::bgStack)
        .Field("imageBank", &MoneyStack::imageBank)
        .Field("x", &MoneyStack::x)
        .Field("plusOne", &MoneyStack::plusOne);
}

void MoneyStack::setAmount(int value) {
    _amount = value;
    text->text = std::to_string(value);
    ShowCoins(value);
    // For 0 the number and pile are hidden and this mark takes their place; for 3 it is the other
    // way round.
    if (x) x->SetActive(value <= 0);
}

void MoneyStack::ShowCoins(int count) {
    text->node().SetActive(count > 0);
    if (bg) bg->SetActive(count > 0);
    if (!bgStack) return;
    bgStack->node().SetActive(count > 0);
    bgStack->sprite = imageBank->GetCoinSprite(count);
}

void MoneyStack::Clear() {
    StopAllRoutines();
    ShowCoins(0);
    if (x) x->SetActive(false);
    if (glowText) glowText->node().SetActive(false);
}

// Copies the current number into the glowing label and hides the plain one, so the two don't
// overlap. The glow stays on until Clear().
void MoneyStack::Glow() {
    if (!glowText) return;
    glowText->text = text->text;
    glowText->node().SetActive(true);
    text->node().SetActive(false);
}

void MoneyStack::PlusOne() {
    if (plusOne) plusOne->SetActive(true);
}

}  // namespace Vesk::MiniGames::Auction::Renderers
