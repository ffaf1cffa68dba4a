#pragma once

#include "framework/input/input_scheme.h"
#include "game/minigames/arcade/crane/forward.h"
#include "platform/math/geometry.h"

namespace Vesk::MiniGames::RopeMagnet {

/// The top of the rope. The player steers its goal about a box, and the wheel trails after that.
class RopeWheel : public Component {
public:
    static void Describe(Type<RopeWheel>& type);

    Ref<Node> root;   ///< what moves
    float speed = 5;  ///< units a second at full stick
    Ref<Collider> boundsCollider;
    Ref<Rope> ropeUpdater;
    Ref<RopeMagnetMiniGame> miniGame;
    Ref<Node> tutorialFrame;
    Ref<Node> followObject;  ///< for the camera

    Vec3 goal;
    Vec3 savedPostion;

    bool gameOn() const;
    Bounds bounds() const;

    void StartGame();
    void CloseGame();
    /// One frame's worth of steering.
    void Move(Vec2 movement);
    /// Puts the wheel at once at the place, or as near as the box allows, as a finger that carries the magnet does.
    void Lead(Vec3 place);
    void Save() {}
    void Load();
    void ResetGame();

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void OnInputSchemeChange(Tarnwick::Settings::InputScheme scheme);
    void ShowTutorial(bool show);
};

}  // namespace Vesk::MiniGames::RopeMagnet
