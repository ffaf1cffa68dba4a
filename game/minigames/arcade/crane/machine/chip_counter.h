#pragma once

#include "game/minigames/arcade/crane/forward.h"
#include "platform/physics/contact.h"

namespace Vesk::MiniGames::RopeMagnet {

/// The tray: a trigger that takes chips and counts them.
class ChipCounter : public Component, public ContactListener {
public:
    static void Describe(Type<ChipCounter>& type);

    int goal = 10;
    Ref<Label> counterText;
    Ref<SoundEmitter> coinEnterSound;
    Ref<SoundEmitter> goalReachedSound;

    Event<> onReachGoal;  ///< Again for every further chip.

    ObjectList chips;

    int counter() const { return static_cast<int>(chips.size()); }
    void Restart();

    void OnOverlapBegin(const Contact& contact) override;

protected:
    void OnFirstFrame() override { ShowCount(); }

private:
    void ShowCount();
};

}  // namespace Vesk::MiniGames::RopeMagnet
