/*
 * Names the clip sequences of the coloured, directional and goal crystals, and plays the goal's
 * win. The names build on CoreClipName, which CrystalCellRenderer extends with endings such as
 * "_idle", while an idle goal shows its core name as it stands.
 */
#include "game/minigames/board/crystal_cave/views/crystal_kind_renderers.h"

#include <cctype>

#include "framework/presentation/clips/clip_ref.h"
#include "game/boardgame/model/board_state.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::DragonCave {
namespace {

constexpr int kLitGoalLayer = 120;

}  // namespace

PLATFORM_TYPE(ColorCrystalRenderer, CrystalCellRenderer);
PLATFORM_TYPE(DirectionalCrystalRenderer, CrystalCellRenderer);
PLATFORM_TYPE(GoalCrystalRenderer, CrystalCellRenderer);
PLATFORM_TYPE(BlockCrystalRenderer, GraphGame::CellRendererBase);

std::string ColorCrystalRenderer::CoreClipName() const {
    const LightColor color = crystal()->color;
    return color == LightColor::White || color == LightColor::Black ? "" : EnumName(color);
}

std::string DirectionalCrystalRenderer::CoreClipName() const {
    return Letter(BoardState::DirectionToInt3(cell->direction, false).v3());
}

void GoalCrystalRenderer::Describe(Type<GoalCrystalRenderer>& type) {
    type.Field("startRayAudio", &GoalCrystalRenderer::startRayAudio).Field("winAudio", &GoalCrystalRenderer::winAudio);
}

std::string GoalCrystalRenderer::CoreClipName() const {
    std::string color = EnumName(crystal()->color);
    color.front() = static_cast<char>(std::tolower(color.front()));
    return "triangle_" + color;
}

Routine GoalCrystalRenderer::WinDo() {
    const std::string lighting = secondaryGoalAnimation ? "triangle_L5_on" : "triangle_on";
    if (winAudio) winAudio->Play();
    // Stays set until the lighting sequence has played through, so isAnimating does not cover the
    // loop that follows.
    animating = true;
    flimmerClip->SetLayer(kLitGoalLayer);
    co_await flimmerClip->PlaySeqDo(lighting);
    flimmerClip->SetSequence(lighting + "_loop", true, Tarnwick::ClipRefs::WrapMode::Loop);
    // The ray's sound is left alone during the lighting and stopped once the loop is set.
    if (startRayAudio) startRayAudio->Stop();
    animating = false;
}

void BlockCrystalRenderer::UpdateCell(const CellPtr& value) {
    CellRendererBase::UpdateCell(value);
    // Must follow the base call, so that a rotation set there is overwritten.
    node().setLocalRotation({});
}

}  // namespace Vesk::MiniGames::DragonCave
