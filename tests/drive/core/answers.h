#pragma once

#include <map>
#include <optional>
#include <string>

#include "tests/drive/core/watch.h"
#include "tests/drive/core/words.h"

// Whether a press on a button that a mini-game puts on the HUD is answered where the child can see it.

namespace Tarnwick::Components {
class MiniGame;
}
namespace Tarnwick::HUD {
class Hud;
}

namespace Drive {

/// Fails the run when a tap or click on one of the HUD's custom buttons, while a mini-game runs, changes nothing in
/// sight within a second: nothing of the game shows, hides, moves, grows or plays another sequence, nothing says no,
/// and the game goes on as it was. What already moved by itself in the second before the press is no answer.
class AnswerWatch : public Watch {
public:
    explicit AnswerWatch(Driver& driver);
    ~AnswerWatch() override;

private:
    void AfterFrame() override;
    void OnPress(int index);

    /// For each node of the game, what a child would see change.
    using Look = std::map<std::string, std::string>;

    struct Press {
        int index = 0;
        double at = 0;
        Look before;
        std::size_t refusals = 0;
    };

    Ref<Tarnwick::HUD::Hud> hud;
    Ref<Tarnwick::Components::MiniGame> game;
    Look last;
    std::map<std::string, double> lastChange;  ///< when each node last changed by itself
    std::optional<Press> press;

    /// Whether anything that kept still before the press looks otherwise now.
    bool Changed(const Look& look) const;
};

}  // namespace Drive
