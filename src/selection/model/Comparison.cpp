#include "selection/model/Comparison.h"

#include "core/NumberText.h"
#include "core/Numeric.h"
#include "core/Sum.h"

namespace tremio::selection {
namespace {

/// The figures are kept in single precision, but the choice is made in double.
Comparison compare(const Sum& a, const Sum& b) {
    const bool tie = numberText(a.singleTotal()) == numberText(b.singleTotal()) || (a - b).vanishes();
    const Preference greater = a.total() > b.total() ? Preference::A : Preference::B;
    return {.a = a.singleTotal(), .b = b.singleTotal(), .preference = tie ? Preference::Neither : greater};
}

Sum presentValue(const Investment& investment, double rate) {
    Sum value;
    value.add(-investment.outlay);
    for (int year = 1; const double flow : investment.flows) value.add(flow / std::pow(1 + rate, year++));
    return value;
}

/// The present value of 1 in each year of the investment. Unlike its closed form, the sum also holds at a rate of 0.
double annuityFactor(const Investment& investment, double rate) {
    return presentValue({.flows = std::vector(investment.flows.size(), 1.0)}, rate).total();
}

}  // namespace

Comparison compareScores(const FactorProblem& problem) {
    return compare(weightedSum(problem.weights, problem.scoresA), weightedSum(problem.weights, problem.scoresB));
}

Appraisal appraise(const InvestmentProblem& problem) {
    const double rate = problem.ratePercent * .01;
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
