/*
 * Keeps the open input layers in order of arrival, each at most once when added through
 * `AddLayer`. The last entry decides which layer events are stamped with, so adding or removing
 * one redirects the input at once.
 */
#include "framework/input/input_layer_manager.h"

#include <algorithm>

#include "framework/input/controls_settings.h"
#include "platform/input/input_player.h"
#include "platform/scene/type.h"

namespace Tarnwick::Controls {

PLATFORM_TYPE(InputLayerManager, Component);

void InputLayerManager::Describe(Type<InputLayerManager>& type) {
    type.Field("startingLayer", &InputLayerManager::startingLayer)
        .Operation("AddLayer", &InputLayerManager::AddLayer)
        .Operation("RemoveLayer", &InputLayerManager::RemoveLayer);
}

void InputLayerManager::OnCreate() {
    AutoSingleton::OnCreate();
    layers = {startingLayer};
}

void InputLayerManager::AddLayer(InputLayer layer) {
    Log::Info("Add layer {}", EnumName(layer));
    // With PointAndClick below MenuPopup, adding PointAndClick again leaves MenuPopup on top.
    if (std::ranges::count(layers, layer) > 0) {
        Trace("Already active Input layer", layer);
        return;
    }
    layers.push_back(layer);
    Trace("Input layer", layer);
}

void InputLayerManager::RemoveLayer(InputLayer layer) {
    Log::Info("remove layer {}", EnumName(layer));
    // The layer is removed wherever it sits, so layers may close in any order. An absent one
    // returns here and spends no presses.
    if (std::erase(layers, layer) == 0) return;
    Trace("Input layer", layer);

    // Menus hear a press before the front end does. The one that closed the menu must not also reach the scene.
    if (layer == InputLayer::MenuPopup) {
        if (InputPlayer* player = InputPlayer::Find()) player->SpendPresses();
    }
}

void InputLayerManager::Trace(std::string_view what, InputLayer layer) const {
    // Leaves before the stack's text is built, so that work is done only in debug mode.
    if (!ControlsSettings::debug) return;
    std::string stack;
    for (const InputLayer entry : layers) stack += (stack.empty() ? "" : ", ") + EnumName(entry);
    Log::Info("{} {}  >> {}", what, EnumName(layer), stack);
}

}  // namespace Tarnwick::Controls
