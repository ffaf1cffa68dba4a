/*
 * Boots a small game up to its menu and gives tests a short way to play it: enter a level, tap,
 * press keys, wait for a state. Two component types go with it, a quick walker and controls that
 * log their switching, registered so that scenes can name them. Input passes through simulated
 * devices with frames in between, and the waits tell by their result whether they got there.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/loading/loader.h"
#include "framework/core/loading/scene_loader.h"
#include "framework/core/reference_helper.h"
#include "framework/core/save/game_data.h"
#include "framework/input/a_controls.h"
#include "framework/pnc/flags/game_event.h"
#include "framework/pnc/inventory/inventory_item.h"
#include "framework/pnc/states/state_machine.h"
#include "framework/pnc/states/timeline_state.h"
#include "framework/pnc/timeline/timeline_controller.h"
#include "framework/scene/controllables/controllable.h"
#include "platform/input/simulated_input.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"
#include "tests/support/test_scene.h"

namespace Tarnwick {

using Save::GameData;
using Settings::Level;
using testing::HasSubstr;

/// A character that gets anywhere in half a second.
class StoryWalker : public PnC::Controllables::Controllable {
public:
    using Controllable::WalkTo;
    // A walk still under way is replaced and its callback dropped. The using line above keeps the
    // other overloads visible, which this override would hide.
    void WalkTo(Vec3 point, Callback onDone) override { walk = Walk{point, Time::now() + 0.5, std::move(onDone)}; }

private:
    struct Walk {
        Vec3 goal;
        double arrival;
        Callback onDone;
    };

    void OnFrame() override {
        if (!walk || Time::now() < walk->arrival) return;
        // The walk is taken out before its callback runs, so the callback may start the next walk
        // without having it wiped. The place is set first, so the callback finds the character
        // there.
        const Walk ended = *std::exchange(walk, std::nullopt);
        node().setPosition(ended.goal);
        if (ended.onDone) ended.onDone();
    }

    std::optional<Walk> walk;
};

/// Writes down how it is switched: "+" for on and "-" for off.
class StoryControls : public Controls::AControls {
public:
    void EnableControls() override { switches += "+"; }
    void DisableControls() override { switches += "-"; }

    std::string switches;
};

// Being inline, this is one variable for the whole program, so the types are registered once
// however many tests include the header.
inline const bool kStoryTypes =
    RegisterType<StoryWalker, PnC::Controllables::Controllable>() && RegisterType<StoryControls, Component>();

/// The two-level game of tests/fixtures/scenes/story, booted as far as its menu.
class Story : public TestScene {
public:
    explicit Story(const std::filesystem::path& dataDir = {}) : TestScene("story/boot", OptionsWith(dataDir)) {
        Frames();
        EXPECT_TRUE(CoverLifts());
    }

    // These accessors look their object up at each call instead of keeping it, so they stay right
    // after a level change.
    Utils::SceneLoader& loader() const { return Find<Utils::SceneLoader>(); }
    Timeline::TimelineController& timeline() const { return Find<Timeline::TimelineController>(); }
    PnC::States::StateMachine& machine() const { return Find<PnC::States::StateMachine>(); }
    // Needs an active state to refer to; Reaches checks for one before it calls this.
    PnC::States::TimelineState& state() const { return *Ref(machine().activeState()); }
    PnC::GameEvents::GameEvent& flag(std::string_view name) const { return Find<PnC::GameEvents::GameEvent>(name); }
    PnC::Inventory::InventoryItem& item(std::string_view name) const {
        return Find<PnC::Inventory::InventoryItem>(name);
    }
    static GameData& saves() { return *Ref(GameData::instance()); }
    static Level level() { return Ref(Components::ReferenceHelper::instance())->currentLevel(); }

    [[nodiscard]] bool CoverLifts() {
        return RunUntil([this] { return !loader().isLoading && !Loader::Loader::S()->node().active(); });
    }

    void Enter(Level next, bool fromAutosave = false) {
        loader().Load(next, fromAutosave);
        EXPECT_TRUE(CoverLifts());
    }

    /// Waits until that state is active and takes input.
    [[nodiscard]] bool Reaches(std::string_view name) {
        return RunUntil([&] { return machine().activeState() && state().name() == name && !state().interacting(); },
                        10);
    }

    Vec2 PointOf(std::string_view path) const { return Camera::main()->WorldToScreenPoint(Get(path).position()); }

    void Tap(std::string_view path) { Tap(PointOf(path)); }
    /// A finger down and up at a point of the screen, whatever lies there.
    void Tap(Vec2 point) {
        SimulatedInput::PressFinger(point);
        Frames(2);
        SimulatedInput::LiftFinger(point);
        Frames(2);
    }

    void Press(Key key) {
        SimulatedInput::SetKey(key, true);
        Frames(2);
        SimulatedInput::SetKey(key, false);
        Frames(2);
    }

    /// Plays the meadow's first step, up to its autosave.
    void TakeKey() {
        Tap("Tree");
        // The tap starts from Meadow, so waiting for that alone could succeed at once; CutScene
        // has to be seen first.
        EXPECT_TRUE(Reaches("CutScene"));
        EXPECT_TRUE(Reaches("Meadow"));
    }

    static bool Saved(std::string_view flagName) {
        // Reads the stored text, not the live flags, so it tells what was really written. An
        // autosave has to exist already.
        const Json snapshot = Json::Parse(Prefs::GetString(saves().autosaveKey()));
        return snapshot.At("gameEventsMan").At("FLAGS").At(flagName).At("h").AsBool();
    }

private:
    static EngineOptions OptionsWith(const std::filesystem::path& dataDir) {
        // The function is static because it runs before the TestScene base that takes its result
        // is constructed.
        EngineOptions options = Options();
        options.dataDir = dataDir;
        return options;
    }
};

}  // namespace Tarnwick
