#pragma once

#include <functional>

#include "framework/ui/forward.h"

namespace Tarnwick::HUD {

/// The page that explains the controls. It stays for three seconds however early it is dismissed.
class ControlsFrame : public Component {
public:
    static void Describe(Type<ControlsFrame>& type);

    std::function<void(bool)> onDone;

    void Show();
    void Show(std::function<void(bool)> done);
    void Hide();
    void OnClick() { hideClick = true; }

protected:
    void OnFrame() override;

private:
    double timeStart = 0;
    bool hideClick = false;
};

}  // namespace Tarnwick::HUD
