#include "location/model/Rating.h"

#include "core/Numeric.h"
#include "core/Sum.h"

namespace tremio::location {

Rating rateLocations(const RatingProblem& problem) {
    Rating rating;
    for (const std::vector<double>& scores : problem.scores) {
        // Rounded only once, so that totals that are equal on paper are equal here.
        const Sum sum = weightedSum(problem.weights, scores);
        rating.totals.push_back(sum.vanishes() ? 0 : single(sum.total()));
    }
    const float highest = std::ranges::max(rating.totals);
    for (int location = 0; location < std::ssize(rating.totals); ++location) {
        if (rating.totals[location] == highest) rating.best.push_back(location);
    }
    return rating;
}

}  // namespace tremio::location
