/*
 * Plays the monster's entrance, sighting, walk and catch as routines. UpdateCell starts a
 * sighting, while AnimateToPlace runs a chain that enters first if the state is still Out, then
 * walks or catches. The routines share two marks: `anim` counts those that hold the board and
 * makes the next move wait, and `animating` is up during a plain walk, which a later walk or catch
 * lets finish. A routine that raises `anim` has to lower it again, or the board stays held.
 */
#include "game/boardgame/maze/monster_cell_renderer.h"

#include "framework/presentation/clips/clip_ref.h"
#include "game/boardgame/maze/go_pawn_cell_renderer.h"
#include "game/boardgame/maze/go_red_mark.h"
#include "game/boardgame/maze/monster.h"
#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/scene/game_board.h"
#include "platform/audio/sound_emitter.h"
#include "platform/cameras/impulse.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

constexpr float kSecondsBeforeEntrance = 1;
constexpr float kSecondsToLand = 0.3f;
constexpr float kSecondsToNotice = 0.2f;
constexpr float kAfterglowSeconds = 0.3f;

}  // namespace

PLATFORM_TYPE(MonsterCellRenderer, CellRendererFlimmer);

void MonsterCellRenderer::Describe(Type<MonsterCellRenderer>& type) {
    type.Field("monsterWalkingAudioEmitter", &MonsterCellRenderer::monsterWalkingAudioEmitter)
        .Field("monsterGrabbingAudioEmitter", &MonsterCellRenderer::monsterGrabbingAudioEmitter)
        .Field("monsterWarningAudioEmitter", &MonsterCellRenderer::monsterWarningAudioEmitter)
        .Field("monsterEnterAudioEmitter", &MonsterCellRenderer::monsterEnterAudioEmitter)
        .Field("marker", &MonsterCellRenderer::marker)
        .Field("impulseSource", &MonsterCellRenderer::impulseSource)
        .Field("lookClips", &MonsterCellRenderer::lookClips)
        .Field("enter", &MonsterCellRenderer::enter)
        .Field("idleSeeClips", &MonsterCellRenderer::idleSeeClips)
        .Field("catchClips", &MonsterCellRenderer::catchClips)
        .Field("redMark", &MonsterCellRenderer::redMark);
}

const Monster* MonsterCellRenderer::monster() const {
    return dynamic_cast<const Monster*>(cell.get());
}

Int3 MonsterCellRenderer::currentP() const {
    return rootTransform ? Int3(rootTransform->localPosition()) : Int3::max;
}

GOPawnCellRenderer* MonsterCellRenderer::boy() const {
    const CellDescriptor* piece = gameBoard()->GetDescriptor(CellType::GoPawn);
    return piece ? dynamic_cast<GOPawnCellRenderer*>(piece->cellRenderer.get()) : nullptr;
}

std::string MonsterCellRenderer::GetIdleClip(Vec3 direction) const {
    // It hunts until it stands on its target: at (2, 0, 3) with target (2, 0, 5) it gets a hunting
    // clip, and at (2, 0, 5) the plain idle one.
    const bool hunting = monster() && monster()->p != monster()->target;
    return hunting ? idleSeeClips.For(direction) : idleClips.For(direction);
}

void MonsterCellRenderer::StopMoving() {
    CellRendererFlimmer::StopMoving();
    // A routine that is cut short does not reach its own `--anim`. A count left above zero would
    // keep isAnimating() true.
    anim = 0;
}

void MonsterCellRenderer::Reset() {
    CellRendererFlimmer::Reset();
    ++animSerial;
    redMark->Hide();
    gameBoard()->ClearGlowLine();
    marker->node().SetActive(false);
    UpdateRedMark();
    // Back to Out, so the next AnimateToPlace plays the entrance again.
    state = State::Out;
    UpdateCell(cell);
}

void MonsterCellRenderer::UpdateCell(const CellPtr& value) {
    CellRendererFlimmer::UpdateCell(value);
    if (!monster()) return;
    if (monster()->isOut() && monster()->direction != Cell::Direction::Up) {
        flimmerClip->Hide();
        return redMark->Hide();
    }
    // CatchDo has its own animation for a catch. Comparing with `seeingBoy` makes a sighting play
    // when it begins, not on each update while it lasts.
    if (monster()->catchBoy || monster()->canSee == seeingBoy) return;

    if (!monster()->canSee) {
        seeingBoy = false;
    } else if (monster()->seeOrigin().Equals(currentP(), true, false, true)) {
        // The piece can be ahead of what is shown, so this waits until the shown square is the one
        // it looked from. Until then `seeingBoy` stays false and a later update tries again.
        StartMove(SeeBoyDo());
        seeingBoy = true;
    }
}

