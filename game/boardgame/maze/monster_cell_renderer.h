#pragma once

#include "game/boardgame/renderers/cell_renderer_flimmer.h"

namespace Platform {
class ImpulseSource;
}

namespace Vesk::MiniGames::GraphGame {

class GOPawnCellRenderer;
class GORedMark;
class Monster;

/// The monster in the maze: it makes its entrance, spots the boy, walks, and grabs him. One that starts facing up is
/// seen from the start; any other stays hidden until it first moves.
class MonsterCellRenderer : public CellRendererFlimmer {
public:
    PLATFORM_MEMBER_ENUM(State, Out, Looking, Chasing, Catching);

    static void Describe(Type<MonsterCellRenderer>& type);

    Ref<SoundEmitter> monsterWalkingAudioEmitter;
    Ref<SoundEmitter> monsterGrabbingAudioEmitter;
    Ref<SoundEmitter> monsterWarningAudioEmitter;
    Ref<SoundEmitter> monsterEnterAudioEmitter;
    Ref<SpriteRenderer> marker;  ///< shown from its entrance on
    Ref<ImpulseSource> impulseSource;
    DirectionalClips lookClips{"look_*"};
    std::string enter = "enter";
    DirectionalClips idleSeeClips{"hunt_*"};
    DirectionalClips catchClips{"catch_*"};
    Ref<GORedMark> redMark;

    State state = State::Out;

    const Monster* monster() const;
    /// The square that it is shown on.
    Int3 currentP() const;

    /// A plain walk does not hold the board, so the boy can run.
    bool isAnimating() const override { return anim > 0; }
    void StopMoving() override;
    void Reset() override;
    using CellRendererFlimmer::UpdateCell;
    void UpdateCell(const CellPtr& value) override;
    void AnimateToPlace(Int3 place) override { StartMove(AnimateToPlaceAndCatchDo(place)); }
    Routine AnimateToPlaceDo(Int3 place) override;
    std::string GetIdleClip(Vec3 direction) const override;

private:
    Routine AnimateToPlaceAndCatchDo(Int3 place);
    Routine EnterDo();
    Routine CatchDo(Int3 place);
    Routine SeeBoyDo();
    Routine GlowOff();
    void UpdateRedMark();
    void CameraShake();
    GOPawnCellRenderer* boy() const;

    int anim = 0;  ///< routines that hold the board
    bool seeingBoy = false;
    int serial = 0;
};

}  // namespace Vesk::MiniGames::GraphGame
