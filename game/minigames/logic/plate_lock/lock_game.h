#pragma once

#include <string_view>
#include <vector>

#include "framework/core/mini_game.h"

namespace Platform {
class Animator;
}

namespace Vesk::MiniGames::DreamLock {

class Plate;

/// A lock that opens when all of its plates stand in place. Leaving it turns nothing back.
class LockGame : public Tarnwick::Components::MiniGame {
public:
    static constexpr std::string_view SHINE = "Shine";
    static constexpr int kSolved = 0;
    static constexpr int kLeft = 1;

    static void Describe(Type<LockGame>& type);

    std::vector<Ref<Plate>> plates;
    Ref<Animator> shineAnimator;

    bool gameActive() const { return gameActive_; }
    bool resetOnClose() const override { return false; }

    void StartGame() override;
    void CloseGame() override;
    void RefreshControls() override;
    void OnBackClick() override;
    /// Tries the lock.
    void OnEndDrag();

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void OnEndSnap(Plate&) { OnEndDrag(); }

    bool gameActive_ = false;
    bool solveReported = false;
};

}  // namespace Vesk::MiniGames::DreamLock
