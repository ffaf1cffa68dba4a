#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/boardgame/model/cell_factory.h"
#include "game/boardgame/model/slot.h"
#include "platform/assets/data.h"

namespace Vesk::MiniGames::GraphGame {

/// Expands a picture in characters into the squares, pieces and connectors of the `GameBoard` on its node, and gives
/// the board its size. See docs/game/boards.md.
class BoardLayout : public Component {
public:
    static void Describe(Type<BoardLayout>& type);

    /// The top row first. Squares are at every other character; between them stand blanks, or connectors.
    std::string rows;
    /// What each character puts on its square. Pieces are made in this order.
    Data legend;
    /// The prefab of a connector. With one, every other line holds the connectors between two rows.
    std::string connector;

protected:
    void OnLoaded() override;

private:
    void ReadRows();
    /// Blank beyond the picture. `line` counts from the bottom.
    char At(int column, int line) const;
    char SquareAt(int x, int row) const { return At(2 * x, row * linesPerRow()); }
    int linesPerRow() const { return connector.empty() ? 1 : 2; }
    Int3 Place(int x, int row, int layer = 0) const;

    void AddSquares();
    void AddPieces();
    CellDescriptor& AddPiece(const Data& description, int x, int row);
    void AddConnectors(int x, int row);
    void AddConnector(SlotConnector::ConnectorType type, Int3 from, Int3 to);

    Ref<GameBoard> board;
    std::vector<std::string> lines;
};

}  // namespace Vesk::MiniGames::GraphGame
