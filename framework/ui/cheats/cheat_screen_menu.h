#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/settings/level.h"
#include "framework/ui/cheats/button_pool.h"

namespace Tarnwick::CheatScreen {

/// The testers' overlay. In debug mode it switches flags, jumps timelines, runs interactions, moves items and handles
/// snapshots. A button of one column fills the next.
class CheatScreenMenu : public Component {
public:
    static void Describe(Type<CheatScreenMenu>& type);

    Ref<CanvasGroup> canvasGroup;
    Ref<Button> buttonCutout;
    Ref<Node> secondGroupTransform, thirdGroupTransform, fourGroupTransform, fiveGroupTransform;
    std::vector<Ref<Button>> FirstColumn;
    Ref<TextField> searchBox;
    Ref<TextField> SaveName;
    Ref<Node> SaveWindow;
    /// Eight letters that turn debug mode on: "A" stands for USE, "Y" for HINT.
    std::string codeToEnterDebugSwtich;
    bool isTyping = false;

    bool isOpen() const { return isOpen_; }
    void Show();
    void Hide();
    void OnActionCommand(Controls::InputLayer layer, Controls::ActionCommand command);

    void Search();
    void UnlockAllLevel();
    void DeleteAllPreferences();
    /// Of `containers`, shows those that belong to the same page as `container`.
    static void SetRow(const ContainerTransform& container, const std::vector<Ref<ContainerTransform>>& containers);

    // The scene's pages (cheat_screen_pages.cpp)
    void SetEventButton();
    void SetTimeline();
    void SetStateMachine();
    void SetInventory();

    // Snapshots (cheat_screen_saves.cpp)
    void SetSavePopUp();
    void SetSaveButton();
    void SetLoadButton();

protected:
    void OnLoaded() override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    using GameEvent = PnC::GameEvents::GameEvent;
    using Interaction = PnC::Interactions::Interaction;
    using StateMachine = PnC::States::StateMachine;
    using TimelineState = PnC::States::TimelineState;

    Routine Subscribe();
    Routine ReleaseInput();
    void Present(bool open);
    void TypeCodeLetter(char letter);

    void OpenPage(ContainerType newPage);
    void SetFirstColumn(ContainerType newPage);
    /// Empties this column and those to its right.
    void ClearFrom(const Node& column);
    /// Adds a button that highlights itself and then runs `action`.
    Button* Offer(const std::string& id, Node& column, std::function<void()> action);

    void ListFlags(PnC::GameEvents::GameEventsMan& manager);
    void OpenFlag(GameEvent& flag);
    void PaintOpenFlag(GameEvent* changed);
    void ListMarkers(Timeline::TimelineController& controller);
    void ListStates(StateMachine& machine);
    void OpenState(StateMachine& machine, TimelineState& state);
    void OpenInteraction(StateMachine& machine, Interaction& interaction, bool runnable);
    void OnChangeState(TimelineState* active);
    void ListItems(PnC::Inventory::Inventory& inventory);
    void OpenItem(PnC::Inventory::Inventory& inventory, PnC::Inventory::InventoryItem& item);
    void ListSaves(Settings::Level level);
    void OpenSave(Settings::Level level, const std::string& key);

    ButtonPool pool;
    ContainerType page = ContainerType::GameEvent;
    std::vector<std::pair<Ref<TimelineState>, Ref<Button>>> states;
    Ref<GameEvent> openFlag;
    Ref<Button> flagSwitch;
    std::string typingCode;
    bool isOpen_ = false;
    RoutineHandle pendingRelease;
};

}  // namespace Tarnwick::CheatScreen
