/*
 * Adds pointer handling for two page buttons to the shared flip book and supplies the timeline and
 * camera the base works with. Each frame tests the buttons, records whether one is under the
 * pointer for the cursor, and turns a click into a flip.
 */
#include "game/minigames/arcade/books/comic_book.h"

#include "framework/input/controls_settings.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/presentation/effects/button_raycast.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::ComicBook {

using namespace Tarnwick::Controls;

PLATFORM_TYPE(ComicBook, FlipBook);

void ComicBook::Describe(Type<ComicBook>& type) {
    type.Field("timelineController", &ComicBook::timelineController).Field("popupCamera", &ComicBook::popupCamera);
}

Tarnwick::Timeline::TimelineController& ComicBook::pagesTimeline() const {
    return *timelineController;
}

Camera& ComicBook::bookCamera() const {
    return *popupCamera;
}

void ComicBook::FlipLeft() {
    // Adds only the running-game check; the base still stops at the first page.
    if (gameOn) FlipBook::FlipLeft();
}

void ComicBook::FlipRight() {
    if (gameOn) FlipBook::FlipRight();
}

ActionCommand ComicBook::getCursorCommand() const {
    return gameOn && hover ? ActionCommand::USE : ActionCommand::NONE;
}

void ComicBook::OnFrame() {
    if (!gameOn || !ControlsSettings::isTouchMouse()) return;
    // Cleared before the next check, so the use cursor doesn't linger when the book is busy or
    // another input layer takes over.
    hover = false;
    if (state != State::Idle || !activeControls()) return;

    const bool onLeft = PointsAt(*leftButton);
    const bool onRight = PointsAt(*rightButton);
    hover = onLeft || onRight;
    if (!MiniGamePointer::MouseIsClickDown()) return;
    // If both areas are hit at once, left wins.
    if (onLeft) {
        FlipLeft();
    } else if (onRight) {
        FlipRight();
    }
}

}  // namespace Vesk::MiniGames::ComicBook
