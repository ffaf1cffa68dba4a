#pragma once

#include "framework/ui/forward.h"

namespace Tarnwick::UI {

/// Eases a canvas group in and out. Whether the group takes input changes at once.
class CanvasGroupFader : public Component {
public:
    static void Describe(Type<CanvasGroupFader>& type);

    Ref<CanvasGroup> canvasGroup;  ///< Unset: the one on the same node.
    float showAlpha = 1;
    float hideAlpha = 0;
    float springiness = 5;
    bool hideOnAwake = false;
    bool showOnEnable = false;
    bool alwaysImmediate = false;  ///< For whatever shows while the game is paused.

    void Show(bool immediate = false);
    void Hide(bool immediate = false);

protected:
    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void FadeTo(float goal, bool immediate);
    void AcceptInput(bool accept);

    float goalAlpha = 0;
};

}  // namespace Tarnwick::UI
