#pragma once

#include "game/minigames/assembly/jellyfish/jellyfish_slot.h"

namespace Vesk::MiniGames::Jellyfish {

/// One net, with the slots and the jellyfish below it. It is solved the moment the last one is put in; filled wrongly,
/// it sends the wrong ones back.
class JellyfishLevel : public Component {
public:
    Event<JellyfishSlot&> onAttach;
    Event<JellyfishSlot&> onDetach;
    Event<JellyfishLevel&> onStart;
    /// Before the jellyfish swim off, and after they have set out.
    Event<JellyfishLevel&> onLevelComplete;
    Event<JellyfishLevel&> onComplete;

    std::vector<Ref<Jellyfish>> jellyfishes;
    std::vector<Ref<JellyfishSlot>> jellyfishSlots;
    bool completed = false;
    bool levelActive = false;

    void StartLevel();
    void CompleteLevel();
    bool IsSolved() const;
    /// Every slot holds a jellyfish.
    bool IsFull() const;
    /// Sends every jellyfish home that is not fixed.
    void EmptySlots();
    void EnableCollisions(bool enable);
    void OnJellyFishPlaced(JellyfishSlot& slot);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A full net that is not solved shakes off the jellyfish that are in the wrong slots, and they swim home.
    Routine SendBackWrongOnes();
};

}  // namespace Vesk::MiniGames::Jellyfish
