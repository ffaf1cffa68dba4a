#pragma once

#include <vector>

#include "framework/core/singleton.h"
#include "framework/input/input_layer.h"

namespace Tarnwick::Controls {

/// The stack of input layers. Whoever takes over the input pushes a layer and removes it afterwards.
class InputLayerManager : public Utils::AutoSingleton<InputLayerManager> {
public:
    static void Describe(Type<InputLayerManager>& type);

    InputLayer startingLayer = InputLayer::PointAndClick;
    std::vector<InputLayer> layers;  ///< The last is the top.

    /// The top of the stack, or `None`.
    InputLayer currentLayer() const { return layers.empty() ? InputLayer::None : layers.back(); }

    /// A layer that is already in the stack stays where it is.
    void AddLayer(InputLayer layer);
    void RemoveLayer(InputLayer layer);

protected:
    void OnCreate() override;

private:
    void Trace(std::string_view what, InputLayer layer) const;
};

}  // namespace Tarnwick::Controls
