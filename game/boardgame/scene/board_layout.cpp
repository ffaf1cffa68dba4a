/*
 * Builds a board from a picture in text when the component is loaded. `ReadRows` comes first,
 * since it gives the board the width and height over which the later steps loop. Squares follow,
 * then pieces, and connectors come last because each looks up the squares at its two ends. Lines
 * are stored from the bottom up, so that a greater row number is higher on the board. A mistake in
 * the picture or the legend ends the load with an error.
 */
#include "game/boardgame/scene/board_layout.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "game/boardgame/scene/cell_descriptor.h"
#include "game/boardgame/scene/connector_descriptor.h"
#include "game/boardgame/scene/game_board.h"
#include "game/boardgame/scene/slot_descriptor.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame {
namespace {

using ConnectorType = SlotConnector::ConnectorType;

constexpr char kEmptySquare = '.';
// These leave a hole in the board, and the legend is not asked about them.
constexpr std::string_view kNoSquare = " _";

/// What a character between two squares, side by side or one above the other, stands for.
std::optional<ConnectorType> StraightConnector(char mark) {
    switch (mark) {
        case '-':
        case '|': return ConnectorType::All;
        case ':': return ConnectorType::Pawn;
        case '!': return ConnectorType::Monster;
        default: return std::nullopt;
    }
}

}  // namespace

PLATFORM_TYPE(BoardLayout, Component);

void BoardLayout::Describe(Type<BoardLayout>& type) {
    type.Field("rows", &BoardLayout::rows)
        .Field("legend", &BoardLayout::legend)
        .Field("connector", &BoardLayout::connector);
}

void BoardLayout::OnLoaded() {
    board = node().Get<GameBoard>();
    if (!board) throw ContentError("a layout needs a GameBoard on its node");
    ReadRows();
    AddSquares();
    AddPieces();
    if (connector.empty()) return;
    for (int row = 0; row < board->height; ++row) {
        for (int x = 0; x < board->width; ++x) AddConnectors(x, row);
    }
}

void BoardLayout::ReadRows() {
    std::istringstream text(rows);
    // Empty lines count as well. With connectors, one stands between two rows that nothing joins.
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    if (lines.empty()) throw ContentError("a layout needs rows");
    std::ranges::reverse(lines);
    // The longest line decides: `a-b.c` has 5 characters, hence (5 + 1) / 2 = 3 squares. Five
    // lines make 5 rows, or (5 - 1) / 2 + 1 = 3 when every other line holds connectors.
    board->width = (static_cast<int>(std::ranges::max(lines, {}, &std::string::size).size()) + 1) / 2;
    board->height = (static_cast<int>(lines.size()) - 1) / linesPerRow() + 1;
}

char BoardLayout::At(int column, int line) const {
    // Shorter lines need no padding, and the connector search may look past the last square.
    // Negative indices are not caught.
    const bool inside = line < std::ssize(lines) && column < std::ssize(lines[line]);
    return inside ? lines[line][column] : ' ';
}

Int3 BoardLayout::Place(int x, int row, int layer) const {
    // Column 2 of row 3 on layer 1 is (2, 1, 3) on an x/z board and (2, 3, 1) on an x/y one.
    return board->zBased ? Int3(x, layer, row) : Int3(x, row, layer);
}

void BoardLayout::AddSquares() {
    for (int row = 0; row < board->height; ++row) {
        for (int x = 0; x < board->width; ++x) {
            const char mark = SquareAt(x, row);
            if (kNoSquare.find(mark) != std::string_view::npos) continue;
            if (mark != kEmptySquare && !legend.Has({&mark, 1}))
                throw ContentError(fmt::format("the legend lacks '{}'", mark));
            SlotDescriptor::Create(node(), Place(x, row));
        }
    }
}

void BoardLayout::AddPieces() {
    std::map<std::string, CellDescriptor*> firstOfMark;
    std::vector<std::pair<CellDescriptor*, Data>> partners;
    for (const auto& [mark, descriptions] : legend.entries()) {
        // Within one mark, pieces are made as the picture is read, from the top row down and from
        // left to right.
        for (int row = board->height - 1; row >= 0; --row) {
            for (int x = 0; x < board->width; ++x) {
                if (std::string(1, SquareAt(x, row)) != mark) continue;
                for (const Data& description : descriptions.items()) {
                    CellDescriptor& piece = AddPiece(description, x, row);
                    // Keeps the first piece of each mark, the one that a `partner` entry will
                    // mean.
                    firstOfMark.try_emplace(mark, &piece);
                    if (description.isMap() && description["partner"])
                        partners.emplace_back(&piece, description["partner"]);
                }
            }
        }
    }
    // Done when all the pieces exist, since a partner's mark may come later in the legend.
    for (const auto& [piece, partner] : partners) {
        if (!firstOfMark.contains(partner.text())) partner.Fail("no such piece on this board");
        piece->connectedCell = firstOfMark[partner.text()];
    }
}

CellDescriptor& BoardLayout::AddPiece(const Data& description, int x, int row) {
    auto piece = std::make_unique<CellDescriptor>();
    LoadContext context(&node());
    if (description.isMap()) {
        piece->cellType = description.Require("type").As<CellType>();
        // Both keys are left out because they are dealt with elsewhere: `type` just above,
        // `partner` in `AddPieces`.
        ReadFields(description.Without({"type", "partner"}), *piece, context);
    } else {
        piece->cellType = description.As<CellType>();
    }
    // On its own layer from the start, or the board would take it for moved.
    const CellPtr sample = CellFactory::Create(piece->cellType, board->classNameSpace());
    Node& holder = Scenes::CreateNode(EnumName(piece->cellType), &node());
    holder.setLayer(node().layer());
    holder.setLocalPosition(Place(x, row, sample ? sample->gameLayer() : 0).v3());
    // Added last, when its fields are read and its node has its place.
    return static_cast<CellDescriptor&>(holder.Add(std::move(piece)));
}

void BoardLayout::AddConnectors(int x, int row) {
    const int column = 2 * x;
    const int line = 2 * row;
    if (const auto type = StraightConnector(At(column + 1, line)))
        AddConnector(*type, Place(x, row), Place(x + 1, row));
    if (const auto type = StraightConnector(At(column, line + 1)))
        AddConnector(*type, Place(x, row), Place(x, row + 1));

    const char diagonal = At(column + 1, line + 1);
    if (diagonal == '/' || diagonal == 'X') AddConnector(ConnectorType::All, Place(x, row), Place(x + 1, row + 1));
    // Lines count from the bottom, so a backslash runs from the lower right square to the upper
    // left one. An `X` passes both tests and makes two connectors.
    if (diagonal == '\\' || diagonal == 'X') AddConnector(ConnectorType::All, Place(x + 1, row), Place(x, row + 1));
}

void BoardLayout::AddConnector(ConnectorType type, Int3 from, Int3 to) {
    const auto squares = node().FindAllBelow<SlotDescriptor>(Search::IncludeInactive);
    const auto end = [&](Int3 place) {
        const auto found = std::ranges::find(squares, place, &SlotDescriptor::pos);
        // Reached when a mark points at a hole or over the edge of the board.
        if (found == squares.end()) throw ContentError("a connector leads to no square at " + place.ToString());
        return *found;
    };
    const Ref<ConnectorDescriptor> way = Scenes::Instantiate(connector, &node()).Get<ConnectorDescriptor>();
    way->connectorType = type;
    way->slotDescriptorA = end(from);
    way->slotDescriptorB = end(to);
}

}  // namespace Vesk::MiniGames::GraphGame
