#pragma once

#include <vector>

#include "framework/core/prelude.h"

namespace Tarnwick {

/// Keeps its node across scene loads.
class DontDestory : public Component {
public:
    static void Describe(Type<DontDestory>& /*type*/) {}

protected:
    void OnCreate() override;
};

/// Spins a loading indicator, also while the game stands still.
class RotateLoader : public Component {
public:
    static void Describe(Type<RotateLoader>& type);

    float speed = 60;  // degrees a second

protected:
    void OnFrame() override;
};

/// Lets leaves, flakes or debris fall and tumble for ever.
class FallDownAnim : public Component {
public:
    static void Describe(Type<FallDownAnim>& type);

    /// Opposite corners of the box in which things reappear.
    Ref<Node> firstPosUp;
    Ref<Node> secondPosUp;
    /// Its height is the floor.
    Ref<Node> endPosDown;
    Vec3 offset;
    float fallSpeed = 0;  // units a second
    /// The children that the node has at its creation fall, in place of the node.
    bool isGroupObject = false;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Fall(Node& thing);
    void DrawRotateSpeed();

    float rotateSpeed = 0;  // degrees a frame, for the whole group
    std::vector<Ref<Node>> myChilds;
};

}  // namespace Tarnwick
