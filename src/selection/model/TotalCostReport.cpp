#include "selection/model/TotalCostReport.h"

#include <algorithm>
#include <array>

#include "core/NumberText.h"
#include "core/ReportTable.h"
#include "core/Text.h"

namespace tremio::selection {
namespace {

constexpr char kBetween[] = "Para un volumen de producción comprendido entre";
constexpr char kAbove[] = "Para un volumen de producción mayor a";

std::string adviceFor(const VolumeRange& range) {
    return "sería recomendable la opción " + std::to_string(range.cheapest);
}

Report head(std::string_view title, bool twoOptions, Medium medium) {
    Report report;
    if (medium == Medium::Screen) {
        report.blanksAtMargin(3, "  ");
        return report.line("  Solución al problema:  ", title).rule(84).lineAtMargin("  ");
    }
    if (twoOptions) return report.techniqueHeading("PROBLEMA DE COSTES TOTALES ").titleBlock(title, 74);
    report.techniqueHeading("PROBLEMA DE COSTES TOTALES");
    return report.line("Solución al problema:  ", title).line(std::string(62, '_'), " ").line("  ");
}

void writeTwoOptions(Report& report, const CostSolution& solution, Medium medium) {
    const std::string volume = numberText(solution.breakEvens.front());
    const VolumeRange& below = solution.ranges.front();
    const VolumeRange& above = solution.ranges.back();
    report.line(kBetween, " 0 y ", volume, " ", adviceFor(below));
    report.line(kAbove, above.cheapest == 1 ? "" : " ", volume, " ", adviceFor(above));
    report.line("El valor para el que se igualan los costes de ambas opciones es", medium == Medium::Screen ? " " : "",
                numberText(solution.commonCost.value()));
}

std::string volumesOf(const VolumeRange& range) {
    if (!range.to) return kAbove + numberText(range.from);
    return kBetween + numberText(range.from) + " y" + numberText(*range.to);
}

void writeThreeOptions(Report& report, const CostSolution& solution, Medium medium) {
    if (medium == Medium::Screen) {
        for (const VolumeRange& range : solution.ranges) report.line(volumesOf(range), " ", adviceFor(range));
        return;
    }
    TableRows table;
    for (const VolumeRange& range : solution.ranges) table.push_back({volumesOf(range), adviceFor(range)});
    writeTable(report, table);
}

/// The crossings that the chart shows, where the cheapest option may change.
std::string breakEvenRemark(const CostOptions& options, double from, double to) {
    std::vector<std::string> crossings;
    for (const BreakEven& crossing : breakEvensOf(options)) {
        if (!(crossing.volume >= from && crossing.volume <= to)) continue;
        crossings.push_back("opciones " + std::to_string(crossing.first) + " y " + std::to_string(crossing.second) +
                            " con una producción de " + std::string(trimmed(numberText(crossing.volume))) +
                            " y unos costes de " + std::string(trimmed(numberText(crossing.cost))));
    }
    if (crossings.empty()) return {};
    std::string remark = "Puntos de equilibrio: " + crossings.front();
    for (std::size_t i = 1; i < crossings.size(); ++i) remark += "; " + crossings[i];
    return remark + '.';
}

}  // namespace

Report costReport(std::string_view title, const CostSolution& solution, Medium medium) {
    const bool twoOptions = solution.breakEvens.size() == 1;
    Report report = head(title, twoOptions, medium);
    if (solution.ranges.empty()) {
        report.line("No se puede resolver el problema pues esta trabajando con producciones negativas");
    } else if (twoOptions) {
        writeTwoOptions(report, solution, medium);
    } else {
        writeThreeOptions(report, solution, medium);
    }
    return report;
}

Chart costChart(const CostOptions& options, const CostSolution& solution) {
    constexpr std::array kInks = {Ink::Blue, Ink::Red, Ink::Green};
    constexpr std::array kStrokes = {Stroke::Solid, Stroke::Dashed, Stroke::DashDotted};
    const double from = std::min(0.0, solution.chartVolume);
    const double to = std::max(0.0, solution.chartVolume);
    Chart chart{.positionTitle = "Producción",
                .valueTitle = "Costes",
                .positions = {from, to},
                .remark = breakEvenRemark(options, from, to)};
    for (std::size_t i = 0; i < options.size(); ++i) {
        chart.series.push_back(
            {.name = "Opción " + std::to_string(i + 1),
             .ink = kInks.at(i),
             .stroke = from < to ? kStrokes.at(i) : Stroke::Marked,  // A line of no length is unseen.
             .values = {options[i].costAt(from), options[i].costAt(to)}});
    }
    return chart;
}

}  // namespace tremio::selection
