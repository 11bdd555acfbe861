#include "productivity/model/ExperienceCurve.h"

#include <numbers>

#include "core/NumberText.h"
#include "core/Numeric.h"
#include "core/Text.h"

namespace tremio::productivity {
namespace {

float unitTime(const CurveProblem& problem, int unit) {
    if (problem.learningRate == 0) return unit == 1 ? single(problem.firstTime) : 0;
    const double exponent = std::log(problem.learningRate / 100) / std::numbers::ln2;
    return single(problem.firstTime * std::pow(unit, exponent));
}

void addUpOrder(const CurveProblem& problem, CurveSolution& order) {
    const double units = problem.orderUnits;
    for (int i = 0; i < problem.orderUnits; ++i) order.totalTime += order.unitTimes.at(i);
    const double cost = order.totalTime * problem.hourlyCost;
    const double price = cost * (problem.margin / 100 + 1);
    order.totalCost = single(cost);
    order.price = single(price);
    order.unitPrice = single(price / units);
    order.meanTime = single(order.totalTime / units);
    order.meanCost = single(order.meanTime * problem.hourlyCost);
    order.profit = single((double{order.unitPrice} - order.meanCost) * units);
}

}  // namespace

std::optional<CurveSolution> experienceCurve(const CurveProblem& problem) {
    CurveSolution curve;
    for (int unit = 1; unit <= kMostUnits; ++unit) curve.unitTimes[unit - 1] = unitTime(problem, unit);
    if (problem.orderUnits > 0) addUpOrder(problem, curve);
    if (!allFinite(curve.unitTimes, curve.totalCost, curve.meanCost, curve.price, curve.unitPrice, curve.profit)) {
        return std::nullopt;
    }
    return curve;
}

Report curveReport(const CurveProblem& problem, const CurveSolution& solution, Medium medium) {
    constexpr int kRule = 51;
    Report report;
    if (medium == Medium::Paper) {
        report.techniqueHeading("CURVA DE EXPERIENCIA ").titleBlock(problem.title, 74);
    } else {
        report.blanks(3).titleBlock(problem.title, kRule);
    }
    for (int unit = 1; unit <= problem.listedUnits; ++unit) {
        report.line("T", numberItem(unit), ":", jumps(2), numberText(solution.unitTimes.at(unit - 1)), " horas");
    }
    report.divider(kRule);
    report.line("T", problem.typedOrderUnits, ":", jumps(2), numberText(solution.totalTime), " horas");
    report.line("Tmedio:", jumps(2), numberText(solution.meanTime), " h/unidad");
    report.divider(kRule);
    report.line("Coste Total Pedido:", jump, numberText(solution.totalCost), " Euros");
    report.line("Coste Medio:", jumps(2), numberText(solution.meanCost), " Euros/unid");
    report.line("Precio Pedido:", jump, numberText(solution.price), " Euros");
    report.line("Precio Unitario:", jump, numberText(solution.unitPrice), " Euros/unid");
    report.line("Beneficio Global:", jump, numberText(solution.profit), " Euros");
    return report;
}

Chart curveChart(const CurveSolution& solution) {
    constexpr int kChartedUnits = 10;
    Chart chart{.title = "CURVA DE EXPERIENCIA", .positionTitle = "Unidad", .valueTitle = "Horas"};
    Series times{.name = "Tiempo", .stroke = Stroke::Marked};
    for (int unit = 1; unit <= kChartedUnits; ++unit) {
        chart.positions.push_back(unit);
        times.values.push_back(solution.unitTimes[unit - 1]);
    }
    chart.series = {times};
    const auto hours = [&](int unit) {
        return std::string(trimmed(numberText(solution.unitTimes[unit - 1]))) + " horas";
    };
    chart.remark = "Tiempo de la unidad 1: " + hours(1) + "; de la unidad " + std::to_string(kChartedUnits) + ": " +
                   hours(kChartedUnits) + '.';
    return chart;
}

}  // namespace tremio::productivity
