#pragma once

#include <string>
#include <vector>

#include "framework/core/prelude.h"

namespace Platform {
class Image;
class Sprite;
}  // namespace Platform

namespace Vesk::MiniGames::Keypad {

/// The phone's display: one picture for each digit, for as many as it has room.
class KeypadScreen : public Component {
public:
    static void Describe(Type<KeypadScreen>& type);

    std::vector<Ref<Image>> screenItems;
    std::vector<Asset<Sprite>> sprites;
    int valueOffset = -1;  ///< added to a digit to find its sprite

    const std::string& val() const { return val_; }
    void setVal(std::string text);

private:
    std::string val_;
};

}  // namespace Vesk::MiniGames::Keypad
