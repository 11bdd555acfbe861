#include "quality/model/ControlChart.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/NumberText.h"
#include "core/Numeric.h"
#include "core/Rounded.h"
#include "quality/model/ChartConstants.h"

namespace tremio::quality {
namespace {

using enum ChartKind;

/// How a formula keeps its intermediate results. Each is worked out twice: in single precision to be shown, and with
/// what rounding may leave in it, so that rounding can push out no sample that lies on a limit.
template <typename Number>
using Keep = Number (*)(const Number&);

double inSingle(const double& value) {
    return single(value);
}

template <typename Number>
Number asIs(const Number& value) {
    return value;
}

/// Of a variance that rounding can leave just below 0, as it can leave p̄ just above 1.
double rootOf(double variance) {
    return std::sqrt(std::max(variance, 0.0));
}

Rounded rootOf(const Rounded& variance) {
    return sqrt(variance);
}

double atLeastZero(double limit) {
    return std::max(limit, 0.0);
}

Rounded atLeastZero(const Rounded& limit) {
    return limit.value() < 0 ? Rounded::exact(0) : limit;
}

template <typename Number>
struct Lines {
    Number centre{};
    std::vector<Number> upper{};
    std::vector<Number> lower{};
    Number meanSpread{};
};

template <typename Number>
Number total(const std::vector<double>& values, Keep<Number> keep) {
    Number sum = 0;
    for (const double value : values) sum = keep(sum + value);
    return sum;
}

template <typename Number>
Number countOf(const ControlProblem& problem) {
    return static_cast<double>(problem.first.size());
}

/// Defectives or defects for each unit inspected, over all the samples together.
template <typename Number>
Number overallRate(const ControlProblem& problem, Keep<Number> keep) {
    const Number units =
        hasSecondColumn(problem.kind) ? total(problem.second, keep) : Number(problem.size) * countOf<Number>(problem);
    return keep(total(problem.first, keep) / units);
}

template <typename Number>
Number threeSigma(const Number& variance) {
    return Number(3) * rootOf(variance);
}

template <typename Number>
Lines<Number> levelLines(const ControlProblem& problem, const Number& centre, const Number& upper,
                         const Number& lower) {
    const std::size_t count = problem.first.size();
    return {.centre = centre, .upper = std::vector(count, upper), .lower = std::vector(count, lower)};
}

template <typename Number>
Lines<Number> linesAround(const ControlProblem& problem, const Number& centre, const Number& margin) {
    return levelLines(problem, centre, centre + margin, centre - margin);
}

/// X̿ ± 3σ/√n, with σ = S̄/c2 or R̄/d2. The first computation keeps its sums and σ in double.
template <typename Number>
Lines<Number> meanLines(const ControlProblem& problem, Keep<Number> keep) {
    const Keep<Number> interim = problem.recalculated ? keep : asIs<Number>;
    const int size = static_cast<int>(problem.size);
    const ChartConstants& constants = chartConstants(size);
    const Number grandMean = keep(total(problem.first, interim) / countOf<Number>(problem));
    const Number meanSpread = keep(total(problem.second, interim) / countOf<Number>(problem));
    const Number sigma = interim(meanSpread / Number(problem.spread == Spread::Ranges ? constants.D2 : constants.C2));
    Lines<Number> lines = linesAround(problem, grandMean, Number(3) * sigma / Number(std::sqrt(size)));
    lines.meanSpread = meanSpread;
    return lines;
}

/// From B3·S̄ to B4·S̄, or from D3·R̄ to D4·R̄.
template <typename Number>
Lines<Number> spreadLines(const ControlProblem& problem, Keep<Number> keep) {
    const ChartConstants& constants = chartConstants(static_cast<int>(problem.size));
    const Number centre = keep(total(problem.second, keep) / countOf<Number>(problem));
    if (problem.kind == Range) {
        return levelLines(problem, centre, Number(constants.D4) * centre, Number(constants.D3) * centre);
    }
    return levelLines(problem, centre, Number(constants.B4) * centre, Number(constants.B3) * centre);
}

/// p̄ ± 3√(p̄(1 − p̄)/n̄): one pair of limits, from the mean size n̄.
template <typename Number>
Lines<Number> proportionLines(const ControlProblem& problem, Keep<Number> keep) {
    const Number proportion = overallRate(problem, keep);
    const Number meanSize = keep(total(problem.second, keep) / countOf<Number>(problem));
    const Number variance = keep(proportion * (Number(1) - proportion) / meanSize);
    return linesAround(problem, proportion, threeSigma(variance));
}

/// np̄ ± 3√(np̄(1 − p̄)) for defectives, which are binomial; c̄ ± 3√c̄ for defects, which are Poisson.
template <typename Number>
Lines<Number> countLines(const ControlProblem& problem, Keep<Number> keep) {
    const Number rate = overallRate(problem, keep);
    const Number centre = keep(Number(problem.size) * rate);
    return linesAround(problem, centre, threeSigma(problem.kind == Defectives ? centre * (Number(1) - rate) : centre));
}

/// ū ± 3√(ū/n), with the size of each sample.
template <typename Number>
Lines<Number> perUnitLines(const ControlProblem& problem, Keep<Number> keep) {
    Lines<Number> lines{.centre = overallRate(problem, keep)};
    for (const double size : problem.second) {
        const Number margin = threeSigma(lines.centre / Number(size));
        lines.upper.push_back(lines.centre + margin);
        lines.lower.push_back(lines.centre - margin);
    }
    return lines;
}

template <typename Number>
Lines<Number> controlLines(const ControlProblem& problem, Keep<Number> keep) {
    Lines<Number> lines;
    switch (problem.kind) {
        case Mean: lines = meanLines(problem, keep); break;
        case Deviation:
        case Range: lines = spreadLines(problem, keep); break;
        case Proportion: lines = proportionLines(problem, keep); break;
        case Defectives:
        case Defects: lines = countLines(problem, keep); break;
        case DefectsPerUnit: lines = perUnitLines(problem, keep); break;
    }
    for (Number& limit : lines.upper) limit = keep(limit);
    for (Number& limit : lines.lower) limit = keep(atLeastZero(limit));
    return lines;
}

/// As the report shows them: worked out in single precision.
ControlLines shownLines(const ControlProblem& problem) {
    Lines<double> lines = controlLines<double>(problem, inSingle);
    return {.centre = lines.centre,
            .upper = std::move(lines.upper),
            .lower = std::move(lines.lower),
            .meanSpread = lines.meanSpread};
}

/// The point of each sample; as `Rounded`, with what rounding may leave in it.
template <typename Number>
std::vector<Number> statisticsOf(const ControlProblem& problem) {
    if (problem.kind == Deviation || problem.kind == Range) return {problem.second.begin(), problem.second.end()};
    std::vector<Number> statistics(problem.first.begin(), problem.first.end());
    if (problem.kind == Proportion || problem.kind == DefectsPerUnit) {
        for (std::size_t i = 0; i < statistics.size(); ++i)
            statistics[i] = statistics[i] / Number(problem.second.at(i));
    }
    return statistics;
}

bool isForVariables(ChartKind kind) {
    return kind == Mean || kind == Deviation || kind == Range;
}

bool allFiniteInSingle(const std::vector<double>& values) {
    return std::ranges::all_of(values, [](double value) { return allFinite(single(value)); });
}

void removeAt(std::vector<double>& values, const std::vector<int>& positions) {
    if (values.empty()) return;
    std::for_each(positions.rbegin(), positions.rend(), [&](int position) { values.erase(values.begin() + position); });
}

}  // namespace

bool hasSecondColumn(ChartKind kind) {
    return kind != Defectives && kind != Defects;
}

double meanProportion(const ControlProblem& problem) {
    return overallRate<double>(problem, inSingle);
}

ControlSolution solve(const ControlProblem& problem) {
    if (problem.first.empty()) return {};
    ControlSolution solution{.statistics = statisticsOf<double>(problem), .lines = shownLines(problem)};
    const Lines<Rounded> exact = controlLines<Rounded>(problem, asIs<Rounded>);
    const std::vector<Rounded> statistics = statisticsOf<Rounded>(problem);
    // Out only when beyond the limit both as the report shows it and in exact arithmetic.
    for (int i = 0; i < std::ssize(statistics); ++i) {
        const double statistic = solution.statistics[i];
        const bool above =
            statistic > shownValue(single(solution.lines.upper[i])) && exceeds(statistics[i], exact.upper[i]);
        const bool below =
            statistic < shownValue(single(solution.lines.lower[i])) && exceeds(exact.lower[i], statistics[i]);
        if (above || (below && isForVariables(problem.kind))) solution.outOfControl.push_back(i);
    }
    return solution;
}

bool staysFinite(ControlProblem problem) {
    if (!allFinite(total<double>(problem.second, inSingle))) return false;
    while (true) {
        const auto [statistics, lines, outOfControl] = solve(problem);
        if (!allFiniteInSingle(statistics) || !allFinite(lines.centre, lines.upper, lines.lower)) return false;
        if (outOfControl.empty()) return true;
        removeAt(problem.first, outOfControl);
        removeAt(problem.second, outOfControl);
    }
}

}  // namespace tremio::quality
