#pragma once

#include <vector>

#include "framework/ui/selectors/selector.h"

namespace Tarnwick::UI {

/// Looks selected by activating some nodes.
class SelectorGO : public Selector {
public:
    static void Describe(Type<SelectorGO>& type);

    std::vector<Ref<Node>> sceneNodes;

    using Selector::Select;
    void Select() override;
    void Deselect() override;

private:
    void ShowNodes(bool show);
};

}  // namespace Tarnwick::UI
