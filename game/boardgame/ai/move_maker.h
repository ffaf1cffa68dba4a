#pragma once

#include <functional>
#include <optional>

#include "game/boardgame/model/board_action.h"

namespace Vesk::MiniGames::GraphGame::AI {

/// A computer player. One that searches is held by a `std::shared_ptr`, of which each search keeps a share.
class IMoveMaker : public std::enable_shared_from_this<IMoveMaker> {
public:
    /// May be called on any thread, or never.
    using OnDone = std::function<void(BoardAction)>;

    virtual ~IMoveMaker() = default;
    virtual void GetMove(const Board& board, OnDone onDone) = 0;

protected:
    /// Runs `search` on a worker, over a clone of the board that is taken now. The maker lives until it has ended.
    void SearchInBackground(const Board& board, std::function<void(Board&)> search);
};

/// Solves a puzzle for one player.
class ISolver {
public:
    /// Nothing when there is no solution.
    using OnDone = std::function<void(std::optional<Moves>)>;

    virtual ~ISolver() = default;
    virtual void Solve(Board& board, OnDone onDone) = 0;
};

/// A place in a scene for a computer player.
class PlayAI : public Component {
public:
    std::shared_ptr<IMoveMaker> moveMaker;

    virtual void PlayTurn(Board&) {}
};

}  // namespace Vesk::MiniGames::GraphGame::AI
