#include "decision/model/RiskReport.h"

#include "core/NumberText.h"
#include "decision/model/ReportParts.h"

namespace tremio::decision {
namespace {

struct DominanceTexts {
    const char* heading;
    const char* relation;
    const char* noneLeft;
};

constexpr DominanceTexts kSimple = {"CRITERIO DE LA DOMINANCIA SIMPLE", "domina simplemente a la alternativa",
                                    "No existen alternativas no dominadas"};
constexpr DominanceTexts kStochastic = {"CRITERIO DE LA DOMINANCIA ESTOCÁSTICA",
                                        "domina estocasticamente a la alternativa",
                                        "No existe ninguna alternativa no dominada"};

Report withCounts(Report report, const RiskProblem& problem, int rule) {
    report.line("Número de alternativas:", jumps(2), numberItem(static_cast<int>(problem.table.size())));
    report.line("Número de estados de la naturaleza:", jump,
                numberItem(static_cast<int>(problem.probabilities.size())));
    return report.divider(rule);
}

void writeDominance(Report& report, const DominanceTexts& texts, const Dominance& dominance) {
    report.line(texts.heading).line();
    for (const auto& [better, worse] : dominance.pairs) {
        report.line("La alternativa", alternativeNumber(better), texts.relation, alternativeNumber(worse));
    }
    report.line();
    listAlternatives(report, "ALTERNATIVAS NO DOMINADAS", dominance.undominated);
    if (dominance.undominated.empty()) report.line(texts.noneLeft);
}

void writeMeans(Report& report, const RiskSolution& solution) {
    report.line("CRITERIO DEL VALOR MEDIO").line();
    report.line("VALORES MEDIOS OBTENIDOS").line();
    for (int alternative = 0; alternative < std::ssize(solution.means); ++alternative) {
        report.line("Alternativa", alternativeNumber(alternative), jumps(2), numberText(solution.means[alternative]));
    }
    report.line().line("ALTERNATIVAS QUE GENERAN UN MAYOR VALOR MEDIO").line();
    for (const int best : solution.bestMeans) {
        report.line("alternativas", alternativeNumber(best), ":", jump, numberText(solution.means[best]));
    }
}

}  // namespace

PagedReport riskReport(std::string_view title, const RiskProblem& problem, const RiskSolution& solution) {
    std::vector<Report> pages(3, withCounts(startPage(title), problem, kScreenRule));
    writeDominance(pages[0], kSimple, solution.simple);
    writeDominance(pages[1], kStochastic, solution.stochastic);
    writeMeans(pages[2], solution);

    Report printout = withCounts(startPrintout("TOMA DE DECISIONES EN AMBIENTE DE RIESGO", title), problem, kPaperRule);
    writeDominance(printout, kSimple, solution.simple);
    printout.line("  ").divider(kPaperRule);
    writeDominance(printout, kStochastic, solution.stochastic);
    printout.newPage().blanks(5, "  ");
    writeMeans(printout, solution);
    return {pages, printout};
}

}  // namespace tremio::decision
