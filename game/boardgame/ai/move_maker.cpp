/*
 * Runs a search as a job on the thread pool. The job owns the cloned board and a share of the
 * maker, so neither can vanish under it.
 */
#include "game/boardgame/ai/move_maker.h"

#include "game/boardgame/model/board.h"
#include "platform/core/thread_pool.h"
#include "platform/scene/type.h"

namespace Vesk::MiniGames::GraphGame::AI {

PLATFORM_TYPE(PlayAI, Component);

void IMoveMaker::SearchInBackground(const Board& board, std::function<void(Board&)> search) {
    Engine::Get<ThreadPool>().Run(
        [maker = shared_from_this(), clone = std::shared_ptr<Board>(board.Clone()), search = std::move(search)] {
            // A `std::exception` from the search ends here as a log line.
            try {
                search(*clone);
            } catch (const std::exception& error) {
                Log::Error("ThreadException {}", error.what());
            }
        });
}

}  // namespace Vesk::MiniGames::GraphGame::AI
