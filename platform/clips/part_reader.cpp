/*
 * Turns the written `art`, `origin` and `parts` of a puppet into its design's drawings, parts and
 * drawing order. The steps build on each other: drawings come first, then the origin is taken off
 * their places, then the names of the parts are gathered, and only then are parts added and
 * reordered. Names tie it together, as a part that gives no `sprite` shows the drawing of its own
 * name. Parts and drawings refer to each other by index into the design's lists.
 */
#include "platform/clips/part_reader.h"

#include <algorithm>
#include <set>

#include "platform/clips/puppet_design.h"
#include "platform/render/sprite.h"
#include "platform/scene/type.h"

namespace Platform {
namespace {

using Drawing = PuppetDesign::Drawing;
using Part = PuppetDesign::Part;

/// Every name that stands under a `sprite` key anywhere in `data`.
void CollectSwaps(const Data& data, bool underSprite, std::set<std::string>& names) {
    // `underSprite` stays set on the way down, so names count at any depth below the key, as in a
    // list of several sprites.
    if (data.isScalar() && underSprite) names.insert(data.text());
    if (data.isList()) {
        for (const Data& item : data.items()) CollectSwaps(item, underSprite, names);
    } else if (data.isMap()) {
        for (const auto& [key, value] : data.entries()) CollectSwaps(value, underSprite || key == "sprite", names);
    }
}

/// The drawings that sequences swap into other parts than their own.
std::set<std::string> SwappedIn(const Data& sequences) {
    std::set<std::string> swapped;
    const auto collect = [&](const Data& sequence) {
        if (!sequence.isMap()) return;
        for (const auto& [part, channels] : sequence.entries()) {
            std::set<std::string> names;
            CollectSwaps(channels, false, names);
            // A part that shows its own drawing is no swap: if `arm` shows `arm` and `fist` by
            // turns, only `fist` is left.
            names.erase(part);
            swapped.merge(names);
        }
    };
    if (sequences.isList()) {
        std::ranges::for_each(sequences.items(), collect);
    } else {
        std::ranges::for_each(sequences.entries(), collect, &Data::Entry::value);
    }
    return swapped;
}

class PartReader {
public:
    PartReader(const Data& written, PuppetDesign& design)
        : written(written), settings(written["parts"]), design(design) {}

    void Read() {
        if (written.Has("art")) ReadArt(written["art"]);
        const Vec2 origin = ReadOrigin();
        // The origin is a copy, so the loop may move the drawing it was taken from as well; that
        // one ends at 0, 0.
        for (Drawing& drawing : design.drawings) drawing.place -= origin;

        ListParts();
        // Goes in before the others to get index 0, `kWhole`, which is also the parent a part has
        // by default. It is left out of the drawing order.
        design.parts.push_back({.name = "all"});
        // Indices need not ascend here. If `arm` is listed before its parent `body`, the parts
        // become all, body, arm and the order 2, 1.
        for (const std::string& name : names) design.drawOrder.push_back(AddPart(name, 0));
        // Waits until the order holds all the parts, since a neighbour has to be found in it.
        for (const auto& [name, part] : settings.entries()) Reorder(name, SettingsOf(name));
    }

private:
    void ReadArt(const Data& art) {
        if (art.isList()) {
            for (const Data& name : art.items()) AddDrawing(name, "");
            return;
        }
        // "hero#idle" gives the sheet "hero" and the prefix "idle". Without a '#' the whole text
        // is the sheet and the prefix stays empty.
        const std::string& name = art.text();
        const auto hash = name.find('#');
        design.sheet = name.substr(0, hash);
        if (hash != std::string::npos) prefix = name.substr(hash + 1);

        for (const std::string& key : KeysOfSheet(art)) {
            const Data sprite = Data::Scalar(design.sheet + "#" + key, art.place());
            if (key.empty()) continue;
            // With the prefix "idle", the key "idle" keeps its name, "idle_arm" becomes "arm" and
            // "idler" is passed over. Without a prefix each key that is not empty is taken as it
            // is.
            if (prefix.empty() || key == prefix) {
                AddDrawing(sprite, key);
            } else if (key.starts_with(prefix + "_")) {
                AddDrawing(sprite, key.substr(prefix.size() + 1));
            }
        }
        // If no key matched, the whole `art` is read as a single sprite, named by its own key.
        if (design.drawings.empty()) AddDrawing(art, "");
    }

    std::vector<std::string> KeysOfSheet(const Data& art) const {
        try {
            return Sprite::KeysOf(design.sheet);
        } catch (const ContentError& error) {
            // Reports the fault again at the place where `art` is written.
            art.Fail(error.what());
        }
    }

    void AddDrawing(const Data& spriteName, std::string name) {
        LoadContext context;
        auto sprite = ReadValue<Asset<Sprite>>(spriteName, context);
        if (name.empty()) name = sprite->key();
        // A pivot at exactly 0, 0 counts as none; `AddPart` then turns the part about the middle
        // of its sprite.
        const Vec2 pivot = sprite->sheetPosition();
        design.drawings.push_back({std::move(name), std::move(sprite), pivot, pivot != Vec2(0)});
    }

