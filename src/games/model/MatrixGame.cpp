#include "games/model/MatrixGame.h"

#include <algorithm>

namespace tremio::games {

MatrixGameSolution solveInPureStrategies(const MatrixGame& game) {
    constexpr std::size_t kMostSaddlePoints = 3;
    const std::vector<double> minima = rowMinima(game);
    const std::vector<double> maxima = columnMaxima(game);
    MatrixGameSolution solution{.maximin = std::ranges::max(minima), .minimax = std::ranges::min(maxima)};
    for (int row = 0; row < std::ssize(minima); ++row) {
        for (int column = 0; column < std::ssize(maxima); ++column) {
            // The cell lies between the two, so it equals both.
            if (minima[row] == maxima[column] && solution.saddlePoints.size() < kMostSaddlePoints) {
                solution.saddlePoints.push_back({row, column});
            }
        }
    }
    return solution;
}

}  // namespace tremio::games
