#include "tests/drive/core/drags.h"

#include <algorithm>

#include "framework/core/mini_game.h"
#include "framework/core/utils/geometry.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/events/ui_events.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/core/registry.h"

namespace Drive {
namespace {

/// A stage may sway a little, and a camera nudge along after a move; one that takes the drag, or glides on after the
/// thing dragged, moves what the finger points at by more than half a fingertip, a share of the screen's height.
constexpr float kDriftShare = 0.025f;

}  // namespace

DragWatch::DragWatch(Driver& driver) : Watch(driver) {}

void DragWatch::AfterFrame() {
    const Components::MiniGame* game = Game::RunningMiniGame();
    // A popup over the game, such as the hint's, takes the finger instead.
    if (!game || !driver.hands.pointerIsDown() || Game::TopLayer() != game->inputLayer) {
        dragging = false;
        return;
    }
    if (!std::exchange(dragging, true)) {
        // A press on a button of the HUD or of a popup is not one in the game, nor is one that the game ignores.
        marks.clear();
        if (UiEvents::Get().TopAt(driver.hands.pointerPosition()) || !BusyReason().empty()) return;
        // What each camera that shows the game showed near the corners of its picture as the finger went down.
        const Bounds drawn = Utils::Extensions::TotalMeshBounds(game->node());
        for (const Camera* camera : Camera::all()) {
            if (!camera->ShowsLayer(game->node().layer()) || !camera->Sees(drawn)) continue;
            const Rect shown = camera->pixelRect();
            for (const float fraction : {0.2f, 0.8f}) {
                const Vec2 pixel = shown.min() + shown.size() * fraction;
                const float depth = -camera->node().position().z;
                marks.push_back({camera, camera->ScreenToWorldPoint(Vec3(pixel, depth)), pixel});
            }
        }
        return;
    }
    // Once the game answers the drag with a move of its own, what it shows in answer may move the view.
    if (!BusyReason().empty()) return marks.clear();
    for (const Mark& mark : marks) {
        if (!mark.camera || !mark.camera->enabled() || !mark.camera->node().activeInHierarchy()) continue;
        const float moved = glm::distance(Vec2(mark.camera->WorldToScreenPoint(mark.world)), mark.pixel);
        if (moved > kDriftShare * static_cast<float>(Screen::height())) {
            throw Failure("the view of {} moved {:.0f} px under the finger during a drag in {}",
                          mark.camera->node().name(), moved, Game::ClassName(*game));
        }
    }
}

}  // namespace Drive
