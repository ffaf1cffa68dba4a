#pragma once

#include <filesystem>

namespace Bench {

/// The worst of any level; the work and the picture of a frame, those of the heaviest chapter.
struct GameFigures {
    double logicMs = 0;
    double drawMs = 0;
    double workMs = 0;  ///< of all threads, for a frame and its picture
    double loadMs = 0;
    double saveMs = 0;
    double opponentMs = 0;
    double peakMb = 0;
};

/// Plays the walkthrough of the whole game by touch, drawing now and then. `byChapter` prints each chapter's figures.
GameFigures PlayTheWholeGame(const std::filesystem::path& dataDir, bool byChapter);

/// Megabytes gained between the 10th and the 50th change of level, both of which lead to the same one.
double GrowthOverLevelChanges(const std::filesystem::path& dataDir);

}  // namespace Bench
