#pragma once

#include <string>
#include <string_view>

#include "core/Report.h"
#include "games/model/SmallGame.h"

namespace tremio::games {

/// A game's payoffs as they were typed, which is how the reports repeat them.
using TypedPayoffs = std::vector<std::vector<std::string>>;

struct SmallGameSolution {
    bool constantSum = false;
    std::vector<int> pure{};
    std::optional<MixedEquilibrium> mixed{};
};

/// What the data windows show in their result frames.
Report pureSummary(const TypedPayoffs& typed, const std::vector<int>& equilibria);
Report twoPlayerSummary(const std::optional<MixedEquilibrium>& equilibrium);
Report threePlayerSummary(const CommonMix& found);

Report smallGameReport(std::string_view title, const TypedPayoffs& typed, const SmallGameSolution& solution,
                       Medium medium);

}  // namespace tremio::games
