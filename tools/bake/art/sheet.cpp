/*
 * Every element of a sheet is first normalised in place, then the sheet and the optional shared
 * definitions are indexed by id, and each named top-level group is handed to a Cutter of its own.
 * The Cutter copies the group and follows its references through the index, so that only
 * definitions it reaches join the sprite. Normalising has to come before indexing, because it
 * changes the ids that the index is keyed by. The index holds handles into the two loaded
 * documents, which therefore have to outlive it.
 */
#include "tools/bake/art/sheet.h"

#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "tools/bake/art/svg_nodes.h"
#include "tools/bake/art/svg_values.h"
#include "tools/bake/job.h"

namespace Bake {
namespace {

using namespace Svg;

/// Put before the ids of shapes and groups, so that a sprite may be called "glow" and still be filled with url(#glow).
constexpr std::string_view kShapePrefix = "shape.";

// The ids of these elements stay as written, since they are reached through url(#id), which is
// never given the prefix.
bool IsPaint(Element element) {
    return IsOneOf(element.name(),
                   {"filter", "linearGradient", "radialGradient", "pattern", "clipPath", "mask", "marker"});
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

/// Moves the properties that the bake itself reads out of `style`, into attributes.
void UnfoldStyle(Element element) {
    if (Text(element, "style").empty()) return;
    // The stream holds its own copy of the text, so the loop may change the element's attributes
    // while it reads. In "fill:red;opacity:.5" a name ends at ':' and a value at ';' or at the end
    // of the text.
    std::istringstream declarations(element.attribute("style").value());
    std::string kept;
    for (std::string name, value; std::getline(declarations, name, ':') && std::getline(declarations, value, ';');) {
        name = Trimmed(name);
        if (IsOneOf(name, {"filter", "opacity", "clip-path", "mask", "fill", "stroke", "stroke-width", "font-size"})) {
            // Set replaces an attribute of the same name, so the style's value wins, as it does in
            // CSS.
            Set(element, name.c_str(), Trimmed(value));
        } else {
            kept += fmt::format("{}:{};", name, value);
        }
    }
    Set(element, "style", kept);
}

/// A sprite is rendered on a canvas of its own, so sizes given as a share of the sheet are worked out here.
void ResolvePercentages(Element element, glm::vec2 sheetSize) {
    if (!IsOneOf(element.name(), {"rect", "circle", "ellipse", "line", "text", "use"})) return;
    for (pugi::xml_attribute attribute : element.attributes()) {
        if (!std::string_view(attribute.value()).ends_with('%')) continue;
        // Number stops at the '%', so width="50%" on a sheet 800 wide becomes 400.
        const float share = Number(attribute.value()) / 100;
        if (IsOneOf(attribute.name(), {"x", "x1", "x2", "cx", "rx", "r", "width"})) attribute = share * sheetSize.x;
        if (IsOneOf(attribute.name(), {"y", "y1", "y2", "cy", "ry", "height"})) attribute = share * sheetSize.y;
    }
}

// Runs once for each element, as a second pass would put the prefix on twice.
void NormaliseReferences(Element element) {
    element.attribute("xlink:href").set_name("href");
    if (const auto id = Text(element, "id"); !id.empty() && !IsPaint(element)) {
        Set(element, "id", fmt::format("{}{}", kShapePrefix, id));
    }
    // A shape's "#leaf" becomes "#shape.leaf", to match the renamed id. The href of a paint, such
    // as a gradient that takes its stops from another, points to an id without the prefix and is
    // left alone.
    if (const auto href = Text(element, "href"); href.starts_with('#') && !IsPaint(element)) {
        Set(element, "href", fmt::format("#{}{}", kShapePrefix, href.substr(1)));
    }
}

// The result is a handle into `document`, which the caller must keep. The buffer is copied on
// loading, so `text` may go.
Element Load(pugi::xml_document& document, const std::filesystem::path& file) {
    const std::string text = ReadFile(file);
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, result.offset), '\n');
        throw std::runtime_error(fmt::format("{} line {}: {}", file.filename().string(), line, result.description()));
    }
    const Element root = document.child("svg");
    if (!root) throw std::runtime_error("no <svg> element");

    // A viewBox of "0 0 800 600" gives a size of 800 by 600. Without four numbers there, the width
    // and height attributes are used, and a missing one counts as 0.
    const std::vector<float> view = Numbers(Text(root, "viewBox"));
    const glm::vec2 size = view.size() == 4 ? glm::vec2(view[2], view[3])
                                            : glm::vec2(Number(Text(root, "width")), Number(Text(root, "height")));
    ForEachElement(root, [&](Element element) {
        UnfoldStyle(element);
        ResolvePercentages(element, size);
        NormaliseReferences(element);
    });
    return root;
}

