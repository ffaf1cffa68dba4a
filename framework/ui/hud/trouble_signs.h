#pragma once

#include "framework/ui/forward.h"

namespace Tarnwick::HUD {

/// Signs without words over every scene, for what a child is not told in text: that progress is not being saved, and
/// that a chapter could not be opened. It lives from the boot scene on.
class TroubleSigns : public Component {
public:
    static void Describe(Type<TroubleSigns>& type);

    Ref<Node> unsaved;       ///< Shown while the preferences cannot be written, as when the disk is full.
    Ref<Node> unopened;      ///< Shown for a while on the menu that stands in for a chapter that failed to load.
    float unopenedTime = 6;  // seconds

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    double unopenedUntil = 0;  // unscaled seconds, as the pause stops the game's time
};

}  // namespace Tarnwick::HUD
