/*
 * Plays the sounds, clips and camera moves of the maze's walker. A walk runs through
 * AnimateToPlaceDo, which goes on to PickupDo if Pickup has named an item meanwhile, and to ExitDo
 * once the board is won. Being caught and seeing the monster are routines of their own. serAnimate
 * and animSerial tell a routine that wakes from a wait whether a newer one has taken over.
 */
#include "game/boardgame/maze/go_pawn_cell_renderer.h"

#include "framework/core/reference_helper.h"
#include "framework/pnc/inventory/inventory.h"
#include "framework/presentation/clips/clip_ref.h"
#include "game/boardgame/scene/game_board.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

/// Before, and twice after, the picking up, while the camera moves.
constexpr float kPickupPauseSeconds = 0.5f;
constexpr float kExitPauseSeconds = 1;

}  // namespace

PLATFORM_TYPE(GOPawnCellRenderer, CellRendererFlimmer);

void GOPawnCellRenderer::Describe(Type<GOPawnCellRenderer>& type) {
    type.Field("pickRopeAudioEmitter", &GOPawnCellRenderer::pickRopeAudioEmitter)
        .Field("pickStatueAudioEmitter", &GOPawnCellRenderer::pickStatueAudioEmitter)
        .Field("walkAudioEmitter", &GOPawnCellRenderer::walkAudioEmitter)
        .Field("winAudioEmitter", &GOPawnCellRenderer::winAudioEmitter)
        .Field("pickRope", &GOPawnCellRenderer::pickRope)
        .Field("pickStatue", &GOPawnCellRenderer::pickStatue)
        .Field("exitDoor", &GOPawnCellRenderer::exitDoor)
        .Field("monsterSeeClips", &GOPawnCellRenderer::monsterSeeClips)
        .Field("catchClips", &GOPawnCellRenderer::catchClips)
        .Operation("AnimateCatch", &GOPawnCellRenderer::AnimateCatch)
        .Operation("AnimateSee", &GOPawnCellRenderer::AnimateSee);
}

bool GOPawnCellRenderer::isAnimating() const {
    // pickupObject counts from the call of Pickup, not from the start of the clip, so the walk up
    // to the item and the pauses around it are covered too.
    return animating || pickupObject != Star::PickupObject::None || animationCount > 0;
}

void GOPawnCellRenderer::StopMoving() {
    CellRendererFlimmer::StopMoving();
    // A routine cut short never reaches its own decrement. Without this the count would stay above
    // zero and isAnimating would go on answering true.
    animationCount = 0;
    pickupObject = Star::PickupObject::None;
    if (walkAudioEmitter) walkAudioEmitter->Stop();
}

void GOPawnCellRenderer::Reset() {
    CellRendererFlimmer::Reset();
    // AnimateCatchDo leaves the picture hidden, so a new start has to bring it back.
    flimmerClip->Show();
}

Routine GOPawnCellRenderer::AnimateToPlaceDo(Int3 place) {
    if (!gameBoard()->gameOn) co_return GotoPlaceImmediate(place);
    if (cell && cell->step >= 0 && walkAudioEmitter) walkAudioEmitter->Play();
    RequestCamera(CameraType::Follow);
    const int walk = ++serAnimate;
    // The order is that of the column he walks to, from the first frame on: a walk from column 3
    // to column 5 is drawn at 25 throughout.
    SetLayer(place.x + kBaseOrder);
    co_await CellRendererFlimmer::AnimateToPlaceDo(place);
    // A newer walk has begun during the wait. The sound, the item and the exit are now its
    // business, and stopping the sound here would silence it.
    if (walk != serAnimate) co_return;

    if (walkAudioEmitter) walkAudioEmitter->Stop();
    if (pickupObject != Star::PickupObject::None) co_await PickupDo();
    if (gameBoard()->win()) co_await ExitDo();
}

void GOPawnCellRenderer::Pickup(Star::PickupObject item, std::function<void()> hide) {
    Log::Info("Pickup");
    pickupObject = item;
    hideAction = std::move(hide);
}

Routine GOPawnCellRenderer::PickupDo() {
    RequestCamera(CameraType::Zoom);
    co_await Seconds(kPickupPauseSeconds);

    const bool isStatue = pickupObject == Star::PickupObject::Statue;
    PlayUnlessPlaying(isStatue ? pickStatueAudioEmitter : pickRopeAudioEmitter);
    PlayOnce(isStatue ? pickStatue : pickRope);
    // Called without a test, so Pickup must be given a callable function; an empty std::function
    // would throw here. The item goes as the clip starts, not when it ends.
    hideAction();
    co_await ClipEnd();

    const auto* registry = Tarnwick::Components::ReferenceHelper::instance();
    // The inventory is asked by the enumerator's name, so renaming one changes what is picked up.
    // pickupObject must therefore keep its value up to here.
    if (registry && registry->inventory) registry->inventory->PickupObject(EnumName(pickupObject));
    co_await Seconds(kPickupPauseSeconds);
    RequestCamera(CameraType::Follow);
    co_await Seconds(kPickupPauseSeconds);
    pickupObject = Star::PickupObject::None;
}

Routine GOPawnCellRenderer::ExitDo() {
    RequestCamera(CameraType::FullFrame);
    co_await Seconds(kExitPauseSeconds);
    ++animationCount;
    if (winAudioEmitter) winAudioEmitter->Play();
    PlayOnce(exitDoor);
    co_await ClipEnd();
    --animationCount;
}

Routine GOPawnCellRenderer::AnimateCatchDo() {
    ++animationCount;
    ++animSerial;  // or the end of his last walk would put him back to idling
    PlayOnce(GetCatchClip(lastDirection));
    co_await ClipEnd();
    flimmerClip->Hide();
    --animationCount;
}

Routine GOPawnCellRenderer::AnimateSeeDo(Int3 monsterPlace) {
    ++animationCount;
    const int look = ++animSerial;
    lastDirection = Normalized((monsterPlace - p()).v3());
    PlayOnce(GetMonsterSeeClip(lastDirection));
    co_await ClipEnd();
    // If something newer has raised animSerial, its clip is left to play. The count goes down in
    // either case.
    if (look == animSerial) PlayLoop(GetIdleClip(lastDirection));
    --animationCount;
}

}  // namespace Vesk::MiniGames::GraphGame
