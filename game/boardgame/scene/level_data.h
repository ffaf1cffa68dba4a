#pragma once

#include "framework/core/singleton.h"
#include "game/boardgame/model/cell_factory.h"

namespace Vesk::MiniGames::GraphGame {

/// A scene's catalogue of what its boards' pieces and squares look like. The templates lie below an inactive node.
class LevelData : public Tarnwick::Utils::Singleton<LevelData> {
public:
    using CellType = GraphGame::CellType;

    struct CutoutDef {
        static void Describe(Type<CutoutDef>& description);

        CellType type = CellType::GoPawn;
        Ref<Node> cutout;
    };

    static void Describe(Type<LevelData>& type);

    std::vector<CutoutDef> cutouts;
    Ref<Node> gridCutout;  ///< a square
    Ref<Node> cellCutout;  ///< a bare `CellDescriptor`, for pieces that appear during play
    std::vector<Color> customColors;

    /// Null, and an error, when that namespace has no such class.
    static CellPtr CreateCell(CellType cellType, std::string_view classPath);
    /// Throws for a class that is no kind.
    static CellType ToCellType(const Cell& cell);

    /// Null, and an error, when there is none.
    Node* GetCutout(CellType cellType) const;
    template <class T>
    Node* GetCutout() const {
        return CutoutOfClass(typeid(T));
    }
    template <class T>
    Node* GetCutout(const T* cell) const {
        if (!cell) Log::Error("Null cutout");
        return cell ? GetCutout<T>() : nullptr;
    }

private:
    Node* CutoutOfClass(const std::type_info& kind) const;
};

/// An active copy of a template, on the holder's own place, scale and node layer.
Node& CopyCutout(const Node& cutout, Node& holder);

}  // namespace Vesk::MiniGames::GraphGame
