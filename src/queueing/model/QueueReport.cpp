#include "queueing/model/QueueReport.h"

#include "core/NumberText.h"

namespace tremio::queueing {
namespace {

/// In the order of `Model`.
constexpr std::array kModelNames = {"Modelo M/M/1",   "Modelo M/M/s",   "Modelo M/G/1",   "Modelo M/D/1",
                                    "Modelo M/M/1/K", "Modelo M/M/s/K", "Modelo M/M/1/N", "Modelo M/M/s/N"};

void writeService(Report& report, const QueueProblem& problem) {
    const std::string rate = numberText(problem.serviceRate);
    switch (modelOf(problem)) {
        case Model::MMs: report.line("Tasa de servicio:", jumps(2), rate, " servicios/unidad de tiempo"); break;
        case Model::MG1:
            report.line("Valor esperado de la tasa de servicio:", jump, rate, " servicios/unidad de tiempo");
            report.line("Varianza de la tasa de servicio:", jump, numberText(problem.variance));
            break;
        case Model::MD1: report.line("Tiempo de servicio:", jumps(2), rate, " Servicios/unidad de tiempo"); break;
        default: report.line("Tasa de servicio:", jumps(2), rate, " Servicios/unidad de tiempo");
    }
}

void writeData(Report& report, const QueueProblem& problem, const QueueSolution& solution) {
    report.line(kModelNames.at(static_cast<std::size_t>(modelOf(problem)))).line();
    report.line("Número de servidores:", jumps(2), numberText(problem.servers));
    report.line("Tasa de llegadas:", jumps(2), numberText(problem.arrivalRate), " Accesos/unidad de tiempo");
    writeService(report, problem);
    if (problem.type == QueueType::LimitedLine) {
        report.line("Tamaño de la línea de espera:", jump, numberText(problem.capacity));
    } else if (problem.type == QueueType::FiniteSource) {
        report.line("Tamaño de la fuente de entrada:", jump, numberText(problem.capacity));
    }
    report.line("Factor de utilización:", jumps(2), numberText(solution.utilisation));
}

void writeMeasures(Report& report, const QueueProblem& problem, const QueueSolution& solution) {
    report.line("MEDIDAS DE RENDIMIENTO").line();
    if (problem.type != QueueType::Unlimited) {
        report.line("Tasa media de llegadas:", jumps(3), numberText(solution.effectiveRate),
                    " Accesos/unidad de tiempo");
    }
    report.line("Número medio de clientes en el sistema:", jumps(2), numberText(solution.inSystem));
    report.line("Número medio de clientes en la línea de espera:", jump, numberText(solution.inLine));
    report.line("Tiempo medio de estancia en el sistema:", jumps(2), numberText(solution.timeInSystem),
                " Unidades de tiempo");
    report.line("Tiempo medio de permanencia en la línea de espera:", jump, numberText(solution.timeInLine),
                " Unidades de tiempo");
    report.line();
}

void writeProbabilities(Report& report, const Probabilities& probabilities, int count) {
    report.line("PROBABILIDADES").line();
    for (int n = 0; n < count; ++n) report.line("P", numberText(n), ":", jumps(2), numberText(probabilities.at(n)));
}

}  // namespace

Report queueReport(std::string_view title, const QueueProblem& problem, const QueueSolution& solution, Medium medium) {
    const bool onPaper = medium == Medium::Paper;
    const int rule = onPaper ? 64 : 74;
    Report report;
    if (onPaper) {
        report.techniqueHeading("TEORÍA DE COLAS ");
    } else {
        report.blanks(3);
    }
    report.titleBlock(title, rule);
    writeData(report, problem, solution);
    report.divider(rule);
    writeMeasures(report, problem, solution);
    if (solution.probabilities) {
        const int onScreen = problem.type == QueueType::Unlimited ? 7 : 5;
        writeProbabilities(report, *solution.probabilities, onPaper ? 10 : onScreen);
    }
    return report;
}

}  // namespace tremio::queueing
