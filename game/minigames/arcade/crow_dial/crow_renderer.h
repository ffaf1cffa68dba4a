#pragma once

#include <string>
#include <vector>

#include "framework/core/declarations.h"
#include "framework/ui/selectors/selector.h"
#include "platform/audio/sound_emitter.h"

namespace Vesk::MiniGames::CrowTop {

/// A crow that holds up a number. A click turns it to the next, and sets that number's flag; a flag of its own that is
/// set otherwise, as a restore sets it, is the number it holds up from then on.
class CrowRenderer : public Tarnwick::UI::Selector {
public:
    static void Describe(Type<CrowRenderer>& type);

    Ref<Tarnwick::ClipRefs::ClipRef> clip;
    std::string prefix;  ///< Stands before each number in the names of the sequences.
    int num = 1;
    int maxNum = 9;
    /// One for each number, in a group.
    std::vector<Ref<Tarnwick::PnC::GameEvents::GameEvent>> gameEvents;
    Ref<SoundEmitter> selectAudio;
    Ref<SoundEmitter> deselectAudio;
    Ref<SoundEmitter> switchAudio;

    bool interacting = false;  ///< The number is changing.

    bool isSelected() const { return selected(); }
    std::string idleSequence() const { return switchSequence() + "_idle"; }

    using Selector::Select;
    void Select(bool value) override;
    void Click() override { Start(NextNumber()); }
    void UpdateSelection() override;

protected:
    void OnFirstFrame() override;

private:
    void FollowFlag(Tarnwick::PnC::GameEvents::GameEvent* flag);
    /// The one that leads to the look that it should have now.
    std::string switchSequence() const;
    Routine SwitchLook();
    Routine NextNumber();
    void ShowIdle();
    void SetFlag();

    int serial = 0;  ///< A routine gives way when this has moved on.
};

}  // namespace Vesk::MiniGames::CrowTop
