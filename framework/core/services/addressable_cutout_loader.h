#pragma once

#include <string>

#include "framework/core/prelude.h"

namespace Tarnwick::Addressabler {

/// Brings a prefab into the scene without holding up the scene's own load, and takes it away again when it goes.
class AddressableCutoutLoader : public Component {
public:
    static void Describe(Type<AddressableCutoutLoader>& type);

    /// The prefab's name.
    std::string cutoutReference;
    Ref<Node> handle;

protected:
    void OnFirstFrame() override { Start(Load()); }
    void OnDestroy() override;

private:
    Routine Load();
};

}  // namespace Tarnwick::Addressabler
