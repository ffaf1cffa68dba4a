#pragma once

#include <vector>

#include "framework/core/declarations.h"
#include "platform/render/screen.h"

// Settings components that a scene may carry, and that do nothing on this platform.
namespace Tarnwick::Settings {

class Payloader : public Component {};

class SetResolution : public Component {
public:
    static void Describe(Type<SetResolution>& type);

    Ref<Label> text;
    int screenCurrentResolutionWidth = 0;
    int screenCurrentResolutionHeight = 0;
    std::vector<ScreenMode> resolutions;
};

}  // namespace Tarnwick::Settings
