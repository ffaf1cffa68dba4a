/*
 * Runs a card's lesson as a coroutine that waits, pass by pass, for a tap on the card's picture or
 * for the caller's own condition.
 */
#include "framework/presentation/clips/lesson.h"

#include "framework/core/utils/geometry.h"
#include "framework/input/mini_game_pointer.h"
#include "framework/presentation/clips/clip_ref.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace Tarnwick::ClipRefs {

bool IsTapped(const ClipRef& card) {
    if (card.isHidden() || !Controls::MiniGamePointer::MouseIsClickDown()) return false;
    const Bounds picture = Utils::Extensions::TotalMeshBounds(card.node());
    // A card without a picture has no area to hit.
    if (picture.size == Vec3(0)) return false;
    const Vec2 pointer(Controls::MiniGamePointer::mousePosition());
    const auto* drawn = card.node().FindBelow<Renderer>();
    for (const Camera* camera : Camera::all()) {
        if (drawn && !drawn->IsSeenBy(*camera)) continue;
        const Vec2 corner = Vec2(camera->WorldToScreenPoint(picture.min()));
        const Vec2 opposite = Vec2(camera->WorldToScreenPoint(picture.max()));
        // Projection can swap the corners: (300, 80) and (100, 200) become low (100, 80) and high
        // (300, 200). The edges count as hits.
        const Vec2 low = glm::min(corner, opposite);
        const Vec2 high = glm::max(corner, opposite);
        if (glm::all(glm::greaterThanEqual(pointer, low)) && glm::all(glm::lessThanEqual(pointer, high))) return true;
    }
    return false;
}

Routine PlayLesson(Ref<ClipRef> card, std::string first, std::string again, std::string out,
                   std::function<bool()> read) {
    bool tapped = false;
    // A card that has gone with its scene has nothing left to teach.
    const auto done = [&] {
        // A press shows for one frame only, so it is remembered for the later calls of `done`.
        tapped = tapped || (card && IsTapped(*card));
        return !card || tapped || read();
    };
    card->Show();
    for (std::string_view pass = first; !done();) {
        card->SetSequence(pass, true, WrapMode::Once);
        const double end = Time::now() + card->clipDuration();
        // Ends the pass early once the lesson is done.
        co_await Until([&] { return done() || Time::now() >= end; });
        if (again.empty() || !card || !card->GetSequence(again)) {
            co_await Until(done);
            break;
        }
        pass = again;
    }
    if (!card) co_return;
    if (!out.empty() && card->GetSequence(out)) co_await card->PlaySeqDo(out);
    // Tested again, since the card may have gone while `out` was playing.
    if (card) card->Hide();
}

}  // namespace Tarnwick::ClipRefs
