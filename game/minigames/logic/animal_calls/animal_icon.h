#pragma once

#include <string>
#include <vector>

#include "framework/core/declarations.h"
#include "game/minigames/logic/animal_calls/animal.h"

namespace Vesk::MiniGames::AnimalCalls {

/// One place in the row of calls made so far.
class AnimalIcon : public Component {
public:
    static void Describe(Type<AnimalIcon>& type);

    Animal value = Animal::question;
    Ref<Tarnwick::ClipRefs::ClipRef> clipRef;
    /// Both are indexed by `Animal`; `question` needs only an idle sequence.
    std::vector<std::string> in_sequences;
    std::vector<std::string> idle_sequences;

    bool isShowing = false;

    std::vector<std::string> markerNames() const;
    void Show();
    void Hide();
    /// Shakes its head: this call was not the right one here.
    void Shake();

private:
    Routine ComeIn();
    void ShowIdleFace();

    RoutineHandle comingIn;
};

}  // namespace Vesk::MiniGames::AnimalCalls
