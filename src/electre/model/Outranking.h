#pragma once

#include <vector>

#include "core/Matrix.h"

// Every limit is inclusive, and what rounding alone puts beyond it is on it: in double, .7 + .1 < .8.
namespace tremio::electre {

/// On every criterion a higher evaluation is better.
struct DecisionTable {
    Matrix evaluations;           ///< A row for each alternative, a column for each criterion.
    std::vector<double> weights;  ///< Of any sign; they must not cancel out.
};

/// Element [a][b] tells whether a outranks b. No alternative outranks itself.
using Relation = std::vector<std::vector<bool>>;

/// ELECTRE I.
struct ChoiceLimits {
    double concordance = 0;
    double discordance = 0;  ///< A fraction of the scale.
    double scale = 0;
};

/// a outranks b when C ≥ c and D ≤ d. The concordance C is the share of the total weight on which a is at least as good
/// as b; the discordance D is b's largest lead on any one criterion, divided by the scale.
Relation outranking(const DecisionTable& table, const ChoiceLimits& limits);

/// The alternatives that no other outranks, in order. There may be none.
std::vector<int> kernel(const Relation& relation);

/// ELECTRE II: c1 ≥ c2 ≥ c3, and d1 ≤ d2 in the units of the evaluations.
struct RankingLimits {
    double c1 = 0;
    double c2 = 0;
    double c3 = 0;
    double d1 = 0;
    double d2 = 0;
};

struct GradedOutranking {
    Relation strong;  ///< C ≥ c1 and D ≤ d2, or C ≥ c2 and D ≤ d1.
    Relation weak;    ///< Not strong, C ≥ c3 and D ≤ d2.
};

/// Here D is not divided by the scale. Both relations also need P⁺ / P⁻ ≥ 1 or P⁻ = 0, where P⁺ and P⁻ weigh the
/// criteria on which a is strictly better and strictly worse than b.
GradedOutranking gradedOutranking(const DecisionTable& table, const RankingLimits& limits);

}  // namespace tremio::electre
