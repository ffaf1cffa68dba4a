/*
 * Finds the template for a piece, by its kind or by its C++ class, and clones templates into the
 * scene. Both searches go through `cutouts` in order and take the first entry that matches, so a
 * second entry for the same kind has no effect. A miss is logged as an error when searching by
 * kind, but by class it just gives null.
 */
#include "game/boardgame/scene/level_data.h"

#include <algorithm>
#include <stdexcept>

#include "framework/presentation/clips/flimmer_clip_ref.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {

PLATFORM_TYPE(LevelData, Component);

void LevelData::CutoutDef::Describe(Type<CutoutDef>& description) {
    description.Field("type", &CutoutDef::type).Field("cutout", &CutoutDef::cutout);
}

void LevelData::Describe(Type<LevelData>& type) {
    Singleton::Describe(type);
    type.Field("cutouts", &LevelData::cutouts)
        .Field("gridCutout", &LevelData::gridCutout)
        .Field("cellCutout", &LevelData::cellCutout)
        .Field("customColors", &LevelData::customColors);
}

CellPtr LevelData::CreateCell(CellType cellType, std::string_view classPath) {
    CellPtr cell = CellFactory::Create(cellType, classPath);
    if (!cell) Log::Error("{} null ", EnumName(cellType));
    return cell;
}

CellType LevelData::ToCellType(const Cell& cell) {
    if (const auto kind = CellFactory::TypeOf(typeid(cell))) return *kind;
    throw std::invalid_argument(TypeName(typeid(cell)) + " is no kind of piece");
}

Node* LevelData::GetCutout(CellType cellType) const {
    const auto found = std::ranges::find(cutouts, cellType, &CutoutDef::type);
    if (found != cutouts.end()) return found->cutout;
    Log::Error("Missing Cutout : {}", EnumName(cellType));
    return nullptr;
}

Node* LevelData::CutoutOfClass(const std::type_info& kind) const {
    Log::Info("{}", TypeName(kind));
    const auto cellType = CellFactory::TypeOf(kind);
    // `cellType` is an optional. For a class that is no kind it is empty and equals no entry's
    // type, so the search ends with null.
    const auto found = std::ranges::find_if(cutouts, [&](const CutoutDef& entry) { return entry.type == cellType; });
    return found == cutouts.end() ? nullptr : found->cutout.get();
}

Node& CopyCutout(const Node& cutout, Node& holder) {
    Node& copy = cutout.Clone(&holder);
    copy.setLocalPosition({});
    copy.setLocalRotation({});
    copy.setLocalScale(Vec3(1));
    Tarnwick::ClipRefs::FlimmerClipRef::SetGOLayer(copy, holder.layer());
    // The template may itself be switched off, so the copy is switched on explicitly, once its
    // place and layer are set.
    copy.SetActive(true);
    return copy;
}

}  // namespace Vesk::MiniGames::GraphGame
