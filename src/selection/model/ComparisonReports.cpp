#include "selection/model/ComparisonReports.h"

#include "core/NumberText.h"
#include "core/ReportTable.h"

namespace tremio::selection {
namespace {

constexpr int kRule = 74;

const char* letterOf(Preference preference) {
    return preference == Preference::A ? "A" : "B";
}

void writeFigures(Report& report, std::string_view label, const Comparison& figures, std::string_view unit) {
    report.line(label, " A = ", numberText(figures.a), unit);
    report.line(label, " B = ", numberText(figures.b), unit);
}

std::string durationOf(const Investment& investment) {
    return numberText(static_cast<int>(investment.flows.size()));
}

}  // namespace

Report comparisonHead(std::string_view heading, std::string_view title, Medium medium) {
    Report report;
    if (medium == Medium::Paper) {
        report.techniqueHeading(heading);
    } else {
        report.blanks(4);
    }
    return report.titleBlock(title, kRule);
}

void writeScores(Report& report, const std::vector<TypedFactor>& factors, const Comparison& scores, Medium medium) {
    TableRows table = {{"Ponderaciones y Puntuaciones:", "", "A", "B"}};
    if (medium == Medium::Screen) table.push_back({"  "});
    for (const auto& [name, weight, a, b] : factors) table.push_back({name + ':', weight, a, b});
    writeTable(report, table);
    report.divider(kRule);
    writeFigures(report, "PUNTUACIÓN Proyecto", scores, " puntos");
    report.line("  ");
    if (scores.preference == Preference::Neither) {
        report.line("Por el Criterio de Ponderación de Factores ambas opciones poseen igual");
        report.line("puntuación, por lo que se elegirá una u otra indistintamente.");
    } else {
        report.line("Por el Criterio de Ponderación de Factores resulta preferible ");
        report.line("el proyecto o la tecnología ", letterOf(scores.preference));
    }
}

void writeAppraisal(Report& report, const InvestmentProblem& problem, const Appraisal& appraisal) {
    report.line("Duración Inversión A:", jumps(2), durationOf(problem.a), " años");
    report.line("Duración Inversión B:", jumps(2), durationOf(problem.b), " años");
    report.line("Tipo de descuento:", jumps(2), numberText(problem.ratePercent), " %");
    report.line("Inversión Inicial A:", jumps(2), numberText(problem.a.outlay), " u.m.");
    report.line("Inversión Inicial B:", jumps(2), numberText(problem.b.outlay), " u.m.");
    report.divider(45);
    writeFigures(report, "VAN proyecto", appraisal.presentValue, " unidades");
    if (appraisal.yearlyValue) writeFigures(report, "VANC proyecto", *appraisal.yearlyValue, " unidades");
    report.line("  ");
    const Preference preference = appraisal.yearlyValue.value_or(appraisal.presentValue).preference;
    if (preference == Preference::Neither) {
        report.line("Ambos proyectos poseen el mismo valor de VAN por lo que es indiferente");
        report.line("elegir uno u otro según este criterio.");
    } else {
        report.line("Según el Criterio del VAN es preferible el Proyecto ", letterOf(preference));
    }
}

}  // namespace tremio::selection
