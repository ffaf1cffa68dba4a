/*
 * Builds the input configuration from authored data and answers lookups in it. FromData reads the
 * sections in order of dependence: actions refer to behaviours, and maps refer to categories,
 * actions and layouts, each of which must already be in the lists. Mistakes are reported through
 * Fail on the piece of data concerned. The finders return pointers into those lists, or null, and
 * DefaultMap hands out copies of the authored maps for particular controllers.
 */
#include "platform/input/mapping/input_config.h"

#include <algorithm>

#include "platform/assets/data.h"

namespace Platform {
namespace {

constexpr const char* kDefaultLayout = "Default";

// The first match wins. The pointer leads into the vector itself, so it must not be kept while the
// vector can still grow.
template <class Item, class Predicate>
const Item* FindIf(const std::vector<Item>& items, Predicate predicate) {
    const auto found = std::ranges::find_if(items, predicate);
    return found == items.end() ? nullptr : &*found;
}

InputBehavior ReadBehavior(const Data& data) {
    data.AllowOnly({"id", "sensitivity", "pressThreshold"});
    // The numbers left out of the data keep the defaults that InputBehavior declares.
    InputBehavior behavior{.id = data.Require("id").As<int>()};
    behavior.sensitivity = data["sensitivity"].Or(behavior.sensitivity);
    behavior.pressThreshold = data["pressThreshold"].Or(behavior.pressThreshold);
    return behavior;
}

// Fail is relied on not to return, since the pointer is dereferenced right after it. The reference
// leads into config.actions, so callers take just the id before more actions are added.
const InputAction& RequireAction(const InputConfig& config, const std::string& name, int categoryId,
                                 const Data& where) {
    const InputAction* action = config.FindAction(name);
    if (!action || action->categoryId != categoryId) where.Fail("this category has no action " + name);
    return *action;
}

InputAction ReadAction(const InputConfig& config, const Data& data, int categoryId) {
    data.AllowOnly({"id", "name", "type", "behavior", "boundAs"});
    InputAction action;
    action.id = data.Require("id").As<int>();
    action.name = data.Require("name").text();
    action.type = data["type"].Or(ElementType::Button);
    action.categoryId = categoryId;
    action.behaviorId = data["behavior"].Or(0);
    const Data boundAs = data["boundAs"];
    // The target must come earlier in the same category, as only actions already read can be
    // found. Its own id is taken, not its boundAsId, so chains are not followed: if 2 is bound as
    // 1 and 3 as 2, then 3 uses the bindings of 2.
    action.boundAsId = boundAs ? RequireAction(config, boundAs.text(), categoryId, boundAs).id : action.id;

    // The list holds the actions of every category read so far, so names and ids must be unique
    // across the whole configuration, not just within a category.
    if (config.FindAction(action.name) || std::ranges::count(config.actions, action.id, &InputAction::id) > 0) {
        data.Fail("another action has this name or id");
    }
    // An action that names no behaviour asks for id 0, so the data must define that one too.
    // InputPlayer::UpdateAction depends on this check, because it uses the behaviour it looks up
    // without testing for null.
    if (std::ranges::count(config.behaviors, action.behaviorId, &InputBehavior::id) == 0) {
        data.Fail("there is no such behavior");
    }
    return action;
}

void ReadCategory(InputConfig& config, const Data& data) {
    data.AllowOnly({"id", "name", "userAssignable", "actions"});
    const int id = data.Require("id").As<int>();
    config.categories.push_back({id, data.Require("name").text(), data["userAssignable"].Or(false)});
    for (const Data& action : data["actions"].items()) config.actions.push_back(ReadAction(config, action, id));
}

/// "South", or "-PadLeft" for an element that pushes the action the other way.
Binding ReadBinding(const Data& data, ControllerType type, int actionId) {
    // The minus sign is cut off before the lookup, so "-PadLeft" searches for "PadLeft" and sets
    // negative.
    const bool negative = data.text().starts_with('-');
    const auto element = FindElement(type, data.text().substr(negative ? 1 : 0));
    if (!element) data.Fail("a " + EnumName(type) + " has no element " + data.text());
    // The range stays Full, so an axis bound here acts over its whole travel. The id is given
    // later by ControllerMap::Add.
    return {.actionId = actionId, .element = *element, .negative = negative};
}

ControllerMap ReadMap(const InputConfig& config, const Data& data) {
    data.AllowOnly({"controller", "category", "layout", "bind"});
    const auto type = data.Require("controller").As<ControllerType>();
    const MapCategory* category = config.FindCategory(data.Require("category").text());
    const MapLayout* layout = config.FindLayout(type, data["layout"].Or<std::string>(kDefaultLayout));
    if (!category || !layout) data.Fail("there is no such category or layout");

    ControllerMap map;
    // The controller id is left at 0, which is the key that DefaultMap searches for.
    map.key = {.controllerType = type, .categoryId = category->id, .layoutId = layout->id};
    for (const auto& [name, elements] : data["bind"].entries()) {
        // Actions are looked up within the map's category, so a map cannot bind an action of
        // another one.
        const int actionId = RequireAction(config, name, category->id, elements).id;
        for (const Data& element : elements.items()) map.Add(ReadBinding(element, type, actionId));
    }
    return map;
}

}  // namespace

InputConfig InputConfig::FromData(const Data& data) {
    data.AllowOnly({"players", "behaviors", "categories", "layouts", "maps"});
    InputConfig config;
    for (const Data& player : data.Require("players").items()) config.playerNames.push_back(player.text());
    for (const Data& behavior : data["behaviors"].items()) config.behaviors.push_back(ReadBehavior(behavior));
    for (const Data& category : data["categories"].items()) ReadCategory(config, category);
    // Each controller type gets a "Default" layout with id 0 before the authored ones, so maps
    // that name no layout always find one. As lookups take the first match, an authored layout
    // with the same type and id is not found by that id.
    for (const ControllerType type : EnumValues<ControllerType>()) config.layouts.push_back({type, 0, kDefaultLayout});
    for (const Data& layout : data["layouts"].items()) {
        layout.AllowOnly({"controller", "id", "name"});
        const auto type = layout.Require("controller").As<ControllerType>();
        config.layouts.push_back({type, layout.Require("id").As<int>(), layout.Require("name").text()});
    }
    for (const Data& map : data["maps"].items()) config.defaultMaps.push_back(ReadMap(config, map));
    return config;
}

const InputAction* InputConfig::FindAction(std::string_view name) const {
    return FindIf(actions, [name](const InputAction& action) { return action.name == name; });
}

const MapCategory* InputConfig::FindCategory(std::string_view name) const {
    return FindIf(categories, [name](const MapCategory& category) { return category.name == name; });
}

const MapCategory* InputConfig::FindCategory(int id) const {
    return FindIf(categories, [id](const MapCategory& category) { return category.id == id; });
}

const MapLayout* InputConfig::FindLayout(ControllerType type, std::string_view name) const {
    return FindIf(layouts,
                  [&](const MapLayout& layout) { return layout.controllerType == type && layout.name == name; });
}

const MapLayout* InputConfig::FindLayout(ControllerType type, int id) const {
    return FindIf(layouts, [&](const MapLayout& layout) { return layout.controllerType == type && layout.id == id; });
}

// Authored maps are meant for a type, not for one device, so the search uses controller id 0 and
// the copy then takes the full key. A request for joystick 2 finds the map stored under joystick 0
// and returns it marked for 2. Changes to the copy do not reach the defaults.
std::optional<ControllerMap> InputConfig::DefaultMap(const MapKey& key) const {
    const MapKey authored{key.controllerType, 0, key.categoryId, key.layoutId};
    const ControllerMap* found = FindIf(defaultMaps, [&](const ControllerMap& map) { return map.key == authored; });
    if (!found) return std::nullopt;
    ControllerMap map = *found;
    map.key = key;
    return map;
}

}  // namespace Platform
