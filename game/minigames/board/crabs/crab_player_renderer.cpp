/*
 * Animates the character that stands for one side: it thinks while its side is to move, idles
 * otherwise and reacts to the result. The board's events start routines that share a single clip,
 * with `animating_` marking it as taken. Assume waits for that flag, while DoWinLose takes the
 * clip at once, so every pose change checks over() after a wait and gives way.
 */
#include "game/minigames/board/crabs/crab_player_renderer.h"

#include "framework/presentation/cameras/popup_cam.h"
#include "framework/presentation/clips/clip_ref.h"
#include "game/boardgame/scene/game_board.h"
#include "game/minigames/board/crabs/crab_minigame.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::Crabs {

PLATFORM_TYPE(CrabPlayerRenderer, Component);

void CrabPlayerRenderer::Describe(Type<CrabPlayerRenderer>& type) {
    type.Field("clipRef", &CrabPlayerRenderer::clipRef)
        .Field("playerId", &CrabPlayerRenderer::playerId)
        .Field("minigame", &CrabPlayerRenderer::minigame)
        .Field("poupCam", &CrabPlayerRenderer::poupCam)
        .Field("idleClip", &CrabPlayerRenderer::idleClip)
        .Field("idleToThink", &CrabPlayerRenderer::idleToThink)
        .Field("thinkLoop", &CrabPlayerRenderer::thinkLoop)
        .Field("thinkToIdle", &CrabPlayerRenderer::thinkToIdle)
        .Field("win", &CrabPlayerRenderer::win)
        .Field("lose", &CrabPlayerRenderer::lose);
}

GraphGame::GameBoard& CrabPlayerRenderer::gameBoard() const {
    // Needs both the minigame and its board, which is why OnDisable tests them before it calls
    // this.
    return *minigame->boardGame;
}

bool CrabPlayerRenderer::over() const {
    return gameBoard().board->state->over;
}

void CrabPlayerRenderer::OnEnable() {
    gameBoard().onRestart.AddOnce(this, &CrabPlayerRenderer::OnRestart);
    gameBoard().onTurnOver.AddOnce(this, &CrabPlayerRenderer::OnTurnOver);
    gameBoard().onGameOver.AddOnce(this, &CrabPlayerRenderer::OnGameOver);
    minigame->onClear.AddOnce(this, &CrabPlayerRenderer::Clear);
    if (!poupCam) return;
    poupCam->onShow.AddOnce(this, &CrabPlayerRenderer::Clear);
    poupCam->onHide.AddOnce(this, &CrabPlayerRenderer::Clear);
}

void CrabPlayerRenderer::OnDisable() {
    // Done ahead of the early return below, so the camera's events are released even when the
    // minigame is gone.
    if (poupCam) {
        poupCam->onShow.RemoveAll(this);
        poupCam->onHide.RemoveAll(this);
    }
    if (!minigame || !minigame->boardGame) return;
    minigame->onClear.RemoveAll(this);
    gameBoard().onRestart.RemoveAll(this);
    gameBoard().onTurnOver.RemoveAll(this);
    gameBoard().onGameOver.RemoveAll(this);
}

void CrabPlayerRenderer::Clear() {
    clipRef->Hide();
}

/// The character keeps its pose until the first turn of the new match is over.
void CrabPlayerRenderer::OnRestart() {}

void CrabPlayerRenderer::OnTurnOver() {
    // The last turn changes no pose, because the clip now belongs to the reaction.
    if (over()) return;
    if (gameBoard().turn() == playerId) {
        Log::Info("{} Wait for turn over current", name());
        Start(Assume(idleToThink, thinkLoop));
        Log::Info("{} Wait for turn over current done", name());
    } else {
        Log::Info("{} Wait for turn over do", name());
        Start(Assume(thinkToIdle, idleClip));
        Log::Info("{} Wait turn over do done", name());
    }
}

// The names are taken by value because the routine outlives the call that started it.
Routine CrabPlayerRenderer::Assume(std::string change, std::string pose) {
    co_await Until([this] { return !animating_; });
    // The match may have ended during the wait. A character already in its thinking loop is not
    // sent through the change again.
    if (over() || (pose == thinkLoop && clipRef->currentSequenceName() == thinkLoop)) co_return;
    animating_ = true;
    co_await clipRef->PlaySeqDo(change);
    // Leaves `animating_` alone, since DoWinLose has set it for itself.
    if (over()) co_return;  // The last sequence has the clip now, and frees it.
    clipRef->SetSequence(pose, true, Tarnwick::ClipRefs::WrapMode::Loop);
    animating_ = false;
}

void CrabPlayerRenderer::OnGameOver() {
    Log::Info("Wait DoWinLose");
    Start(DoWinLose());
    Log::Info("Wait DoWinLose done");
}

Routine CrabPlayerRenderer::DoWinLose() {
    // Any outcome other than this player's own index plays the losing reaction.
    const std::string& reaction = minigame->winner() == playerId ? win : lose;
    animating_ = true;
    co_await clipRef->PlaySeqDo(reaction);
    clipRef->Hide();
    // Cleared only after hiding, so a waiting Assume cannot set a pose that would then be hidden.
    animating_ = false;
}

}  // namespace Vesk::MiniGames::Crabs
