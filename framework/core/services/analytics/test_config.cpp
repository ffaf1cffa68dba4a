/*
 * Stores the tips it is handed and tells its listeners.
 */
#include "framework/core/services/analytics/test_config.h"

#include "platform/scene/type.h"

namespace Tarnwick::Analytics {

PLATFORM_TYPE(TestConfig, Component);

void TestConfig::OnGameTipsLoaded(GameTipsConfig tipsConfig) {
    gameTipsConfig = std::move(tipsConfig);
    // Raised after the tips are stored, so listeners can read them.
    initCompleteAction();
    if (!gameTipsConfig.GameTips.empty()) Log::Info("{}", gameTipsConfig.GameTips.front());
}

}  // namespace Tarnwick::Analytics
