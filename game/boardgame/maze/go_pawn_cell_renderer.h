#pragma once

#include "game/boardgame/maze/star.h"
#include "game/boardgame/renderers/cell_renderer_flimmer.h"

namespace Vesk::MiniGames::GraphGame {

/// The boy in the maze: he walks, picks things up, starts at the monster, is caught, and leaves.
class GOPawnCellRenderer : public CellRendererFlimmer {
public:
    /// The maze's pieces are drawn at this order plus their column.
    static constexpr int kBaseOrder = 20;

    static void Describe(Type<GOPawnCellRenderer>& type);

    Ref<SoundEmitter> pickRopeAudioEmitter;
    Ref<SoundEmitter> pickStatueAudioEmitter;
    Ref<SoundEmitter> walkAudioEmitter;
    Ref<SoundEmitter> winAudioEmitter;
    std::string pickRope;
    std::string pickStatue;
    std::string exitDoor;
    DirectionalClips monsterSeeClips{"see_*"};
    DirectionalClips catchClips{"caught_*"};

    bool isAnimating() const override;
    void StopMoving() override;
    void Reset() override;
    Routine AnimateToPlaceDo(Int3 place) override;
    virtual std::string GetMonsterSeeClip(Vec3 direction) const { return monsterSeeClips.For(direction); }
    virtual std::string GetCatchClip(Vec3 direction) const { return catchClips.For(direction); }

    /// He takes the item at the end of his walk, and calls `hide` as he does.
    void Pickup(Star::PickupObject item, std::function<void()> hide);
    void AnimateCatch() { StartMove(AnimateCatchDo()); }
    void AnimateSee(CellRendererBase& monster) { StartMove(AnimateSeeDo(monster.p())); }

private:
    Routine PickupDo();
    Routine ExitDo();
    Routine AnimateCatchDo();
    Routine AnimateSeeDo(Int3 monsterPlace);

    int animationCount = 0;  ///< routines that hold the board
    Star::PickupObject pickupObject = Star::PickupObject::None;
    std::function<void()> hideAction;
    int serAnimate = 0;
};

}  // namespace Vesk::MiniGames::GraphGame
