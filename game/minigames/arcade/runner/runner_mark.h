#pragma once

#include <string>

#include "framework/core/declarations.h"

namespace Vesk::MiniGames::Runner {

/// The mark on the ground that shows where the hit zone is.
class RunnerMark : public Component {
public:
    static void Describe(Type<RunnerMark>& type);

    Ref<Tarnwick::ClipRefs::ClipRef> clip;  ///< on a node of its own
    std::string missSequence;
    std::string defaultSequecne;
    std::string clipName = "girl_floor_mark";  ///< only a label

    void Show();
    void Hide();
    void Miss() { Start(Flinch()); }

protected:
    void OnCreate() override { Hide(); }

private:
    Routine Flinch();
};

}  // namespace Vesk::MiniGames::Runner
