/*
 * After a frame, notes lesson cards that have come into view with the press count and time of that
 * moment, then goes over the noted ones. One that has gone must have had a press since, or the run
 * fails.
 */
#include "tests/drive/core/lessons.h"

#include <algorithm>

#include "framework/presentation/clips/clip_ref.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"

namespace Drive {

LessonWatch::LessonWatch(Driver& driver) : Watch(driver) {}

void LessonWatch::AfterFrame() {
    // Whatever a level that is left still showed has been read or skipped with it.
    if (!Game::LoadingObstacle().empty()) return shown.clear();

    for (auto* card : Scenes::FindAll<Tarnwick::ClipRefs::ClipRef>()) {
        if (!card->node().name().ends_with("Lesson") || card->isHidden()) continue;
        // A card already noted keeps its first count and time, so a press made while it shows
        // still counts.
        if (std::ranges::none_of(shown, [card](const Shown& each) { return each.card.get() == card; }))
            shown.push_back({card, driver.hands.presses(), driver.now()});
    }
    for (auto each = shown.begin(); each != shown.end();) {
        const auto* card = each->card.get();
        if (card && card->node().activeInHierarchy() && !card->isHidden()) {
            ++each;
            continue;
        }
        // Noted at 4 presses, a card gone at 4 fails; at 5, or once its Ref is null, it is just
        // forgotten.
        if (card && driver.hands.presses() == each->presses) {
            throw Failure("the lesson {} went by itself after {:.1f} s, before the child had moved or tapped it",
                          card->node().path(), driver.now() - each->since);
        }
        each = shown.erase(each);
    }
}

}  // namespace Drive
