#include "location/model/Gravity.h"

#include "core/Numeric.h"
#include "core/Sum.h"

namespace tremio::location {

bool quantitiesCancel(const GravityProblem& problem) {
    return sumOf(problem.quantities).vanishes();
}

Centre centreOfGravity(const GravityProblem& problem) {
    const float total = sumOf(problem.quantities).singleTotal();
    const auto mean = [&](const std::vector<double>& coordinates) {
        return (weightedSum(problem.quantities, coordinates) / total).singleTotal();
    };
    return {.totalQuantity = total, .x = mean(problem.xs), .y = mean(problem.ys)};
}

bool isFinite(const Centre& centre) {
    return allFinite(centre.totalQuantity, centre.x, centre.y);
}

}  // namespace tremio::location
