/*
 * Chooses the display for the cheat screen's camera: the second at creation if there is one, and
 * the other one on each SetScreen.
 */
#include "framework/ui/cheats/cheat_screen_menu_camera.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/type.h"

namespace Tarnwick::CheatScreen {

PLATFORM_TYPE(CheatScreenMenuCamera, Component);

void CheatScreenMenuCamera::Describe(Type<CheatScreenMenuCamera>& type) {
    type.Operation("SetScreen", &CheatScreenMenuCamera::SetScreen);
}

void CheatScreenMenuCamera::SetScreen() {
    UseSecondDisplay(myCamera->targetDisplay == 0);
}

void CheatScreenMenuCamera::OnCreate() {
    myCamera = node().Get<Camera>();
    UseSecondDisplay(Screen::displayCount() > 1);
}

void CheatScreenMenuCamera::UseSecondDisplay(bool second) {
    myCamera->targetDisplay = second ? 1 : 0;
    // On the first display the camera does not clear, so what is already drawn there stays visible
    // behind the screen.
    myCamera->clear = second;
}

}  // namespace Tarnwick::CheatScreen
