#pragma once

#include <vector>

namespace tremio::location {

/// For each location, the quantity carried to or from it and its coordinates.
struct GravityProblem {
    std::vector<double> quantities;
    std::vector<double> xs;
    std::vector<double> ys;
};

struct Centre {
    float totalQuantity = 0;
    float x = 0;
    float y = 0;
};

/// Whether the total quantity is 0, as far as single precision can tell. There is no centre then.
bool quantitiesCancel(const GravityProblem& problem);

/// X = Σ q·x / Σ q, and Y likewise.
Centre centreOfGravity(const GravityProblem& problem);

bool isFinite(const Centre& centre);

}  // namespace tremio::location
