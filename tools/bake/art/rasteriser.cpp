/*
 * Renders an area of an SVG document to a bitmap through rsvg-convert, after doing large filters
 * itself. Render has Prefilter go through the drawing; where a filter suits QuickFilter, the
 * element is rendered alone without it, filtered, and replaced in the document by a picture.
 * Convert then renders what remains. The document is changed for good, and the scratch folder
 * holds the pictures it refers to until the final conversion.
 */
#include "tools/bake/art/rasteriser.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/bake/art/quick_filter.h"
#include "tools/bake/art/svg_values.h"
#include "tools/bake/job.h"

namespace Bake {
namespace {

using namespace Svg;
using Platform::Bitmap;

/// Below this many pixels, a run of rsvg-convert of its own costs more than the quick filter saves.
constexpr float kWorthPrefiltering = 40'000;
/// What SVG applies to an element after its filter.
constexpr std::array kAfterFilter = {"opacity", "clip-path", "mask"};

/// Runs a program, with no shell in between. Throws what it complained of when it fails.
void RunProgram(std::vector<std::string> command, const std::filesystem::path& errorFile) {
    // posix_spawnp wants a list of writable pointers that ends in null. They point into `command`,
    // which is taken by value and outlives the call.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The spawn call returns its error code directly instead of setting errno.
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);

    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", command[0], ReadFile(errorFile)));
    }
}

void RemoveEffects(Element element) {
    element.remove_attribute("filter");
    for (const char* effect : kAfterFilter) element.remove_attribute(effect);
}

/// Copies the chain of groups that leads to `group`, empty and without their effects, and answers the innermost.
Element CopyLineage(Element group, pugi::xml_document& document) {
    const bool isRoot = group.parent().type() == pugi::node_document;
    Element copy = (isRoot ? document : CopyLineage(group.parent(), document)).append_child(group.name());
    for (const pugi::xml_attribute attribute : group.attributes()) copy.append_copy(attribute);
    // Effects of the outer groups stay in the real document and act on the finished picture. Kept
    // here as well, they would count twice: an opacity of 0.5 would end as 0.25.
    RemoveEffects(copy);
    // The definitions come along so that references to gradients and the like still resolve in the
    // copy.
    if (isRoot) copy.append_copy(group.child("defs"));
    return copy;
}

}  // namespace

Rasteriser::Rasteriser(Element root, float pixelsPerUnit, std::filesystem::path scratch)
    : root(root), pixelsPerUnit(pixelsPerUnit), scratch(std::move(scratch)) {}

// Widens an area to whole pixels: at 2 pixels per unit, 0.3 to 1.2 becomes 0 to 1.5. A picture of
// it then lines up with the pixels of the final render.
Box Rasteriser::Snapped(const Box& area) const {
    return {glm::floor(area.min * pixelsPerUnit) / pixelsPerUnit, glm::ceil(area.max * pixelsPerUnit) / pixelsPerUnit};
}

Bitmap Rasteriser::Render(const Box& area) {
    // Only the last child of the root is searched for filters. The pictures cover no more than
    // `area`, so they serve this area and not a wider one.
    Prefilter(root.last_child(), glm::mat3(1), area);
    return Convert(root, area);
}

/// Replaces each large element that has a quick filter by a picture of its filtered self, innermost first.
void Rasteriser::Prefilter(Element element, const glm::mat3& parentToSheet, const Box& visible) {
    const glm::mat3 toSheet = parentToSheet * Transform(Text(element, "transform"));
    if (IsOneOf(element.name(), {"g"})) {
        // Children go first, so an outer filter is given their finished pictures. Replacing a
        // child keeps its node, which leaves this loop valid.
        for (const Element child : element.children()) Prefilter(child, toSheet, visible);
    }

    const std::string filterId = UrlTarget(Text(element, "filter"));
    if (filterId.empty()) return;
    const auto filter = QuickFilter::From(root.child("defs").find_child_by_attribute("id", filterId.c_str()));
    if (!filter) return;
    const Box area = Snapped(filter->region.Transformed(toSheet).Within(visible));
    if (area.area() * pixelsPerUnit * pixelsPerUnit < kWorthPrefiltering) return;

    // Read from right to left: the element's units to sheet units, then to the area's corner, then
    // to pixels.
    const glm::mat3 toPixels = Scaling(glm::vec2(pixelsPerUnit)) * Translation(-area.min) * toSheet;
    ReplaceByPicture(element, filter->Run(RenderAlone(element, area), toPixels), area, toSheet);
}

Bitmap Rasteriser::RenderAlone(Element element, const Box& area) const {
    pugi::xml_document document;
    // Attributes that come after the filter are dropped from the copy only. They stay on the
    // element and act on its picture.
    RemoveEffects(CopyLineage(element.parent(), document).append_copy(element));
    return Convert(document.first_child(), area);
}

void Rasteriser::ReplaceByPicture(Element element, const Bitmap& picture, const Box& area, const glm::mat3& toSheet) {
    // Each picture gets a new number, since earlier ones are still in use by the document.
    const std::string file = fmt::format("filtered{}.png", pictureCount++);
    picture.SavePng(scratch / file);

    element.set_name("g");
    element.remove_children();
    element.remove_attribute("filter");
    // Undoes the transforms of the element and its groups, which still apply to the image inside
    // it, so that a picture pixel lands on its sheet pixel. This needs `toSheet` to be invertible.
    const glm::mat3 m = glm::inverse(toSheet) * Translation(area.min) * Scaling(glm::vec2(1 / pixelsPerUnit));
    const Element image = element.append_child("image");
    // The bare file name works because the drawing is written to the same folder.
    Set(image, "href", file);
    Set(image, "width", std::to_string(picture.width));
    Set(image, "height", std::to_string(picture.height));
    Set(image, "transform", fmt::format("matrix({} {} {} {} {} {})", m[0].x, m[0].y, m[1].x, m[1].y, m[2].x, m[2].y));
}

Bitmap Rasteriser::Convert(Element document, const Box& area) const {
    // Rounds because a snapped size may come out as 99.9999 pixels, which cutting off would turn
    // into 99.
    const glm::vec2 pixels = glm::round(area.size() * pixelsPerUnit);
    Set(document, "viewBox", fmt::format("{} {} {} {}", area.min.x, area.min.y, area.size().x, area.size().y));
    // The rounded size may differ slightly in shape from the viewBox; without this, the drawing
    // would be fitted with a margin.
    Set(document, "preserveAspectRatio", "none");
    Set(document, "width", pixels.x);
    Set(document, "height", pixels.y);

    // Every call reuses these names, so one conversion has to be loaded before the next begins.
    const std::filesystem::path input = scratch / "drawing.svg";
    const std::filesystem::path output = scratch / "drawing.png";
    WriteFile(input, ToText(document));
    RunProgram({"rsvg-convert", "--unlimited", "--output", output, input}, scratch / "errors.txt");
    return Bitmap::LoadPng(output);
}

}  // namespace Bake