/// Builds the document of one sprite.
class Cutter {
public:
    Cutter(Element sheet, const ElementsById& library) : library(library) {
        root = document.append_child("svg");
        Set(root, "xmlns", "http://www.w3.org/2000/svg");
        for (const pugi::xml_attribute attribute : sheet.attributes()) {
            const std::string_view name = attribute.name();
            // What remains, such as a fill or a `data-` setting, applies to the whole sheet and so
            // has to reach each sprite.
            if (name.starts_with("xmlns") || IsOneOf(name, {"id", "viewBox", "width", "height"})) continue;
            root.append_copy(attribute);
        }
        defs = root.append_child("defs");
        // Style sheets are copied whole, without asking which rules the sprite uses, so a change
        // to one changes the text of each sprite cut from the sheet. A sheet without <defs> gives
        // a null node here, which has no children.
        for (const Element parent : {sheet, sheet.child("defs")}) {
            for (const Element style : parent.children("style")) defs.append_copy(style);
        }
    }

    // Call it once for each Cutter, since it adds to the same root. The group goes in after <defs>
    // and so is the root's last child, which is where the sprite's settings and transform are
    // looked up later.
    std::string Cut(Element group) {
        root.append_copy(group).remove_attribute("id");
        for (const pugi::xml_attribute attribute : root.attributes()) Include(UrlTarget(attribute.value()));
        IncludeReferencesOf(group);
        return ToText(root);
    }

private:
    void IncludeReferencesOf(Element drawing) {
        ForEachElement(drawing, [&](Element element) {
            for (const pugi::xml_attribute attribute : element.attributes()) Include(UrlTarget(attribute.value()));
            const std::string_view href = Text(element, "href");
            if (href.empty()) return;
            if (!href.starts_with('#')) throw std::runtime_error(fmt::format("\"{}\" is outside the sheet", href));
            Include(href.substr(1));
        });
    }

    void Include(std::string_view id) {
        // The id is noted before its element is followed, so definitions that refer to each other
        // in a circle come to an end, and one used twice is copied once.
        if (id.empty() || !included.emplace(id).second) return;
        const auto found = library.find(id);
        if (found == library.end()) {
            // The message shows the id as the sheet's author wrote it.
            if (id.starts_with(kShapePrefix)) id.remove_prefix(kShapePrefix.size());
            throw std::runtime_error(fmt::format("nothing is defined as #{}", id));
        }
        defs.append_copy(found->second);
        IncludeReferencesOf(found->second);
    }

    const ElementsById& library;
    pugi::xml_document document;
    Element root, defs;
    std::set<std::string> included;
};

/// Gathers all that a sheet without named groups draws into one group.
Element WrapWhole(Element sheet) {
    // The new group goes in front, and its next sibling is moved into it until none is left, which
    // keeps the drawing order. <defs> and <style> move along too, so a Cutter made afterwards
    // finds them inside the group and not beside it.
    Element whole = sheet.prepend_child("g");
    while (const Element next = whole.next_sibling()) whole.append_move(next);
    return whole;
}

}  // namespace

std::vector<Drawing> CutSheet(const std::filesystem::path& sheet, const std::filesystem::path& sharedDefs) {
    pugi::xml_document document;
    pugi::xml_document shared;
    const Element root = Load(document, sheet);
    ElementsById library = IndexById(root);
    // merge leaves ids that are already present alone, so the sheet's own definition wins over a
    // shared one.
    if (std::filesystem::exists(sharedDefs)) library.merge(IndexById(Load(shared, sharedDefs)));

    std::vector<Drawing> drawings;
    for (const Element group : root.children("g")) {
        if (Text(group, "id").empty()) continue;
        const std::string key(Text(group, "id").substr(kShapePrefix.size()));
        // Keys become part of the sprite's name after a '#', and are listed one to a line.
        if (key.find_first_of("/#\n") != std::string::npos) throw std::runtime_error("\"" + key + "\" cannot be a key");
        if (std::ranges::count(drawings, key, &Drawing::key) > 0) throw std::runtime_error("two groups are #" + key);
        drawings.push_back({key, Cutter(root, library).Cut(group)});
    }
    if (drawings.empty()) {
        const Element whole = WrapWhole(root);
        drawings.push_back({"", Cutter(root, library).Cut(whole)});
    }
    return drawings;
}

}  // namespace Bake
