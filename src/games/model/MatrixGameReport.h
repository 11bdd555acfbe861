#pragma once

#include <string_view>

#include "core/Report.h"
#include "games/model/MatrixGame.h"

namespace tremio::games {

Report matrixGameReport(std::string_view title, const MatrixGame& game, const MatrixGameSolution& solution,
                        Medium medium);

}  // namespace tremio::games
