#pragma once

#include <vector>

#include "core/Matrix.h"

namespace tremio::games {

/// J1 chooses the row and J2 the column. A cell is what J1 wins and J2 loses.
using MatrixGame = Matrix;

/// Both count from 0.
struct SaddlePoint {
    int row = 0;
    int column = 0;

    bool operator==(const SaddlePoint&) const = default;
};

struct MatrixGameSolution {
    double maximin = 0;                       ///< The largest row minimum: what J1 can secure.
    double minimax = 0;                       ///< The smallest column maximum: what J2 can hold him to.
    std::vector<SaddlePoint> saddlePoints{};  ///< The first three, row by row. None unless the two values meet.
};

/// A saddle point is at once the minimum of its row and the maximum of its column.
MatrixGameSolution solveInPureStrategies(const MatrixGame& game);

}  // namespace tremio::games
