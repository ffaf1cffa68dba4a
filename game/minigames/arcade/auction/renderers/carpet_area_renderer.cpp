/*
 * Shows the card up for auction by playing clip sequences named after its value, its sign and the
 * seat that takes it. Each game's onStageCard starts Deal, and the mini game starts WinBidDo once
 * a card has been sold. Both run as routines of this component, so Restart can stop either of
 * them.
 */
#include "game/minigames/arcade/auction/renderers/carpet_area_renderer.h"

#include "framework/presentation/clips/clip_ref.h"
#include "game/minigames/arcade/auction/auction_mini_game.h"
#include "game/minigames/arcade/auction/model/auction_controller.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Auction::Renderers {
namespace {

constexpr float kDealDelaySeconds = 0.5f;
// Comes on top of the mini game's own pause at the end of a round: 2 + 2 = 4 seconds after the
// last bid, if no tutorial holds it up.
constexpr float kTakeDelaySeconds = 2;

void Fill(std::string& text, std::string_view mark, std::string_view value) {
    // The search goes on behind the inserted value, so a value that contained the mark would not
    // be replaced again without end.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
}

}  // namespace

PLATFORM_TYPE(CarpetAreaRenderer, Component);

void CarpetAreaRenderer::Describe(Type<CarpetAreaRenderer>& type) {
    type.Field("miniGame", &CarpetAreaRenderer::miniGame)
        .Field("cardClip", &CarpetAreaRenderer::cardClip)
        .Field("stageCardAudio", &CarpetAreaRenderer::stageCardAudio)
        .Field("takeCardAudio", &CarpetAreaRenderer::takeCardAudio)
        .Field("inSequenceTemplate", &CarpetAreaRenderer::inSequenceTemplate)
        .Field("idleSequenceTemplate", &CarpetAreaRenderer::idleSequenceTemplate)
        .Field("takeSequenceTemplate", &CarpetAreaRenderer::takeSequenceTemplate);
}

AuctionController* CarpetAreaRenderer::controller() const {
    return miniGame->auctionController.get();
}

// A red 7 turns "card_#V_in_#S" into "card_7_in_red", and taken by the boy "#P_take_card#V_#S"
// gives "boy_take_card7_red". Without a player a "#P" stays in the text.
std::string CarpetAreaRenderer::FormatSequence(std::string pattern, const Card& card, const Player* player) {
    Fill(pattern, "#V", std::to_string(card.value));
    Fill(pattern, "#S", card.sign == Card::Sign::Red ? "red" : "black");
    if (player) Fill(pattern, "#P", player->name);
    return pattern;
}

void CarpetAreaRenderer::OnEnable() {
    miniGame->onStart.AddOnce(this, &CarpetAreaRenderer::OnStartGame);
}

void CarpetAreaRenderer::OnDisable() {
    if (miniGame) miniGame->onStart.RemoveAll(this);
}

void CarpetAreaRenderer::OnStartGame() {
    // Each game has its own controller, so this is subscribed at every start. It must happen
    // before NewGame stages the first card, or that card would not be dealt.
    controller()->onStageCard.AddOnce(this, &CarpetAreaRenderer::OnStageCard);
    Restart();
}

void CarpetAreaRenderer::Restart() {
    // This also stops a WinBidDo under way, whose onDone is then not called, so whoever waits for
    // it has to be stopped too.
    StopAllRoutines();
    card = nullptr;
    cardClip->Hide();
}

void CarpetAreaRenderer::OnStageCard(CardPtr staged) {
    card = staged;
    Start(Deal(std::move(staged)));
}

Routine CarpetAreaRenderer::Deal(CardPtr staged) {
    co_await miniGame->WaitForTutorial();
    co_await Seconds(kDealDelaySeconds);
    // Catches a tutorial that was opened during the pause.
    co_await miniGame->WaitForTutorial();
    cardClip->Show();
    PlayIfSet(stageCardAudio);
    co_await cardClip->PlaySeqDo(FormatSequence(inSequenceTemplate, *staged, nullptr));
    cardClip->SetSequence(FormatSequence(idleSequenceTemplate, *staged, nullptr));
}

// Holds a plain pointer to the player, so the game that owns the seat must outlive the routine.
// The card is shared and stays alive by itself. onDone comes last, when the clip is hidden and the
// next card can be dealt.
Routine CarpetAreaRenderer::WinBidDo(const Player* player, CardPtr taken, std::function<void()> onDone) {
    co_await miniGame->WaitForTutorial();
    co_await Seconds(kTakeDelaySeconds);
    co_await miniGame->WaitForTutorial();
    PlayIfSet(takeCardAudio);
    co_await cardClip->PlaySeqDo(FormatSequence(takeSequenceTemplate, *taken, player));
    cardClip->Hide();
    onDone();
}

}  // namespace Vesk::MiniGames::Auction::Renderers
