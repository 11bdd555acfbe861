#include "productivity/model/GlobalProductivity.h"

#include "core/NumberSyntax.h"
#include "core/NumberText.h"
#include "core/Numeric.h"

namespace tremio::productivity {
namespace {

/// What the goods are worth in each year.
std::array<float, 2> valueOf(const std::vector<Good>& goods) {
    std::array<float, 2> value{};
    for (const Good& good : goods) {
        value[0] = single(value[0] + good.firstUnits * good.price);
        value[1] = single(value[1] + good.secondUnits * good.price);
    }
    return value;
}

double asShown(float value) {
    return leadingNumber(cellText(value));
}

}  // namespace

bool hasDivisors(const GlobalProblem& problem) {
    const std::array<float, 2> spent = valueOf(problem.inputs);
    return spent[0] != 0 && spent[1] != 0 && valueOf(problem.outputs)[0] != 0;
}

std::optional<GlobalProductivity> globalProductivity(const GlobalProblem& problem) {
    const std::array<float, 2> spent = valueOf(problem.inputs);
    const std::array<float, 2> made = valueOf(problem.outputs);
    GlobalProductivity result{.PO = made[0] / spent[0], .P1 = made[1] / spent[1]};
    if (!allFinite(spent, made, result.PO, result.P1)) return std::nullopt;

    const double first = asShown(result.PO);
    const double second = asShown(result.P1);
    result.IPG = single(second / first);
    result.TPG = single((second - first) / first);
    if (!allFinite(result.IPG, result.TPG)) return std::nullopt;
    return result;
}

Report globalReport(const GlobalProblem& problem, const GlobalProductivity& productivity, Medium medium) {
    const bool onPaper = medium == Medium::Paper;
    const int rule = onPaper ? 65 : 74;
    const auto& [firstYear, secondYear] = problem.yearNames;
    Report report;
    if (onPaper) {
        report.techniqueHeading("PRODUCTIVIDAD GLOBAL ");
    } else {
        report.blanks(7);
    }
    report.titleBlock(problem.title, rule);
    report.line("Año 0:", jumps(3), firstYear);
    report.line("Año 1:", jumps(3), secondYear);
    report.line("Número de Factores:", jumps(2), std::to_string(problem.inputs.size()));
    report.line("Número de Productos:", jumps(2), std::to_string(problem.outputs.size()));
    report.divider(rule);
    report.line("Productividad Global del  Año ", firstYear, ":", jumps(2), numberText(productivity.PO));
    report.line("Productividad Global del  Año ", secondYear, ":", jumps(2), numberText(productivity.P1));
    report.line("Índice de Productividad Global:", jumps(2), numberText(productivity.IPG));
    report.line("Tasa de Productividad Global:", jumps(2), numberText(productivity.TPG));
    return report;
}

}  // namespace tremio::productivity
