#include "selection/model/Comparison.h"

#include "core/Numeric.h"
#include "core/Sum.h"

namespace tremio::selection {
namespace {

/// The figures are kept in single precision, and the choice follows them. Totals that are equal in exact arithmetic
/// tie too, however rounding parts their figures.
Comparison compare(const Sum& a, const Sum& b) {
    const float shownA = a.singleTotal();
    const float shownB = b.singleTotal();
    const bool tie = shownA == shownB || equalButForRounding(a, b);
    const Preference greater = shownA > shownB ? Preference::A : Preference::B;
    return {.a = shownA, .b = shownB, .preference = tie ? Preference::Neither : greater};
}

Sum presentValue(const Investment& investment, const Rounded& rate) {
    Sum value;
    value.add(-investment.outlay);
    const Rounded growth = Rounded::exact(1) + rate;
    for (int year = 1; const double flow : investment.flows) value.add(flow / pow(growth, year++));
    return value;
}

/// The present value of 1 in each year of the investment. Unlike its closed form, the sum also holds at a rate of 0.
Rounded annuityFactor(const Investment& investment, const Rounded& rate) {
    return presentValue({.flows = std::vector(investment.flows.size(), 1.0)}, rate).rounded();
}

}  // namespace

Comparison compareScores(const FactorProblem& problem) {
    return compare(weightedSum(problem.weights, problem.scoresA), weightedSum(problem.weights, problem.scoresB));
}

Appraisal appraise(const InvestmentProblem& problem) {
    const Rounded rate = Rounded(problem.ratePercent) * .01;
    const Sum a = presentValue(problem.a, rate);
    const Sum b = presentValue(problem.b, rate);
    Appraisal appraisal{.presentValue = compare(a, b)};
    if (problem.a.flows.size() != problem.b.flows.size()) {
        appraisal.yearlyValue = compare(a / annuityFactor(problem.a, rate), b / annuityFactor(problem.b, rate));
    }
    return appraisal;
}

bool isFinite(const Comparison& comparison) {
    return allFinite(comparison.a, comparison.b);
}

bool isFinite(const Appraisal& appraisal) {
    return isFinite(appraisal.presentValue) && (!appraisal.yearlyValue || isFinite(*appraisal.yearlyValue));
}

}  // namespace tremio::selection
