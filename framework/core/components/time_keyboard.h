#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::Utils {

/// Speeds the game up in debug mode: while three fingers are down, or in the editor by the number keys.
class TimeKeyboard : public Component {
public:
    /// A key has changed the time scale.
    bool manualMode = false;

protected:
    void OnFrame() override;

private:
    void ReadKeys();
    void SetManually(float scale);
};

}  // namespace Tarnwick::Utils
