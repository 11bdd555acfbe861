#pragma once

#include <vector>

namespace tremio::quality {

enum class ChartKind {
    Mean,            ///< X̄
    Deviation,       ///< s
    Range,           ///< R
    Proportion,      ///< p
    Defectives,      ///< np
    Defects,         ///< c
    DefectsPerUnit,  ///< u
};

/// What the variables' samples give beside their means.
enum class Spread { Deviations, Ranges };

struct ControlProblem {
    ChartKind kind = ChartKind::Mean;
    std::vector<double> first{};   ///< Of each sample: its mean, its defective units or its defects.
    std::vector<double> second{};  ///< Of each sample: its spread or its size. Empty for the np and c charts.
    double size = 0;               ///< Common to all the samples. For variables, from 2 to 25; a fraction is dropped.
    Spread spread = Spread::Deviations;
    bool recalculated = false;  ///< Whether these are the samples that `Recalcular` found left.
};

struct ControlLines {
    double centre = 0;            ///< LC
    std::vector<double> upper{};  ///< LSC of each sample; only the u chart's differ from one to the next.
    std::vector<double> lower{};  ///< LIC of each sample, never below 0.
    double meanSpread = 0;        ///< S̄ or R̄, in the mean chart.
};

struct ControlSolution {
    std::vector<double> statistics{};  ///< The point of each sample.
    ControlLines lines{};              ///< As they are shown: worked out in single precision.
    std::vector<int> outOfControl{};   ///< Positions from 0, ascending.
};

bool hasSecondColumn(ChartKind kind);

/// p̄ = Σr / Σn of a p or np chart, in single precision. It is not finite if the sizes add up to 0.
double meanProportion(const ControlProblem& problem);

/// Draws the three-sigma lines and judges every sample. Only the charts for variables test the lower limit.
/// With no sample the solution is empty.
ControlSolution solve(const ControlProblem& problem);

/// Whether all is finite in single precision, now and each time that the samples out of control are removed.
bool staysFinite(ControlProblem problem);

}  // namespace tremio::quality
