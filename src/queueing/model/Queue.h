#pragma once

#include <array>
#include <optional>

namespace tremio::queueing {

enum class QueueType { Unlimited, LimitedLine, FiniteSource };

/// The distribution of the service time: M, G or D. Only the unlimited line with one server takes G or D.
enum class Service { Exponential, General, Constant };

enum class Model { MM1, MMs, MG1, MD1, MM1K, MMsK, MM1N, MMsN };

struct QueueProblem {
    QueueType type = QueueType::Unlimited;
    Service service = Service::Exponential;
    float arrivalRate = 0;  ///< λ; with a finite source, of each customer who is not in the system.
    float serviceRate = 0;  ///< μ, of one server. It is a rate under every distribution.
    int servers = 1;
    int capacity = 0;    ///< K, which counts those in service, or N.
    float variance = 0;  ///< Of the service time, under the general distribution.
};

/// P0 to P9.
using Probabilities = std::array<float, 10>;

struct QueueSolution {
    float utilisation = 0;    ///< ρ = λ / (s·μ). It may exceed 1 where the line or the source is limited.
    float effectiveRate = 0;  ///< The mean rate of the arrivals that enter.
    float inSystem = 0;       ///< L
    float inLine = 0;         ///< Lq
    float timeInSystem = 0;   ///< W
    float timeInLine = 0;     ///< Wq
    std::optional<Probabilities> probabilities{};  ///< None for G and D.
};

Model modelOf(const QueueProblem& problem);

/// The steady state, for positive rates. There is none for an unlimited line with ρ ≥ 1.
std::optional<QueueSolution> steadyState(const QueueProblem& problem);

bool isFinite(const QueueSolution& solution);

}  // namespace tremio::queueing
