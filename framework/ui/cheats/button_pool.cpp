/*
 * Makes, finds, recolours and hides the cheat screen's buttons, so a column can be refilled again
 * and again without piling up copies. A page empties a column with ClearStage and then asks for
 * buttons by id: those asked for come back, the rest stay hidden. Asking for a button again also
 * drops its highlight and its old action.
 */
#include "framework/ui/cheats/button_pool.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"

namespace Tarnwick::CheatScreen {

namespace {

std::string LowerCase(std::string text) {
    // The unsigned parameter keeps letters above 127 from reaching tolower as negative numbers,
    // which it does not accept.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

}  // namespace

Button* ButtonPool::CreateButton(const std::string& id, Node& column, ContainerType page) {
    if (id.empty()) return nullptr;
    const std::string name = id + " Button";
    // The column counts as well as the name: one id in two columns gives two buttons, while an id
    // repeated in one column gives the same button, now without its earlier action.
    const auto pooled = std::ranges::find_if(
        buttons, [&](const Button* button) { return button->node().parent() == &column && button->name() == name; });

    Button* button = pooled == buttons.end() ? nullptr : pooled->get();
    if (!button) {
        Node& copy = cutout->node().Clone(&column);
        copy.setName(name);
        copy.Add<ButtonType>().type = page;
        button = buttons.emplace_back(copy.Get<Button>());
    }
    button->node().SetActive(true);
    button->node().FindBelow<Label>()->text = id;
    button->onClick.Clear();
    ColorOf(*button) = kPlain;
    return button;
}

void ButtonPool::ClearStage(Node& column) {
    for (Node* button : column.children()) button->SetActive(false);
}

void ButtonPool::SetSelectedButton(Button& button) {
    for (Button* other : button.node().parent()->FindAllBelow<Button>()) {
        ColorOf(*other) = other == &button ? kHighlight : kPlain;
    }
}

void ButtonPool::Search(const std::string& text, ContainerType page) const {
    const std::string wanted = LowerCase(text);
    for (Button* button : buttons) {
        // An empty text is found in every name, so it brings up all of the page's buttons.
        if (LowerCase(button->name()).find(wanted) != std::string::npos) {
            button->node().SetActive(button->node().Get<ButtonType>()->type == page);
        } else {
            Log::Info("no name {}", wanted);
        }
    }
}

Color& ButtonPool::ColorOf(Button& button) {
    return button.node().Get<Image>()->color;
}

}  // namespace Tarnwick::CheatScreen
