#include "queueing/model/Queue.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/Numeric.h"

namespace tremio::queueing {
namespace {

float utilisationOf(const QueueProblem& problem) {
    return problem.arrivalRate / (static_cast<float>(problem.servers) * problem.serviceRate);
}

/// r = λ / μ, the mean number of busy servers of an unlimited line.
float offeredLoad(const QueueProblem& problem) {
    return problem.arrivalRate / problem.serviceRate;
}

/// Below the normal range a float has lost its digits, and 0 is the honest figure.
float shown(double value) {
    return std::fpclassify(single(value)) == FP_SUBNORMAL ? 0 : single(value);
}

/// Little's law on an unlimited line: W = L / λ and Wq = Lq / λ.
QueueSolution fromLengths(const QueueProblem& problem, float inSystem, float inLine) {
    return {.utilisation = utilisationOf(problem),
            .effectiveRate = problem.arrivalRate,
            .inSystem = inSystem,
            .inLine = shown(inLine),
            .timeInSystem = inSystem / problem.arrivalRate,
            .timeInLine = shown(shown(inLine) / problem.arrivalRate)};
}

/// L = r + Lq.
QueueSolution fromLine(const QueueProblem& problem, double inLine) {
    return fromLengths(problem, offeredLoad(problem) + single(inLine), single(inLine));
}

/// Pn = P(n−1) · r / min(n, s).
Probabilities unlimitedProbabilities(const QueueProblem& problem, double empty) {
    Probabilities probabilities{};
    double probability = empty;
    for (int n = 0; n < std::ssize(probabilities); ++n) {
        probabilities[n] = shown(probability);
        probability *= static_cast<double>(offeredLoad(problem)) / std::min(n + 1, problem.servers);
    }
    return probabilities;
}

/// L = ρ / (1−ρ), Lq = ρ² / (1−ρ), P0 = 1−ρ.
QueueSolution oneServer(const QueueProblem& problem) {
    const double rho = utilisationOf(problem);
    QueueSolution solution = fromLengths(problem, single(rho / (1 - rho)), single(rho * rho / (1 - rho)));
    solution.probabilities = unlimitedProbabilities(problem, 1 - rho);
    return solution;
}

/// 1/P0 = Σ rⁿ/n! (n < s) + (rˢ/s!) / (1−ρ), and Lq = (rˢ/s!)·P0·ρ / (1−ρ)². Each term is built from the one before:
/// its power and its factorial alone would overflow.
QueueSolution severalServers(const QueueProblem& problem) {
    const double rho = utilisationOf(problem);
    double term = 1;
    double sum = 0;
    for (int n = 1; n <= problem.servers; ++n) {
        sum += term;
        term *= static_cast<double>(offeredLoad(problem)) / n;
    }
    const double empty = 1 / (sum + term * single(1 / (1 - rho)));
    QueueSolution solution = fromLine(problem, term * empty * rho / ((1 - rho) * (1 - rho)));
    solution.probabilities = unlimitedProbabilities(problem, empty);
    return solution;
}

/// Pollaczek–Khinchine: Lq = (λ²·v + ρ²) / (2(1−ρ)).
QueueSolution generalService(const QueueProblem& problem, double variance) {
    const double rho = utilisationOf(problem);
    const double lambda = problem.arrivalRate;
    return fromLine(problem, (lambda * lambda * variance + rho * rho) / (2 * (1 - rho)));
}

/// λn of a limited line or a finite source.
double arrivalRateIn(const QueueProblem& problem, int state) {
    const int room = problem.capacity - state;
    return static_cast<double>(problem.arrivalRate) * (problem.type == QueueType::FiniteSource ? room : room > 0);
}

/// P(n+1) = Pn · λn / (min(n+1, s)·μ), followed in logarithms so that no rate or size overflows.
std::vector<double> chainProbabilities(const QueueProblem& problem) {
    std::vector<double> weights = {0};
    for (int n = 0; n < problem.capacity; ++n) {
        const double departureRate = static_cast<double>(problem.serviceRate) * std::min(n + 1, problem.servers);
        weights.push_back(weights.back() + std::log(arrivalRateIn(problem, n) / departureRate));
    }
    const double heaviest = *std::max_element(weights.begin(), weights.end());
    for (double& weight : weights) weight = std::exp(weight - heaviest);
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (double& weight : weights) weight /= total;
    return weights;
}

/// On the states 0 to K or N: L = Σ n·Pn, Lq = Σ max(n−s, 0)·Pn, and the effective rate is Σ λn·Pn.
QueueSolution birthAndDeath(const QueueProblem& problem) {
    const std::vector<double> chain = chainProbabilities(problem);
    Probabilities first{};
    double inSystem = 0;
    double inLine = 0;
    double effectiveRate = 0;
    for (int n = 0; n < std::ssize(chain); ++n) {
        inSystem += n * chain[n];
        inLine += std::max(n - problem.servers, 0) * chain[n];
        effectiveRate += arrivalRateIn(problem, n) * chain[n];
        if (n < std::ssize(first)) first[n] = shown(chain[n]);
    }
    return {.utilisation = utilisationOf(problem),
            .effectiveRate = single(effectiveRate),
            .inSystem = single(inSystem),
            .inLine = shown(inLine),
            .timeInSystem = single(inSystem / effectiveRate),
            .timeInLine = shown(inLine / effectiveRate),
            .probabilities = first};
}

}  // namespace

Model modelOf(const QueueProblem& problem) {
    const bool one = problem.servers == 1;
    if (problem.type == QueueType::LimitedLine) return one ? Model::MM1K : Model::MMsK;
    if (problem.type == QueueType::FiniteSource) return one ? Model::MM1N : Model::MMsN;
    if (problem.service == Service::General) return Model::MG1;
    if (problem.service == Service::Constant) return Model::MD1;
    return one ? Model::MM1 : Model::MMs;
}

std::optional<QueueSolution> steadyState(const QueueProblem& problem) {
    if (problem.type == QueueType::Unlimited && utilisationOf(problem) >= 1) return std::nullopt;
    switch (modelOf(problem)) {
        case Model::MM1: return oneServer(problem);
        case Model::MMs: return severalServers(problem);
        case Model::MG1: return generalService(problem, problem.variance);
        case Model::MD1: return generalService(problem, 0);
        default: return birthAndDeath(problem);
    }
}

bool isFinite(const QueueSolution& solution) {
    return allFinite(solution.utilisation, solution.effectiveRate, solution.inSystem, solution.inLine,
                     solution.timeInSystem, solution.timeInLine, solution.probabilities.value_or(Probabilities{}));
}

}  // namespace tremio::queueing
