#pragma once

#include "game/boardgame/renderers/cell_renderer_base.h"
#include "game/boardgame/renderers/directional_clips.h"

namespace Vesk::MiniGames::GraphGame {

/// Walks a clip from square to square of an x/z board, with a walk, a stop and an idle sequence for each direction.
class CellRendererFlimmer : public CellRendererBase {
public:
    static void Describe(Type<CellRendererFlimmer>& type);

    /// The first at or below this node, unless given.
    Ref<Tarnwick::ClipRefs::ClipRef> flimmerClip;
    DirectionalClips walkClips{"walk_*"};
    DirectionalClips idleClips{"idle_*"};
    DirectionalClips stopClips{"stop_*"};
    /// The height it walks at. Off its piece's layer it counts as moved at every update.
    int y = 1;

    std::vector<std::string> clipNames() const;

    bool isAnimating() const override { return animating; }
    void StopMoving() override;
    void Reset() override;
    void ResetImmediate(const CellPtr& start) override;
    void GotoPlaceImmediate(Int3 place) override;
    void SetLayer(int layer) override;
    void AnimateToPlace(Int3 place) override { StartMove(AnimateToPlaceDo(place)); }
    virtual Routine AnimateToPlaceDo(Int3 place);
    virtual std::string GetWalkClip(Vec3 direction) const { return walkClips.For(direction); }
    virtual std::string GetStopClip(Vec3 direction) const { return stopClips.For(direction); }
    virtual std::string GetIdleClip(Vec3 direction) const { return idleClips.For(direction); }

protected:
    void OnLoaded() override;

    void PlayOnce(std::string_view sequence);
    void PlayLoop(std::string_view sequence);
    /// The current sequence's duration times the time scale.
    Wait ClipEnd() const;
    /// Takes the root from `origin` to `goal` in `duration`, with the walk sequence. It sets no flag.
    Routine Walk(Vec3 origin, Vec3 goal);
    /// The stop sequence and then the idle one, unless `animSerial` has moved on from `walk`.
    Routine Halt(Vec3 direction, int walk);
    /// The two points at the walking height; the first is where the root is.
    std::pair<Vec3, Vec3> WayTo(Int3 place) const;

    Vec3 lastDirection;
    Vec3 lastPosition;
    bool animating = false;
    int animSerial = 0;
};

}  // namespace Vesk::MiniGames::GraphGame
