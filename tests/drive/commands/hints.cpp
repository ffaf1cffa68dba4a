// Asking for the hint, and taking its skip.

#include "framework/input/gamepad/gamepad_action_button_delayed.h"
#include "framework/ui/hints/hint_manager.h"
#include "framework/ui/hints/hint_preview_screen.h"
#include "framework/ui/hints/hint_view.h"
#include "framework/ui/hud/buttons/hint_button.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/core/target.h"

namespace Drive {
namespace {

using Controls::ActionCommand;

/// Holds a node, or on the pad its command, for as long as `wait` takes.
void HoldDuring(Driver& driver, const Node& node, ActionCommand command, const std::function<void()>& wait) {
    // The press is kept up while `wait` blocks and is released only when it returns, so `wait`
    // decides how long the hold lasts.
    Hands& hands = driver.hands;
    if (hands.usePointer()) {
        hands.PointerDown(Target("/" + node.path()).WaitUntilShown(driver).point);
        wait();
        hands.PointerUp();
    } else {
        hands.SetAction(EnumName(command), true);
        wait();
        hands.SetAction(EnumName(command), false);
    }
}

HUD::HintButton* ShownHintButton() {
    for (auto* button : Scenes::FindAll<HUD::HintButton>()) {
        // The skip button is a kind of HintButton too, so the search finds it and it has to be
        // passed over.
        if (!dynamic_cast<HUD::SkipMinigameButton*>(button) && button->showButton()) return button;
    }
    return nullptr;
}

Ref<Hints::HintView> OpenHint(Driver& driver) {
    driver.hands.Wake();
    driver.WaitFor([] {
        const std::string loading = Game::LoadingObstacle();
        // A missing button is reported only once loading is over; until then loading is the reason
        // to wait.
        return loading.empty() && !ShownHintButton() ? "no hint is on offer" : loading;
    });
    const Ref<Hints::HintView> view = Scenes::Find<Hints::HintManager>()->hintView();
    // A hint that is already open needs no second press.
    if (view->showing()) return view;
    // Not null here, because the wait above ends only when a button is shown.
    const HUD::HintButton& button = *ShownHintButton();
    HoldDuring(driver, button.node(), button.actionCommand,
               [&] { driver.Until("the hint to open", [&] { return view->showing(); }); });
    constexpr double kSlideInSeconds = 0.6;
    // The view counts as showing while it still slides in, and Skip needs it in place to press on
    // it.
    driver.Wait(kSlideInSeconds);
    return view;
}

void Hint(Driver& driver, Words& /*words*/) {
    OpenHint(driver);
}

void Skip(Driver& driver, Words& /*words*/) {
    const Ref<Hints::HintView> view = OpenHint(driver);
    if (!view->skipArea->active()) throw Failure("the hint offers no skip");
    const Ref<Hints::HintPreviewScreen> bulb = view->skipPreview;
    HoldDuring(driver, *view->skipArea, view->skipGamePadButton->command, [&] {
        // The bulb must be seen first. It is not showing when the hold begins, so the next wait
        // alone would pass at once and let go too soon.
        driver.Until("the skip's bulb to show", [&] { return bulb->isShowing(); });
        // The bulb may vanish along with the hint, so a null one also counts as filled.
        driver.Until("the skip's bulb to fill", [&] { return !bulb || !bulb->isShowing(); });
    });
}

DRIVE_COMMAND("hint", Hint);
DRIVE_COMMAND("skip", Skip);

}  // namespace
}  // namespace Drive
