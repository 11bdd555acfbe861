#pragma once

#include <optional>
#include <vector>

// The two criteria that choose between a project A and a project B.
namespace tremio::selection {

enum class Preference { A, B, Neither };

/// The figure that each project is judged by. The greater wins, unless only rounding tells them apart.
struct Comparison {
    float a = 0;
    float b = 0;
    Preference preference = Preference::Neither;
};

struct FactorProblem {
    std::vector<double> weights;
    std::vector<double> scoresA;
    std::vector<double> scoresB;
};

/// A project's score is Σ weight·score.
Comparison compareScores(const FactorProblem& problem);

struct Investment {
    double outlay = 0;          ///< At the start, as a positive amount.
    std::vector<double> flows;  ///< At the end of each year, from the first.
};

struct InvestmentProblem {
    double ratePercent = 0;  ///< Above -100.
    Investment a;
    Investment b;
};

struct Appraisal {
    Comparison presentValue;  ///< VAN = Σ flow·(1+k)^−i − outlay.
    std::optional<Comparison>
        yearlyValue{};  ///< VANC = VAN / Σ (1+k)^−i. Only for different durations, where it decides.
};

Appraisal appraise(const InvestmentProblem& problem);

bool isFinite(const Comparison& comparison);
bool isFinite(const Appraisal& appraisal);

}  // namespace tremio::selection
