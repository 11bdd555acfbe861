#include "quality/model/ControlChart.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/Numeric.h"
#include "quality/model/ChartConstants.h"

namespace tremio::quality {
namespace {

using enum ChartKind;

/// How a formula keeps its intermediate results. Each is worked out twice: in single precision to be shown, and in
/// double to judge the samples, so that rounding can't push out a sample that lies on a limit.
using Precision = double (*)(double);

double inSingle(double value) {
    return single(value);
}

double inDouble(double value) {
    return value;
}

double total(const std::vector<double>& values, Precision keep) {
    double sum = 0;
    for (const double value : values) sum = keep(sum + value);
    return sum;
}

double countOf(const ControlProblem& problem) {
    return static_cast<double>(problem.first.size());
}

/// Defectives or defects for each unit inspected, over all the samples together.
double overallRate(const ControlProblem& problem, Precision keep) {
    const double units = hasSecondColumn(problem.kind) ? total(problem.second, keep) : problem.size * countOf(problem);
    return keep(total(problem.first, keep) / units);
}

double threeSigma(double variance) {
    return 3 * std::sqrt(std::max(variance, 0.0));  // Rounding can leave p̄ just above 1.
}

ControlLines levelLines(const ControlProblem& problem, double centre, double upper, double lower) {
    const std::size_t count = problem.first.size();
    return {.centre = centre, .upper = std::vector(count, upper), .lower = std::vector(count, lower)};
}

ControlLines linesAround(const ControlProblem& problem, double centre, double margin) {
    return levelLines(problem, centre, centre + margin, centre - margin);
}

/// X̿ ± 3σ/√n, with σ = S̄/c2 or R̄/d2. The first computation keeps its sums and σ in double.
ControlLines meanLines(const ControlProblem& problem, Precision keep) {
    const Precision interim = problem.recalculated ? keep : inDouble;
    const int size = static_cast<int>(problem.size);
    const ChartConstants& constants = chartConstants(size);
    const double grandMean = keep(total(problem.first, interim) / countOf(problem));
    const double meanSpread = keep(total(problem.second, interim) / countOf(problem));
    const double sigma = interim(meanSpread / (problem.spread == Spread::Ranges ? constants.D2 : constants.C2));
    ControlLines lines = linesAround(problem, grandMean, 3 * sigma / std::sqrt(size));
    lines.meanSpread = meanSpread;
    return lines;
}

/// From B3·S̄ to B4·S̄, or from D3·R̄ to D4·R̄.
ControlLines spreadLines(const ControlProblem& problem, Precision keep) {
    const ChartConstants& constants = chartConstants(static_cast<int>(problem.size));
    const double centre = keep(total(problem.second, keep) / countOf(problem));
    if (problem.kind == Range) return levelLines(problem, centre, constants.D4 * centre, constants.D3 * centre);
    return levelLines(problem, centre, constants.B4 * centre, constants.B3 * centre);
}

/// p̄ ± 3√(p̄(1 − p̄)/n̄): one pair of limits, from the mean size n̄.
ControlLines proportionLines(const ControlProblem& problem, Precision keep) {
    const double proportion = overallRate(problem, keep);
    const double meanSize = keep(total(problem.second, keep) / countOf(problem));
    return linesAround(problem, proportion, threeSigma(keep(proportion * (1 - proportion) / meanSize)));
}

/// np̄ ± 3√(np̄(1 − p̄)) for defectives, which are binomial; c̄ ± 3√c̄ for defects, which are Poisson.
ControlLines countLines(const ControlProblem& problem, Precision keep) {
    const double rate = overallRate(problem, keep);
    const double centre = keep(problem.size * rate);
    return linesAround(problem, centre, threeSigma(problem.kind == Defectives ? centre * (1 - rate) : centre));
}

/// ū ± 3√(ū/n), with the size of each sample.
ControlLines perUnitLines(const ControlProblem& problem, Precision keep) {
    ControlLines lines{.centre = overallRate(problem, keep)};
    for (const double size : problem.second) {
        const double margin = threeSigma(lines.centre / size);
        lines.upper.push_back(lines.centre + margin);
        lines.lower.push_back(lines.centre - margin);
    }
    return lines;
}

ControlLines controlLines(const ControlProblem& problem, Precision keep) {
    ControlLines lines;
    switch (problem.kind) {
        case Mean: lines = meanLines(problem, keep); break;
        case Deviation:
        case Range: lines = spreadLines(problem, keep); break;
        case Proportion: lines = proportionLines(problem, keep); break;
        case Defectives:
        case Defects: lines = countLines(problem, keep); break;
        case DefectsPerUnit: lines = perUnitLines(problem, keep); break;
    }
    for (double& limit : lines.upper) limit = keep(limit);
    for (double& limit : lines.lower) limit = keep(std::max(limit, 0.0));
    return lines;
}

std::vector<double> statisticsOf(const ControlProblem& problem) {
    if (problem.kind == Deviation || problem.kind == Range) return problem.second;
    std::vector<double> statistics = problem.first;
    if (problem.kind == Proportion || problem.kind == DefectsPerUnit) {
        std::ranges::transform(problem.first, problem.second, statistics.begin(), std::divides());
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
    return overallRate(problem, inSingle);
}

ControlSolution solve(const ControlProblem& problem) {
    if (problem.first.empty()) return {};
    constexpr double kTolerance = 1e-9;
    ControlSolution solution{.statistics = statisticsOf(problem), .lines = controlLines(problem, inSingle)};
    const ControlLines exact = controlLines(problem, inDouble);
    for (int i = 0; i < std::ssize(solution.statistics); ++i) {
        const bool above = solution.statistics[i] > exact.upper[i] * (1 + kTolerance);
        const bool below = solution.statistics[i] < exact.lower[i] * (1 - kTolerance);
        if (above || (below && isForVariables(problem.kind))) solution.outOfControl.push_back(i);
    }
    return solution;
}

bool staysFinite(ControlProblem problem) {
    if (!allFinite(total(problem.second, inSingle))) return false;
    while (true) {
        const auto [statistics, lines, outOfControl] = solve(problem);
        if (!allFiniteInSingle(statistics) || !allFinite(lines.centre, lines.upper, lines.lower)) return false;
        if (outOfControl.empty()) return true;
        removeAt(problem.first, outOfControl);
        removeAt(problem.second, outOfControl);
    }
}

}  // namespace tremio::quality
