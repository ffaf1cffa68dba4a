/*
 * Keeps a table from class names to functions that make a piece. The `BOARD_PIECE` lines fill it
 * during static initialisation, and `Create` looks kinds up in it.
 */
#include "game/boardgame/model/cell_factory.h"

#include <map>
#include <string>

#include "platform/scene/type_info.h"

namespace Vesk::MiniGames::GraphGame::CellFactory {
namespace {

/// Filled before `main`, and only read after.
std::map<std::string, CellPtr (*)()>& Constructors() {
    // Built on first use, so a registration from another source file finds it ready, whatever the
    // order of initialisation.
    static std::map<std::string, CellPtr (*)()> constructors;
    return constructors;
}

}  // namespace

bool Register(const std::type_info& kind, CellPtr (*create)()) {
    // False if the name is taken; the earlier entry stays.
    return Constructors().emplace(TypeName(kind), create).second;
}

CellPtr Create(CellType cellType, std::string_view classPath) {
    const std::string kind = EnumName(cellType);
    // A class inside `classPath` wins over one of the same name outside any namespace.
    for (const std::string& name : {fmt::format("{}.{}", classPath, kind), kind}) {
        if (const auto found = Constructors().find(name); found != Constructors().end()) return found->second();
    }
    return nullptr;
}

std::optional<CellType> TypeOf(const std::type_info& kind) {
    const std::string name = TypeName(kind);
    // Without a dot, `npos + 1` wraps to 0 and the whole name is parsed.
    return ParseEnum<CellType>(name.substr(name.rfind('.') + 1));
}

}  // namespace Vesk::MiniGames::GraphGame::CellFactory
