/*
 * Leafs through a book by running timeline markers named after page numbers. A flip checks the
 * page limits, updates the current page and then plays the turn between the two. Derived classes
 * supply the timeline and the camera, which also serves to test whether the pointer is on a
 * button.
 */
#include "game/minigames/arcade/books/flip_book.h"

#include "framework/input/input_controller_manager.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/presentation/effects/button_raycast.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames {

PLATFORM_TYPE(FlipBook, Tarnwick::Components::MiniGame);

void FlipBook::Describe(Type<FlipBook>& type) {
    type.Field("leftButton", &FlipBook::leftButton)
        .Field("rightButton", &FlipBook::rightButton)
        .Field("bookArea", &FlipBook::bookArea)
        .Field("lastPage", &FlipBook::lastPage)
        .Operation("FlipLeft", &FlipBook::FlipLeft)
        .Operation("FlipRight", &FlipBook::FlipRight);
}

void FlipBook::OnCreate() {
    // Measured once and reused by each PointsAt() call, so it doesn't follow later movement of
    // camera or book.
    distance = glm::distance(bookCamera().node().position(), bookArea->node().position());
}

void FlipBook::StartGame() {
    MiniGame::StartGame();
    state = State::Idle;
    // Neither resetting nor closing changes the current page here, so the book opens where it was
    // left.
    pagesTimeline().Run(std::to_string(currentPage));
}

void FlipBook::ResetGame() {
    MiniGame::ResetGame();
    state = State::Idle;
}

void FlipBook::CloseGame() {
    // Set before the base class closes, so code run by that call already sees the book as off.
    state = State::Off;
    MiniGame::CloseGame();
}

void FlipBook::OnBackClick() {
    onGameOver(0);
}

void FlipBook::FlipLeft() {
    if (currentPage <= 1) return;
    Log::Info("Click page to left");
    TurnBy(-1);
}

void FlipBook::FlipRight() {
    if (currentPage >= lastPage) return;
    Log::Info("Click page to right");
    TurnBy(1);
}

// Updates both page numbers before the timeline runs, so a further flip counts from the new page
// even if the turn is still playing. From page 3, a step of 1 stores 3 and 4 and runs "3_4".
void FlipBook::TurnBy(int pages) {
    previousPage = currentPage;
    currentPage += pages;
    Log::Info("Current page: {}", currentPage);
    FlipPage(previousPage, currentPage);
}

void FlipBook::FlipPage(int previous, int current) {
    Log::Info("Flipping page");
    pagesTimeline().Run(fmt::format("{}_{}", previous, current));
}

bool FlipBook::activeControls() const {
    // Without an input object the answer is false, so the book counts as not in control.
    return input() && input()->currentLayer() == inputLayer;
}

Ray FlipBook::PointerRay() const {
    return bookCamera().ScreenPointToRay(Vec2(Tarnwick::Controls::MiniGamePointer::mousePosition()));
}

bool FlipBook::PointsAt(const Tarnwick::Buttons::ButtonRaycast& button) const {
    return button.CollidesWithRay(PointerRay(), distance);
}

}  // namespace Vesk::MiniGames
