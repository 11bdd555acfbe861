#include "location/model/Rating.h"

#include "core/Numeric.h"
#include "core/Sum.h"

namespace tremio::location {

Rating rateLocations(const RatingProblem& problem) {
    Rating rating;
    std::vector<Sum> sums;
    for (const std::vector<double>& scores : problem.scores) {
        // Rounded only once, so that totals that are equal on paper are equal here.
        const Sum& sum = sums.emplace_back(weightedSum(problem.weights, scores));
        rating.totals.push_back(sum.vanishes() ? 0 : single(sum.total()));
    }
    const auto highest = std::ranges::max_element(rating.totals);
    const Sum& best = sums[highest - rating.totals.begin()];
    for (int location = 0; location < std::ssize(rating.totals); ++location) {
        // Totals that only rounding parts tie too.
        if (rating.totals[location] == *highest || equalButForRounding(sums[location], best)) {
            rating.best.push_back(location);
        }
    }
    return rating;
}

}  // namespace tremio::location
