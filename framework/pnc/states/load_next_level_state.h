#pragma once

#include "framework/core/settings/level.h"
#include "framework/pnc/states/timeline_state.h"

namespace Tarnwick::PnC::States {

/// Ends the level: entering it loads the next one, afresh or from a snapshot.
class LoadNextLevelState : public TimelineState {
public:
    static void Describe(Type<LoadNextLevelState>& type);

    /// Keeps this level's snapshot under that key, for a later return.
    std::string saveKey;
    /// Loaded when there is no snapshot to load.
    Settings::Level levelToLoad = Settings::Level::None;
    /// A snapshot's JSON text; it goes before `saveKeyToLoad`.
    std::string jsonToLoad;
    std::string saveKeyToLoad;
    /// JSON text that is merged into the snapshot.
    std::string jsonAdditions;
    bool loadInEditor = false;

    void OnEnter() override;
    void Load();
    /// Stores the progress as entering this state will: nothing but a cut-scene lies before it, and a quit during
    /// that must not take the player back before it.
    void KeepProgress();
    void LoadClick();

private:
    /// Empty when there is none that can be used.
    std::string SnapshotToLoad() const;
};

}  // namespace Tarnwick::PnC::States
