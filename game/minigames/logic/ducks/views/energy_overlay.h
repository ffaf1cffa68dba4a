#pragma once

#include "framework/core/prelude.h"

namespace Vesk::MiniGames::Ducks {

class DuckRenderer;

/// Shows a pad player which ways the selected duck can pass gas.
class EnergyOverlay : public Component {
public:
    static void Describe(Type<EnergyOverlay>& type);

    Ref<Node> upArrow;
    Ref<Node> downArrow;
    Ref<Node> mainBlock;
    Ref<Node> leftAnchor;
    Ref<Node> rightAnchor;

    void SetDuck(const DuckRenderer& view);
    void Show() { node().SetActive(true); }
    void Hide() { node().SetActive(false); }
};

}  // namespace Vesk::MiniGames::Ducks
