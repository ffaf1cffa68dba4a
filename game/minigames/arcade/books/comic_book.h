#pragma once

#include "game/minigames/arcade/books/flip_book.h"

namespace Vesk::MiniGames::ComicBook {

/// The boy's comic. It turns by its two on-screen buttons only.
class ComicBook : public FlipBook {
public:
    static void Describe(Type<ComicBook>& type);

    Ref<Tarnwick::Timeline::TimelineController> timelineController;
    Ref<Camera> popupCamera;

    void FlipLeft() override;
    void FlipRight() override;
    Tarnwick::Controls::ActionCommand getCursorCommand() const override;

protected:
    void OnFrame() override;
    Tarnwick::Timeline::TimelineController& pagesTimeline() const override;
    Camera& bookCamera() const override;
};

}  // namespace Vesk::MiniGames::ComicBook
