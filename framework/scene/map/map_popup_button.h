#pragma once

#include <vector>

#include "framework/core/prelude.h"

namespace Tarnwick::PnC::GameEvents {
class GameEvent;
}

namespace Tarnwick::PnC::Interactions {
class Interaction;
}

namespace Tarnwick::Map {

/// One place on the map. Three story flags choose among its four looks.
class MapPopupButton : public Component {
public:
    using GameEvent = PnC::GameEvents::GameEvent;

    PLATFORM_MEMBER_ENUM(State, Silhouette, Normal, Selected, Done);

    static void Describe(Type<MapPopupButton>& type);

    Ref<GameEvent> selectedGameEvent;  ///< the children are there
    Ref<GameEvent> activeGameEvent;    ///< the place is known
    Ref<GameEvent> doneGameEvent;      ///< nothing is left to do there
    std::vector<Ref<PnC::Interactions::Interaction>> interactions;
    Ref<Node> selectedGO;
    Ref<Node> silhouetteGO;
    Ref<Node> normalGO;
    Ref<Node> doneGO;
    Ref<Node> markerPosition;
    Event<MapPopupButton&> onClick;
    Event<MapPopupButton&> onNewItem;  ///< the place has stopped being a silhouette

    State state = State::Silhouette;

    bool showActive() const;
    bool showNormal() const;
    bool showSilhouette() const;
    bool showDone() const;
    bool isActive() const { return !showDone() && !showSilhouette(); }

    void UpdateState();
    void ChangeState(State newState);
    /// Runs every interaction whose conditions hold.
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLook(Node* look, State newState);
};

}  // namespace Tarnwick::Map
