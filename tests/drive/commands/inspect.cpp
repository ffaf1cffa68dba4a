// Looking at the game.

#include <fmt/format.h>

#include "platform/render/bitmap.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "tests/drive/core/driver.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/core/target.h"

namespace Drive {
namespace {

void Shot(Driver& driver, Words& words) {
    const std::filesystem::path file = words.Word();
    // A bare file name has no parent directory to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    Screen::Capture().SavePng(file);
    driver.Frames();
}

// Prints a line for the node, then its children below it, for example "Door (inactive) @12,-3
// Hotspot, Label (disabled)". The inactive mark is the node's own: a child that is hidden only
// through its parent does not carry it.
void Print(const Node& node, int depth) {
    std::vector<std::string> types;
    for (const Component* component : node.components()) {
        types.push_back(Game::ClassName(*component) + (component->enabled() ? "" : " (disabled)"));
    }
    // An empty text padded to twice the depth makes the indent: six spaces at depth 3.
    fmt::print("{:{}}{}{} @{:.0f},{:.0f}  {}\n", "", depth * 2, node.name(), node.active() ? "" : " (inactive)",
               node.position().x, node.position().y, fmt::join(types, ", "));
    for (const Node* child : node.children()) Print(*child, depth + 1);
}

void Tree(Driver& /*driver*/, Words& words) {
    if (!words.empty()) {
        // Each match is printed as a root of its own, without indent. A path that matches nothing
        // prints nothing and is no failure.
        for (const Node* node : Target(words.Word()).Matches()) Print(*node, 0);
        return;
    }
    for (const Scene* scene : Scenes::all()) {
        for (const Node* root : scene->roots()) Print(*root, 0);
    }
}

void Status(Driver& /*driver*/, Words& /*words*/) {
    fmt::print("{}\n", Game::Status());
}

DRIVE_COMMAND("shot FILE.png", Shot);
DRIVE_COMMAND("tree [PATH]", Tree);
DRIVE_COMMAND("status", Status);

}  // namespace
}  // namespace Drive
