#pragma once

#include <string>
#include <vector>

#include "framework/core/prelude.h"

namespace Tarnwick::Analytics {

struct GameTipsConfig {
    std::vector<std::string> GameTips;
};

/// Where tips from a remote configuration would arrive. This game fetches none.
class TestConfig : public Component {
public:
    GameTipsConfig gameTipsConfig;
    Event<> initCompleteAction;

    void OnGameTipsLoaded(GameTipsConfig tipsConfig);
};

}  // namespace Tarnwick::Analytics
