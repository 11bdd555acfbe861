#include "decision/model/UncertaintyReport.h"

#include "core/NumberText.h"
#include "decision/model/ReportParts.h"

namespace tremio::decision {
namespace {

constexpr char kSelected[] = "ALTERNATIVAS SELECCIONADAS";
constexpr char kSelectedIndented[] = " ALTERNATIVAS SELECCIONADAS";

Report withCounts(Report report, const UncertaintyTexts& typed, int rule) {
    report.line("Numero de alternativas:", jumps(2), typed.alternatives);
    report.line("Numero de estados de la naturaleza:", jump, typed.states);
    return report.divider(rule);
}

void writeValues(Report& report, std::string_view heading, const Verdict& verdict,
                 std::string_view label = "Alternativa", Jumps gap = jumps(2)) {
    report.line(heading).line();
    for (int alternative = 0; alternative < std::ssize(verdict.values); ++alternative) {
        report.line(label, alternativeNumber(alternative), ":", gap, numberText(verdict.values[alternative]));
    }
    report.line();
}

void writeWald(Report& report, const Verdict& wald) {
    report.line("CRITERIO DE WALD, MAXIMÍN O PESIMISTA").line();
    writeValues(report, "RESULTADO MÁS DESFAVORABLE PARA CADA ALTERNATIVA", wald);
    listAlternatives(report, kSelectedIndented, wald.selected);
}

void writeMaximax(Report& report, const Verdict& maximax) {
    report.line(" CRITERIO MAXIMAX U OPTIMISTA").line();
    writeValues(report, "RESULTADO MÁS FAVORABLE PARA CADA ALTERNATIVA", maximax);
    listAlternatives(report, kSelectedIndented, maximax.selected);
}

void writeSavageAndLaplace(Report& report, const UncertaintySolution& solution, int rule) {
    report.line("CRITERIO DE SAVAGE").line();
    listAlternatives(report, kSelected, solution.savage.selected);
    report.line().rule(rule).line();
    report.line("CRITERIO DE LAPLACE").line();
    report.line("Probabilidad de Laplace", jumps(2), numberItem(solution.laplaceProbability)).line();
    writeValues(report, " VALORES MEDIOS DE LAS ALTERNATIVAS", solution.laplace);
    listAlternatives(report, kSelected, solution.laplace.selected);
}

void writeHurwicz(Report& report, std::string_view optimism, const Verdict& hurwicz) {
    report.line("CRITERIO DE HURWICZ").line();
    report.line("ALFA:", jumps(2), optimism).line();
    writeValues(report, "COEFICIENTE DE OPTIMISMO DE LAS ALTERNATIVAS", hurwicz, "Alternativa:", jump);
    listAlternatives(report, kSelected, hurwicz.selected);
}

std::vector<Report> pagesOf(const UncertaintyTexts& typed, const UncertaintySolution& solution) {
    const Report top = startPage(typed.title);
    const Report topWithCounts = withCounts(top, typed, kScreenRule);
    std::vector<Report> pages;
    writeWald(pages.emplace_back(topWithCounts), solution.wald);
    writeMaximax(pages.emplace_back(topWithCounts), solution.maximax);
    writeSavageAndLaplace(pages.emplace_back(top), solution, kScreenRule);
    if (solution.hurwicz) writeHurwicz(pages.emplace_back(topWithCounts), typed.optimism, *solution.hurwicz);
    return pages;
}

Report printoutOf(const UncertaintyTexts& typed, const UncertaintySolution& solution) {
    Report report =
        withCounts(startPrintout("TOMA DE DECISIONES EN AMBIENTE DE INCERTIDUMBRE", typed.title), typed, kPaperRule);
    writeWald(report, solution.wald);
    report.line("  ").divider(kPaperRule);
    writeMaximax(report, solution.maximax);
    report.blanks(5, "  ");
    writeSavageAndLaplace(report, solution, kPaperRule);
    if (solution.hurwicz) {
        report.line().rule(kPaperRule).line();
        writeHurwicz(report, typed.optimism, *solution.hurwicz);
    }
    return report;
}

}  // namespace

PagedReport uncertaintyReport(const UncertaintyTexts& typed, const UncertaintySolution& solution) {
    return {pagesOf(typed, solution), printoutOf(typed, solution)};
}

}  // namespace tremio::decision
