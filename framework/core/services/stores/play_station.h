#pragma once

#include "framework/core/prelude.h"

namespace Tarnwick::PlayStation {

/// A console controller's motors and light bar. The first one lasts the whole run.
class PlayStationGC : public Component {
public:
    /// May be null.
    static PlayStationGC* S();
    static PlayStationGC* instance();

    bool isCrossActionButton() const { return true; }
    void Vibrate(float leftMotorLevel, float rightMotorLevel, float leftMotorDuration, float rightMotorDuration);
    void Led(Color colorToSet);
    void LedOff();

protected:
    void OnCreate() override;
};

/// The place of a console's network service, which has no work on a desktop. The first one lasts the whole run.
class PSNManager : public Component {
public:
    /// May be null.
    static PSNManager* S();

protected:
    void OnCreate() override;
};

}  // namespace Tarnwick::PlayStation
