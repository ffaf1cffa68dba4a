#pragma once

#include <string>
#include <vector>

#include "framework/pnc/interactions/conditional.h"

namespace Tarnwick::PnC::GameEvents {

/// Keeps props in step with the story: when one of its flags changes and its conditions hold, it sets clips and flags.
class GameRule : public Component {
public:
    struct Item {
        static void Describe(Type<Item>& type);

        Ref<ClipRefs::FlimmerClipRef> clipRef;
        /// "_disabled_" hides the clip.
        std::string sequence;
        bool loop = false;

        std::vector<std::string> SequenceNames() const;
    };

    static void Describe(Type<GameRule>& type);

    std::vector<Interactions::Conditional> conditions;
    std::vector<Item> items;
    std::vector<Ref<GameEvent>> gameEventsToAdd;
    std::vector<Ref<GameEvent>> gameEventsToRemove;
    bool debug = false;

    std::vector<GameEvent*> allUsedEvents() const;
    bool isOk() const;
    /// Does nothing during a restore: the saved flags already hold the rule's results.
    void Evaluate(GameEvent* changed = nullptr);
    void DoAction();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tarnwick::PnC::GameEvents
