#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "framework/core/prelude.h"
#include "framework/core/save/savable.h"

namespace Platform {
class Puppet;
}

namespace Tarnwick::Flimmers {

/// Holds and saves the sorting order of a character's puppet.
class FlimmerAnimatorLayerChanger : public Component, public Save::ISavable {
public:
    static constexpr int kOffscreenOrder = -999;
    static constexpr int kUnsetOrder = std::numeric_limits<int>::min();

    static void Describe(Type<FlimmerAnimatorLayerChanger>& type);

    /// The puppet is looked for below here; the component's own node unless given.
    Ref<Node> root;
    /// The first active puppet below `root`.
    Ref<Puppet> flimmerAnimator;
    /// The first puppet below the component's own node, active or not: the one whose parts and textures go with it.
    Ref<Puppet> objectsManager;

    int currentLayer() const { return currentLayer_; }
    /// Takes effect in the next frame.
    void setCurrentLayer(int order) { currentLayer_ = order; }

    /// The layer's name is not used: characters are sorted by order alone.
    void SetSortingOrder(int value, std::string_view layerName = {});
    void SetOffscreen() { currentLayer_ = kOffscreenOrder; }
    void SetSortingLayer() { SetSortingOrder(currentLayer_); }

    std::string key() const { return name(); }
    bool shouldSerialize() const override { return true; }
    Json ToDict() const override;
    void FromDict(const Json& record) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    int currentLayer_ = kUnsetOrder;
};

}  // namespace Tarnwick::Flimmers
