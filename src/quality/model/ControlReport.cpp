#include "quality/model/ControlReport.h"

#include <algorithm>
#include <array>

#include "core/NumberSyntax.h"
#include "core/NumberText.h"
#include "core/Numeric.h"

namespace tremio::quality {
namespace {

using enum ChartKind;

constexpr int kScreenRule = 74;
constexpr char kNoSamplesLeft[] = "No quedan muestras: todas estaban fuera de los límites de control";

struct Wording {
    const char* statistic;
    const char* paperHeading;
    int paperRule;
    int blanksBeforeVerdict;  ///< On paper.
    int openingBlanks;        ///< On screen.
    const char* subject = "El proceso";
};

/// In the order of `ChartKind`.
constexpr std::array<Wording, 7> kWordings = {{
    {"Media", "CONTROL POR VARIABLES. Gráfico de Medias ", 54, 1, 5, "La media del proceso"},
    {"Desviación típica", "CONTROL POR VARIABLES. Gráfico de Desviaciones Típicas ", 61, 1, 5},
    {"Recorrido", "CONTROL POR VARIABLES. Gráfico de Recorridos", 61, 1, 5},
    {"Proporción", "CONTROL POR ATRIBUTOS. Gráfico p.", 54, 2, 4},
    {"Defectuosos", "CONTROL POR ATRIBUTOS. Gráfico np.", 54, 2, 4},
    {"Defectos", "CONTROL POR Nº DE DEFECTOS. Tamaño muestral constante.", 60, 1, 5},
    {"Defectos por unidad", "CONTROL POR Nº DE DEFECTOS. Tamaño muestral variable.", 59, 2, 5},
}};

const Wording& wordingOf(ChartKind kind) {
    return kWordings.at(static_cast<std::size_t>(kind));
}

const char* meanRangeLabel(bool recalculated, Medium medium) {
    if (medium == Medium::Screen) return "Recorrido Medio :";
    return recalculated ? "Recorrido Medio:" : "Recorrido medio:";
}

/// A label longer than a print zone takes one jump less, which keeps all the values in one column.
void writeFigures(Report& report, const TypedTexts& typed, const ControlProblem& problem, const ControlLines& lines,
                  Medium medium) {
    const ChartKind kind = problem.kind;
    const auto figure = [kind](double value) {
        return kind == Proportion ? numberText(single(value * 100)) + " %" : numberText(single(value));
    };
    if (kind == Proportion || kind == Defects || kind == DefectsPerUnit) {
        report.line("Número de muestras:", jump, typed.count);
    }
    if (kind == Defectives || kind == Defects) report.line("Tamaño de las muestras:", jump, typed.size);

    const std::string centre = figure(lines.centre);
    switch (kind) {
        case Mean: report.line("Media:", jumps(2), centre).line("Smedia:", jumps(2), figure(lines.meanSpread)); break;
        case Deviation: report.line("Smedia:", jumps(2), centre); break;
        case Range: report.line(meanRangeLabel(problem.recalculated, medium), jump, centre); break;
        default: report.line("LC:", jumps(2), centre);
    }
    if (kind == DefectsPerUnit) return;
    report.line("LSC:", jumps(2), figure(lines.upper.front()));
    report.line("LIC:", jumps(2), figure(lines.lower.front()));
}

Report screenReport(const TypedTexts& typed, const ControlProblem& problem, const ControlSolution& solution) {
    const Wording& wording = wordingOf(problem.kind);
    Report report;
    report.blanks(problem.kind == Mean && problem.recalculated ? 4 : wording.openingBlanks);
    report.titleBlock(typed.title, kScreenRule);
    if (solution.statistics.empty()) return report.line(kNoSamplesLeft);

    writeFigures(report, typed, problem, solution.lines, Medium::Screen);
    report.line("  ");
    for (const int position : solution.outOfControl) {
        report.line("El punto", numberItem(position + 1), "está fuera de los límites de control");
    }
    if (solution.outOfControl.empty()) report.line(wording.subject, " está bajo control");
    return report;
}

Report paperReport(const TypedTexts& typed, const ControlProblem& problem, const ControlSolution& solution) {
    const Wording& wording = wordingOf(problem.kind);
    Report report;
    report.techniqueHeading(wording.paperHeading).titleBlock(typed.title, wording.paperRule);
    if (solution.statistics.empty()) {
        report.line(kNoSamplesLeft);
    } else {
        writeFigures(report, typed, problem, solution.lines, Medium::Paper);
        report.blanks(wording.blanksBeforeVerdict, "  ");
    }
    const bool inControl = !solution.statistics.empty() && solution.outOfControl.empty();
    return report.line(wording.subject, inControl ? "" : " no", " está bajo control estadístico");
}

/// The mean, s and np charts draw their points as they were typed; the others, in single precision like their lines.
std::vector<double> pointsOf(ChartKind kind, std::vector<double> statistics) {
    if (kind == Mean || kind == Deviation || kind == Defectives) return statistics;
    std::ranges::transform(statistics, statistics.begin(), single);
    return statistics;
}

/// With every lower limit above 3, the axis spans the points and the limits with a twelfth of LC to spare each way.
std::optional<AxisScale> valueAxis(const ControlSolution& solution) {
    using std::ranges::max;
    using std::ranges::min;
    const ControlLines& lines = solution.lines;
    if (min(lines.lower) <= 3) return std::nullopt;
    const auto asLabelled = [](double value) { return leadingNumber(cellText(single(value))); };
    const double spare = lines.centre / 12;
    const double lowest = single(min(min(solution.statistics), min(lines.lower)));
    const double highest = single(max(max(solution.statistics), max(lines.upper)));
    return AxisScale{.minimum = asLabelled(lowest - spare), .maximum = asLabelled(highest + spare), .divisions = 5};
}

/// What a reader is told besides the series: "Fuera de control: muestras 7, 21 y 35".
std::string outOfControlRemark(const std::vector<int>& positions) {
    if (positions.empty()) return "Ninguna muestra fuera de control.";
    std::string listed;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (i > 0) listed += i + 1 == positions.size() ? " y " : ", ";
        listed += std::to_string(positions[i] + 1);
    }
    return std::string("Fuera de control: ") + (positions.size() == 1 ? "muestra " : "muestras ") + listed + '.';
}

}  // namespace

Report controlReport(const TypedTexts& typed, const ControlProblem& problem, const ControlSolution& solution,
                     Medium medium) {
    return medium == Medium::Screen ? screenReport(typed, problem, solution) : paperReport(typed, problem, solution);
}

Chart controlChart(ChartKind kind, const ControlSolution& solution) {
    const std::size_t count = solution.statistics.size();
    if (count == 0) return {};
    Chart chart{.positionTitle = "Muestra",
                .series = {{wordingOf(kind).statistic, Ink::Blue, Stroke::Marked, pointsOf(kind, solution.statistics)},
                           {"LSC", Ink::Red, Stroke::Dashed, solution.lines.upper},
                           {"LIC", Ink::Red, Stroke::DashDotted, solution.lines.lower},
                           {"LC", Ink::Green, Stroke::Solid, std::vector(count, solution.lines.centre)}},
                .valueAxis = valueAxis(solution),
                .remark = outOfControlRemark(solution.outOfControl)};
    for (std::size_t sample = 1; sample <= count; ++sample) chart.positions.push_back(static_cast<double>(sample));
    return chart;
}

}  // namespace tremio::quality
