// `outplay`: plays the human's side of any match against the computer, with moves of its own finding.

#include <algorithm>

#include "game/boardgame/ai/mini_max_move_maker.h"
#include "game/boardgame/vs_board_minigame.h"
#include "tests/drive/core/game_state.h"
#include "tests/drive/core/registry.h"
#include "tests/drive/games/boards.h"

namespace Drive::Boards {
namespace {

constexpr int kDefaultDepth = 5;
constexpr int kMostMoves = 150;

/// Looks ahead for one side of a match.
class Adviser {
public:
    Adviser(const VSBoardMinigame& match, int side) : side(side) {
        // A minimax opponent knows whom the game's score favours. For the others it counts for the human.
        const auto* opponent = dynamic_cast<const AI::MiniMaxMoveMaker*>(match.ai.get());
        sign = opponent && opponent->IsMinimizer(side) ? -1 : 1;
    }

    /// The best move, or with `worst` the worst; the first of equals.
    BoardAction Choose(const Board& position, int depth, bool worst) const {
        const auto board = position.Clone();
        const StatePtr start = board->state;
        const Moves moves = board->GetLegalMoves(side);
        if (moves.empty()) throw Failure("there is no move to make");

        BoardAction choice = moves.front();
        Value best = -kInfinite;
        for (const BoardAction& move : moves) {
            board->state = start;
            board->DoAction(move);
            const Value value =
                worst ? -Search(*board, depth - 1, -kInfinite, -best) : Search(*board, depth - 1, best, kInfinite);
            if (value <= best) continue;
            best = value;
            choice = move;
        }
        return choice;
    }

private:
    using Value = std::int64_t;

    /// Beyond any game's own score.
    static constexpr Value kWon = Value{1} << 40;
    static constexpr Value kInfinite = kWon * 2;

    Value Search(Board& board, int plies, Value alpha, Value beta) const {
        const StatePtr start = board.state;
        if (start->over) return (start->winner == side ? 1 : -1) * (kWon + plies);  // the sooner the better
        const Moves moves = plies > 0 ? board.GetLegalMoves() : Moves();
        if (moves.empty()) return sign * board.Score();

        const bool ours = board.currentPlayer() == side;
        for (const BoardAction& move : moves) {
            board.state = start;
            board.DoAction(move);
            const Value value = Search(board, plies - 1, alpha, beta);
            alpha = ours ? std::max(alpha, value) : alpha;
            beta = ours ? beta : std::min(beta, value);
            if (alpha >= beta) break;
        }
        return ours ? alpha : beta;
    }

    int side;
    Value sign;
};

/// Whether a match is on and undecided, once it is the human's turn.
bool WaitForMove(Driver& driver) {
    const auto decided = [] { return !Running() || Running()->board->state->over; };
    driver.WaitFor([&] { return decided() ? "" : Game::PlayObstacle(); });
    return !decided();
}

/// How the human's side picks its moves.
enum class Choice { Best, Worst, AtRandom };

void PlayMatch(Driver& driver, Words& words, Choice choice) {
    if (choice == Choice::Best && words.Take("at")) {
        if (!words.Take("random")) throw Failure("outplay at random, or outplay [depth N]");
        choice = Choice::AtRandom;
    }
    const int depth = words.Take("depth") ? words.Integer() : kDefaultDepth;
    // `moves N` stops after so many, `within N` fails when the match is still open after them.
    const bool stopEarly = words.Take("moves");
    const bool toTheEnd = !stopEarly;
    const int count = stopEarly || words.Take("within") ? words.Integer() : kMostMoves;

    GameBoard& board = WaitForTurn(driver);
    const auto* match = dynamic_cast<const VSBoardMinigame*>(Game::RunningMiniGame());
    if (!match) throw Failure("the running game is no match against the computer");
    const Adviser adviser(*match, board.turn());
    for (int i = 0; i < count; ++i) {
        if (choice == Choice::AtRandom) {
            const Moves moves = board.board->Clone()->GetLegalMoves(board.turn());
            if (moves.empty()) throw Failure("there is no move to make");
            Play(driver, board, moves[driver.random.Range(0, static_cast<int>(moves.size()))]);
        } else {
            Play(driver, board, adviser.Choose(*board.board, depth, choice == Choice::Worst));
        }
        if (!WaitForMove(driver)) return;
    }
    if (toTheEnd) throw Failure("the match is still open after {} moves", count);
}

void Outplay(Driver& driver, Words& words) {
    PlayMatch(driver, words, Choice::Best);
}
DRIVE_COMMAND("outplay [at random] [depth N] [moves N|within N]", Outplay);

void Blunder(Driver& driver, Words& words) {
    PlayMatch(driver, words, Choice::Worst);
}
DRIVE_COMMAND("blunder [depth N] [moves N|within N]", Blunder);

}  // namespace
}  // namespace Drive::Boards
