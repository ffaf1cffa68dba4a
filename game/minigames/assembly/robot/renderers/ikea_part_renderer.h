#pragma once

#include <string>

#include "game/minigames/assembly/robot/forward.h"
#include "game/minigames/assembly/robot/parts/ikea_part.h"

namespace Vesk::MiniGames::Ikea::Renderers {

/// Shows a part: its clip, its shadow, and its look while it is carried. The only thing a renderer writes is the part's
/// `interacting` flag, and the puzzle waits for that: without its renderer no screw turns and no box opens.
class IkeaPartRenderer : public Component {
public:
    /// The node layers of placed and of carried parts.
    static constexpr int kPlacedLayer = 20;
    static constexpr int kCarriedLayer = 25;

    static void Describe(Type<IkeaPartRenderer>& type);

    /// The node's own unless set.
    Ref<IkeaPart> ikeaPart;
    Ref<Node> selectionGO;
    /// Shown instead of the clip while the part is carried.
    Ref<Node> dragGO;
    Ref<ClipRef> clipRef;
    Ref<Node> shadowGO;
    Event<int> onSetGOLayer;

    bool gameOn() const { return ikeaPart->gameOn(); }

    virtual void OnBeginDrag(Vec3 position);
    virtual void OnDrag(Vec3, Controls::IDragSlot*) {}
    virtual void OnEndDrag(Controls::IDragSlot* slot);
    virtual void ShowShadow();
    virtual void HideShadow();
    virtual void OnDetachChild() {}
    virtual void OnAttachChild() {}
    virtual void OnChange() {}
    virtual void OnInteraction(IkeaPart*) {}
    void OnSelect(bool) {}
    void OnSetLayer(int order);
    void SetGOLayer(int layer, bool withChildren);

protected:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Throws when the scene has put the renderer on another kind of part.
    template <class Kind>
    Kind& part() const {
        return dynamic_cast<Kind&>(*ikeaPart);
    }

    /// Swaps the clip for `dragGO` or back, if there is one.
    void ShowCarried(bool carried);
    /// Holds the part busy while a sequence plays once, then rests on `idle` unless that is empty.
    Routine PlayBusy(std::string sequence, std::string idle = {});
};

/// Keeps a shadow under its part, on the part's layer.
class IkeaPartShadowRenderer : public Component {
public:
    static void Describe(Type<IkeaPartShadowRenderer>& type);

    Ref<IkeaPartRenderer> ikeaPartRenderer;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OnSetGOLayer(int layer);
};

}  // namespace Vesk::MiniGames::Ikea::Renderers
