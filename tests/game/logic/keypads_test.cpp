/*
 * Plays three code-entry games (door, phone and bag) in small scenes written as text, and checks
 * when each gives its outcome and which presses it refuses. CodeScene loads the nodes, finds the
 * game, records its outcomes and starts it; the tests then press keys by direct calls or through
 * the pad, let time run and read the list. A right code gives the outcome 0.
 */
#include <gmock/gmock.h>

#include "framework/scene/areas/hotspot.h"
#include "game/minigames/logic/keypads/bag/bag_minigame.h"
#include "game/minigames/logic/keypads/door/doorway_button.h"
#include "game/minigames/logic/keypads/door/doorway_minigame.h"
#include "game/minigames/logic/keypads/phone/keypad_minigame.h"
#include "platform/ui/image.h"
#include "tests/framework/input/input_scene.h"

namespace Vesk::MiniGames {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class Game>
class CodeScene : public Tarnwick::Controls::InputScene {
public:
    // The base loads the nodes first, then the members below are initialised, and this body runs
    // last. So Find has a scene to search, and the list exists before the handler can push to it.
    explicit CodeScene(const std::string& nodes) : InputScene(nodes) {
        game.onGameOver.Add([this](int outcome) { outcomes.push_back(outcome); });
        game.StartGame();
    }

    Game& game = Find<Game>();
    std::vector<int> outcomes;
};

constexpr auto kDoor = R"(
- {name: Camera, Camera: {}}
- {name: Snake}
- {each: {n: 1..2}, name: Key$n, SpriteRenderer: {}, BoxCollider2D: {size: [1, 1]}, DoorwayButton: {value: $n, collider: ., spriteRenderer: .}}
- {name: Door, DoorwayMinigame: {solution: "12", cam: Camera, snakeRock: Snake, doorwayButtons: [Key1, Key2]}, DoorwayGamepadControl: {minigame: .}}
)";

TEST(Door, AFingerMayRepeatAKeyAndIsRefusedAfterTheBlinking) {
    CodeScene<Doorway::DoorwayMinigame> scene(kDoor);
    auto& key = scene.Find<Doorway::DoorwayButton>("Key1");
    scene.game.ClickButton(key);
    scene.game.ClickButton(key);
    // Two digits make the entry complete, and 11 is not 12. The outcome 1 must not have come after
    // 1.6 seconds but must be there after 1.9, when the key has gone dark.
    scene.Run(1.6);
    EXPECT_THAT(scene.outcomes, IsEmpty());
    EXPECT_TRUE(key.isHighligted);
    scene.Run(0.3);
    EXPECT_THAT(scene.outcomes, ElementsAre(1));
    EXPECT_FALSE(key.isHighligted);
}

TEST(Door, ThePadPressesNeitherALitKeyNorAnyAfterTheEntry) {
    CodeScene<Doorway::DoorwayMinigame> scene(kDoor);
    scene.TakePad();
    scene.Press(PadButton::South);
    // The key is still lit from the first press, so this one adds nothing, whereas a second
    // ClickButton on a lit key does count.
    scene.Press(PadButton::South);
    EXPECT_EQ(scene.game.currentString, "1");

    scene.game.ResetGame();
    for (int press = 0; press < 2; ++press) scene.game.ClickButton(scene.Find<Doorway::DoorwayButton>("Key2"));
    scene.Press(PadButton::South);
    EXPECT_EQ(scene.game.currentString, "22");
}

TEST(Phone, AnswersAtOnceAndCloses) {
    for (const auto& [dialled, outcome] : {std::pair{"112", 0}, {"1212", 1}, {"1X12", 2}}) {
        CodeScene<Keypad::KeypadMinigame> scene(R"(
- {name: Digit, Image: {}}
- {name: Phone, KeypadMinigame: {solution: "112", screen: .}, KeypadScreen: {screenItems: Digit}}
)");
        // No frame runs after the last key, so the outcome has to come from within Dial. The
        // four-key entries must still give one outcome each.
        for (const char key : std::string_view(dialled)) scene.game.Dial(std::string(1, key));
        EXPECT_THAT(scene.outcomes, ElementsAre(outcome)) << dialled;
        EXPECT_FALSE(scene.game.gameOn);
    }
}

TEST(Bag, ARestartGivesItsKeysBackOnlyWhileItIsOpen) {
    CodeScene<Bag::BagMinigame> scene(R"(
- {name: Camera, tag: MainCamera, Camera: {}}
- {each: {n: 0..1}, name: Key$n, prefab: level/hotspot}
- {each: {n: 0..1}, name: Lit$n, Image: {}}
- {name: Bag, BagMinigame: {solution: "10", hotspots: [Key0, Key1], images: [Lit0, Lit1]}}
)");
    const auto press = [&](int digit) { scene.game.OnClick(*scene.game.hotspots[digit]); };
    scene.game.ResetGame();
    press(0);
    EXPECT_FALSE(scene.Get("Key0").active());
    scene.game.ResetGame();
    EXPECT_TRUE(scene.Get("Key0").active());

    // The second 1 finds its key already taken and does not count, so the entry reads 10 and
    // solves.
    for (const int digit : {1, 1, 0}) press(digit);
    scene.Run(1.1);
    EXPECT_THAT(scene.outcomes, ElementsAre(0));
    scene.game.CloseGame();
    scene.game.ResetGame();
    EXPECT_FALSE(scene.Get("Key0").active());
}

}  // namespace
}  // namespace Vesk::MiniGames
