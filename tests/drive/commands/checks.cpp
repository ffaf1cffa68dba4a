// `until`, `expect`, and what they can ask about.

#include <algorithm>

#include "framework/core/mini_game.h"
#include "framework/core/settings/level.h"
#include "framework/pnc/bag/inventory_view.h"
#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/inventory/inventory_item.h"
#include "framework/pnc/states/timeline_state.h"
#include "platform/core/application.h"
#include "platform/scene/scenes.h"
#include "platform/ui/label.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/core/target.h"

namespace Drive {
namespace {

using PnC::States::TimelineState;

// "idle" is taken out before ReadCondition so that WaitFor can be given the obstacle itself, a
// text that is empty once nothing is in the way. Any other condition, "not idle" included, only
// yields yes or no.
void Until(Driver& driver, Words& words) {
    if (words.Take("idle")) {
        driver.WaitFor(Game::IdleObstacle);
    } else {
        driver.Until("this", ReadCondition(driver, words));
    }
}

void Expect(Driver& driver, Words& words) {
    // The test runs once, at once, with no waiting. Conditions that use up what they find, such as
    // IsOutcome and IsRefused, do so here too.
    if (!ReadCondition(driver, words)()) throw Failure("that is not so");
}

/// A misspelt name must not pass for a flag that is off.
template <class T>
T& Named(const std::string& name, std::string_view kind) {
    // Inactive objects are searched as well, or a flag on a switched-off node would be reported as
    // missing.
    for (T* candidate : Scenes::FindAll<T>(Search::IncludeInactive)) {
        if (candidate->name() == name) return *candidate;
    }
    throw Failure("this level has no {} {}", kind, name);
}

// True if one match or more passes the test. No match at all is a failure once the level has
// loaded; during loading it is merely false, so that `until` can go on asking.
bool AnyMatch(const Target& target, const std::function<bool(const Node*)>& test) {
    const std::vector<Node*> matches = target.Matches();
    if (matches.empty() && Game::LoadingObstacle().empty()) throw Failure("no node is called {}", target.text());
    return std::ranges::any_of(matches, test);
}

Test IsIdle(Driver& /*driver*/, Words& /*words*/) {
    return [] { return Game::IdleObstacle().empty(); };
}

Test IsLevel(Driver& /*driver*/, Words& words) {
    // The words are read now, once, while the returned test may run many times. The name alone is
    // not enough: the level must also have finished loading.
    return [name = EnumName(words.Named<Settings::Level>())] {
        return Game::LevelName() == name && Game::LoadingObstacle().empty();
    };
}

Test IsState(Driver& /*driver*/, Words& words) {
    return [name = words.Word()] { return std::ranges::count(Game::ActiveStates(), name, &TimelineState::name) > 0; };
}

Test IsMarker(Driver& /*driver*/, Words& words) {
    return [name = words.Word()] { return std::ranges::count(Game::Markers(), name) > 0; };
}

Test IsLayer(Driver& /*driver*/, Words& words) {
    return [layer = words.Named<Controls::InputLayer>()] { return Game::TopLayer() == layer; };
}

Test HasFlag(Driver& /*driver*/, Words& words) {
    return [name = words.Word()] {
        // The loading check has to come first: Named throws when it finds nothing, and during
        // loading the flag may simply not be there yet.
        return Game::LoadingObstacle().empty() && Named<PnC::GameEvents::GameEvent>(name, "flag").happened();
    };
}

Test HasItem(Driver& /*driver*/, Words& words) {
    return [name = words.Word()] {
        return Game::LoadingObstacle().empty() && Named<PnC::Inventory::InventoryItem>(name, "item").inInventory();
    };
}

Test IsActive(Driver& /*driver*/, Words& words) {
    return [target = Target(words.Word())] { return AnyMatch(target, &Node::activeInHierarchy); };
}

// True only if no match is active: with one of two matches active, "active" holds and "inactive"
// does not.
Test IsInactive(Driver& driver, Words& words) {
    return [isActive = IsActive(driver, words)] { return !isActive(); };
}

Test HasText(Driver& /*driver*/, Words& words) {
    // The path is read before the text, in the order of the command's words.
    const Target target(words.Word());
    return [target, text = words.Word()] {
        return AnyMatch(target, [&](const Node* node) {
            // The label may sit below the named node. A node without one is no match, and the text
            // must be equal in full.
            const Label* label = node->FindBelow<Label>();
            return node->activeInHierarchy() && label && label->text == text;
        });
    };
}

Test IsRunning(Driver& /*driver*/, Words& words) {
    return [name = words.empty() ? "" : words.Word()] {
        const Components::MiniGame* game = Game::RunningMiniGame();
        // The name may be that of the class or of the object; without a name any running game will
        // do.
        return game && (name.empty() || name == Game::ClassName(*game) || name == game->name());
    };
}

Test IsOutcome(Driver& driver, Words& words) {
    return [&driver, wanted = words.Integer()] {
        // A matching outcome is used up: after "until outcome 2" passes, a second one waits for a
        // new 2. A different outcome, or none yet, is left as it is.
        if (driver.outcome != wanted) return false;
        driver.outcome.reset();
        return true;
    };
}

Test IsBagShown(Driver& /*driver*/, Words& /*words*/) {
    return [] {
        const auto* bag = Game::Bag();
        // A bag on its way shut does not count as shown, even if it still says it is open.
        return bag && bag->isOpen() && !bag->closing();
    };
}

/// Takes every refusal shown so far, so that the next check waits for a new one.
Test IsRefused(Driver& driver, Words& words) {
    return [&driver, who = words.empty() ? "" : words.Word()] {
        const std::vector<std::string> refusals = driver.TakeRefusals();
        // Refusals by others are gone too: with A and B waiting, "refused C" is false and leaves
        // neither for the next check.
        return who.empty() ? !refusals.empty() : std::ranges::count(refusals, who) > 0;
    };
}

Test IsQuitting(Driver& /*driver*/, Words& /*words*/) {
    return [] { return Application::current().quitting(); };
}

DRIVE_COMMAND("until [not] CONDITION", Until);
DRIVE_COMMAND("expect [not] CONDITION", Expect);
// Registered as a condition as well, for `expect idle` and `until not idle`; Until handles the
// plain form itself.
DRIVE_CONDITION("idle", IsIdle);
DRIVE_CONDITION("level NAME", IsLevel);
DRIVE_CONDITION("state NAME", IsState);
DRIVE_CONDITION("marker NAME", IsMarker);
DRIVE_CONDITION("layer NAME", IsLayer);
DRIVE_CONDITION("flag NAME", HasFlag);
DRIVE_CONDITION("item NAME", HasItem);
DRIVE_CONDITION("active PATH", IsActive);
DRIVE_CONDITION("inactive PATH", IsInactive);
DRIVE_CONDITION("text PATH TEXT", HasText);
DRIVE_CONDITION("game [CLASS]", IsRunning);
DRIVE_CONDITION("outcome N", IsOutcome);
DRIVE_CONDITION("bag", IsBagShown);
DRIVE_CONDITION("quit", IsQuitting);
DRIVE_CONDITION("refused [NAME]", IsRefused);

}  // namespace
}  // namespace Drive
