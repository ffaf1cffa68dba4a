/*
 * Declares a view that mirrors one `GoalFlag` through its change event and draws it with one of
 * two named sequences.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/declarations.h"

namespace Vesk::MiniGames::Ducks {

class GoalFlag;

/// Shows the flag's buoy, with or without the flag.
class GoalFlagRenderer : public Component {
public:
    static void Describe(Type<GoalFlagRenderer>& type);

    Ref<GoalFlag> goalFlag;
    Ref<Tarnwick::ClipRefs::ClipRef> clipRef;
    std::string idleFlag = "flag_idle";
    std::string idleNoFlag = "no_flag_idle";

    // The view's copy of the model's state, refreshed by `OnFlagChange` and `Restart`.
    bool taken = false;

    void Restart();
    void ToPlace();
    std::vector<std::string> SequenceNames() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFlagChange(GoalFlag& flag);
};

}  // namespace Vesk::MiniGames::Ducks