void MonsterCellRenderer::UpdateRedMark() {
    Node& board = gameBoard()->node();
    // As a child of the board, the mark stays on the target square while the monster walks.
    if (redMark->node().parent() != &board) redMark->node().SetParent(&board);
    if (!monster() || monster()->isOut() || monster()->p == monster()->target) return redMark->Hide();
    redMark->SetLocalPosition(Vec3(monster()->target.x, 0, monster()->target.z));
}

Routine MonsterCellRenderer::AnimateToPlaceAndCatchDo(Int3 place) {
    ++animSerial;
    UpdateRedMark();
    if (state == State::Out) {
        // The state stays Out here, so the entrance is still to come once the game is on.
        if (!gameBoard()->gameOn) co_return;
        co_await EnterDo();
        state = State::Looking;
    }
    co_await Until([this] { return anim <= 0; });
    UpdateRedMark();
    SetLayer(currentP().x + GOPawnCellRenderer::kBaseOrder);
    if (monster() && monster()->catchBoy) {
        co_await CatchDo(place);
    } else {
        // An earlier walk ends first, so this one starts from where that one arrives.
        co_await While([this] { return animating; });
        co_await AnimateToPlaceDo(place);
    }
}

Routine MonsterCellRenderer::AnimateToPlaceDo(Int3 place) {
    const std::pair<Vec3, Vec3> way = WayTo(place);
    if (way.first == way.second) co_return;

    const int walk = ++animSerial;
    animating = true;
    monsterWalkingAudioEmitter->Play();
    co_await Walk(way.first, way.second);
    // Lowered before Halt, so a waiting walk or catch need not wait for the halt as well.
    animating = false;
    co_await Halt(lastDirection, walk);
}

Routine MonsterCellRenderer::EnterDo() {
    const int entrance = ++serial;
    if (monster()->direction == Cell::Direction::Up) co_return flimmerClip->Show();

    // Holds the board for the whole entrance: 1 s hidden, then 0.3 s to land, 1.3 s in all.
    ++anim;
    redMark->Hide();
    co_await Seconds(kSecondsBeforeEntrance);
    flimmerClip->Show();
    PlayOnce(enter);
    marker->node().SetActive(true);
    if (monsterEnterAudioEmitter) monsterEnterAudioEmitter->Play();
    co_await Seconds(kSecondsToLand);
    --anim;
    if (entrance == serial) CameraShake();
}

// It reaches for the boy from where it stands.
Routine MonsterCellRenderer::CatchDo(Int3 place) {
    // Raised before the wait, so the board is already held while the last walk finishes.
    ++anim;
    co_await While([this] { return animating; });
    PlayUnlessPlaying(monsterGrabbingAudioEmitter);
    if (boy()) boy()->AnimateCatch();
    const std::pair<Vec3, Vec3> way = WayTo(place);
    PlayOnce(catchClips.For(Normalized(way.second - way.first)));
    redMark->Hide();
    co_await ClipEnd();
    --anim;
}

Routine MonsterCellRenderer::SeeBoyDo() {
    UpdateRedMark();
    if (monster()->isOut()) co_return;
    // A copy, because the piece may change during the pause, and the glow and the look belong to
    // the moment of the sighting.
    const Monster seer = *monster();
    ++anim;
    co_await Seconds(kSecondsToNotice);

    gameBoard()->GlowLine(seer.lineOfSight, true, false, true);
    PlayUnlessPlaying(monsterWarningAudioEmitter);
    PlayOnce(lookClips.For(Normalized((seer.target - seer.p).v3())));
    if (boy()) boy()->AnimateSee(*this);
    co_await ClipEnd();
    // The glow fades in a routine of its own, so the board is released without waiting the extra
    // 0.3 s.
    StartMove(GlowOff());
    --anim;
}

Routine MonsterCellRenderer::GlowOff() {
    co_await Seconds(kAfterglowSeconds);
    gameBoard()->ClearGlowLine();
}

void MonsterCellRenderer::CameraShake() {
    Log::Info("Shake {}", node().path('.'));
    if (impulseSource) impulseSource->Shake();
}

}  // namespace Vesk::MiniGames::GraphGame
