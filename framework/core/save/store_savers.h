#pragma once

#include <string_view>

#include "framework/core/prelude.h"

// The places where a store's build would hook in its own storage. This build saves to the preferences alone.
namespace Tarnwick::Save {

class PhoneCloudSaver : public Component {};

class SteamCloudSaver : public Component {};

class SwitchSave : public Component {
public:
    static constexpr std::string_view kFilePath = "MySave:/SaveData";
    static constexpr std::string_view kVersionKey = "Version";
    static constexpr std::string_view kCounterKey = "Counter";
};

}  // namespace Tarnwick::Save
