/*
 * Keeps its node across scene loads, then hands the node's UserDataStore, if it has one, to
 * InputMapping, which initialises it at once.
 */
#include "platform/input/mapping/mapping_host.h"

#include "platform/input/mapping/input_mapping.h"
#include "platform/input/mapping/user_data_store.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"

namespace Platform {

PLATFORM_TYPE(MappingHost, Component);

void MappingHost::OnCreate() {
    Scenes::KeepAcrossLoads(node());
    if (auto* store = node().Get<UserDataStore>()) InputMapping::Get().setUserDataStore(*store);
}

}  // namespace Platform