    Vec2 ReadOrigin() const {
        const Data origin = written["origin"];
        if (origin.isList()) return origin.As<Vec2>();
        // Index 0 is there, because a prefix is set only in `ReadArt`, which goes on to add at
        // least one drawing.
        if (!origin && !prefix.empty()) return design.drawings[design.FindDrawing(prefix).value_or(0)].place;
        if (!origin || origin.text() == "sheet") return {};
        return design.drawings[DrawingNamed(origin)].place;
    }

    std::size_t DrawingNamed(const Data& name) const {
        const auto drawing = design.FindDrawing(name.text());
        if (!drawing) name.Fail("the art has no group '" + name.text() + "'");
        return *drawing;
    }

    void ListParts() {
        const std::set<std::string> swapped = SwappedIn(written["sequences"]);
        for (const Drawing& drawing : design.drawings) {
            // A drawing that is only swapped in gets no part of its own, unless `parts` mentions
            // it.
            if (!swapped.contains(drawing.name) || settings.Has(drawing.name)) names.push_back(drawing.name);
        }
        for (const auto& [name, part] : settings.entries()) {
            if (design.FindDrawing(name)) continue;
            const Data added = SettingsOf(name);
            // A part without a drawing of its name must say what it shows or where it is, so a
            // mistyped group name fails here.
            if (!added.Has("sprite") && !added.Has("at")) part.Fail("the art has no group '" + name + "'");
            names.push_back(name);
        }
    }

    Data SettingsOf(const std::string& name) const {
        const Data part = settings[name];
        // Short form: a plain `hand: arm` is read as a map with `arm` as the parent.
        return part.isScalar() ? Data::Map({{"parent", part}}, part.place()) : part;
    }

    /// Adds the part after its parents, unless it is there already.
    std::size_t AddPart(const std::string& name, std::size_t depth) {
        if (const auto known = design.FindPart(name)) return *known;
        const Data data = SettingsOf(name);
        data.AllowOnly(
            {"parent", "sprite", "at", "turn", "scale", "alpha", "tint", "hidden", "behind", "before", "label"});

        Part part{.name = name, .label = data["label"].Or(name), .shift = data["at"].Or(Vec2())};
        if (const Data parent = data["parent"]) {
            // A part is stored only after its parents, so `FindPart` cannot notice a circle. Depth
            // can: with two parts that are each other's parent, the calls go to depth 3, which is
            // more than 2 names.
            if (depth > names.size()) parent.Fail("the part is its own ancestor");
            part.parent = AddPart(PartNamed(parent), depth + 1);
        }
        part.joint = part.shift;
        part.rest = RestOf(data);
        // A written `sprite` must exist, while a drawing of the part's own name is optional. With
        // neither, the part shows nothing and its joint is its shift alone.
        if (const auto index = data["sprite"] ? DrawingNamed(data["sprite"]) : design.FindDrawing(name)) {
            const Drawing& drawing = design.drawings[*index];
            part.rest[PartChannel::Drawing] = static_cast<float>(*index);
            part.hasPivot = drawing.hasPivot;
            // Without a pivot, a sprite centred on 5, 5 with `at` 2, 0 and no origin gives the
            // joint 7, 5.
            part.joint += drawing.place + (drawing.hasPivot ? Vec2() : drawing.sprite->rect().center());
        }
        design.parts.push_back(std::move(part));
        return design.parts.size() - 1;
    }

    const std::string& PartNamed(const Data& name) const {
        if (std::ranges::find(names, name.text()) == names.end()) name.Fail("unknown part '" + name.text() + "'");
        return name.text();
    }

    static PartPose RestOf(const Data& data) {
        const Vec2 scale = data["scale"].Or(Vec2(1));
        const Color tint = data["tint"].Or(kWhite);
        PartPose rest;
        rest[PartChannel::Turn] = data["turn"].Or(0.0f);
        // The written scale leaves `Scale` at 1. A track on `Scale` therefore multiplies the
        // resting size instead of replacing it.
        rest[PartChannel::ScaleX] = scale.x;
        rest[PartChannel::ScaleY] = scale.y;
        rest[PartChannel::Alpha] = data["alpha"].Or(1.0f);
        rest[PartChannel::Red] = tint.r;
        rest[PartChannel::Green] = tint.g;
        rest[PartChannel::Blue] = tint.b;
        rest[PartChannel::Shown] = data["hidden"].Or(false) ? 0 : 1;
        return rest;
    }

    void Reorder(const std::string& name, const Data& data) {
        const Data neighbour = data.Has("behind") ? data["behind"] : data["before"];
        if (!neighbour || neighbour.text() == name) return;
        const std::size_t part = *design.FindPart(name);
        // Taken out before the search, as erasing would invalidate the place found. From body,
        // arm, head, putting head behind arm gives body, head, arm. `behind` wins if both are
        // written.
        std::erase(design.drawOrder, part);
        const auto place = std::ranges::find(design.drawOrder, *design.FindPart(PartNamed(neighbour)));
        design.drawOrder.insert(data.Has("behind") ? place : std::next(place), part);
    }

    Data written;
    Data settings;
    PuppetDesign& design;
    std::string prefix;
    std::vector<std::string> names;
};

}  // namespace

void ReadParts(const Data& written, PuppetDesign& design) {
    PartReader(written, design).Read();
}

}  // namespace Platform
