#include "productivity/model/PartialProductivity.h"

#include "core/NumberSyntax.h"
#include "core/NumberText.h"
#include "core/Numeric.h"

namespace tremio::productivity {
namespace {

float productivityOf(const PartialProblem::Year& year) {
    return single(leadingNumber(year.output) / leadingNumber(year.input));
}

void writeYear(Report& report, const PartialProblem::Year& year) {
    report.line("Año: ", year.name).line("  ");
    report.line("Factores Productivos:", jumps(2), year.input, " unidades");
    report.line("Producción:", jumps(3), year.output, " unidades");
}

}  // namespace

std::optional<PartialProductivity> partialProductivity(const PartialProblem& problem) {
    const float first = productivityOf(problem.years[0]);
    const float second = productivityOf(problem.years[1]);
    const float percentChange = single((double{second} - first) * 100 / first);
    if (!allFinite(first, second, percentChange)) return std::nullopt;
    return PartialProductivity{{first, second}, percentChange};
}

Report partialReport(const PartialProblem& problem, const PartialProductivity& productivity, Medium medium) {
    const bool onPaper = medium == Medium::Paper;
    const int rule = onPaper ? 67 : 74;
    Report report;
    if (onPaper) {
        report.techniqueHeading("PRODUCTIVIDAD PARCIAL");
    } else {
        report.blanks(6, "  ");
    }
    report.titleBlock(problem.title, rule);
    writeYear(report, problem.years[0]);
    report.line("  ");
    writeYear(report, problem.years[1]);
    report.divider(rule);
    for (const int year : {0, 1}) {
        report.line("Productividad ", problem.years[year].name, ":", jumps(2), numberText(productivity.ofYear[year]));
    }
    report.line("  ");
    report.line("Tasa de variación de la productividad: ", jump, numberText(productivity.percentChange), " %");
    return report;
}

}  // namespace tremio::productivity
